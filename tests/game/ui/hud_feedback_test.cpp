// The HUD's wiring: the game's feedback signals reach the HUD's pieces and
// age there every frame, the dialogue box blocks the hero and takes its
// number keys and clicks, and a map change starts the map banner.
#include <SDL.h>
#include <gtest/gtest.h>

#include "game/ui/centre_banner.hpp"
#include "game/ui/crit_flash.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/map_banner.hpp"
#include "game/ui/message_log.hpp"
#include "game/ui/popup_texts.hpp"
#include "game/ui/reward_column.hpp"
#include "game/ui/toast_column.hpp"
#include "game/world/world_map.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

// Tests the HUD without a hero, so whatever works here must not depend on one. The tree owns the
// HUD, and the member is a plain pointer that a test must replace or clear once the HUD is freed.
class HudTest : public test::UiFixture {
  protected:
    Hud* add_hud() {
        hud = tree->root()->add_child(std::make_unique<Hud>());
        step();
        // Reads off the sounds made on entering and drops them, so a later check sees only what
        // its own test has played.
        sounds_played();
        return hud;
    }
    std::vector<std::string> log_texts() const {
        std::vector<std::string> out;
        for (const auto& line : hud->log->lines()) out.push_back(line.label->text());
        return out;
    }
    // A key pressed in one frame and released in the next, as the window delivers it.
    void press_key(int scancode, int keycode) {
        for (bool down : {true, false}) {
            tree->begin_frame();
            tree->push_input(engine::InputEvent::key(scancode, down, false, keycode));
            step();
        }
    }

    Hud* hud = nullptr;
};

TEST_F(HudTest, EnteringRegistersTheHudUnderAnOpaqueCover) {
    add_hud();
    EXPECT_EQ(game->hud.get(), hud);
    EXPECT_FLOAT_EQ(hud->fade_alpha(), 1.0f);
    // Children are drawn in order, so the last ones lie on top. A child added after these two
    // would be drawn over the cover or the pause menu and break both checks.
    EXPECT_EQ(hud->get_child(hud->get_child_count() - 2)->name(), "FadeCover") << "drawn over every layer";
    EXPECT_EQ(hud->get_child(hud->get_child_count() - 1)->name(), "PauseMenu") << "but the pause menu";
    EXPECT_FALSE(hud->dialog->is_visible());
    // The dialogue keeps clicks from what lies behind it, while the log lets them pass through.
    EXPECT_EQ(hud->dialog->mouse_filter, engine::MouseFilter::stop);
    EXPECT_EQ(hud->log->mouse_filter, engine::MouseFilter::ignore);
}

TEST_F(HudTest, MessageLogSitsBottomLeftOrBottomRightInTouchMode) {
    for (bool touch : {false, true}) {
        // The mode is set before the HUD is made, and each mode gets a HUD of its own. The old one
        // is queued for deletion and goes during the step inside add_hud().
        game->settings.touch_controls = touch;
        if (hud) hud->queue_free();
        add_hud();
        const engine::Rect2 r = hud->log->get_global_rect();
        const engine::Rect2 column =
            dynamic_cast<engine::Control*>(hud->log->get_parent())->get_global_rect();
        // Over the skill bar's left end: at the screen's left edge, or in touch
        // mode left of the round buttons over the bar's right end.
        const float x = touch ? column.position.x : Hud::FRAME_MARGIN;
        EXPECT_FLOAT_EQ(r.position.x, x) << touch;
        if (touch) {
            EXPECT_FLOAT_EQ(column.end().x, Hud::SCREEN_W - Hud::FRAME_MARGIN)
                << "the column stands at the right";
        }
        EXPECT_FLOAT_EQ(column.end().y, Hud::SCREEN_H - Hud::FRAME_MARGIN) << touch;
        EXPECT_FLOAT_EQ(column.position.y, r.position.y) << "the log heads its column " << touch;
        EXPECT_EQ(r.size, engine::Vector2(MessageLog::LOG_WIDTH, MessageLog::LOG_HEIGHT)) << touch;
    }
}

