#pragma once
// Installs a generator as the global one for the length of a test.
#include "engine/core/rng.hpp"

namespace lomavia::test {

class RngScope {
  public:
    explicit RngScope(engine::Rng& rng) { engine::set_global_rng(&rng); }
    ~RngScope() { engine::set_global_rng(nullptr); }
    RngScope(const RngScope&) = delete;
    RngScope& operator=(const RngScope&) = delete;
};

}  // namespace lomavia::test
