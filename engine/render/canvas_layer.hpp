#pragma once
// A screen-space layer drawn over (or, with a negative index, under) the
// world: the interface, the weather. Its canvas items ignore the camera and
// the world's global tint, and are laid out in the base resolution.
#include "engine/core/node.hpp"
#include "engine/render/transform2d.hpp"

namespace engine {

class CanvasLayer : public Node {
  public:
    explicit CanvasLayer(std::string name = "CanvasLayer", int layer_index = 1)
        : Node(std::move(name)), layer(layer_index) {}

    int layer = 1;  // the world is 0
    bool visible = true;
    Vector2 offset;
    float rotation = 0.0f;
    Vector2 scale{1.0f, 1.0f};

    Transform2D get_transform() const { return Transform2D::from_parts(offset, rotation, scale); }
};

}  // namespace engine
