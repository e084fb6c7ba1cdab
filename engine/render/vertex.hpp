#pragma once
// One vertex of the renderer's stream: position in target pixels, texture
// coordinates and a colour whose channels may exceed 1.
#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"

namespace engine {

struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

enum class BlendMode { normal, additive };

}  // namespace engine
