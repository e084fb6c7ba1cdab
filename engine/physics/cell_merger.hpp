#pragma once
// Merges a grid of blocking cells into few axis-aligned rectangles, so that a
// body sliding along a wall meets one long face instead of a seam per cell.
#include <functional>
#include <vector>

#include "engine/physics/collision_shape.hpp"

namespace engine {

struct CellRect {
    int x = 0;  // cells
    int y = 0;
    int w = 1;
    int h = 1;
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

struct CellMerger {
    CellMerger() = delete;

    // Every blocking cell is covered by exactly one rectangle; rows are
    // scanned top to bottom and each run grows downward while the rows below
    // repeat it exactly.
    static std::vector<CellRect> merge(int width, int height, const std::function<bool(int x, int y)>& blocked);
    // The rectangles as box shapes in pixels, for a static body at the origin.
    static std::vector<CollisionShape> to_shapes(const std::vector<CellRect>& rects, float cell_size);
};

}  // namespace engine
