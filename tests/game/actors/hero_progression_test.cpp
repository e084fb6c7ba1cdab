// How the hero grows, on a real hero in a headless game: level-ups under
// the level cap with their feedback and the experience left at the cap,
// class advancement and its blockers, cleared runs by kind, the game's
// kills counted (statistics, season pass, bestiary mastery), the season
// pass tiers, earned gold and the achievement checks one at a time.
#include "game/actors/hero_progression.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/enemy_types.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/run_record.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/daily_state.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

// A posted text with its colour, kept for rewards and popups alike, so a test can check both.
struct Line {
    std::string text;
    engine::Color color;
};

// Records what the game announces while the hero's progression works, each kind of signal in its
// own list. Tests set the hero's fields directly, call progression() or emit a game signal, then
// compare the fields and the lists.
class HeroProgressionTest : public test::GameFixture {
  protected:
    test::FakePlayer* hero = nullptr;
    std::vector<std::string> messages;
    std::vector<Line> rewards;
    std::vector<std::string> toasts;
    std::vector<Line> popups;

    void SetUp() override {
        test::GameFixture::SetUp();
        start(true);
        hero = add_player();
        // Connected after start and add_player, so the lists begin empty whatever those two post.
        game->message_posted.connect([this](const std::string& m) { messages.push_back(m); });
        game->reward_posted.connect([this](const std::string& m, engine::Color c) {
            rewards.push_back({m, c});
        });
        // Keeps the title alone; the body and colour of a toast are dropped.
        game->toast_requested.connect(
            [this](const std::string& title, const std::string&, engine::Color) { toasts.push_back(title); });
        game->popup_requested.connect(
            [this](engine::Vector2, const std::string& text, engine::Color c, bool) {
                popups.push_back({text, c});
            });
    }

    HeroProgression& progression() { return hero->progression(); }
    // Counts whole, equal texts, so a message with another level or cap in it does not match.
    int count(const std::string& message) const {
        return static_cast<int>(std::count(messages.begin(), messages.end(), message));
    }
    static std::string cap_message(int cap) {
        return engine::format("Đã đạt giới hạn cấp %d — hãy gặp Nhà Chiêm Tinh trong làng để chuyển chức!",
                              {cap});
    }
    // The number is the floor, rank or stage reached. The text names the difficulty or the dungeon
    // and stays empty for kinds that have none.
    static RunRecord run(std::string kind, int number, std::string text = {}) {
        return RunRecord{.kind = std::move(kind), .id_text = std::move(text), .id_number = number};
    }
};

// ---- experience ------------------------------------------------------------------

TEST_F(HeroProgressionTest, ExperienceRaisesLevelsUpToTheCap) {
    const int64_t to_30 = HeroClasses::exp_to_next(29);
    // First row traced: 100 - 21 - 70 = 9, so two levels are gained and 9 points remain at level
    // 3. At the cap a gain is cut to 22,399, the price of the next level. The cap message belongs
    // to the moment of reaching level 30, so the row that starts there expects none.
    struct Case {
        int level;
        int64_t experience;
        int64_t gain;
        int end_level;
        int64_t end_experience;
        int level_ups;
        int cap_messages;
    } cases[] = {
        {1, 0, 100, 3, 9, 2, 0},                    // 21, then 70 to the next level
        {30, 0, 100'000, 30, 22'399, 0, 0},         // at the cap: one level's worth
        {29, to_30 - 10, 10, 30, 0, 1, 1},          // landing exactly on the cap
        {29, 0, to_30 + 30'000, 30, 30'000, 1, 1},  // the overflow stays until the next gain
        {5, 7, 0, 5, 7, 0, 0},                      // nothing gained
    };
    // One hero serves all rows, so level, experience, points and both lists are set anew each
    // time.
    for (const Case& c : cases) {
        hero->level = c.level;
        hero->experience = c.experience;
        hero->skill_points = 0;
        messages.clear();
        popups.clear();
        progression().gain_exp(c.gain);
        EXPECT_EQ(hero->level, c.end_level) << c.level << " +" << c.gain;
        EXPECT_EQ(hero->experience, c.end_experience) << c.level << " +" << c.gain;
        EXPECT_EQ(hero->skill_points, c.level_ups);
        // Each level gained gives one skill point and one popup, while the chat line comes once
        // per gain and names the final level: going from 1 to 3 posts two popups but a single line
        // for level 3.
        EXPECT_EQ(static_cast<int>(popups.size()), c.level_ups);
        EXPECT_EQ(count(cap_message(30)), c.cap_messages);
        EXPECT_EQ(count(engine::format("Lên cấp %d! HP/MP đã hồi đầy.", {c.end_level})), c.level_ups ? 1 : 0);
    }
    // The next gain at the cap cuts an overflow to one level's worth.
    hero->level = 30;
    hero->experience = 30'000;
    // 30,000 + 1 is above the 22,399 allowed at level 30. Even a gain of one point trims the
    // stock, which therefore shrinks.
    progression().gain_exp(1);
    EXPECT_EQ(hero->experience, HeroClasses::exp_to_next(30));
}

