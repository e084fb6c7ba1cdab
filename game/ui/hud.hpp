#pragma once
// The in-game interface layer. What the game service needs of it so far: it
// registers itself as the game's HUD when it enters the tree, and it knows
// the current map and whether that map is outdoors.
#include "engine/core/node.hpp"
#include "engine/core/node_ref.hpp"

namespace lomavia {

class Hud : public engine::Node {
  public:
    Hud() : Node("Hud") {}

    // The current map (a WorldMap node) and whether it lies outdoors.
    void set_map(engine::Node* map, bool outdoor);
    engine::Node* map() const { return map_.get(); }
    // False while there is no current map.
    bool map_is_outdoor() const { return map_.is_valid() && map_outdoor_; }

    void _enter_tree() override;

  private:
    engine::NodeRef<engine::Node> map_;
    bool map_outdoor_ = false;
};

}  // namespace lomavia
