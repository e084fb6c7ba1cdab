#pragma once
// The game service in a tree with an interface layer at the base
// resolution, sound files for the interface sounds, and pointer helpers in
// window pixels.
#include <string>

#include "engine/render/canvas_layer.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia::test {

class UiFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        std::filesystem::create_directories(sounds.dir() / "assets/ninja_adventure/sfx");
        for (const char* name : {"ui_accept", "ui_move", "talk"})
            ASSERT_TRUE(
                sounds.write(std::string("assets/ninja_adventure/sfx/") + name + ".wav", {.seconds = 0.1}));
        engine::CanvasRenderer::set_viewport_size(
            {engine::CanvasRenderer::kBaseWidth, engine::CanvasRenderer::kBaseHeight});
        start();
        layer = tree->root()->add_child(std::make_unique<engine::CanvasLayer>("Ui", 10));
    }

    // Names of the sounds played since the last call, without their folder.
    std::vector<std::string> sounds_played() {
        std::vector<std::string> out;
        for (const auto& v : audio_log->plays()) {
            const std::string& path = v.start.name;
            out.push_back(path.substr(path.rfind('/') + 1, path.rfind('.') - path.rfind('/') - 1));
        }
        audio_log->clear_log();
        return out;
    }

    void click(engine::Vector2 p) {
        tree->push_input(engine::InputEvent::mouse_button(engine::MouseButton::left, true, p.x, p.y));
        tree->push_input(engine::InputEvent::mouse_button(engine::MouseButton::left, false, p.x, p.y));
        step();
    }
    void move(engine::Vector2 p) {
        tree->push_input(engine::InputEvent::mouse_motion(p.x, p.y, 0, 0));
        step();
    }
    // One frame, with the clock moved past the sounds' repeat limit.
    void step(double delta = 1.0 / 60.0) {
        clock.advance(0.05);
        frames(1, delta);
    }
    static engine::Vector2 centre(const engine::Control& c) {
        engine::Rect2 r = c.get_global_rect();
        return r.position + r.size * 0.5f;
    }

    engine::CanvasLayer* layer = nullptr;
};

}  // namespace lomavia::test