TEST_F(HeroProgressionTest, LevelUpHealsShowsItselfAndMarksEveryTenthLevel) {
    hero->level = 9;
    hero->hp = 1.0;
    // Exactly the price of one level, so the hero lands on 10 and nothing more.
    progression().gain_exp(HeroClasses::exp_to_next(9));
    EXPECT_EQ(hero->level, 10);
    // max_hp is read after the level-up, so the healing has to reach the new level's maximum, not
    // the old one.
    EXPECT_EQ(hero->hp, hero->max_hp());
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "LÊN CẤP!");
    EXPECT_EQ(popups[0].color, engine::Color(1.0f, 0.88f, 0.3f));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].text, "Cấp 10: +10 điểm thuộc tính tự do (T → Thuộc tính)");
    EXPECT_EQ(rewards[0].color, engine::Color(0.6f, 1.0f, 0.7f));
    progression().gain_exp(HeroClasses::exp_to_next(10));
    EXPECT_EQ(rewards.size(), 1u);  // level 11: no line
}

// ---- advancement ---------------------------------------------------------------

TEST_F(HeroProgressionTest, AdvancementNeedsLevelTrialFloorAndGold) {
    // Each refused row below the top misses one condition by a single unit: level 29 for 30, floor
    // 4 for 5, 999 gold for 1000. The limits themselves are enough. An empty blocker means the
    // hero may advance, and at advancement 10 neither level, floor nor gold matters any more.
    struct Case {
        int advancement;
        int level;
        int64_t trial;
        int64_t gold;
        std::string blocker;
    } cases[] = {
        {0, 29, 5, 1000, "Cần đạt cấp 30."},
        {0, 30, 4, 1000, "Cần vượt Thí Luyện tầng 5 (hiện tại: 4)."},
        {0, 30, 5, 999, "Cần 1000 vàng."},
        {0, 30, 5, 1000, ""},
        {1, 60, 10, 3999, "Cần 4000 vàng."},
        {1, 60, 10, 4000, ""},
        {10, 330, 99, 1'000'000, "Đã đạt cảnh giới cao nhất."},
    };
    for (const Case& c : cases) {
        hero->advancement = c.advancement;
        hero->level = c.level;
        hero->progress.trial_best = c.trial;
        hero->gold = c.gold;
        EXPECT_EQ(progression().advance_blocker(), c.blocker) << c.advancement << " " << c.level;
    }
}

TEST_F(HeroProgressionTest, AdvancingPaysRaisesTheCapAndGrantsSkillPoints) {
    hero->level = 29;
    hero->gold = 5000;
    hero->progress.trial_best = 5;
    // Gold and trial floor suffice but the level is one short. A refusal must leave both the
    // advancement and the gold as they were.
    EXPECT_FALSE(progression().advance());
    EXPECT_EQ(hero->advancement, 0);
    EXPECT_EQ(hero->gold, 5000);

    hero->level = 30;
    // Remembered beforehand because the grant of 5000 is added to what the hero has. The price of
    // 1000 leaves 4000 of the 5000 gold.
    const int64_t sp = hero->skill_points;
    ASSERT_TRUE(progression().advance());
    EXPECT_EQ(hero->advancement, 1);
    EXPECT_EQ(hero->gold, 4000);
    EXPECT_EQ(hero->skill_points, sp + 5000);
    EXPECT_EQ(hero->level_cap(), 60);
    EXPECT_EQ(hero->talents.size(), 1u);
    const std::string title(ClassAdvancement::title(hero->class_id, 1));
    EXPECT_EQ(progression().title(), title);
    EXPECT_EQ(count(engine::format("Chuyển chức thành công! Bạn đã trở thành %s. Giới hạn cấp mới: %d.",
                                   {title, 60})),
              1);
    // The new cap lets experience flow again.
    progression().gain_exp(HeroClasses::exp_to_next(30));
    // At level 30 this gain was held back before; with the cap at 60 it buys the next level.
    EXPECT_EQ(hero->level, 31);
}

