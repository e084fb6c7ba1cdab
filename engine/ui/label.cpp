/*
 * Turns a string and a TextStyle into a minimum size for layout and into one text draw. Setters
 * that affect measuring go through text_changed(), which drops the cached measurement and asks for
 * a new minimum size; the others only queue a redraw. The cache key is measured_width_: -1 means
 * stale, 0 means measured without wrapping, and a positive value is the wrap width used. When a
 * wrapped label is resized, _size_changed() decides whether its height needs another layout pass.
 */
#include "engine/ui/label.hpp"

#include <cmath>

namespace engine {

Label::Label(std::string text, std::string name) : Control(std::move(name)), text_(std::move(text)) {
    mouse_filter = MouseFilter::ignore;
    font_ = Font::default_font();
    style_.size = 16;
}

void Label::text_changed() {
    measured_width_ = -1.0f;
    update_minimum_size();
    queue_redraw();
}

void Label::set_text(std::string text) {
    if (text == text_) return;
    text_ = std::move(text);
    text_changed();
}

void Label::set_font(FontPtr font) {
    font_ = std::move(font);
    text_changed();
}

void Label::set_font_size(int size) {
    if (size == style_.size) return;
    style_.size = size;
    text_changed();
}

void Label::set_font_color(Color color) {
    style_.color = color;
    queue_redraw();
}

void Label::set_outline(int size, Color color) {
    style_.outline_size = size;
    style_.outline_color = color;
    queue_redraw();
}

void Label::set_shadow(Color color, Vector2 offset) {
    style_.shadow_color = color;
    style_.shadow_offset = offset;
    queue_redraw();
}

void Label::set_h_align(HAlign align) {
    style_.align = align;
    queue_redraw();
}

void Label::set_v_align(VAlign align) {
    style_.valign = align;
    queue_redraw();
}

void Label::set_autowrap(bool wrap) {
    if (wrap == style_.wrap) return;
    style_.wrap = wrap;
    text_changed();
}

void Label::set_line_spacing(float pixels) {
    style_.line_spacing = pixels;
    text_changed();
}

// Used for measuring and counting lines only; _draw_control() fills in the real box, height
// included.
TextStyle Label::layout_style(float width) const {
    TextStyle s = style_;
    s.box_width = width;
    s.box_height = 0.0f;
    return s;
}

// Before the first layout there is no width yet, so the custom minimum and then the unwrapped text
// width stand in for it.
float Label::size_for_wrap() const {
    if (size_now().x > 0.0f) return size_now().x;
    if (get_custom_minimum_size().x > 0.0f) return get_custom_minimum_size().x;
    return font_ ? font_->measure(text_, layout_style(0.0f)).x : 0.0f;
}

Vector2 Label::get_minimum_size() const {
    if (!font_) return {};
    if (!style_.wrap) {
        if (measured_width_ != 0.0f) {
            measured_ = font_->measure(text_, layout_style(0.0f));
            measured_width_ = 0.0f;
        }
        return {std::ceil(measured_.x), std::ceil(measured_.y)};
    }
    // Wrapped: as tall as the lines at the width it has (or its custom
    // minimum width before it has one); no width of its own.
    float width = size_for_wrap();
    if (width != measured_width_) {
        measured_ = font_->measure(text_, layout_style(width));
        measured_width_ = width;
    }
    return {0.0f, std::ceil(measured_.y)};
}

int Label::line_count() const {
    if (!font_) return 0;
    // Pending layouts run first, otherwise a wrapped label could count lines at an outdated width.
    Control::flush_layouts();
    TextStyle s = layout_style(style_.wrap ? size_for_wrap() : 0.0f);
    return static_cast<int>(font_->layout(text_, s).size());
}

void Label::_size_changed() {
    if (!style_.wrap) return;
    float width = size_for_wrap();
    if (width == measured_width_) return;
    TextStyle s = layout_style(width);
    float height = font_ ? std::ceil(font_->measure(text_, s).y) : 0.0f;
    // Only a different height matters to the parent: if widths 100 and 110 both give three lines,
    // no new layout is requested.
    if (height != std::ceil(measured_.y)) update_minimum_size();
}

void Label::_draw_control(Canvas& canvas) {
    if (!font_ || text_.empty()) return;
    TextStyle s = style_;
    Vector2 size = size_now();
    s.box_width = size.x;
    s.box_height = size.y;
    canvas.draw_text(*font_, {}, text_, s);
}

}  // namespace engine
