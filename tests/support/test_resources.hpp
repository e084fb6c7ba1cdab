#pragma once
// The game's tests read the build tree as their resources (set up in the
// test main). A test that stops or swaps the resources puts that base back
// when it ends, so later tests in the same process read it again.
#include "engine/core/resources.hpp"

namespace lomavia::test {

inline void restore_test_resources() {
    engine::Resources::shutdown();
#ifdef LOMAVIA_TEST_RESOURCES
    engine::Resources::init(LOMAVIA_TEST_RESOURCES);
#endif
}

// For a test that is no fixture of its own.
struct TestResourcesGuard {
    TestResourcesGuard() = default;
    TestResourcesGuard(const TestResourcesGuard&) = delete;
    TestResourcesGuard& operator=(const TestResourcesGuard&) = delete;
    ~TestResourcesGuard() { restore_test_resources(); }
};

}  // namespace lomavia::test