// ---- cleared runs --------------------------------------------------------------

TEST_F(HeroProgressionTest, ClearedRunsKeepTheirRecords) {
    // An earlier record of 10, so floor 12 beats it and pays skill points, while floor 9
    // afterwards changes neither the record nor the points.
    hero->progress.abyss_best = 10;
    progression().record_clear(run("abyss", 12));
    EXPECT_EQ(hero->progress.abyss_best, 12);
    EXPECT_EQ(hero->skill_points, 6000);
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].text, "Kỷ lục Giáng Uyên tầng 12: +6.000 điểm kỹ năng");
    progression().record_clear(run("abyss", 9));
    EXPECT_EQ(hero->progress.abyss_best, 12);
    EXPECT_EQ(hero->skill_points, 6000);

    rewards.clear();
    progression().record_clear(run("arena", 5));
    // A lower rank is better, so 7 does not replace 5. The win still pays honor, three points less
    // for each rank further down: 85 at rank 5, 79 at rank 7. The two reward lines differ in
    // wording for the same reason.
    progression().record_clear(run("arena", 7));
    EXPECT_EQ(hero->progress.arena_rank, 5);
    EXPECT_EQ(hero->progress.honor, 85 + 79);
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].text, "Đấu Trường: lên hạng 5! +85 Điểm Danh Dự");
    EXPECT_EQ(rewards[1].text, "Đấu Trường: thắng hạng 7. +79 Điểm Danh Dự");

    progression().record_clear(run("trial", 8));
    progression().record_clear(run("trial", 3));
    progression().record_clear(run("rift", 4));
    progression().record_clear(run("stage", 6, "hard"));
    // Stage 2 after stage 6 must not lower the record; "hard" is the middle of the three
    // difficulties in the array. Dungeons differ: they count clears, so the same one twice gives
    // 2.
    progression().record_clear(run("stage", 2, "hard"));
    progression().record_clear(run("dungeon", 1, "dungeon_normal"));
    progression().record_clear(run("dungeon", 1, "dungeon_normal"));
    progression().record_clear(run("peerless", 1));
    EXPECT_EQ(hero->progress.trial_best, 8);
    EXPECT_EQ(hero->progress.rift_best, 4);
    EXPECT_EQ(hero->progress.stages, (std::array<int64_t, 3>{0, 6, 0}));
    EXPECT_EQ(hero->progress.dungeons["dungeon_normal"], 2);
    EXPECT_TRUE(hero->is_peerless());
    // Twelve calls above: two each for abyss, arena, trial, stage and dungeon, one each for rift
    // and peerless. Those that set no record pay their 25 as well.
    EXPECT_EQ(hero->progress.season.xp, 12 * 25);  // every clear feeds the season pass
}

// ---- kills -------------------------------------------------------------------

