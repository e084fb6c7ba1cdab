/*
 * Checks how a grid of blocking cells is turned into rectangles and then into collision shapes.
 * The grids are text rows in which '#' blocks, and merge_rows hands them to the merger through a
 * callback. Small fixed grids pin the exact rectangles and their order, while a larger scattered
 * grid checks only the coverage.
 */
#include "engine/physics/cell_merger.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

using Rows = std::vector<std::string>;

std::vector<CellRect> merge_rows(const Rows& rows) {
    int h = static_cast<int>(rows.size());
    // An empty grid gets width 0 without touching rows[0]; otherwise the rows must be as long as
    // the first one.
    int w = h ? static_cast<int>(rows[0].size()) : 0;
    return CellMerger::merge(w, h, [&](int x, int y) { return rows[y][x] == '#'; });
}

struct MergeCase {
    const char* name;
    Rows rows;
    std::vector<CellRect> expected;
};

TEST(CellMerger, MergesRunsAndRepeatedRows) {
    const std::vector<MergeCase> cases = {
        {"empty", {"...", "..."}, {}},
        {"long wall is one rect", {"########"}, {{0, 0, 8, 1}}},
        {"column is one rect", {".#.", ".#.", ".#."}, {{1, 0, 1, 3}}},
        {"block", {"##.", "##."}, {{0, 0, 2, 2}}},
        // The wider lower row stays whole instead of being cut under the stem.
        {"T keeps its bar", {".#.", "###"}, {{1, 0, 1, 1}, {0, 1, 3, 1}}},
        {"gap splits", {"##.##"}, {{0, 0, 2, 1}, {3, 0, 2, 1}}},
    };
    for (const MergeCase& c : cases) {
        EXPECT_EQ(merge_rows(c.rows), c.expected) << c.name;
    }
}

TEST(CellMerger, CoversEveryBlockingCellExactlyOnce) {
    Rows rows;
    // The fixed seed gives the same grid on each run, so a failure can be repeated. Unsigned
    // arithmetic wraps by definition.
    uint32_t state = 12345;
    for (int y = 0; y < 23; ++y) {
        std::string row;
        for (int x = 0; x < 31; ++x) {
            state = state * 1103515245u + 12345u;
            row += ((state >> 16) % 3 == 0) ? '.' : '#';
        }
        rows.push_back(row);
    }
    std::vector<std::vector<int>> hits(23, std::vector<int>(31, 0));
    for (const CellRect& r : merge_rows(rows)) {
        for (int y = r.y; y < r.y + r.h; ++y)
            for (int x = r.x; x < r.x + r.w; ++x) ++hits[y][x];
    }
    // A count of 0 on a '#' means a hole in the cover, and 2 means overlapping rectangles.
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 31; ++x) EXPECT_EQ(hits[y][x], rows[y][x] == '#' ? 1 : 0) << x << "," << y;
}

TEST(CellMerger, ShapesAreCellRectanglesInPixels) {
    std::vector<CollisionShape> shapes = CellMerger::to_shapes({{2, 3, 4, 1}}, 16.0f);
    ASSERT_EQ(shapes.size(), 1u);
    // Cell (2,3) of size 4x1 at 16 px spans x 32 to (2+4)*16 = 96 and y 48 to (3+1)*16 = 64.
    b2AABB box = shapes[0].bounds_at({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(box.lowerBound.x, 32.0f);
    EXPECT_FLOAT_EQ(box.lowerBound.y, 48.0f);
    EXPECT_FLOAT_EQ(box.upperBound.x, 96.0f);
    EXPECT_FLOAT_EQ(box.upperBound.y, 64.0f);
}

}  // namespace
}  // namespace engine
