/*
 * Checks the ordered key-to-value bonus list: merging adds values for shared keys and appends new
 * ones, and apply() writes the result into a stat block. Flat additions come first and percentages
 * scale the sum afterwards.
 */
#include "game/data/bonus_dict.hpp"

#include <gtest/gtest.h>

namespace lomavia {
namespace {

TEST(BonusDict, KeepsInsertionOrderAndAddsKeyByKey) {
    BonusDict a{{"crit_chance", 2.0}, {"atk_pct", 5.0}};
    BonusDict b{{"max_hp", 100.0}, {"crit_chance", 1.5}};
    a.merge(b);
    std::vector<std::pair<std::string, double>> got(a.begin(), a.end());
    std::vector<std::pair<std::string, double>> want = {
        {"crit_chance", 3.5}, {"atk_pct", 5.0}, {"max_hp", 100.0}};
    EXPECT_EQ(got, want);
    // Reading a missing key gives 0 and doesn't insert it, which the next check confirms.
    EXPECT_EQ(a.get("def"), 0.0);
    EXPECT_FALSE(a.contains("def"));
}

TEST(BonusDict, PlainKeysAddThenPercentKeysMultiplyTheirStem) {
    StatBlock block;
    block[Stat::atk] = 100.0;
    block[Stat::damage_reduction_pct] = 5.0;
    // The multiplier is listed first but applies after every flat addition.
    BonusDict bonus{{"atk_pct", 50.0},
                    {"atk", 20.0},
                    {"damage_reduction_pct", 10.0},
                    {"nonsense_pct", 10.0},
                    {"exp", 3.0}};
    bonus.apply(block);
    // (100 + 20) * 1.5 = 180. Applied in list order it would be 100 * 1.5 + 20 = 170.
    EXPECT_DOUBLE_EQ(block[Stat::atk], 180.0);
    // damage_reduction_pct is a real stat: added, never a multiplier.
    EXPECT_DOUBLE_EQ(block[Stat::damage_reduction_pct], 15.0);
    EXPECT_TRUE(BonusDict::is_multiplier("def_pct"));
    EXPECT_FALSE(BonusDict::is_multiplier("damage_reduction_pct"));
    EXPECT_EQ(BonusDict::stem("max_hp_pct"), "max_hp");
    EXPECT_EQ(BonusDict::stem("damage_reduction_pct"), "damage_reduction_pct");
}

}  // namespace
}  // namespace lomavia
