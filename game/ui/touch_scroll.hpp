#pragma once
// Drag-scrolls the scroll boxes under a finger; a child of the game service
// that keeps running while the game is paused. Nothing calls it.
#include "engine/core/node.hpp"

namespace lomavia {

class TouchScroll : public engine::Node {
  public:
    TouchScroll() : Node("TouchScroll") {}
};

}  // namespace lomavia
