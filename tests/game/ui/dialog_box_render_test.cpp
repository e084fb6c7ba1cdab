// Draws the dialogue box with a portrait and options offscreen (under Xvfb)
// and checks chosen pixels.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/gl_context.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/renderer.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Vector2;

::testing::AssertionResult near(const engine::Image& img, Vector2 p, Color want, int tolerance = 8) {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    auto got = img.rgba8(x, y);
    auto exp = want.to_rgba8();
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(got[i]) - int(exp[i])) > tolerance)
            return ::testing::AssertionFailure() << "pixel (" << x << ", " << y << ") is (" << int(got[0]) << ", "
                                                 << int(got[1]) << ", " << int(got[2]) << "), expected ("
                                                 << int(exp[0]) << ", " << int(exp[1]) << ", " << int(exp[2]) << ")";
    return ::testing::AssertionSuccess();
}

// A panel colour over the black clear colour, as it blends.
Color over_black(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a}; }

class DialogBoxRenderTest : public test::UiFixture {
  protected:
    void SetUp() override {
        std::string error;
        if (!engine::GlContext::shared_offscreen(&error))
            GTEST_SKIP() << "no OpenGL context (run under xvfb-run): " << error;
        renderer_ = engine::Renderer::create(&error);
        ASSERT_NE(renderer_, nullptr) << error;
        target_ = engine::RenderTarget::create(1280, 720, &error);
        ASSERT_NE(target_, nullptr) << error;
        UiFixture::SetUp();
    }

    engine::Image draw(const std::string& file) {
        step();
        renderer_->begin_frame(target_.get(), 1280, 720);
        renderer_->clear(Color::black());
        engine::CanvasRenderer(*renderer_).draw_tree(tree->root());
        renderer_->end_frame();
        engine::Image out = renderer_->read_pixels();
        if (const char* dir = std::getenv("LOMAVIA_TEST_OUTPUT")) out.save_png(std::string(dir) + "/" + file);
        return out;
    }

    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::RenderTarget> target_;
};

TEST_F(DialogBoxRenderTest, PortraitTextAndOptionsAtTheBottomCentre) {
    // A face: skin with two dark eyes on a teal ground.
    const Color ground(0.1f, 0.6f, 0.6f), skin(0.95f, 0.75f, 0.6f), eye(0.1f, 0.05f, 0.1f);
    engine::Image picture(24, 24, ground);
    picture.fill_rect(4, 4, 16, 18, skin);
    picture.fill_rect(8, 10, 2, 3, eye);
    picture.fill_rect(14, 10, 2, 3, eye);

    auto* box = layer->add_child(std::make_unique<DialogBox>());
    box->place_bottom_centre();
    box->portrait = engine::Texture::from_image(picture);
    box->show_dialog("Trưởng Làng",
                     "Lũ slime ở Đồng Cỏ Xanh ngày càng đông. Con giúp ta dẹp bớt chúng nhé? Ta sẽ trả công xứng "
                     "đáng.",
                     {{"Nhận nhiệm vụ"}, {"Hỏi thêm"}, {"Tạm biệt"}});
    engine::Image img = draw("dialog_box.png");

    const engine::Rect2 r = box->get_global_rect();
    EXPECT_NEAR(r.position.x + r.size.x * 0.5f, 640, 1) << "centred";
    EXPECT_NEAR(r.end().y, 720 - 120, 1) << "120 px free below";

    EXPECT_TRUE(near(img, {r.end().x - 6, r.position.y + 14}, over_black(UIStyle::PANEL_BG))) << "panel inside";
    EXPECT_TRUE(near(img, {r.position.x + r.size.x * 0.5f, r.position.y}, over_black(UIStyle::PANEL_BORDER)))
        << "accent border on the top edge";

    // The portrait: 96 px square, 4 px per source pixel, nearest sampling.
    const engine::Rect2 p = box->portrait_rect().get_global_rect();
    EXPECT_EQ(p.size, Vector2(96, 96));
    EXPECT_TRUE(near(img, p.position + Vector2(2, 2), ground));
    EXPECT_TRUE(near(img, p.position + Vector2(4 * 6 + 2, 4 * 6 + 2), skin));
    EXPECT_TRUE(near(img, p.position + Vector2(4 * 8 + 2, 4 * 11 + 2), eye)) << "sharp eye pixel";

    const auto buttons = box->option_buttons();
    ASSERT_EQ(buttons.size(), 3u);
    for (auto* b : buttons) {
        const engine::Rect2 br = b->get_global_rect();
        EXPECT_TRUE(near(img, br.position + Vector2(3, 3), UIStyle::BUTTON_BG)) << b->text();
    }
    EXPECT_NEAR(buttons.back()->get_global_rect().end().x, p.end().x + 12 + box->text_label().get_size().x, 2)
        << "options aligned to the right end";

    if (!box->speaker_label().font()) GTEST_SKIP() << "no font for the labels";
    const engine::Rect2 s = box->speaker_label().get_global_rect();
    int gold = 0;
    for (int y = static_cast<int>(s.position.y); y < static_cast<int>(s.end().y); ++y)
        for (int x = static_cast<int>(s.position.x); x < static_cast<int>(s.end().x); ++x) {
            auto c = img.rgba8(x, y);
            if (c[0] > 200 && c[1] > 160 && c[1] < 220 && c[2] < 130) ++gold;
        }
    EXPECT_GT(gold, 40) << "the speaker's name in the accent colour";
    EXPECT_GT(box->text_label().line_count(), 1) << "the text wraps";
}

}  // namespace
}  // namespace lomavia
