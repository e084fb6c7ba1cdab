#pragma once
// The season track: the season number, the season points with their bar,
// and thirty tier cells, each with its reward and a claim button. Claiming
// the last unclaimed tier starts the next season. Points are earned in
// play; the window only claims.
//
//   auto window = std::make_unique<SeasonWindow>();
//   window->player = hero;                      // before it enters the tree
//   season_window->open();
#include <memory>
#include <vector>

#include "game/ui/game_window.hpp"

namespace engine {
class Button;
class Control;
class GridContainer;
class Label;
class ProgressBar;
class ScrollContainer;
}  // namespace engine

namespace lomavia {

class SeasonWindow : public GameWindow {
  public:
    static constexpr float MIN_WIDTH = 860.0f;
    static constexpr float BAR_WIDTH = 820.0f;
    static constexpr float BAR_HEIGHT = 14.0f;
    static constexpr float SCROLL_WIDTH = 840.0f;
    static constexpr float SCROLL_HEIGHT = 460.0f;
    static constexpr float CELL_WIDTH = 272.0f;
    static constexpr int COLUMNS = 3;
    static constexpr engine::Color BAR_FILL{1.0f, 0.75f, 0.25f};
    static constexpr engine::Color REACHED_BG{0.18f, 0.15f, 0.07f};
    static constexpr engine::Color LOCKED_BG{0.1f, 0.1f, 0.14f};
    static constexpr engine::Color GOLD_BORDER{1.0f, 0.8f, 0.35f};
    static constexpr engine::Color GREY_BORDER{0.35f, 0.35f, 0.45f};
    static constexpr engine::Color WHITE{1.0f, 1.0f, 1.0f};

    SeasonWindow();

    // Claims tier `tier` (1..30): false when it is not reached yet or
    // already claimed.
    bool claim(int tier);

    engine::Label* heading() const { return heading_; }
    engine::Label* summary() const { return summary_; }
    engine::ProgressBar* bar() const { return bar_; }
    engine::ScrollContainer* tier_box() const { return scroll_; }
    // The cell, its text and its button of tier `tier` (null outside 1..30).
    engine::PanelContainer* cell(int tier) const;
    engine::Label* cell_text(int tier) const;
    engine::Button* claim_button(int tier) const;

  protected:
    void rebuild(Player& hero) override;

  private:
    std::unique_ptr<engine::Control> make_cell(const Player& hero, int tier);

    engine::Label* heading_ = nullptr;
    engine::Label* summary_ = nullptr;
    engine::ProgressBar* bar_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::GridContainer* grid_ = nullptr;
    std::vector<engine::PanelContainer*> cells_;
    std::vector<engine::Label*> texts_;
    std::vector<engine::Button*> buttons_;
};

}  // namespace lomavia
