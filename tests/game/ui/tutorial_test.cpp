// The tutorial's hint bar: each step ends on its own test (a walk, the first
// quest taken, leaving the village, kills, a dash or time, the bag, time),
// sounds once as the next begins, shows its counter and wording (touch or
// keyboard as the step appears), stops in instance runs and is gone for good
// once finished or skipped.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/actors/hero_motor.hpp"
#include "game/systems/quest_log.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/inventory_window.hpp"
#include "game/ui/tutorial.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// Tests put the hero on a chosen step, change one thing in the game state and run frames until the
// bar notices. The bar's time is the sum of frame deltas, 1/60 s each, and not the test clock,
// which UiFixture::step moves 0.05 s per frame. Sounds are read from a log that each reading
// empties.
class TutorialTest : public test::UiFixture {
  protected:
    void SetUp() override {
        test::UiFixture::SetUp();
        hero = add_player();
        // Set before the HUD exists, so the walking step measures from here: x 447 is 47 px away
        // and not enough, x 449 is 49 px and is.
        hero->position = {400, 300};
        scene = hero->get_parent();
        auto made = std::make_unique<Hud>();
        made->player = hero;
        hud = tree->root()->add_child(std::move(made));
        step();
        // Empties the log, so sounds from setting up don't count in a test.
        sounds_played();
    }
    Tutorial& bar() const { return *hud->tutorial; }
    // Starts the hero at `index` with no sound of it left over.
    void begin_at(int index) {
        bar().set_step(index);
        step();
        sounds_played();
    }
    void run_for(double seconds) {
        // Adding 0.5 rounds to the nearest frame; a product such as 0.6 * 60 could otherwise fall
        // just under 36 and lose a frame.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) step();
    }

    test::FakePlayer* hero = nullptr;
    engine::Node* scene = nullptr;
    Hud* hud = nullptr;
};

TEST_F(TutorialTest, TheBarShowsTheFirstStepCentredUnderTheTopEdge) {
    ASSERT_NE(hud->tutorial, nullptr);
    EXPECT_TRUE(bar().is_visible());
    EXPECT_EQ(bar().counter().text(), "Hướng dẫn 1/9");
    EXPECT_EQ(bar().text().text(), "Dùng WASD (hoặc phím mũi tên) để di chuyển.");
    const engine::Rect2 r = bar().get_global_rect();
    EXPECT_FLOAT_EQ(r.position.y, Hud::FRAME_MARGIN);
    EXPECT_NEAR(r.position.x + r.size.x * 0.5f, Hud::SCREEN_W * 0.5f, 1.0f);
    EXPECT_GE(bar().text().get_global_rect().size.x, Tutorial::TEXT_MIN_WIDTH);
}

TEST_F(TutorialTest, TheBarFadesInOverFourTenthsOfASecond) {
    begin_at(2);
    EXPECT_LT(bar().modulate.a, 0.1f);
    run_for(0.2);
    // The tolerance leaves room for the frame run by begin_at: 13 frames are 0.217 s, or 0.54 of
    // the fade.
    EXPECT_NEAR(bar().modulate.a, 0.5f, 0.06f);
    run_for(0.25);
    EXPECT_FLOAT_EQ(bar().modulate.a, 1.0f);
}

TEST_F(TutorialTest, WalkingMoreThan48PxEndsTheFirstStepWithOneSound) {
    hero->position = {447, 300};
    step();
    EXPECT_EQ(bar().step(), 0);
    hero->position = {449, 300};
    step();
    step();
    EXPECT_EQ(bar().step(), 1);
    EXPECT_EQ(sounds_played(), std::vector<std::string>{"ui_accept"});
    EXPECT_EQ(bar().counter().text(), "Hướng dẫn 2/9");
}

TEST_F(TutorialTest, TakingTheFirstQuestEndsStepOneWhereverTheHeroStands) {
    begin_at(1);
    // Far beyond the 48 px that end the walking step, and a full second passes as well; neither
    // may end this one.
    hero->position = {2000, 2000};
    run_for(1.0);
    EXPECT_EQ(bar().step(), 1);
    hero->quests->accept();
    step();
    EXPECT_EQ(bar().step(), 2);
}

TEST_F(TutorialTest, LeavingTheVillageEndsStepTwo) {
    begin_at(2);
    run_for(0.5);
    EXPECT_EQ(bar().step(), 2);
    game->current_map = "meadow";
    step();
    EXPECT_EQ(bar().step(), 3);
}

TEST_F(TutorialTest, ThreeKillsCountedFromTheStepsStartEndStepThree) {
    // Must come before begin_at, as the step takes its starting count when it begins. From 40, a
    // count of 42 is two kills and 43 is the third.
    hero->progress.stats.kills = 40;
    begin_at(3);
    hero->progress.stats.kills = 42;
    step();
    EXPECT_EQ(bar().step(), 3);
    hero->progress.stats.kills = 43;
    step();
    EXPECT_EQ(bar().step(), 4);
}

