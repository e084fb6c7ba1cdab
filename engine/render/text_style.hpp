#pragma once
// How a block of text is drawn: size, colours, outline, shadow, box,
// alignment, wrapping and line spacing.
#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"

namespace engine {

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

struct TextStyle {
    int size = 16;  // pixel size
    Color color = Color::white();
    int outline_size = 0;  // pixels around every glyph
    Color outline_color = Color::black();
    Color shadow_color = Color::transparent();
    Vector2 shadow_offset{1.0f, 1.0f};
    HAlign align = HAlign::left;
    VAlign valign = VAlign::top;
    // The box the text is laid out in; 0 means as wide/high as the text.
    float box_width = 0.0f;
    float box_height = 0.0f;
    bool wrap = false;          // word wrap at box_width
    float line_spacing = 0.0f;  // extra pixels between lines
};

}  // namespace engine
