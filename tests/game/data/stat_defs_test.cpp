/*
 * Checks the stat catalogue and the helpers that read it. STAT_KEYS, the INFO rows and StatBlock
 * must list the same stats in the same order, because they are matched by position. Formatting,
 * rounding and attribute growth then depend on the key's entry. The key "exp" stands for one
 * outside the catalogue and must get a harmless default, not an error.
 */
#include "game/data/stat_defs.hpp"

#include <gtest/gtest.h>

#include <set>

#include "game/data/stat_block.hpp"

namespace lomavia {
namespace {

TEST(StatBlock, HoldsEveryCatalogueKeyInOrderAndNothingElse) {
    StatBlock block = StatDefs::empty();
    size_t i = 0;
    // One index walks the block, STAT_KEYS and INFO together, so a stat inserted in just one of
    // them shifts the rest and fails.
    for (auto entry : block) {
        EXPECT_EQ(entry.key, STAT_KEYS[i]);
        EXPECT_EQ(StatDefs::INFO[i].stat, entry.stat);
        EXPECT_EQ(entry.value, 0.0);
        ++i;
    }
    EXPECT_EQ(i, 37u);
    // Writing an unknown key is refused with false, and reading it gives 0.
    EXPECT_FALSE(block.set("exp", 5.0));
    EXPECT_EQ(block.get("exp"), 0.0);
    EXPECT_TRUE(block.set("def", 7.0));
    EXPECT_EQ(block[Stat::def], 7.0);
    // A new block is independent of one that was changed.
    EXPECT_EQ(StatDefs::empty()[Stat::def], 0.0);
    // A set drops repeats, so 37 entries mean no key occurs twice.
    EXPECT_EQ(std::set<std::string_view>(STAT_KEYS.begin(), STAT_KEYS.end()).size(), 37u);
}

TEST(StatDefs, GroupsAreContiguousAndInactiveRowsAreMarked) {
    std::vector<std::string_view> seen;
    // Records a group only when it differs from the previous row's. A group split in two would be
    // recorded twice and no longer match GROUPS.
    for (const auto& row : StatDefs::INFO)
        if (seen.empty() || seen.back() != row.group) seen.push_back(row.group);
    EXPECT_EQ(seen, std::vector<std::string_view>(StatDefs::GROUPS.begin(), StatDefs::GROUPS.end()));
    int inactive = 0;
    // Each flag adds 0 or 1. With the total at 2, the two stats named below are the only inactive
    // ones.
    for (const auto& row : StatDefs::INFO) inactive += row.inactive;
    EXPECT_EQ(inactive, 2);
    EXPECT_TRUE(StatDefs::info(Stat::armor).inactive);
    EXPECT_TRUE(StatDefs::info(Stat::physical_res).inactive);
}

// Crit chance shows at most one decimal and drops a trailing .0, move speed keeps two, hp regen
// keeps one, and atk is whole. Halves go away from zero, so -2.5 gives -3. 12.35 is stored
// slightly low and would print as 12.3, but scaling by 10 first gives 123.5, which rounds to 12.4.
// The signed flag puts a plus on zero too.
TEST(StatDefs, FormatsByUnit) {
    struct Case {
        std::string_view key;
        double value;
        bool is_signed;
        std::string_view text;
    };
    // clang-format off
    const Case cases[] = {
        {"crit_chance", 5.0, false, "5%"},      {"crit_chance", 12.34, false, "12.3%"},
        {"crit_chance", 0.5, false, "0.5%"},    {"crit_chance", 0.0, true, "+0%"},
        {"crit_chance", 4.999999, false, "5%"}, {"crit_chance", 12.35, false, "12.4%"},
        {"move_speed", 1.25, false, "1.25"},    {"move_speed", 0.3, true, "+0.30"},
        {"move_speed", 5.0, false, "5.00"},     {"hp_regen", 2.0, false, "2.0"},
        {"hp_regen", 0.25, false, "0.3"},       {"atk", 12.5, false, "13"},
        {"atk", -3.6, true, "-4"},              {"atk", -2.5, false, "-3"},
        {"exp", 12.4, false, "12"},             {"max_hp", 1234.0, true, "+1234"},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(StatDefs::format_value(c.key, c.value, c.is_signed), c.text) << c.key << " " << c.value;
    // An unknown key is its own display name.
    EXPECT_EQ(StatDefs::display_name("exp"), "exp");
    EXPECT_EQ(StatDefs::display_name("dodge_chance"), "Né tránh");
}

// Unlike formatting, this sets a floor of 1 for whole-number stats, so atk -7 becomes 1.
// Percentages keep one decimal below 10 and none from there on: 3.25 gives 3.3 but 10.4 gives 10.
// Fractional stats have no such floor and may round to 0.
TEST(StatDefs, RoundsByUnit) {
    struct Case {
        std::string_view key;
        double value;
        double rounded;
    };
    // clang-format off
    const Case cases[] = {
        {"atk", 0.3, 1.0},          {"atk", 2.5, 3.0},           {"atk", -7.0, 1.0},
        {"crit_chance", 9.96, 10.0}, {"crit_chance", 10.4, 10.0}, {"crit_chance", 10.5, 11.0},
        {"crit_chance", 0.04, 0.0},  {"crit_chance", 3.25, 3.3},  {"hp_regen", 2.34, 2.3},
        {"hp_regen", 0.04, 0.0},     {"move_speed", 1.234, 1.23}, {"move_speed", 0.004, 0.0},
        {"exp", 0.2, 1.0},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(StatDefs::round_value(c.key, c.value), c.rounded) << c.key << " " << c.value;
}

// One point of atk is worth 8 at level 1 and 13.6 at level 11, a gain of 0.56 a level. Crit chance
// gives the same 3.0 at level 1 and level 200.
TEST(StatDefs, AttributePointsGrowWithLevelForGrowthStatsOnly) {
    EXPECT_DOUBLE_EQ(StatDefs::attr_value("atk", 10, 1), 80.0);
    EXPECT_DOUBLE_EQ(StatDefs::attr_value("atk", 1, 11), 13.6);
    EXPECT_NEAR(StatDefs::attr_value("max_hp", 10, 50), 2364.0, 1e-9);
    EXPECT_NEAR(StatDefs::attr_value("crit_chance", 10, 1), 3.0, 1e-12);
    EXPECT_NEAR(StatDefs::attr_value("crit_chance", 10, 200), 3.0, 1e-12);
    EXPECT_EQ(StatDefs::attr_value("atk", 0, 80), 0.0);
    EXPECT_EQ(StatDefs::attr_value("exp", 10, 5), 0.0);
    // A corrupt level is clamped, never extrapolated below level 1.
    EXPECT_DOUBLE_EQ(StatDefs::attr_value("atk", 1, -40), 8.0);

    // Points come in steps of ten levels, so 59 still gives 50. The optional second argument is
    // added on top: 50 + 7 = 57.
    EXPECT_EQ(StatDefs::attr_points(9), 0);
    EXPECT_EQ(StatDefs::attr_points(10), 10);
    EXPECT_EQ(StatDefs::attr_points(59), 50);
    EXPECT_EQ(StatDefs::attr_points(59, 7), 57);
    EXPECT_EQ(StatDefs::attr_points(-5), 0);
}

TEST(StatDefs, CapsAndElementResistances) {
    EXPECT_EQ(StatDefs::cap_of(Stat::damage_reduction_pct), 85.0);
    EXPECT_EQ(StatDefs::cap_of(Stat::cooldown_reduction), 60.0);
    // A negative result means the stat has no cap, so test the sign before clamping with it.
    EXPECT_LT(StatDefs::cap_of(Stat::atk), 0.0);
    for (Element e : StatDefs::ELEMENTS) {
        auto res = StatDefs::res_stat(e);
        // Must stop here when empty, because the next line dereferences it.
        ASSERT_TRUE(res.has_value());
        EXPECT_EQ(stat_key(*res), std::string(element_id(e)) + "_res");
    }
    EXPECT_FALSE(StatDefs::res_stat(Element::none).has_value());
}

}  // namespace
}  // namespace lomavia
