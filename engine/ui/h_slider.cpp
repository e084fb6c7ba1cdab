/*
 * Maps a pointer position on the track to a value and draws the grabber at the matching place.
 * Both setters go through snapped(), so the stored value follows the range and step, but only
 * set_value emits value_changed, and only on a real change. A drag belongs to the pointer that
 * began it, recorded in finger_, until it lifts or is cancelled.
 */
#include "engine/ui/h_slider.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

HSlider::HSlider(std::string name) : Control(std::move(name)) {}

void HSlider::set_range(double min, double max) {
    min_ = min;
    // std::clamp needs ordered bounds, so a maximum below the minimum is raised to it.
    max_ = std::max(min, max);
    set_value(value_);
    queue_redraw();
}

void HSlider::set_step(double step) {
    step_ = std::max(0.0, step);
    set_value(value_);
}

double HSlider::snapped(double v) const {
    v = std::clamp(v, min_, max_);
    // Steps count from min_, and the second clamp catches rounding past the end: with range 0 to
    // 10 and step 4, 9 gives 8, while 10 rounds to 12 and is cut to 10.
    if (step_ > 0.0) v = std::clamp(min_ + std::round((v - min_) / step_) * step_, min_, max_);
    return v;
}

void HSlider::set_value(double value) {
    double v = snapped(value);
    if (v == value_) return;
    value_ = v;
    queue_redraw();
    value_changed.emit(value_);
}

void HSlider::set_value_no_signal(double value) {
    value_ = snapped(value);
    queue_redraw();
}

double HSlider::value_at(float x) const {
    float track = size_now().x - 2.0f * kGrabber;
    if (track <= 0.0f) return min_;
    double t = std::clamp(static_cast<double>((x - kGrabber) / track), 0.0, 1.0);
    return snapped(min_ + t * (max_ - min_));
}

void HSlider::_pointer_cancelled() {
    if (dragging_) drag_ended.emit();
    dragging_ = false;
}

void HSlider::_gui_input(InputEvent& e) {
    bool mouse = e.kind == InputKind::mouse_button && e.button == MouseButton::left && !e.emulated;
    bool touch = e.kind == InputKind::touch;
    if (mouse || touch) {
        // The mouse is stored as -1, which the motion test below relies on to tell it from a
        // finger.
        int finger = touch ? e.device : -1;
        accept_event();
        if (e.pressed && editable_ && !dragging_) {
            dragging_ = true;
            finger_ = finger;
            set_value(value_at(e.x));
        } else if (!e.pressed && dragging_ && finger == finger_) {
            dragging_ = false;
            drag_ended.emit();
        }
        return;
    }
    bool moving = (e.kind == InputKind::mouse_motion && !e.emulated && finger_ < 0) ||
                  (e.kind == InputKind::drag && e.device == finger_);
    if (moving && dragging_) {
        set_value(value_at(e.x));
        accept_event();
    }
}

void HSlider::_draw_control(Canvas& canvas) {
    Vector2 s = size_now();
    float cy = std::floor(s.y * 0.5f);
    float track = s.x - 2.0f * kGrabber;
    // An empty range would divide by zero, so the grabber rests at the left end.
    double t = max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
    float gx = kGrabber + track * static_cast<float>(t);
    canvas.draw_rect(Rect2(kGrabber, cy - 2.0f, track, 4.0f), track_color);
    canvas.draw_rect(Rect2(kGrabber, cy - 2.0f, gx - kGrabber, 4.0f), fill_color);
    canvas.draw_circle({gx, cy}, kGrabber, grabber_color);
}

}  // namespace engine
