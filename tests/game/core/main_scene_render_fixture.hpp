#pragma once
// The real main scene in a game service, drawn by a real renderer into an
// offscreen target of the given size (Xvfb in CI); skips without a display.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/canvas_renderer.hpp"
#include "engine/render/gl_context.hpp"
#include "engine/render/renderer.hpp"
#include "game/data/map_db.hpp"
#include "game/scenes/main_scene.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia::test {

class MainSceneRenderFixture : public GameFixture {
  protected:
    MainSceneRenderFixture(int width, int height) : width_(width), height_(height) {}

    void SetUp() override {
        std::string error;
        if (!engine::GlContext::shared_offscreen(&error))
            GTEST_SKIP() << "no OpenGL context (run under xvfb-run): " << error;
        renderer = engine::Renderer::create(&error);
        ASSERT_NE(renderer, nullptr) << error;
        target = engine::RenderTarget::create(width_, height_, &error);
        ASSERT_NE(target, nullptr) << error;
        GameFixture::SetUp();
        start(true);
        auto s = std::make_unique<MainScene>();
        scene = s.get();
        tree->root()->add_child(std::move(s));
        frames(60);
    }
    void TearDown() override {
        MapDB::TEMP.clear();
        GameFixture::TearDown();
        engine::CanvasRenderer::set_viewport_size({1280, 720});
    }

    // Draws the whole tree into the target.
    void draw_frame() {
        renderer->begin_frame(target.get(), width_, height_);
        renderer->clear(engine::Color::black());
        engine::CanvasRenderer(*renderer).draw_tree(tree->root());
        renderer->end_frame();
    }

    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::RenderTarget> target;
    MainScene* scene = nullptr;

  private:
    int width_;
    int height_;
};

}  // namespace lomavia::test
