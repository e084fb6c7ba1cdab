/*
 * Turns a grid of blocked cells into box shapes: merge() joins cells into rectangles counted in
 * cells, and to_shapes() scales those to pixels.
 */
#include "engine/physics/cell_merger.hpp"

namespace engine {

std::vector<CellRect> CellMerger::merge(int width, int height, const std::function<bool(int, int)>& blocked) {
    return CellRectMerger::merge(width, height, blocked);
}

std::vector<CollisionShape> CellMerger::to_shapes(const std::vector<CellRect>& rects, float cell_size) {
    std::vector<CollisionShape> shapes;
    shapes.reserve(rects.size());
    for (const CellRect& r : rects) {
        // With cell_size 16, a 3 by 1 rectangle at cell (2, 1) becomes 48 by 16 pixels at (32,
        // 16).
        shapes.push_back(
            CollisionShape::rect(r.x * cell_size, r.y * cell_size, r.w * cell_size, r.h * cell_size));
    }
    return shapes;
}

}  // namespace engine
