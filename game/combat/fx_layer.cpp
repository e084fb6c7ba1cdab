/*
 * Finds the game's current effects layer and adds effects to it at a world position.
 */
#include "game/combat/fx_layer.hpp"

#include "game/core/game.hpp"

namespace lomavia {

engine::Node* FxLayer::get() {
    return game().fx_layer.get();
}

engine::CanvasItem* FxLayer::place_node(engine::Node* layer, std::unique_ptr<engine::CanvasItem> effect,
                                        engine::Vector2 world_position) {
    auto* layer_item = dynamic_cast<engine::CanvasItem*>(layer);
    // Set before the node is added, so its _ready can already rely on the position.
    effect->position = layer_item ? layer_item->to_local(world_position) : world_position;
    return static_cast<engine::CanvasItem*>(layer->add_child_node(std::move(effect)));
}

}  // namespace lomavia
