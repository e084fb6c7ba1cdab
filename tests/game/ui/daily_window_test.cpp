// The daily window: the day rolled on opening (and only once a day), tasks
// claimed once for their reward and season experience, the activity chests
// opened by the points, the login track read from the streak, and progress
// made while the window is open shown at once.
#include "game/ui/daily_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/style_box_flat.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/daily_state.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

// Opens a real DailyWindow for a level 10 hero in a headless fixture and checks both what it
// displays and what it changes in the hero's DailyState, gold, materials and companions. Each test
// prepares state first, either by letting the window roll the day or by writing a fixed task list,
// then calls open(), which also runs a step so that the labels and buttons can be read. Claims go
// through pointer clicks for the paying case and through direct calls for the refused ones. The
// clock is moved by whole days to make the window roll again.
constexpr engine::Color WHITE = UIStyle::TEXT;

class DailyWindowTest : public test::UiFixture {
  protected:
    // The hero must exist before the window, since the window is handed its player pointer before
    // it joins the layer.
    void SetUp() override {
        UiFixture::SetUp();
        // The claim tests look for "coin" and "powerup" among the played sounds, so short files
        // are written under those names first.
        for (const char* name : {"coin", "powerup", "success"})
            ASSERT_TRUE(
                sounds.write(std::string("assets/ninja_adventure/sfx/") + name + ".wav", {.seconds = 0.1}));
        hero = add_player();
        // The expected payouts further down rest on this level: 200 + 40 * 10 gold for the boss
        // task and 5 + 10 / 10 soul stones for the middle chest.
        hero->level = 10;
        hero->recalc_stats(true);
        auto w = std::make_unique<DailyWindow>();
        w->player = hero;
        window = layer->add_child(std::move(w));
        // What the game posts is collected here, so that a test can read the last reward line
        // after a claim.
        game->message_posted.connect([this](const std::string& t) { messages.push_back(t); });
        game->reward_posted.connect([this](const std::string& t, engine::Color) { rewards.push_back(t); });
        step();
    }

    DailyState& daily() { return *hero->daily; }
    // Today's list made by hand: kills, boss, enhance and loot, none done.
    void set_tasks() {
        // With the date already today, opening does not roll a new day, so the list below survives
        // open(). A stale date would have it replaced.
        daily().date = DailyState::today();
        daily().tasks = {{.kind = "kills", .target = 50},
                         {.kind = "boss", .target = 1},
                         {.kind = "enhance", .target = 3},
                         {.kind = "loot", .target = 8}};
        daily().chests_claimed.clear();
    }
    // Only the progress is filled; the task stays unclaimed and so adds no activity points yet.
    void finish(size_t i) { daily().tasks[i].progress = daily().tasks[i].target; }
    // The step lets the opened window build its rows, and reading the sounds here discards those
    // of the opening, so a later sounds_played() holds just what the test itself caused.
    void open() {
        window->open();
        step();
        sounds_played();
    }
    std::vector<std::string> kinds() const {
        std::vector<std::string> out;
        for (const DailyTask& t : hero->daily->tasks) out.push_back(t.kind);
        return out;
    }

    test::FakePlayer* hero = nullptr;
    DailyWindow* window = nullptr;
    std::vector<std::string> messages;
    std::vector<std::string> rewards;
};

