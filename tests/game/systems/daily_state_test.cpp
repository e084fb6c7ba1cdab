// Daily tasks on a real hero: progress from the hero's own events, the
// announcement of a finished task, task and chest claims once per rolled
// day, the next day's reset, and what each reward key hands the hero.
#include "game/systems/daily_state.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/actors/hero_materials.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/data/enemy_types.hpp"
#include "game/data/gem_db.hpp"
#include "game/systems/companion_state.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

// Records what the game and the daily list announce, so a test can compare whole lists afterwards.
// hero and daily are borrowed pointers: daily lives inside the hero, and SetUp fills both before
// each test.
class DailyStateTest : public test::GameFixture {
  protected:
    test::FakePlayer* hero = nullptr;
    DailyState* daily = nullptr;
    std::vector<std::string> messages;
    std::vector<std::pair<std::string, std::string>> toasts;
    std::vector<engine::Color> toast_colors;
    std::vector<std::string> rewards;
    int changes = 0;

    void SetUp() override {
        test::GameFixture::SetUp();
        std::filesystem::create_directories(sounds.dir() / "assets/ninja_adventure/sfx");
        // Written before start(), so the success sound that successes() counts exists once the
        // game runs.
        ASSERT_TRUE(sounds.write("assets/ninja_adventure/sfx/success.wav", {.seconds = 0.1}));
        start(false);
        hero = add_player();
        daily = hero->daily.get();
        game->message_posted.connect([this](const std::string& m) { messages.push_back(m); });
        game->toast_requested.connect([this](const std::string& t, const std::string& b, engine::Color c) {
            toasts.emplace_back(t, b);
            toast_colors.push_back(c);
        });
        game->reward_posted.connect([this](const std::string& m, engine::Color) { rewards.push_back(m); });
        daily->changed.connect([this] { ++changes; });
    }

    // Today's list as given, none claimed.
    void set_tasks(std::vector<DailyTask> tasks) {
        // add() ignores a list dated to another day, so the stamp has to be today's on the test
        // clock or no progress would count.
        daily->date = DailyState::today();
        daily->tasks = std::move(tasks);
        daily->chests_claimed.clear();
    }

    // Returns -1 when the list has no task of that kind, which keeps a missing task apart from one
    // still at 0.
    int64_t progress_of(std::string_view kind) const {
        for (const DailyTask& t : daily->tasks)
            if (t.kind == kind) return t.progress;
        return -1;
    }

    int successes() const {
        int n = 0;
        for (const auto& v : audio_log->plays()) n += v.start.name.ends_with("/success.wav") ? 1 : 0;
        return n;
    }
};

TEST_F(DailyStateTest, HeroEventsAdvanceTheirOwnKinds) {
    // The boss step below means nothing unless the table has this row and flags it as a boss, so
    // the test stops here otherwise.
    ASSERT_TRUE(EnemyTypes::row("boss_mushroom") && EnemyTypes::row("boss_mushroom")->boss);
    set_tasks({{.kind = "kills", .target = 41},
               {.kind = "boss", .target = 1},
               {.kind = "gold", .target = 2080},
               {.kind = "loot", .target = 8}});
    game->enemy_killed.emit("slime");
    game->enemy_killed.emit("slime");
    EXPECT_EQ(progress_of("kills"), 2);
    EXPECT_EQ(progress_of("boss"), 0);
    game->enemy_killed.emit("boss_mushroom");  // a boss counts as a kill too
    EXPECT_EQ(progress_of("kills"), 3);
    EXPECT_EQ(progress_of("boss"), 1);

    hero->add_gold(150);  // earned gold
    EXPECT_EQ(progress_of("gold"), 150);
    hero->add_gold(-100);  // spending counts nothing
    EXPECT_EQ(progress_of("gold"), 150);
    // Progress would read 250 if the granted 100 counted on top of the 150 earned.
    DailyState::grant(hero->ledger(), {.gold = 100});  // reward gold is not earned
    EXPECT_EQ(progress_of("gold"), 150);
    EXPECT_EQ(progress_of("loot"), 0);
}

