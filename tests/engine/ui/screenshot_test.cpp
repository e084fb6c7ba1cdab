// Draws a small interface offscreen (under Xvfb) and checks chosen pixels.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/canvas_renderer.hpp"
#include "engine/render/gl_context.hpp"
#include "engine/render/renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel.hpp"
#include "engine/ui/panel_container.hpp"
#include "engine/ui/progress_bar.hpp"
#include "engine/ui/scroll_container.hpp"
#include "engine/ui/vbox_container.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine::test {
namespace {

// The defaults give a plain fill with no border, rounding or margin, so the bar, the slot and the
// track pass just a colour. A call makes a new object, so changing one control's style does not
// touch another's.
StyleBoxPtr flat(Color bg, int border = 0, Color border_color = Color::black(), int radius = 0,
                 float margin = 0) {
    auto s = std::make_shared<StyleBoxFlat>();
    s->set_bg_color(bg);
    s->set_border(border, border_color);
    s->set_corner_radius(radius);
    s->set_content_margin_all(margin);
    return s;
}

::testing::AssertionResult near(const Image& img, Vector2 p, Color want, int tolerance = 6) {
    // Coordinates are cut to whole pixels, not rounded: 230.7 reads pixel 230.
    int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    auto got = img.rgba8(x, y);
    auto exp = want.to_rgba8();
    // Red, green and blue are compared and alpha is left out. A difference of exactly the
    // tolerance still passes, and the first channel beyond it ends the check.
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(got[i]) - int(exp[i])) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is (" << int(got[0]) << ", " << int(got[1]) << ", "
                   << int(got[2]) << "), expected (" << int(exp[0]) << ", " << int(exp[1]) << ", "
                   << int(exp[2]) << ")";
    return ::testing::AssertionSuccess();
}

class ScreenshotTest : public UiFixture {
  protected:
    void SetUp() override {
        std::string error;
        // GTEST_SKIP returns from SetUp at once, so the test body does not run and layer stays
        // null. TearDown still runs after a skip, so it must not rely on the renderer or the
        // target.
        if (!GlContext::shared_offscreen(&error))
            GTEST_SKIP() << "no OpenGL context (run under xvfb-run): " << error;
        renderer_ = Renderer::create(&error);
        ASSERT_NE(renderer_, nullptr) << error;
        target_ = RenderTarget::create(1280, 720, &error);
        ASSERT_NE(target_, nullptr) << error;
        // The base setup comes last, after the early returns. It creates the layer that add_at()
        // needs.
        UiFixture::SetUp();
    }
    // The viewport size is static and outlives the fixture, so it is set here for the test that
    // runs next in the same process.
    void TearDown() override { CanvasRenderer::set_viewport_size({1280, 720}); }

    Image draw() {
        // One step of the tree runs before drawing, so input pushed before draw() can show in the
        // picture.
        frame();
        renderer_->begin_frame(target_.get(), 1280, 720);
        renderer_->clear(Color::black());
        CanvasRenderer(*renderer_).draw_tree(tree.root());
        renderer_->end_frame();
        Image out = renderer_->read_pixels();
        // With the variable set, the picture is also written to that directory. The name is fixed,
        // so a later draw() replaces the file.
        if (const char* dir = std::getenv("LOMAVIA_TEST_OUTPUT"))
            out.save_png(std::string(dir) + "/ui_panel.png");
        return out;
    }

