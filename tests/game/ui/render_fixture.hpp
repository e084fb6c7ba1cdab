/*
 * Renders a test's interface into a 1280x720 target, reads the pixels back as an image and
 * compares single pixels with expected colours. RenderFixture makes its renderer and target before
 * the interface, then a test calls draw() and hands the returned image to near(). Where a
 * translucent panel lies on the cleared background, over_black() works out the colour to expect.
 */
#pragma once
// Offscreen drawing of the game's interface (under Xvfb) with pixel probes;
// pictures go to the LOMAVIA_TEST_OUTPUT folder when it is set.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/gl_context.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/renderer.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia::test {

using engine::Color;
using engine::Vector2;

// Compares red, green and blue only, at a position cut to whole pixels: 10.9 probes column 10.
// With the default tolerance a channel expected at 100 passes from 92 to 108.
inline ::testing::AssertionResult near(const engine::Image& img, Vector2 p, Color want, int tolerance = 8) {
    const int x = static_cast<int>(p.x), y = static_cast<int>(p.y);
    auto got = img.rgba8(x, y);
    auto exp = want.to_rgba8();
    for (int i = 0; i < 3; ++i)
        if (std::abs(int(got[i]) - int(exp[i])) > tolerance)
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is (" << int(got[0]) << ", " << int(got[1]) << ", "
                   << int(got[2]) << "), expected (" << int(exp[0]) << ", " << int(exp[1]) << ", "
                   << int(exp[2]) << ")";
    return ::testing::AssertionSuccess();
}

// A panel colour over the black clear colour, as it blends.
inline Color over_black(Color c) {
    return {c.r * c.a, c.g * c.a, c.b * c.a};
}

class RenderFixture : public UiFixture {
  protected:
    void SetUp() override {
        std::string error;
        // A machine without OpenGL skips the test, while a renderer or target that cannot be made
        // on a working context fails it.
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

    // Members are destroyed in reverse order, so the target goes before the renderer.
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::RenderTarget> target_;
};

}  // namespace lomavia::test
