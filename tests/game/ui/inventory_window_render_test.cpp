// The inventory window as drawn: centred on the screen over the game, a worn
// piece framed in its rarity colour, an empty bag cell in the empty border.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "game/ui/item_tooltip.hpp"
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

TEST_F(InventoryWindowRenderTest, TooltipIsDrawnBesideThePointer) {
    inv().equipped[static_cast<size_t>(ItemSlot::weapon)] = item(ItemSlot::weapon, 1, 10);
    inv().add(item(ItemSlot::weapon, 5, 50, 30));
    inventory_key();
    const engine::Image before = draw("inventory_before_tooltip.png");
    const Vector2 at = centre(*window->bag_slot(0));
    move(at);
    ASSERT_TRUE(hud->tooltip->is_visible());
    const engine::Image img = draw("inventory_tooltip.png");
    const engine::Rect2 tip = hud->tooltip->get_global_rect();
    EXPECT_FLOAT_EQ(tip.position.y, at.y + 18.0f);
    EXPECT_LE(tip.position.x + tip.size.x, 1280.0f - 4.0f);
    // Inside its border at the lower right, under the text: the panel's
    // colour over what was drawn there before.
    const Vector2 probe{tip.position.x + tip.size.x - 4.0f, tip.position.y + tip.size.y - 4.0f};
    const auto under = before.rgba8(static_cast<int>(probe.x), static_cast<int>(probe.y));
    const Color bg = UIStyle::PANEL_BG;
    const auto mix = [&](float panel, uint8_t below) {
        return panel * bg.a + below / 255.0f * (1.0f - bg.a);
    };
    const Color want(mix(bg.r, under[0]), mix(bg.g, under[1]), mix(bg.b, under[2]));
    EXPECT_FALSE(near(before, probe, want)) << "a probe that tells the tooltip from what is under it";
    EXPECT_TRUE(near(img, probe, want));
}

}  // namespace
}  // namespace lomavia
