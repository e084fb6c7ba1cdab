// Where the real HUD puts its windows and panels: the tall windows open at
// their content's height, the shop and the inventory side by side stay on
// screen, and the layers stack so that nothing important hides under a
// window.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/button.hpp"
#include "game/ui/auto_scroll.hpp"
#include "game/ui/boss_bar.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/item_tooltip.hpp"
#include "game/ui/reward_column.hpp"
#include "game/ui/shop_window.hpp"
#include "game/ui/tutorial.hpp"
#include "tests/game/ui/inventory_fixture.hpp"

namespace lomavia {
namespace {

AutoScroll* scroll_box_of(engine::Node& node) {
    if (auto* box = dynamic_cast<AutoScroll*>(&node)) return box;
    for (engine::Node* child : node.get_children())
        if (AutoScroll* box = scroll_box_of(*child)) return box;
    return nullptr;
}

class HudLayoutTest : public test::InventoryFixture<> {
  protected:
    // The box is as tall as its content allows on this screen (or the
    // screen less the reserve), and its window is at least that tall.
    void expect_fitted(engine::Control& window, const std::string& what) {
        AutoScroll* box = scroll_box_of(window);
        ASSERT_NE(box, nullptr) << what;
        const float content_h = box->content()->get_combined_minimum_size().y;
        const float max_h = std::max(AutoScroll::MIN_HEIGHT, Hud::SCREEN_H - box->reserve);
        EXPECT_GT(content_h, 100.0f) << what << " has rows to show";
        EXPECT_FLOAT_EQ(box->get_combined_minimum_size().y, std::min(content_h, max_h)) << what;
        EXPECT_GE(box->get_size().y, box->get_combined_minimum_size().y) << what;
        EXPECT_GE(window.get_size().y, box->get_size().y) << what;
    }
};

// The HUD adds its windows hidden and they fill their columns only when
// opened; the scroll box once measured the empty column and kept that
// height, so the pet, soul and challenge windows opened as thin strips.
TEST_F(HudLayoutTest, TallWindowsOpenAtTheirContentsHeight) {
    struct Case {
        const char* field;
        const char* toggle_id;
    };
    for (const Case& c :
         {Case{"pets", "pets"}, Case{"souls", "soul"}, Case{"challenges", ""}, Case{"guild", "guild"}}) {
        GameWindow* w = hud->window(c.field);
        ASSERT_NE(w, nullptr) << c.field;
        if (*c.toggle_id)
            hud->toggle_window(c.toggle_id);
        else
            hud->open_window(c.field);
        step();
        ASSERT_TRUE(w->is_visible()) << c.field;
        expect_fitted(*w, c.field);
        hud->close_windows();
        step();
    }
    hud->open_shop("shop_gear", "Thợ Rèn");
    step();
    expect_fitted(*hud->shop, "the smith's shop");
}

// The shop and the inventory beside it once ran 32 px past the right edge,
// cutting off the bag's last column and the quick-sell button.
TEST_F(HudLayoutTest, ShopAndInventorySideBySideStayOnScreen) {
    fill_bag(30);
    hud->open_shop("shop_gear", "Thợ Rèn");
    step();
    ASSERT_TRUE(hud->shop->is_visible());
    ASSERT_TRUE(window->is_visible());
    ASSERT_TRUE(window->shop_mode);
    const engine::Rect2 shop = hud->shop->get_global_rect();
    const engine::Rect2 bag = window->get_global_rect();
    EXPECT_GE(shop.position.x, 0.0f);
    EXPECT_LE(shop.end().x, bag.position.x) << "the shop stands left of the inventory";
    EXPECT_LE(shop.end().x, Hud::SCREEN_W);
    EXPECT_LE(bag.end().x, Hud::SCREEN_W);
    EXPECT_LE(bag.end().y, Hud::SCREEN_H);
    EXPECT_LE(window->quick_sell_button()->get_global_rect().end().x, Hud::SCREEN_W);
}

// The windows row was built over the tutorial, boss and reward rows, so a
// tall window covered them, and the item tooltip under the dialogue box.
TEST_F(HudLayoutTest, LayersStackWindowsUnderTheRowsAndTheTooltipOverTheDialogue) {
    const auto index = [&](const engine::Node* layer_or_child) {
        const engine::Node* n = layer_or_child;
        while (n && n->get_parent() != hud->root) n = n->get_parent();
        EXPECT_NE(n, nullptr);
        return n ? n->get_index() : -1;
    };
    const int windows = index(hud->inventory);
    EXPECT_EQ(index(hud->shop), windows);
    EXPECT_LT(windows, index(hud->tutorial));
    EXPECT_LT(index(hud->tutorial), index(hud->boss_bar));
    EXPECT_LT(index(hud->boss_bar), index(hud->rewards));
    EXPECT_LT(index(hud->rewards), index(hud->dialog));
    EXPECT_LT(index(hud->dialog), index(hud->tooltip));
}

// Only the boss bar pushed the reward lines down; they drew over the hint.
TEST_F(HudLayoutTest, RewardLinesStandBelowTheTutorialBar) {
    hud->tutorial->set_step(0);
    game->reward("+10 vàng");
    step();
    step();
    ASSERT_TRUE(hud->tutorial->is_visible_in_tree());
    const float bar_bottom = hud->tutorial->get_global_rect().end().y;
    EXPECT_GT(bar_bottom, Hud::FRAME_MARGIN);
    EXPECT_FLOAT_EQ(hud->rewards->get_global_rect().position.y, bar_bottom + RewardColumn::BELOW_GAP);
}

}  // namespace
}  // namespace lomavia
