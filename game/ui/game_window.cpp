/*
 * Shows a hidden panel and fills it from the hero; `open` makes it visible first, because
 * `refresh` skips hidden windows.
 */
#include "game/ui/game_window.hpp"

#include "game/actors/player.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

GameWindow::GameWindow(std::string name) : PanelContainer(std::move(name)) {
    set_style(UIStyle::panel_style());
}

void GameWindow::open() {
    set_visible(true);
    refresh();
}

void GameWindow::refresh() {
    if (!is_visible()) return;
    if (Player* hero = player.get()) rebuild(*hero);
}

}  // namespace lomavia
