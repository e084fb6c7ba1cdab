/*
 * Turns a marker text into pixels: the text selects a bit pattern, the pattern becomes a list of
 * lit cells, and the cells are drawn as squares below a top edge that swings with the clock.
 */
#include "game/actors/npc_marker.hpp"

#include <array>
#include <cmath>

#include "engine/render/canvas.hpp"

namespace lomavia {

namespace {

// One row per entry, top first; bit 4 the left column, 2 the middle, 1 the right.
struct Glyph {
    std::string_view text;
    std::array<int, 6> rows;
};

// In binary the 4 in the "$" is 100, the left column alone, and 7 is 111, a full row.
constexpr std::array<Glyph, 3> GLYPHS{{
    {"!", {2, 2, 2, 2, 0, 2}},
    {"?", {7, 1, 3, 2, 0, 2}},
    {"$", {2, 7, 4, 7, 1, 7}},
}};

}  // namespace

// Swings between -39.5 and -36.5, once in about 1.57 s.
float NpcMarker::top_at(double clock) {
    return static_cast<float>(TOP + BOB_HEIGHT * std::sin(BOB_RATE * clock));
}

std::vector<std::pair<int, int>> NpcMarker::lit_cells(std::string_view glyph) {
    std::vector<std::pair<int, int>> cells;
    for (const Glyph& g : GLYPHS) {
        if (g.text != glyph) continue;
        for (int row = 0; row < static_cast<int>(g.rows.size()); ++row)
            for (int column = 0; column < 3; ++column)
                if (g.rows[static_cast<size_t>(row)] & (4 >> column)) cells.emplace_back(column, row);
    }
    return cells;
}

void NpcMarker::paint(engine::Canvas& canvas, std::string_view glyph, float top) {
    const std::vector<std::pair<int, int>> cells = lit_cells(glyph);
    if (cells.empty()) return;
    const engine::Color color = glyph == "$" ? SHOP_COLOR : QUEST_COLOR;
    auto corner = [top](std::pair<int, int> cell) {
        return engine::Vector2{LEFT + CELL * static_cast<float>(cell.first),
                               top + CELL * static_cast<float>(cell.second)};
    };
    // A backing square reaches 1 px into the neighbouring cells, so drawing both squares in one
    // pass would darken cells already coloured.
    for (const auto& cell : cells)
        canvas.draw_rect({corner(cell) - engine::Vector2{1.0f, 1.0f}, {CELL + 2.0f, CELL + 2.0f}}, BACKING);
    for (const auto& cell : cells) canvas.draw_rect({corner(cell), {CELL, CELL}}, color);
}

}  // namespace lomavia