    // Members are destroyed in reverse order: first the target, then the renderer, then the base
    // class's tree with its controls.
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<RenderTarget> target_;
};

TEST_F(ScreenshotTest, PanelLabelButtonsBarAndScrollBox) {
    // The colours lie much further apart than the 6 steps near() allows. Even hover and fill, both
    // green, differ by 51 in that channel (204 against 255), so a probe cannot mistake one for the
    // other.
    const Color bg(0.1f, 0.2f, 0.6f), border(1, 1, 0);
    const Color normal(0.8f, 0.1f, 0.1f), hover(0.1f, 0.8f, 0.1f), pressed(0.1f, 0.1f, 0.8f);
    const Color fill(0, 1, 0), track(0.3f, 0.3f, 0.3f);
    const Color first(1, 0, 1), second(0, 1, 1);

    auto* panel = add_at<PanelContainer>({20, 20, 600, 420});
    panel->set_style(flat(bg, 2, border, 8, 12));
    auto* column = panel->add_child(std::make_unique<VBoxContainer>());
    column->set_separation(10);
    auto* title = column->add_child(std::make_unique<Label>("THẦN THOẠI"));
    title->set_font_size(28);
    title->set_outline(4, Color::black());
    title->set_font_color(Color::white());

    auto* row = column->add_child(std::make_unique<HBoxContainer>());
    row->set_separation(20);
    Button* buttons[3];
    for (auto*& b : buttons) {
        b = row->add_child(std::make_unique<Button>("Nút"));
        // At 120 x 40 the middle of a button is (60, 20), the offset used for the pointer events
        // below.
        b->set_custom_minimum_size({120, 40});
        // The content margin of 6 keeps the caption away from the corner, so the later probe at
        // (3, 3) meets plain fill.
        b->set_style(Button::State::normal, flat(normal, 0, {}, 0, 6));
        b->set_style(Button::State::hover, flat(hover, 0, {}, 0, 6));
        b->set_style(Button::State::pressed, flat(pressed, 0, {}, 0, 6));
    }
    auto* bar = column->add_child(std::make_unique<ProgressBar>());
    // A percentage text could cover the pixels probed halfway down the bar.
    bar->set_show_percentage(false);
    bar->set_custom_minimum_size({300, 20});
    bar->set_h_size_flags(SizeFlags::shrink_begin);
    bar->set_background_style(flat(track));
    bar->set_fill_style(flat(fill));
    // At 50 the fill must end between the two probes, at 25% and 75% of the width.
    bar->set_value(50);

    auto* scroll = column->add_child(std::make_unique<ScrollContainer>());
    scroll->set_custom_minimum_size({200, 60});
    scroll->set_h_size_flags(SizeFlags::shrink_begin);
    scroll->set_horizontal_mode(ScrollMode::disabled);
    auto* list = scroll->add_child(std::make_unique<VBoxContainer>());
    list->set_separation(0);
    list->add_child(std::make_unique<ColorRect>(first))->set_custom_minimum_size({10, 40});
    list->add_child(std::make_unique<ColorRect>(second))->set_custom_minimum_size({10, 100});
    // The blocks touch, so the first fills rows 0..40 of the list and the second 40..140. Scrolled
    // by 20, the 60 px box shows rows 20..80: a probe 5 px down meets row 25 (first), one 30 px
    // down meets row 50 (second).
    scroll->set_scroll_vertical(20);

    // A glow drawn behind its slot: seen around it, hidden under it.
    auto* slot = add_at<Panel>({700, 100, 40, 40});
    slot->set_style(flat(normal));
    auto* glow = slot->add_child(std::make_unique<ColorRect>(second));
    // Six pixels stick out on each side: the glow covers x 694..746 and the slot 700..740, so x =
    // 697 shows glow alone.
    glow->set_position({-6, -6});
    glow->set_size({52, 52});
    // Drawn in front, the larger glow would cover the slot and the probe at its middle would read
    // the glow's colour.
    glow->set_draw_behind_parent(true);

    Rect2 b1 = buttons[1]->get_global_rect(), b2 = buttons[2]->get_global_rect();
    move(b1.position + Vector2(60, 20));            // hover the second
    // The mouse can rest on one button only, so a finger holds the other. It is not lifted before
    // draw(), which keeps the pressed style in the picture.
    touch(0, b2.position + Vector2(60, 20), true);  // hold the third down
    Image img = draw();

    Rect2 p = panel->get_global_rect();
    // The rows below the title need 150 px with their gaps, far less than the panel's height, so
    // this corner holds bare background.
    EXPECT_TRUE(near(img, p.position + Vector2(p.size.x - 20, p.size.y - 20), bg));
    EXPECT_TRUE(near(img, {p.position.x + 1, p.position.y + p.size.y * 0.5f}, border));
    // The centre of this pixel is about 9.2 px from the centre of the 8 px corner arc, hence
    // outside it, and the clear colour shows.
    EXPECT_TRUE(near(img, p.position + Vector2(1, 1), Color::black())) << "rounded corner";

    for (int i = 0; i < 3; ++i) {
        Rect2 b = buttons[i]->get_global_rect();
        Color want = i == 0 ? normal : i == 1 ? hover : pressed;
        EXPECT_TRUE(near(img, b.position + Vector2(3, 3), want)) << "button " << i;
    }

    Rect2 br = bar->get_global_rect();
    EXPECT_TRUE(near(img, br.position + Vector2(br.size.x * 0.25f, 10), fill));
    EXPECT_TRUE(near(img, br.position + Vector2(br.size.x * 0.75f, 10), track));

    Rect2 sr = scroll->get_global_rect();
    EXPECT_TRUE(near(img, sr.position + Vector2(5, 5), first)) << "rows 20..40 of the first block";
    EXPECT_TRUE(near(img, sr.position + Vector2(5, 30), second));
    // Unclipped, the second block would reach 60 px below the box, so this point would show it
    // instead of the panel.
    EXPECT_TRUE(near(img, {sr.position.x + 5, sr.end().y + 3}, bg)) << "the second block is cut at the box";

    EXPECT_TRUE(near(img, {720, 120}, normal)) << "the slot over its glow";
    EXPECT_TRUE(near(img, {697, 120}, second)) << "the glow around the slot";

    // The skip comes after the other checks: a failure recorded above still fails the test.
    if (!title->font()) GTEST_SKIP() << "no font for the label";
    Rect2 tr = title->get_global_rect();
    int white = 0, dark = 0;
    for (int y = static_cast<int>(tr.position.y); y < static_cast<int>(tr.end().y); ++y) {
        for (int x = static_cast<int>(tr.position.x); x < static_cast<int>(tr.end().x); ++x) {
            auto c = img.rgba8(x, y);
            // Letter shapes depend on the font, so pixels are counted instead of probed. The
            // panel's blue (about 153) is too bright for dark and too dim for white, and falls in
            // neither count.
            if (c[0] > 240 && c[1] > 240 && c[2] > 240) ++white;
            if (c[0] < 20 && c[1] < 20 && c[2] < 20) ++dark;
        }
    }
    EXPECT_GT(white, 100) << "letters";
    EXPECT_GT(dark, 100) << "their outline";
}

}  // namespace
}  // namespace engine::test