TEST_F(DailyWindowTest, OpeningRollsTheDayOnceAndANewDayRollsAfresh) {
    open();
    const std::string first_day = DailyState::today();
    ASSERT_TRUE(window->is_visible());
    EXPECT_EQ(daily().date, first_day);
    ASSERT_EQ(daily().tasks.size(), 4u);
    EXPECT_EQ(window->title()->text(), "Hằng Ngày — " + first_day);
    EXPECT_EQ(window->task_labels().size(), 4u);

    // Progress and a claimed chest are planted so that an unwanted second roll on the same day
    // would show up as a difference.
    daily().tasks[0].progress = 1;
    daily().chests_claimed = {0};
    const std::vector<DailyTask> kept = daily().tasks;
    window->set_visible(false);
    open();
    EXPECT_EQ(daily().tasks, kept) << "the same day keeps its tasks and their progress";
    EXPECT_EQ(daily().chests_claimed, std::vector<int>{0});

    // 86400 seconds is one whole day, so the date changes whatever the hour. The window is still
    // visible here, and open() has to roll the day all the same.
    clock.advance(86400.0);
    open();
    EXPECT_NE(daily().date, first_day);
    EXPECT_EQ(window->title()->text(), "Hằng Ngày — " + daily().date);
    EXPECT_TRUE(daily().chests_claimed.empty()) << "a new day closes the chests again";
    for (const DailyTask& t : daily().tasks) EXPECT_EQ(t.progress, 0);
}

// Which kinds are rolled differs from day to day, so the test checks what must be absent instead
// of an exact list.
TEST_F(DailyWindowTest, TheDayLeavesOutWhatThisHeroCannotDoYet) {
    struct Case {
        int level;
        const char* soul;
        // Task kinds that must not turn up for a hero with this level and soul.
        std::vector<std::string> never;
    };
    // The two conditions are separated: at level 10 without a soul only "soul" is barred, at level
    // 3 with a soul only "clear" is, and at level 3 without one both are.
    const Case cases[] = {{3, "", {"soul", "clear"}}, {10, "", {"soul"}}, {3, "tiger", {"clear"}}};
    for (const Case& c : cases) {
        hero->level = c.level;
        hero->companions->soul = c.soul;
        // Each pass moves to a new day, so open() rolls again with the level and soul set above.
        // Eight rolls per case give a barred kind several chances to appear.
        for (int day = 0; day < 8; ++day) {
            clock.advance(86400.0);
            open();
            for (const std::string& kind : kinds())
                EXPECT_EQ(std::count(c.never.begin(), c.never.end(), kind), 0)
                    << "level " << c.level << " soul '" << c.soul << "' rolled " << kind;
        }
    }
}

TEST_F(DailyWindowTest, AFinishedTaskIsClaimedOnceForItsRewardAndSeasonExperience) {
    set_tasks();
    // Only the boss task at index 1 is finished, which leaves the kill task at index 0 as the
    // unfinished counterpart.
    finish(1);
    open();
    EXPECT_EQ(window->task_labels()[1]->text(), "Hạ 1 boss bất kỳ   1/1");
    EXPECT_EQ(window->task_labels()[1]->font_color(), DailyWindow::DONE_COLOR);
    EXPECT_EQ(window->task_labels()[0]->text(), "Hạ 50 quái vật   0/50");
    EXPECT_EQ(window->task_labels()[0]->font_color(), WHITE);
    EXPECT_EQ(window->task_buttons()[1]->text(), "Nhận");
    EXPECT_FALSE(window->task_buttons()[1]->is_disabled());
    EXPECT_TRUE(window->task_buttons()[0]->is_disabled()) << "not done yet";
    EXPECT_EQ(window->points_label()->text(), "Điểm năng động: 0 / 100");

    // Balances are noted before the click so that the checks measure the change alone, whatever
    // the hero started with.
    const int64_t gold = hero->gold;
    const int64_t stones = hero->materials.enhance_stone;
    const int64_t season_xp = hero->progress.season.xp;
    const int64_t earned = hero->progress.stats.gold_earned;
    // The click takes the player's route through the button; the calls to claim_task below test
    // the guard behind it.
    click(centre(*window->task_buttons()[1]));
    // For level 10 this is 200 + 400 = 600 gold, the same sum that the last check of the test
    // expects to be unchanged.
    EXPECT_EQ(hero->gold, gold + 200 + 40 * 10);
    EXPECT_EQ(hero->materials.enhance_stone, stones + 2);
    EXPECT_EQ(hero->progress.stats.gold_earned, earned) << "a reward is not earned gold";
    EXPECT_GT(hero->progress.season.xp, season_xp);
    const std::vector<std::string> played = sounds_played();
    EXPECT_NE(std::find(played.begin(), played.end(), "coin"), played.end());
    EXPECT_TRUE(daily().tasks[1].claimed);
    EXPECT_EQ(window->task_buttons()[1]->text(), "Đã nhận");
    EXPECT_TRUE(window->task_buttons()[1]->is_disabled());
    // Points come from claimed tasks, not finished ones: the finished boss task counted 0 before
    // the click and 25 after it.
    EXPECT_EQ(window->points_label()->text(), "Điểm năng động: 25 / 100");

    // Four refusals follow: already claimed, unfinished, below the first index, and 4, which is
    // one past the last of the four tasks.
    EXPECT_FALSE(window->claim_task(1)) << "a claimed task pays once";
    EXPECT_FALSE(window->claim_task(0)) << "an unfinished task pays nothing";
    EXPECT_FALSE(window->claim_task(-1));
    EXPECT_FALSE(window->claim_task(4));
    EXPECT_EQ(hero->gold, gold + 600);
}

