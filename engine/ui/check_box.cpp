/*
 * Gives a toggle button a flat look and paints the box in its decoration slot, leaving input,
 * state and text to Button.
 */
#include "engine/ui/check_box.hpp"

#include <cmath>

namespace engine {

CheckBox::CheckBox(std::string text, std::string name) : Button(std::move(text), std::move(name)) {
    set_toggle_mode(true);
    set_text_align(HAlign::left);
    // Flat: only the box and the text show; a faint back when hovered.
    auto none = std::make_shared<StyleBoxFlat>();
    none->set_bg_color(Color::transparent());
    none->set_content_margin_all(2);
    // Copied, so hovering keeps the same margins and changes only the background.
    auto hover = std::make_shared<StyleBoxFlat>(*none);
    hover->set_bg_color(Color(1, 1, 1, 0.06f));
    // One style object serves three states, so an edit to it shows in all of them.
    set_style(State::normal, none);
    set_style(State::pressed, none);
    set_style(State::disabled, none);
    set_style(State::hover, hover);
}

float CheckBox::_draw_decoration(Canvas& canvas, const Rect2& content) {
    float y = content.position.y + std::floor((content.size.y - kBoxSize) * 0.5f);
    Rect2 box(content.position.x, y, kBoxSize, kBoxSize);
    canvas.draw_rect(box, border_color);
    // Inset by 1 pixel, which leaves the first rectangle visible as a border around a 14-pixel
    // fill.
    canvas.draw_rect(Rect2(box.position + Vector2(1, 1), box.size - Vector2(2, 2)), box_color);
    if (is_pressed()) {
        Vector2 a = box.position + Vector2(3.5f, 8.0f), b = box.position + Vector2(6.5f, 11.5f),
                c = box.position + Vector2(12.5f, 4.5f);
        canvas.draw_line(a, b, tick_color, 2.0f);
        canvas.draw_line(b, c, tick_color, 2.0f);
    }
    // The same width that the minimum size reserves, so the text starts 6 pixels past the box.
    return decoration_width();
}

}  // namespace engine
