#pragma once
// The grid of window buttons at the bottom-right of the HUD (bottom-left in
// touch mode): five columns of small buttons, each captioned with its
// window's name and the key of its action, rewritten whenever the keys are
// rebound. Pressing one asks for its window by id.
#include <array>
#include <string_view>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grid_container.hpp"

namespace lomavia {

struct MenuEntry {
    std::string_view caption;
    std::string_view window;
    std::string_view hover;
    std::string_view action;
};

class MenuGrid : public engine::Control {
  public:
    static constexpr int COLUMNS = 5;
    static constexpr float COLUMN_WIDTH = 320.0f;
    static constexpr float BUTTON_W = 70.0f;
    static constexpr float BUTTON_H = 26.0f;
    static constexpr int FONT_SIZE = 11;
    static constexpr int GAP = 4;
    static const std::array<MenuEntry, 11> ENTRIES;

    MenuGrid();

    // The window id of the button pressed.
    engine::Signal<std::string_view> window_requested;

    // "%s %s": each caption and the key name of its action's main key.
    void refresh_keys();
    const std::vector<engine::Button*>& buttons() const { return buttons_; }
    engine::GridContainer& grid() const { return *grid_; }

  private:
    engine::GridContainer* grid_ = nullptr;
    std::vector<engine::Button*> buttons_;
};

}  // namespace lomavia
