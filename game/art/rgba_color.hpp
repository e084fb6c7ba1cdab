#pragma once
// The drawing colour of a data table's colour.
#include "engine/render/color.hpp"
#include "game/data/rgba.hpp"

namespace lomavia {

inline engine::Color to_color(Rgba c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace lomavia
