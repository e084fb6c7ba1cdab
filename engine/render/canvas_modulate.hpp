#pragma once
// A tint over everything on its canvas: in the world it colours the map and
// its actors but never the screen layers (weather, interface).
#include "engine/render/canvas_item.hpp"

namespace engine {

class CanvasModulate : public CanvasItem {
  public:
    explicit CanvasModulate(std::string name = "CanvasModulate") : CanvasItem(std::move(name)) {
        set_role(Role::tint);
    }
    Color color = Color::white();
};

}  // namespace engine
