/*
 * Checks the achievement table and the rules that read a hero's progress from it. A fake ledger
 * supplies kills, level, stats, visited maps, aura and arena rank. An entry turns these into a
 * progress number, which is compared with its target, and next_unlock hands out reached entries
 * one at a time. The list of unlocked ids is kept by the caller and also decides the summed bonus
 * and the title shown.
 */
#include "game/data/achievement_db.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "game/data/map_db.hpp"
#include "tests/game/data/fake_ledger.hpp"

namespace lomavia {
namespace {

TEST(AchievementDB, ListShapeTitlesAndTargets) {
    // A set counts a repeated id once, so the 31 below is the number of distinct ids.
    std::set<std::string_view> ids, untitled;
    for (const auto& e : AchievementDB::LIST) {
        ids.insert(e.id);
        if (e.title.empty()) untitled.insert(e.id);
        EXPECT_TRUE(e.desc.ends_with(".")) << e.id;
        // Works in both directions: kills_1 must have no bonus, and every other entry must have
        // one.
        EXPECT_EQ(e.bonus.empty(), e.id == "kills_1") << e.id;
    }
    EXPECT_EQ(ids.size(), 31u);
    EXPECT_EQ(untitled, (std::set<std::string_view>{"kills_1", "level_30", "secret", "aura_5", "trial_20",
                                                    "advance_5"}));
    EXPECT_EQ(AchievementDB::get_entry("nope"), nullptr);
    EXPECT_EQ(AchievementDB::target(*AchievementDB::get_entry("boss_ch1")), 3);
    EXPECT_EQ(AchievementDB::target(*AchievementDB::get_entry("secret")), 1);
    EXPECT_EQ(AchievementDB::target(*AchievementDB::get_entry("arena_1")), 1);
    EXPECT_EQ(AchievementDB::target(*AchievementDB::get_entry("gold_100k")), 100000);
}

TEST(AchievementDB, ProgressByKind) {
    test::FakeLedger hero;
    hero.view.kills = 120;
    // The slimes entry adds 150 and 60 to 210 and leaves out boss_slime. For boss_ch1 each boss
    // counts once however often it fell, so one boss_slime and two boss_wolf give 2 of 3.
    hero.view.by_type = {{"slime", 150}, {"slime_blue", 60}, {"boss_slime", 1}, {"boss_wolf", 2}};
    hero.lv = 64;
    hero.stats = {{"gold_earned", 5000}, {"fish", 51}};
    hero.progress = {{"rift_best", 21}};
    hero.visited = {"village", "dragon_nest"};
    // A negative value is passed through as progress and isn't raised to 0.
    hero.aura = -1;
    struct Case {
        std::string_view id;
        int64_t progress;
        bool reached;
    };
    const Case cases[] = {
        {"kills_100", 120, true}, {"kills_1000", 120, false}, {"slimes", 210, true}, {"boss_ch1", 2, false},
        {"level_60", 64, true},   {"gold_100k", 5000, false}, {"secret", 1, true},   {"aura_5", -1, false},
        {"fish_50", 51, true},    {"chests_50", 0, false},    {"rift_20", 21, true}, {"arena_1", 0, false},
        {"story", 0, false},      {"enhance_15", 0, false},
    };
    for (const auto& c : cases) {
        const AchievementEntry& e = *AchievementDB::get_entry(c.id);
        EXPECT_EQ(AchievementDB::progress(e, hero), c.progress) << c.id;
        EXPECT_EQ(AchievementDB::reached(e, hero), c.reached) << c.id;
    }
    // The third distinct boss completes the set: 2 becomes 3, which is the target.
    hero.view.by_type["boss_mushroom"] = 1;
    EXPECT_TRUE(AchievementDB::reached(*AchievementDB::get_entry("boss_ch1"), hero));
}

TEST(AchievementDB, ExplorerCountsOnlyTheRegions) {
    const AchievementEntry& explorer = *AchievementDB::get_entry("explorer");
    test::FakeLedger hero;
    // None of these places is a region, whether it is a special map or an unknown id.
    hero.visited = {"village", "astro_tower", "smithy", "dragon_nest", "instance", "nowhere"};
    EXPECT_EQ(AchievementDB::progress(explorer, hero), 0);
    for (const MapDef& m : MapDB::MAPS) hero.visited.push_back(m.id);
    EXPECT_EQ(AchievementDB::progress(explorer, hero), 15);
    EXPECT_TRUE(AchievementDB::reached(explorer, hero));
    // find must succeed here, as erasing end() is undefined. One missing region is enough to lose
    // the achievement.
    hero.visited.erase(std::find(hero.visited.begin(), hero.visited.end(), "snow_lair"));
    EXPECT_FALSE(AchievementDB::reached(explorer, hero));
}

TEST(AchievementDB, ArenaReadsTheRankAndAMissingOneAs99) {
    const AchievementEntry& arena = *AchievementDB::get_entry("arena_1");
    test::FakeLedger hero;
    EXPECT_EQ(AchievementDB::progress(arena, hero), 0);
    hero.arena = 31;
    // Progress is a yes or no, not the rank itself: rank 31 gives 0 and only rank 1 gives 1.
    EXPECT_EQ(AchievementDB::progress(arena, hero), 0);
    hero.arena = 1;
    EXPECT_EQ(AchievementDB::progress(arena, hero), 1);
}

TEST(AchievementDB, OneUnlockPerCheckInListOrder) {
    test::FakeLedger hero;
    hero.view.kills = 100;
    hero.lv = 30;
    std::vector<std::string> unlocked;
    std::vector<std::string_view> order;
    while (const AchievementEntry* e = AchievementDB::next_unlock(hero, unlocked)) {
        order.push_back(e->id);
        // Adding the id is what moves the search on. Without it next_unlock would return the same
        // entry again and the loop wouldn't end.
        unlocked.emplace_back(e->id);
    }
    EXPECT_EQ(order, (std::vector<std::string_view>{"kills_1", "kills_100", "level_30"}));
    // Three entries are unlocked but only two keys appear, because kills_1 carries no bonus.
    EXPECT_EQ(AchievementDB::unlocked_bonus(unlocked), (BonusDict{{"atk_pct", 1.0}, {"max_hp_pct", 1.0}}));
}

TEST(AchievementDB, ShownTitle) {
    const std::vector<std::string> unlocked = {"kills_100", "level_30"};
    EXPECT_EQ(AchievementDB::display_title("kills_100", unlocked, false), "Thợ Săn Tập Sự");
    EXPECT_EQ(AchievementDB::display_title("kills_100", unlocked, true), "Thợ Săn Tập Sự");
    EXPECT_EQ(AchievementDB::display_title("dragon", unlocked, false), "");  // worn but not unlocked
    // With the flag set, the fallback title appears only when the worn id yields none. An unlocked
    // worn title keeps priority.
    EXPECT_EQ(AchievementDB::display_title("dragon", unlocked, true), "Chiến Thần Vô Song");
    EXPECT_EQ(AchievementDB::display_title("level_30", unlocked, false), "");  // no title of its own
    EXPECT_EQ(AchievementDB::display_title("", {}, true), "Chiến Thần Vô Song");
}

}  // namespace
}  // namespace lomavia
