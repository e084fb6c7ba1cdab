#pragma once
// Draws a scene tree: the world through the current camera and its global
// tint, then every canvas layer in screen space, in layer order. The
// interface is laid out for 1280 x 720 and scaled to the target keeping its
// aspect; the world view follows the target's size.
#include "engine/core/node.hpp"
#include "engine/render/canvas_item.hpp"

namespace engine {

class Renderer;
class Camera2D;

class CanvasRenderer {
  public:
    static constexpr float kBaseWidth = 1280.0f;
    static constexpr float kBaseHeight = 720.0f;

    explicit CanvasRenderer(Renderer& renderer);
    // Into any sink with a fixed view size (benchmarks of the CPU side, tools).
    CanvasRenderer(DrawSink& sink, Vector2 viewport) : sink_(sink), fixed_viewport_(viewport) {}

    // Draws everything under `root` into the renderer's current frame.
    void draw_tree(Node* root);

    // Size of the target of the last draw (1280 x 720 before any).
    static Vector2 viewport_size();
    static void set_viewport_size(Vector2 size);
    // Base-resolution interface pixels to target pixels.
    static Transform2D interface_transform(Vector2 viewport);
    // Target pixels to interface pixels (pointer input on the interface).
    static Vector2 screen_to_interface(Vector2 screen);
    // The world-to-target transform of the current camera (identity without).
    static Transform2D world_transform(Vector2 viewport);
    // Target pixels to world pixels (pointer input on the world).
    static Vector2 screen_to_world(Vector2 screen);

    int items_drawn() const { return items_drawn_; }

  private:
    DrawSink& sink_;
    Renderer* renderer_ = nullptr;
    Vector2 fixed_viewport_;
    int items_drawn_ = 0;
};

}  // namespace engine
