// Enemies in a headless tree with a real hero: creation and scaling, elite
// rolls, the behaviour states (wander, chase, leash, flee), attacks, hits,
// boss rage, death with its rewards and loot, and respawn.
#include "game/actors/enemy.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <numbers>

#include "engine/core/scripted_rng.hpp"
#include "engine/physics/physics_space.hpp"
#include "engine/physics/static_body.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/enemy_bar.hpp"
#include "game/actors/enemy_loot.hpp"
#include "game/actors/pickup.hpp"
#include "game/combat/enemy_projectile.hpp"
#include "game/combat/hazard_zone.hpp"
#include "game/combat/hero_combat_hooks.hpp"
#include "game/data/enemy_types.hpp"
#include "game/ui/hud.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// Scripted chances and ranges that do not share a queue: unscripted ranges
// (idle times, pickup tosses) come from the seeded sequence, never from the
// queued chances.
class TestRng : public engine::ScriptedRng {
  public:
    using ScriptedRng::ScriptedRng;
    std::deque<double> ranges;
    // The base draw is called by its qualified name, so an empty `ranges` falls through to the
    // seeded sequence and takes nothing from the chances queued with push_f. Without that, an idle
    // time drawn between two scripted chances would eat one of them and shift the rest. Queued
    // values are returned as they stand, without being held to lo..hi.
    double randf_range(double lo, double hi) override {
        if (ranges.empty()) return lo + (hi - lo) * engine::Rng::randf();
        const double v = ranges.front();
        ranges.pop_front();
        return v;
    }
};

// A hero that records the enemy hits it receives.
class StruckHero : public test::FakePlayer {
  public:
    // Filled by receive_attack in order of arrival, dodged attacks included, so its size counts
    // strikes that reached the hero and not wounds. Nothing is taken from the hero's health here.
    std::vector<HitResult> received;
    void on_damage_dealt(int) override {}
    void receive_attack(const HitResult& result, Vector2) override { received.push_back(result); }
};

// The fixture puts the hero under its own "Main" node and gives enemies and effects a layer each.
// Tests read bolts, zones and pickups back from `fx`, while kills, messages and popups arrive
// through signals and are kept in the order they were emitted.
class EnemyTest : public test::GameFixture {
  protected:
    // The global generator points at this member from SetUp to TearDown, so enemies and the loot
    // roll draw from the same script. The fixed seed makes unscripted draws the same on each run.
    TestRng rng{7};
    engine::CanvasItem* actors = nullptr;
    engine::CanvasItem* fx = nullptr;
    StruckHero* hero = nullptr;
    std::vector<std::string> kills;
    std::vector<std::string> messages;
    std::vector<std::string> popups;

    void SetUp() override {
        test::GameFixture::SetUp();
        start(true);
        engine::set_global_rng(&rng);
        auto scene = std::make_unique<engine::Node>("Main");
        hero = scene->add_child(std::make_unique<StruckHero>());
        tree->root()->add_child(std::move(scene));
        game->player = hero;
        hero->position = {1000.0f, 1000.0f};  // far away unless a test brings it near
        hero->level = 30;                     // at its level cap: kill experience raises no level
        actors = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Actors"));
        fx = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Fx"));
        game->fx_layer = fx;
        game->enemy_killed.connect([this](const std::string& id) { kills.push_back(id); });
        game->message_posted.connect([this](const std::string& m) { messages.push_back(m); });
        game->popup_requested.connect(
            [this](Vector2, const std::string& text, engine::Color, bool) { popups.push_back(text); });
    }

    // The global pointer is cleared first because `rng` dies with the fixture, and the base
    // teardown should not run with scripted draws still installed.
    void TearDown() override {
        engine::set_global_rng(nullptr);
        test::GameFixture::TearDown();
    }

    // An enemy in the map; `elite_draw` is the elite roll's draw (0.9: none).
    Enemy* spawn(const std::string& id, Vector2 at, int level = 0, double mult = 1.0,
                 std::function<void(Enemy&)> before = {}, double elite_draw = 0.9) {
        // The order matters here: `before` changes the enemy while it is still outside the tree,
        // then the draw is queued, then add_child lets the enemy set itself up. Flags such as
        // always_aggro or respawns must be set through `before` if the elite roll is to see them.
        // The returned pointer is not owning; `actors` holds the enemy.
        auto e = Enemy::create(id, at, level, mult);
        if (before) before(*e);
        rng.push_f(elite_draw);
        return actors->add_child(std::move(e));
    }

    // A frame counts as a sixtieth of a second in these tests, which is why times are turned into
    // steps by multiplying by 60.
    void steps(int n) { frames(n); }

    // Sends a plain hit through the same take_hit entry as combat, with no knockback and no
    // element. The amount is cut to a whole number and must fit an int: the 1e9 used for sure
    // kills does, as the limit is about 2.1e9.
    static void hit(Enemy* e, double amount, HitExtra extra = {}) {
        e->take_hit(HitResult{.damage = static_cast<int>(amount)}, {}, extra, Element::none);
    }
    // Directions come out in child order, which is the order the bolts were added, so a test can
    // match them by index to a list of expected angles. Bolts left over from an earlier volley
    // would be counted too.
    std::vector<Vector2> bolt_directions() const {
        std::vector<Vector2> out;
        for (engine::Node* c : fx->get_children())
            if (auto* b = dynamic_cast<EnemyProjectile*>(c)) out.push_back(b->direction);
        return out;
    }

