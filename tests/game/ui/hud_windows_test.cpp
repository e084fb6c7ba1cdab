// The HUD's window manager: the inventory opens and closes by its key and
// its menu button, stops the hero's attacks but not its walking while open,
// is closed by the close key before the pause menu can open, leaves the
// dialogue box's keys alone, and the item tooltip follows what is hovered.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/core/game.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/item_tooltip.hpp"
#include "game/ui/menu_grid.hpp"
#include "game/ui/pause_menu.hpp"
#include "tests/game/ui/inventory_fixture.hpp"

namespace lomavia {
namespace {

// open() reads only the inventory's own window, which the fixture looked up; any_window_open()
// asks the HUD about its windows in general.
class HudWindowsTest : public test::InventoryFixture<> {
  protected:
    bool open() const { return window->is_visible(); }
};

TEST_F(HudWindowsTest, InventoryKeyTogglesTheWindowThatBlocksOnlyAttacks) {
    EXPECT_FALSE(open());
    EXPECT_FALSE(hud->any_window_open());
    // The item goes straight into the vector and no change signal is emitted, so the 1/30 in the
    // title below can only come from a refresh made while opening.
    inv().items.push_back(item(ItemSlot::ring, 1, 3));

    // The helper sends a press in one frame and a release in the next, so the window has to toggle
    // once per pair; toggling on both would leave it closed here.
    inventory_key();
    ASSERT_TRUE(open());
    EXPECT_FALSE(window->shop_mode);
    EXPECT_EQ(window->bag_title()->text(), "Túi đồ  1/30") << "refreshed on opening";
    EXPECT_TRUE(hud->any_window_open());
    // Two separate flags are at work: an open inventory raises attack_blocked alone, while the
    // dialogue box in a later test raises input_blocked.
    EXPECT_TRUE(game->attack_blocked);
    EXPECT_FALSE(game->input_blocked) << "the hero still walks";

    inventory_key();
    EXPECT_FALSE(open());
    EXPECT_FALSE(hud->any_window_open());
    EXPECT_FALSE(game->attack_blocked);
}

TEST_F(HudWindowsTest, MenuButtonTogglesTheInventoryAndAnotherWindowTakesItsPlace) {
    engine::Button* bag_button = hud->menu->buttons()[0];
    // Buttons and entries are matched by index, so this stops the test if the order of the entries
    // changes, before another entry's button gets clicked.
    ASSERT_EQ(MenuGrid::ENTRIES[0].window, "inventory");
    click(centre(*bag_button));
    ASSERT_TRUE(open());

    hud->menu->window_requested.emit("nowhere");  // no such window: nothing changes
    EXPECT_TRUE(open());
    hud->menu->window_requested.emit("daily");
    EXPECT_FALSE(open());
    // The name requested and the name looked up differ: "daily" opens the window found under
    // "daily_window".
    ASSERT_NE(hud->window("daily_window"), nullptr);
    EXPECT_TRUE(hud->window("daily_window")->is_visible());
    // Asking for the open window again closes it, and the inventory it displaced does not come
    // back.
    hud->menu->window_requested.emit("daily");
    EXPECT_FALSE(hud->any_window_open());

    click(centre(*bag_button));
    EXPECT_TRUE(open());
    click(centre(*bag_button));
    EXPECT_FALSE(open());
}

TEST_F(HudWindowsTest, CloseKeyClosesTheWindowBeforeThePauseMenuOpens) {
    inventory_key();
    ASSERT_TRUE(open());
    // Each Escape does one thing. The first is used up by the open window, so the menu stays
    // hidden and the tree keeps running; only the second, with no window left, reaches the pause
    // menu.
    escape();
    EXPECT_FALSE(open());
    EXPECT_FALSE(hud->pause_menu->is_visible());
    EXPECT_FALSE(tree->is_paused());
    escape();
    EXPECT_TRUE(hud->pause_menu->is_visible());
    hud->pause_menu->resume();
}

TEST_F(HudWindowsTest, DialogueBoxTakesTheKeysWhileOpen) {
    hud->dialog->show_dialog("Trưởng Làng", "Chào con!", {{"Tạm biệt"}});
    step();
    // With the dialogue up the inventory key is swallowed, so the window has to stay shut even
    // though the HUD still receives the frames.
    inventory_key();
    EXPECT_FALSE(open());
    EXPECT_TRUE(game->input_blocked);
    // close_windows() ends the dialogue as well as the windows, and the input block must be gone
    // one frame later, or the hero could no longer be moved.
    hud->close_windows();
    step();
    EXPECT_FALSE(hud->dialog->is_visible());
    EXPECT_FALSE(game->input_blocked);
}

TEST_F(HudWindowsTest, ClosingTheWindowsLeavesShopModeAndHidesTheTooltip) {
    inventory_key();
    window->shop_mode = true;
    inv().items.push_back(item(ItemSlot::ring, 1, 3));
    // The signal is emitted by hand with the item in the bag, so the tooltip appears without any
    // pointer movement.
    window->hovered.emit(inv().items[0], nullptr);
    ASSERT_TRUE(hud->tooltip->is_visible());
    hud->close_windows();
    EXPECT_FALSE(open());
    EXPECT_FALSE(window->shop_mode);
    EXPECT_FALSE(hud->tooltip->is_visible());
}

TEST_F(HudWindowsTest, TooltipComparesBagItemsWithTheWornPieceOnly) {
    // The worn pieces are an array indexed by the slot's enum value, hence the cast. The worn
    // weapon has rarity 1 and the one in the bag rarity 4 and level 30, which gives the tooltip a
    // comparison, set lines and a level warning to show.
    inv().equipped[static_cast<size_t>(ItemSlot::weapon)] = item(ItemSlot::weapon, 1, 10);
    inv().items.push_back(item(ItemSlot::weapon, 4, 25, 30));
    // Both lists were written directly, so the change has to be announced by hand.
    inv().changed.emit();
    inventory_key();

    move(centre(*window->bag_slot(0)));
    ASSERT_TRUE(hud->tooltip->is_visible());
    EXPECT_EQ(hud->tooltip->title()->text(), ItemDB::display_name(inv().items[0]));
    const std::string right = hud->tooltip->right()->text();
    EXPECT_NE(right.find("So với đồ đang mặc:"), std::string::npos) << right;
    EXPECT_NE(right.find("Bộ "), std::string::npos) << "rarity 4 has set lines";
    // The fixture's hero is level 10, below the 30 this item asks for.
    EXPECT_NE(right.find("Cần cấp 30!"), std::string::npos);
    EXPECT_NE(hud->tooltip->left()->text().find("Dành cho: Chiến Binh"), std::string::npos);

    move(centre(*window->worn_slot(ItemSlot::weapon)));
    ASSERT_TRUE(hud->tooltip->is_visible());
    // A worn piece would be compared with itself, so the comparison heading must be missing when
    // the pointer is on the worn slot.
    EXPECT_EQ(hud->tooltip->right()->text().find("So với"), std::string::npos);
    EXPECT_EQ(hud->tooltip->right()->text().find("Bộ "), std::string::npos) << "rarity 1 has none";

    // This point near the screen's corner lies over no slot, so the hover ends and the tooltip
    // goes with it.
    move({5.0f, 5.0f});
    EXPECT_FALSE(hud->tooltip->is_visible());
}

TEST_F(HudWindowsTest, TouchTapOutsideTheWindowClosesIt) {
    game->settings.touch_controls = true;
    // Press and release go into separate frames, each begun before its event is pushed, so that
    // the HUD sees a touch start at one point and end at another.
    const auto touch = [&](engine::Vector2 down, engine::Vector2 up) {
        tree->begin_frame();
        tree->push_input(engine::InputEvent::touch(0, true, down.x, down.y));
        step();
        tree->begin_frame();
        tree->push_input(engine::InputEvent::touch(0, false, up.x, up.y));
        step();
    };
    inventory_key();
    const engine::Vector2 outside{5.0f, 360.0f};
    touch(outside, outside + engine::Vector2(30.0f, 0.0f));
    EXPECT_TRUE(open()) << "a drag is no tap";
    // Both ends of the touch have to lie outside the window. This case and the next each put one
    // end inside, and either is enough to keep it open.
    touch(outside, centre(*window));
    EXPECT_TRUE(open()) << "released inside";
    touch(centre(*window), outside);
    EXPECT_TRUE(open()) << "pressed inside";
    // 20 units of travel still count as a tap while the 30 above did not, so the limit lies
    // between them.
    touch(outside, outside + engine::Vector2(20.0f, 0.0f));
    EXPECT_FALSE(open());
    EXPECT_FALSE(hud->pause_menu->is_visible()) << "the tap closed the window only";
}

// On a window twice the base size a tap in a window's middle lies at twice
// the panel's interface coordinates; read raw, it counted as outside and
// closed the window it was meant for.
TEST_F(HudWindowsTest, TouchTapsAreReadInInterfaceUnitsOnAnyWindowSize) {
    game->settings.touch_controls = true;
    engine::CanvasRenderer::set_viewport_size({2560.0f, 1440.0f});
    // Takes window pixels, not interface units; on this viewport one unit is two pixels.
    const auto tap = [&](engine::Vector2 pixels) {
        for (bool down : {true, false}) {
            tree->begin_frame();
            tree->push_input(engine::InputEvent::touch(0, down, pixels.x, pixels.y));
            step();
        }
    };
    // The achievement window lets the pointer through, so its taps reach the HUD.
    hud->toggle_window("achievements");
    step();
    GameWindow* achievements = hud->window("achievements");
    ASSERT_TRUE(achievements->is_visible());
    // centre() answers in interface units, so it is doubled to get pixels. A centre at (640, 360)
    // is tapped at (1280, 720), which read raw would be the far corner of a 1280 by 720 screen.
    tap(centre(*achievements) * 2.0f);
    EXPECT_TRUE(achievements->is_visible()) << "a tap inside the window";
    // Halved, this is (5, 360), the same spot at the left edge that the previous test uses as
    // outside.
    tap({10.0f, 720.0f});
    EXPECT_FALSE(achievements->is_visible()) << "a tap beside it";
}

// The pointer moves in window pixels; the tooltip is placed in interface
// units, 18 units right of and below the pointer.
TEST_F(HudWindowsTest, TooltipFollowsThePointerOnAnyWindowSize) {
    engine::CanvasRenderer::set_viewport_size({2560.0f, 1440.0f});
    hud->tooltip->show_item(item(ItemSlot::ring, 1, 3), nullptr, *hero);
    move({400.0f, 300.0f});
    ASSERT_TRUE(hud->tooltip->is_visible());
    // 400 / 2 + 18 = 218 across and 300 / 2 + 18 = 168 down: the pointer is scaled first and the
    // offset added afterwards, so the gap does not shrink or grow with the window.
    EXPECT_FLOAT_EQ(hud->tooltip->get_position().x, 218.0f);
    EXPECT_FLOAT_EQ(hud->tooltip->get_position().y, 168.0f);
}

TEST_F(HudWindowsTest, TooltipStaysInsideTheScreen) {
    ItemTooltip tip;
    tip.set_size({500.0f, 200.0f});
    // The size is read back instead of taken as 500 by 200, so the expected position holds even if
    // the control settles on another size.
    const engine::Vector2 size = tip.get_size();
    // 1270 + 18 would start the tooltip beyond the right edge, so it is pushed back until 4 units
    // remain free; at 500 by 200 that puts it at (776, 516).
    tip.follow({1270.0f, 710.0f}, {1280.0f, 720.0f});
    EXPECT_FLOAT_EQ(tip.get_position().x, 1280.0f - size.x - 4.0f);
    EXPECT_FLOAT_EQ(tip.get_position().y, 720.0f - size.y - 4.0f);
    tip.follow({100.0f, 50.0f}, {1280.0f, 720.0f});
    EXPECT_FLOAT_EQ(tip.get_position().x, 118.0f);
    EXPECT_FLOAT_EQ(tip.get_position().y, 68.0f);
}

}  // namespace
}  // namespace lomavia
