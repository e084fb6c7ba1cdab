#pragma once
// A toggle button drawn as a small box (ticked when on) before its text.
#include "engine/ui/button.hpp"

namespace engine {

class CheckBox : public Button {
  public:
    static constexpr float kBoxSize = 16.0f;

    explicit CheckBox(std::string text = {}, std::string name = "CheckBox");

    Color box_color{0.08f, 0.08f, 0.11f, 1.0f};
    Color border_color{0.6f, 0.6f, 0.68f, 1.0f};
    Color tick_color{0.95f, 0.78f, 0.38f, 1.0f};

  protected:
    float _draw_decoration(Canvas& canvas, const Rect2& content) override;
    float decoration_width() const override { return kBoxSize + 6.0f; }
};

}  // namespace engine