    // Returns how many pickups of the kind lie in `fx`, which differs from what they are worth:
    // gold 400 in six coins gives 6 and adds 400 to `total`. The sum is added to the caller's
    // value, so that must start at 0.
    int pickups_of(std::string_view kind, int64_t* total = nullptr) const {
        int n = 0;
        for (engine::Node* c : fx->get_children()) {
            auto* p = dynamic_cast<Pickup*>(c);
            if (!p || p->kind != kind) continue;
            ++n;
            if (total) *total += p->amount;
        }
        return n;
    }
};

// ---- creation and scaling ------------------------------------------------------

TEST_F(EnemyTest, ScalesHealthAttackAndDefenceByLevelAndStrength) {
    // The factor is mult * 1.05^(level - the type's own level), and level 0 stands for the type's
    // own level. A wolf is level 7, so level 17 gives 1.05^10 = 1.629 and level 5 gives 1.05^-2 =
    // 0.907. The boss is level 14, so 16 with mult 2.2 gives 2.2 * 1.1025 = 2.4255.
    struct Case {
        const char* id;
        int level;
        double mult;
        double factor;
        int shown_level;
    } cases[] = {
        {"wolf", 0, 1.0, 1.0, 7},
        {"wolf", 17, 1.0, std::pow(1.05, 10), 17},
        {"wolf", 5, 1.0, std::pow(1.05, -2), 5},
        {"wolf", 0, 2.2, 2.2, 7},
        {"boss_wolf", 16, 2.2, 2.2 * std::pow(1.05, 2), 16},
    };
    for (const Case& c : cases) {
        const EnemyTypeRecord type = EnemyTypes::get_data(c.id);
        // Expected values start from the type's record and not from literals, so retuning a type's
        // stats leaves these checks valid. The level column and the 1150 hp example below do
        // depend on the wolf's data.
        const StatBlock base = EnemyTypes::stats_for(type);
        Enemy* e = spawn(c.id, {0, 0}, c.level, c.mult);
        SCOPED_TRACE(std::string(c.id) + " at " + std::to_string(c.level));
        EXPECT_NEAR(e->scale_factor(), c.factor, 1e-9);
        EXPECT_NEAR(e->max_hp, base[Stat::max_hp] * c.factor, 1e-6);
        EXPECT_EQ(e->hp, e->max_hp);
        EXPECT_NEAR(e->stats[Stat::atk], base[Stat::atk] * c.factor, 1e-6);
        EXPECT_NEAR(e->stats[Stat::def], base[Stat::def] * c.factor, 1e-6);
        EXPECT_EQ(e->level, c.shown_level);
        EXPECT_EQ(e->display_name, type.name);
        e->queue_free();
    }
    // The worked example: 1150 hp at level 7, made for level 17.
    EXPECT_NEAR(spawn("wolf", {0, 0}, 17)->max_hp, 1873.2, 0.05);
}

// An unknown id must still yield a working enemy, so creation falls back to the slime record and
// does not fail or return null.
TEST_F(EnemyTest, UnknownTypeIsASlimeAndJoinsTheEnemyLayer) {
    Enemy* e = spawn("no_such_monster", {0, 0});
    EXPECT_EQ(e->data.name, EnemyTypes::get_data("slime").name);
    EXPECT_TRUE(e->is_in_group("enemies"));
    EXPECT_FALSE(e->is_in_group("nameplate"));
    EXPECT_EQ(e->collision_layer(), 4u);
    // 5 is 4 + 1: the mask contains the enemies' own layer bit, 4, which lets them block one
    // another.
    EXPECT_EQ(e->collision_mask(), 5u);
    Enemy* boss = spawn("boss_wolf", {0, 0});
    EXPECT_TRUE(boss->is_boss);
    EXPECT_TRUE(boss->is_in_group("nameplate"));
    EXPECT_EQ(boss->plate_text(), boss->display_name + "  Lv14");
}