TEST_F(DailyWindowTest, ChestsOpenAtTheirPointsWithTheirRewardAsTooltip) {
    struct Case {
        int claimed_tasks;
        // Expected state of the three chest buttons, in the order of DailyState::CHEST_POINTS.
        std::array<bool, 3> enabled;
    };
    // One claimed task is too few for any chest and two open the first. Three still fall short of
    // the second chest's 80 points, while all four open the rest together.
    const Case cases[] = {{0, {false, false, false}},
                          {1, {false, false, false}},
                          {2, {true, false, false}},
                          {3, {true, false, false}},
                          {4, {true, true, true}}};
    for (const Case& c : cases) {
        // Writing the list anew clears the claims and opened chests of the previous case, so the
        // cases do not add up.
        set_tasks();
        for (int i = 0; i < c.claimed_tasks; ++i) {
            finish(static_cast<size_t>(i));
            // Setting the flag directly gives the points of a claimed task without paying its
            // reward.
            daily().tasks[static_cast<size_t>(i)].claimed = true;
        }
        open();
        ASSERT_EQ(window->chest_buttons().size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const engine::Button& chest = *window->chest_buttons()[i];
            EXPECT_EQ(!chest.is_disabled(), c.enabled[i]) << c.claimed_tasks << " tasks, chest " << i;
            EXPECT_EQ(chest.text(), engine::format("Rương %d điểm", {DailyState::CHEST_POINTS[i]}));
            EXPECT_EQ(chest.tooltip_text,
                      DailyState::describe(DailyState::chest_reward(static_cast<int>(i), 10)));
        }
    }
}

TEST_F(DailyWindowTest, AClaimedChestPaysOnceAndShowsItsTick) {
    set_tasks();
    // All four tasks are claimed so that each chest is open, which shows that the middle one can
    // be taken without the first.
    for (size_t i = 0; i < 4; ++i) {
        finish(i);
        daily().tasks[i].claimed = true;
    }
    open();
    const int64_t soul_stones = hero->companions->soul_stones;
    click(centre(*window->chest_buttons()[1]));
    EXPECT_EQ(daily().chests_claimed, std::vector<int>{1});
    // At level 10 the chest gives 5 + 10 / 10 = 6 soul stones.
    EXPECT_EQ(hero->companions->soul_stones, soul_stones + 5 + 10 / 10);
    EXPECT_EQ(rewards.back(), "Rương năng động: " + DailyState::describe(DailyState::chest_reward(1, 10)));
    const std::vector<std::string> played = sounds_played();
    EXPECT_NE(std::find(played.begin(), played.end(), "powerup"), played.end());
    EXPECT_EQ(window->chest_buttons()[1]->text(), "Rương 80 điểm ✔");
    EXPECT_TRUE(window->chest_buttons()[1]->is_disabled());
    EXPECT_FALSE(window->chest_buttons()[0]->is_disabled()) << "the others stay open";

    // Chest 1 is already taken and 3 is one past the last chest; neither call may add to the 6
    // stones.
    EXPECT_FALSE(window->claim_chest(1));
    EXPECT_FALSE(window->claim_chest(3));
    EXPECT_EQ(hero->companions->soul_stones, soul_stones + 6);
}

