#pragma once
// The pixel glyph over a townsperson's head: "!" (a quest to take), "?" (a
// quest to hand in) or "$" (a shop). Three cells wide and six rows high,
// each lit cell a 2 × 2 px square over a dark square one pixel larger on
// every side; it bobs with its owner's clock. The owner sets `glyph` and
// `clock` every step and asks for a redraw.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/render/canvas_item.hpp"

namespace lomavia {

class NpcMarker : public engine::CanvasItem {
  public:
    static constexpr double TOP = -38.0;
    static constexpr double BOB_HEIGHT = 1.5;
    static constexpr double BOB_RATE = 4.0;
    static constexpr float CELL = 2.0f;
    static constexpr float LEFT = -3.0f;
    static constexpr engine::Color QUEST_COLOR{1.0f, 0.86f, 0.2f};
    static constexpr engine::Color SHOP_COLOR{0.6f, 1.0f, 0.6f};
    static constexpr engine::Color BACKING{0.1f, 0.08f, 0.1f};

    explicit NpcMarker(std::string name = "Marker") : CanvasItem(std::move(name)) {}

    std::string glyph;  // empty: nothing is drawn
    double clock = 0.0;

    // The glyph's top edge at a clock time.
    static float top_at(double clock);
    // Lit cells as (column, row) from the top left; none for an unknown glyph.
    static std::vector<std::pair<int, int>> lit_cells(std::string_view glyph);
    // Every backing square first, then the coloured ones over them.
    static void paint(engine::Canvas& canvas, std::string_view glyph, float top);

  protected:
    void _draw(engine::Canvas& canvas) override { paint(canvas, glyph, top_at(clock)); }
};

}  // namespace lomavia
