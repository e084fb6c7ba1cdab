// Draws the skill cut-in offscreen (under Xvfb) over a grey screen while it
// holds and checks chosen pixels: the dimmed screen, the letterbox bars,
// the slanted stripe with its bright edge, and the skill's picture.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/render/image.hpp"
#include "engine/ui/color_rect.hpp"
#include "game/ui/skill_cutin.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Vector2;
using test::near;

class SkillCutinRenderTest : public test::RenderFixture {};

Color scaled(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k};
}

// A point of the band's own frame on the screen once the band has arrived.
Vector2 on_band(Vector2 local) {
    const float a = SkillCutin::BAND_DEGREES * std::numbers::pi_v<float> / 180.0f;
    const Vector2 origin{0.0f, 720.0f / 2.0f - SkillCutin::BAR_HEIGHT};
    return origin + Vector2(local.x * std::cos(a) - local.y * std::sin(a),
                            local.x * std::sin(a) + local.y * std::cos(a));
}

TEST_F(SkillCutinRenderTest, DimBarsStripeEdgeAndPicture) {
    const Color grey{0.5f, 0.5f, 0.5f};
    auto backdrop = std::make_unique<engine::ColorRect>(grey);
    backdrop->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    layer->add_child(std::move(backdrop));
    const Color tint{0.4f, 0.6f, 1.0f};
    engine::Image red(16, 16, Color(1.0f, 0.0f, 0.0f));
    SkillCutin::play(layer, "Lôi Thần Giáng", "Thần Phẩm · Lv10", tint, engine::Texture::from_image(red));
    for (int i = 0; i < 24; ++i) step();  // 0.4 s: everything in place, not yet fading
    const engine::Image img = draw("skill_cutin.png");

    EXPECT_TRUE(near(img, {640, 600}, scaled(grey, 0.55f))) << "the dimmed screen below the band";
    EXPECT_TRUE(near(img, {640, 30}, scaled(grey, 0.55f * 0.08f))) << "top letterbox bar";
    EXPECT_TRUE(near(img, {640, 700}, scaled(grey, 0.55f * 0.08f))) << "bottom letterbox bar";
    const Color stripe = tint.darken(0.55f).lerp(scaled(grey, 0.55f), 0.1f);
    EXPECT_TRUE(near(img, on_band({1150, 10}), stripe, 12)) << "stripe in the darkened tint";
    const Color edge = tint.lighten(0.3f).lerp(stripe, 0.05f);
    EXPECT_TRUE(near(img, on_band({1150, 3}), edge, 12)) << "bright top edge";
    EXPECT_TRUE(near(img, on_band({0.12f * 1280 + 75, 69}), Color(1.0f, 0.0f, 0.0f))) << "the picture";
}

}  // namespace
}  // namespace lomavia
