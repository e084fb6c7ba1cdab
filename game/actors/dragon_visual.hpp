#pragma once
// The serpent figure of the dragon boss: a long body that follows the path
// its owner walked (3 trail entries per spine point) and lies in a wavy
// line behind its head while it stands. Keeps the look fields and the
// flash, swing and wind-up of ChibiVisual; only `tint` and `dead` change it.
#include <vector>

#include "game/actors/chibi_visual.hpp"

namespace lomavia {

class DragonVisual : public ChibiVisual {
  public:
    static constexpr int SEGMENTS = 26;
    static constexpr int TRAIL = 3 * SEGMENTS;
    static constexpr engine::Color BODY_COLOR{0.3f, 0.55f, 0.95f};
    static constexpr float THICK = 9.0f;
    static constexpr float RECORD_STEP = 1.5f;

    DragonVisual() : ChibiVisual("DragonVisual") {}

    const std::vector<engine::Vector2>& trail() const { return trail_; }
    // The spine points in the figure's own coordinates, head first.
    std::vector<engine::Vector2> spine() const;
    engine::Color body_tone() const;

    void _ready() override;
    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;

  private:
    std::vector<engine::Vector2> trail_;
    engine::Vector2 recorded_;
};

}  // namespace lomavia