// The two draws bracket the chance: 0.05 still promotes and 0.06 does not. Both wolves share type,
// level and strength, so the ratios of 3 for health and 1.5 for attack and defence come from the
// promotion alone.
TEST_F(EnemyTest, EliteRollPromotesOnlyOrdinaryRespawningEnemies) {
    Enemy* plain = spawn("wolf", {0, 0}, 0, 1.0, {}, 0.06);
    EXPECT_FALSE(plain->elite);
    Enemy* elite = spawn("wolf", {0, 0}, 0, 1.0, {}, 0.05);
    ASSERT_TRUE(elite->elite);
    EXPECT_NEAR(elite->max_hp, plain->max_hp * 3.0, 1e-6);
    EXPECT_EQ(elite->hp, elite->max_hp);
    EXPECT_NEAR(elite->stats[Stat::atk], plain->stats[Stat::atk] * 1.5, 1e-6);
    EXPECT_NEAR(elite->stats[Stat::def], plain->stats[Stat::def] * 1.5, 1e-6);
    EXPECT_EQ(elite->display_name, "[Tinh Anh] " + plain->display_name);
    EXPECT_EQ(elite->figure()->tint, Enemy::ELITE_TINT);

    // A draw of 0 would promote any enemy that rolls at all.
    Enemy* boss = spawn("boss_wolf", {0, 0}, 0, 1.0, {}, 0.0);
    // One case for each ground of exclusion: a boss, a passive type, an enemy that is always
    // aggressive and one that does not respawn. The last two are ordinary wolves apart from the
    // flag, so the flag by itself must stop the promotion.
    Enemy* passive = spawn("slime", {0, 0}, 0, 1.0, {}, 0.0);
    Enemy* summoned = spawn(
        "wolf", {0, 0}, 0, 1.0, [](Enemy& e) { e.always_aggro = true; }, 0.0);
    Enemy* run_enemy = spawn(
        "wolf", {0, 0}, 0, 1.0, [](Enemy& e) { e.respawns = false; }, 0.0);
    for (Enemy* e : {boss, passive, summoned, run_enemy}) EXPECT_FALSE(e->elite) << e->type_id;
}

// ---- behaviour -------------------------------------------------------------------

TEST_F(EnemyTest, WandersNearHomeThenChasesTheHeroWithinAggro) {
    rng.ranges = {0.1, 1.0, 0.0};  // idle time, then the wander point 40 px east
    Enemy* e = spawn("wolf", {0, 0});
    // Eight frames are 0.13 s, just past the scripted idle time of 0.1 s, so the wolf has begun to
    // walk.
    steps(8);
    EXPECT_EQ(e->state(), Enemy::State::WANDER);
    steps(40);
    EXPECT_GT(e->position.x, 5.0f);
    // The point lies 40 px from home; the extra pixel allows for the last step of the walk.
    EXPECT_LE(e->position.distance_to({0, 0}), 41.0f);

    hero->position = e->position + Vector2(90.0f, 0.0f);  // inside aggro 100
    steps(1);
    EXPECT_EQ(e->state(), Enemy::State::CHASE);
    // The hero stands still for the next ten frames, so a shorter distance can come only from the
    // wolf's own movement.
    const float before = e->position.distance_to(hero->position);
    steps(10);
    EXPECT_LT(e->position.distance_to(hero->position), before);
}

TEST_F(EnemyTest, LeashTurnsAnEnemyHomeWhereItHealsFully) {
    Enemy* e = spawn("wolf", {0, 0});
    hero->position = {60.0f, 0.0f};
    steps(2);
    ASSERT_EQ(e->state(), Enemy::State::CHASE);
    // Half the health is taken away first, otherwise the healing on the way home could not be
    // seen.
    hit(e, e->max_hp * 0.5);
    // The hero retreats past the leash (240); the wolf follows it out, then turns back.
    for (int i = 0; i < 600 && e->state() != Enemy::State::RETURN; ++i) {
        // Keeping the hero 20 px ahead in each frame draws the wolf steadily east. The loop is
        // capped at 600 frames, or ten seconds, so a leash that never acts fails the next
        // assertion and does not hang the test.
        hero->position = e->position + Vector2(20.0f, 0.0f);
        steps(1);
    }
    ASSERT_EQ(e->state(), Enemy::State::RETURN);
    EXPECT_GT(e->position.distance_to({0, 0}), 240.0f);
    // Far beyond the aggro range, so the walk home is not disturbed and the health gained in the
    // next half second belongs to the return itself.
    hero->position = {5000.0f, 0.0f};
    const double hp_start = e->hp;
    steps(30);
    EXPECT_GT(e->hp, hp_start);
    // A hit on the way makes it chase again.
    hit(e, 1.0);
    EXPECT_EQ(e->state(), Enemy::State::CHASE);
    // After the hit the wolf has to give up the distant hero, turn back again and walk home. The
    // 900 frames allow fifteen seconds for it, and the loop stops at the first IDLE, where the
    // wolf must be within 4 px of home and whole again.
    for (int i = 0; i < 900 && e->state() != Enemy::State::IDLE; ++i) steps(1);
    EXPECT_EQ(e->state(), Enemy::State::IDLE);
    EXPECT_LT(e->position.distance_to({0, 0}), 4.0f);
    EXPECT_EQ(e->hp, e->max_hp);
}

TEST_F(EnemyTest, AlwaysAggroChasesAtOnceAndNeverLeashes) {
    Enemy* e = spawn("wolf", {0, 0}, 0, 1.0, [](Enemy& en) { en.always_aggro = true; });
    // The hero still stands at (1000, 1000), about 1414 px away and far outside the wolf's aggro
    // of 100, so this chase owes nothing to distance.
    steps(1);
    EXPECT_EQ(e->state(), Enemy::State::CHASE);
    for (int i = 0; i < 400; ++i) {
        hero->position = e->position + Vector2(40.0f, 0.0f);
        steps(1);
    }
    // 300 px is past the 240 at which an ordinary wolf turns back. For this one, the hero's death
    // is what ends the chase, as the steps below show.
    EXPECT_GT(e->position.distance_to({0, 0}), 300.0f);
    EXPECT_NE(e->state(), Enemy::State::RETURN);
    hero->set_dead(true);
    steps(2);
    EXPECT_EQ(e->state(), Enemy::State::RETURN);
}

