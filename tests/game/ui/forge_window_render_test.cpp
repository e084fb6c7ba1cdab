// The forge as drawn: the tallest mode (tempering with a full bag list) fits
// the screen, and the selected slot is framed in gold.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "game/data/item_db.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/forge_window.hpp"
#include "game/ui/hud.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

// A HUD whose factory builds the forge and returns null for the other window names, so the forge
// is the one window this test can draw.
class ForgeHud : public Hud {
  protected:
    std::unique_ptr<GameWindow> make_window(std::string_view field) const override {
        if (field != "forge") return nullptr;
        return std::make_unique<ForgeWindow>();
    }
};

class ForgeWindowRenderTest : public test::RenderFixture {};

TEST_F(ForgeWindowRenderTest, TemperingWithAFullBagFitsTheScreenAndFramesTheSelectionInGold) {
    test::FakePlayer* hero = add_player("Lan");
    hero->set_class("warrior");
    hero->level = 30;
    // The weapon has to be among the worn pieces, because its slot is the one probed for the
    // selection colour at the end.
    for (ItemSlot s : {ItemSlot::weapon, ItemSlot::head, ItemSlot::ring})
        hero->inventory->equipped[static_cast<size_t>(s)] = ItemDB::generate(30, s, "warrior", 3);
    // Adding up to CAPACITY gives tempering its longest bag list, the case in which the window
    // needs the most height.
    for (int i = 0; i < Inventory::CAPACITY; ++i)
        hero->inventory->add(ItemDB::generate(20, std::nullopt, "warrior"));
    hero->recalc_stats(true);
    auto h = std::make_unique<ForgeHud>();
    h->player = hero;
    Hud* hud = tree->root()->add_child(std::move(h));
    hud->fade_to(0.0, 0.0);
    step();
    auto* forge = static_cast<ForgeWindow*>(hud->window("forge"));
    ASSERT_NE(forge, nullptr);
    forge->open("temper");
    step();
    step();
    const engine::Image img = draw("forge_window.png");

    // Both ends of each axis are checked. A window 760 px tall and centred on the 720 px screen
    // would run from -20 to 740 and fail both.
    const engine::Rect2 r = forge->get_global_rect();
    EXPECT_GE(r.position.y, 0.0f);
    EXPECT_LE(r.position.y + r.size.y, 720.0f);
    EXPECT_GE(r.position.x, 0.0f);
    EXPECT_LE(r.position.x + r.size.x, 1280.0f);
    const engine::Rect2 slot = forge->slot_button(ItemSlot::weapon)->get_global_rect();
    // One pixel in from the left edge and halfway down lies on the frame itself, clear of the
    // corners and of the icon.
    EXPECT_TRUE(test::near(img, {slot.position.x + 1.0f, slot.position.y + slot.size.y * 0.5f},
                           ForgeWindow::SELECTED_BORDER));
}

}  // namespace
}  // namespace lomavia
