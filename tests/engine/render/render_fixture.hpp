#pragma once
// Offscreen rendering for pixel tests: a hidden GL context (Xvfb in CI), a
// renderer and a small target. Tests skip, with the reason, without display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/render/canvas.hpp"
#include "engine/render/gl_context.hpp"
#include "engine/render/renderer.hpp"

namespace engine::test {

class RenderFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        if (!GlContext::shared_offscreen(&error)) {
            GTEST_SKIP() << "no OpenGL context (run under xvfb-run): " << error;
        }
        renderer_ = Renderer::create(&error);
        ASSERT_NE(renderer_, nullptr) << error;
        target_ = RenderTarget::create(kWidth, kHeight, &error);
        ASSERT_NE(target_, nullptr) << error;
        renderer_->begin_frame(target_.get(), kWidth, kHeight);
        renderer_->clear(Color::black());
    }

    Image finish() {
        renderer_->end_frame();
        return renderer_->read_pixels();
    }

    // Writes the picture into LOMAVIA_TEST_OUTPUT (when set) for a look by eye.
    static void keep(const Image& image, const std::string& name) {
        if (const char* dir = std::getenv("LOMAVIA_TEST_OUTPUT"))
            image.save_png(std::string(dir) + "/" + name + ".png");
    }

    static constexpr int kWidth = 64;
    static constexpr int kHeight = 64;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<RenderTarget> target_;
};

// Channels within `tolerance` (0..255) of the expected colour.
inline ::testing::AssertionResult pixel_near(const Image& image, int x, int y, Color expected,
                                             int tolerance = 3) {
    auto got = image.rgba8(x, y);
    auto want = expected.to_rgba8();
    for (int i = 0; i < 4; ++i) {
        if (std::abs(int(got[i]) - int(want[i])) > tolerance) {
            return ::testing::AssertionFailure()
                   << "pixel (" << x << ", " << y << ") is (" << int(got[0]) << ", " << int(got[1]) << ", "
                   << int(got[2]) << ", " << int(got[3]) << "), expected (" << int(want[0]) << ", "
                   << int(want[1]) << ", " << int(want[2]) << ", " << int(want[3]) << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace engine::test
