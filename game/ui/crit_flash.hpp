#pragma once
// A full-screen warm flash on a critical hit: alpha 0.1 fading to 0 over
// 0.15 s. Transparent when idle; lets the pointer through.
#include <memory>

#include "engine/core/tween.hpp"
#include "engine/ui/color_rect.hpp"

namespace lomavia {

class CritFlash : public engine::ColorRect {
  public:
    static constexpr engine::Color COLOR{1.0f, 0.95f, 0.85f};
    static constexpr float PEAK = 0.1f;
    static constexpr double FADE = 0.15;

    CritFlash();
    void flash();

  private:
    std::shared_ptr<engine::Tween> tween_;
};

}  // namespace lomavia
