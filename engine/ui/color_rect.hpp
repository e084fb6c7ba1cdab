/*
 * Fills its area with a colour kept private, so that changes go through set_color(), which also
 * queues the redraw.
 */
#pragma once
// A rectangle of one colour.
#include "engine/ui/control.hpp"

namespace engine {

class ColorRect : public Control {
  public:
    explicit ColorRect(Color color = Color::white(), std::string name = "ColorRect");
    void set_color(Color color);
    Color color() const { return color_; }

  protected:
    void _draw_control(Canvas& canvas) override;

  private:
    Color color_;
};

}  // namespace engine