TEST_F(EnemyTest, PassiveTypeIgnoresTheHeroUntilHit) {
    Enemy* e = spawn("slime", {0, 0});
    hero->position = {10.0f, 0.0f};
    steps(120);
    EXPECT_NE(e->state(), Enemy::State::CHASE);
    // A dodged hit takes no health but still wakes a passive enemy: being attacked is what counts,
    // not being hurt.
    e->take_hit(HitResult{.dodged = true}, {}, {}, Element::none);
    EXPECT_EQ(e->state(), Enemy::State::CHASE);
    EXPECT_EQ(e->hp, e->max_hp);
    EXPECT_EQ(popups.back(), "Trượt");
}

TEST_F(EnemyTest, TreasureRunnerFleesNearTheHeroAndEscapesWithoutAKill) {
    Enemy* e = spawn("treasure_racoon", {0, 0}, 5, 1.0, [](Enemy& en) { en.respawns = false; });
    hero->position = {400.0f, 0.0f};  // beyond 150 px: it stays
    steps(30);
    // Exact equality is meant: with the hero out of range the runner does not even wander.
    EXPECT_EQ(e->position, Vector2(0, 0));
    hero->position = {100.0f, 0.0f};
    steps(30);
    EXPECT_LT(e->position.x, -10.0f);
    EXPECT_NEAR(e->position.y, 0.0f, 0.5f);

    // A NodeRef turns null when its node is freed, whereas `e` would dangle once the runner has
    // escaped. Read `ref`, not `e`, after the next steps.
    engine::NodeRef<Enemy> ref = e;
    // 45 * 60 = 2700 frames, so 45 seconds pass on top of the first one. The escape removes the
    // enemy without going through death: no kill signal, no gold, just the message.
    steps(45 * 60);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_TRUE(kills.empty());
    EXPECT_EQ(pickups_of("gold"), 0);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), EnemyTypes::get_data("treasure_racoon").name + " đã đào hang trốn mất!");
}

TEST_F(EnemyTest, WallsAndOtherEnemiesBlockItsWay) {
    // A map of its own: a wall on the world layer between the wolf and the hero.
    auto* space = tree->root()->add_child(std::make_unique<engine::PhysicsSpace>());
    auto* wall = space->add_child(std::make_unique<engine::StaticBody>("Wall"));
    wall->add_rects({engine::Rect2(30.0f, -100.0f, 10.0f, 200.0f)});
    auto* map_actors = space->add_child(std::make_unique<engine::CanvasItem>("Actors"));
    // These wolves are not made by spawn(), which would put them under `actors`, outside this
    // physics space. Each therefore needs its own failed elite draw queued by hand.
    rng.push_f(0.9).push_f(0.9);
    Enemy* walled = map_actors->add_child(Enemy::create("wolf", {0, 0}, 0, 1.0));
    Enemy* follower = map_actors->add_child(Enemy::create("wolf", {-12, 0}, 0, 1.0));
    walled->always_aggro = true;
    follower->always_aggro = true;
    hero->position = {80.0f, 0.0f};
    steps(120);
    EXPECT_LT(walled->position.x, 30.0f);
    // The follower starts 12 px behind and pushes towards the same hero for two seconds. With the
    // leader stopped by the wall at x = 30, it would end up in the same spot if the two did not
    // collide.
    EXPECT_LT(follower->position.x, walled->position.x - 4.0f);  // enemies do not overlap
}

// ---- attacks ---------------------------------------------------------------------

TEST_F(EnemyTest, MeleeWindsUpThenStrikesAndWaitsForItsCooldown) {
    Enemy* e = spawn("wolf", {0, 0});
    hero->position = {12.0f, 0.0f};
    steps(2);
    ASSERT_EQ(e->state(), Enemy::State::WINDUP);
    EXPECT_TRUE(e->figure()->windup());
    // The counter moves on when the windup begins and not when the blow lands.
    EXPECT_EQ(e->attack_counter(), 1u);
    // The windup is cut to whole frames, and the extra one carries the wolf past its end, so
    // exactly one strike has been made.
    steps(static_cast<int>(e->data.windup * 60) + 1);
    ASSERT_EQ(hero->received.size(), 1u);
    // Whether the blow is dodged is left to the dice, so both outcomes are accepted; a blow that
    // is not dodged must take at least 1.
    EXPECT_TRUE(hero->received[0].dodged || hero->received[0].damage >= 1);
    EXPECT_EQ(e->state(), Enemy::State::RECOVER);
    // The tolerance of 0.05 s is three frames, since part of the cooldown may already have run
    // when it is read.
    EXPECT_NEAR(e->attack_cooldown(), e->data.attack_cooldown, 0.05);
    steps(30);
    EXPECT_EQ(hero->received.size(), 1u);  // still cooling down
}