TEST_F(TutorialTest, ADashEndsStepFourAtOnce) {
    begin_at(4);
    ASSERT_NE(hero->motor(), nullptr);
    // Without a dash this step lasts 14 s, so an end within two frames can only come from the
    // dash.
    hero->motor()->try_dash({1, 0});
    step();
    step();
    EXPECT_EQ(bar().step(), 5);
}

TEST_F(TutorialTest, TheTimedStepsEndAfterTheirShownTime) {
    struct Case {
        int step;
        double seconds;
    };
    // Each case stops half a second short and then runs 0.6 s, which lands about 0.1 s past the
    // limit. The last one goes from 8 to 9, which equals STEP_COUNT.
    for (const Case& c : {Case{4, 14.0}, Case{5, 25.0}, Case{6, 40.0}, Case{7, 30.0}, Case{8, 14.0}}) {
        begin_at(c.step);
        run_for(c.seconds - 0.5);
        EXPECT_EQ(bar().step(), c.step) << "before the time of step " << c.step;
        run_for(0.6);
        EXPECT_EQ(bar().step(), c.step + 1) << "after the time of step " << c.step;
    }
}

TEST_F(TutorialTest, OpeningTheBagEndsStepFive) {
    begin_at(5);
    hud->toggle_window("inventory");
    step();
    step();
    EXPECT_EQ(bar().step(), 6);
}

TEST_F(TutorialTest, AfterTheLastStepTheBarIsGoneForGoodWithoutASound) {
    begin_at(8);
    run_for(14.2);
    EXPECT_EQ(bar().step(), Tutorial::STEP_COUNT);
    EXPECT_FALSE(bar().is_visible());
    EXPECT_TRUE(sounds_played().empty());
    // A walk this long would end the first step, so a tutorial that had started over would show it
    // here.
    hero->position = {900, 900};
    run_for(1.0);
    EXPECT_EQ(bar().step(), Tutorial::STEP_COUNT);
}

TEST_F(TutorialTest, SkippingHidesTheBarAtOnceForGoodAndSilently) {
    begin_at(3);
    click(centre(bar().skip_button()));
    EXPECT_EQ(bar().step(), Tutorial::DONE);
    // The skip is also written to the hero's progress record, the part that gets saved.
    EXPECT_EQ(hero->progress.tutorial, Tutorial::DONE);
    EXPECT_FALSE(bar().is_visible());
    EXPECT_TRUE(sounds_played().empty());
}

TEST_F(TutorialTest, DuringARunTheBarIsHiddenAndItsClockStands) {
    begin_at(4);
    run_for(5.0);
    game->instance = scene->add_child(std::make_unique<engine::Node>("Run"));
    // With the 5 s before, this would pass the 14 s limit if the clock ran on while hidden.
    run_for(20.0);
    EXPECT_FALSE(bar().is_visible());
    EXPECT_EQ(bar().step(), 4);
    EXPECT_NEAR(bar().clock(), 5.0, 0.1);
    // The test doesn't reset the game's instance itself; freeing the node is what ends the run.
    game->instance.get()->queue_free();
    step();  // freed at the frame's end
    step();
    EXPECT_TRUE(bar().is_visible());
    // 5 + 8.5 is 13.5 s, still under 14; the next 0.6 s goes over it.
    run_for(8.5);
    EXPECT_EQ(bar().step(), 4) << "the clock went on from where it stood";
    run_for(0.6);
    EXPECT_EQ(bar().step(), 5);
}

TEST_F(TutorialTest, TheWordingFollowsTheTouchSettingAsEachStepAppears) {
    begin_at(2);
    game->settings.touch_controls = true;
    step();
    EXPECT_EQ(bar().text().text(), Tutorial::step_text(2, false)) << "the shown step keeps its wording";
    game->current_map = "meadow";
    step();
    step();
    EXPECT_EQ(bar().text().text(),
              "Giữ nút Đánh để đánh — tự nhắm quái gần nhất. Chạm ô kỹ năng ở góc phải dưới "
              "để dùng kỹ năng.");
    game->settings.touch_controls = false;
    // Three more kills than at the start of step 3 end it, so step 4 appears with touch already
    // off and takes the keyboard wording.
    hero->progress.stats.kills += 3;
    step();
    step();
    EXPECT_EQ(bar().text().text(), Tutorial::step_text(4, false));
}

TEST_F(TutorialTest, AStepReachedIsTheHerosSavedProgress) {
    begin_at(6);
    // Goes through the save format and back, so the step has to survive both writing and reading.
    const nlohmann::json saved = hero->progress.to_save();
    EXPECT_EQ(ProgressRecord::from_save(saved, 1).tutorial, 6);
}

}  // namespace
}  // namespace lomavia
