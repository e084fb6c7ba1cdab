// The hero's skill casting in a headless tree with its real frame: the
// cooldown with its reduction and floor, what stops a cast (mana, a dash, a
// running cooldown), the school's basic shots, the dash that strikes each
// enemy once, the guard that replaces the shield, the spacing and setting
// of the cut-in, the presence pulse in and out of combat, and the skill
// keys reaching the loadout.
#include "game/actors/hero_skills.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/actors/hero_attacks.hpp"
#include "game/actors/hero_defence.hpp"
#include "game/actors/hero_loadout.hpp"
#include "game/combat/fx.hpp"
#include "game/combat/projectile.hpp"
#include "game/combat/skill_zone.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/skill_cutin.hpp"
#include "tests/game/actors/hero_combat_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;
using test::FakeEnemy;

// Adds a popup record and a ready-made skill to the shared combat fixture. Tests cast records
// directly, so the results do not depend on what the hero has learned.
class HeroSkillsTest : public test::HeroCombatFixture {
  protected:
    std::vector<std::string> popups;
    std::shared_ptr<int> popup_token = std::make_shared<int>(0);

    void SetUp() override {
        // Seeded before the base set-up, so random draws during that set-up repeat from run to run
        // as well.
        rng.set_seed(7);
        test::HeroCombatFixture::SetUp();
        game->popup_requested.connect(popup_token, [this](Vector2, const std::string& text, engine::Color,
                                                          bool) { popups.push_back(text); });
    }
    // The smallest castable record: 5 s of cooldown, 20 mana, normal power. Tests change just the
    // fields they are about; index picks the cooldown slot the cast uses.
    static SkillRecord skill(SkillType type, int index = 0) {
        return {.name = "Thử", .type = type, .cooldown = 5.0, .mp = 20.0, .power = 1.0, .index = index};
    }
};

TEST_F(HeroSkillsTest, CooldownShrinksWithReductionUpToItsCapButNeverBelowOneSecond) {
    // The first row shows the cap: 80 % counts as 60, so 4.0 × 0.4 = 1.6. In the second, 1.5 × 0.5
    // = 0.75 is lifted to the floor of 1.0. A negative reduction counts as none and does not
    // lengthen the cooldown.
    struct Case {
        double cooldown, reduction, expected;
    } cases[] = {
        {4.0, 80.0, 1.6}, {1.5, 50.0, 1.0}, {10.0, 0.0, 10.0}, {10.0, -30.0, 10.0}, {10.0, 25.0, 7.5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reduction);
        hero->stats[Stat::cooldown_reduction] = c.reduction;
        SkillRecord s = skill(SkillType::spin);
        s.cooldown = c.cooldown;
        EXPECT_NEAR(hero->skills().skill_cooldown(s), c.expected, 1e-9);
    }
}

TEST_F(HeroSkillsTest, ACastSpendsManaAndStartsTheReducedCooldownOfItsIndex) {
    hero->stats[Stat::cooldown_reduction] = 20.0;
    hero->skills().cast(skill(SkillType::spin, 3));
    // 500 - 20 mana, and 5.0 × 0.8 = 4.0 s. Slot 3 alone is started; its neighbour stays at zero.
    EXPECT_DOUBLE_EQ(hero->mp, 480.0);
    EXPECT_DOUBLE_EQ(hero->cooldowns[3].total, 4.0);
    EXPECT_DOUBLE_EQ(hero->cooldowns[3].left, 4.0);
    EXPECT_DOUBLE_EQ(hero->cooldowns[2].left, 0.0);
    // No enemy is present, so the cast itself is what puts the hero in combat.
    EXPECT_TRUE(motor().in_combat());
    frames(60);  // the fixed rate lowers it
    EXPECT_NEAR(hero->cooldowns[3].left, 3.0, 0.05);
}

TEST_F(HeroSkillsTest, TooLittleManaSaysSoAndSpendsNothing) {
    // Within easy reach, so an empty hit list means that no strike was made.
    FakeEnemy* e = enemy_at({10.0f, 0.0f});
    // One short of the price. The cooldown must not start either, or the player would wait for a
    // skill that was never cast.
    hero->mp = 19.0;
    hero->skills().cast(skill(SkillType::spin));
    EXPECT_EQ(popups, std::vector<std::string>{"Không đủ MP"});
    EXPECT_DOUBLE_EQ(hero->mp, 19.0);
    EXPECT_DOUBLE_EQ(hero->cooldowns[0].left, 0.0);
    EXPECT_TRUE(e->hits.empty());
}

