/*
 * Draws the title scene's menu, slot list, name entry and class cards into images, and measures
 * the slot list and the cards against a screen 1280 pixels wide. Slot 1 is saved before the scene
 * is built, so the list has a filled current row and an empty one to compare. After each change of
 * panel a frame runs before anything is drawn or measured, because sizes and positions are only
 * settled then.
 */
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/line_edit.hpp"
#include "game/ui/title_scene.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

class TitleRenderTest : public test::RenderFixture {
  protected:
    TitleScene& open_title() {
        SaveRecord r = SaveRecord::object();
        r["hero_name"] = "Lan";
        r["class_id"] = "mage";
        r["level"] = 7;
        game->slots().write(game->slot_path(1), r);
        auto* title = tree->root()->add_child(std::make_unique<TitleScene>());
        frames(70);  // past the opening fade
        return *title;
    }
};

// The panels are drawn centred inside the screen; the current slot row wears the
// gold border, the others the grey one.
TEST_F(TitleRenderTest, PanelsDrawInsideTheScreen) {
    TitleScene& title = open_title();
    draw("title_menu.png");
    title.show_slots();
    frames(1);
    const engine::Image slots = draw("title_slots.png");
    const engine::Rect2 list = title.slot_list()->get_global_rect();
    EXPECT_NEAR(list.position.x + list.size.x * 0.5f, 640.0f, 2.0f)
        << "the panels sit in the screen's centre";
    for (int slot : {1, 2}) {
        auto* row =
            dynamic_cast<engine::Control*>(title.slot_list()->find_child("Slot" + std::to_string(slot)));
        ASSERT_NE(row, nullptr);
        const engine::Rect2 r = row->get_global_rect();
        EXPECT_GE(r.position.x, 0.0f);
        EXPECT_LE(r.position.x + r.size.x, 1280.0f);
        // Half a pixel inside the left edge and halfway down the row lies the middle of the
        // border's first pixel. A row starting at x = 400 is sampled at 400.5, clear of its
        // corners and text.
        const engine::Vector2 left_edge{r.position.x + 0.5f, r.position.y + r.size.y * 0.5f};
        EXPECT_TRUE(test::near(slots, left_edge,
                               slot == 1 ? engine::Color{1.0f, 0.85f, 0.4f} : UIStyle::SLOT_BORDER, 24))
            << "slot " << slot;
    }
    title.show_name_entry();
    frames(1);
    draw("title_name.png");
    title.name_field()->set_text("Minh");
    title.submit_name();
    frames(1);
    draw("title_classes.png");
    const engine::Rect2 cards = title.class_select()->get_global_rect();
    EXPECT_GE(cards.position.x, 0.0f);
    EXPECT_LE(cards.position.x + cards.size.x, 1280.0f);
}

}  // namespace
}  // namespace lomavia
