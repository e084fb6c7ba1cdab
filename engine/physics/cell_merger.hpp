#pragma once
// Merges a grid of blocking cells into few axis-aligned rectangles, so that a
// body sliding along a wall meets one long face instead of a seam per cell.
#include <functional>
#include <vector>

#include "engine/core/cell_rect_merger.hpp"
#include "engine/physics/collision_shape.hpp"

namespace engine {

struct CellMerger {
    CellMerger() = delete;

    // CellRectMerger::merge over the blocking cells.
    static std::vector<CellRect> merge(int width, int height,
                                       const std::function<bool(int x, int y)>& blocked);
    // The rectangles as box shapes in pixels, for a static body at the origin.
    static std::vector<CollisionShape> to_shapes(const std::vector<CellRect>& rects, float cell_size);
};

}  // namespace engine