TEST_F(DailyWindowTest, TheLoginTrackMarksTheCycleDayReached) {
    struct Case {
        int streak;
        // The day number in the heading keeps counting with the streak, but a streak of 0 is shown
        // as day 1.
        int shown_day;
        int current;
    };
    // The highlighted cell wraps every seven days. Streak 7 marks cell 6, while 8 and 15 both mark
    // cell 0, as (15 - 1) % 7 = 0, although the heading still says 15.
    const Case cases[] = {{0, 1, 0}, {1, 1, 0}, {3, 3, 2}, {7, 7, 6}, {8, 8, 0}, {15, 15, 0}};
    for (const Case& c : cases) {
        set_tasks();
        daily().login_streak = c.streak;
        open();
        EXPECT_EQ(window->login_label()->text(),
                  engine::format("Quà đăng nhập liên tục — đang ở ngày %d", {c.shown_day}));
        ASSERT_EQ(window->login_cells().size(), 7u);
        for (int d = 0; d < 7; ++d) {
            const engine::PanelContainer& cell = *window->login_cells()[static_cast<size_t>(d)];
            // Cells up to and including the current one count as reached. For streak 3, cells 0 to
            // 2 have the reached background and cell 2 alone has the current border.
            const bool reached = d <= c.current;
            EXPECT_EQ(cell.style()->bg_color(), reached ? DailyWindow::REACHED_BG : DailyWindow::AHEAD_BG)
                << "streak " << c.streak << " day " << d;
            EXPECT_EQ(cell.style()->border_color(),
                      d == c.current ? DailyWindow::CURRENT_BORDER : DailyWindow::OTHER_BORDER)
                << "streak " << c.streak << " day " << d;
            // The text is expected as the cell's first child; a different node there gives null
            // and ends the test before it is used.
            const auto* text = dynamic_cast<const engine::Label*>(cell.get_children().front());
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(
                text->text(),
                engine::format("Ngày %d%s\n%s",
                               {d + 1, reached ? " ✔" : "",
                                DailyState::describe(DailyState::LOGIN_REWARDS[static_cast<size_t>(d)])}));
        }
    }
}

TEST_F(DailyWindowTest, ProgressMadeWhileOpenShowsAtOnceAndLabelsLetThePointerThrough) {
    set_tasks();
    open();
    // Called without an amount, add() counts one, which is enough for the boss target of 1. The
    // step after it gives the open window its chance to refresh.
    daily().add("boss");
    step();
    EXPECT_EQ(window->task_labels()[1]->text(), "Hạ 1 boss bất kỳ   1/1");
    EXPECT_EQ(window->task_labels()[1]->font_color(), DailyWindow::DONE_COLOR);
    EXPECT_FALSE(window->task_buttons()[1]->is_disabled());
    // Labels ignore the pointer so that it reaches what lies under them, while the claim button
    // must stop it to receive clicks.
    EXPECT_EQ(window->task_labels()[1]->mouse_filter, engine::MouseFilter::ignore);
    EXPECT_EQ(window->title()->mouse_filter, engine::MouseFilter::ignore);
    EXPECT_EQ(window->task_buttons()[1]->mouse_filter, engine::MouseFilter::stop);

    window->set_visible(false);
    engine::Label* before = window->task_labels()[0];
    daily().add("kills", 3);
    EXPECT_EQ(window->task_labels()[0], before) << "a hidden window does not rebuild";
}

}  // namespace
}  // namespace lomavia
