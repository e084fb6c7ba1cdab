/*
 * Copies the caller's marks into a flat array, then scans it row by row; at each free cell a run
 * is widened to the right first and then grown downward. Covered cells are noted in a second
 * array, which later steps consult so that rectangles never overlap. The cover is greedy, so it
 * need not be the smallest possible.
 */
#include "engine/core/cell_rect_merger.hpp"

#include <cstddef>

namespace engine {

namespace {

struct Grid {
    int width;
    int height;
    std::vector<char> marked;
    std::vector<char> used;

    bool free_block(int x, int y) const {
        std::size_t i = static_cast<std::size_t>(y) * width + x;
        return marked[i] && !used[i];
    }
    void mark(int x, int y) { used[static_cast<std::size_t>(y) * width + x] = 1; }

    bool row_repeats(int x, int y, int w) const {
        for (int i = x; i < x + w; ++i) {
            if (!free_block(i, y)) return false;
        }
        // The run must end exactly where the one above ends, or the lower
        // row's longer run would be cut into pieces.
        bool left_open = x == 0 || !free_block(x - 1, y);
        // With x 0 and w 2, a lower row free in cells 0 to 2 does not repeat the run, because cell
        // 2 would be left over.
        bool right_open = x + w == width || !free_block(x + w, y);
        return left_open && right_open;
    }
};

}  // namespace

std::vector<CellRect> CellRectMerger::merge(int width, int height,
                                            const std::function<bool(int, int)>& marked) {
    std::vector<CellRect> out;
    if (width <= 0 || height <= 0) return out;
    Grid grid{width, height, std::vector<char>(static_cast<std::size_t>(width) * height, 0),
              std::vector<char>(static_cast<std::size_t>(width) * height, 0)};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            grid.marked[static_cast<std::size_t>(y) * width + x] = marked(x, y) ? 1 : 0;
    }
    for (int y = 0; y < height; ++y) {
        int x = 0;
        while (x < width) {
            if (!grid.free_block(x, y)) {
                ++x;
                continue;
            }
            int w = 1;
            while (x + w < width && grid.free_block(x + w, y)) ++w;
            int h = 1;
            while (y + h < height && grid.row_repeats(x, y + h, w)) ++h;
            // This must come before the scan moves on, or the rows below would start rectangles of
            // their own on the same cells.
            for (int yy = y; yy < y + h; ++yy) {
                for (int xx = x; xx < x + w; ++xx) grid.mark(xx, yy);
            }
            out.push_back({x, y, w, h});
            x += w;
        }
    }
    return out;
}

}  // namespace engine
