#pragma once
// The envoy's challenge hub: six tabs (dungeons, abyss, stages, trial
// tower, arena, rifts) listing what each challenge asks, pays and whether
// the hero may enter; the arena's honor shop and the paid reroll of the
// rift's two modifiers. Entering hides the window and asks the main scene
// for the run through `challenge_requested`.
//
//   auto window = std::make_unique<ChallengeWindow>();
//   window->player = hero;                      // before it enters the tree
//   challenges->open();                         // on the last tab shown
#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "game/ui/challenge_rows.hpp"
#include "game/ui/game_window.hpp"

namespace engine {
class Button;
class Control;
class VBoxContainer;
}  // namespace engine

namespace lomavia {

class ChallengeWindow : public GameWindow {
  public:
    static constexpr std::array<std::string_view, 6> TABS = {"dungeon", "abyss", "stage",
                                                             "trial",   "arena", "rift"};
    static constexpr std::array<std::string_view, 6> TAB_NAMES = {"Phó Bản",   "Giáng Uyên", "Ải",
                                                                  "Thí Luyện", "Đấu Trường", "Bí Cảnh"};
    static constexpr float MIN_WIDTH = 620.0f;
    static constexpr float SCROLL_RESERVE = 80.0f;
    static constexpr engine::Color TAB_DIM{0.55f, 0.55f, 0.6f, 1.0f};

    ChallengeWindow();

    // Makes a tab current (an unknown id is ignored) and rebuilds its list.
    void show_tab(std::string_view id);
    const std::string& tab() const { return tab_; }
    // What the current tab showed at its last rebuild.
    const ChallengeTab& listed() const { return listed_; }
    // The rift's offered modifiers; empty until the rift tab is first built.
    const std::vector<std::string>& rift_mods() const { return rift_mods_; }

    // Starts the run of row `index` of the current tab: empty on success,
    // else why not (a locked row gives its lock text).
    std::string enter(int index);
    // Buys honor shop offer `index`; false when the honor is short.
    bool buy_honor(int index);
    // 200 gold for two new rift modifiers; false (with its message) when the
    // gold is short.
    bool reroll_rift();

    engine::Button* tab_button(int index) const;
    engine::Button* enter_button(int index) const;
    engine::Button* shop_button(int index) const;
    engine::Button* reroll_button() const { return reroll_; }

    // The panel and its scroll box (for the wheel) take the pointer.
    void take_pointer() override;

  protected:
    void rebuild(Player& hero) override;

  private:
    void build_list(Player& hero);
    std::unique_ptr<engine::Control> make_row(const ChallengeRow& row, int index);
    void add_honor_shop(const Player& hero);
    void add_reroll();
    void dim_tabs();

    std::string tab_ = std::string(TABS[0]);
    std::vector<std::string> rift_mods_;
    ChallengeTab listed_;
    std::vector<engine::Button*> tabs_;
    std::vector<engine::Button*> enters_;
    std::vector<engine::Button*> shop_;
    engine::Button* reroll_ = nullptr;
    engine::VBoxContainer* list_ = nullptr;
    engine::Control* scroll_ = nullptr;
};

}  // namespace lomavia
