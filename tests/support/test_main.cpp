/*
 * Starts GoogleTest, gives the engine its resource base when one is configured, runs the tests.
 */
#include <gtest/gtest.h>

#ifdef LOMAVIA_TEST_RESOURCES
#include "engine/core/resources.hpp"
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
#ifdef LOMAVIA_TEST_RESOURCES
    engine::Resources::init(LOMAVIA_TEST_RESOURCES);
#endif
    return RUN_ALL_TESTS();
}
