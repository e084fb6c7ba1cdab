#pragma once
// The reward lines at the top centre of the HUD: each fades in over 0.15 s
// and out over its last 0.6 s of 4 s; past six lines the oldest goes at
// once. The column stands 6 px below the tutorial bar or the boss bar while
// either is on screen.
#include <deque>
#include <string>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/render/color.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"

namespace lomavia {

class RewardColumn : public engine::VBoxContainer {
  public:
    static constexpr float REWARD_TOP = 14.0f;
    static constexpr float BELOW_GAP = 6.0f;
    static constexpr int REWARD_MAX = 6;
    static constexpr double REWARD_LIFE = 4.0;
    static constexpr double FADE_IN = 0.15;
    static constexpr double FADE_OUT = 0.6;
    static constexpr int FONT_SIZE = 16;
    static constexpr int OUTLINE_SIZE = 6;
    static constexpr engine::Color OUTLINE{0.05f, 0.03f, 0.0f, 0.95f};

    struct Line {
        engine::Label* label = nullptr;
        double age = 0.0;
    };

    RewardColumn();

    // Bars the column keeps below while they are visible (tutorial, boss bar).
    std::vector<engine::NodeRef<engine::Control>> keep_below;

    // A reward line (the game's reward_posted).
    void reward(const std::string& text, engine::Color color);
    // Places the column and ages, fades and drops its lines.
    void update(double delta);
    const std::deque<Line>& lines() const { return lines_; }

  private:
    float top() const;
    void remove_oldest();

    std::deque<Line> lines_;
};

}  // namespace lomavia
