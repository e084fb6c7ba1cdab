/*
 * Draws small scenes through Canvas or straight through the renderer, reads the picture back and
 * compares single pixels with colours worked out by hand. The fixture supplies the renderer and
 * finish(), which returns the finished image. Sample points are chosen on both sides of an edge,
 * so a shape that is missing and one that spills over both fail. Further tests count draw calls
 * and state switches, and build the shaders on an ES context.
 */
#include "engine/render/canvas.hpp"

#include <gtest/gtest.h>

#include <numbers>

#include "tests/engine/render/render_fixture.hpp"

namespace engine::test {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

using CanvasTest = RenderFixture;

TEST_F(CanvasTest, OverbrightTintTurnsGreySpriteWhite) {
    auto grey = Texture::from_image(Image(4, 4, Color(0.3f, 0.25f, 0.4f)));
    Canvas canvas(*renderer_);
    // The tint multiplies the texel: 0.3, 0.25 and 0.4 times 4 give 1.2, 1.0 and 1.6, which all
    // end up as full white. Clamping the tint to 1 beforehand would leave the sprite grey.
    canvas.draw_texture_rect_region(grey, Rect2(0, 0, 16, 16), {}, Color(4, 4, 4));
    canvas.draw_texture_rect_region(grey, Rect2(32, 0, 16, 16), {}, Color::white());
    Image out = finish();
    EXPECT_TRUE(pixel_near(out, 8, 8, Color::white()));
    EXPECT_TRUE(pixel_near(out, 40, 8, Color(0.3f, 0.25f, 0.4f)));
}

// A single run longer than the renderer's usual stream is still drawn whole.
TEST_F(CanvasTest, RunLongerThanTheStreamDraws) {
    const size_t count = 60000;  // more than the 49,152 vertices the stream holds
    // The caller must fill the whole range it gets back, and the pointer is used before anything
    // else is drawn.
    Vertex* v = renderer_->allocate(count, nullptr, BlendMode::normal, nullptr);
    // All vertices start at the origin, giving triangles without area that leave no pixels.
    for (size_t i = 0; i < count; ++i) v[i] = Vertex{.position = {}, .uv = {}, .color = Color::white()};
    // The last two triangles cover the left half.
    const Vector2 corners[6] = {{0, 0}, {32, 0}, {32, 64}, {0, 0}, {32, 64}, {0, 64}};
    // Only the last six vertices are visible, so a run cut off at the stream's size would leave
    // the picture black.
    for (size_t i = 0; i < 6; ++i) v[count - 6 + i].position = corners[i];
    Image out = finish();
    EXPECT_TRUE(pixel_near(out, 8, 32, Color::white()));
    EXPECT_TRUE(pixel_near(out, 48, 32, Color::black()));
}

TEST_F(CanvasTest, AdditiveGlowBrightensWhatIsUnder) {
    Canvas canvas(*renderer_);
    canvas.draw_rect(Rect2(0, 0, 64, 64), Color(0.2f, 0.3f, 0.1f));
    canvas.set_blend(BlendMode::additive);
    canvas.draw_rect(Rect2(0, 0, 32, 64), Color(0.5f, 0.5f, 0.5f, 0.8f));
    canvas.set_blend(BlendMode::normal);
    canvas.draw_rect(Rect2(48, 0, 16, 64), Color(0.5f, 0.5f, 0.5f, 0.8f));
    Image out = finish();
    // Additive blending adds colour times alpha: 0.5 * 0.8 = 0.4 on top of 0.2, 0.3 and 0.1.
    EXPECT_TRUE(pixel_near(out, 10, 10, Color(0.6f, 0.7f, 0.5f)));
    EXPECT_TRUE(pixel_near(out, 40, 10, Color(0.2f, 0.3f, 0.1f)));
    // Normal blending covers instead of adding.
    EXPECT_TRUE(pixel_near(out, 56, 10, Color(0.44f, 0.46f, 0.42f)));
}

TEST_F(CanvasTest, SquashedRingHasSquashedLine) {
    Canvas canvas(*renderer_);
    canvas.translate({32, 32});
    // The scale applies to the line's thickness as well as to the radius: 8 px wide becomes 4 px
    // high at the top.
    canvas.scale({1.0f, 0.5f});
    canvas.draw_circle_outline({}, 24.0f, 48, Color::white(), 8.0f);
    Image out = finish();
    keep(out, "squashed_ring");
    // Walks from a start point to the edge of the image and counts the bright pixels on the way.
    // Starting in the empty centre, it crosses the ring once and so measures the line's thickness.
    auto run_length = [&](int x0, int y0, int dx, int dy) {
        int count = 0;
        for (int x = x0, y = y0; out.contains(x, y); x += dx, y += dy)
            count += out.rgba8(x, y)[0] > 128 ? 1 : 0;
        return count;
    };
    // Right side: the line keeps its full 8 px horizontally; top: 4 px high.
    EXPECT_NEAR(run_length(32, 32, 1, 0), 8, 1);
    EXPECT_NEAR(run_length(32, 32, 0, -1), 4, 1);
    // The centre stays black, so the ring is an outline and not a filled ellipse.
    EXPECT_TRUE(pixel_near(out, 32, 32, Color::black()));
}

TEST_F(CanvasTest, ConcavePolygonLeavesItsNotchEmpty) {
    Canvas canvas(*renderer_);
    // A "U": the notch between the arms must stay background.
    canvas.draw_polygon({{8, 8}, {20, 8}, {20, 40}, {44, 40}, {44, 8}, {56, 8}, {56, 56}, {8, 56}},
                        Color::white());
    Image out = finish();
    // The first sample lies in the notch, the others in the left arm, the right arm and the base.
    // A fan drawn from one corner, which suits convex shapes only, could fill the notch.
    EXPECT_TRUE(pixel_near(out, 32, 20, Color::black()));
    EXPECT_TRUE(pixel_near(out, 12, 20, Color::white()));
    EXPECT_TRUE(pixel_near(out, 50, 20, Color::white()));
    EXPECT_TRUE(pixel_near(out, 32, 50, Color::white()));
}

TEST_F(CanvasTest, ArcCoversOnlyItsAngles) {
    Canvas canvas(*renderer_);
    // Lower half only (y grows downward, angles 0..pi run through +y).
    canvas.draw_arc({32, 32}, 20.0f, 0.0f, kPi, 16, Color::white(), 4.0f);
    canvas.draw_line({0, 2}, {64, 2}, Color(1, 0, 0), 2.0f);
    Image out = finish();
    // (32, 52) is the lowest point of the arc, 20 px below the centre, and gets a wide tolerance.
    // Its mirror point at y 12 must stay black.
    EXPECT_TRUE(pixel_near(out, 32, 52, Color::white(), 60));
    EXPECT_TRUE(pixel_near(out, 32, 12, Color::black()));
    EXPECT_TRUE(pixel_near(out, 10, 2, Color(1, 0, 0)));
    EXPECT_TRUE(pixel_near(out, 10, 5, Color::black()));
}

TEST_F(CanvasTest, RectOutlineIsHollowAndTransformStackRestores) {
    Canvas canvas(*renderer_);
    // If pop did not restore the transform, the rectangle would be drawn 100 px further right and
    // down and miss the sampled pixels.
    canvas.push();
    canvas.translate({100, 100});
    canvas.pop();
    canvas.draw_rect(Rect2(8, 8, 32, 32), Color::white(), false, 2.0f);
    Image out = finish();
    // The outline runs from 8 to 40, so the pixels at x 8 and x 39 lie on its left and right sides
    // and (24, 24) in the hollow middle.
    EXPECT_TRUE(pixel_near(out, 8, 20, Color::white()));
    EXPECT_TRUE(pixel_near(out, 39, 20, Color::white()));
    EXPECT_TRUE(pixel_near(out, 24, 24, Color::black()));
}

TEST_F(CanvasTest, OneTextureAndBlendIsOneDrawCall) {
    auto atlas = Texture::from_image(Image(8, 8, Color::white()));
    auto other = Texture::from_image(Image(8, 8, Color::white()));
    Canvas canvas(*renderer_);
    for (int i = 0; i < 100; ++i)
        canvas.draw_texture_rect_region(atlas, Rect2(float(i % 60), 0, 4, 4), Rect2(0, 0, 4, 4));
    // The counters are read after a flush, because batched quads are not drawn until then. A
    // hundred quads with the same texture and blend mode must come out as one call.
    renderer_->flush();
    EXPECT_EQ(renderer_->stats().draw_calls, 1);
    EXPECT_EQ(renderer_->stats().batched_draws, 100);

    canvas.draw_texture(other, {0, 0});
    canvas.set_blend(BlendMode::additive);
    canvas.draw_texture(other, {0, 0});
    canvas.set_blend(BlendMode::normal);
    canvas.draw_texture(atlas, {0, 0});
    renderer_->flush();
    const RenderStats& stats = renderer_->stats();
    // The three new draws differ from their neighbours in texture or blend mode, so none can be
    // merged: 1 + 3 = 4.
    EXPECT_EQ(stats.draw_calls, 4);
    // The switches are atlas to other and back to atlas; the first texture used is not counted.
    // Blending likewise goes to additive and back.
    EXPECT_EQ(stats.texture_switches, 2);
    EXPECT_EQ(stats.blend_switches, 2);
    // A lower bound: two 8x8 textures at 4 bytes per pixel.
    EXPECT_GE(stats.texture_memory, 2 * 8 * 8 * 4);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// The shaders are written for both desktop GL 3.3 and GL ES 3.0 (phones).
TEST(GlesContext, ShadersBuildAndDrawUnderEs30) {
    WindowSettings settings;
    settings.hidden = true;
    settings.width = 16;
    settings.height = 16;
    settings.vsync = false;
    settings.prefer_es = true;
    std::string error;
    auto context = GlContext::create(settings, &error);
    if (!context) GTEST_SKIP() << "no GL context (run under xvfb-run): " << error;
    // Asking for ES is only a preference, so the description is checked to avoid testing a desktop
    // context by mistake.
    if (context->describe().find("OpenGL ES") == std::string::npos)
        GTEST_SKIP() << "driver offers no ES context";
    {
        // The renderer and the target live in this block so that they are destroyed while their
        // context still exists; context.reset() follows after it.
        auto renderer = Renderer::create(&error);
        ASSERT_NE(renderer, nullptr) << error;
        auto target = RenderTarget::create(8, 8, &error);
        ASSERT_NE(target, nullptr) << error;
        renderer->begin_frame(target.get(), 8, 8);
        renderer->clear(Color::black());
        Canvas(*renderer).draw_rect(Rect2(0, 0, 4, 8), Color(2, 0.5f, 0));
        renderer->end_frame();
        Image out = renderer->read_pixels();
        // The red value of 2 is stored as 1 in the target.
        EXPECT_TRUE(pixel_near(out, 1, 4, Color(1, 0.5f, 0)));
        EXPECT_TRUE(pixel_near(out, 6, 4, Color::black()));
    }
    context.reset();
    ASSERT_NE(GlContext::shared_offscreen(), nullptr);  // later tests draw again
}

}  // namespace
}  // namespace engine::test
