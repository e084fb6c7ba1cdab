/*
 * Pins down the arithmetic and the side effects of a hit. The resolve tests feed bare stat blocks
 * and scripted rolls to the damage formula, the rule tests cover stun, knockback and target
 * search, and the fixtures at the end send whole hits from a hero to a fake enemy and read what
 * was recorded. Rolls come from a queue that has to be filled in the order in which the code draws
 * them; what is left in it shows how far a hit got.
 */
#include "game/combat/combat.hpp"

#include <gtest/gtest.h>

#include "engine/core/scripted_rng.hpp"
#include "tests/game/combat/combat_fakes.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;
using test::FakeEnemy;
using test::TestHero;

// Installs a scripted generator for one test.
struct ScriptedDraws {
    engine::ScriptedRng rng;
    ScriptedDraws() { engine::set_global_rng(&rng); }
    // The destructor body runs before the rng member is destroyed, so the global pointer is
    // cleared while its target still exists.
    ~ScriptedDraws() { engine::set_global_rng(nullptr); }
    // The four draws of a landed hit, in order: dodge, factor, crit, block.
    void hit(double dodge, double factor, double crit, double block) {
        // The queue hands out values first in, first out. A dodged hit takes just the first, so
        // the other three stay queued and would be read by the next hit of the same test.
        rng.push_range(dodge).push_range(factor).push_range(crit).push_range(block);
    }
};

struct StatSet {
    Stat stat;
    double value;
};

// Stats that are not listed keep StatBlock's defaults, and a stat listed twice ends with the later
// value.
StatBlock block(std::initializer_list<StatSet> sets) {
    StatBlock b;
    for (const StatSet& s : sets) b[s.stat] = s.value;
    return b;
}

struct ResolveCase {
    const char* name;
    // An initializer_list only points at its values. The arrays behind the table's lists live as
    // long as the table, so copies of a case stay usable; the table must keep static storage for
    // that.
    std::initializer_list<StatSet> attacker;
    std::initializer_list<StatSet> defender;
    DamageType type;
    Element element;
    // A chance succeeds when its roll is below it: at 20 % a roll of 19.9 is a critical hit and 20
    // is not. Zeros after a dodge roll are fillers that are not drawn.
    double rolls[4];  // dodge, factor, crit, block
    // In the order damage, critical, dodged, blocked.
    HitResult expected;
};

