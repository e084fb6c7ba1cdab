// The abyss floors and the peerless trial, the arena ladder and the rifts.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/core/scripted_rng.hpp"
#include "game/data/abyss_db.hpp"
#include "game/data/arena_db.hpp"
#include "game/data/rift_db.hpp"

namespace lomavia {
namespace {

// Lists the sizes of the ordinary waves and skips boss waves, so a table row can give its boss
// separately.
std::vector<int> wave_counts(const RunRecord& run) {
    std::vector<int> out;
    for (const auto& w : run.waves)
        if (!w.boss) out.push_back(w.count);
    return out;
}

// Both ends are included: range(9, 14) gives the six counts 9 to 14. It is empty when from is
// above to.
std::vector<int> range(int from, int to) {
    std::vector<int> out;
    for (int i = from; i <= to; ++i) out.push_back(i);
    return out;
}

TEST(AbyssDB, FloorsOfTheTable) {
    struct Case {
        int floor, level;
        // The rows fit 10 plus 0.1 for each floor after the first. Past floor 80 that is scaled by
        // a further 6% per floor: at floor 90, 18.9 * 1.6 = 30.24.
        double mult;
        std::vector<int> waves;
        std::string_view boss;
        size_t mechanics;
        std::vector<std::string> forced;  // the list starts with these
        // In these rows every tenth floor pays 4 items and the others 2, so a change to the
        // milestone rule shows up here.
        int top_rarity, items, stones, crystals;
    };
    const Case cases[] = {
        {1, 81, 10.0, {5, 6, 7}, "boss_flam", 1, {}, 9, 2, 3, 0},
        {10, 90, 10.9, {5, 6, 7}, "boss_flam", 1, {"revive"}, 9, 4, 10, 0},
        {20, 100, 11.9, {6, 7, 8, 9}, "boss_samurai", 2, {}, 9, 4, 16, 0},
        {40, 120, 13.9, {7, 8, 9, 10, 11}, "boss_squid", 3, {"seal"}, 9, 4, 26, 0},
        {60, 140, 15.9, range(9, 14), "boss_frog", 4, {"seal", "time"}, 10, 4, 36, 0},
        {70, 150, 16.9, range(9, 14), "boss_tengu", 4, {"seal"}, 10, 4, 40, 3},
        {79, 159, 17.8, range(10, 15), "boss_demon", 4, {}, 10, 2, 22, 1},
        {80, 160, 17.9, range(10, 16), "boss_demon", 5, {"seal"}, 10, 4, 46, 3},
        {90, 170, 30.24, range(11, 17), "boss_demon", 5, {"seal"}, 10, 4, 50, 3},
        {95, 175, 36.86, range(11, 17), "boss_dragon", 5, {}, 11, 2, 26, 3},
        {100, 180, 43.78, range(11, 18), "boss_dragon", 5, {"seal"}, 11, 4, 56, 5},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.floor);
        const RunRecord run = AbyssDB::build_run(c.floor);
        EXPECT_EQ(run.kind, "abyss");
        EXPECT_EQ(run.id_number, c.floor);
        EXPECT_EQ(run.waves.front().level, c.level);
        EXPECT_NEAR(run.mult, c.mult, 0.005);
        EXPECT_EQ(wave_counts(run), c.waves);
        ASSERT_TRUE(run.waves.back().boss);
        EXPECT_EQ(run.waves.back().pool, std::vector<std::string>{std::string(c.boss)});
        EXPECT_EQ(run.waves.back().level, c.level + 2);
        EXPECT_EQ(run.mods.size(), c.mechanics);
        // This form of std::equal reads as many mods as forced has entries, so a row must not
        // force more than its mechanics count. An empty list matches anything.
        EXPECT_TRUE(std::equal(c.forced.begin(), c.forced.end(), run.mods.begin()));
        EXPECT_EQ(run.rarity, (RarityRange{5, c.top_rarity}));
        EXPECT_EQ(run.items, c.items);
        EXPECT_EQ(run.refine_stones, c.stones);
        EXPECT_EQ(run.star_crystals, c.crystals);
        // Only the forced mechanics are pinned by the table, so the expected time is derived from
        // the mods the run really has: "time" halves 300 to 150.
        const bool halved = std::find(run.mods.begin(), run.mods.end(), "time") != run.mods.end();
        EXPECT_EQ(run.time, halved ? 150.0 : 300.0);
        // "time" must be absent below floor 60 and is forced on 60 itself. Higher floors may or
        // may not have it, so nothing is claimed for them.
        if (c.floor < 60) {
            EXPECT_FALSE(halved);
        } else if (c.floor == 60) {
            EXPECT_TRUE(halved);
        }
        EXPECT_EQ(run.name, "Giáng Uyên — Tầng " + std::to_string(c.floor));
    }
}

TEST(AbyssDB, MechanicsAreFixedPerFloorAndAvailable) {
    // Floor 5 has its own fixed pair, which is why the count check in the loop treats it apart
    // from mechanic_count().
    EXPECT_EQ(AbyssDB::floor_mechanics(5), (std::vector<std::string>{"regen", "volatile"}));
    const std::set<std::string> first{"fury", "armored", "fast"};
    // Floor 1 must draw from these three, but which one it gets is left open.
    EXPECT_TRUE(first.contains(AbyssDB::floor_mechanics(1).front()));
    for (int f = 1; f <= AbyssDB::FLOORS; ++f) {
        SCOPED_TRACE(f);
        const auto mods = AbyssDB::floor_mechanics(f);
        // Asking twice must give the same list, in the same order. Otherwise the floor a player
        // previews could differ from the one they enter.
        EXPECT_EQ(mods, AbyssDB::floor_mechanics(f));
        // A set drops repeats, so equal sizes mean that no mechanic occurs twice on a floor.
        EXPECT_EQ(std::set<std::string>(mods.begin(), mods.end()).size(), mods.size());
        EXPECT_EQ(static_cast<int>(mods.size()), f == 5 ? 2 : AbyssDB::mechanic_count(f));
        for (const auto& id : mods) {
            const ModRecord* m = AbyssDB::mechanic(id);
            ASSERT_NE(m, nullptr) << id;
            // from is the lowest floor on which a mechanic may appear.
            EXPECT_LE(m->from, f) << id;
        }
        EXPECT_EQ(AbyssDB::build_run(f).mods, mods);  // preview and run agree
    }
    // Past either end the tower reads its nearest floor.
    EXPECT_EQ(AbyssDB::build_run(140).id_number, 100);
    // Floor 0 is raised to 1, just as 140 is lowered to 100, so callers get a valid run for
    // either.
    EXPECT_EQ(AbyssDB::build_run(0).id_number, 1);
}

TEST(AbyssDB, PeerlessTrialIsFixed) {
    const RunRecord run = AbyssDB::build_peerless();
    EXPECT_EQ(run.kind, "peerless");
    EXPECT_EQ(run.mult, 25.0);
    EXPECT_EQ(run.time, 480.0);
    EXPECT_EQ(run.rarity, (RarityRange{8, 11}));
    EXPECT_EQ(run.refine_stones, 200);
    EXPECT_EQ(run.star_crystals, 10);
    EXPECT_EQ(run.mods, (std::vector<std::string>{"fury", "revive", "hazard", "seal", "curse"}));
    // Has to be fatal, because the loop below indexes run.waves by the size of the expected list.
    ASSERT_EQ(run.waves.size(), 4u);
    // Each entry holds the count, the level, whether it is a boss wave, and the first name in its
    // pool.
    const std::vector<std::tuple<int, int, bool, std::string>> waves = {{10, 340, false, "skull"},
                                                                        {1, 340, true, "boss_demon"},
                                                                        {12, 342, false, "skull"},
                                                                        {1, 345, true, "boss_dragon"}};
    for (size_t i = 0; i < waves.size(); ++i) {
        EXPECT_EQ(run.waves[i].count, std::get<0>(waves[i]));
        EXPECT_EQ(run.waves[i].level, std::get<1>(waves[i]));
        EXPECT_EQ(run.waves[i].boss, std::get<2>(waves[i]));
        EXPECT_EQ(run.waves[i].pool.front(), std::get<3>(waves[i]));
    }
}

TEST(ArenaDB, TheThirtyRivals) {
    struct Row {
        std::string_view name, cls;
        int level, rarity;
        double mult;
        int honor;
    };
    // Each step down the ladder costs 0.03 of mult and 3 honor, from 1.87 and 97 at rank 1 to 1.0
    // and 10 at rank 30. The classes repeat in the order warrior, tank, mage, archer.
    const Row rows[30] = {
        {"Lăng Thiên Kiếm", "warrior", 71, 7, 1.87, 97},
        {"Bạch Vân Cơ", "tank", 69, 7, 1.84, 94},
        {"Hắc Phong", "mage", 66, 6, 1.81, 91},
        {"Tử Yên", "archer", 64, 6, 1.78, 88},
        {"Mạc Vô Danh", "warrior", 62, 6, 1.75, 85},
        {"Lam Tuyết", "tank", 60, 6, 1.72, 82},
        {"Diệp Cô Hàn", "mage", 57, 5, 1.69, 79},
        {"Hỏa Linh Nhi", "archer", 55, 5, 1.66, 76},
        {"Thiết Diện", "warrior", 53, 5, 1.63, 73},
        {"Vân Phi Dương", "tank", 51, 5, 1.6, 70},
        {"Cổ Nguyệt", "mage", 48, 4, 1.57, 67},
        {"Kim Lăng", "archer", 46, 4, 1.54, 64},
        {"Phong Vũ", "warrior", 44, 4, 1.51, 61},
        {"Lôi Đình", "tank", 42, 4, 1.48, 58},
        {"Băng Tâm", "mage", 39, 3, 1.45, 55},
        {"Thanh Ảnh", "archer", 37, 3, 1.42, 52},
        {"Huyết Lang", "warrior", 35, 3, 1.39, 49},
        {"Ngọc Lan", "tank", 33, 3, 1.36, 46},
        {"Thạch Kiên", "mage", 30, 2, 1.33, 43},
        {"Lưu Tinh", "archer", 28, 2, 1.3, 40},
        {"Mộ Dung Tuyết", "warrior", 26, 2, 1.27, 37},
        {"Thiên Cơ", "tank", 24, 2, 1.24, 34},
        {"Hàn Sương", "mage", 21, 1, 1.21, 31},
        {"Liệt Hỏa", "archer", 19, 1, 1.18, 28},
        {"Bích Hải", "warrior", 17, 1, 1.15, 25},
        {"Long Ngâm", "tank", 15, 1, 1.12, 22},
        {"Tà Kiếm", "mage", 12, 0, 1.09, 19},
        {"Phi Yến", "archer", 10, 0, 1.06, 16},
        {"Hoàng Phủ Vũ", "warrior", 8, 0, 1.03, 13},
        {"Vô Song", "tank", 6, 0, 1.0, 10},
    };
    for (int rank = 1; rank <= 30; ++rank) {
        // Ranks start at 1 and the array at 0, so rank 12 is read from index 11.
        const Row& r = rows[rank - 1];
        const DuelistRecord o = ArenaDB::opponent(rank);
        EXPECT_EQ(o.rank, rank);
        EXPECT_EQ(o.name, r.name) << rank;
        EXPECT_EQ(o.class_id, r.cls) << rank;
        EXPECT_EQ(o.level, r.level) << rank;
        EXPECT_EQ(o.rarity, r.rarity) << rank;
        // Compared with a tolerance, since steps of 0.03 have no exact binary value.
        EXPECT_NEAR(o.mult, r.mult, 1e-9) << rank;
        EXPECT_EQ(ArenaDB::honor_for(rank), r.honor) << rank;
    }
}

TEST(ArenaDB, WhomTheHeroDuelsAndOutOfRangeRanks) {
    // A hero without a rank starts at the bottom of the ladder.
    EXPECT_EQ(ArenaDB::challenge_rank(ArenaDB::UNRANKED), 30);
    EXPECT_EQ(ArenaDB::challenge_rank(0), 30);  // no rank recorded
    // Nobody stands above rank 1, so its holder keeps rank 1 as the target. Everyone else on the
    // ladder faces the next rank up, as 12 faces 11.
    EXPECT_EQ(ArenaDB::challenge_rank(1), 1);
    EXPECT_EQ(ArenaDB::challenge_rank(12), 11);

    for (int rank : {0, 40}) {
        const DuelistRecord o = ArenaDB::opponent(rank);
        // Rank 0 borrows the rival of rank 1, and rank 40 that of rank 30.
        const DuelistRecord edge = ArenaDB::opponent(rank < 1 ? 1 : 30);
        // The record keeps the rank that was asked for; only the rival's data is limited to the
        // ladder. build_run() differs in that it limits the rank too.
        EXPECT_EQ(o.rank, rank);
        EXPECT_EQ(o.name, edge.name);
        EXPECT_EQ(o.level, edge.level);
        EXPECT_EQ(o.mult, edge.mult);
    }
    // A run is always for a ladder rank, so a victory never pays negative honor.
    EXPECT_EQ(ArenaDB::build_run(40).id_number, 30);

    const RunRecord run = ArenaDB::build_run(12);
    EXPECT_EQ(run.name, "Đấu Trường — hạng 12: Kim Lăng");
    ASSERT_EQ(run.waves.size(), 1u);
    // The pool name is "duelist_" followed by the rival's class, here the archer at rank 12.
    EXPECT_EQ(run.waves[0].pool, std::vector<std::string>{"duelist_archer"});
    EXPECT_EQ(run.waves[0].level, 46);
    EXPECT_TRUE(run.waves[0].boss);
    EXPECT_EQ(run.items, 0);
    EXPECT_EQ(run.time, 120.0);
    // Dereferencing an empty optional is undefined, so this check must end the test.
    ASSERT_TRUE(run.duelist.has_value());
    EXPECT_EQ(run.duelist->name, "Kim Lăng");
    EXPECT_EQ(ArenaDB::SHOP[0].price, 30);
    EXPECT_EQ(ArenaDB::SHOP[2].tier, 4);
}

TEST(RiftDB, TiersOfTheTable) {
    struct Case {
        // Levels rise by half the tier, rounded down: tier 5 adds 2 and tier 6 adds 3.
        int tier, level_add;
        // The first wave has 5 enemies plus one for every five full tiers, and each later wave has
        // two more. Tier 30 gives 5 + 6 = 11, then 13 and 15.
        std::vector<int> waves;
        std::string_view boss, theme;
        // Strength is 1 plus 0.08 per tier, so tier 20 gives 2.6.
        double mult;
        // The rarity range stops growing at 6 to 9, reached by tier 20. Items go on rising by one
        // for every ten full tiers, up to 8 at tier 60.
        int low, high, items;
    };
    const Case cases[] = {
        {1, 0, {5, 7, 9}, "boss_samurai", "astral", 1.08, 2, 4, 2},
        {5, 2, {6, 8, 10}, "boss_spirit", "astral", 1.4, 3, 5, 2},
        {6, 3, {6, 8, 10}, "boss_racoon", "abyss", 1.48, 3, 5, 2},
        {10, 5, {7, 9, 11}, "boss_flam", "abyss", 1.8, 4, 6, 3},
        {20, 10, {9, 11, 13}, "boss_squid", "lair", 2.6, 6, 9, 4},
        {30, 15, {11, 13, 15}, "boss_racoon", "abyss", 3.4, 6, 9, 5},
        {60, 30, {17, 19, 21}, "boss_racoon", "lair", 5.8, 6, 9, 8},
    };
    const int hero_level = 40;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tier);
        // No modifiers are passed, so what a row expects depends on the tier and the hero's level
        // alone.
        const RunRecord run = RiftDB::build_run(c.tier, hero_level, {});
        EXPECT_EQ(run.waves.front().level, hero_level + c.level_add);
        EXPECT_EQ(wave_counts(run), c.waves);
        EXPECT_EQ(run.waves.back().pool.front(), c.boss);
        // The boss is two levels above the ordinary waves. At tier 10 with a level 40 hero that is
        // 40 + 5 + 2 = 47.
        EXPECT_EQ(run.waves.back().level, hero_level + c.level_add + 2);
        EXPECT_EQ(run.theme, c.theme);
        EXPECT_NEAR(run.mult, c.mult, 1e-9);
        EXPECT_EQ(run.rarity, (RarityRange{c.low, c.high}));
        EXPECT_EQ(run.items, c.items);
    }
}

