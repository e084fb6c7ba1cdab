#pragma once
// Drag-scrolls whatever scroll box lies under a finger, anywhere in the
// tree: the content follows the finger, and a swipe that lets go keeps
// gliding and slows down. No box knows about it. A finger that goes down on
// a button inside a box still presses it on a tap; once the finger has moved
// START_DISTANCE px the press is taken away and the finger scrolls instead.
// A child of the game service that runs while the game is paused; it reacts
// to touch events only, so with a mouse it does nothing.
//
//   engine::ScrollContainer* box = TouchScroll::scroll_at(tree->root(), {640, 360});
#include "engine/core/node.hpp"
#include "engine/core/node_ref.hpp"
#include "engine/render/vector2.hpp"

namespace engine {
class ScrollContainer;
struct InputEvent;
}  // namespace engine

namespace lomavia {

class TouchScroll : public engine::Node {
  public:
    static constexpr float START_DISTANCE = 12.0f;
    static constexpr double FRICTION = 5.0;          // share of the glide speed lost per second
    static constexpr double MIN_GLIDE_SPEED = 20.0;  // px/s; slower glides stop

    TouchScroll();

    bool is_dragging() const { return dragging_; }
    // The box the followed finger drags, or null.
    engine::ScrollContainer* followed() const { return scroll_.get(); }
    // The smoothed finger speed in the box's pixels per second (the glide's).
    engine::Vector2 velocity() const { return velocity_; }

    // Among the scroll boxes under `root` that are visible, contain the
    // window point and can scroll, the last one of a depth-first walk (the
    // innermost or latest drawn); null when there is none.
    static engine::ScrollContainer* scroll_at(engine::Node* root, engine::Vector2 window_point);

    void _input(engine::InputEvent& event) override;
    void _process(double delta) override;

  private:
    void finger_down(const engine::InputEvent& event);
    void finger_moved(engine::InputEvent& event);
    void drop_finger();
    // The followed box still exists and shows.
    bool box_usable() const;
    // Moves the box's content by `movement` (box pixels) with the fraction
    // carried over; false when a whole-pixel step moved nothing (at the end).
    bool apply(engine::Vector2 movement);

    int index_ = -1;
    engine::NodeRef<engine::ScrollContainer> scroll_;
    engine::Vector2 start_;
    bool dragging_ = false;
    engine::Vector2 velocity_;
    engine::Vector2 rest_;
    int64_t last_msec_ = 0;
};

}  // namespace lomavia