// The attacker column is laid over 100 attack, 100 accuracy and 150 % critical damage, so a plain
// hit deals 100 and the expected damage reads as a percentage. Penetration works in three ways: 30
// magic penetration against 10 resistance stops at zero and deals 100, 20 element penetration
// against none goes below zero and deals 120, and 50 armour penetration takes half of 40 defence
// and deals 80. Zero accuracy counts as 1, which turns a 1 % dodge into 100 %.
const ResolveCase RESOLVE_CASES[] = {
    {"plain", {}, {}, DamageType::physical, Element::none, {50, 1.0, 99, 99}, {100, false, false, false}},
    {"low_factor_and_rounding",
     {},
     {},
     DamageType::physical,
     Element::none,
     {50, 0.9045, 99, 99},
     {90, false, false, false}},
    // dodge 5 % against accuracy 125 is a 4 % chance
    {"dodge_scaled_by_accuracy",
     {{Stat::accuracy, 125}},
     {{Stat::dodge_chance, 5}},
     DamageType::physical,
     Element::none,
     {3.99, 0, 0, 0},
     {0, false, true, false}},
    {"dodge_roll_at_chance_lands",
     {{Stat::accuracy, 125}},
     {{Stat::dodge_chance, 5}},
     DamageType::physical,
     Element::none,
     {4.0, 1.0, 99, 99},
     {100, false, false, false}},
    {"zero_accuracy_counts_as_one",
     {{Stat::accuracy, 0}},
     {{Stat::dodge_chance, 1}},
     DamageType::physical,
     Element::none,
     {99.9, 0, 0, 0},
     {0, false, true, false}},
    {"crit_is_a_percentage",
     {{Stat::crit_chance, 20}},
     {},
     DamageType::physical,
     Element::none,
     {50, 1.0, 19.9, 99},
     {150, true, false, false}},
    {"crit_roll_at_chance_misses",
     {{Stat::crit_chance, 20}},
     {},
     DamageType::physical,
     Element::none,
     {50, 1.0, 20, 99},
     {100, false, false, false}},
    {"magic_res_less_pen",
     {{Stat::magic_pen, 20}},
     {{Stat::magic_res, 50}},
     DamageType::magic,
     Element::none,
     {50, 1.0, 99, 99},
     {70, false, false, false}},
    {"magic_pen_beyond_res_gives_nothing_extra",
     {{Stat::magic_pen, 30}},
     {{Stat::magic_res, 10}},
     DamageType::magic,
     Element::none,
     {50, 1.0, 99, 99},
     {100, false, false, false}},
    {"physical_ignores_magic_res",
     {},
     {{Stat::magic_res, 50}},
     DamageType::physical,
     Element::none,
     {50, 1.0, 99, 99},
     {100, false, false, false}},
    {"element_res_capped_at_60",
     {},
     {{Stat::fire_res, 80}},
     DamageType::physical,
     Element::fire,
     {50, 1.0, 99, 99},
     {40, false, false, false}},
    {"element_pen_below_zero_raises",
     {{Stat::element_pen, 20}},
     {},
     DamageType::physical,
     Element::ice,
     {50, 1.0, 99, 99},
     {120, false, false, false}},
    {"other_element_res_ignored",
     {},
     {{Stat::ice_res, 50}},
     DamageType::physical,
     Element::fire,
     {50, 1.0, 99, 99},
     {100, false, false, false}},
    {"no_element_ignores_res_and_pen",
     {{Stat::element_pen, 20}},
     {{Stat::fire_res, 50}},
     DamageType::physical,
     Element::none,
     {50, 1.0, 99, 99},
     {100, false, false, false}},
    {"defence_subtracts",
     {},
     {{Stat::def, 30}},
     DamageType::physical,
     Element::none,
     {50, 1.0, 99, 99},
     {70, false, false, false}},
    {"defence_floor_15_percent",
     {},
     {{Stat::def, 1000}},
     DamageType::physical,
     Element::none,
     {50, 1.0, 99, 99},
     {15, false, false, false}},
    {"armor_pen_halves_defence",
     {{Stat::armor_pen, 50}},
     {{Stat::def, 40}},
     DamageType::physical,
     Element::none,
     {50, 1.0, 99, 99},
     {80, false, false, false}},
    {"armor_pen_clamped_to_100",
     {{Stat::armor_pen, 250}},
     {{Stat::def, 40}},
     DamageType::physical,
     Element::none,
     {50, 1.0, 99, 99},
     {100, false, false, false}},
    {"true_ignores_res_and_defence_not_reduction",
     {},
     {{Stat::magic_res, 50}, {Stat::fire_res, 50}, {Stat::def, 90}, {Stat::damage_reduction_pct, 20}},
     DamageType::true_damage,
     Element::fire,
     {50, 1.0, 99, 99},
     {80, false, false, false}},
    {"damage_reduction_capped_at_85",
     {},
     {{Stat::damage_reduction_pct, 95}},
     DamageType::physical,
     Element::none,
     {50, 1.0, 99, 99},
     {15, false, false, false}},
    {"block_reduces",
     {},
     {{Stat::block_chance, 30}, {Stat::block_reduction, 40}},
     DamageType::physical,
     Element::none,
     {50, 1.0, 99, 29.9},
     {60, false, false, true}},
    {"block_roll_at_chance_misses",
     {},
     {{Stat::block_chance, 30}, {Stat::block_reduction, 40}},
     DamageType::physical,
     Element::none,
     {50, 1.0, 99, 30},
     {100, false, false, false}},
    {"full_block_still_one",
     {},
     {{Stat::block_chance, 100}, {Stat::block_reduction, 150}},
     DamageType::true_damage,
     Element::none,
     {50, 1.0, 99, 0},
     {1, false, false, true}},
    {"no_attack_still_one",
     {{Stat::atk, 0}},
     {},
     DamageType::physical,
     Element::none,
     {50, 1.0, 99, 99},
     {1, false, false, false}},
    // 100 x2 crit = 200, magic x0.5 = 100, fire x0.5 = 50, defence 45 floors at
    // 7.5, reduction x0.8 = 6, block x0.5 = 3: each step on what the last left
    {"steps_in_order",
     {{Stat::crit_chance, 100}, {Stat::crit_damage, 200}},
     {{Stat::magic_res, 50},
      {Stat::fire_res, 50},
      {Stat::def, 45},
      {Stat::damage_reduction_pct, 20},
      {Stat::block_chance, 100},
      {Stat::block_reduction, 50}},
     DamageType::magic,
     Element::fire,
     {50, 1.0, 0, 0},
     {3, true, false, true}},
};