TEST(RiftDB, ModifiersNameTheRunInOrder) {
    const std::vector<std::string> mods = {"elite", "fast"};
    const RunRecord run = RiftDB::build_run(1, 25, mods);
    // The display names follow the order of the ids passed in, so swapping the two ids would
    // change the text.
    EXPECT_EQ(run.name, "Bí Cảnh bậc 1 [Tinh Anh, Cuồng Phong]");
    EXPECT_EQ(run.mods, mods);
    EXPECT_EQ(run.waves.front().level, 25);
    // Tier 1 adds no level, leaving only the boss's two: 25 + 2.
    EXPECT_EQ(run.waves.back().level, 27);
    // The same tier for a stronger hero: higher levels, the same strength.
    EXPECT_EQ(RiftDB::build_run(1, 60, mods).waves.front().level, 60);
    EXPECT_EQ(RiftDB::build_run(1, 60, mods).mult, run.mult);

    // A fixed seed makes the 200 rolls the same in each run, so a failure can be repeated.
    engine::Rng rng(9);
    for (int i = 0; i < 200; ++i) {
        const auto rolled = RiftDB::roll_mods(rng);
        // Fatal because both elements are indexed next. The two must differ and must both be known
        // ids, or a run would have a doubled or unnamed modifier.
        ASSERT_EQ(rolled.size(), 2u);
        EXPECT_NE(rolled[0], rolled[1]);
        EXPECT_NE(RiftDB::mod(rolled[0]), nullptr);
        EXPECT_NE(RiftDB::mod(rolled[1]), nullptr);
    }
}

}  // namespace
}  // namespace lomavia
