#pragma once
// What every window of the HUD's window row answers: a panel built in code
// that the HUD creates once, hands the hero before it enters the tree, adds
// hidden to the row and owns until the HUD goes. `open` shows it and
// rebuilds its contents from the hero; closing is hiding (the HUD calls
// nothing on it). A window may hide itself, for instance when it starts a
// run. Windows take no keyboard focus: keys reach them through the HUD.
//
//   class DailyWindow : public GameWindow {
//     public:
//       DailyWindow() : GameWindow("DailyWindow") {}
//     protected:
//       void rebuild() override;   // fill the panel from *player
//   };
#include <string>

#include "engine/core/node_ref.hpp"
#include "engine/ui/panel_container.hpp"

namespace lomavia {

class Player;

class GameWindow : public engine::PanelContainer {
  public:
    explicit GameWindow(std::string name);

    // Set before the window enters the tree.
    engine::NodeRef<Player> player;

    // Shows the window and rebuilds it; nothing is rebuilt without a hero.
    virtual void open();
    // Rebuilds while shown (after a purchase, an upgrade...); nothing when hidden.
    void refresh();
    // Called once the HUD has let the pointer through its controls, for the
    // windows that take it: the panel stops it again (a window with its own
    // scroll boxes stops it there too).
    virtual void take_pointer() { mouse_filter = engine::MouseFilter::stop; }

  protected:
    // Fills the panel from the hero, which exists when this is called.
    virtual void rebuild(Player& hero) = 0;
};

}  // namespace lomavia
