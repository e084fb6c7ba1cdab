#pragma once
// Merges a grid of marked cells into few axis-aligned rectangles: the
// blocking cells of a tile map become a handful of long walls, so a body
// sliding along them meets one face instead of a seam per cell.
#include <functional>
#include <vector>

namespace engine {

struct CellRect {
    int x = 0;  // cells
    int y = 0;
    int w = 1;
    int h = 1;
    friend bool operator==(const CellRect&, const CellRect&) = default;
};

struct CellRectMerger {
    CellRectMerger() = delete;

    // Every marked cell of the width × height grid is covered by exactly one
    // rectangle; rows are scanned top to bottom and each run grows downward
    // while the rows below repeat it exactly.
    static std::vector<CellRect> merge(int width, int height,
                                       const std::function<bool(int x, int y)>& marked);
};

}  // namespace engine
