// The HUD's windows by their field: each built window is made here.
#include <memory>
#include <string_view>

#include "game/ui/game_window.hpp"
#include "game/ui/hud.hpp"

namespace lomavia {

std::unique_ptr<GameWindow> Hud::make_window(std::string_view /*field*/) const {
    return nullptr;
}

}  // namespace lomavia
