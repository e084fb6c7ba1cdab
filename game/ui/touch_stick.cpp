/*
 * Runs a floating stick for one finger or the left mouse button. A press starts a hold centred on
 * the point touched, follow() turns the distance from that centre into strengths for the move
 * actions, and the release goes to finish(), which may report a tap instead. sent_ holds the
 * strength last sent for each action, and both send() and end() depend on it being right. end() is
 * the single way back to rest, for a release, a lost focus or a paused app alike.
 */
#include "game/ui/touch_stick.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas.hpp"
#include "game/ui/touch_controls.hpp"

namespace lomavia {

using engine::Color;
using engine::InputEvent;
using engine::InputKind;
using engine::Vector2;

TouchStick::TouchStick() : Control("TouchStick") {
    // Taken events are accepted one by one; the rest go on untouched.
    mouse_filter = engine::MouseFilter::pass;
    set_position(STICK_ZONE.position);
    set_size(STICK_ZONE.size);
}

void TouchStick::_enter_tree() {
    // The node may enter the tree more than once, and connecting again would add a second set of
    // handlers.
    if (hooked_) return;
    hooked_ = true;
    // The release may never arrive once the app is in the background, so the hold ends here and
    // the move actions are let go.
    get_tree()->os().focus_lost.connect(this, [this] { end(); });
    get_tree()->os().app_paused.connect(this, [this] { end(); });
}

// A later event of the finger that drives the stick.
bool TouchStick::is_finger(const InputEvent& event) const {
    switch (event.kind) {
        case InputKind::touch:
        case InputKind::drag:
            return finger_ == Finger::touch && event.device == index_;
        case InputKind::mouse_button:
            return finger_ == Finger::mouse && event.button == engine::MouseButton::left;
        case InputKind::mouse_motion:
            return finger_ == Finger::mouse;
        default:
            return false;
    }
}

void TouchStick::_gui_input(InputEvent& event) {
    const bool mouse = event.kind == InputKind::mouse_button || event.kind == InputKind::mouse_motion;
    if (mouse && event.emulated) return;  // the touch itself comes as well
    // Accepts second fingers too, so a touch in this area is not also watched as a tap on the
    // world.
    accept_event();
    // Event positions are relative to this control. Adding its corner gives layout points, the
    // space that centre_, knob_ and the tapped callback use.
    const Vector2 at = get_global_position() + Vector2(event.x, event.y);
    if (!is_active()) {
        if (event.kind == InputKind::touch && event.pressed) start(Finger::touch, event.device, at);
        if (event.kind == InputKind::mouse_button && event.pressed &&
            event.button == engine::MouseButton::left)
            start(Finger::mouse, 0, at);
        return;
    }
    if (!is_finger(event)) return;  // another finger in the area
    if (event.kind == InputKind::drag || event.kind == InputKind::mouse_motion) {
        follow(at);
    } else if (!event.pressed) {
        finish(at);
    }
}

void TouchStick::start(Finger finger, int index, Vector2 at) {
    finger_ = finger;
    index_ = index;
    // The centre goes where the finger lands, so a press alone has no offset and sends no
    // movement.
    centre_ = at;
    knob_ = at;
    moved_ = false;
    down_ms_ = engine::global_clock().monotonic_ms();
    queue_redraw();
}

void TouchStick::follow(Vector2 at) {
    Vector2 offset = at - centre_;
    // Small shifts are ignored so that a tap does not nudge the hero. Once the limit is passed
    // moved_ stays true: the finger can then come back near the centre and still steer, and the
    // hold no longer counts as a tap.
    if (!moved_ && offset.length() < TAP_MAX_MOVE) return;
    moved_ = true;
    // Shortens the offset but keeps its direction, so the knob stays on the rim however far the
    // finger goes, and `v` is at most about 1 long.
    if (offset.length() > STICK_RADIUS) offset = offset.normalized() * STICK_RADIUS;
    knob_ = centre_ + offset;
    const Vector2 v = offset / STICK_RADIUS;
    // Indices 0 and 1 in MOVE_ACTIONS are the horizontal pair, 2 and 3 the vertical one. The order
    // of that table must match.
    drive_axis(v.x, 0);
    drive_axis(v.y, 2);
    queue_redraw();
}

// `negative` is the index of the axis' negative action; the positive one follows it.
void TouchStick::drive_axis(float value, int negative) {
    const int positive = negative + 1;
    // Tested for each axis alone, so a nearly level push sends no vertical movement.
    if (std::abs(value) < AXIS_DEAD) {
        send(negative, 0.0f);
        send(positive, 0.0f);
    } else if (value < 0.0f) {
        // The opposite action is released before this one is pressed, so the two are not held
        // together. A value of -0.6 outside the dead range sends 0 to the positive action and 0.6
        // to the negative one.
        send(positive, 0.0f);
        send(negative, std::min(1.0f, -value));
    } else {
        send(negative, 0.0f);
        send(positive, std::min(1.0f, value));
    }
}

// Only changes go out, so a held stick does not flood the input stream.
void TouchStick::send(int action, float strength) {
    float& last = sent_[static_cast<size_t>(action)];
    if (last == strength) return;
    last = strength;
    // A strength of 0 goes out as a release, anything above it as a press.
    TouchControls::send_action(MOVE_ACTIONS[static_cast<size_t>(action)], strength > 0.0f, strength);
}

void TouchStick::finish(Vector2 at) {
    // Must be worked out before end(), which clears moved_. The callback runs after end(), so it
    // finds the stick already at rest.
    const bool tap = !moved_ && engine::global_clock().monotonic_ms() - down_ms_ <= TAP_MAX_MS;
    end();
    if (tap && tapped) tapped(at);
}

void TouchStick::end() {
    const bool was_active = is_active();
    finger_ = Finger::none;
    moved_ = false;
    for (size_t i = 0; i < MOVE_ACTIONS.size(); ++i) {
        // Only actions still held get a release, so calling this on an idle stick sends nothing.
        // Clearing sent_ lets the next hold send its strengths afresh.
        if (sent_[i] > 0.0f) TouchControls::send_action(MOVE_ACTIONS[i], false);
        sent_[i] = 0.0f;
    }
    if (was_active) queue_redraw();
}

// In the area's own coordinates: the layout points less the area's corner.
void TouchStick::_draw_control(engine::Canvas& canvas) {
    const Vector2 origin = STICK_ZONE.position;
    if (!is_active()) {
        // With no finger down, a fainter stick is drawn at its resting place to show where to
        // touch; during a hold it is drawn around the press point.
        const Vector2 c = REST - origin;
        canvas.draw_circle(c, STICK_RADIUS, Color::white().with_alpha(0.06f));
        canvas.draw_circle_outline(c, STICK_RADIUS, 48, Color::white().with_alpha(0.22f), 2.0f);
        canvas.draw_circle(c, REST_KNOB, Color::white().with_alpha(0.18f));
        return;
    }
    canvas.draw_circle(centre_ - origin, STICK_RADIUS, Color::black().with_alpha(0.25f));
    canvas.draw_circle_outline(centre_ - origin, STICK_RADIUS, 48, Color::white().with_alpha(0.45f), 3.0f);
    canvas.draw_circle(knob_ - origin, KNOB, Color::white().with_alpha(0.55f));
}

}  // namespace lomavia
