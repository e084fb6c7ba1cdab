// Draws the dialogue box with a portrait and options offscreen (under Xvfb)
// and checks chosen pixels.
#include <gtest/gtest.h>

#include "game/ui/dialog_box.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Vector2;
using test::near;
using test::over_black;

// Renders one dialogue with a portrait, a speaker, a long text and three options, then compares
// single pixels and widget rectangles with the expected layout on a 1280 by 720 screen. The
// portrait is a tiny picture made in memory, so the colour at each sampled point is known exactly.
// Checks that need letters come last, because they are skipped when no font is available.
class DialogBoxRenderTest : public test::RenderFixture {};

TEST_F(DialogBoxRenderTest, PortraitTextAndOptionsAtTheBottomCentre) {
    // A face: skin with two dark eyes on a teal ground.
    const Color ground(0.1f, 0.6f, 0.6f), skin(0.95f, 0.75f, 0.6f), eye(0.1f, 0.05f, 0.1f);
    // 24 source pixels fill the 96 px portrait, so each becomes a 4 by 4 block.
    engine::Image picture(24, 24, ground);
    picture.fill_rect(4, 4, 16, 18, skin);
    picture.fill_rect(8, 10, 2, 3, eye);
    picture.fill_rect(14, 10, 2, 3, eye);

    auto* box = layer->add_child(std::make_unique<DialogBox>());
    box->place_bottom_centre();
    box->portrait = engine::Texture::from_image(picture);
    box->show_dialog(
        "Trưởng Làng",
        "Lũ slime ở Đồng Cỏ Xanh ngày càng đông. Con giúp ta dẹp bớt chúng nhé? Ta sẽ trả công xứng "
        "đáng.",
        {{"Nhận nhiệm vụ"}, {"Hỏi thêm"}, {"Tạm biệt"}});
    engine::Image img = draw("dialog_box.png");

    const engine::Rect2 r = box->get_global_rect();
    EXPECT_NEAR(r.position.x + r.size.x * 0.5f, 640, 1) << "centred";
    EXPECT_NEAR(r.end().y, 720 - 120, 1) << "120 px free below";

    // Nothing is drawn behind the box, so the expected panel colours are blended over black. The
    // point lies close to the right edge, away from the text.
    EXPECT_TRUE(near(img, {r.end().x - 6, r.position.y + 14}, over_black(UIStyle::PANEL_BG)))
        << "panel inside";
    EXPECT_TRUE(near(img, {r.position.x + r.size.x * 0.5f, r.position.y}, over_black(UIStyle::PANEL_BORDER)))
        << "accent border on the top edge";

    // The portrait: 96 px square, 4 px per source pixel, nearest sampling.
    const engine::Rect2 p = box->portrait_rect().get_global_rect();
    EXPECT_EQ(p.size, Vector2(96, 96));
    // Adding 2 lands in the middle of a 4 px block, clear of its edges. The eye sample reads
    // source pixel (8, 11), inside the eye that covers x 8 to 9 and y 10 to 12; smooth scaling
    // would mix it with the skin around it.
    EXPECT_TRUE(near(img, p.position + Vector2(2, 2), ground));
    EXPECT_TRUE(near(img, p.position + Vector2(4 * 6 + 2, 4 * 6 + 2), skin));
    EXPECT_TRUE(near(img, p.position + Vector2(4 * 8 + 2, 4 * 11 + 2), eye)) << "sharp eye pixel";

    const auto buttons = box->option_buttons();
    ASSERT_EQ(buttons.size(), 3u);
    for (auto* b : buttons) {
        const engine::Rect2 br = b->get_global_rect();
        // Three pixels in from the corner is past the button's edge and still clear of its
        // caption.
        EXPECT_TRUE(near(img, br.position + Vector2(3, 3), UIStyle::BUTTON_BG)) << b->text();
    }
    // The right end of the content is the portrait's end plus a 12 px gap plus the width of the
    // text.
    EXPECT_NEAR(buttons.back()->get_global_rect().end().x, p.end().x + 12 + box->text_label().get_size().x, 2)
        << "options aligned to the right end";

    if (!box->speaker_label().font()) GTEST_SKIP() << "no font for the labels";
    const engine::Rect2 s = box->speaker_label().get_global_rect();
    int gold = 0;
    for (int y = static_cast<int>(s.position.y); y < static_cast<int>(s.end().y); ++y)
        for (int x = static_cast<int>(s.position.x); x < static_cast<int>(s.end().x); ++x) {
            auto c = img.rgba8(x, y);
            // A loose range of strong red, medium green and low blue, so that the softened edges
            // of the letters do not have to match exactly.
            if (c[0] > 200 && c[1] > 160 && c[1] < 220 && c[2] < 130) ++gold;
        }
    EXPECT_GT(gold, 40) << "the speaker's name in the accent colour";
    EXPECT_GT(box->text_label().line_count(), 1) << "the text wraps";
}

}  // namespace
}  // namespace lomavia