TEST_F(HeroProgressionTest, GameKillsFeedStatisticsSeasonAndTheBestiary) {
    // The boss is looked up in the data, so the test does not depend on a particular id.
    std::string boss;
    for (const EnemyTypeRecord& row : EnemyTypes::data())
        if (row.boss) {
            boss = row.id;
            break;
        }
    ASSERT_FALSE(boss.empty());
    // Kills arrive through the game's signal, not a call on the hero, so this also checks that the
    // progression is listening.
    game->enemy_killed.emit("slime");
    game->enemy_killed.emit(boss);
    EXPECT_EQ(hero->progress.stats.kills, 2);
    EXPECT_EQ(hero->progress.stats.kills_of("slime"), 1);
    EXPECT_EQ(hero->progress.stats.kills_of(boss), 1);
    // One point for the ordinary kill and 15 for the boss.
    EXPECT_EQ(hero->progress.season.xp, 1 + 15);

    // The doubled percent sign is an escape that format turns into one; a check below makes sure
    // none is left doubled in the text compared.
    const std::string mastered =
        engine::format("Sổ Tay Quái Vật: thông thạo %s! +0,3%% Tấn công và HP vĩnh viễn.",
                       {EnemyTypes::get_data("slime").name});
    // One short of a hundred: the next kill brings mastery and its message, and the one after it
    // must not repeat them.
    hero->progress.stats.by_type["slime"] = 99;
    game->enemy_killed.emit("slime");
    EXPECT_EQ(count(mastered), 1);
    game->enemy_killed.emit("slime");
    EXPECT_EQ(count(mastered), 1);
    EXPECT_EQ(mastered.find("%%"), std::string::npos);
    EXPECT_EQ(hero->bestiary_mastered(), 1);

    game->enemy_killed.emit("not_a_type");  // counted, never mastered
    EXPECT_EQ(hero->progress.stats.kills_of("not_a_type"), 1);

    hero->companions->guild.emplace();  // the guild quest hears every kill too
    // The guild exists only from the line above, so the loop supplies the quest's full number of
    // kills by itself; completing it brings 150 contribution.
    for (int i = 0; i < CompanionDB::GUILD_QUEST_KILLS; ++i) game->enemy_killed.emit("wolf");
    EXPECT_EQ(hero->companions->guild->contribution, 150);
}

TEST_F(HeroProgressionTest, KillsGoldAndClearsAdvanceTodaysTasks) {
    // Dated today so that the tasks written by hand count as the current ones.
    hero->daily->date = DailyState::today();
    hero->daily->tasks = {{.kind = "kills", .target = 10},
                          {.kind = "boss", .target = 2},
                          {.kind = "gold", .target = 500},
                          {.kind = "clear", .target = 1}};
    std::string boss;
    for (const EnemyTypeRecord& row : EnemyTypes::data())
        if (row.boss) boss = row.id;
    game->enemy_killed.emit("slime");
    game->enemy_killed.emit(boss);
    hero->add_gold(120);
    hero->add_gold(-50);  // spending counts for nothing
    progression().record_clear(run("trial", 1));
    const auto progress_of = [&](size_t i) { return hero->daily->tasks[i].progress; };
    // A boss is a kill too: it moves both the first task and the boss task, while the slime moves
    // the first alone.
    EXPECT_EQ(progress_of(0), 2);
    EXPECT_EQ(progress_of(1), 1);
    // Just the 120 gained: the 50 spent are not subtracted, and neither the kills nor the clear
    // add gold here.
    EXPECT_EQ(progress_of(2), 120);
    EXPECT_EQ(progress_of(3), 1);
}

// ---- hidden classes --------------------------------------------------------------

TEST_F(HeroProgressionTest, HiddenClassesUnlockOnceInTheirOrderAtTheFirstStep) {
    // Both conditions hold before the first check, so a single check must unlock two classes, each
    // with its own toast and reward line.
    hero->progress.stats.by_type["boss_dragon"] = 1;
    hero->progress.trial_best = 40;
    progression().fixed_step(1.0 / 60.0);  // the first step checks at once
    EXPECT_EQ(hero->progress.hidden_classes, (std::vector<std::string>{"blood_reaver", "dragon_knight"}));
    ASSERT_EQ(toasts.size(), 2u);
    EXPECT_EQ(toasts[0], engine::format("Mở khóa hệ ẩn: %s", {HeroClasses::get_data("blood_reaver").name}));
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1].text,
              engine::format("Hệ ẩn mới: %s!", {HeroClasses::get_data("dragon_knight").name}));

    // A third condition is met, but checks run every 2 s: the first added second is too early, the
    // second one completes the interval.
    hero->progress.rift_best = 20;
    progression().fixed_step(1.0);  // within 2 s of the last check
    EXPECT_EQ(hero->progress.hidden_classes.size(), 2u);
    progression().fixed_step(1.0);
    EXPECT_EQ(hero->progress.hidden_classes.back(), "yin_yang");
    // Returns what was newly unlocked. Classes already stored are not reported again, so a direct
    // call finds nothing.
    EXPECT_TRUE(progression().check_hidden_unlocks().empty());
}

