#pragma once
// The achievements with their progress and permanent bonus, the earned
// ones marked, and the one earned title the hero wears above its head (or
// takes off). Earning and the bonuses are the hero's business; the window
// only reads them and sets the worn title. It does not follow the hero
// while open: the progress shown is that of the last rebuild.
//
//   auto window = std::make_unique<AchievementWindow>();
//   window->player = hero;                      // before it enters the tree
//   achievements->open();
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/game_window.hpp"

namespace engine {
class Button;
class Label;
class PanelContainer;
class ScrollContainer;
class VBoxContainer;
}  // namespace engine

namespace lomavia {

struct AchievementEntry;

class AchievementWindow : public GameWindow {
  public:
    static constexpr float MIN_WIDTH = 720.0f;
    static constexpr float LIST_WIDTH = 700.0f;
    static constexpr float LIST_HEIGHT = 470.0f;
    static constexpr engine::Color EARNED_BG{0.16f, 0.14f, 0.08f};
    static constexpr engine::Color EARNED_BORDER{1.0f, 0.8f, 0.35f, 0.8f};
    static constexpr engine::Color OPEN_BG{0.1f, 0.1f, 0.14f};
    static constexpr engine::Color OPEN_BORDER{0.3f, 0.3f, 0.4f, 0.6f};
    static constexpr engine::Color GOLD_COLOR{1.0f, 0.85f, 0.4f};

    // One row of the list as the last rebuild made it.
    struct Row {
        engine::PanelContainer* panel = nullptr;
        engine::Label* name = nullptr;
        engine::Label* detail = nullptr;
        engine::Button* title_button = nullptr;  // null: no title to wear
    };

    AchievementWindow();

    // Wears the title of an earned achievement that grants one and says so;
    // false (nothing changes) for any other id.
    bool wear(std::string_view achievement_id);
    // Wears no title any more.
    void take_off();

    engine::Label* header() const { return header_; }
    const std::vector<Row>& rows() const { return rows_; }
    // Null while no title is worn.
    engine::Button* take_off_button() const { return take_off_; }
    engine::ScrollContainer* list_box() const { return scroll_; }

  protected:
    void rebuild(Player& hero) override;

  private:
    void add_row(const AchievementEntry& entry, const Player& hero);
    static std::string detail_text(const AchievementEntry& entry, const Player& hero);

    engine::Label* header_ = nullptr;
    engine::ScrollContainer* scroll_ = nullptr;
    engine::VBoxContainer* list_ = nullptr;
    std::vector<Row> rows_;
    engine::Button* take_off_ = nullptr;
};

}  // namespace lomavia
