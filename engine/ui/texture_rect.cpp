/*
 * Places a texture inside the control according to a stretch mode and draws it, flipped if asked.
 * picture_rect works out the target rectangle on each draw from the current size, so a resize
 * needs no stored state.
 */
#include "engine/ui/texture_rect.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

TextureRect::TextureRect(TexturePtr texture, std::string name)
    : Control(std::move(name)), texture_(std::move(texture)) {
    mouse_filter = MouseFilter::pass;
}

void TextureRect::set_texture(TexturePtr texture) {
    texture_ = std::move(texture);
    update_minimum_size();
    queue_redraw();
}

void TextureRect::set_stretch_mode(StretchMode mode) {
    mode_ = mode;
    // The minimum size does not depend on the mode, so a redraw is enough.
    queue_redraw();
}

void TextureRect::set_expand(bool expand) {
    expand_ = expand;
    update_minimum_size();
}

void TextureRect::set_tint(Color tint) {
    set_self_modulate(tint);
}

void TextureRect::set_flip(bool h, bool v) {
    flip_h_ = h;
    flip_v_ = v;
    queue_redraw();
}

Vector2 TextureRect::get_minimum_size() const {
    // With expand set, the texture's size no longer limits how small the control can be.
    if (!texture_ || expand_) return {};
    return {static_cast<float>(texture_->width()), static_cast<float>(texture_->height())};
}

Rect2 TextureRect::picture_rect() const {
    Vector2 size = size_now();
    // Also keeps the divisions below from meeting a zero texture size.
    if (!texture_ || texture_->width() <= 0 || texture_->height() <= 0) return Rect2({}, size);
    Vector2 tex(static_cast<float>(texture_->width()), static_cast<float>(texture_->height()));
    switch (mode_) {
        case StretchMode::scale:
            return Rect2({}, size);
        case StretchMode::keep:
            return Rect2({}, tex);
        case StretchMode::keep_centered:
            // Rounded down to whole pixels: a 50 wide texture in a 101 wide box starts at 25.
            return Rect2(Vector2(std::floor((size.x - tex.x) * 0.5f), std::floor((size.y - tex.y) * 0.5f)),
                         tex);
        case StretchMode::keep_aspect:
        case StretchMode::keep_aspect_centered:
        case StretchMode::keep_aspect_covered: {
            // The smaller factor fits the whole picture in, the larger one covers the box. A 50 by
            // 50 texture in a 200 by 100 box becomes 100 by 100, centred at x 50, or when covering
            // 200 by 200 at y -50, reaching past the box.
            float k = mode_ == StretchMode::keep_aspect_covered ? std::max(size.x / tex.x, size.y / tex.y)
                                                                : std::min(size.x / tex.x, size.y / tex.y);
            Vector2 d = tex * k;
            Vector2 at = mode_ == StretchMode::keep_aspect ? Vector2() : (size - d) * 0.5f;
            return Rect2(at, d);
        }
    }
    return Rect2({}, size);
}

void TextureRect::_draw_control(Canvas& canvas) {
    if (!texture_) return;
    canvas.draw_texture_rect_region(texture_, picture_rect(), Rect2(), Color::white(), flip_h_, flip_v_);
}

}  // namespace engine
