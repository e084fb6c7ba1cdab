/*
 * Derives an item's transform, tint, order and visibility by walking up its ancestors on each
 * query, and replays its recorded drawing. Recordings are kept in item coordinates, so moving or
 * tinting an item needs no new _draw.
 */
#include "engine/render/canvas_item.hpp"

#include <algorithm>

#include "engine/render/canvas_layer.hpp"

namespace engine {

CanvasItem::CanvasItem(std::string name) : Node(std::move(name)) {}

namespace {
const CanvasItem* canvas_parent(const CanvasItem* item) {
    return item->top_level ? nullptr : dynamic_cast<const CanvasItem*>(item->get_parent());
}
}  // namespace

Transform2D CanvasItem::get_global_transform() const {
    Transform2D t = get_transform();
    // Each parent goes on the left, so a point passes through the innermost transform first.
    for (const CanvasItem* p = canvas_parent(this); p; p = canvas_parent(p)) t = p->get_transform() * t;
    return t;
}

void CanvasItem::set_global_position(Vector2 p) {
    const CanvasItem* parent = canvas_parent(this);
    // `position` is relative to the parent, so the global point is taken back through the parent's
    // transform.
    position = parent ? parent->get_global_transform().inverse().apply(p) : p;
}

Color CanvasItem::get_global_modulate() const {
    Color c = modulate;
    for (const CanvasItem* p = canvas_parent(this); p; p = canvas_parent(p)) c = p->modulate * c;
    return c;
}

bool CanvasItem::is_visible_in_tree() const {
    // Does not stop at top_level: a hidden parent hides those children too.
    for (const CanvasItem* p = this; p; p = dynamic_cast<const CanvasItem*>(p->get_parent())) {
        if (!p->visible) return false;
    }
    return is_inside_tree();
}

void CanvasItem::set_z_index(int z) {
    z_index_ = std::clamp(z, kZMin, kZMax);
}

int CanvasItem::get_effective_z() const {
    int z = z_index_;
    const CanvasItem* item = this;
    // An absolute item still adds its own index but ends the sum: 5 under an absolute 10 under 100
    // gives 15.
    while (item->z_as_relative) {
        const CanvasItem* parent = dynamic_cast<const CanvasItem*>(item->get_parent());
        if (!parent) break;
        z += parent->z_index_;
        item = parent;
    }
    return std::clamp(z, kZMin, kZMax);
}

CanvasLayer* CanvasItem::get_canvas_layer() const {
    for (Node* p = get_parent(); p; p = p->get_parent()) {
        if (auto* layer = dynamic_cast<CanvasLayer*>(p)) return layer;
    }
    return nullptr;
}

bool DrawContext::shows(const Rect2& r) const {
    if (visible_rect.size.x <= 0.0f || visible_rect.size.y <= 0.0f) return true;  // no view given
    // All four corners are needed because the transform may rotate. The box around them can keep a
    // rectangle that just misses the target, but does not drop one that reaches it.
    const Vector2 corners[4] = {transform.apply(r.position), transform.apply({r.end().x, r.position.y}),
                                transform.apply(r.end()), transform.apply({r.position.x, r.end().y})};
    Vector2 lo = corners[0], hi = corners[0];
    for (Vector2 p : corners) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return hi.x >= visible_rect.position.x && lo.x <= visible_rect.end().x &&
           hi.y >= visible_rect.position.y && lo.y <= visible_rect.end().y;
}

bool DrawContext::shows_point(Vector2 p, float radius) const {
    if (visible_rect.size.x <= 0.0f || visible_rect.size.y <= 0.0f) return true;
    return p.x + radius >= visible_rect.position.x && p.x - radius <= visible_rect.end().x &&
           p.y + radius >= visible_rect.position.y && p.y - radius <= visible_rect.end().y;
}

void CanvasItem::draw_content(DrawSink& sink, const DrawContext& context) {
    if (redraw_queued_) {
        // Cleared before _draw, so a queue_redraw() made inside it holds for the next frame.
        redraw_queued_ = false;
        recorded_.clear();
        Canvas canvas(recorded_);
        // The blend mode is fixed at recording; changing it later shows only after queue_redraw().
        canvas.set_blend(blend_mode);
        _draw(canvas);
    }
    if (!recorded_.empty() && context.shows(recorded_.bounds()))
        recorded_.replay(sink, context.transform, context.modulate);
}

}  // namespace engine
