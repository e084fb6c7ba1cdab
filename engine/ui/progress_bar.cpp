/*
 * Keeps a value inside a range and paints its share of the range as a fill over a background.
 * Changes of range go through set_value, so the value is clamped and reported in one place. Both
 * styles are attached through link, which ties their change signals to this control.
 */
#include "engine/ui/progress_bar.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

ProgressBar::ProgressBar(std::string name) : Control(std::move(name)) {
    font_ = Font::default_font();
    auto bg = std::make_shared<StyleBoxFlat>();
    bg->set_bg_color(Color(0.05f, 0.05f, 0.07f, 0.9f));
    bg->set_corner_radius(3);
    auto fill = std::make_shared<StyleBoxFlat>();
    fill->set_bg_color(Color(0.3f, 0.6f, 0.9f));
    fill->set_corner_radius(3);
    set_background_style(bg);
    set_fill_style(fill);
}

// slot and conn must belong together: conn is only used to disconnect while slot holds the box it
// came from.
void ProgressBar::link(StyleBoxPtr& slot, Connection& conn, StyleBoxPtr style) {
    if (slot) slot->changed.disconnect(conn);
    slot = std::move(style);
    if (slot)
        conn = slot->changed.connect(this, [this] {
            update_minimum_size();
            queue_redraw();
        });
    update_minimum_size();
    queue_redraw();
}

void ProgressBar::set_background_style(StyleBoxPtr style) {
    link(bg_, bg_link_, std::move(style));
}
void ProgressBar::set_fill_style(StyleBoxPtr style) {
    link(fill_, fill_link_, std::move(style));
}

void ProgressBar::set_range(double min, double max) {
    min_ = min;
    max_ = std::max(min, max);
    // Clamps the old value to the new range, which may emit value_changed. The redraw below is
    // still needed, as an unchanged value returns early although its ratio may have moved.
    set_value(value_);
    queue_redraw();
}

void ProgressBar::set_value(double value) {
    value = std::clamp(value, min_, max_);
    // Setting the same value again emits nothing, so a listener may write the value back without
    // looping.
    if (value == value_) return;
    value_ = value;
    queue_redraw();
    value_changed.emit(value_);
}

double ProgressBar::ratio() const {
    // An empty range, such as 5 to 5, gives 0 instead of dividing by zero.
    return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.0;
}

void ProgressBar::set_show_percentage(bool show) {
    show_percentage_ = show;
    update_minimum_size();
    queue_redraw();
}

void ProgressBar::set_font_size(int size) {
    font_size_ = size;
    update_minimum_size();
    queue_redraw();
}

Vector2 ProgressBar::get_minimum_size() const {
    Vector2 m = bg_ ? bg_->minimum_size() : Vector2();
    if (show_percentage_ && font_) m.y += std::ceil(font_->line_height(font_size_));
    return m;
}

void ProgressBar::_draw_control(Canvas& canvas) {
    Vector2 size = size_now();
    if (bg_) bg_->draw(canvas, Rect2({}, size));
    auto w = static_cast<float>(std::round(size.x * ratio()));
    if (fill_ && w > 0.0f) fill_->draw(canvas, Rect2(0, 0, w, size.y));
    if (show_percentage_ && font_) {
        TextStyle ts;
        ts.size = font_size_;
        ts.align = HAlign::center;
        ts.valign = VAlign::center;
        ts.box_width = size.x;
        ts.box_height = size.y;
        ts.outline_size = 2;
        // Rounded down, so 100% appears only when the bar is full: a ratio of 0.996 shows 99%.
        canvas.draw_text(*font_, {}, std::to_string(static_cast<int>(std::floor(ratio() * 100.0))) + "%", ts);
    }
}

}  // namespace engine
