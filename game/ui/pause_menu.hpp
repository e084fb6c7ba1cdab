#pragma once
// The pause overlay of a game in progress: a shade over the whole screen
// and, centred, a menu with a line of play statistics and four buttons
// (resume, settings, save and return to the title, save and quit). Opening
// it pauses the whole tree; it and the settings panel inside it keep
// running while paused.
//
//   auto menu = std::make_unique<PauseMenu>();
//   menu->hud = hud;          // before it enters the tree
//   hud->add_child(std::move(menu));
//
// The "close" action that no control or earlier handler took opens it when
// the HUD has no window open, goes back from the settings to the menu, and
// resumes from the menu.
#include <string>
#include <string_view>

#include "engine/core/node_ref.hpp"
#include "engine/ui/control.hpp"

namespace engine {
class Label;
}  // namespace engine

namespace lomavia {

class Hud;
class Player;
class SettingsPanel;

class PauseMenu : public engine::Control {
  public:
    static constexpr float SHADE_ALPHA = 0.55f;
    static constexpr engine::Vector2 BUTTON_MIN{300.0f, 46.0f};
    static constexpr int BUTTON_FONT = 18;
    static constexpr std::string_view TITLE_SCENE = "title";

    PauseMenu();

    // Set by the HUD; through it the menu reaches the hero and asks about windows.
    engine::NodeRef<Hud> hud;

    // Shows the overlay with fresh statistics and the menu panel, and pauses the game.
    void open();
    // Hides the overlay and unpauses the game.
    void resume();
    // Shows the settings panel in the menu panel's place.
    void show_settings();
    void show_menu_panel();
    void save_and_return_to_title();
    void save_and_quit();

    // The two statistics lines of a hero.
    static std::string stats_text(const Player& hero);

    engine::Control* menu_panel() const { return menu_; }
    SettingsPanel* settings() const { return settings_; }
    engine::Label* stats_label() const { return stats_; }

    void _unhandled_input(engine::InputEvent& event) override;

  private:
    void build_menu_panel(engine::Control& place);
    void add_button(engine::Control& column, std::string text, std::string name, void (PauseMenu::*action)());

    engine::Control* menu_ = nullptr;
    SettingsPanel* settings_ = nullptr;
    engine::Label* stats_ = nullptr;
};

}  // namespace lomavia
