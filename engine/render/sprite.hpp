#pragma once
// A texture (or a region of it, or one frame of a grid sheet) drawn at the
// item's origin: centred by default, shifted by `offset`, mirrored on request.
#include "engine/render/canvas_item.hpp"

namespace engine {

class Sprite : public CanvasItem {
  public:
    explicit Sprite(std::string name = "Sprite") : CanvasItem(std::move(name)) {}

    TexturePtr texture;
    bool centered = true;
    Vector2 offset;
    bool flip_h = false;
    bool flip_v = false;
    // A sub-rectangle of the texture, in pixels.
    bool region_enabled = false;
    Rect2 region_rect;
    // Grid sheet: the texture cut into hframes x vframes, showing `frame`.
    int hframes = 1;
    int vframes = 1;
    int frame = 0;

    // The drawn rectangle in the item's coordinates.
    Rect2 get_rect() const;
    // The source rectangle in texture pixels.
    Rect2 source_rect() const;

    void draw_content(DrawSink& sink, const DrawContext& context) override;
};

}  // namespace engine