class ResolveTest : public ::testing::TestWithParam<ResolveCase> {};

TEST_P(ResolveTest, GivesTheExpectedHit) {
    const ResolveCase& c = GetParam();
    StatBlock attacker = block({{Stat::atk, 100}, {Stat::accuracy, 100}, {Stat::crit_damage, 150}});
    // Written after the base values so that the case wins, as with the attack of 0 in
    // "no_attack_still_one".
    for (const StatSet& s : c.attacker) attacker[s.stat] = s.value;
    ScriptedDraws draws;
    // All four rolls are queued even for a dodge, so that the count left over can prove where
    // resolving stopped.
    draws.hit(c.rolls[0], c.rolls[1], c.rolls[2], c.rolls[3]);
    EXPECT_EQ(Combat::resolve(attacker, block(c.defender), 1.0, c.type, c.element), c.expected);
    // A dodge stops at its own roll; a landed hit takes all four.
    EXPECT_EQ(draws.rng.pending(), c.expected.dodged ? 3u : 0u);
}

// GoogleTest accepts these names only if they are unique and made of letters, digits and
// underscores, which a new row's name has to respect.
INSTANTIATE_TEST_SUITE_P(Cases, ResolveTest, ::testing::ValuesIn(RESOLVE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ResolvePowerTest, ScalesTheBaseAndRoundsHalfUp) {
    ScriptedDraws draws;
    draws.hit(50, 1.0, 99, 99);
    // 40 x 2.5 = 100. The power multiplies the attack before rounding, which the second hit shows
    // with 101 x 0.5.
    EXPECT_EQ(Combat::resolve(block({{Stat::atk, 40}, {Stat::accuracy, 100}}), {}, 2.5).damage, 100);
    draws.hit(50, 1.0, 99, 99);
    EXPECT_EQ(Combat::resolve(block({{Stat::atk, 101}, {Stat::accuracy, 100}}), {}, 0.5).damage,
              51);  // 50.5 rounds up
}

struct StunCase {
    double base;
    double stagger;
    double expected;
};

TEST(CombatRulesTest, StunDurationScalesWithAFloor) {
    // The base is cut by the resistance in percent and then raised to at least 0.3: 2.0 at 50
    // gives 1.0, while 1.0 at 90 would be 0.1 and becomes 0.3. A negative resistance does not
    // lengthen a stun, and a short base is lifted to the floor even without resistance.
    const StunCase cases[] = {
        {1.0, 90, 0.3}, {2.0, 50, 1.0}, {1.0, -50, 1.0}, {1.0, 150, 0.3}, {0.1, 0, 0.3}};
    for (const StunCase& c : cases)
        EXPECT_DOUBLE_EQ(Combat::stun_duration(c.base, block({{Stat::stagger_res, c.stagger}})), c.expected)
            << c.base << " " << c.stagger;
}

TEST(CombatRulesTest, KnockbackScaleClampsResistance) {
    // One minus the resistance in percent, held between 0 and 1: 25 leaves 0.75, 150 leaves
    // nothing, and -10 does not push harder than normal.
    const std::pair<double, double> cases[] = {{150, 0.0}, {25, 0.75}, {-10, 1.0}, {0, 1.0}};
    for (auto [res, expected] : cases)
        EXPECT_DOUBLE_EQ(Combat::knockback_scale(block({{Stat::knockback_res, res}})), expected) << res;
}

TEST(CombatRulesTest, EnemiesInRadiusReachByHitRadiusAliveInTreeOrder) {
    engine::SceneTree tree;
    engine::Node* map = tree.root()->add_child(std::make_unique<engine::Node>("Map"));
    // Its near side is at 110 - 8 = 102, exactly the second search radius below.
    auto* far = map->add_child(std::make_unique<FakeEnemy>(Vector2{110, 0}, 10, 8.0f));
    auto* touching = map->add_child(std::make_unique<FakeEnemy>(Vector2{8, 0}, 10, 8.0f));
    // Placed on the centre with no health, so that being dead is the one thing that can keep it
    // out of the result.
    auto* dead = map->add_child(std::make_unique<FakeEnemy>(Vector2{0, 0}, 0, 8.0f));
    auto* inside = map->add_child(std::make_unique<FakeEnemy>(Vector2{0, 5}, 10, 8.0f));
    (void)far;
    (void)dead;
    // Radius 0 still finds enemies whose own radius reaches the centre.
    EXPECT_EQ(Combat::enemies_in_radius(&tree, {0, 0}, 0.0f), (std::vector<Hittable*>{touching, inside}));
    // The limit is inclusive: 110 is just reached by 102 + 8. The three found are the living ones.
    EXPECT_EQ(Combat::enemies_in_radius(&tree, {0, 0}, 102.0f).size(), 3u);
    // Without a tree the search gives an empty list instead of failing.
    EXPECT_TRUE(Combat::enemies_in_radius(nullptr, {0, 0}, 500.0f).empty());
}

// ---- hit delivery ------------------------------------------------------

class HitEnemyTest : public test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        start(true);
        auto scene = std::make_unique<engine::Node>("Main");
        map = tree->root()->add_child(std::move(scene));
        hero = map->add_child(std::make_unique<TestHero>());
        hero->position = {0, 0};
        // Offset (30, 40) from the hero is a distance of 50, which gives the round direction (0.6,
        // 0.8) for the knockback checks.
        enemy = map->add_child(std::make_unique<FakeEnemy>(Vector2{30, 40}));
        // Enemy and hero write into one log, so the order of entries shows the order of calls
        // across both objects.
        enemy->log = &hero->log;
        game->player = hero;
        game->crit_landed.connect(map, [this] { ++crits; });
        game->shake_requested.connect(map, [this](double s) { shakes.push_back(s); });
    }

    engine::Node* map = nullptr;
    TestHero* hero = nullptr;
    FakeEnemy* enemy = nullptr;
    int crits = 0;
    std::vector<double> shakes;
};

