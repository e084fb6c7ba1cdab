/*
 * Follows one finger at a time and scrolls the box it went down on. A press picks the box through
 * scroll_at(), and later drags of that finger go to finger_moved(), which converts them to box
 * pixels, updates the velocity and calls apply(). After the finger lifts, _process() feeds the
 * remaining velocity to the same apply() until it fades or the content reaches its end. The box
 * can vanish between events, so box_usable() must pass before scroll_ is dereferenced.
 */
#include "game/ui/touch_scroll.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/core/input_event.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/scroll_container.hpp"

namespace lomavia {

namespace {

// From the box's own coordinates to window pixels.
engine::Transform2D box_to_window(const engine::ScrollContainer& box) {
    // The right-hand transform applies first: box to canvas, then canvas to window.
    return engine::Gui::canvas_to_window(&box) * box.get_global_transform();
}

bool shows(const engine::ScrollContainer& box) {
    if (!box.is_inside_tree() || box.is_queued_for_deletion() || !box.is_visible_in_tree()) return false;
    const engine::CanvasLayer* layer = box.get_canvas_layer();
    return !layer || layer->visible;
}

bool can_scroll(const engine::ScrollContainer& box) {
    return box.can_scroll_vertically() || box.can_scroll_horizontally();
}

// Visits a node before its children and lets each later hit replace the earlier one, so an inner
// box wins over the one around it. An inner box whose content already fits fails can_scroll() and
// leaves the outer box as the result.
void find_last(engine::Node& node, engine::Vector2 point, engine::ScrollContainer*& found) {
    if (auto* box = dynamic_cast<engine::ScrollContainer*>(&node); box && shows(*box) && can_scroll(*box)) {
        // The point is brought into the box's own space, so the test against its size holds at any
        // position or scale.
        const engine::Vector2 local = box_to_window(*box).inverse().apply(point);
        if (engine::Rect2({}, box->get_size()).has_point(local)) found = box;
    }
    for (int i = 0; i < node.get_child_count(); ++i) find_last(*node.get_child(i), point, found);
}

}  // namespace

TouchScroll::TouchScroll() : Node("TouchScroll") {
    // The pause menu's panels scroll too.
    set_process_mode(engine::ProcessMode::always);
}

engine::ScrollContainer* TouchScroll::scroll_at(engine::Node* root, engine::Vector2 window_point) {
    if (!root) return nullptr;
    // Pending layouts must be settled first, or the sizes and scroll ranges tested below could be
    // out of date.
    engine::Control::flush_layouts();
    engine::ScrollContainer* found = nullptr;
    find_last(*root, window_point, found);
    return found;
}

void TouchScroll::_input(engine::InputEvent& event) {
    switch (event.kind) {
        case engine::InputKind::touch:
            if (event.pressed) {
                finger_down(event);
            } else if (event.device == index_) {
                // The velocity stays: the content glides on.
                index_ = -1;
                dragging_ = false;
            }
            break;
        case engine::InputKind::drag:
            if (event.device == index_) finger_moved(event);
            break;
        case engine::InputKind::mouse_motion:
            // The motions the platform makes up from the dragging finger reach no control.
            if (dragging_ && event.emulated) get_tree()->set_input_as_handled();
            break;
        default:
            break;
    }
}

// The press itself goes on to the controls, so a tap still presses a button.
void TouchScroll::finger_down(const engine::InputEvent& event) {
    // Comes before the check for a followed finger, so any new press stops a running glide, even
    // one outside every box.
    velocity_ = {};
    if (index_ >= 0) return;
    engine::ScrollContainer* box = scroll_at(get_tree()->root(), {event.x, event.y});
    if (!box) return;
    index_ = event.device;
    scroll_ = box;
    start_ = {event.x, event.y};
    dragging_ = false;
    rest_ = {};
    last_msec_ = engine::global_clock().monotonic_ms();
}

void TouchScroll::drop_finger() {
    // velocity_ may be left over here, but with scroll_ empty box_usable() fails and the next
    // _process() clears it.
    index_ = -1;
    dragging_ = false;
    scroll_ = {};
}

void TouchScroll::finger_moved(engine::InputEvent& event) {
    if (!box_usable()) {
        drop_finger();
        return;
    }
    if (!dragging_) {
        // Measured in a straight line from the press point. Until it is passed the event goes on
        // unhandled, so the control below can still act on a tap.
        if (engine::Vector2(event.x, event.y).distance_to(start_) < START_DISTANCE) return;
        dragging_ = true;
        // The control the finger went down on lets go without acting.
        if (engine::Gui* gui = engine::Gui::of(get_tree())) gui->cancel_pointer_presses(index_);
    }
    const int64_t now = engine::global_clock().monotonic_ms();
    // Two events can fall in the same millisecond; the floor of 1 ms keeps the division below from
    // dividing by zero.
    const float dt = std::max(0.001f, static_cast<float>(now - last_msec_) / 1000.0f);
    last_msec_ = now;
    // In the box's pixels, so the content stays under the finger at any window scale.
    const engine::Vector2 movement =
        box_to_window(*scroll_.get()).inverse().apply_basis({event.rel_x, event.rel_y});
    // Averages the old and the new speed to smooth out jumps. From rest, a steady 1000 px/s reads
    // as 500, then 750, then 875.
    velocity_ = (velocity_ + movement / dt) * 0.5f;
    apply(movement);
    get_tree()->set_input_as_handled();
}

bool TouchScroll::box_usable() const {
    const engine::ScrollContainer* box = scroll_.get();
    return box && shows(*box);
}

bool TouchScroll::apply(engine::Vector2 movement) {
    engine::ScrollContainer& box = *scroll_.get();
    // Scroll positions are whole pixels, so the fraction waits for the next call: 0.6 left over
    // plus 0.7 gives a step of 1 and keeps 0.3. Truncation treats both directions alike, so -1.3
    // gives -1 and keeps -0.3.
    rest_ += movement;
    const engine::Vector2 step(std::trunc(rest_.x), std::trunc(rest_.y));
    rest_ -= step;
    bool changed = false;
    // The step is subtracted because content that follows a finger downwards means a smaller
    // scroll offset.
    if (box.vertical_mode() != engine::ScrollMode::disabled)
        changed |= box.set_scroll_vertical(box.scroll_vertical() - static_cast<int>(step.y));
    if (box.horizontal_mode() != engine::ScrollMode::disabled)
        changed |= box.set_scroll_horizontal(box.scroll_horizontal() - static_cast<int>(step.x));
    // A step of zero pixels counts as success. A glide of 30 px/s at 60 frames per second moves
    // half a pixel per frame and would otherwise be taken for the end of the content.
    return changed || (step.x == 0.0f && step.y == 0.0f);
}

void TouchScroll::_process(double /*delta*/) {
    if (dragging_ || (velocity_.x == 0.0f && velocity_.y == 0.0f)) return;
    if (!box_usable() || velocity_.length() < MIN_GLIDE_SPEED) {
        velocity_ = {};
        return;
    }
    // Real time: a hit-stop does not slow the interface.
    const double dt = get_tree()->last_real_delta();
    // Neither axis could move any further, so the glide stops here instead of pushing against the
    // end.
    if (!apply(velocity_ * static_cast<float>(dt))) {
        velocity_ = {};
        return;
    }
    // At 60 frames per second this keeps about 92 % of the speed each frame. A frame longer than
    // 0.2 s would make the factor negative and reverse the glide, hence the clamp to 0.
    velocity_ *= static_cast<float>(std::max(0.0, 1.0 - FRICTION * dt));
}

}  // namespace lomavia
