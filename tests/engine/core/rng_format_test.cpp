/*
 * Checks that seeded random streams, hashes, rounding and text templates give exact, repeatable
 * results. Live generators are compared with each other and with pinned constants, while a
 * scripted generator feeds chosen rolls to the weighted picks so their boundaries can be tested.
 * The rounding and format tests call free functions and share no state with the random ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/math_util.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/scripted_rng.hpp"
#include "engine/core/text_format.hpp"

namespace {

// Both generators must make the same calls in the same order, so b repeats each draw even where
// its result is dropped. Both ends of randi_range can be returned, while randf stays below 1.0.
TEST(Rng, SameSeedSameSequenceAndRangesHold) {
    engine::Rng a(42), b(42);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(a.next_u32(), b.next_u32());
        int64_t v = a.randi_range(-3, 5);
        b.randi_range(-3, 5);
        ASSERT_GE(v, -3);
        ASSERT_LE(v, 5);
        double f = a.randf();
        b.randf();
        ASSERT_GE(f, 0.0);
        ASSERT_LT(f, 1.0);
    }
}

TEST(Rng, PortableFixedValues) {
    // Pinned outputs: a change here changes every seeded map and picture.
    engine::Rng r(12345);
    uint32_t first = r.next_u32();
    engine::Rng again(12345);
    EXPECT_EQ(first, again.next_u32());
    EXPECT_EQ(engine::hash_text(""), engine::hash_text(""));
    EXPECT_NE(engine::hash_text("village"), engine::hash_text("villagf"));
    EXPECT_NE(engine::hash_ints({1, 2}), engine::hash_ints({2, 1}));

    // The values themselves, from a separate PCG32 / FNV-1a + fmix64 model
    // that reproduces the published PCG32 demo stream (42, 54).
    engine::Rng pinned(12345);
    EXPECT_EQ(pinned.next_u32(), 3604786919u);
    EXPECT_EQ(pinned.next_u32(), 553636307u);
    EXPECT_EQ(pinned.next_u32(), 816303952u);
    // Reseeding restarts the stream. The third raw draw above, 816303952 / 2^32, is about 0.19006
    // and lines up with the second randf, so one randf uses up two raw draws.
    pinned.set_seed(12345);
    EXPECT_DOUBLE_EQ(pinned.randf(), 0.839304857916411);
    EXPECT_DOUBLE_EQ(pinned.randf(), 0.19006057779225172);
    std::vector<int64_t> dice;
    // The dice continue the stream after the two randf calls, so adding or removing a draw above
    // changes this list.
    for (int i = 0; i < 8; ++i) dice.push_back(pinned.randi_range(1, 6));
    EXPECT_EQ(dice, (std::vector<int64_t>{6, 3, 1, 1, 5, 4, 6, 2}));
    struct Hash {
        uint64_t got;
        uint64_t want;
    };
    const Hash hashes[] = {
        {engine::hash_text(""), 0xefd01f60ba992926ULL},
        {engine::hash_text("village"), 0xc25a9e9aa6757497ULL},
        {engine::hash_text("Làng"), 0x4b65439fa960c9afULL},
        {engine::hash_ints({1, 2}), 0x0083950b668a424aULL},
        {engine::hash_ints({-3, 1000000}), 0x841345d190215f61ULL},
    };
    for (const Hash& h : hashes) EXPECT_EQ(h.got, h.want) << std::hex << h.want;
}

// The roll is compared with the weights one after another: 0.5 lies under the first weight 1.0 and
// gives 0, while 2.99 passes 1.0 and the zero weight and gives 2. Integer rolls count from 0, so
// with weights 3 and 1 a roll of 2 still gives 0. An empty list gives -1.
TEST(Rng, WeightedWalksInOrder) {
    engine::ScriptedRng r;
    const double w[] = {1.0, 0.0, 2.0};
    r.push_range(0.5).push_range(1.0).push_range(2.99);
    EXPECT_EQ(r.weighted_index(w), 0);
    EXPECT_EQ(r.weighted_index(w), 2);  // exactly the first weight: falls past it
    EXPECT_EQ(r.weighted_index(w), 2);
    const int64_t wi[] = {3, 1};
    r.push_i(2).push_i(3);
    EXPECT_EQ(r.weighted_index_int(wi), 0);
    EXPECT_EQ(r.weighted_index_int(wi), 1);
    EXPECT_EQ(r.weighted_index(std::span<const double>{}), -1);
}

TEST(Rounding, HalvesAwayFromZero) {
    EXPECT_EQ(engine::round_half_away(2.5), 3.0);
    EXPECT_EQ(engine::round_half_away(-2.5), -3.0);
    EXPECT_EQ(engine::round_half_away(2.49), 2.0);
    // 0.25 is an exact tie in binary, which printf would normally round to the even digit as 0.2.
    EXPECT_EQ(engine::fixed(0.25, 1), "0.3");
    // A negative value that rounds to zero loses its minus sign.
    EXPECT_EQ(engine::fixed(-0.04, 1), "0.0");
    // 7 / 5 is 1.4, which rounds to 1 step of 5.
    EXPECT_EQ(engine::snap(7.0, 5.0), 5.0);
}

TEST(Format, Templates) {
    struct Case {
        const char* tmpl;
        std::string expect;
    };
    const Case cases[] = {
        {"Lv%d", "Lv7"},     {"%s — hạng %d", "Sói — hạng 3"},
        {"%.1f%%", "12.5%"}, {"%02d:%02d", "05:09"},
        {"100%", "100%"},    {"%d %d", "1 "},
    };
    EXPECT_EQ(engine::format(cases[0].tmpl, {7}), cases[0].expect);
    EXPECT_EQ(engine::format(cases[1].tmpl, {"Sói", 3}), cases[1].expect);
    // The double nearest to 12.45 lies slightly below it, yet the result must round up to 12.5 as
    // the written decimal suggests.
    EXPECT_EQ(engine::format(cases[2].tmpl, {12.45}), cases[2].expect);
    EXPECT_EQ(engine::format(cases[3].tmpl, {5, 9}), cases[3].expect);
    EXPECT_EQ(engine::format(cases[4].tmpl, {}), cases[4].expect);
    // A placeholder without an argument prints as nothing, and the text around it stays.
    EXPECT_EQ(engine::format(cases[5].tmpl, {1}), cases[5].expect);
    EXPECT_EQ(engine::thousands(1234567), "1.234.567");
    EXPECT_EQ(engine::thousands(-1000), "-1.000");
    EXPECT_EQ(engine::thousands(999), "999");
}

}  // namespace
