/*
 * Builds stat blocks from class, level, gear, talents and other sources and compares them with
 * totals worked out by hand. The first test sends many sources through together and then feeds the
 * block to combat_power; the others isolate one pass or one source. The expected values fix the
 * order: base for the level, flat bonuses, advancement and title multipliers, then summed
 * percentages.
 */
#include "game/actors/stat_assembly.hpp"

#include <gtest/gtest.h>

#include "game/data/hero_classes.hpp"
#include "game/systems/inventory.hpp"

namespace lomavia {
namespace {

// One stat per piece keeps each contribution easy to find in the totals. The common rarity of 5 is
// what lets four worn pieces count as a set.
ItemRecord piece(ItemSlot slot, Stat stat, double value) {
    ItemRecord item;
    item.slot = slot;
    item.kind = slot == ItemSlot::weapon ? ItemKind::sword : default_kind(slot);
    item.rarity = 5;
    item.stats.set(stat, value);
    return item;
}

// A level-30 warrior at advancement 2 with the peerless title, four worn
// rarity-5 pieces (the 2- and 4-piece set bonuses), a grade-2 "Cuồng Lực"
// talent and an achievement worth +10 attack and +5 % health.
TEST(StatAssembly, LevelThirtyWarriorStatByStat) {
    Inventory inv;
    for (ItemRecord item :
         {piece(ItemSlot::weapon, Stat::atk, 40), piece(ItemSlot::head, Stat::max_hp, 200),
          piece(ItemSlot::chest, Stat::def, 30), piece(ItemSlot::ring, Stat::crit_chance, 2)})
        inv.equipped[static_cast<size_t>(item.slot)] = item;
    // The unknown talent must be ignored. StatSources keeps only a pointer to this map, so the map
    // has to outlive src.
    const std::map<std::string, int, std::less<>> talents = {{"cuong_luc", 2}, {"no_such_talent", 5}};
    StatSources src{.class_id = "warrior", .level = 30, .advancement = 2, .peerless = true};
    src.gear = inv.bonus("warrior");
    src.achievements = BonusDict{{"atk", 10}, {"max_hp_pct", 5}};
    src.talents = &talents;

    const StatBlock s = StatAssembly::build(src);
    // Base at 30: atk 110 × 3.03, hp 1200 × 2.74, def 25 × 2.74, mp 200 × 2.16.
    // Flat, then × 1.3 (advancement 2) × 1.5 (peerless), then the percentages:
    // atk_pct 15 (set) + 4.8 (talent), max_hp_pct 12 (set) + 5, def_pct 12.
    EXPECT_NEAR(s[Stat::atk], (333.3 + 40 + 10) * 1.3 * 1.5 * 1.198, 1e-9);
    // 3488 × 1.95 × 1.17 = 7957.872, the health used in the combat power below. The 12 % and 5 %
    // are added together before multiplying.
    EXPECT_NEAR(s[Stat::max_hp], (3288.0 + 200) * 1.3 * 1.5 * 1.17, 1e-9);
    EXPECT_NEAR(s[Stat::def], (68.5 + 30) * 1.3 * 1.5 * 1.12, 1e-9);
    EXPECT_NEAR(s[Stat::max_mp], 432.0 * 1.3 * 1.5, 1e-9);
    // Critical chance is a plain sum, 23.5, untouched by the advancement and title multipliers.
    // Combat power uses it as 0.235, and critical damage of 160 as 0.6.
    EXPECT_NEAR(s[Stat::crit_chance], 3 + 4.5 + 2 + 4 + 10, 1e-9);
    EXPECT_NEAR(s[Stat::crit_damage], 110 + 50, 1e-9);
    EXPECT_NEAR(s[Stat::attack_speed], 1.0, 1e-12);
    // Stamina grows by 2 % of its base per level after the first and also takes no multiplier.
    EXPECT_NEAR(s[Stat::max_stamina], 120 * (1 + 0.02 * 29), 1e-9);
    // 4 × 895.427 × (1 + 0.235 × 0.6) + 0.12 × 7957.872 + 3 × 215.124
    EXPECT_EQ(StatAssembly::combat_power(s), 5687);
}

TEST(StatAssembly, OrderOfPasses) {
    // The first case shows why order matters: (110 + 20) × 1.15 × 1.1 = 164.45, while adding the
    // flat 20 after advancement would give 161.15.
    struct Case {
        const char* what;
        StatSources src;
        Stat stat;
        double expected;
    } cases[] = {
        {"flat before advancement, percent after",
         {.class_id = "warrior", .advancement = 1, .gear = {{"atk", 20}}, .food = {{"atk_pct", 10}}},
         Stat::atk,
         164.45},
        {"level 11 growth", {.class_id = "warrior", .level = 11}, Stat::max_hp, 1920},
        {"level 11 attack", {.class_id = "warrior", .level = 11}, Stat::atk, 187},
        {"advancement 2", {.class_id = "warrior", .level = 11, .advancement = 2}, Stat::max_hp, 2496},
        {"percent after advancement 10",
         {.class_id = "warrior", .advancement = 10, .gear = {{"atk_pct", 100}}},
         Stat::atk,
         110 * 2.5 * 2},
        {"damage reduction adds",
         {.class_id = "warrior", .gear = {{"damage_reduction_pct", 5}}},
         Stat::damage_reduction_pct,
         5},
        {"bestiary mastery", {.class_id = "warrior", .bestiary_mastered = 10}, Stat::atk, 110 * 1.03},
        {"unknown class is the archer", {.class_id = "bard"}, Stat::atk, 105},
    };
    for (const Case& c : cases) EXPECT_NEAR(StatAssembly::build(c.src)[c.stat], c.expected, 1e-9) << c.what;

    const std::map<std::string, int64_t, std::less<>> attrs = {{"max_hp", 10}, {"not_a_stat", 3}};
    StatSources with_attrs{.class_id = "warrior", .level = 20, .attributes = &attrs};
    // Subtracting the base leaves the attribute's share alone. Ten points give 1284, half of the
    // level-20 base of 2568, and the unknown name adds nothing.
    EXPECT_NEAR(
        StatAssembly::build(with_attrs)[Stat::max_hp] - HeroClasses::base_stats("warrior", 20)[Stat::max_hp],
        1284, 1e-6);
}

TEST(StatAssembly, CombatPowerOfFreshHeroes) {
    EXPECT_EQ(StatAssembly::combat_power(StatAssembly::build({.class_id = "archer"})), 716);
    EXPECT_EQ(StatAssembly::combat_power(StatAssembly::build({.class_id = "warrior"})), 660);
}

TEST(StatAssembly, BestiaryCountsEachKnownTypeOnce) {
    const std::map<std::string, int64_t, std::less<>> kills = {
        {"slime", 5000}, {"wolf", 99}, {"boss_slime", 5}, {"made_up", 10000}};
    // Slime counts once despite 5000 kills, 99 wolves are too few, five kills suffice for the
    // boss, and the unknown type is skipped.
    EXPECT_EQ(StatAssembly::bestiary_mastered(kills), 2);
}

}  // namespace
}  // namespace lomavia
