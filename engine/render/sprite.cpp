/*
 * Works out which part of a texture a sprite shows and where it lies around the origin, then draws
 * it through a Canvas before the base class's content. The source size is also the drawn size, so
 * one texture pixel covers one unit of the item's space.
 */
#include "engine/render/sprite.hpp"

#include <algorithm>

namespace engine {

Rect2 Sprite::source_rect() const {
    if (!texture) return {};
    if (region_enabled) return region_rect;
    int h = std::max(1, hframes), v = std::max(1, vframes);
    float fw = static_cast<float>(texture->width()) / static_cast<float>(h);
    float fh = static_cast<float>(texture->height()) / static_cast<float>(v);
    // Out-of-range frames stick to the first or last cell. On a 128x64 texture with 4x2 cells,
    // frame 5 is column 1, row 1: the 32x32 cell at (32, 32).
    int f = std::clamp(frame, 0, h * v - 1);
    return Rect2(static_cast<float>(f % h) * fw, static_cast<float>(f / h) * fh, fw, fh);
}

Rect2 Sprite::get_rect() const {
    Vector2 size = source_rect().size;
    Vector2 corner = centered ? offset - size * 0.5f : offset;
    return Rect2(corner, size);
}

void Sprite::draw_content(DrawSink& sink, const DrawContext& context) {
    if (!texture) return;
    if (!context.shows(get_rect())) {
        CanvasItem::draw_content(sink, context);
        return;
    }
    Canvas canvas(sink, context.transform);
    canvas.set_blend(blend_mode);
    canvas.draw_texture_rect_region(texture, get_rect(), source_rect(), context.modulate, flip_h, flip_v);
    // Children of a sprite may still record their own drawing via _draw.
    CanvasItem::draw_content(sink, context);
}

}  // namespace engine
