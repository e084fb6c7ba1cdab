// The inventory window as drawn: centred on the screen over the game, a worn
// piece framed in its rarity colour, an empty bag cell in the empty border.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/inventory_fixture.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Vector2;
using test::near;

class InventoryWindowRenderTest : public test::InventoryFixture<test::RenderFixture> {};

TEST_F(InventoryWindowRenderTest, WornPieceIsFramedInItsRarityColour) {
    inv().equipped[static_cast<size_t>(ItemSlot::weapon)] = item(ItemSlot::weapon, 6, 50);
    inv().add(item(ItemSlot::ring, 0, 1));
    inventory_key();
    const engine::Image img = draw("inventory_window.png");

    const engine::Rect2 window_rect = window->get_global_rect();
    EXPECT_NEAR(window_rect.position.x + window_rect.size.x * 0.5f, 640.0f, 1.0f) << "centred";
    const engine::Rect2 worn = window->worn_slot(ItemSlot::weapon)->get_global_rect();
    const Vector2 worn_edge{worn.position.x + 1.0f, worn.position.y + worn.size.y * 0.5f};
    const Rgba rarity = ItemDB::rarity_color(*inv().worn(ItemSlot::weapon));
    EXPECT_TRUE(near(img, worn_edge, Color(rarity.r, rarity.g, rarity.b)));
    const engine::Rect2 empty = window->bag_slot(7)->get_global_rect();
    EXPECT_TRUE(near(img, {empty.position.x + 1.0f, empty.position.y + empty.size.y * 0.5f},
                     InventoryWindow::EMPTY_BORDER));
    // Inside the panel, left of the paper doll: the panel's own background.
    EXPECT_TRUE(near(img, {window_rect.position.x + 4.0f, window_rect.position.y + window_rect.size.y * 0.5f},
                     test::over_black(UIStyle::PANEL_BG)));
}

}  // namespace
}  // namespace lomavia
