#pragma once
// The frame at the top centre of the HUD naming the hero's target: its name
// line ("[BOSS] " for a boss, the name and level) over its health bar. It
// shows only while the target is a living enemy that the boss bar is not
// already showing.
#include <string>

#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"
#include "engine/ui/progress_bar.hpp"

namespace lomavia {

class Enemy;
class Player;

class TargetFrame : public engine::PanelContainer {
  public:
    static constexpr float WIDTH = 260.0f;
    static constexpr float BAR_WIDTH = 240.0f;
    static constexpr float BAR_HEIGHT = 16.0f;
    static constexpr int NAME_SIZE = 15;
    static constexpr engine::Color HP_FILL{0.85f, 0.18f, 0.2f};

    TargetFrame();

    // `boss_in_bar`: the enemy the boss bar shows, or null.
    void refresh(const Player& hero, const engine::Node* boss_in_bar);
    // The enemy to show, or null when the frame hides.
    static const Enemy* shown_target(const Player& hero, const engine::Node* boss_in_bar);
    // "%s%s  Lv %d": "[BOSS] " for a boss, the name and level.
    static std::string name_text(const Enemy& enemy);

    engine::Label& name_label() const { return *name_; }
    engine::ProgressBar& hp_bar() const { return *hp_; }

  private:
    engine::Label* name_ = nullptr;
    engine::ProgressBar* hp_ = nullptr;
};

}  // namespace lomavia