TEST_F(DailyStateTest, AFinishedTaskIsAnnouncedOnceAndStopsAtItsTarget) {
    set_tasks({{.kind = "gold", .target = 2000}, {.kind = "kills", .target = 41}});
    // 5000 is more than the whole target, so the task finishes in one call and progress is cut to
    // 2000; the 3000 left over is dropped.
    daily->add("gold", 5000);
    EXPECT_EQ(progress_of("gold"), 2000);
    EXPECT_EQ(messages,
              std::vector<std::string>{
                  "Nhiệm vụ ngày hoàn thành: Kiếm 2000 vàng — mở bảng Hằng Ngày (N) để nhận thưởng."});
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(toasts[0].first, "Nhiệm vụ ngày hoàn thành");
    EXPECT_EQ(toasts[0].second, "Kiếm 2000 vàng  (phím N để nhận)");
    EXPECT_EQ(toast_colors[0], (engine::Color{0.6f, 1.0f, 0.6f}));
    EXPECT_EQ(successes(), 1);
    EXPECT_EQ(changes, 1);

    // Three calls that must change nothing: a full task, a kind not in the list and an amount of
    // zero. The counters below keep their values, so none of the three emits changed or repeats
    // the announcement.
    daily->add("gold", 10);  // already done
    daily->add("dance", 3);  // no task of that kind
    daily->add("kills", 0);
    EXPECT_EQ(progress_of("gold"), 2000);
    EXPECT_EQ(progress_of("kills"), 0);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(successes(), 1);
    EXPECT_EQ(changes, 1);

    daily->add("kills", 5);  // advances without finishing: no announcement
    EXPECT_EQ(progress_of("kills"), 5);
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(messages.size(), 1u);
}

TEST_F(DailyStateTest, TasksOfAnEarlierDayNoLongerAdvance) {
    set_tasks({{.kind = "kills", .target = 41, .progress = 4}});
    // 86400 seconds is one day, which leaves the list dated yesterday. add() then neither counts
    // nor rolls new tasks: the old progress of 4 stays and changed is not emitted.
    clock.advance(86400);
    daily->add("kills", 3);
    EXPECT_EQ(progress_of("kills"), 4);
    EXPECT_EQ(changes, 0);
}

TEST_F(DailyStateTest, TasksAndChestsAreClaimedOncePerRolledDay) {
    hero->level = 40;
    set_tasks({{.kind = "kills", .target = 80, .progress = 80},
               {.kind = "boss", .target = 1, .progress = 1},
               {.kind = "loot", .target = 8, .progress = 7},
               {.kind = "gold", .target = 5200, .progress = 5200}});
    const int64_t gold = hero->gold;
    const int64_t stones = hero->materials.enhance_stone;

    EXPECT_FALSE(daily->claim_task(2, hero->ledger()));  // not finished
    EXPECT_FALSE(daily->claim_task(9, hero->ledger()));
    EXPECT_TRUE(daily->claim_task(0, hero->ledger()));
    EXPECT_FALSE(daily->claim_task(0, hero->ledger()));  // once
    EXPECT_TRUE(daily->tasks[0].claimed);
    // At level 40 a task pays 200 + 1600 = 1800 gold and 2 + 2 = 4 stones. The gold is left out of
    // gold_earned.
    EXPECT_EQ(hero->gold - gold, 200 + 40 * 40);
    EXPECT_EQ(hero->materials.enhance_stone - stones, 2 + 40 / 20);
    EXPECT_EQ(hero->progress.stats.gold_earned, 0);
    // Points come from claimed tasks, not finished ones: three are finished here, but the single
    // claim gives 25.
    EXPECT_EQ(daily->points(), 25);

    EXPECT_FALSE(daily->claim_chest(0, hero->ledger()));  // 25 of 40 points
    ASSERT_TRUE(daily->claim_task(1, hero->ledger()));
    // Read after the second task claim, so the difference below holds the chest's gold alone: 500
    // + 2400 = 2900.
    const int64_t before_chest = hero->gold;
    EXPECT_TRUE(daily->claim_chest(0, hero->ledger()));
    EXPECT_FALSE(daily->claim_chest(0, hero->ledger()));
    EXPECT_FALSE(daily->claim_chest(1, hero->ledger()));  // 50 of 80
    EXPECT_FALSE(daily->claim_chest(-1, hero->ledger()));
    EXPECT_EQ(hero->gold - before_chest, 500 + 60 * 40);
    // Only the chest posts a reward line; the two task claims before it added none.
    EXPECT_EQ(rewards, std::vector<std::string>{"Rương năng động: 2900 vàng, 4 Đá Cường Hóa"});
    EXPECT_EQ(daily->chests_claimed, std::vector<int>{0});

    // Saved and loaded the same day, the chest stays claimed.
    DailyState again;
    // The save has to carry the date as well as the claimed chests: without it refresh_day() would
    // take the loaded list for an old one and roll it.
    again.load_save(daily->to_save());
    EXPECT_FALSE(again.claim_chest(0, hero->ledger()));
    EXPECT_FALSE(again.refresh_day(40));

    // The next day rolls new tasks and the chests open again.
    clock.advance(86400);
    // refresh_day() returns true when it has rolled a new list and false while the date still
    // matches. With the claims gone, the points fall back to 0.
    EXPECT_TRUE(daily->refresh_day(40));
    EXPECT_TRUE(daily->chests_claimed.empty());
    EXPECT_EQ(daily->points(), 0);
    for (const DailyTask& t : daily->tasks) EXPECT_FALSE(t.claimed);
}

