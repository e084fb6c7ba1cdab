/*
 * Fills the control's whole area, in local coordinates from (0, 0); a new colour only needs a
 * redraw.
 */
#include "engine/ui/color_rect.hpp"

namespace engine {

ColorRect::ColorRect(Color color, std::string name) : Control(std::move(name)), color_(color) {}

void ColorRect::set_color(Color color) {
    color_ = color;
    queue_redraw();
}

void ColorRect::_draw_control(Canvas& canvas) {
    canvas.draw_rect(Rect2({}, size_now()), color_);
}

}  // namespace engine
