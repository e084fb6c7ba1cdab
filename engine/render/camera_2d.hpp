#pragma once
// The world's view: centred on the camera's (smoothed) position, magnified
// by `zoom`, kept inside the limits, then shifted by `offset` (shake).
// One camera is current: the last one made current, else the first enabled
// camera found in the world.
#include "engine/core/node_ref.hpp"
#include "engine/render/canvas_item.hpp"

namespace engine {

class Camera2D : public CanvasItem {
  public:
    static constexpr int kNoLimit = 10000000;

    explicit Camera2D(std::string name = "Camera2D") : CanvasItem(std::move(name)) { set_role(Role::camera); }

    Vector2 zoom{1.0f, 1.0f};  // 2 shows everything twice as large
    Vector2 offset;
    int limit_left = -kNoLimit;
    int limit_top = -kNoLimit;
    int limit_right = kNoLimit;
    int limit_bottom = kNoLimit;
    bool position_smoothing_enabled = false;
    float position_smoothing_speed = 5.0f;
    bool enabled = true;

    void make_current();
    bool is_current() const;
    // The camera the world is drawn through, or null.
    static Camera2D* current();
    // Jumps the smoothed position to the target at once.
    void reset_smoothing();

    // Centre of the view in world pixels for a view of `viewport` pixels.
    Vector2 get_screen_center(Vector2 viewport) const;
    // World pixels to target pixels.
    Transform2D view_transform(Vector2 viewport) const;

    // Moves the smoothed position toward the camera's position.
    void advance(double delta);

  protected:
    void _process(double delta) override { advance(delta); }
    void _ready() override { reset_smoothing(); }

  private:
    Vector2 clamp_center(Vector2 center, Vector2 viewport) const;

    Vector2 smoothed_;
    bool smoothed_valid_ = false;
};

}  // namespace engine