// ---- season pass ---------------------------------------------------------------

TEST_F(HeroProgressionTest, SeasonPassAnnouncesTheTierReachedAndStopsAtTheTop) {
    // A tier takes 100 points: 95 + 1 = 96 stays below the first and is silent, then 96 + 15 = 111
    // passes it.
    hero->progress.season.xp = 95;
    progression().add_season_xp("kill");
    EXPECT_TRUE(messages.empty());
    progression().add_season_xp("boss");  // 111: tier 1
    EXPECT_EQ(messages,
              std::vector<std::string>{"Hành Trình Mùa: đạt bậc 1! Mở bảng (phím Y) để nhận thưởng."});
    EXPECT_EQ(toasts, std::vector<std::string>{"Hành Trình Mùa — bậc 1"});
    // An unknown source is worth nothing; the total stays at 111.
    progression().add_season_xp("no_such_source");
    EXPECT_EQ(hero->progress.season.xp, 111);

    messages.clear();
    // 2990 + 25 would be 3015, but the pass ends at 30 tiers of 100, so it stops at 3000. A
    // further clear adds nothing and announces nothing.
    hero->progress.season.xp = 2990;
    progression().add_season_xp("clear");
    EXPECT_EQ(hero->progress.season.xp, 3000);
    EXPECT_EQ(messages,
              std::vector<std::string>{"Hành Trình Mùa: đạt bậc 30! Mở bảng (phím Y) để nhận thưởng."});
    progression().add_season_xp("clear");
    EXPECT_EQ(messages.size(), 1u);

    progression().next_season_if_done();  // nothing claimed yet
    EXPECT_EQ(hero->season().num, 1);
    // Reaching the top is not enough: the next season starts once all thirty tiers are claimed. It
    // then begins with no points and an empty list of claims.
    for (int t = 1; t <= 30; ++t) hero->season().claimed.push_back(t);
    progression().next_season_if_done();
    EXPECT_EQ(hero->season(), (SeasonRecord{.num = 2, .xp = 0, .claimed = {}}));
    EXPECT_EQ(messages.back(), "Hành Trình Mùa 2 bắt đầu!");
}

// ---- gold and achievements -----------------------------------------------------

TEST_F(HeroProgressionTest, OnlyGainedGoldCountsAsEarned) {
    // Assigned directly, so the starting 100 is not counted as earned. 100 + 50 - 120 = 30
    // remains, while the statistic holds the 50 alone.
    hero->gold = 100;
    hero->add_gold(50);
    hero->add_gold(-120);
    EXPECT_EQ(hero->gold, 30);
    EXPECT_EQ(hero->progress.stats.gold_earned, 50);
}

TEST_F(HeroProgressionTest, AchievementsMetTogetherUnlockASecondApart) {
    // Meets two achievements at once. Checks come a second apart and each grants one, so after 1.0
    // s there is kills_1 and after 2.0 s kills_100 as well; the half steps between show that
    // nothing comes early.
    hero->progress.stats.kills = 100;  // the first and the hundredth kill at once
    progression().fixed_step(0.5);
    EXPECT_TRUE(hero->progress.achievements.empty());
    progression().fixed_step(0.5);
    EXPECT_EQ(hero->progress.achievements, std::vector<std::string>{"kills_1"});
    progression().fixed_step(0.5);
    EXPECT_EQ(hero->progress.achievements.size(), 1u);
    progression().fixed_step(0.5);
    EXPECT_EQ(hero->progress.achievements, (std::vector<std::string>{"kills_1", "kills_100"}));
    ASSERT_EQ(toasts.size(), 2u);
    // rfind with position 0 matches at the very start alone, so this tests for the prefix.
    EXPECT_EQ(toasts[0].rfind("★ Thành tựu: ", 0), 0u);
}

}  // namespace
}  // namespace lomavia
