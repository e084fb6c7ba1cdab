// What the hero's skill book yields for its class and school: the book key,
// skill 0 always learned, the loadout read as stored or made from the first
// five learned skills, the scaled records and their cooldowns per slot, and
// the ultimate from the first advancement on.
#include "game/actors/hero_loadout.hpp"

#include <gtest/gtest.h>

#include "game/data/hero_classes.hpp"
#include "game/data/skill_db.hpp"

namespace lomavia {
namespace {

using Slots = HeroLoadout::Slots;

// The loadout functions take the hero as an argument, so a bare Player is enough, with no game or
// tree behind it.
class HeroLoadoutTest : public ::testing::Test {
  protected:
    void SetUp() override {
        hero.class_id = "warrior";
        hero.skill_levels.clear();
        hero.loadouts.clear();
    }
    // Looks the key up on each call and creates an empty list when there is none, so it follows a
    // change of class or school.
    std::vector<int>& levels() { return hero.skill_levels[HeroLoadout::book_key(hero)]; }

    Player hero;
};

TEST_F(HeroLoadoutTest, BookFollowsTheClassAndItsChosenSchool) {
    EXPECT_EQ(HeroLoadout::school(hero), "blade") << "the class's first school";
    // The first school uses the bare class id as its key; another school appends its name.
    EXPECT_EQ(HeroLoadout::book_key(hero), "warrior");
    hero.class_schools["warrior"] = "berserk";
    EXPECT_EQ(HeroLoadout::book_key(hero), "warrior_berserk");
    EXPECT_EQ(HeroLoadout::book_skill(hero, 0)->name, SkillDB::skill_at("warrior_berserk", 0)->name);
}

TEST_F(HeroLoadoutTest, LevelsAndMarksReadSafely) {
    EXPECT_EQ(HeroLoadout::skill_level(hero, 0), 1) << "skill 0 is always learned";
    EXPECT_EQ(HeroLoadout::skill_level(hero, 5), 0);
    EXPECT_EQ(HeroLoadout::skill_level(hero, 12), 0) << "outside the book";
    // The stored 0 for skill 0 is overruled as well, and reads as 1.
    levels() = {0, 4};  // a short list reads 0 past its end
    EXPECT_EQ(HeroLoadout::skill_level(hero, 0), 1);
    EXPECT_EQ(HeroLoadout::skill_level(hero, 1), 4);
    EXPECT_EQ(HeroLoadout::skill_level(hero, 2), 0);
    hero.skill_refined["warrior"] = {0, 1};
    EXPECT_TRUE(HeroLoadout::skill_is_refined(hero, 1));
    EXPECT_FALSE(HeroLoadout::skill_is_refined(hero, 0));
}

TEST_F(HeroLoadoutTest, LoadoutIsStoredOrMadeFromTheFirstFiveLearned) {
    struct Case {
        std::vector<int> levels;
        std::vector<int> stored;  // empty: none stored
        Slots want;
    };
    // In the second row skills 0, 2, 4, 5, 6 and 7 are learned, and 7 finds no slot left. In the
    // third, a stored loadout keeps its order and its gaps, although skill 1 is learned and could
    // fill one.
    const Case cases[] = {
        {{}, {}, {0, -1, -1, -1, -1}},
        {{1, 0, 3, 0, 2, 1, 1, 1}, {}, {0, 2, 4, 5, 6}},
        {{1, 1, 1}, {2, -1, 0, -1, -1}, {2, -1, 0, -1, -1}},
        {{1, 1, 1}, {2, 1}, {0, 1, 2, -1, -1}},  // not five entries: made afresh
    };
    for (const Case& c : cases) {
        levels() = c.levels;
        hero.loadouts.clear();
        if (!c.stored.empty()) hero.loadouts["warrior"] = c.stored;
        EXPECT_EQ(HeroLoadout::loadout(hero), c.want);
    }
}

TEST_F(HeroLoadoutTest, SlotsHoldScaledRecordsAndTheirCooldowns) {
    levels() = {3, 8, 1};
    hero.skill_refined["warrior"] = {0, 1, 0};
    // Slot numbers and book indices differ on purpose: slot 0 holds skill 1 and slot 2 holds skill
    // 0, so mixing them up fails the checks.
    hero.loadouts["warrior"] = {1, -1, 0, -1, -1};
    const auto skills = HeroLoadout::skills(hero);
    ASSERT_TRUE(skills[0].has_value());
    EXPECT_EQ(skills[0]->index, 1);
    EXPECT_EQ(skills[0]->level, 8);
    EXPECT_TRUE(skills[0]->refined);
    EXPECT_EQ(skills[0]->tier, SkillDB::tier_name(8, true));
    EXPECT_FALSE(skills[1].has_value());
    EXPECT_EQ(skills[2]->level, 3);
    EXPECT_FALSE(HeroLoadout::book_skill(hero, 12).has_value());

    // Cooldowns are keyed by book index, not by slot, so a skill's cooldown follows it to
    // whichever slot holds it.
    hero.cooldowns[1] = {.left = 2.0, .total = 5.0};
    hero.cooldowns[Player::ULT_INDEX] = {.left = 7.0, .total = 40.0};
    EXPECT_DOUBLE_EQ(HeroLoadout::slot_cooldown(hero, 0).left, 2.0) << "slot 0 holds book skill 1";
    EXPECT_DOUBLE_EQ(HeroLoadout::slot_cooldown(hero, 0).total, 5.0);
    EXPECT_DOUBLE_EQ(HeroLoadout::slot_cooldown(hero, 1).left, 0.0) << "an empty slot";
    // An empty slot reports a total of 1 rather than 0, so left divided by total is a plain 0.
    EXPECT_DOUBLE_EQ(HeroLoadout::slot_cooldown(hero, 1).total, 1.0);
    // The ultimate sits outside the five slots and is asked for by its own index.
    EXPECT_DOUBLE_EQ(HeroLoadout::slot_cooldown(hero, Player::ULT_INDEX).left, 7.0);
    EXPECT_DOUBLE_EQ(HeroLoadout::slot_cooldown(hero, 7).total, 1.0) << "no such slot";
}

TEST_F(HeroLoadoutTest, UltimateFromTheFirstAdvancement) {
    EXPECT_FALSE(HeroLoadout::ultimate(hero).has_value());
    hero.advancement = 3;
    const auto ult = HeroLoadout::ultimate(hero);
    ASSERT_TRUE(ult.has_value());
    EXPECT_EQ(ult->index, Player::ULT_INDEX);
    // At advancement 3 the row's effective power is scaled by 1.2.
    EXPECT_NEAR(*ult->power, HeroClasses::ultimate_row("warrior").effective_power() * 1.2, 1e-9);
    // Being peerless lifts the factor from 1.2 to 1.8, half as much again, with the advancement
    // unchanged.
    hero.progress.peerless = true;
    EXPECT_NEAR(*HeroLoadout::ultimate(hero)->power,
                HeroClasses::ultimate_row("warrior").effective_power() * 1.8, 1e-9);
}

}  // namespace
}  // namespace lomavia
