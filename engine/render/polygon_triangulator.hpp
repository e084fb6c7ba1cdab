#pragma once
// Splits a simple polygon (convex or concave, either winding) into
// triangles by ear clipping.
#include <cstdint>
#include <vector>

#include "engine/render/vector2.hpp"

namespace engine {

struct PolygonTriangulator {
    PolygonTriangulator() = delete;
    // Indices into `points`, three per triangle; empty when fewer than three
    // points or the outline is degenerate.
    static std::vector<uint32_t> triangulate(const std::vector<Vector2>& points);
    static bool is_convex(const std::vector<Vector2>& points);
    // Twice the signed area; positive for clockwise on screen (y down).
    static float signed_area2(const std::vector<Vector2>& points);
};

}  // namespace engine
