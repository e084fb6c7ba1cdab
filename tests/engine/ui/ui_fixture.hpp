/*
 * SetUp hangs a layer under the root of a new tree, add() and add_at() place controls on it, and
 * the input helpers push events straight into the tree. None of the input helpers advances time,
 * so a test calls frame() when it needs a step.
 */
#pragma once
// A scene tree with an interface layer at the base resolution, and helpers
// to build controls and inject pointer events in window pixels.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/gui.hpp"

namespace engine::test {

class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The size is static, so this replaces whatever an earlier test left.
        CanvasRenderer::set_viewport_size({CanvasRenderer::kBaseWidth, CanvasRenderer::kBaseHeight});
        layer = tree.root()->add_child(std::make_unique<CanvasLayer>("Ui", 10));
    }

    // The layer takes ownership; the returned pointer is for the test to use while the control
    // stays in the tree.
    template <class T>
    T* add(std::unique_ptr<T> control, Rect2 rect) {
        T* c = layer->add_child(std::move(control));
        c->set_position(rect.position);
        c->set_size(rect.size);
        return c;
    }
    template <class T, class... A>
    T* add_at(Rect2 rect, A&&... args) {
        return add(std::make_unique<T>(std::forward<A>(args)...), rect);
    }

    Gui* gui() { return Gui::of(&tree); }
    void frame(double dt = 1.0 / 60.0) { tree.process_frame(dt); }

    void click(Vector2 p, MouseButton b = MouseButton::left) {
        tree.push_input(InputEvent::mouse_button(b, true, p.x, p.y));
        tree.push_input(InputEvent::mouse_button(b, false, p.x, p.y));
    }
    void press(Vector2 p, bool down, MouseButton b = MouseButton::left) {
        tree.push_input(InputEvent::mouse_button(b, down, p.x, p.y));
    }
    void move(Vector2 p) { tree.push_input(InputEvent::mouse_motion(p.x, p.y, 0, 0)); }
    void wheel(Vector2 p, bool down, float amount = 1.0f) {
        InputEvent e =
            InputEvent::mouse_button(down ? MouseButton::wheel_down : MouseButton::wheel_up, true, p.x, p.y);
        // One event object serves for press and release, so both carry the same amount.
        e.value = amount;
        tree.push_input(e);
        e.pressed = false;
        tree.push_input(e);
    }
    void touch(int finger, Vector2 p, bool down) {
        tree.push_input(InputEvent::touch(finger, down, p.x, p.y));
    }

    SceneTree tree;
    // Owned by the tree and null until SetUp has run.
    CanvasLayer* layer = nullptr;
};

}  // namespace engine::test
