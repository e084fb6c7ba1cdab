#pragma once
// Where one-shot effects go: the current map's effects layer (`fx_layer` of
// the game), in world coordinates. Without a map nothing is placed.
#include <memory>

#include "engine/render/canvas_item.hpp"

namespace lomavia {

struct FxLayer {
    FxLayer() = delete;

    // The effects layer of the map shown, or nullptr before any map exists.
    static engine::Node* get();
    // Adds `effect` to the layer at the world position; nullptr (and the
    // effect dropped) when there is no layer.
    template <class T>
    static T* place(std::unique_ptr<T> effect, engine::Vector2 world_position) {
        engine::Node* layer = get();
        if (!layer) return nullptr;
        return static_cast<T*>(place_node(layer, std::move(effect), world_position));
    }

  private:
    static engine::CanvasItem* place_node(engine::Node* layer, std::unique_ptr<engine::CanvasItem> effect,
                                          engine::Vector2 world_position);
};

}  // namespace lomavia
