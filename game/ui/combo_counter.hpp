#pragma once
// The hero's combo ("%d COMBO") on the right side of the HUD: shown from 3
// hits, gold below 20, orange to 49 and pink from 50, popping from scale
// 1.35 on every new count; it fades out by 0.06 a frame once the combo
// drops below 3.
#include "engine/render/color.hpp"
#include "engine/ui/label.hpp"

namespace lomavia {

class ComboCounter : public engine::Label {
  public:
    static constexpr engine::Vector2 SIZE{200.0f, 80.0f};
    static constexpr int FONT_SIZE = 30;
    static constexpr int OUTLINE_SIZE = 8;
    static constexpr int MIN_SHOWN = 3;
    static constexpr float FADE_PER_FRAME = 0.06f;
    static constexpr float POP_SCALE = 1.35f;
    static constexpr double SETTLE = 0.15;
    static constexpr engine::Color GOLD{1.0f, 0.8f, 0.3f};
    static constexpr engine::Color ORANGE{1.0f, 0.5f, 0.2f};
    static constexpr engine::Color PINK{1.0f, 0.3f, 0.6f};

    ComboCounter();

    // Once a frame while the hero exists, with the hero's combo.
    void update(int combo);
    int shown_combo() const { return shown_combo_; }
    static engine::Color combo_color(int combo);

  private:
    int shown_combo_ = 0;
};

}  // namespace lomavia