TEST_F(EnemyTest, StunDuringWindupCancelsTheAttack) {
    Enemy* e = spawn("wolf", {0, 0});
    hero->position = {12.0f, 0.0f};
    steps(2);
    ASSERT_EQ(e->state(), Enemy::State::WINDUP);
    hit(e, 1.0, HitExtra{.stun = 1.0});
    EXPECT_EQ(e->state(), Enemy::State::CHASE);
    // A cancelled windup costs a short fixed wait of 0.6 s in place of the type's full cooldown.
    // Fifty frames are 0.83 s, still inside the one-second stun.
    EXPECT_DOUBLE_EQ(e->attack_cooldown(), 0.6);
    EXPECT_FALSE(e->figure()->windup());
    steps(50);  // stunned for a second: no strike
    EXPECT_TRUE(hero->received.empty());
}

TEST_F(EnemyTest, CycleOrderCarriesIntoTheRageCycle) {
    Enemy* e = spawn("boss_wolf", {0, 0});
    e->data.attacks = {AttackKind::slam, AttackKind::summon, AttackKind::melee, AttackKind::slam};
    e->data.phase2 = std::vector<AttackKind>{AttackKind::volley, AttackKind::charge, AttackKind::zones};
    std::vector<AttackKind> seen;
    // The index wraps at the length of the cycle: with four attacks, 4 gives the slam at 0 and 5
    // the summon at 1.
    for (size_t i = 0; i < 6; ++i) seen.push_back(e->data.attack_at(i, false));
    EXPECT_EQ(seen, (std::vector<AttackKind>{AttackKind::slam, AttackKind::summon, AttackKind::melee,
                                             AttackKind::slam, AttackKind::slam, AttackKind::summon}));
    hit(e, e->max_hp * 0.7);
    ASSERT_TRUE(e->is_enraged());
    // The counter is not restarted by rage. Index 4 in a cycle of three is 4 % 3 = 1, the charge;
    // a restart from 0 would give the volley.
    EXPECT_EQ(e->data.attack_at(4, true), AttackKind::charge);
}

TEST_F(EnemyTest, VolleySpreadsBoltsEvenlyOverTheArcOrCircle) {
    // A full circle is divided by the count, 360 / 8 = 45, so first and last bolt do not coincide.
    // An arc is divided by the gaps, 60 / (5 - 1) = 15, running from -30 to 30 with both ends
    // used. A single bolt has no gap to divide by and flies straight at the aim.
    struct Case {
        int count;
        double spread;
        std::vector<double> degrees;  // relative to the aim
    } cases[] = {
        {8, 360.0, {0, 45, 90, 135, 180, 225, 270, 315}},
        {5, 60.0, {-30, -15, 0, 15, 30}},
        {1, 60.0, {0}},
    };
    for (const Case& c : cases) {
        // Bolts from the previous case must be gone before the new volley is counted. queue_free
        // only marks them, so a frame has to pass as well.
        for (engine::Node* c : fx->get_children()) c->queue_free();
        steps(1);
        Enemy* e = spawn("wolf", {0, 0});
        e->data.attacks = {AttackKind::volley};
        e->data.volley_count = c.count;
        e->data.volley_spread = c.spread;
        e->data.cast_range = 200.0;
        hero->position = {90.0f, -10.0f};  // aim: along +x (bolts leave 10 px above the feet)
        steps(static_cast<int>(e->data.windup * 60) + 3);
        std::vector<double> angles;
        for (Vector2 d : bolt_directions()) angles.push_back(d.angle() * 180.0 / std::numbers::pi);
        ASSERT_EQ(angles.size(), c.degrees.size()) << c.count;
        for (size_t i = 0; i < angles.size(); ++i) {
            // remainder brings the difference into -180..180, so angles a full turn apart compare
            // as equal: a bolt measured at -135 against an expected 225 differs by -360, which
            // becomes 0.
            double d = std::remainder(angles[i] - c.degrees[i], 360.0);
            EXPECT_NEAR(d, 0.0, 0.01) << c.count << " bolt " << i;
        }
        e->queue_free();
        steps(1);
    }
}

TEST_F(EnemyTest, ZonesFallOnTheHeroOneAfterAnother) {
    Enemy* e = spawn("wolf", {0, 0});
    e->data.attacks = {AttackKind::zones};
    e->data.zone_count = 4;
    e->data.cast_range = 200.0;
    hero->position = {90.0f, 0.0f};
    steps(static_cast<int>(e->data.windup * 60) + 3);
    std::vector<HazardZone*> zones;
    for (engine::Node* c : fx->get_children())
        if (auto* z = dynamic_cast<HazardZone*>(c)) zones.push_back(z);
    ASSERT_EQ(zones.size(), 4u);
    EXPECT_EQ(zones[0]->position, hero->position);
    // The fourth zone is three places behind the first, and 0.45 s over three gaps is 0.15 s each.
    // This is what makes them fall one after another although they are placed together.
    EXPECT_NEAR(zones[3]->delay, e->data.zone_delay_or_default() + 0.45, 1e-9);
    // The zones after the first may be scattered, but by no more than 2.2 radii along x; the small
    // slack covers float rounding.
    const double reach = e->data.zone_radius_or_default() * 2.2;
    for (HazardZone* z : zones) EXPECT_LE(std::abs(z->position.x - hero->position.x), reach + 1e-3);
}