TEST_F(HeroSkillsTest, NothingIsCastDuringADashOrWhileTheSkillCoolsDown) {
    // One obstacle per row. Unlike missing mana, these refusals are silent, so the popup list has
    // to stay empty.
    struct Case {
        const char* name;
        bool dash;
        double cooldown_left;
    } cases[] = {{"dash", true, 0.0}, {"cooling", false, 0.5}, {"dead", false, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeEnemy* e = enemy_at({10.0f, 0.0f});
        hero->cooldowns[0].left = c.cooldown_left;
        if (c.dash) motor().start_dash({1.0f, 0.0f});
        if (std::string(c.name) == "dead") hero->set_dead(true);
        hero->skills().cast(skill(SkillType::spin));
        EXPECT_DOUBLE_EQ(hero->mp, 500.0);
        EXPECT_TRUE(e->hits.empty());
        EXPECT_TRUE(popups.empty());
        // The hero is shared by the rows: being dead, the dash and the cooldown are all undone
        // here, or the next row could pass for the wrong reason.
        hero->set_dead(false);
        frames(30);  // the dash ends
        e->queue_free();
        hero->cooldowns[0].left = 0.0;
    }
}

TEST_F(HeroSkillsTest, ShotgunSchoolFiresFourWeakShotsOverThirtyFourDegreesWithAFlash) {
    use_class("archer");
    hero->class_schools["archer"] = "shotgun";
    motor().facing = {1.0f, 0.0f};
    hero->basic_attack();
    const std::vector<Projectile*> shots = effects<Projectile>();
    ASSERT_EQ(shots.size(), 4u);
    // Both start outside the range of an angle in radians, so the first shot replaces them.
    float lowest = 10.0f, highest = -10.0f;
    for (Projectile* p : shots) {
        EXPECT_DOUBLE_EQ(p->power, 0.42);
        EXPECT_EQ(p->kind, "bullet");
        lowest = std::min(lowest, p->direction.angle());
        highest = std::max(highest, p->direction.angle());
    }
    // The outer shots lie 17 degrees to either side of the aim. Their sum near zero, checked next,
    // shows that the fan is not tilted.
    EXPECT_NEAR((highest - lowest) * 180.0f / std::numbers::pi_v<float>, 34.0f, 0.01f);
    EXPECT_NEAR(lowest + highest, 0.0f, 1e-4f);  // centred on the aim
    bool flash = false;
    for (FX* f : effects<FX>()) flash = flash || f->kind == "spark";
    EXPECT_TRUE(flash);
}

TEST_F(HeroSkillsTest, ASchoolElementReplacesTheAlternatingOneAndKeepsItsColour) {
    use_class("yin_yang");
    hero->class_schools["yin_yang"] = "yang";
    // Two shots, because an alternating element would show up in one of them. The timer is cleared
    // so that the second attack need not wait.
    for (int i = 0; i < 2; ++i) {
        motor().attack_timer = 0.0;
        hero->basic_attack();
        Projectile* shot = effects<Projectile>().back();
        EXPECT_EQ(shot->extra.element, Element::light);
        EXPECT_FLOAT_EQ(shot->color.b, 0.85f);
    }
}

TEST_F(HeroSkillsTest, DashStrikeHitsEachEnemyOnItsPathOnce) {
    // All three stand 3 px off the line of the dash and within its 100 px; the fourth is 60 px to
    // the side and must stay untouched.
    std::vector<FakeEnemy*> row = {enemy_at({20.0f, 3.0f}), enemy_at({45.0f, 3.0f}), enemy_at({70.0f, 3.0f})};
    FakeEnemy* aside = enemy_at({40.0f, 60.0f});
    SkillRecord dash = skill(SkillType::dash_strike);
    dash.distance = 100.0;
    hero->skills().cast(dash);
    EXPECT_TRUE(motor().dashing());
    // Half a second, longer than the dash lasts. The hero overlaps each enemy for several frames,
    // yet each may be struck just once.
    frames(30);
    EXPECT_FALSE(motor().dashing());
    EXPECT_GT(hero->position.x, 190.0f);
    for (FakeEnemy* e : row) {
        ASSERT_EQ(e->hits.size(), 1u);
        EXPECT_GT(e->hits[0].knockback.x, 0.0f);
    }
    EXPECT_TRUE(aside->hits.empty());
}

TEST_F(HeroSkillsTest, RainFallsOnTheTargetSoonerWithCastSpeedElseAheadOfTheHero) {
    hero->stats[Stat::cast_speed] = 2.0;
    SkillRecord r = skill(SkillType::rain);
    r.radius = 50.0;
    r.delay = 0.4;
    r.ticks = 6;
    r.slow = 1.5;
    // The hero stands at (100, 100). With an enemy the zone lies on it; without one it lies 60 px
    // ahead in the facing direction, at x 160.
    struct Case {
        bool target;
        Vector2 at;
    } cases[] = {{true, {130.0f, 140.0f}}, {false, {160.0f, 100.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        FakeEnemy* e = c.target ? enemy_at(c.at - hero->position) : nullptr;
        motor().facing = {1.0f, 0.0f};
        hero->cooldowns[0].left = 0.0;
        hero->skills().cast(r);
        const std::vector<SkillZone*> zones = effects<SkillZone>();
        ASSERT_EQ(zones.size(), 1u);
        EXPECT_EQ(zones[0]->position, c.at);
        // Cast speed 2.0 halves the delay of 0.4 s; the number of ticks is unaffected.
        EXPECT_DOUBLE_EQ(zones[0]->delay, 0.2);
        EXPECT_EQ(zones[0]->ticks, 6);
        EXPECT_FLOAT_EQ(zones[0]->radius, 50.0f);
        EXPECT_DOUBLE_EQ(zones[0]->slow, 1.5);
        // The zone, the enemy and the target go before the next row, and one frame lets the
        // removal happen, as that row expects exactly one zone and no target.
        zones[0]->queue_free();
        if (e) e->queue_free();
        hero->target = nullptr;
        frames(1);
    }
}

TEST_F(HeroSkillsTest, SpinAndNovaStrikeAllRoundWithinTheirRadius) {
    SkillRecord nova = skill(SkillType::nova);
    // Reaches the enemies at 35 and 30 px, one of them behind the hero, but not the one at 60.
    nova.radius = 40.0;
    nova.knockback = 150.0;
    nova.element = Element::fire;
    FakeEnemy* behind = enemy_at({-35.0f, 0.0f});
    FakeEnemy* front = enemy_at({30.0f, 0.0f});
    FakeEnemy* far = enemy_at({60.0f, 0.0f});
    hero->skills().cast(nova);
    ASSERT_EQ(behind->hits.size(), 1u);
    ASSERT_EQ(front->hits.size(), 1u);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_LT(behind->hits[0].knockback.x, 0.0f);  // away from the hero
    EXPECT_NEAR(front->hits[0].knockback.length(), 150.0f, 0.01f);
    EXPECT_EQ(front->hits[0].extra.element, Element::fire);
}

TEST_F(HeroSkillsTest, UltimateMakesTheHeroInvulnerableForAtLeastItsTime) {
    SkillRecord ult = skill(SkillType::nova, Player::ULT_INDEX);
    ult.ultimate = true;
    ult.invulnerable = 3.0;
    // One second is still running. The skill lifts it to its own 3 s and does not add up to 4.
    motor().invulnerable = 1.0;
    hero->skills().cast(ult);
    EXPECT_DOUBLE_EQ(motor().invulnerable, 3.0);
    EXPECT_EQ(popups.back(), "BẤT KHẢ XÂM PHẠM");
    EXPECT_GT(hero->cooldowns[Player::ULT_INDEX].left, 0.0);
}

TEST_F(HeroSkillsTest, GuardReplacesTheShieldStillUp) {
    // A percentage on top of the skill's own shield: 50 makes the factor 1.5.
    hero->stats[Stat::shield_power] = 50.0;
    hero->shield = 700.0;
    SkillRecord g = skill(SkillType::guard);
    g.duration = 6.0;
    g.reduction = 20.0;
    g.shield = 0.1;
    hero->skills().cast(g);
    EXPECT_DOUBLE_EQ(hero->shield, 150.0);  // 1000 × 0.1 × 1.5, not added to 700
    EXPECT_DOUBLE_EQ(hero->defence().guard_time, 6.0);
    EXPECT_DOUBLE_EQ(hero->defence().guard_reduction, 20.0);
    EXPECT_EQ(popups.back(), "Khiên 150");
}

// Puts a Hud with its player into the tree, as the cut-in banners appear among the Hud's children.
class HeroSkillsCutinTest : public HeroSkillsTest {
  protected:
    Hud* hud = nullptr;
    void SetUp() override {
        HeroSkillsTest::SetUp();
        auto made = std::make_unique<Hud>();
        made->player = hero;
        hud = tree->root()->add_child(std::move(made));
        frames(1);
    }
    int banners() const {
        int n = 0;
        // A banner marked for deletion stays a child until it is removed, so it is left out of the
        // count.
        for (engine::Node* c : hud->get_children())
            if (dynamic_cast<SkillCutin*>(c) && !c->is_queued_for_deletion()) ++n;
        return n;
    }
    // A level 9 guard in book slot `index`: no hits, so no hit-stop of its own.
    void cast_level_nine(int index) {
        // Callers pass a different index each time, so a cast is never refused because of the
        // cooldown left by the one before.
        SkillRecord s = skill(SkillType::guard, index);
        s.level = 9;
        hero->skills().cast(s);
    }
};

TEST_F(HeroSkillsCutinTest, TwoTopTierCastsWithinTheGapShowOneBanner) {
    cast_level_nine(1);
    ASSERT_EQ(banners(), 1);
    EXPECT_TRUE(game->hitstop_running());
    // The gap is measured on this clock, moved by hand. One second after the first banner is too
    // soon for another; 1.6 s more, 2.6 in all, is enough. The frames run later serve to let the
    // old banner finish.
    clock.advance(1.0);
    cast_level_nine(2);
    EXPECT_EQ(banners(), 1);
    clock.advance(1.6);
    frames(90);  // the first one is gone, and so is its hit-stop
    EXPECT_EQ(banners(), 0);
    cast_level_nine(3);
    EXPECT_EQ(banners(), 1);
}

TEST_F(HeroSkillsCutinTest, WithTheSettingOffNoBannerAndNoHitStop) {
    game->settings.skill_cutin = false;
    cast_level_nine(1);
    EXPECT_EQ(banners(), 0);
    // The guard hits nothing, so a hit-stop here could come from the cut-in alone.
    EXPECT_FALSE(game->hitstop_running());
}

TEST_F(HeroSkillsTest, PresencePulseWaitsForCombatThenDrawsEnemiesIn) {
    use_class("fallen_god");
    FakeEnemy* e = enemy_at({50.0f, 0.0f});
    frames(240);  // 4 s out of combat
    // An enemy close by does not set the pulse off: without combat there is neither a hit nor an
    // effect drawn.
    EXPECT_TRUE(e->hits.empty());
    EXPECT_TRUE(fx->get_children().empty());
    motor().mark_combat();
    frames(2);
    ASSERT_EQ(e->hits.size(), 1u);
    EXPECT_EQ(e->hits[0].extra.dmg, DamageType::true_damage);
    EXPECT_TRUE(e->hits[0].extra.proc);
    EXPECT_LT(e->hits[0].knockback.x, 0.0f);  // toward the hero
    frames(120);                              // 2 s: the next pulse waits 2.5 s
    EXPECT_EQ(e->hits.size(), 1u);
    // 2 + 120 + 40 frames are 2.7 s after combat was marked, just past the 2.5 s between pulses,
    // so exactly one more hit is due.
    frames(40);
    EXPECT_EQ(e->hits.size(), 2u);
}

TEST_F(HeroSkillsTest, SkillKeysCastTheLoadoutAndTheUltimateNeedsAnAdvancement) {
    // One point in the first skill of the book and none in the others, so the first key has a
    // skill to cast.
    hero->skill_levels[HeroLoadout::book_key(*hero)] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    const std::optional<SkillRecord> first = HeroLoadout::skills(*hero)[0];
    ASSERT_TRUE(first);
    tree->push_action("skill_1", true);
    frames(1);
    tree->push_action("skill_1", false);
    EXPECT_DOUBLE_EQ(hero->mp, 500.0 - first->mp);
    EXPECT_GT(hero->cooldowns[static_cast<size_t>(first->index)].left, 0.0);

    // Refilled so that lack of mana cannot be what holds back the ultimate.
    hero->mp = 500.0;
    hero->use_ultimate();  // no advancement yet
    EXPECT_DOUBLE_EQ(hero->mp, 500.0);
    hero->advancement = 1;
    tree->push_action("ultimate", true);
    frames(1);
    tree->push_action("ultimate", false);
    EXPECT_GT(hero->cooldowns[Player::ULT_INDEX].left, 0.0);
}

}  // namespace
}  // namespace lomavia
