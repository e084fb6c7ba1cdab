// The hero struck, shielded, healed and revived in a headless tree with its
// real frame: resolved hits through guard, shield and knockback, potions on
// their shared timer, the automatic potion, death and both revivals.
#include "game/actors/hero_defence.hpp"

#include <gtest/gtest.h>

#include "engine/core/scripted_rng.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/hero_motor.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// A hero that notes every enemy hit before taking it.
class NotingHero : public test::FakePlayer {
  public:
    // The noted damage is the resolved figure, so a test can compare it with the health lost
    // without knowing how it was rolled.
    std::vector<HitResult> received;
    void receive_attack(const HitResult& result, Vector2 from) override {
        // Noted before the base class runs, so a hit is recorded even when Player then ignores it.
        received.push_back(result);
        Player::receive_attack(result, from);
    }
};

// One popup_requested signal without its position; text, colour and size flag are copied so they
// outlive the signal.
struct Popup {
    std::string text;
    engine::Color color;
    bool big = false;
};

class HeroDefenceTest : public test::GameFixture {
  protected:
    // Seeded for repeatable draws; a test may queue a value with push_f before the code that draws
    // it.
    engine::ScriptedRng rng{11};
    // Borrowed: the scene owns the hero, and the scene belongs to the tree, so the pointer is good
    // while the tree keeps them.
    NotingHero* hero = nullptr;
    engine::CanvasItem* actors = nullptr;
    std::vector<Popup> popups;
    std::vector<std::string> messages;
    std::vector<std::string> map_changes;

    void SetUp() override {
        test::GameFixture::SetUp();
        start(true);
        engine::set_global_rng(&rng);
        auto scene = std::make_unique<engine::Node>("Main");
        hero = scene->add_child(std::make_unique<NotingHero>());
        tree->root()->add_child(std::move(scene));
        actors = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Actors"));
        game->fx_layer = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Fx"));
        game->player = hero;
        hero->position = {100.0f, 100.0f};
        // Wiping the stats first leaves just the three maxima below, so damage and healing come
        // out as round, predictable numbers. A test adds the one stat it is about.
        hero->stats = StatBlock{};
        hero->stats[Stat::max_hp] = 1000.0;
        hero->stats[Stat::max_mp] = 200.0;
        hero->stats[Stat::max_stamina] = 100.0;
        hero->hp = 1000.0;
        game->popup_requested.connect([this](Vector2, const std::string& text, engine::Color c, bool big) {
            popups.push_back({text, c, big});
        });
        game->message_posted.connect([this](const std::string& m) { messages.push_back(m); });
        game->map_change_requested.connect(
            [this](const std::string& id, const std::string&) { map_changes.push_back(id); });
    }
    void TearDown() override {
        // The global pointer refers to a member of this fixture and must be dropped before that
        // member is destroyed.
        engine::set_global_rng(nullptr);
        test::GameFixture::TearDown();
    }

    HeroDefence& defence() { return hero->defence(); }
    HeroMotor& motor() { return *hero->motor(); }
    // Runs whole frames at 60 a second. Adding 0.5 rounds to the nearest frame, so a product that
    // lands just under 33 for 0.55 s still gives 33 frames instead of 32.
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
};

// ---- being struck ---------------------------------------------------------------