TEST_F(EnemyTest, ChargeIgnoresKnockbackAndAStunStopsIt) {
    Enemy* boar = spawn("boar", {0, 0});
    ASSERT_EQ(boar->next_attack(), AttackKind::charge);
    hero->position = {80.0f, 0.0f};
    for (int i = 0; i < 120 && boar->state() != Enemy::State::CHARGE; ++i) steps(1);
    ASSERT_EQ(boar->state(), Enemy::State::CHARGE);
    // The push points along y, across the charge, so it would bend the boar's path if it were
    // taken.
    boar->take_hit(HitResult{.damage = 1}, {0.0f, 300.0f}, {}, Element::none);
    EXPECT_EQ(boar->knockback_velocity(), Vector2(0, 0));
    steps(2);
    EXPECT_GT(boar->position.x, 0.0f);
    hit(boar, 1.0, HitExtra{.stun = 0.5});
    EXPECT_EQ(boar->state(), Enemy::State::CHASE);
    const Vector2 stopped = boar->position;
    // Ten frames fall within the 30 of the half-second stun. The state already reads CHASE, so the
    // unchanged position shows that the stun holds the boar still and not the state.
    steps(10);
    EXPECT_EQ(boar->position, stopped);
}

TEST_F(EnemyTest, HealthBarShowsForHurtTargetedAndBossEnemies) {
    Enemy* calm = spawn("wolf", {0, 0});
    Enemy* hurt = spawn("wolf", {0, 0});
    Enemy* targeted = spawn("wolf", {0, 0});
    Enemy* boss = spawn("boss_wolf", {0, 0});
    Enemy* dead = spawn("boss_wolf", {0, 0});
    hit(hurt, 5.0);
    hero->target = targeted;
    hit(dead, 1e9);
    // Finds the bar among the enemy's children. No frame is stepped in this test, so shows_bar()
    // and targeted() have to answer from the enemy's present health, type and the hero's target.
    auto bar = [](Enemy* e) {
        for (engine::Node* c : e->get_children())
            if (auto* b = dynamic_cast<EnemyBar*>(c)) return b;
        return static_cast<EnemyBar*>(nullptr);
    };
    EXPECT_FALSE(bar(calm)->shows_bar());
    EXPECT_TRUE(bar(hurt)->shows_bar());
    EXPECT_TRUE(bar(targeted)->shows_bar());
    EXPECT_TRUE(bar(targeted)->targeted());
    EXPECT_TRUE(bar(boss)->shows_bar());
    EXPECT_FALSE(bar(dead)->shows_bar());
}

TEST_F(EnemyTest, SummonRaisesAggressiveMinionsUpToTheLimit) {
    Enemy* e = spawn("boss_wolf", {0, 0});
    e->data.attacks = {AttackKind::summon};
    e->data.minion = "wolf";
    e->data.minion_count = 2;
    e->data.minion_max = 3;
    e->data.attack_cooldown = 0.1;
    hero->position = {60.0f, 0.0f};
    steps(static_cast<int>(e->data.windup * 60) + 3);
    ASSERT_EQ(e->minions().size(), 2u);
    Enemy* m = e->minions()[0].get();
    EXPECT_TRUE(m->always_aggro);
    EXPECT_FALSE(m->respawns);
    // A minion takes the higher of the two levels: 14 from the boss against the wolf's own 7.
    EXPECT_EQ(m->level, 14);  // the summoner's level is above the wolf's
    EXPECT_EQ(popups.back(), "Triệu hồi!");
    // Two live, below three: one more summon overshoots to four, then no more.
    for (int i = 0; i < 200; ++i) steps(1);
    EXPECT_EQ(e->minions().size(), 4u);

    Enemy* plain = spawn("boss_wolf", {0, 0});
    plain->data.attacks = {AttackKind::summon};
    plain->data.minion = {};
    e->queue_free();  // the first summoner stops raising
    steps(1);
    // Counted after the first summoner is gone. The second has no minion type to raise, so its
    // windup must end without a minion and without the popup, leaving this count unchanged.
    const auto raised = std::count(popups.begin(), popups.end(), "Triệu hồi!");
    steps(static_cast<int>(plain->data.windup * 60) + 3);
    EXPECT_TRUE(plain->minions().empty());
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "Triệu hồi!"), raised);
}

// ---- hits, rage and death -----------------------------------------------------------

TEST_F(EnemyTest, BossEnragesOnceBelowFortyPercent) {
    Enemy* boss = spawn("boss_wolf", {0, 0});
    // With the rage cycle removed, the change must come from the boss's health alone and not
    // depend on having other attacks to switch to.
    boss->data.phase2.reset();
    hit(boss, boss->max_hp * 0.5);
    EXPECT_FALSE(boss->is_enraged());
    // 50 and then 15 percent leave 35, under the limit of 40. The further hit below lands on an
    // already enraged boss and must not announce the rage again.
    hit(boss, boss->max_hp * 0.15);
    ASSERT_TRUE(boss->is_enraged());
    EXPECT_EQ(boss->figure()->tint, Enemy::RAGE_TINT);
    EXPECT_EQ(std::count(popups.begin(), popups.end(), boss->display_name + " nổi giận!"), 1);
    hit(boss, 1.0);
    EXPECT_EQ(std::count(popups.begin(), popups.end(), boss->display_name + " nổi giận!"), 1);

    Enemy* other = spawn("boss_wolf", {0, 0});
    // A blow that passes 40 percent and zero at once kills: death takes precedence and no rage
    // begins.
    hit(other, other->max_hp * 2.0);
    EXPECT_FALSE(other->is_enraged());
    EXPECT_FALSE(other->is_alive());
}

