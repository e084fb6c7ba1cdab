#pragma once
// Where the daily activity is collected: the day's four tasks with their
// claim buttons, the activity points with the three activity chests, and
// the seven-day login track. The rules and rewards are the hero's
// DailyState; the window rolls the day when it opens, shows the state and
// performs the claims. It redraws whenever the daily state changes while
// it is shown, so a kill counted with the window open shows at once.
//
//   auto window = std::make_unique<DailyWindow>();
//   window->player = hero;                      // before it enters the tree
//   daily->open();
#include <memory>
#include <string>
#include <vector>

#include "engine/core/signal.hpp"
#include "game/ui/game_window.hpp"

namespace engine {
class Button;
class Label;
class PanelContainer;
class VBoxContainer;
}  // namespace engine

namespace lomavia {

class DailyState;
struct DailyTask;

class DailyWindow : public GameWindow {
  public:
    static constexpr float MIN_WIDTH = 640.0f;
    static constexpr float SCROLL_RESERVE = 80.0f;
    static constexpr int LOGIN_DAYS = 7;
    static constexpr engine::Color DONE_COLOR{0.6f, 1.0f, 0.6f};
    static constexpr engine::Color GOLD_COLOR{1.0f, 0.85f, 0.4f};
    static constexpr engine::Color REACHED_BG{0.2f, 0.17f, 0.08f};
    static constexpr engine::Color AHEAD_BG{0.1f, 0.1f, 0.14f};
    static constexpr engine::Color CURRENT_BORDER{1.0f, 0.8f, 0.35f};
    static constexpr engine::Color OTHER_BORDER{0.3f, 0.3f, 0.4f};

    DailyWindow();

    // Rolls the day (with the kinds this hero cannot do left out), shows
    // the window and rebuilds it.
    void open() override;
    // Takes task `index` once it is done: its reward, season experience.
    // False (nothing changes) for a task not done, already claimed or absent.
    bool claim_task(int index);
    // Opens chest `chest` when the points reach it; false otherwise.
    bool claim_chest(int chest);
    // The cycle day (0..6) the login streak has reached; a streak of 0 (no
    // claim yet) reads as day 1.
    static int cycle_day(int login_streak);

    // What the last rebuild made, for the HUD's tests and this window's.
    engine::Label* title() const { return title_; }
    engine::Label* points_label() const { return points_; }
    engine::Label* login_label() const { return login_; }
    const std::vector<engine::Label*>& task_labels() const { return task_labels_; }
    const std::vector<engine::Button*>& task_buttons() const { return task_buttons_; }
    const std::vector<engine::Button*>& chest_buttons() const { return chest_buttons_; }
    const std::vector<engine::PanelContainer*>& login_cells() const { return login_cells_; }
    engine::VBoxContainer* content() const { return column_; }

    void _enter_tree() override;

  protected:
    void rebuild(Player& hero) override;

  private:
    void clear_content();
    void add_task_row(const DailyTask& task, int index);
    void add_chest_row(const DailyState& daily, int level);
    void add_login_track(const DailyState& daily);

    engine::VBoxContainer* column_ = nullptr;
    engine::Label* title_ = nullptr;
    engine::Label* points_ = nullptr;
    engine::Label* login_ = nullptr;
    std::vector<engine::Label*> task_labels_;
    std::vector<engine::Button*> task_buttons_;
    std::vector<engine::Button*> chest_buttons_;
    std::vector<engine::PanelContainer*> login_cells_;
    engine::Connection daily_link_;
};

}  // namespace lomavia
