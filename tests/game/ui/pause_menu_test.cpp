// The pause menu of a game in progress: the close key opens it only when no
// window is open, pauses the whole tree while it is shown, steps back one
// level per press, shows the hero's statistics, and saves before leaving
// for the title screen or quitting.
#include "game/ui/pause_menu.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/settings_panel.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

// Runs a real Hud with its hero and takes the menu from it, so that the keys travel the same way
// as in the game: through the tree's input and not by calls on the menu.
class PauseMenuTest : public test::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        hero = add_player("Lan");
        auto h = std::make_unique<Hud>();
        // The hero is handed over before the Hud enters the tree, so it is there from the Hud's
        // first frame.
        h->player = hero;
        hud = tree->root()->add_child(std::move(h));
        step();
        menu = hud->pause_menu;
        ASSERT_NE(menu, nullptr);
    }
    // A key pressed in one frame and released in the next, as the window delivers it.
    void press_key(int scancode, int keycode) {
        // Press and release each get a frame of their own, so one call is one whole key press and
        // the next call counts as a new one.
        for (bool down : {true, false}) {
            tree->begin_frame();
            tree->push_input(engine::InputEvent::key(scancode, down, false, keycode));
            step();
        }
    }
    void escape() { press_key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE); }
    // Finds a button by its node name, not by its label, and only inside the menu panel. The
    // result is null if there is none, and the tests use it without asking.
    engine::Button* button(std::string_view name) const {
        return dynamic_cast<engine::Button*>(menu->menu_panel()->find_child(name));
    }
    bool shown() const { return menu->is_visible(); }

    test::FakePlayer* hero = nullptr;
    Hud* hud = nullptr;
    PauseMenu* menu = nullptr;
};

TEST_F(PauseMenuTest, CloseKeyPausesEverythingButTheMenuUntilPressedAgain) {
    EXPECT_FALSE(shown());
    // Later children are drawn over earlier ones, so the menu has to be the last.
    EXPECT_EQ(hud->get_child(hud->get_child_count() - 1), menu) << "drawn over the fade";

    escape();
    ASSERT_TRUE(shown());
    EXPECT_TRUE(tree->is_paused());
    EXPECT_TRUE(menu->menu_panel()->is_visible());
    EXPECT_FALSE(menu->settings()->is_visible());
    // The menu is a child of the Hud, yet it must go on while the Hud stands still; otherwise the
    // second Escape could not reach it and the game would stay paused.
    EXPECT_FALSE(hero->can_process());
    EXPECT_FALSE(hud->can_process());
    EXPECT_TRUE(menu->can_process());
    EXPECT_TRUE(menu->settings()->can_process());
    const double clock = game->day_time;
    // Sixty frames would move the clock of a running game, so an unchanged `day_time` shows that
    // the pause reaches it.
    frames(60);
    EXPECT_DOUBLE_EQ(game->day_time, clock) << "the day stands still";

    escape();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(tree->is_paused());
    EXPECT_TRUE(hero->can_process());

    // The phone's back button and the resume button act the same way.
    tree->os().back_requested.emit();
    EXPECT_TRUE(shown());
    button("Resume")->pressed.emit();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(tree->is_paused());
}

TEST_F(PauseMenuTest, OpenDialogueTakesTheFirstEscapeAndTheSecondOpensTheMenu) {
    // With a dialogue open, one Escape may do one thing only: close the box. The menu and the
    // pause have to wait for the second press.
    hud->dialog->show_dialog("Trưởng Làng", "Chào con!", {{"Tạm biệt"}});
    step();
    escape();
    EXPECT_FALSE(hud->dialog->is_visible());
    EXPECT_FALSE(shown());
    EXPECT_FALSE(tree->is_paused());
    escape();
    EXPECT_TRUE(shown());
    EXPECT_TRUE(tree->is_paused());
}

TEST_F(PauseMenuTest, EscapeFromTheSettingsReturnsToTheMenuBeforeResuming) {
    escape();
    // The signal is sent directly, so the test does not depend on where the button lies.
    button("Settings")->pressed.emit();
    EXPECT_FALSE(menu->menu_panel()->is_visible());
    EXPECT_TRUE(menu->settings()->is_visible());

    escape();
    EXPECT_TRUE(shown());
    EXPECT_TRUE(tree->is_paused());
    EXPECT_TRUE(menu->menu_panel()->is_visible());
    EXPECT_FALSE(menu->settings()->is_visible());
    // The panel was left by Escape and not through `done`, so no settings file may appear.
    EXPECT_FALSE(std::filesystem::exists(file("settings.cfg"))) << "leaving by Escape writes nothing";

    // "Xong" also brings the menu back.
    button("Settings")->pressed.emit();
    menu->settings()->done();
    EXPECT_TRUE(menu->menu_panel()->is_visible());
    EXPECT_TRUE(tree->is_paused());

    escape();
    EXPECT_FALSE(shown());
    EXPECT_FALSE(tree->is_paused());
}

TEST_F(PauseMenuTest, StatisticsLinesReadTheHerosCountersWithZeroForMissingOnes) {
    KillStats& s = hero->progress.stats;
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds; the line drops the seconds and pads the
    // minutes, "1h 02m". Deaths are left unset and must read as 0.
    s.play_time = 3725.0;
    s.kills = 12;
    s.chests = 3;
    s.world_bosses = 1;
    escape();
    EXPECT_EQ(menu->stats_label()->text(),
              "Thời gian chơi 1h 02m  •  Hạ 12 quái  •  Gục 0 lần\n"
              "Rương đã mở 3  •  Boss thế giới 1  •  Lực chiến " +
                  std::to_string(hero->combat_power()) + "  •  Tự lưu mỗi phút");
}

TEST_F(PauseMenuTest, ReturnToTitleSavesUnpausesAndChangesScene) {
    // An empty node under the name "title" is enough for the change of scene to have somewhere to
    // go.
    tree->register_scene("title", [] { return std::make_unique<engine::Node>("Title"); });
    escape();
    button("Title")->pressed.emit();
    // The scene is read after one more frame, which gives the requested change time to take place.
    step();
    EXPECT_FALSE(tree->is_paused());
    ASSERT_NE(tree->current_scene(), nullptr);
    EXPECT_EQ(tree->current_scene()->name(), "Title");
    // Read back from the slot and not from memory, which proves that the save was made on the way
    // out.
    SaveRecord saved = game->read_slot(game->save_slot());
    EXPECT_EQ(saved.value("hero_name", ""), "Lan");
    EXPECT_FALSE(tree->quit_requested());
}

TEST_F(PauseMenuTest, SaveAndQuitEndsTheProgramWithoutAnUpload) {
    escape();
    button("Quit")->pressed.emit();
    EXPECT_TRUE(tree->quit_requested());
    EXPECT_EQ(game->read_slot(game->save_slot()).value("hero_name", ""), "Lan");
    // The counter on the account shows that quitting saves to the slot and does not ask for a
    // flush.
    EXPECT_EQ(account->flushes, 0);
}

}  // namespace
}  // namespace lomavia