TEST_F(DailyStateTest, EachRewardKeyReachesTheHero) {
    struct Case {
        RewardRecord reward;
        int64_t gold, stones, hp, mp, soul_stones, eggs;
        int gem_tier;
    } cases[] = {
        {{.gold = 100}, 100, 0, 0, 0, 0, 0, 0},
        {{.enhance_stone = 6}, 0, 6, 0, 0, 0, 0, 0},
        {{.hp_potions = 10, .mp_potions = 4}, 0, 0, 10, 4, 0, 0, 0},
        {{.soul_stones = 20}, 0, 0, 0, 0, 20, 0, 0},
        {{.eggs = 1}, 0, 0, 0, 0, 0, 1, 0},
        {{.gem_tier = 3}, 0, 0, 0, 0, 0, 0, 3},
        {{.skill_points = 2, .refine_stone = 5}, 0, 0, 0, 0, 0, 0, 0},  // not the daily keys
    };
    for (const Case& c : cases) {
        const std::string what = DailyState::describe(c.reward);
        // The hero is shared by all rows and keeps what earlier ones gave, so each row measures
        // its gains from values read just before its grant.
        const int64_t gold = hero->gold, stones = hero->materials.enhance_stone;
        const int64_t hp = hero->hp_potions, mp = hero->mp_potions;
        const int64_t souls = hero->companions->soul_stones, eggs = hero->companions->eggs;
        const int64_t skill_points = hero->skill_points, refine = hero->materials.refine_stone;
        const HeroMaterials::Counts gems = hero->materials.gems;
        DailyState::grant(hero->ledger(), c.reward);
        EXPECT_EQ(hero->gold - gold, c.gold) << what;
        EXPECT_EQ(hero->progress.stats.gold_earned, 0) << what;
        EXPECT_EQ(hero->materials.enhance_stone - stones, c.stones) << what;
        EXPECT_EQ(hero->hp_potions - hp, c.hp) << what;
        EXPECT_EQ(hero->mp_potions - mp, c.mp) << what;
        EXPECT_EQ(hero->companions->soul_stones - souls, c.soul_stones) << what;
        EXPECT_EQ(hero->companions->eggs - eggs, c.eggs) << what;
        EXPECT_EQ(hero->skill_points, skill_points) << what;
        EXPECT_EQ(hero->materials.refine_stone, refine) << what;
        int64_t new_gems = 0;
        for (const auto& [id, n] : hero->materials.gems) {
            const int64_t added = n - HeroMaterials::count_in(gems, id);
            if (added == 0) continue;
            new_gems += added;
            // For tier 3 the id has to end in "_3"; the rest of the id is left open.
            EXPECT_TRUE(id.ends_with(std::string(1, '_').append(std::to_string(c.gem_tier)))) << id;
        }
        // gem_tier is a tier, not a count: tier 3 still gives exactly one gem.
        EXPECT_EQ(new_gems, c.gem_tier ? 1 : 0) << what;
    }
    EXPECT_TRUE(messages.empty());  // callers announce rewards
}

TEST(DailyRewards, TaskAndChestRewardsFollowTheLevel) {
    struct Case {
        int chest, level;
        RewardRecord reward;
    } cases[] = {
        {0, 1, {.gold = 560, .enhance_stone = 4}},
        {1, 9, {.soul_stones = 5, .gem_tier = 1}},
        {1, 100, {.soul_stones = 15, .gem_tier = 4}},  // tier clamped
        {2, 1, {.enhance_stone = 10, .eggs = 1, .gem_tier = 2}},
        {2, 100, {.enhance_stone = 26, .eggs = 1, .gem_tier = 5}},
        {7, 100, {.enhance_stone = 26, .eggs = 1, .gem_tier = 5}},  // any other index is chest 2
    };
    // Compares whole records, so a field that a row leaves out must also be at its default. Chest
    // 0 at level 1 gives 500 + 60 = 560 gold.
    for (const Case& c : cases)
        EXPECT_EQ(DailyState::chest_reward(c.chest, c.level), c.reward) << c.chest << " at " << c.level;
    EXPECT_EQ(DailyState::task_reward(1), (RewardRecord{.gold = 240, .enhance_stone = 2}));
    // Whole-number division sets the stones: 59 / 20 is 2, so 2 + 2 = 4, while the gold is 200 +
    // 40 * 59 = 2560.
    EXPECT_EQ(DailyState::task_reward(59), (RewardRecord{.gold = 2560, .enhance_stone = 4}));
    EXPECT_EQ(DailyState::task_text({.kind = "clear", .target = 2}), "Vượt 2 phó bản / ải / thí luyện");
    EXPECT_EQ(DailyState::task_text({.kind = "dance", .target = 2}), "");
}

}  // namespace
}  // namespace lomavia
