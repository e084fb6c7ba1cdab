#pragma once
// The one settings screen, made hidden by the pause menu and by the title
// scene. It edits the game's settings in place: volumes, full screen and
// touch mode take effect at once through apply_settings, the other switches
// are read by their users when they act. The settings file is written by
// "Xong" and whenever the player leaves the key-binding panel, which lives
// inside it in the same place as the main list.
//
//   auto* settings = place->add_child(std::make_unique<SettingsPanel>());
//   settings->hide();
//   settings->closed.connect(this, [this] { show_menu(); });
//
// The controls read the settings once, when the panel is built.
#include <string>
#include <string_view>

#include "engine/core/signal.hpp"
#include "engine/ui/panel_container.hpp"

namespace engine {
class CheckBox;
class HSlider;
class Label;
class OptionButton;
class VBoxContainer;
}  // namespace engine

namespace lomavia {

class AutoScroll;
class KeybindPanel;

class SettingsPanel : public engine::PanelContainer {
  public:
    static constexpr float MIN_WIDTH = 440.0f;
    static constexpr float LIST_RESERVE = 80.0f;
    static constexpr double VOLUME_STEP = 0.05;
    static constexpr std::string_view SAMPLE_SOUND = "coin";

    SettingsPanel();

    // "Xong" was pressed: the file is written and the panel hidden.
    engine::Signal<> closed;

    // Hides the main list and shows the key-binding panel with fresh key names.
    void open_keys();
    // Leaves the key-binding panel (writing the file) and shows the main list.
    void show_list();
    // What "Xong" does.
    void done();

    // The controls, by setting key ("master", "fullscreen", ...); null for other keys.
    engine::HSlider* slider(std::string_view key) const;
    engine::Label* slider_value(std::string_view key) const;
    engine::CheckBox* check(std::string_view key) const;
    engine::OptionButton* loot_choice() const { return loot_; }
    AutoScroll* list() const { return list_; }
    KeybindPanel* keys() const { return keys_; }

    // "90%" for 0.9.
    static std::string percent_text(double value);

  private:
    void build_list(engine::VBoxContainer& column);
    void add_slider_rows(engine::VBoxContainer& column);
    void add_check_boxes(engine::VBoxContainer& column);
    void add_loot_choice(engine::VBoxContainer& column);
    void on_visibility_changed();

    AutoScroll* list_ = nullptr;
    KeybindPanel* keys_ = nullptr;
    engine::OptionButton* loot_ = nullptr;
};

}  // namespace lomavia