TEST_F(EnemyTest, SealedAndDeadEnemiesTakeNoDamage) {
    Enemy* e = spawn("wolf", {0, 0}, 0, 1.0, [](Enemy& en) { en.sealed = true; });
    // This hit carries damage, a push and a stun. The seal turns away the damage and the stun, yet
    // the enemy still notices the attack and gives chase.
    e->take_hit(HitResult{.damage = 100}, {100.0f, 0.0f}, HitExtra{.stun = 2.0}, Element::none);
    EXPECT_EQ(e->hp, e->max_hp);
    EXPECT_EQ(e->stun_left(), 0.0);
    EXPECT_EQ(e->state(), Enemy::State::CHASE);
    EXPECT_EQ(popups.back(), "Phong Ấn");
}

TEST_F(EnemyTest, DamagePopupMarksCriticalAndBlockedHits) {
    Enemy* e = spawn("boss_wolf", {0, 0});
    // The number shown is the damage of the hit as it came in: the fire element colours nothing
    // into the text, a critical adds "!" and a block puts a word in front.
    e->take_hit(HitResult{.damage = 120}, {}, {}, Element::fire);
    EXPECT_EQ(popups.back(), "120");
    e->take_hit(HitResult{.damage = 300, .crit = true}, {}, {}, Element::none);
    EXPECT_EQ(popups.back(), "300!");
    e->take_hit(HitResult{.damage = 7, .blocked = true}, {}, {}, Element::none);
    EXPECT_EQ(popups.back(), "Đỡ 7");
}

TEST_F(EnemyTest, DeathEmitsTheKillOnceAndGivesEliteExperience) {
    Enemy* e = spawn("wolf", {0, 0}, 0, 1.0, {}, 0.05);
    ASSERT_TRUE(e->elite);
    const int64_t sp_before = hero->skill_points;
    hit(e, e->max_hp + 5.0);
    // The second hit strikes a corpse and must not emit another kill or pay out again.
    hit(e, 10.0);
    EXPECT_FALSE(e->is_alive());
    EXPECT_EQ(kills, std::vector<std::string>{"wolf"});
    // Skill points are a tenth of the experience in whole numbers: 192 gives 19. At night outdoors
    // the same kill pays a quarter more, 192 * 1.25 = 240, and so 24.
    EXPECT_EQ(hero->skill_points - sp_before, 19);
    EXPECT_NE(
        std::find(messages.begin(), messages.end(), "Hạ gục [Tinh Anh] Sói Xám  +192 EXP  +19 điểm kỹ năng"),
        messages.end())
        << (messages.empty() ? "" : messages.back());
}

TEST_F(EnemyTest, NightOutdoorsRaisesKillExperience) {
    auto* hud = tree->root()->add_child(std::make_unique<Hud>());
    engine::Node map("Map");
    hud->set_map(&map, true);
    game->day_time = 22.0 / 24.0;
    ASSERT_TRUE(game->is_night_outdoors());
    Enemy* e = spawn("wolf", {0, 0}, 0, 1.0, {}, 0.05);
    ASSERT_TRUE(e->elite);
    const int64_t before = hero->skill_points;
    hit(e, 1e9);
    EXPECT_EQ(hero->skill_points - before, 24);
    EXPECT_EQ(messages.back(), "Hạ gục [Tinh Anh] Sói Xám  +240 EXP  +24 điểm kỹ năng");
}

TEST_F(EnemyTest, SmallKillStillGivesOneSkillPoint) {
    Enemy* e = spawn("wolf", {0, 0});
    e->data.exp = 5;
    const int64_t before = hero->skill_points;
    hit(e, 1e9);
    // A tenth of 5 would come to 0 in whole numbers; the floor of one point keeps each kill worth
    // something.
    EXPECT_EQ(hero->skill_points - before, 1);
}

TEST_F(EnemyTest, WeakerThanItsTypeStillGivesTheTypesGold) {
    Enemy* e = spawn("wolf", {0, 0}, 3);                      // factor 1.05^-4
    // Scaled by 1.05^-4 = 0.82 the 10 would shrink to 8. The full 10 is expected, so a factor
    // below 1 does not reduce gold.
    rng.push_i(10);                                           // gold
    rng.push_f(0.99).push_f(0.99).push_f(0.99).push_f(0.99);  // no potion, stone, gem or item
    hit(e, 1e9);
    int64_t gold = 0;
    EXPECT_EQ(pickups_of("gold", &gold), 1);  // 10 stays one pickup
    EXPECT_EQ(gold, 10);
}