TEST_F(HeroDefenceTest, HitsCostHealthThroughGuardAndShield) {
    // Each row gives the hit, the guard it meets, then the health lost, the shield left and the
    // popup text. The reduction is in percent and applies before the shield absorbs.
    struct Case {
        HitResult hit;
        double guard_time, reduction, shield;
        double lost, shield_left;
        const char* shown;
    } cases[] = {
        {{.damage = 57}, 0, 0, 0, 57, 0, "57"},
        {{.damage = 100}, 3, 40, 30, 30, 0, "30"},  // 100 x 0.6, then 30 absorbed
        {{.damage = 50}, 3, 0, 200, 0, 150, "0"},   // fully absorbed
        {{.damage = 57, .crit = true, .blocked = true}, 0, 0, 0, 57, 0, "Đỡ 57!"},
        {{.damage = 0, .dodged = true}, 0, 0, 0, 0, 0, "Né!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        hero->hp = 1000.0;
        // The argument order is shield, time, reduction, unlike the field order in Case. Setting
        // the three anew per row keeps one row's leftover shield out of the next.
        defence().set_guard(c.shield, c.guard_time, c.reduction);
        motor().knock_velocity = {};
        // A value far from zero, so the check below proves that the hit itself reset the timer, a
        // dodged one included.
        motor().combat_timer = 99.0;
        popups.clear();
        hero->receive_attack(c.hit, hero->position - Vector2(10.0f, 0.0f));
        EXPECT_DOUBLE_EQ(hero->hp, 1000.0 - c.lost);
        EXPECT_DOUBLE_EQ(hero->shield, c.shield_left);
        ASSERT_EQ(popups.size(), 1u);
        EXPECT_EQ(popups[0].text, c.shown);
        // Size follows the crit flag and not the text: the blocked critical row reads as a block
        // yet is still big.
        EXPECT_EQ(popups[0].big, c.hit.crit);
        EXPECT_EQ(motor().combat_timer, 0.0);
        // Knocked away from the attacker, also when the shield took it all; a dodge stays put.
        EXPECT_FLOAT_EQ(motor().knock_velocity.x, c.hit.dodged ? 0.0f : 90.0f);
    }
}

TEST_F(HeroDefenceTest, KnockbackResistanceScalesTheKnock) {
    hero->stats[Stat::knockback_res] = 50.0;
    // The attacker stands at greater y, so the push is toward negative y; 50 percent resistance
    // halves the full 90 to 45.
    hero->receive_attack({.damage = 5}, hero->position + Vector2(0.0f, 10.0f));
    EXPECT_FLOAT_EQ(motor().knock_velocity.y, -45.0f);
}

TEST_F(HeroDefenceTest, InvulnerableHeroOnlyDismounts) {
    hero->mounted = true;
    motor().invulnerable = 1.0;
    // Dismounting comes before the invulnerability check takes effect, while health, popups and
    // the combat timer stay untouched. The test never sets that timer, so 99 is the value it
    // already held.
    hero->receive_attack({.damage = 300}, {});
    EXPECT_FALSE(hero->mounted);
    EXPECT_DOUBLE_EQ(hero->hp, 1000.0);
    EXPECT_TRUE(popups.empty());
    EXPECT_EQ(motor().combat_timer, 99.0);
}

TEST_F(HeroDefenceTest, EnemyStrikeLowersHealthByTheResolvedDamage) {
    hero->stats[Stat::def] = 5.0;
    // Queued before the wolf is created, since creation is what draws it.
    rng.push_f(0.9);  // no elite
    Enemy* wolf = actors->add_child(Enemy::create("wolf", {0, 0}, 0, 1.0));
    hero->position = {12.0f, 0.0f};
    // The windup is in seconds; the four spare frames let the strike land, yet are few enough that
    // exactly one hit is expected.
    frames(static_cast<int>(wolf->data.windup * 60) + 4);
    ASSERT_EQ(hero->received.size(), 1u);
    ASSERT_FALSE(hero->received[0].dodged);
    // Defence is already counted in the resolved damage. Subtracting it again on the hero's side
    // would break this equality.
    EXPECT_DOUBLE_EQ(hero->hp, 1000.0 - hero->received[0].damage);
}

// ---- shields ------------------------------------------------------------------------

TEST_F(HeroDefenceTest, ItemShieldLastsFiveSecondsThenVanishes) {
    defence().add_item_shield(50.0);
    EXPECT_DOUBLE_EQ(defence().guard_time, 5.0);
    EXPECT_DOUBLE_EQ(defence().guard_reduction, 0.0);
    EXPECT_EQ(popups.back().text, "Hộ Thể");
    // 4.9 s and then 0.2 s bracket the five-second limit from both sides.
    seconds(4.9);
    EXPECT_DOUBLE_EQ(hero->shield, 50.0);
    seconds(0.2);
    EXPECT_DOUBLE_EQ(hero->shield, 0.0);
}

TEST_F(HeroDefenceTest, ItemShieldDuringAGuardKeepsItsReduction) {
    defence().set_guard(100.0, 8.0, 40.0);
    defence().add_item_shield(20.0);
    EXPECT_DOUBLE_EQ(hero->shield, 120.0);
    // The item's five seconds do not shorten a longer guard: 8 s stays, while the shield amounts
    // add up to 120.
    EXPECT_DOUBLE_EQ(defence().guard_time, 8.0);
    EXPECT_DOUBLE_EQ(defence().guard_reduction, 40.0);
    // Raising sets a floor instead of adding, so 90 changes nothing on a shield of 120.
    defence().raise_shield(90.0);  // already higher
    EXPECT_DOUBLE_EQ(hero->shield, 120.0);
}

// ---- healing and potions ----------------------------------------------------------------

TEST_F(HeroDefenceTest, SkillHealsGainHealingPowerAndStopAtTheMaximum) {
    hero->stats[Stat::healing_power] = 50.0;
    hero->hp = 500.0;
    hero->heal(100.0);
    EXPECT_DOUBLE_EQ(hero->hp, 600.0);
    // The flag brings in healing power: 100 x 1.5 = 150. The plain heal above ignored the stat.
    hero->heal(100.0, true);
    EXPECT_DOUBLE_EQ(hero->hp, 750.0);
    EXPECT_EQ(popups.back().text, "+150");
    hero->heal(1000.0);
    EXPECT_DOUBLE_EQ(hero->hp, 1000.0);
    // The popup shows what was gained, 1000 - 750 = 250, not the amount asked for.
    EXPECT_EQ(popups.back().text, "+250");
    popups.clear();
    hero->heal(10.0);  // nothing to gain: no popup
    EXPECT_TRUE(popups.empty());
}

TEST_F(HeroDefenceTest, PotionsShareOneSecondTimer) {
    hero->hp = 100.0;
    hero->mp = 0.0;
    hero->drink_potion();
    // At 500 of 1000 the hero is above the automatic potion's share, so the frames that follow
    // drink nothing by themselves.
    EXPECT_DOUBLE_EQ(hero->hp, 500.0);
    EXPECT_EQ(hero->hp_potions, 2);
    seconds(0.5);
    hero->drink_potion();
    hero->drink_mana_potion();
    EXPECT_EQ(hero->hp_potions, 2);
    EXPECT_EQ(hero->mp_potions, 2);
    // 1.05 s after the first potion, just past the shared timer that refused both kinds at 0.5 s.
    seconds(0.55);
    hero->drink_mana_potion();
    EXPECT_EQ(hero->mp_potions, 1);
    EXPECT_DOUBLE_EQ(hero->mp, 100.0);
    EXPECT_EQ(popups.back().text, "+100 MP");
}

TEST_F(HeroDefenceTest, DrinkingWithoutPotionsSaysSoAndSpendsNothing) {
    hero->hp_potions = 0;
    hero->mp_potions = 0;
    hero->hp = 100.0;
    hero->drink_potion();
    hero->drink_mana_potion();
    ASSERT_EQ(popups.size(), 2u);
    EXPECT_EQ(popups[0].text, "Hết bình máu");
    EXPECT_EQ(popups[1].text, "Hết bình mana");
    EXPECT_DOUBLE_EQ(hero->hp, 100.0);
    // A failed drink must not start the timer; otherwise the first attempt would have silenced the
    // second popup.
    EXPECT_EQ(motor().potion_timer, 0.0);
}

TEST_F(HeroDefenceTest, AutomaticPotionBelowTheSetShare) {
    // Exactly 30 percent of 1000 does not trigger the potion; 299 does, so the comparison is
    // strict.
    hero->hp = 300.0;
    frames(2);
    EXPECT_EQ(hero->hp_potions, 3);
    hero->hp = 299.0;
    frames(1);
    EXPECT_EQ(hero->hp_potions, 2);
    EXPECT_DOUBLE_EQ(hero->hp, 699.0);
    game->settings.auto_potion = false;
    hero->hp = 10.0;
    // Longer than the one-second potion timer, so the setting and not the timer is what holds the
    // potion back.
    seconds(1.2);
    EXPECT_EQ(hero->hp_potions, 2);
}

// ---- death and revival ------------------------------------------------------------------

TEST_F(HeroDefenceTest, DeathCostsTenthOfTheExperienceAndRevivesInTheVillage) {
    hero->experience = 1234;
    hero->hp = 10.0;
    hero->mounted = true;
    hero->receive_attack({.damage = 57}, {});
    EXPECT_FALSE(hero->is_alive());
    EXPECT_FALSE(hero->mounted);
    EXPECT_DOUBLE_EQ(hero->hp, 0.0);
    // A tenth of 1234 is 123.4, cut to 123, which leaves 1111.
    EXPECT_EQ(hero->experience, 1111);
    EXPECT_EQ(hero->progress.stats.counter("deaths"), 1);
    EXPECT_EQ(messages.back(), "Bạn đã gục ngã! Mất 123 EXP.");
    EXPECT_DOUBLE_EQ(defence().revive_wait, 12.0);
    EXPECT_TRUE(motor().figure()->dead);
    seconds(0.6);
    EXPECT_NEAR(hero->modulate.a, 0.25f, 1e-4);
    hero->receive_attack({.damage = 57}, {});  // the dead take no more hits
    EXPECT_EQ(hero->experience, 1111);

    // Together with the 0.6 s above this makes 11.9 s, just short of the 12 s wait; the next 0.2 s
    // crosses it.
    seconds(11.3);
    EXPECT_FALSE(hero->is_alive());
    EXPECT_TRUE(map_changes.empty());
    seconds(0.2);
    EXPECT_TRUE(hero->is_alive());
    EXPECT_DOUBLE_EQ(hero->hp, 1000.0);
    EXPECT_FLOAT_EQ(hero->modulate.a, 1.0f);
    EXPECT_NEAR(motor().invulnerable, 1.9, 0.02);  // 2 s from the revival, 0.1 s ago
    EXPECT_EQ(map_changes, std::vector<std::string>{"village"});
}

TEST_F(HeroDefenceTest, InsideARunTheHeroStandsUpWhereItFellAfterThreeSeconds) {
    engine::Node* runner = tree->root()->add_child(std::make_unique<engine::Node>("Runner"));
    // A node set as the instance is what marks a run here; it shortens the wait to 3 s and keeps
    // the map unchanged.
    game->instance = runner;
    hero->hp = 1.0;
    hero->receive_attack({.damage = 5}, {});
    EXPECT_DOUBLE_EQ(defence().revive_wait, 3.0);
    seconds(3.1);
    EXPECT_TRUE(hero->is_alive());
    EXPECT_DOUBLE_EQ(hero->hp, 1000.0);
    EXPECT_TRUE(map_changes.empty());
}

TEST_F(HeroDefenceTest, RevivalInPlaceCostsGoldAndGivesHalfHealth) {
    hero->level = 10;
    // One coin short of the cost: the refusal must leave both the gold and the dead hero as they
    // were.
    hero->gold = 499;
    hero->hp = 1.0;
    hero->receive_attack({.damage = 5}, {});
    ASSERT_EQ(hero->revive_here_cost(), 500);
    hero->revive(true);
    EXPECT_FALSE(hero->is_alive());
    EXPECT_EQ(messages.back(), "Cần 500 vàng để hồi sinh tại chỗ.");
    EXPECT_EQ(hero->gold, 499);
    hero->gold = 500;
    hero->revive(true);
    EXPECT_TRUE(hero->is_alive());
    EXPECT_EQ(hero->gold, 0);
    EXPECT_DOUBLE_EQ(hero->hp, 500.0);
    // Paying ends the countdown too, so no village revival is left pending.
    EXPECT_DOUBLE_EQ(defence().revive_wait, 0.0);
    EXPECT_TRUE(map_changes.empty());
}

TEST_F(HeroDefenceTest, PhoenixSavesTheHeroWithBriefInvulnerability) {
    double hurt = 0.0;
    defence().on_hurt = [&](double damage, Vector2) { hurt = damage; };
    // The hook restores the health itself, 1000 x 0.4 = 400, and returns true to call off the
    // death.
    defence().try_phoenix = [this] {
        hero->hp = hero->max_hp() * 0.4;
        return true;
    };
    hero->hp = 20.0;
    hero->receive_attack({.damage = 57}, {});
    EXPECT_TRUE(hero->is_alive());
    EXPECT_DOUBLE_EQ(hero->hp, 400.0);
    EXPECT_DOUBLE_EQ(motor().invulnerable, 1.5);
    // The hurt hook gets the full 57, although the hero had just 20 health left to lose.
    EXPECT_DOUBLE_EQ(hurt, 57.0);
}

}  // namespace
}  // namespace lomavia
