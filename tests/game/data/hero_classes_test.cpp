/*
 * Checks the class table and the rules computed from it: experience per level, stat growth,
 * unlocking, ultimates and attack speed. Unlocking has two sides that must not be mixed up.
 * meets_unlock() judges a hero's achievements, while playable() and is_unlocked() go by the hidden
 * classes already recorded on the hero. FakeHero supplies both kinds of input, and a fresh one
 * starts with no achievements and no hidden classes.
 */
#include "game/data/hero_classes.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "tests/game/data/fake_hero.hpp"

namespace lomavia {
namespace {

using test::FakeHero;

// Values are compared as exact integers, so a change in rounding fails as well. Levels are held
// between 1 and 330: 0 and -7 cost the same as level 1, and 100000 the same as level 330.
TEST(HeroClasses, ExperienceCurve) {
    struct Case {
        int level;
        int64_t exp;
    };
    // clang-format off
    const Case cases[] = {
        {1, 21},        {2, 70},        {3, 150},        {5, 409},        {10, 1774},      {20, 8571},
        {29, 20652},    {30, 22399},    {50, 77388},     {60, 121197},    {90, 331465},    {100, 431182},
        {150, 1191881}, {200, 2460638}, {300, 6859121},  {330, 8732189},
        // Corrupt levels are clamped before the formula.
        {0, 21},        {-7, 21},       {100000, 8732189},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(HeroClasses::exp_to_next(c.level), c.exp) << c.level;
}

// Growth is linear from level 1. The warrior's max_hp starts at 1200 and gains 72 a level, giving
// 1200 + 10 x 72 = 1920 at level 11 and 1200 + 29 x 72 = 3288 at level 30. Attack starts at 110
// and gains 7.7, which gives 333.3 at level 30.
TEST(HeroClasses, BaseStatsGrowFiveStatsWithLevel) {
    StatBlock w11 = HeroClasses::base_stats("warrior", 11);
    EXPECT_NEAR(w11[Stat::max_hp], 1920.0, 1e-9);
    EXPECT_NEAR(w11[Stat::max_mp], 280.0, 1e-9);
    EXPECT_NEAR(w11[Stat::max_stamina], 144.0, 1e-9);
    EXPECT_NEAR(w11[Stat::atk], 187.0, 1e-9);
    EXPECT_NEAR(w11[Stat::def], 40.0, 1e-9);
    EXPECT_EQ(w11[Stat::crit_damage], 110.0);  // not a growth stat
    StatBlock w30 = HeroClasses::base_stats("warrior", 30);
    EXPECT_NEAR(w30[Stat::max_hp], 3288.0, 1e-9);
    EXPECT_NEAR(w30[Stat::atk], 333.3, 1e-9);

    // At level 1 no growth has been added yet, so these are the plain class values.
    StatBlock tank = HeroClasses::base_stats("tank", 1);
    EXPECT_EQ(tank[Stat::block_chance], 15.0);
    EXPECT_EQ(tank[Stat::armor_pen], 0.0);
    EXPECT_EQ(tank[Stat::fire_res], 0.0);
    EXPECT_EQ(tank[Stat::damage_reduction_pct], 5.0);
    EXPECT_EQ(HeroClasses::base_stats("fallen_god", 1)[Stat::dark_res], 30.0);
}

TEST(HeroClasses, UnknownIdFallsBackToArcher) {
    EXPECT_EQ(HeroClasses::get_data("paladin").id, "archer");
    // Just the class falls back; the level passed in still counts.
    EXPECT_EQ(HeroClasses::base_stats("paladin", 7), HeroClasses::base_stats("archer", 7));
    EXPECT_EQ(HeroClasses::ultimate_row("").name, "Vạn Tiễn Tề Phát");
    EXPECT_EQ(HeroClasses::get_data("yin_yang").name, "Âm Dương Sư");
    EXPECT_EQ(HeroClasses::get_data("yin_yang").elements.size(), 2u);
}

// Thresholds are tested in pairs, one step short and exactly met. The demon archer needs both
// advancement 3 and 5000 kills, while the fallen god needs either abyss 100 or the peerless flag.
TEST(HeroClasses, HiddenClassUnlockRules) {
    struct Case {
        std::string_view name;
        std::string_view cls;
        std::function<void(FakeHero&)> setup;
        bool meets;
    };
    // clang-format off
    const Case cases[] = {
        {"base class has no rule", "warrior", [](FakeHero&) {}, true},
        {"unknown id has no rule", "paladin", [](FakeHero&) {}, true},
        {"demon archer one kill short", "demon_archer", [](FakeHero& h) { h.adv = 3; h.kills = 4999; }, false},
        {"demon archer one stage short", "demon_archer", [](FakeHero& h) { h.adv = 2; h.kills = 9000; }, false},
        {"demon archer met", "demon_archer", [](FakeHero& h) { h.adv = 3; h.kills = 5000; }, true},
        {"blood reaver floor 39", "blood_reaver", [](FakeHero& h) { h.trial = 39; }, false},
        {"blood reaver floor 40", "blood_reaver", [](FakeHero& h) { h.trial = 40; }, true},
        {"yin yang rift 19", "yin_yang", [](FakeHero& h) { h.rift = 19; }, false},
        {"yin yang rift 20", "yin_yang", [](FakeHero& h) { h.rift = 20; }, true},
        {"dragon knight other boss", "dragon_knight", [](FakeHero& h) { h.by_type["boss_slime"] = 9; }, false},
        {"dragon knight one dragon", "dragon_knight", [](FakeHero& h) { h.by_type["boss_dragon"] = 1; }, true},
        {"fallen god abyss 99", "fallen_god", [](FakeHero& h) { h.abyss = 99; }, false},
        {"fallen god abyss 100", "fallen_god", [](FakeHero& h) { h.abyss = 100; }, true},
        {"fallen god peerless", "fallen_god", [](FakeHero& h) { h.peerless = true; }, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Each case gets a fresh hero, so achievements from an earlier one can't satisfy a later
        // rule.
        FakeHero hero;
        c.setup(hero);
        EXPECT_EQ(HeroClasses::meets_unlock(hero, c.cls), c.meets) << c.name;
    }
}

TEST(HeroClasses, PlayableListsBaseThenUnlockedHiddenInOrder) {
    FakeHero hero;
    EXPECT_EQ(HeroClasses::playable(hero),
              (std::vector<std::string_view>{"warrior", "archer", "mage", "tank"}));
    EXPECT_TRUE(HeroClasses::is_unlocked(hero, "warrior"));
    EXPECT_FALSE(HeroClasses::is_unlocked(hero, "fallen_god"));
    // The set iterates alphabetically, with fallen_god first, but the result must follow the class
    // table, which puts yin_yang first.
    hero.hidden = {"fallen_god", "yin_yang"};
    EXPECT_EQ(HeroClasses::playable(hero),
              (std::vector<std::string_view>{"warrior", "archer", "mage", "tank", "yin_yang", "fallen_god"}));
    // The recorded unlock is enough: this hero has neither abyss 100 nor the peerless flag.
    EXPECT_TRUE(HeroClasses::is_unlocked(hero, "fallen_god"));
}

TEST(HeroClasses, UltimateScalesWithAdvancementAndPeerless) {
    // Before the first advancement there is no ultimate at all.
    EXPECT_FALSE(HeroClasses::ultimate_for("warrior", 0, false).has_value());
    auto first = HeroClasses::ultimate_for("warrior", 1, false);
    ASSERT_TRUE(first);
    EXPECT_DOUBLE_EQ(*first->power, 5.5);
    EXPECT_EQ(first->index, 12);
    EXPECT_TRUE(first->ultimate);
    auto late = HeroClasses::ultimate_for("fallen_god", 6, true);
    ASSERT_TRUE(late);
    // Advancement and the peerless flag multiply with each other, raising 5.5 to 12.375.
    EXPECT_NEAR(*late->power, 5.5 * 1.5 * 1.5, 1e-12);
    EXPECT_EQ(late->dmg, DamageType::true_damage);
    // The table row is not changed by the hero's copy.
    EXPECT_DOUBLE_EQ(*HeroClasses::ultimate_row("fallen_god").power, 5.5);
    EXPECT_DOUBLE_EQ(*HeroClasses::ultimate_row("tank").invulnerable, 3.0);
}

TEST(HeroClasses, AttackIntervalHasAFloorOnSpeed) {
    EXPECT_DOUBLE_EQ(HeroClasses::attack_interval(1.0), 0.6);
    EXPECT_DOUBLE_EQ(HeroClasses::attack_interval(1.25), 0.48);
    // The interval is 0.6 divided by speed, with speed held at 0.1 or more. Speed 0 therefore
    // gives 0.6 / 0.1 = 6 seconds and not a division by zero.
    EXPECT_DOUBLE_EQ(HeroClasses::attack_interval(0.0), 6.0);
}

}  // namespace
}  // namespace lomavia
