#include "game/ui/hud.hpp"

#include "game/core/game.hpp"

namespace lomavia {

void Hud::set_map(engine::Node* map, bool outdoor) {
    map_ = map;
    map_outdoor_ = outdoor;
}

void Hud::_enter_tree() {
    game().hud = this;
}

}  // namespace lomavia
