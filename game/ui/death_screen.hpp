#pragma once
// What the centre of the screen shows while the hero is down: the red
// label with the seconds until the automatic return to the village, and,
// outside challenge runs, the two revival buttons (in the village, or in
// place for gold).
#include <string>

#include "engine/core/node_ref.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"

namespace lomavia {

class Player;

class DeathScreen : public engine::VBoxContainer {
  public:
    static constexpr int LABEL_SIZE = 30;
    static constexpr int BUTTON_SIZE = 16;
    static constexpr int BUTTON_GAP = 12;
    static constexpr engine::Color LABEL_COLOR{1.0f, 0.3f, 0.3f};

    DeathScreen();

    // The hero the buttons revive; `in_run`: a challenge run is active.
    void refresh(Player& hero, bool in_run);
    // "BẠN ĐÃ GỤC NGÃ" over "Tự về làng sau %d giây", the wait rounded up.
    static std::string label_text(double revive_wait);

    engine::Label& label() const { return *label_; }
    engine::Control& buttons() const { return *buttons_; }
    engine::Button& village_button() const { return *village_; }
    engine::Button& here_button() const { return *here_; }

  private:
    engine::Label* label_ = nullptr;
    engine::Control* buttons_ = nullptr;
    engine::Button* village_ = nullptr;
    engine::Button* here_ = nullptr;
    engine::NodeRef<Player> hero_;
};

}  // namespace lomavia
