#pragma once
// The key-binding screen inside the settings panel: one key button per
// rebindable action; pressing a button waits for the next key, which the
// game's key bindings take as the action's main key (a key held by another
// action is swapped with it). "Mặc định" restores every default key.
//
//   auto* keys = box->add_child(std::make_unique<KeybindPanel>());
//   keys->back_pressed.connect(this, [this] { show_list(); });
//   keys->refresh();                       // whenever it is shown
//
// It reads key presses in _input, before any control, and only while it is
// visible: while it waits for a key it also swallows mouse presses, so a
// click elsewhere does not end the capture.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/ui/vbox_container.hpp"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace lomavia {

class KeybindPanel : public engine::VBoxContainer {
  public:
    static constexpr float SCROLL_W = 620.0f;
    static constexpr float SCROLL_H = 420.0f;
    static constexpr float LABEL_MIN_W = 150.0f;
    static constexpr float KEY_MIN_W = 120.0f;
    static constexpr float KEY_MIN_H = 28.0f;
    static constexpr std::string_view WAITING = "Nhấn phím…";

    KeybindPanel();

    // The player leaves the panel ("Quay lại", or Escape while not capturing).
    engine::Signal<> back_pressed;

    // Rewrites every key button from the game's current bindings.
    void refresh();
    bool is_waiting() const { return !waiting_.empty(); }
    const std::string& waiting_action() const { return waiting_; }
    // What a press of an action's key button does: waits for a key for it.
    void capture(std::string_view action);
    void reset_defaults();
    void go_back();

    engine::Button* key_button(std::string_view action) const;
    engine::Label* status() const { return status_; }

    void _input(engine::InputEvent& event) override;

  private:
    struct Row {
        std::string action;
        engine::Button* button = nullptr;
    };

    void build_grid(engine::Control& scroll);
    void build_bottom_row();
    // Ends a capture with the physical key pressed.
    void take_key(int key);

    std::vector<Row> rows_;
    std::string waiting_;
    engine::Label* status_ = nullptr;
};

}  // namespace lomavia
