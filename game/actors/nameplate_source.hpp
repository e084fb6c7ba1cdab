#pragma once
// What a node of the world answers to have a name drawn over its head: the
// hero, NPCs, portals and bosses join the node group "nameplate" and derive
// from this. The HUD asks for the text and the offset every frame and for
// the colour once, when it makes the plate.
#include <string>

#include "engine/render/color.hpp"

namespace lomavia {

class NameplateSource {
  public:
    virtual ~NameplateSource() = default;

    // Possibly several lines, possibly empty.
    virtual std::string plate_text() const = 0;
    virtual engine::Color plate_color() const = 0;
    // World pixels between the node's origin and the plate's bottom edge.
    virtual double plate_offset() const = 0;
};

}  // namespace lomavia
