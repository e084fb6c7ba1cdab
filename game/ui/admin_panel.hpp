#pragma once
// The administrator's command panel, for testing the game on a hero whose
// account the service confirmed as "admin" this run: it changes the hero,
// its gear, its companions and the world directly. The HUD makes it hidden,
// sets its `player` and shows or hides it with F10 and its "Admin" button
// (Hud::toggle_admin); closing the windows leaves it alone.
//
// Its two cheats, invulnerability and no cooldowns, act every frame while the
// hero exists, shown or hidden, and live only as long as the panel: they are
// never saved and end with the main scene. Every other command changes the
// hero or the world as play would, and the next save keeps it.
//
//   auto panel = std::make_unique<AdminPanel>();
//   panel->player = hero;
//   root->add_child(std::move(panel))->set_visible(false);
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node_ref.hpp"
#include "engine/render/color.hpp"
#include "engine/ui/panel_container.hpp"

namespace engine {
class Button;
class Control;
class Label;
class OptionButton;
}  // namespace engine

namespace lomavia {

class Player;

class AdminPanel : public engine::PanelContainer {
  public:
    static constexpr float MIN_WIDTH = 560.0f;
    static constexpr float SCROLL_RESERVE = 190.0f;
    static constexpr engine::Color BG{0.06f, 0.05f, 0.1f, 0.96f};
    static constexpr engine::Color BORDER{1.0f, 0.4f, 0.4f};
    static constexpr engine::Color TITLE_COLOR{1.0f, 0.5f, 0.45f};
    static constexpr double GOD_INVULNERABLE = 0.2;
    static constexpr int GEAR_FIRST_ROW = 5;  // rarities on the first gear row
    static constexpr float BOSS_OFFSET = 70.0f;
    static constexpr float CLEAR_RADIUS = 300.0f;
    static constexpr int LETHAL_DAMAGE = 99999999;

    AdminPanel();

    // Set before the panel enters the tree.
    engine::NodeRef<Player> player;
    bool god_mode = false;
    bool no_cooldown = false;

    engine::Label* status() const { return status_.get(); }
    // The panel's button with that caption, or null.
    engine::Button* button(std::string_view text) const;
    engine::OptionButton* map_chooser() const { return maps_.get(); }
    engine::OptionButton* boss_chooser() const { return bosses_.get(); }

    // The status line for the hero and the two cheats.
    std::string status_text(const Player& hero) const;

    void _process(double delta) override;

  private:
    void build();
    void build_hero_section(engine::Control& column);
    void build_gear_section(engine::Control& column);
    void build_soul_section(engine::Control& column);
    void build_pet_section(engine::Control& column);
    void build_travel_section(engine::Control& column);
    // A new row of wrapping buttons under a section title.
    engine::Control& section(engine::Control& column, std::string title);
    engine::Control* new_row(engine::Control& column);
    // A button whose press runs `command` on the hero, when there is one.
    engine::Button* add_command(engine::Control& row, std::string text,
                                void (*command)(AdminPanel&, Player&));
    // The same for a command that carries its own choice (a class, a rarity...).
    engine::Button* add_action(engine::Control& row, std::string text, std::function<void(Player&)> action);
    void apply_cheats(Player& hero);

    engine::NodeRef<engine::Label> status_;
    engine::NodeRef<engine::OptionButton> maps_;
    engine::NodeRef<engine::OptionButton> bosses_;
};

}  // namespace lomavia
