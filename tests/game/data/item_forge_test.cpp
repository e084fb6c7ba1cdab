/*
 * Fixes the costs, odds and results of enhancing, tempering, rerolling, raising and smelting
 * items. Costs, charms and scores are plain calculations on an item, while attempts, rerolls and
 * rarity upgrades draw from the generator held by an RngScope. Scripted draws place a value
 * exactly on either side of a rate, and seeded ones check relations between an item before and
 * after. reroll_affixes and rarity_up return a new item, but add_temper_exp changes the one it is
 * given.
 */
#include <gtest/gtest.h>

#include "engine/core/rng.hpp"
#include "engine/core/scripted_rng.hpp"
#include "game/data/item_db.hpp"
#include "game/data/stat_defs.hpp"
#include "tests/game/data/item_print.hpp"
#include "tests/game/data/rng_scope.hpp"

namespace lomavia {
namespace {

using test::RngScope;

ItemRecord item_of(int level, int rarity, int enhance = 0, int temper = 0, int64_t value = 10) {
    ItemRecord item;
    item.level = level;
    item.rarity = rarity;
    item.enhance = enhance;
    item.temper = temper;
    item.value = value;
    return item;
}

TEST(ItemForge, EnhancementCostsAndCharms) {
    struct Case {
        int level, rarity, n;
        int64_t gold, stones;
        int charms;
    };
    // The charm count goes up at +5 and +10. Level and rarity do not change it: both rows at +14
    // need 3.
    for (const Case& c : {Case{1, 0, 0, 34, 1, 1}, Case{9, 3, 0, 96, 2, 1}, Case{9, 3, 4, 840, 4, 1},
                          Case{9, 3, 5, 1075, 4, 2}, Case{9, 3, 10, 2437, 7, 3}, Case{9, 3, 14, 3704, 9, 3},
                          Case{59, 11, 14, 27280, 11, 3}}) {
        const ItemRecord item = item_of(c.level, c.rarity, c.n);
        SCOPED_TRACE(::testing::Message() << "level " << c.level << " rarity " << c.rarity << " +" << c.n);
        EXPECT_EQ(ItemDB::enhance_cost(item), (CostDict{.gold = c.gold, .stones = c.stones}));
        EXPECT_EQ(ItemDB::charms_for_enhance(item), c.charms);
    }
}

TEST(ItemForge, EnhancementAttemptsSucceedByRateAndDropFromTheSafeLevel) {
    struct Case {
        int n;
        double draw;
        int after;
    };
    engine::ScriptedRng rng;
    RngScope scope(rng);
    // A draw must lie strictly below the rate: at +9, 34.9 succeeds and 35.0 fails. A failure from
    // +10 upwards costs one level, while at +5 and +9 the level stays.
    for (const Case& c : {Case{0, 99.9, 1}, Case{9, 34.9, 10}, Case{9, 35.0, 9}, Case{10, 50.0, 9},
                          Case{14, 10.0, 13}, Case{14, 9.99, 15}, Case{5, 70.0, 5}}) {
        rng.push_range(c.draw);
        EXPECT_EQ(ItemDB::enhance_attempt(c.n, false), c.after) << "+" << c.n << " draw " << c.draw;
    }
    EXPECT_EQ(ItemDB::enhance_attempt(14, true), 15) << "charms make it sure, without a draw";
    // +15 is the top, so the attempt hands the level back unchanged.
    EXPECT_EQ(ItemDB::enhance_attempt(15, false), 15);
    EXPECT_EQ(rng.pending(), 0u);
}

TEST(ItemForge, RarityUpgradeCostsRatesAndCharms) {
    struct Case {
        int level, rarity;
        CostDict cost;
    };
    // From rarity 0 to 3 at level 9, gold and stones grow by 4 and iron by 16, which is rarity + 1
    // and its square.
    for (const Case& c : {Case{9, 0, {.gold = 2800, .stones = 4, .iron = 12}},
                          Case{9, 3, {.gold = 11200, .stones = 16, .iron = 192}},
                          Case{29, 9, {.gold = 204000, .stones = 120, .iron = 3600}},
                          Case{59, 10, {.gold = 844800, .stones = 264, .iron = 8712}}})
        EXPECT_EQ(ItemDB::rarity_up_cost(item_of(c.level, c.rarity)), c.cost) << c.level << "/" << c.rarity;
    // This is 1 + rarity / 2 in whole numbers.
    const std::vector<int> charms = {1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6};
    for (int r = 0; r <= 10; ++r)
        EXPECT_EQ(ItemDB::charms_for_rarity(item_of(1, r)), charms[static_cast<size_t>(r)]);

    engine::ScriptedRng rng;
    RngScope scope(rng);
    // The two draws sit around the 6% rate of rarity 10; a draw equal to the rate fails.
    rng.push_range(5.9).push_range(6.0);
    EXPECT_TRUE(ItemDB::rarity_up_attempt(10, false));
    EXPECT_FALSE(ItemDB::rarity_up_attempt(10, false));
    EXPECT_FALSE(ItemDB::rarity_up_attempt(11, true)) << "the top rarity cannot be raised";
}

TEST(ItemForge, EffectiveStatsMultiplyOwnStatsAndAddGemsUnchanged) {
    ItemRecord item = item_of(10, 0, 15, 10);
    // The common factor is 2.05 x 1.4 = 2.87. Each stat is rounded in its own way: crit chance
    // 5.74 to 5.7, attack speed 0.0861 to 0.09.
    item.stats = {{Stat::atk, 100}, {Stat::crit_chance, 2}, {Stat::attack_speed, 0.03}};
    item.gems = {"ruby_1", "topaz_3", "ruby_x"};
    const StatList eff = ItemDB::effective_stats(item);
    EXPECT_EQ(eff.get(Stat::atk), 287 + 15);  // 100 x 2.05 x 1.4, then the ruby
    EXPECT_DOUBLE_EQ(eff.get(Stat::crit_chance), 5.7 + 3.5);
    EXPECT_DOUBLE_EQ(eff.get(Stat::attack_speed), 0.09);
    EXPECT_EQ(eff.size(), 3u) << "an unknown gem adds nothing";
    EXPECT_EQ(item.stats.get(Stat::atk), 100) << "the item's own stats stay";
}

TEST(ItemForge, RerollMakesOnlyNewStatsAtTheLevelItWasMadeFor) {
    engine::ScriptedRng rng;
    RngScope scope(rng);
    // The queue must hold the shuffle's integers and one range draw for each of the four affixes;
    // the pending check below finds leftovers.
    for (int i = 0; i < 33; ++i) rng.push_i(1000);  // pool order kept: max_hp, max_mp, max_stamina, hp_regen
    for (int i = 0; i < 4; ++i) rng.push_range(1.0);
    ItemRecord ring = item_of(29, 5, 6, 2, 777);
    ring.kind = ItemKind::ring;
    ring.slot = ItemSlot::ring;
    ring.name = "Nhẫn Rồng · Huyết Long";
    // This atk must vanish, because a reroll builds the stats anew and does not add to the old
    // ones. Enhancement and tempering stay out of them as well: 39 x 2.25 = 87.75 gives 88.
    ring.stats = {{Stat::atk, 1}};
    ring.specials = {{"echo", 1.1}, {"vamp", 0.9}};
    ring.gems = {"ruby_2"};
    const ItemRecord copy = ItemDB::reroll_affixes(ring);
    EXPECT_EQ(rng.pending(), 0u);
    // L = 30: atk (3 + 36) x 2.25, crit 2 x 2.25, then the four affixes at factor 1.
    EXPECT_EQ(copy.stats, (StatList{{Stat::atk, 88},
                                    {Stat::crit_chance, 4.5},
                                    {Stat::max_hp, 320},
                                    {Stat::max_mp, 195},
                                    {Stat::max_stamina, 38},
                                    {Stat::hp_regen, 7}}));
    // Only the stats are copied over, so a change in another compared field makes the comparison
    // fail.
    ItemRecord expected = ring;
    expected.stats = copy.stats;
    EXPECT_EQ(copy, expected) << "name, value, lines, gems, enhancement and tempering stay";
    EXPECT_EQ(ItemDB::refine_cost(item_of(9, 3)), (CostDict{.gold = 900, .stones = 5}));
}

TEST(ItemForge, RarityUpScalesStatsAddsLinesAndRenames) {
    engine::Rng seeded(5);
    RngScope scope(seeded);
    // Raising rarity 2 to 3 crosses the border where special lines begin, which is why exactly one
    // appears.
    ItemRecord rare = ItemDB::generate(10, ItemSlot::weapon, "warrior", 2);
    rare.enhance = 3;
    rare.locked = true;
    const ItemRecord epic = ItemDB::rarity_up(rare);
    EXPECT_EQ(epic.rarity, 3);
    EXPECT_EQ(epic.name, "Kiếm Thép · U Minh");
    EXPECT_EQ(epic.value, 371);
    EXPECT_EQ(epic.stats.size(), rare.stats.size() + 1) << "one more affix, on a stat not yet held";
    EXPECT_EQ(epic.specials.size(), 1u);
    EXPECT_EQ(epic.enhance, 3);
    EXPECT_TRUE(epic.locked);
    for (const StatValue& v : rare.stats) EXPECT_TRUE(epic.stats.has(v.stat));

    ItemRecord legendary = ItemDB::generate(10, ItemSlot::weapon, "warrior", 4);
    const ItemRecord mythic = ItemDB::rarity_up(legendary);
    EXPECT_EQ(mythic.stats.size(), legendary.stats.size()) << "4 and 4 affix lines";
    EXPECT_EQ(mythic.specials.size(), 2u);
    EXPECT_EQ(mythic.specials[0], legendary.specials[0]) << "lines and qualities carry over";
    // The new atk comes from the finished old value by the ratio of the two rarity factors, 2.25 /
    // 1.9, and is rounded again. An atk of 100 would become 118.
    EXPECT_EQ(mythic.stats.get(Stat::atk),
              StatDefs::round_value("atk", legendary.stats.get(Stat::atk) * 2.25 / 1.9));

    // Rarity 11 has no next step, so the item comes back equal to the one passed in.
    ItemRecord top = ItemDB::generate(10, ItemSlot::ring, "", 11);
    EXPECT_EQ(ItemDB::rarity_up(top), top);
}

TEST(ItemForge, TemperingCurveFeedingAndLevels) {
    // Step t needs 30 x (t + 1) squared, which makes 11550 for all ten levels.
    const std::vector<int64_t> curve = {30, 120, 270, 480, 750, 1080, 1470, 1920, 2430, 3000};
    for (int t = 0; t < 10; ++t) EXPECT_EQ(ItemDB::temper_exp_to_next(t), curve[static_cast<size_t>(t)]);

    EXPECT_EQ(ItemDB::temper_feed_exp(item_of(9, 0)), 2);
    EXPECT_EQ(ItemDB::temper_feed_exp(item_of(30, 3, 5, 2)), 150);
    EXPECT_EQ(ItemDB::temper_feed_gold(item_of(9, 0)), 180);

    struct Case {
        int temper;
        int64_t exp, amount;
        int gained, after;
        int64_t left;
    };
    // Experience carries over between levels: 200 + 100 pays the 270 of level 2 and leaves 30. 150
    // pays for two levels at once, 30 + 120. At level 10 the rest is thrown away, and a negative
    // amount changes nothing.
    for (const Case& c : {Case{0, 0, 150, 2, 2, 0}, Case{0, 0, 29, 0, 0, 29}, Case{0, 0, 11550, 10, 10, 0},
                          Case{0, 0, 99999, 10, 10, 0}, Case{2, 200, 100, 1, 3, 30},
                          Case{10, 0, 500, 0, 10, 0}, Case{3, 10, -50, 0, 3, 10}}) {
        ItemRecord item = item_of(10, 0, 0, c.temper);
        item.temper_exp = c.exp;
        EXPECT_EQ(ItemDB::add_temper_exp(item, c.amount), c.gained) << c.amount;
        EXPECT_EQ(item.temper, c.after);
        EXPECT_EQ(item.temper_exp, c.left);
    }
}

TEST(ItemForge, SmeltingYieldAndScore) {
    // Gold is 40% of the value, rounded to the nearest: 23.2 gives 23 and 9067.6 gives 9068.
    EXPECT_EQ(ItemDB::smelt_yield(item_of(9, 0, 0, 0, 58)), (CostDict{.gold = 23, .stones = 0, .iron = 1}));
    EXPECT_EQ(ItemDB::smelt_yield(item_of(59, 11, 15, 0, 22669)),
              (CostDict{.gold = 9068, .stones = 10, .iron = 432}));

    ItemRecord sword = item_of(9, 0);
    sword.stats = {{Stat::atk, 59}};
    // Atk weighs 3 points, so 59 x 3 = 177.
    EXPECT_EQ(ItemDB::item_score(sword), 177);
    // Having no item scores below an item worth 0, so a comparison prefers the item.
    EXPECT_EQ(ItemDB::item_score(nullptr), -1);
    ItemRecord boots = item_of(1, 0);
    boots.stats = {{Stat::move_speed, 0.2}, {Stat::fire_res, 4}};
    EXPECT_DOUBLE_EQ(ItemDB::item_score(boots), 0.2 * 40 + 4 * 4);
}

}  // namespace
}  // namespace lomavia
