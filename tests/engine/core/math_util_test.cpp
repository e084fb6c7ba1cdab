#include "engine/core/math_util.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

constexpr int64_t MAX = std::numeric_limits<int64_t>::max();
constexpr int64_t MIN = std::numeric_limits<int64_t>::min();

// Reals straight from hostile files: a cast of 1e300 or 2^63 is undefined
// and showed a level as -9223372036854775808.
TEST(MathUtil, RealToIntCutsClampsAndGivesTheFallbackForNan) {
    struct Case {
        double v;
        int64_t lo, hi, expected;
    };
    const double inf = std::numeric_limits<double>::infinity();
    // clang-format off
    const Case cases[] = {
        {2.9, MIN, MAX, 2},
        {-2.9, MIN, MAX, -2},
        {-0.5, MIN, MAX, 0},
        {1e300, MIN, MAX, MAX},
        {-1e300, MIN, MAX, MIN},
        {inf, MIN, MAX, MAX},
        {-inf, MIN, MAX, MIN},
        {9.3e18, MIN, MAX, MAX},
        {9223372036854775808.0, MIN, MAX, MAX},          // 2^63
        {-9223372036854775808.0, MIN, MAX, MIN},         // -2^63 is an int64
        {9223372036854774784.0, MIN, MAX, 9223372036854774784},  // the largest double below 2^63
        {1e300, 1, 999, 999},
        {-5.0, 1, 999, 1},
        {0.0, 1, 999, 1},
        {12.7, 1, 999, 12},
        {std::nan(""), 1, 999, 7},  // NaN: the fallback, as given
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(engine::real_to_int(c.v, 7, c.lo, c.hi), c.expected) << c.v;
    static_assert(engine::real_to_int(1e30, 0) == MAX);
}

TEST(MathUtil, RoundToIntRoundsHalvesAwayAndSaturates) {
    EXPECT_EQ(engine::round_to_int(2.5), 3);
    EXPECT_EQ(engine::round_to_int(-2.5), -3);
    EXPECT_EQ(engine::round_to_int(1e300), MAX);
    EXPECT_EQ(engine::round_to_int(-1e300), MIN);
    EXPECT_EQ(engine::round_to_int(std::nan("")), 0);
}

}  // namespace
