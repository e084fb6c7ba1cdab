/*
 * Pins the enemy data and the answers computed from it, so that an edited number shows up as a
 * failure here. EnemyTypes::data() holds the table rows and EnemyTypes::skills() the override
 * rows, and get_data() merges the two by id into an EnemyTypeRecord. That record feeds
 * stats_for(), which builds the StatBlock, and it also answers combat questions itself: which
 * attack comes next, how strong it is and from what distance it starts. The tests share no state,
 * so their order does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "game/data/enemy_types.hpp"

namespace lomavia {
namespace {

using K = AttackKind;

TEST(EnemyTypes, TableHoldsThirtySixTypesWithEighteenOverrideRows) {
    EXPECT_EQ(EnemyTypes::data().size(), 36u);
    EXPECT_EQ(EnemyTypes::skills().size(), 18u);
    std::set<std::string_view> ids;
    // The set drops repeated ids, so two rows with the same id would leave it smaller than 36.
    for (const auto& row : EnemyTypes::data()) ids.insert(row.id);
    EXPECT_EQ(ids.size(), 36u) << "ids must be unique";
    int replaced_cycles = 0;
    for (const auto& s : EnemyTypes::skills()) {
        // An override under an unknown id could not be reached, because get_data() answers such an
        // id with the slime.
        EXPECT_TRUE(EnemyTypes::has(s.id)) << s.id;
        // Two of the 18 override rows carry no attack cycle of their own, which is why the count
        // below is 16.
        if (s.attacks) ++replaced_cycles;
    }
    EXPECT_EQ(replaced_cycles, 16);
    EXPECT_EQ(EnemyTypes::data().front().id, "slime");
    EXPECT_EQ(EnemyTypes::data().back().id, "boss_slime");
}

TEST(EnemyTypes, UnknownIdFallsBackToThePlainSlime) {
    // Lookup is exact: other letter case or a trailing space already makes an id unknown.
    for (std::string_view id : {"", "dragon", "SLIME", "boss_slime "}) {
        EnemyTypeRecord r = EnemyTypes::get_data(id);
        EXPECT_EQ(r.id, "slime") << id;
        EXPECT_EQ(r.name, "Slime Xanh");
        EXPECT_EQ(r.level, 1);
        EXPECT_TRUE(r.passive);
        EXPECT_EQ(r.hp, 320);
        // The fallback must not bring boss behaviour along, so the optional fields stay unset.
        EXPECT_FALSE(r.cast_range || r.phase2 || r.flee || !r.minion.empty());
    }
}

TEST(EnemyTypes, RecordsMergeDefaultsRowAndOverrides) {
    const EnemyTypeRecord wolf = EnemyTypes::get_data("wolf");
    EXPECT_EQ(wolf.respawn, 12.0);
    EXPECT_EQ(wolf.bar_offset, 16.0);
    EXPECT_EQ(wolf.leash, 240.0);

    const EnemyTypeRecord mushroom = EnemyTypes::get_data("boss_mushroom");
    EXPECT_EQ(mushroom.attacks, (std::vector{K::melee, K::zones, K::slam, K::summon}));
    // The override wins over the row: the merged record says 34 while the row itself still says
    // 26.
    EXPECT_EQ(EnemyTypes::get_data("boss_dragon").attack_range, 34.0);
    EXPECT_EQ(EnemyTypes::row("boss_dragon")->attack_range, 26.0) << "the table row stays as written";

    EnemyTypeRecord a = EnemyTypes::get_data("wolf");
    // Writing to one record must not leak into later lookups or into the table; both still have to
    // answer 60.
    a.speed = 1.0;
    EXPECT_EQ(EnemyTypes::get_data("wolf").speed, 60.0);
    EXPECT_EQ(EnemyTypes::row("wolf")->speed, 60.0);
}

TEST(EnemyTypes, StatBlocksStartFromBaseValuesAndRowStatsReplaceThem) {
    const StatBlock slime = EnemyTypes::stats_for(EnemyTypes::get_data("slime"));
    // The loop walks the whole block, so a stat that is not named here must be exactly 0, and a
    // stray default in another stat fails too.
    for (auto [stat, key, value] : slime) {
        double want = 0.0;
        if (stat == Stat::max_hp) want = 320;
        if (stat == Stat::atk) want = 60;
        if (stat == Stat::accuracy) want = 100;
        if (stat == Stat::crit_chance) want = 5;
        if (stat == Stat::crit_damage) want = 150;
        EXPECT_EQ(value, want) << key;
    }
    const StatBlock wolf_boss = EnemyTypes::stats_for(EnemyTypes::get_data("boss_wolf"));
    // Row stats replace the base values and are not added to them: the base crit chance is 5, and
    // adding would give 20 here.
    EXPECT_EQ(wolf_boss[Stat::crit_chance], 15.0);
    EXPECT_EQ(wolf_boss[Stat::crit_damage], 170.0);
    EXPECT_EQ(wolf_boss[Stat::damage_reduction_pct], 15.0);
    // A negative resistance is kept as it is and not clamped to 0.
    EXPECT_EQ(EnemyTypes::stats_for(EnemyTypes::get_data("mushroom"))[Stat::fire_res], -20.0);
}

// The enemy scales its block by 1.05^(L - own level); every type must stay
// finite and positive where it matters at the levels the game reaches.
TEST(EnemyTypes, EveryTypeBuildsFiniteStatsAtLevelsOneFiftyAndHundred) {
    for (const auto& row : EnemyTypes::data()) {
        const EnemyTypeRecord r = EnemyTypes::get_data(row.id);
        for (int level : {1, 50, 100}) {
            // The exponent turns negative below the type's own level. A wolf (level 7) at level 1
            // gets 1.05^-6, about 0.75, and a slime (level 1) at level 100 gets 1.05^99, about
            // 125.
            const double factor = std::pow(1.05, level - r.level);
            // The block is built anew for each level; reusing it would multiply the factors
            // together.
            StatBlock block = EnemyTypes::stats_for(r);
            block[Stat::max_hp] *= factor;
            block[Stat::atk] *= factor;
            block[Stat::def] *= factor;
            for (auto [stat, key, value] : block) ASSERT_TRUE(std::isfinite(value)) << row.id << " " << key;
            EXPECT_GT(block[Stat::max_hp], 0.0) << row.id;
            EXPECT_GT(block[Stat::atk], 0.0) << row.id;
        }
        // attack_at() wraps a counter around this list, so an empty cycle would have no entry to
        // give.
        EXPECT_FALSE(r.attacks.empty()) << row.id;
        EXPECT_LE(r.gold.first, r.gold.second) << row.id;
        EXPECT_LE(r.item_min_rarity, r.item_max_rarity) << row.id;
        // Rarities run from 0 to 11, the same range that ItemDB::roll_rarity() is held to.
        EXPECT_GE(r.item_min_rarity, 0);
        EXPECT_LE(r.item_max_rarity, 11);
    }
}

// One expected boss. An empty phase2 means the boss has no second pattern and keeps its normal
// cycle when enraged. minion_count is what minions_per_summon() answers, and that is 2 even for a
// boss such as boss_tengu whose cycle has no summon.
struct BossPattern {
    std::string_view id;
    std::vector<K> attacks;
    std::optional<std::vector<K>> phase2;
    int volley_calm;
    int volley_enraged;
    std::string_view minion;
    int minion_count;
};

TEST(EnemyTypes, EveryBossHasItsCycleAndPhaseTwoPattern) {
    const std::vector<BossPattern> bosses = {
        {"boss_slime",
         {K::slam, K::summon, K::melee, K::slam},
         std::vector{K::slam, K::summon, K::slam},
         5,
         7,
         "slime",
         3},
        {"boss_mushroom",
         {K::melee, K::zones, K::slam, K::summon},
         std::vector{K::zones, K::slam, K::volley, K::summon},
         8,
         10,
         "mushroom",
         2},
        {"boss_wolf",
         {K::melee, K::charge, K::melee, K::slam, K::summon},
         std::vector{K::charge, K::charge, K::slam, K::summon},
         5,
         7,
         "wolf",
         2},
        {"boss_racoon", {K::melee, K::charge, K::volley, K::slam}, std::nullopt, 5, 7, "", 2},
        {"boss_flam",
         {K::zones, K::volley, K::slam, K::melee},
         std::vector{K::zones, K::volley, K::summon, K::zones, K::slam},
         7,
         9,
         "fire_lizard",
         2},
        {"boss_samurai",
         {K::charge, K::melee, K::charge, K::volley},
         std::vector{K::charge, K::volley, K::charge, K::charge},
         3,
         5,
         "",
         2},
        {"boss_spirit",
         {K::volley, K::zones, K::slam, K::melee},
         std::vector{K::volley, K::zones, K::summon, K::volley},
         10,
         12,
         "ice_spirit",
         2},
        {"boss_squid", {K::volley, K::slam, K::summon, K::melee}, std::nullopt, 6, 8, "swamp_larva", 2},
        {"boss_frog",
         {K::charge, K::zones, K::slam, K::melee},
         std::vector{K::charge, K::zones, K::summon, K::charge, K::slam},
         5,
         7,
         "swamp_larva",
         2},
        {"boss_tengu", {K::volley, K::charge, K::melee, K::zones}, std::nullopt, 5, 7, "", 2},
        {"boss_demon",
         {K::volley, K::zones, K::charge, K::slam, K::summon},
         std::vector{K::volley, K::zones, K::volley, K::summon, K::charge},
         9,
         14,
         "demon_eye",
         2},
        {"boss_dragon",
         {K::volley, K::charge, K::zones, K::melee, K::volley},
         std::vector{K::volley, K::zones, K::summon, K::charge, K::volley, K::zones},
         12,
         18,
         "snow_owl",
         3},
        {"duelist_warrior", {K::melee, K::charge, K::melee, K::slam}, std::nullopt, 5, 7, "", 2},
        {"duelist_archer", {K::shoot, K::shoot, K::volley, K::shoot}, std::nullopt, 3, 5, "", 2},
        {"duelist_mage", {K::shoot, K::zones, K::shoot, K::volley}, std::nullopt, 5, 7, "", 2},
        {"duelist_tank", {K::melee, K::slam, K::charge, K::melee}, std::nullopt, 5, 7, "", 2},
    };
    size_t boss_rows = 0;
    for (const auto& row : EnemyTypes::data()) boss_rows += row.boss ? 1 : 0;
    // The loop below checks just the bosses listed above, so this count is what catches a new boss
    // row that has no expected pattern yet.
    EXPECT_EQ(boss_rows, bosses.size());
    for (const BossPattern& want : bosses) {
        SCOPED_TRACE(std::string(want.id));
        const EnemyTypeRecord r = EnemyTypes::get_data(want.id);
        EXPECT_TRUE(r.boss);
        EXPECT_EQ(r.attacks, want.attacks);
        EXPECT_EQ(r.phase2, want.phase2);
        EXPECT_EQ(r.volley_size(false), want.volley_calm);
        // The enraged size can't be derived from the calm one: boss_slime goes from 5 to 7, but
        // boss_demon from 9 to 14 and boss_dragon from 12 to 18.
        EXPECT_EQ(r.volley_size(true), want.volley_enraged);
        EXPECT_EQ(r.minion, want.minion);
        EXPECT_EQ(r.minions_per_summon(), want.minion_count);
    }
}

// The number of attacks made so far is taken modulo the length of the active list, and the count
// is not reset when phase two begins. For boss_wolf after five attacks, the calm list of five
// gives 5 mod 5 = 0, and the phase two list of four gives 5 mod 4 = 1.
TEST(EnemyTypes, PhaseTwoCarriesTheAttackCounterOn) {
    const EnemyTypeRecord wolf = EnemyTypes::get_data("boss_wolf");
    EXPECT_EQ(wolf.attack_at(5, false), K::melee) << "calm cycle wraps to its first entry";
    EXPECT_EQ(wolf.attack_at(5, true), K::charge) << "five attacks made: second entry of phase two";
    const EnemyTypeRecord racoon = EnemyTypes::get_data("boss_racoon");
    EXPECT_EQ(racoon.attack_at(2, true), K::volley) << "a boss without phase two keeps its cycle";
    const EnemyTypeRecord eye = EnemyTypes::get_data("demon_eye");
    EXPECT_FALSE(eye.boss);
    // Volley readers work for ordinary enemies as well, not just for bosses.
    EXPECT_EQ(eye.volley_size(false), 3);
    EXPECT_EQ(eye.volley_spread_deg(), 40.0);
}

TEST(EnemyTypes, ReaderDefaultsAndSpecialTypes) {
    const EnemyTypeRecord slime = EnemyTypes::get_data("slime");
    // The slime record sets no cast range, so the reader has to supply the 130 itself.
    EXPECT_EQ(slime.cast_range_or_default(), 130.0);
    EXPECT_EQ(slime.shoot_speed(), 150.0);
    EXPECT_EQ(slime.volley_speed(), 130.0);
    EXPECT_EQ(slime.zone_delay_or_default(), 0.9);
    EXPECT_EQ(slime.zone_power_or_default(), 1.6);
    EXPECT_EQ(slime.minions_alive_max(), 6);
    EXPECT_FALSE(slime.hair_or_default());

    const EnemyTypeRecord mage = EnemyTypes::get_data("duelist_mage");
    EXPECT_EQ(mage.shoot_speed(), 150.0);
    EXPECT_EQ(mage.volley_speed(), 130.0);
    EXPECT_EQ(mage.shoot_power(), 1.0);
    EXPECT_EQ(mage.volley_power(), 1.0);
    EXPECT_EQ(mage.zones(), 2);
    EXPECT_EQ(mage.element, Element::fire);

    const EnemyTypeRecord racoon = EnemyTypes::get_data("treasure_racoon");
    EXPECT_TRUE(racoon.flee && racoon.passive);
    EXPECT_EQ(racoon.atk, 1.0);
    for (std::string_view id :
         {"treasure_racoon", "duelist_warrior", "duelist_archer", "duelist_mage", "duelist_tank"})
        EXPECT_EQ(EnemyTypes::get_data(id).respawn, 9999.0) << id;
    for (std::string_view id : {"duelist_warrior", "duelist_archer", "duelist_mage", "duelist_tank"}) {
        const EnemyTypeRecord d = EnemyTypes::get_data(id);
        EXPECT_EQ(d.potion_chance, 0.0);
        EXPECT_EQ(d.item_chance, 0.0);
        EXPECT_TRUE(d.hair_or_default());
        EXPECT_FALSE(d.weapon.empty());
    }
}

// Night multiplies melee, slam and charge by 1.15 and leaves shoot, volley, zones and summon
// unchanged. Melee and slam start at 22, a charge at 95 and the other kinds at 140. Summon has
// power 0 by day and by night.
TEST(EnemyTypes, AttackPowerStartDistanceAndTheNightBonusOnPhysicalHitsOnly) {
    const EnemyTypeRecord archer = EnemyTypes::get_data("duelist_archer");
    struct Case {
        K kind;
        double day, night, start;
    };
    // Night values are written as products, such as 1.8 * 1.15 for 2.07, so that they go through
    // the same floating-point rounding as the code under test.
    for (const Case& c :
         {Case{K::melee, 1.0, 1.15, 22}, Case{K::slam, 1.8, 1.8 * 1.15, 22},
          Case{K::charge, 1.4, 1.4 * 1.15, 95}, Case{K::shoot, 0.9, 0.9, 140}, Case{K::volley, 0.9, 0.9, 140},
          Case{K::zones, 1.6, 1.6, 140}, Case{K::summon, 0, 0, 140}}) {
        SCOPED_TRACE(std::string(attack_kind_id(c.kind)));
        EXPECT_DOUBLE_EQ(archer.attack_power(c.kind), c.day);
        EXPECT_DOUBLE_EQ(archer.attack_power(c.kind, true), c.night);
        EXPECT_DOUBLE_EQ(archer.start_distance(c.kind), c.start);
    }
    // Volley power depends on the record: 1.2 for the slime against 0.9 for the archer above.
    EXPECT_EQ(EnemyTypes::get_data("slime").attack_power(K::volley), 1.2);
}

TEST(EnemyTypes, ScalingAndMinionLevels) {
    const EnemyTypeRecord wolf = EnemyTypes::get_data("wolf");
    // Level 0 means "no level scaling", so just the multiplier remains. Read as a real level it
    // would give 2.2 x 1.05^-7, about 1.56.
    EXPECT_DOUBLE_EQ(wolf.scale_factor(0, 2.2), 2.2);
    EXPECT_DOUBLE_EQ(wolf.scale_factor(7), 1.0);
    // Nine is two levels above the wolf's own 7, hence 2.0 x 1.05^2 = 2.205.
    EXPECT_DOUBLE_EQ(wolf.scale_factor(9, 2.0), 2.0 * 1.05 * 1.05);
    EXPECT_LT(wolf.scale_factor(1), 1.0);
    EXPECT_EQ(EnemyTypes::get_data("slime").minion_level(6), 6) << "a boss slime's slimes take its level";
    EXPECT_EQ(EnemyTypes::get_data("snow_owl").minion_level(75), 75);
    // The summoner's level is used, but not below a floor: a level 10 summoner still gets snow
    // owls of level 30.
    EXPECT_EQ(EnemyTypes::get_data("snow_owl").minion_level(10), 30);
}

TEST(EnemyTypes, AttackKindIdsRoundTripAndUnknownIsMelee) {
    // Going through the id and back must give the same id, which fails if two ids map to one kind.
    for (std::string_view id : ATTACK_KIND_IDS) EXPECT_EQ(attack_kind_id(attack_kind_from_id(id)), id);
    EXPECT_EQ(attack_kind_from_id("fireball"), K::melee);
}

}  // namespace
}  // namespace lomavia
