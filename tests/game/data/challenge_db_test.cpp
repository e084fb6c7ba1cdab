/*
 * Pins the runs that ChallengeDB builds for dungeons, stages and trial floors, and the rewards for
 * winning them. The first tests compare chosen runs with exact numbers, so a changed scaling rule
 * fails on a named case. The reward test feeds built runs back into the victory functions, which
 * work from the RunRecord alone. The last test sweeps a wide range of runs and checks only the
 * rules they share, which catches a bad table row that the exact cases do not touch.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/data/challenge_db.hpp"
#include "game/data/enemy_types.hpp"

namespace lomavia {
namespace {

// Reduces a run to its enemy counts in wave order, so one comparison fixes both the number of
// waves and the size of each.
std::vector<int> counts(const RunRecord& run) {
    std::vector<int> out;
    for (const auto& w : run.waves) out.push_back(w.count);
    return out;
}

TEST(ChallengeDB, DungeonsScaleWithTheHeroAboveTheirEntryLevel) {
    // Hero level 1 still meets level 5 enemies here and level 66 in the abyss below, so a low hero
    // does not pull a dungeon under its own minimum.
    const RunRecord normal = *ChallengeDB::build_dungeon("dungeon_normal", 1);
    EXPECT_EQ(counts(normal), (std::vector{5, 7, 9, 1}));
    EXPECT_EQ(normal.waves[0].level, 5);
    EXPECT_EQ(normal.waves[3].level, 7);
    EXPECT_TRUE(normal.waves[3].boss);
    EXPECT_EQ(normal.waves[3].pool, std::vector<std::string>{"boss_mushroom"});
    EXPECT_EQ(normal.time, 240.0);
    EXPECT_EQ(normal.items, 2);
    EXPECT_EQ(normal.rarity, (RarityRange{1, 4}));
    EXPECT_EQ(normal.kind, "dungeon");
    EXPECT_EQ(normal.id_text, "dungeon_normal");
    EXPECT_EQ(normal.music, "assets/ninja_adventure/music/theme_dungeon.ogg");

    const RunRecord astral = *ChallengeDB::build_dungeon("dungeon_astral", 50);
    EXPECT_EQ(counts(astral), (std::vector{5, 7, 9, 11, 1}));
    EXPECT_EQ(astral.waves[0].level, 53);
    EXPECT_EQ(astral.waves.back().level, 55);

    const RunRecord abyss = *ChallengeDB::build_dungeon("dungeon_abyss", 1);
    EXPECT_EQ(counts(abyss), (std::vector{5, 7, 9, 11, 13, 1}));
    EXPECT_EQ(abyss.waves[0].level, 66);
    // An unknown id gives an empty result instead of a default dungeon. The other calls
    // dereference at once because their ids are in the table.
    EXPECT_FALSE(ChallengeDB::build_dungeon("dungeon_missing", 10));
}

// One expected stage. The level and pool_size fields describe the first wave, while boss and
// boss_level describe the last one.
struct StageCase {
    int n;
    std::vector<int> counts;
    int level;
    size_t pool_size;
    const char* boss;  // nullptr: no boss wave
    int boss_level;
    const char* theme;
    int items;
};

TEST(ChallengeDB, StagesFollowTheirNumber) {
    // The rows fit whole-number steps in n: 4 + n/4 and 5 + n/3 enemies at level 3n - 2, plus a
    // boss one level higher when n divides by 5. Stage 10 gives 6, 8 and 1 enemies at levels 28
    // and 29. The pool grows by one type per 6 stages and stops at 5, and the theme changes every
    // 12 stages until abyss.
    const std::vector<StageCase> cases = {
        {1, {4, 5}, 1, 1, nullptr, 0, "meadow", 1},
        {5, {5, 6, 1}, 13, 1, "boss_mushroom", 14, "meadow", 2},
        {6, {5, 7}, 16, 2, nullptr, 0, "meadow", 1},
        {10, {6, 8, 1}, 28, 2, "boss_wolf", 29, "meadow", 2},
        {12, {7, 9}, 34, 3, nullptr, 0, "forest", 1},
        {24, {10, 13}, 70, 5, nullptr, 0, "lair", 1},
        {36, {13, 17}, 106, 5, nullptr, 0, "astral", 1},
        {60, {19, 25, 1}, 178, 5, "boss_wolf", 179, "abyss", 2},
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.n);
        const RunRecord run = *ChallengeDB::build_stage("hard", c.n);
        EXPECT_EQ(counts(run), c.counts);
        EXPECT_EQ(run.waves[0].level, c.level);
        EXPECT_EQ(run.waves[0].pool.size(), c.pool_size);
        EXPECT_EQ(run.waves[0].pool[0], "slime");
        // The guard also keeps a null pointer out of the std::string built below. Rows without a
        // boss are still covered, since their counts allow just two waves.
        if (c.boss) {
            EXPECT_TRUE(run.waves.back().boss);
            EXPECT_EQ(run.waves.back().pool, std::vector<std::string>{c.boss});
            EXPECT_EQ(run.waves.back().level, c.boss_level);
        }
        EXPECT_EQ(run.theme, c.theme);
        EXPECT_EQ(run.items, c.items);
        EXPECT_EQ(run.time, 180.0);
        EXPECT_EQ(run.mult, 1.8);
        EXPECT_EQ(run.gold, 1.8);
        EXPECT_EQ(run.rarity, (RarityRange{1, 5}));
        EXPECT_EQ(run.id_text, "hard");
        EXPECT_EQ(run.id_number, c.n);
    }
    EXPECT_EQ(ChallengeDB::build_stage("hell", 7)->name, "Ải 7 — Địa Ngục");
    EXPECT_FALSE(ChallengeDB::build_stage("nightmare", 1));
}

TEST(ChallengeDB, TrialFloorsFollowTheirNumber) {
    const RunRecord first = ChallengeDB::build_trial(1);
    EXPECT_EQ(counts(first), (std::vector{4}));
    EXPECT_EQ(first.waves[0].level, 2);
    EXPECT_EQ(first.waves[0].pool, std::vector<std::string>{"slime"});
    EXPECT_EQ(first.theme, "abyss");
    // The multiplier fits 1 + 0.04 per floor: 1.04 on floor 1 and 1.8 on floor 20.
    // EXPECT_DOUBLE_EQ leaves room for the rounding of that sum.
    EXPECT_DOUBLE_EQ(first.mult, 1.04);
    EXPECT_EQ(first.rarity, (RarityRange{0, 2}));
    EXPECT_EQ(first.time, 90.0);
    EXPECT_EQ(first.name, "Thí Luyện — Tầng 1");

    const RunRecord twenty = ChallengeDB::build_trial(20);
    EXPECT_EQ(counts(twenty), (std::vector{10, 1}));
    EXPECT_EQ(twenty.waves[0].pool.size(), 5u);
    EXPECT_EQ(twenty.waves[1].pool, std::vector<std::string>{"boss_wolf"});
    EXPECT_EQ(twenty.waves[1].level, 40);
    EXPECT_EQ(twenty.theme, "astral");
    EXPECT_DOUBLE_EQ(twenty.mult, 1.8);
    EXPECT_EQ(twenty.rarity, (RarityRange{2, 5}));

    EXPECT_EQ(ChallengeDB::build_trial(15).waves[1].pool, std::vector<std::string>{"boss_mushroom"});
    // Floors 39 and 40 sit on both sides of a step in the lowest rarity. Floor 90 shows that the
    // range stops growing after it.
    EXPECT_EQ(ChallengeDB::build_trial(39).rarity, (RarityRange{4, 8}));
    EXPECT_EQ(ChallengeDB::build_trial(40).rarity, (RarityRange{5, 8}));
    EXPECT_EQ(ChallengeDB::build_trial(90).rarity, (RarityRange{5, 8}));
    EXPECT_EQ(ChallengeDB::build_run("trial", "", 3, 50)->kind, "trial");
    EXPECT_EQ(ChallengeDB::build_run("stage", "normal", 3, 50)->kind, "stage");
}

TEST(ChallengeDB, VictoryRewardsFollowTheLastWave) {
    const RunRecord normal = *ChallengeDB::build_dungeon("dungeon_normal", 1);  // boss at level 7
    // The gold fits (60 + 25 × boss level) × mult × gold, here 60 + 175 = 235. The experience fits
    // (40 + 3 × level²) × mult, here 40 + 147 = 187.
    EXPECT_EQ(ChallengeDB::victory_gold(normal), 235);
    EXPECT_EQ(ChallengeDB::victory_exp(normal), 187);
    EXPECT_EQ(ChallengeDB::victory_soul_stones(normal), 6);
    const RunRecord trial = ChallengeDB::build_trial(20);  // level 40, x1.8, gold 1.5
    // 60 + 25 × 40 = 1060, times 1.8 and 1.5, is 2862. The experience leaves the gold factor out:
    // 4840 × 1.8 = 8712.
    EXPECT_EQ(ChallengeDB::victory_gold(trial), 2862);
    EXPECT_EQ(ChallengeDB::victory_exp(trial), 8712);
    // A run without waves has no last level to read, so only the base amount of 60 remains.
    EXPECT_EQ(ChallengeDB::victory_gold(RunRecord{}), 60);
}

// Every run the challenge window can build must be playable: waves with
// enemies of real types at real levels, the boss last, and existing music.
TEST(ChallengeDB, EveryDungeonStageAndTrialFloorIsWellFormed) {
    const std::set<std::string> music_names = {"intro",    "plain", "road",    "lost_village", "dark_forest",
                                               "mystical", "curse", "dungeon", "fight"};
    const std::set<std::string> themes = {"meadow", "forest", "lair", "astral", "abyss"};
    std::vector<RunRecord> runs;
    for (const auto& d : ChallengeDB::DUNGEONS)
        for (int hero : {1, 50, 330}) runs.push_back(*ChallengeDB::build_dungeon(d.id, hero));
    for (auto diff : ChallengeDB::STAGE_ORDER)
        for (int n = 1; n <= ChallengeDB::STAGE_COUNT; ++n)
            runs.push_back(*ChallengeDB::build_stage(diff, n));
    for (int f = 1; f <= 150; ++f) runs.push_back(ChallengeDB::build_trial(f));

    for (const RunRecord& run : runs) {
        SCOPED_TRACE(run.name);
        // ASSERT rather than EXPECT, because the boss check below subtracts 1 from the unsigned
        // size.
        ASSERT_FALSE(run.waves.empty());
        for (size_t i = 0; i < run.waves.size(); ++i) {
            const WaveRecord& w = run.waves[i];
            EXPECT_GE(w.count, 1);
            EXPECT_GE(w.level, 1);
            ASSERT_FALSE(w.pool.empty());
            for (const auto& id : w.pool) EXPECT_TRUE(EnemyTypes::has(id)) << id;
            if (w.boss) {
                // Tying a boss wave to the last index also rules out two boss waves in one run.
                EXPECT_EQ(i, run.waves.size() - 1) << "the boss wave comes last";
                EXPECT_EQ(w.count, 1);
                EXPECT_TRUE(EnemyTypes::get_data(w.pool[0]).boss);
            }
        }
        EXPECT_GT(run.time, 0.0);
        EXPECT_GT(run.mult, 0.0);
        EXPECT_GE(run.items, 1);
        EXPECT_LE(0, run.rarity.lowest);
        EXPECT_LE(run.rarity.lowest, run.rarity.highest);
        EXPECT_LE(run.rarity.highest, 11);
        EXPECT_TRUE(themes.count(run.theme)) << run.theme;
        const std::string prefix = "assets/ninja_adventure/music/theme_";
        ASSERT_EQ(run.music.rfind(prefix, 0), 0u) << run.music;
        ASSERT_TRUE(run.music.ends_with(".ogg")) << run.music;
        // Cuts the prefix and the 4 characters of ".ogg", which the two ASSERTs above prove
        // present. For the 46 characters of the dungeon track that leaves 46 - 35 - 4 = 7,
        // "dungeon".
        const std::string name = run.music.substr(prefix.size(), run.music.size() - prefix.size() - 4);
        EXPECT_TRUE(music_names.count(name)) << run.music;
    }
}

}  // namespace
}  // namespace lomavia