TEST_F(HudTest, GameFeedbackReachesEachPieceAndAgesAwayFrameByFrame) {
    add_hud();
    game->message("Túi đồ đầy!");
    // The same message twice in a row makes one line with a counter, not two lines.
    game->message("Túi đồ đầy!");
    game->popup({100, 100}, "Né!");
    game->toast("Thành tựu", "");
    game->reward("+50 vàng");
    ItemRecord item;
    item.name = "Kiếm Rồng";
    item.rarity = 5;
    game->loot_announced.emit(item);
    game->crit_landed.emit();

    // No frame has run since the signals were sent, so each piece must have taken its own at once.
    // For the same reason the flash still stands at its peak.
    EXPECT_EQ(log_texts(), std::vector<std::string>{"Túi đồ đầy! ×2"});
    EXPECT_EQ(hud->popups->floats().size(), 1u);
    EXPECT_EQ(hud->toasts->cards().size(), 1u);
    EXPECT_EQ(hud->rewards->lines().size(), 1u);
    EXPECT_EQ(hud->banner->text(), CentreBanner::loot_text(item));
    EXPECT_FLOAT_EQ(hud->flash->modulate.a, CritFlash::PEAK);

    // No hero: the feedback still ages. 10.5 s outlives the log line, the
    // reward line and the popup.
    frames(630);
    EXPECT_TRUE(hud->log->lines().empty());
    EXPECT_TRUE(hud->rewards->lines().empty());
    EXPECT_TRUE(hud->popups->floats().empty());
    EXPECT_FLOAT_EQ(hud->flash->modulate.a, 0.0f);
}

// A connection that outlived the HUD would call into a destroyed object when the message or the
// critical hit is sent. The game's own handle to the HUD must turn null by itself.
TEST_F(HudTest, FreedHudNoLongerListens) {
    add_hud();
    hud->queue_free();
    step();
    // The step has destroyed the HUD, so the fixture's pointer must not be used any more.
    hud = nullptr;
    game->message("a");
    game->crit_landed.emit();
    step();
    EXPECT_EQ(game->hud.get(), nullptr);
}

TEST_F(HudTest, OpenDialogueBlocksTheHeroAndItsOptionRunsAfterClosing) {
    add_hud();
    std::vector<std::string> ran;
    // The first option notes whether the box is still visible when it runs. The expected "closed"
    // fixes the order: the box shuts first, then the option acts, so an option that opens another
    // dialogue would not have it shut again.
    hud->dialog->show_dialog(
        "Trưởng Làng", "Chào con!",
        {{"Nhận", [&] { ran.push_back(hud->dialog->is_visible() ? "open" : "closed"); }}, {"Tạm biệt"}});
    EXPECT_EQ(sounds_played(), std::vector<std::string>{"talk"});
    // The blocks on movement and attack are read after a frame has run with the box open.
    step();
    EXPECT_TRUE(game->input_blocked);
    EXPECT_TRUE(game->attack_blocked);

    press_key(SDL_SCANCODE_1, SDLK_1);
    EXPECT_EQ(ran, std::vector<std::string>{"closed"});
    EXPECT_FALSE(game->input_blocked);
    EXPECT_FALSE(game->attack_blocked);

    // A click on an option's button works through the pointer rules.
    hud->dialog->show_dialog("Trưởng Làng", "Chào con!", {{"Nhận", [&] { ran.push_back("clicked"); }}});
    step();
    click(centre(*hud->dialog->option_buttons().at(0)));
    // The list still holds "closed" from the first dialogue, so only its last entry is compared.
    EXPECT_EQ(ran.back(), "clicked");
    EXPECT_FALSE(hud->dialog->is_visible());
}

// Both ways of closing share one counter, which must still be 0 at the end: closing is not the
// same as choosing. close_windows() hides the box at once, without a frame in between.
TEST_F(HudTest, CloseWindowsAndTheCloseKeyShutTheDialogueWithoutItsOption) {
    add_hud();
    int runs = 0;
    const std::vector<DialogOption> options = {{"Nhận", [&] { ++runs; }}};

    hud->dialog->show_dialog("A", "t", options);
    hud->close_windows();
    EXPECT_FALSE(hud->dialog->is_visible());

    hud->dialog->show_dialog("A", "t", options);
    step();
    press_key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    EXPECT_FALSE(hud->dialog->is_visible());
    EXPECT_FALSE(game->input_blocked);
    EXPECT_EQ(runs, 0);
}

TEST_F(HudTest, SetMapNamesTheMapAndStartsItsBanner) {
    add_hud();
    WorldMap map;
    map.build("forest");
    hud->set_map(&map);
    EXPECT_EQ(hud->world_map(), &map);
    EXPECT_EQ(hud->map_banner->text(), MapBanner::banner_text(map.def));
    // Sixty frames are one second: the fade-in is over and the banner still stands at full
    // strength.
    frames(60);
    EXPECT_FLOAT_EQ(hud->map_banner->modulate.a, 1.0f) << "faded in after 0.5 s";
}

}  // namespace
}  // namespace lomavia
