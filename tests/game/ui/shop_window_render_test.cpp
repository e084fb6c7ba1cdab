// The shop window as drawn: on screen, left of the inventory in the
// windows row, an offered piece framed in its rarity colour on the panel's
// background.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "game/ui/shop_window.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/inventory_fixture.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;
using test::near;

class ShopWindowRenderTest : public test::InventoryFixture<test::RenderFixture> {};

TEST_F(ShopWindowRenderTest, OfferedGearIsFramedInItsRarityColourBesideTheBag) {
    hud->open_shop("shop_gear", "Thợ Rèn Hùng");
    step();
    const engine::Image img = draw("shop_window.png");

    const engine::Rect2 shop = hud->shop->get_global_rect();
    const engine::Rect2 bag = window->get_global_rect();
    EXPECT_LT(shop.position.x + shop.size.x, bag.position.x) << "the shop comes first in the row";
    EXPECT_GE(shop.position.x, 0.0f);
    const engine::Rect2 icon = hud->shop->icon_slot(0)->get_global_rect();
    const Rgba rarity = ItemDB::rarity_color(*hud->shop->stock()[0].item);
    EXPECT_TRUE(near(img, {icon.position.x + 1.0f, icon.position.y + icon.size.y * 0.5f},
                     Color(rarity.r, rarity.g, rarity.b)));
    EXPECT_TRUE(near(img, {shop.position.x + 4.0f, shop.position.y + shop.size.y * 0.5f},
                     test::over_black(UIStyle::PANEL_BG)));
}

}  // namespace
}  // namespace lomavia
