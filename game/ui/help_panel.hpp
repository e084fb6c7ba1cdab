#pragma once
// The controls help at the right edge of the HUD: nine fixed lines (they do
// not follow key rebinding). Shown for 15 s at the start on desktop, then it
// hides itself; once toggled by hand (F1) it stays as the player left it.
#include <array>
#include <string_view>

#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"

namespace lomavia {

class HelpPanel : public engine::PanelContainer {
  public:
    static constexpr int FONT_SIZE = 14;
    static constexpr double SHOW_TIME = 15.0;
    static const std::array<std::string_view, 9> HELP_TEXT;

    // `touch`: hidden from the start and never hidden by the timer.
    explicit HelpPanel(bool touch);

    // Counts the timer down while it runs and hides the panel when it ends.
    void update(double delta);
    // The toggle_help action: flips the panel and stops the timer for good.
    void toggle();
    double timer() const { return timer_; }
    engine::Label& label() const { return *label_; }

  private:
    engine::Label* label_ = nullptr;
    double timer_ = SHOW_TIME;  // -1: never hides by itself
};

}  // namespace lomavia
