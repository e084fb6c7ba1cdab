#pragma once
// The hint bar that walks a new player through the first minutes: nine
// one-line steps, each shown until the player has done what it asks (or,
// for the later steps, until enough shown time has passed). Each step has a
// keyboard and a touch wording. The step reached is the hero's progress key
// `tutorial`, saved with it, so the bar resumes where it stopped and never
// returns once finished (9) or skipped (99). Hidden during instance runs,
// when its clock stands still.
//
//   auto bar = std::make_unique<Tutorial>();
//   bar->hud = this;
//   bar->player = hero;
//   row->add_child(std::move(bar));
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/node_ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"

namespace lomavia {

class Hud;
class Player;

class Tutorial : public engine::PanelContainer {
  public:
    static constexpr int STEP_COUNT = 9;
    static constexpr int DONE = 99;
    static constexpr double FADE_IN = 0.4;
    static constexpr float TEXT_MIN_WIDTH = 420.0f;
    static constexpr std::string_view SKIP_TEXT = "Bỏ qua";

    Tutorial();

    engine::NodeRef<Hud> hud;
    engine::NodeRef<Player> player;

    // The hero's current step; 0 without a hero.
    int step() const;
    // Stores the step and starts it afresh: kill base, clock and start point.
    void set_step(int value);
    // The step's wording, keyboard or touch; empty past the last step.
    static std::string_view step_text(int index, bool touch);

    // Seconds the current step has been shown.
    double clock() const { return clock_; }
    engine::Label& counter() const { return *counter_; }
    engine::Label& text() const { return *text_; }
    engine::Button& skip_button() const { return *skip_; }

    void _enter_tree() override;
    void _process(double delta) override;

  private:
    bool step_done(const Player& hero) const;
    void show_step(int index);

    engine::Label* counter_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::Button* skip_ = nullptr;
    engine::Vector2 start_point_;
    int64_t kill_base_ = 0;
    double clock_ = 0.0;
    double fade_ = 0.0;
    std::optional<int> shown_step_;
};

}  // namespace lomavia