TEST_F(EnemyTest, LootGoldSplitsIntoCoinsAndBossesDropTheirExtras) {
    Enemy* boss = spawn("boss_wolf", {0, 0});
    // The scripted values must be queued in the order in which the loot roll draws them. A drop
    // added to or moved within the roll changes what each later value decides, so this list has to
    // change with it.
    rng.push_i(400).push_f(0.99);           // gold 400 (six coins), no potion
    rng.push_i(2).push_f(0.1);              // soul stones, an egg
    rng.push_i(5);                          // enhancement stones
    rng.push_f(0.9).push_f(0.9).push_i(0);  // the boss gem: tier bonuses, type
    rng.push_f(0.99);                       // no item
    hit(boss, 1e9);
    int64_t gold = 0, souls = 0, stones = 0;
    EXPECT_EQ(pickups_of("gold", &gold), 6);
    // The split must lose nothing: 400 does not divide evenly by six, yet the coins still add up
    // to it.
    EXPECT_EQ(gold, 400);
    EXPECT_EQ(pickups_of("soul_stone", &souls), 1);
    EXPECT_EQ(souls, 2);
    EXPECT_EQ(pickups_of("egg"), 1);
    EXPECT_EQ(pickups_of("enhance_stone", &stones), 1);
    EXPECT_EQ(stones, 5);
    EXPECT_EQ(pickups_of("gem"), 1);
    EXPECT_NE(std::find(popups.begin(), popups.end(), "ĐÃ HẠ BOSS!"), popups.end());
}

TEST_F(EnemyTest, EliteLootAddsStonesAGemAndABetterItem) {
    Enemy* e = spawn("wolf", {0, 0}, 0, 1.0, {}, 0.05);
    // With the ordinary item chance at zero, the item found in the list below can only be the one
    // an elite brings.
    e->data.item_chance = 0.0;
    std::vector<LootDrop> drops;
    rng.push_i(6).push_f(0.99).push_f(0.99).push_f(0.99);  // gold; no potion, stone or gem
    rng.push_i(3).push_f(0.9).push_i(0);                   // elite stones; its gem
    // Calling the roll directly hands the drops to a callback, so they can be read in order
    // without killing the enemy or searching for pickups.
    EnemyLoot::roll(*e, hero, [&](const LootDrop& d) { drops.push_back(d); });
    std::vector<std::string> kinds;
    for (const LootDrop& d : drops) kinds.push_back(d.kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"gold", "enhance_stone", "gem", "item"}));
    ASSERT_TRUE(drops.back().item);
    // An elite's item ranks two rarities above its type's range, with the lower end capped at 5
    // and the upper at 7. A type minimum of 1 becomes 3, while 4 stays at the cap of 5.
    EXPECT_GE(drops.back().item->rarity, std::min(e->data.item_min_rarity + 2, 5));
    EXPECT_LE(drops.back().item->rarity, std::min(e->data.item_max_rarity + 2, 7));
    EXPECT_EQ(drops[1].amount, 3);
}

TEST_F(EnemyTest, RespawnsAtHomeAfterItsTimeWithAFreshRoll) {
    Enemy* e = spawn("wolf", {0, 0});
    // Moved off its home so that the return to (0, 0) after the respawn proves something.
    e->position = {30.0f, 0.0f};
    hit(e, 1e9);
    ASSERT_NE(e->respawn_timer(), nullptr);
    // No frame has passed since the killing hit, so the timer still holds the full time.
    EXPECT_DOUBLE_EQ(e->respawn_timer()->time_left(), e->data.respawn);
    steps(1);
    EXPECT_EQ(e->collision_layer(), 0u);
    // Queued only now, because the respawn makes a new elite roll. The first life was ordinary, so
    // the final health check also shows that hp is filled to the new, higher maximum.
    rng.push_f(0.05);  // the new roll makes it an elite
    steps(static_cast<int>(e->data.respawn * 60) + 2);
    ASSERT_TRUE(e->is_alive());
    EXPECT_EQ(e->state(), Enemy::State::IDLE);
    EXPECT_EQ(e->position, Vector2(0, 0));
    EXPECT_EQ(e->collision_layer(), 4u);
    EXPECT_FLOAT_EQ(e->modulate.a, 1.0f);
    EXPECT_TRUE(e->elite);
    EXPECT_EQ(e->hp, e->max_hp);
}

TEST_F(EnemyTest, NonRespawningEnemyIsFreedASecondAfterDeath) {
    Enemy* e = spawn("wolf", {0, 0}, 0, 1.0, [](Enemy& en) { en.respawns = false; });
    engine::NodeRef<Enemy> ref = e;
    hit(e, 1e9);
    // 50 frames are 0.83 s and the 20 more below make 1.17 s, so the two checks enclose the
    // one-second delay. Other code may still read the dead enemy during that time, and the NodeRef
    // shows when it is gone.
    steps(50);
    ASSERT_NE(ref.get(), nullptr);  // still readable as a dead enemy
    EXPECT_FALSE(ref.get()->is_alive());
    steps(20);
    EXPECT_EQ(ref.get(), nullptr);
}

}  // namespace
}  // namespace lomavia
