/*
 * Checks how items are generated, named, priced and described, and what wearing a set gives.
 * ItemDB::generate() takes no generator argument, so an RngScope decides where its draws come
 * from. With a ScriptedRng the tests fix the exact order: slot and kind, then rarity, then the
 * affix shuffle and multipliers, then the special lines. A seeded Rng covers properties that must
 * hold for many rolls. Changing the order of draws in ItemDB breaks the scripted tests even when
 * the odds stay the same.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/rng.hpp"
#include "engine/core/scripted_rng.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/item_db.hpp"
#include "tests/game/data/item_print.hpp"
#include "tests/game/data/rng_scope.hpp"

namespace lomavia {
namespace {

using test::RngScope;

// Scripts a Fisher-Yates shuffle of n entries (draws from the back) so that
// entry `index` ends up first and every other entry keeps its place, except
// the first, which takes the place of `index`.
void push_shuffle_to_front(engine::ScriptedRng& rng, int n, int index) {
    // The draw for i settles slot i - 1. At i == index + 1 the 0 swaps that slot with the first
    // one, and 1000, past the end of the list, leaves a slot where it is. With n = 34 and index =
    // 6 the 0 goes in at i = 7, and 33 draws are pushed in total.
    for (int i = n; i >= 2; --i) rng.push_i(i == index + 1 ? 0 : 1000);
}
void push_identity_shuffle(engine::ScriptedRng& rng, int n) {
    // Index 0 would need a 0 at i = 1, which the loop never reaches, so each draw keeps its slot.
    push_shuffle_to_front(rng, n, 0);
}

TEST(ItemGenerate, PlainSwordOfLevelTen) {
    engine::ScriptedRng rng;
    RngScope scope(rng);
    // Slot, class and rarity are all passed in, and rarity 0 adds neither affixes nor special
    // lines, so no draws are scripted.
    const ItemRecord item = ItemDB::generate(10, ItemSlot::weapon, "warrior", 0);
    EXPECT_EQ(item.slot, ItemSlot::weapon);
    EXPECT_EQ(item.kind, ItemKind::sword);
    EXPECT_EQ(item.stats, (StatList{{Stat::atk, 59}}));
    EXPECT_TRUE(item.specials.empty());
    EXPECT_EQ(item.level, 9);
    EXPECT_EQ(item.name, "Kiếm Thép");
    EXPECT_EQ(item.value, 58);
    EXPECT_FALSE(item.two_handed);
}

// Main stat times the rarity, affixes drawn from the shuffled pool without
// replacement (one landing on the main stat), then the set name and price.
TEST(ItemGenerate, EpicSwordFollowsTheDrawOrder) {
    engine::ScriptedRng rng;
    RngScope scope(rng);
    push_shuffle_to_front(rng, 34, 6);  // atk first, then max_mp, max_stamina
    // One multiplier per affix, in pool order. Sums are rounded at the end: 94.4 + 15 = 109.4
    // becomes 109, 82.5 becomes 83 and 16.2 becomes 16.
    rng.push_range(1.0).push_range(1.1).push_range(0.9);
    // Special lines come after the affixes and have their own shuffle of 11 entries, followed by
    // one quality draw.
    push_identity_shuffle(rng, 11);  // the first special line: thunder
    rng.push_range(1.037);
    const ItemRecord item = ItemDB::generate(10, ItemSlot::weapon, "blood_reaver", 3);
    EXPECT_EQ(rng.pending(), 0u) << "every scripted draw is used, in order";
    // atk: 59 x 1.6 = 94.4 plus the affix 15 x 1.0; max_mp 75 x 1.1; max_stamina 18 x 0.9.
    EXPECT_EQ(item.stats, (StatList{{Stat::atk, 109}, {Stat::max_mp, 83}, {Stat::max_stamina, 16}}));
    EXPECT_EQ(item.name, "Kiếm Thép · U Minh");
    EXPECT_EQ(item.value, 371);
    ASSERT_EQ(item.specials.size(), 1u);
    EXPECT_EQ(item.specials[0].id, "thunder");
    // Quality is rounded to two decimals, so 1.037 becomes 1.04.
    EXPECT_DOUBLE_EQ(item.specials[0].q, 1.04);
}

TEST(ItemGenerate, LegendaryMainStatIsMultipliedButAffixesAreNot) {
    engine::ScriptedRng rng;
    RngScope scope(rng);
    push_identity_shuffle(rng, 34);  // max_hp, max_mp, max_stamina, hp_regen
    // Four affixes at this rarity, one more than the epic sword gets. The multiplier acts on the
    // affix's own base: max_hp 120 x 1.2 = 144, without the 1.9 of the rarity.
    rng.push_range(1.2).push_range(0.8).push_range(1.0).push_range(1.1);
    const ItemRecord item = ItemDB::generate(10, ItemSlot::weapon, "warrior", 4);
    EXPECT_EQ(item.stats.get(Stat::atk), 112);  // 59 x 1.9 = 112.1
    EXPECT_EQ(item.stats.get(Stat::max_hp), 144);
    EXPECT_EQ(item.stats.get(Stat::max_mp), 60);
    EXPECT_EQ(item.stats.get(Stat::max_stamina), 18);
    // Regeneration keeps one decimal, where the larger stats are rounded to whole numbers.
    EXPECT_DOUBLE_EQ(item.stats.get(Stat::hp_regen), 3.3);
    EXPECT_EQ(item.stats.size(), 5u);
}

TEST(ItemGenerate, RandomSlotKindAndRarityDrawsComeFirst) {
    engine::ScriptedRng rng;
    RngScope scope(rng);
    rng.push_f(0.1).push_i(2).push_f(0.0);  // weapon; the third class weapon (staff); rarity 0
    // An empty slot and a rarity of -1 ask for random ones; passing real values skips those draws.
    const ItemRecord staff = ItemDB::generate(5, std::nullopt, "", -1);
    EXPECT_EQ(staff.slot, ItemSlot::weapon);
    EXPECT_EQ(staff.kind, ItemKind::staff);
    EXPECT_TRUE(staff.two_handed);
    EXPECT_EQ(staff.rarity, 0);

    engine::ScriptedRng rng2;
    RngScope scope2(rng2);
    // The first draw decides between weapon and other gear: 0.1 gave a weapon above, and 0.5 does
    // not.
    rng2.push_f(0.5).push_i(13).push_f(0.99);  // 13 mod 11: chest; 990 of 1000: rarity 3
    const ItemRecord chest = ItemDB::generate(5, std::nullopt, "mage", -1);
    EXPECT_EQ(chest.slot, ItemSlot::chest);
    EXPECT_EQ(chest.kind, ItemKind::chest);
    EXPECT_EQ(chest.rarity, 3);
    EXPECT_EQ(chest.specials.size(), 1u);

    engine::Rng seeded(7);
    RngScope scope3(seeded);
    for (int i = 0; i < 200; ++i) {
        // A class without a weapon entry gets a random weapon kind, so the two-handed flag has to
        // agree with whichever kind comes up.
        const ItemRecord w = ItemDB::generate(20, ItemSlot::weapon, "no_such_class", 0);
        EXPECT_EQ(w.two_handed, w.kind == ItemKind::bow || w.kind == ItemKind::staff);
        EXPECT_TRUE(is_weapon_kind(w.kind));
        EXPECT_EQ(ItemDB::generate(20, ItemSlot::off_hand, "", 0).kind, ItemKind::shield);
    }
}

// Levels below 1 count as 1. The item's level is one less than the level asked for, but at least
// 1, and a rarity 0 sword is worth 8 + 5 x level: level 16 gives item level 15 and value 88. The
// name changes between 4 and 5 and between 16 and 17, and the last name stays from there on.
TEST(ItemGenerate, LevelSetsTierLevelAndValue) {
    engine::Rng seeded(3);
    RngScope scope(seeded);
    struct Case {
        int level;
        const char* name;
        int item_level;
        int64_t value;
    };
    for (const Case& c : {Case{0, "Kiếm Gỗ", 1, 13}, Case{-7, "Kiếm Gỗ", 1, 13}, Case{4, "Kiếm Gỗ", 3, 28},
                          Case{5, "Kiếm Sắt", 4, 33}, Case{16, "Kiếm Bạc", 15, 88},
                          Case{17, "Kiếm Rồng", 16, 93}, Case{60, "Kiếm Rồng", 59, 308}}) {
        const ItemRecord item = ItemDB::generate(c.level, ItemSlot::weapon, "warrior", 0);
        EXPECT_EQ(item.name, c.name) << c.level;
        EXPECT_EQ(item.level, c.item_level) << c.level;
        EXPECT_EQ(item.value, c.value) << c.level;
    }
}

// 100,000 seeded draws per range against the table's weights.
TEST(ItemRarity, RollRarityMatchesTheWeights) {
    engine::Rng seeded(20240611);
    RngScope scope(seeded);
    for (auto [lo, hi] : {std::pair{0, 4}, std::pair{3, 7}, std::pair{5, 9}, std::pair{0, 11}}) {
        SCOPED_TRACE(::testing::Message() << lo << ".." << hi);
        constexpr int draws = 100000;
        std::array<int, 12> seen{};
        for (int i = 0; i < draws; ++i) {
            const int r = ItemDB::roll_rarity(lo, hi);
            // These must be ASSERT: they leave the test before a bad rarity could index past seen.
            ASSERT_GE(r, lo);
            ASSERT_LE(r, hi);
            ++seen[static_cast<size_t>(r)];
        }
        // Weights count relative to the requested range, so they are summed over lo to hi and not
        // over the whole table.
        double total = 0.0;
        for (int r = lo; r <= hi; ++r) total += ItemDB::RARITIES[static_cast<size_t>(r)].weight;
        for (int r = lo; r <= hi; ++r) {
            const double p = ItemDB::RARITIES[static_cast<size_t>(r)].weight / total;
            const double sigma = std::sqrt(p * (1 - p) / draws);
            // Five standard deviations keep chance failures out: for p = 0.5 that is about 0.008.
            // The extra 1e-5 is worth one draw in 100,000 and matters for rarities so rare that
            // sigma is close to zero.
            EXPECT_NEAR(seen[static_cast<size_t>(r)] / double(draws), p, 5 * sigma + 1e-5) << "rarity " << r;
        }
    }
}

TEST(ItemRarity, RangeEdges) {
    engine::ScriptedRng rng;
    RngScope scope(rng);
    // One draw for each of the five calls below, in the same order.
    rng.push_f(0.9999).push_f(0.0).push_f(0.9999999).push_f(0.0).push_f(0.5);
    // When the maximum is below the minimum, the minimum wins, however high the draw.
    EXPECT_EQ(ItemDB::roll_rarity(5, 3), 5);
    EXPECT_EQ(ItemDB::roll_rarity(0, 20), 0);
    EXPECT_EQ(ItemDB::roll_rarity(0, 20), 11);
    EXPECT_EQ(ItemDB::roll_rarity(-4, 2), 0) << "a negative minimum reads as 0";
    // A range wholly above the table ends at its last rarity.
    EXPECT_EQ(ItemDB::roll_rarity(40, 50), 11);
}

TEST(ItemNaming, ColoursNamesIconsAndWeaponKinds) {
    ItemRecord item;
    // Out-of-range rarities are clamped for display: 14 reads as 11, and -3 below reads as 0.
    item.rarity = 14;
    EXPECT_EQ(ItemDB::rarity_name(item), "Vô Song");
    EXPECT_EQ(ItemDB::rarity_color(item), ItemDB::RARITIES[11].color);
    item.rarity = -3;
    EXPECT_EQ(ItemDB::rarity_name(item), "Phổ thông");
    EXPECT_EQ(ItemDB::RARITIES[4].color, (Rgba{1.0f, 0xAC / 255.0f, 0x13 / 255.0f, 1.0f}));

    item.kind = ItemKind::head;
    // Icon names differ from the kind names here, so they can't be built from the kind.
    EXPECT_EQ(ItemDB::icon_key(item), "icon_helmet");
    item.kind = ItemKind::chest;
    EXPECT_EQ(ItemDB::icon_key(item), "icon_armor");
    EXPECT_EQ(ItemDB::weapon_kind("dragon_knight"), ItemKind::mace);
    EXPECT_EQ(ItemDB::weapon_kind("nobody"), ItemKind::sword);
    EXPECT_EQ(ItemDB::class_for_weapon(ItemKind::bow), "Xạ Thủ");
    EXPECT_TRUE(ItemDB::may_hold_shield("tank"));
    EXPECT_FALSE(ItemDB::may_hold_shield("mage"));
    EXPECT_EQ(ItemDB::slot_name(ItemSlot::off_hand), "Tay phụ");

    struct Case {
        int enhance, temper;
        const char* shown;
    };
    // Enhancement goes in front and temper behind, and each part is left out at 0.
    for (const Case& c : {Case{0, 0, "Kiếm Thép"}, Case{7, 0, "+7 Kiếm Thép"},
                          Case{0, 3, "Kiếm Thép [Luyện 3]"}, Case{15, 10, "+15 Kiếm Thép [Luyện 10]"}}) {
        ItemRecord sword;
        sword.name = "Kiếm Thép";
        sword.enhance = c.enhance;
        sword.temper = c.temper;
        EXPECT_EQ(ItemDB::display_name(sword), c.shown);
    }
    ItemRecord nameless;
    nameless.name = "";
    EXPECT_EQ(ItemDB::display_name(nameless), "?");
}

// The weapon table and the class table must agree on every class.
TEST(ItemNaming, EveryClassWieldsTheWeaponItsRecordShows) {
    // weapon_kind() answers sword for an unknown class, so a missing sword class would pass the
    // loop below; comparing the sizes catches it.
    EXPECT_EQ(ItemDB::WEAPON_BY_CLASS.size(), HeroClasses::DATA.size());
    for (const ClassRecord& c : HeroClasses::DATA)
        EXPECT_EQ(kind_id(ItemDB::weapon_kind(c.id)), c.weapon) << c.id;
    for (auto id : ItemDB::SHIELD_CLASSES) EXPECT_TRUE(HeroClasses::has_class(id)) << id;
}

TEST(ItemNaming, DescribeStatsListsEffectiveStatsInCatalogueOrder) {
    ItemRecord item;
    // Entered out of order on purpose of the check: the text must follow the stat catalogue. The
    // attack line comes from the ruby alone, since the item has no attack of its own.
    item.stats = {{Stat::move_speed, 0.2}, {Stat::def, 10}, {Stat::hp_regen, 2}, {Stat::dodge_chance, 1}};
    item.gems = {"ruby_1"};
    EXPECT_EQ(ItemDB::describe_stats(item),
              "+2.0 Hồi HP/giây\n+15 Tấn công\n+10 Phòng thủ\n+1% Né tránh\n+0.20 Tốc chạy");
}

// Arguments are the set's rarity and the number of pieces worn. Steps lie at 2, 4, 6, 8 and 10
// pieces and add up, so max_hp_pct at rarity 3 is 4 + 5 + 5 = 14 with ten pieces.
TEST(ItemSets, BonusGrowsByThresholdInFixedKeyOrder) {
    EXPECT_TRUE(ItemDB::set_bonus(3, 1).empty());
    EXPECT_EQ(ItemDB::set_bonus(3, 2), (BonusDict{{"max_hp_pct", 4}, {"def_pct", 4}}));
    EXPECT_EQ(ItemDB::set_bonus(3, 10), (BonusDict{{"max_hp_pct", 14},
                                                   {"def_pct", 14},
                                                   {"atk_pct", 15},
                                                   {"crit_chance", 1.5},
                                                   {"crit_damage", 18},
                                                   {"cooldown_reduction", 2},
                                                   {"life_steal", 1},
                                                   {"damage_reduction_pct", 2}}));
    // Rarity 11 gives nine times the rarity 3 values, for example 9 x 14 = 126.
    EXPECT_EQ(ItemDB::set_bonus(11, 10), (BonusDict{{"max_hp_pct", 126},
                                                    {"def_pct", 126},
                                                    {"atk_pct", 135},
                                                    {"crit_chance", 13.5},
                                                    {"crit_damage", 162},
                                                    {"cooldown_reduction", 18},
                                                    {"life_steal", 9},
                                                    {"damage_reduction_pct", 18}}));
    // A count between two steps gives the lower step, and more than ten pieces give no more than
    // ten.
    EXPECT_EQ(ItemDB::set_bonus(6, 5), ItemDB::set_bonus(6, 4));
    EXPECT_EQ(ItemDB::set_bonus(6, 11), ItemDB::set_bonus(6, 10));
    // Sets exist for rarities 3 to 11; outside that range both the bonus and the name are empty.
    EXPECT_TRUE(ItemDB::set_bonus(2, 10).empty());
    EXPECT_TRUE(ItemDB::set_bonus(12, 10).empty());
    EXPECT_EQ(ItemDB::set_display_name(2), "");
    EXPECT_EQ(ItemDB::set_display_name(12), "");
    EXPECT_EQ(ItemDB::set_display_name(10), "Bá Thiên Chí Tôn");
}

TEST(ItemSets, DescribeBonusReadsInTheDictionaryOrder) {
    struct Case {
        BonusDict bonus;
        const char* text;
    };
    const std::vector<Case> cases = {
        {{}, ""},
        {ItemDB::set_bonus(3, 2), "+4% HP tối đa, +4% Phòng thủ"},
        {{{"damage_reduction_pct", 2}}, "+2% Giảm sát thương"},
        {{{"hp_regen", 20}}, "+20.0 Hồi HP/giây"},
        {{{"move_speed", 0.4}}, "+0.40 Tốc chạy"},
        {{{"atk_pct", 1.5}}, "+2% Tấn công"},
        {{{"def", 10}, {"atk_pct", 3}}, "+10 Phòng thủ, +3% Tấn công"},
        {{{"luck", 2.6}, {"luck_pct", 4}}, "+3 luck, +4% luck"},
        {{{"fire_res", -20}}, "-20% Kháng lửa"},
    };
    for (const Case& c : cases) EXPECT_EQ(ItemDB::describe_bonus(c.bonus), c.text);
    EXPECT_EQ(ItemDB::describe_bonus(StatList{{Stat::fire_res, 22}, {Stat::ice_res, 22}}),
              "+22% Kháng lửa, +22% Kháng băng");
}

// Each line shows what its own step adds, whereas set_bonus() returns the sum. With four pieces
// worn, the lines for 2 and 4 count as reached and the line for 6 does not.
TEST(ItemSets, TooltipShowsGrowthPerThreshold) {
    EXPECT_EQ(ItemDB::set_tooltip_header(3, 4), "Bộ U Minh  (đang mặc 4 món)");
    const auto lines = ItemDB::set_tooltip_lines(3, 4);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, "(2) +4% HP tối đa, +4% Phòng thủ");
    EXPECT_EQ(lines[1].text, "(4) +5% Tấn công, +1.5% Tỉ lệ chí mạng  + AURA Sử thi");
    EXPECT_EQ(lines[3].text, "(8) +5% HP tối đa, +5% Phòng thủ, +5% Tấn công, +2% Giảm sát thương");
    EXPECT_EQ(lines[4].text, "(10) +5% HP tối đa, +5% Phòng thủ, +5% Tấn công, +10% Sát thương chí mạng");
    EXPECT_TRUE(lines[1].reached);
    EXPECT_FALSE(lines[2].reached);
    EXPECT_TRUE(ItemDB::set_tooltip_lines(2, 10).empty());
}

}  // namespace
}  // namespace lomavia