TEST_F(HitEnemyTest, KnockbackRunsFromTheOriginAndTheEnemyTakesTheHitBeforeTheHero) {
    ScriptedDraws draws;
    draws.hit(50, 1.0, 99, 99);
    draws.hit(50, 1.0, 99, 99);
    draws.hit(50, 1.0, 99, 99);
    Combat::hit_enemy(hero, enemy, 1.0);
    // From (30, 0) the enemy lies straight along +y, so a strength of -50 gives (0, -50).
    Combat::hit_enemy(hero, enemy, 1.0, -50.0, Vector2{30, 0});
    // With the origin on the enemy there is no direction to normalise; the result has to be zero,
    // not NaN.
    Combat::hit_enemy(hero, enemy, 1.0, 60.0, Vector2{30, 40});
    ASSERT_EQ(enemy->hits.size(), 3u);
    EXPECT_NEAR(enemy->hits[0].knockback.x, 36.0f, 1e-4);  // 60 along (0.6, 0.8)
    EXPECT_NEAR(enemy->hits[0].knockback.y, 48.0f, 1e-4);
    EXPECT_NEAR(enemy->hits[1].knockback.y, -50.0f, 1e-4);  // pulled toward the origin
    EXPECT_EQ(enemy->hits[2].knockback, (Vector2{0, 0}));   // origin on the enemy
    EXPECT_EQ(hero->dealt, (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(hero->log,
              (std::vector<std::string>{"take_hit", "dealt", "take_hit", "dealt", "take_hit", "dealt"}));
    EXPECT_EQ(crits, 0);
    // An ordinary hit at power 1.0 that is not critical causes no shake at all.
    EXPECT_TRUE(shakes.empty());
}

TEST_F(HitEnemyTest, DamageTypeComesFromTheExtraElseTheClass) {
    enemy->stats[Stat::magic_res] = 50;
    enemy->stats[Stat::fire_res] = 50;
    ScriptedDraws draws;
    for (int i = 0; i < 3; ++i) draws.hit(50, 1.0, 99, 99);
    hero->class_data = &HeroClasses::get_data("mage");
    // The expected 50 below depends on the mage dealing magic damage; if the class data changes,
    // the test stops here instead of failing with a puzzling number.
    ASSERT_EQ(hero->class_data->dmg, DamageType::magic);
    Combat::hit_enemy(hero, enemy, 1.0);
    Combat::hit_enemy(hero, enemy, 1.0, 60.0, std::nullopt, {.dmg = DamageType::physical});
    Combat::hit_enemy(hero, enemy, 1.0, 60.0, std::nullopt,
                      {.dmg = DamageType::physical, .element = Element::fire});
    // Magic resistance halves the first hit, the physical override avoids it, and fire resistance
    // halves the third although it is physical too.
    EXPECT_EQ(hero->dealt, (std::vector<int>{50, 100, 50}));
    EXPECT_EQ(enemy->hits[2].element, Element::fire);
    // The element reaches the enemy twice, as its own argument and inside the extra, and both have
    // to agree.
    EXPECT_EQ(enemy->hits[2].extra.element, Element::fire);
}

TEST_F(HitEnemyTest, ItemEffectsScalePowerAndSeeTheLandedHit) {
    test::FakeItemEffects items;
    items.mult = 2.0;
    items.log = &hero->log;
    hero->items = &items;
    ScriptedDraws draws;
    draws.hit(50, 1.0, 99, 99);
    Combat::hit_enemy(hero, enemy, 1.0);
    EXPECT_EQ(hero->dealt, (std::vector<int>{200}));
    // The item effects come last, after the enemy has taken the hit and the hero has been told of
    // the damage.
    EXPECT_EQ(hero->log, (std::vector<std::string>{"take_hit", "dealt", "on_hit"}));
    // The multiplied power is what counts as heavy.
    EXPECT_EQ(shakes, (std::vector<double>{1.5}));
    EXPECT_TRUE(game->hitstop_running());
}

TEST_F(HitEnemyTest, CriticalHitAnnouncesItselfWithHitstopAndShake) {
    hero->stats[Stat::crit_chance] = 50;
    ScriptedDraws draws;
    draws.hit(50, 1.0, 10, 99);
    Combat::hit_enemy(hero, enemy, 1.0);
    EXPECT_EQ(crits, 1);
    // A critical hit shakes at 3.0, twice the 1.5 of a heavy one. Power is 1.0 here, so the shake
    // comes from the critical hit alone.
    EXPECT_EQ(shakes, (std::vector<double>{3.0}));
    EXPECT_TRUE(game->hitstop_running());
    EXPECT_EQ(hero->dealt, (std::vector<int>{150}));
}

TEST_F(HitEnemyTest, DodgedHeavyHitShowsTheMissAndStillStopsAndShakes) {
    test::FakeItemEffects items;
    items.log = &hero->log;
    hero->items = &items;
    enemy->stats[Stat::dodge_chance] = 100;
    ScriptedDraws draws;
    // One roll is enough: 0 is below the full dodge chance, and a dodge draws nothing more.
    draws.rng.push_range(0);
    Combat::hit_enemy(hero, enemy, 2.0);
    // The miss is still delivered through take_hit, with the dodged flag set, so the enemy can
    // react to it.
    ASSERT_EQ(enemy->hits.size(), 1u);
    EXPECT_TRUE(enemy->hits[0].result.dodged);
    EXPECT_EQ(hero->log, (std::vector<std::string>{"take_hit"}));  // no combo, no item effects
    EXPECT_EQ(shakes, (std::vector<double>{1.5}));
    EXPECT_TRUE(game->hitstop_running());
}

TEST_F(HitEnemyTest, DeadOrMissingTargetsAreLeftAlone) {
    enemy->hp = 0;
    ScriptedDraws draws;
    // Rolls and a power of 3.0 that would make a strong critical hit, so the silence below proves
    // that the hit was refused before resolving.
    draws.hit(50, 1.0, 0, 99);
    Combat::hit_enemy(hero, enemy, 3.0);
    Combat::hit_enemy(hero, nullptr, 3.0);
    Combat::hit_enemy(nullptr, enemy, 3.0);
    EXPECT_TRUE(enemy->hits.empty());
    EXPECT_EQ(draws.rng.pending(), 4u);  // nothing was rolled
    EXPECT_TRUE(shakes.empty());
    EXPECT_FALSE(game->hitstop_running());
}

TEST_F(HitEnemyTest, AHitThatKillsStillFinishesItsFeedback) {
    enemy->hp = 50;
    hero->stats[Stat::crit_chance] = 100;
    ScriptedDraws draws;
    draws.hit(50, 1.0, 0, 99);
    // 150 critical damage against 50 health. The enemy is dead once take_hit returns, so the
    // living check belongs before the hit; repeated afterwards, it would swallow the feedback of
    // the killing blow.
    Combat::hit_enemy(hero, enemy, 1.0);
    EXPECT_FALSE(enemy->is_alive());
    EXPECT_EQ(crits, 1);
    // Queued for the refused second hit and left unused.
    draws.hit(50, 1.0, 0, 99);
    Combat::hit_enemy(hero, enemy, 1.0);  // dead since the last hit: nothing at all
    EXPECT_EQ(enemy->hits.size(), 1u);
    EXPECT_EQ(crits, 1);
}

// The sound of a hit says how hard it was.
class HitSoundTest : public test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        std::filesystem::create_directories(sounds.dir() / "assets/ninja_adventure/sfx");
        for (const char* name : {"hit", "hit_heavy"})
            ASSERT_TRUE(
                sounds.write(std::string("assets/ninja_adventure/sfx/") + name + ".wav", {.seconds = 0.1}));
        start(false);
        engine::Node* map = tree->root()->add_child(std::make_unique<engine::Node>("Main"));
        hero = map->add_child(std::make_unique<TestHero>());
        enemy = map->add_child(std::make_unique<FakeEnemy>(Vector2{30, 0}));
    }
    // Sound names played by one hit with these crit and dodge draws.
    std::vector<std::string> sounds_of(double power, double crit_roll, double dodge_roll = 50) {
        // Drops the plays of earlier calls, so that the returned names belong to this hit alone.
        audio_log->clear_log();
        clock.advance(0.05);  // past the repeat limit of a sound
        ScriptedDraws draws;
        draws.hit(dodge_roll, 1.0, crit_roll, 99);
        Combat::hit_enemy(hero, enemy, power);
        std::vector<std::string> out;
        for (const auto& v : audio_log->plays()) {
            const std::string& path = v.start.name;
            // Keeps what stands between the last slash and the last dot: "sfx/hit.wav" has them at
            // 3 and 7, so three characters from position 4 give "hit".
            out.push_back(path.substr(path.rfind('/') + 1, path.rfind('.') - path.rfind('/') - 1));
        }
        return out;
    }
    TestHero* hero = nullptr;
    FakeEnemy* enemy = nullptr;
};

TEST_F(HitSoundTest, HeavyForCriticalOrStrongHitsNoneForAMiss) {
    hero->stats[Stat::crit_chance] = 50;
    EXPECT_EQ(sounds_of(1.0, 99), (std::vector<std::string>{"hit"}));
    // The limit for the heavy sound is a power of 2.0, inclusive; 1.99 is still ordinary. With a
    // 50 % critical chance the roll of 99 rules out a critical hit, while the 10 used further down
    // makes one at power 1.0.
    EXPECT_EQ(sounds_of(1.99, 99), (std::vector<std::string>{"hit"}));
    EXPECT_EQ(sounds_of(2.0, 99), (std::vector<std::string>{"hit_heavy"}));
    EXPECT_EQ(sounds_of(1.0, 10), (std::vector<std::string>{"hit_heavy"}));
    enemy->stats[Stat::dodge_chance] = 100;
    // A dodge roll of 0 against a chance of 100 misses, and a miss at this power plays neither
    // sound.
    EXPECT_TRUE(sounds_of(1.0, 99, 0).empty());
}

}  // namespace
}  // namespace lomavia
