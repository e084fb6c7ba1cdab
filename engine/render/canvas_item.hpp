#pragma once
// A node that draws. Position, rotation and scale place it in its parent
// canvas item; `modulate` tints it and its children, `self_modulate` only
// its own drawing (channels above 1 brighten). Drawing order: by z-index,
// then tree order, so later siblings draw on top; a y-sort item orders its
// children by their y every frame.
//
//   class Ring : public engine::CanvasItem {
//       void _draw(engine::Canvas& c) override { c.draw_circle_outline({}, 10, 24, color, 1.5f); }
//       void _process(double) override { if (pulsing) queue_redraw(); }
//   };
//
// What _draw records is kept and replayed every frame through the item's
// current transform until the item asks again with queue_redraw().
#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/draw_list.hpp"

namespace engine {

class CanvasLayer;

// What the canvas renderer passes to an item being drawn.
struct DrawContext {
    Transform2D transform;  // item space to target pixels
    Color modulate;         // inherited modulate x self_modulate x canvas tint
    Rect2 visible_rect;     // the target in target pixels (for culling)

    // Whether a rectangle in the item's coordinates reaches the target:
    // what lies wholly outside is not drawn at all.
    bool shows(const Rect2& local_rect) const;
    // The same for a point of the target and a radius around it.
    bool shows_point(Vector2 target_point, float radius) const;
};

class CanvasItem : public Node {
  public:
    static constexpr int kZMin = -4096;
    static constexpr int kZMax = 4096;

    explicit CanvasItem(std::string name = "CanvasItem");

    // ---- placement ----------------------------------------------------
    Vector2 position;
    float rotation = 0.0f;  // radians
    Vector2 scale{1.0f, 1.0f};

    Transform2D get_transform() const { return Transform2D::from_parts(position, rotation, scale); }
    // Up the chain of canvas-item ancestors (a plain node or a layer ends it).
    Transform2D get_global_transform() const;
    Vector2 get_global_position() const { return get_global_transform().origin(); }
    void set_global_position(Vector2 p);
    Vector2 to_local(Vector2 global_point) const {
        return get_global_transform().inverse().apply(global_point);
    }
    Vector2 to_global(Vector2 local_point) const { return get_global_transform().apply(local_point); }
    // Ignore the parent's transform and modulate (effects placed in the world).
    bool top_level = false;

    // ---- look ----------------------------------------------------------
    Color modulate = Color::white();
    Color self_modulate = Color::white();
    BlendMode blend_mode = BlendMode::normal;
    Color get_global_modulate() const;

    bool visible = true;
    void show() { visible = true; }
    void hide() { visible = false; }
    bool is_visible_in_tree() const;

    // ---- order ---------------------------------------------------------
    void set_z_index(int z);
    int z_index() const { return z_index_; }
    bool z_as_relative = true;
    // z_index plus the parents' when relative.
    int get_effective_z() const;
    // Children (and their subtrees) are drawn in order of their y position.
    bool y_sort_enabled = false;

    // ---- drawing -------------------------------------------------------
    // Asks for _draw to run again before the next frame is drawn.
    void queue_redraw() { redraw_queued_ = true; }
    bool is_redraw_queued() const { return redraw_queued_; }
    // The layer this item is drawn on, or null for the world.
    CanvasLayer* get_canvas_layer() const;

    // A rectangle in the item's coordinates that its children (not the item
    // itself) are cut to: scroll boxes, panels. None by default.
    virtual bool get_child_clip(Rect2& /*local_rect*/) const { return false; }

    // Called by the canvas renderer; the default runs _draw when a redraw is
    // queued and replays its recording. Built-in items draw directly.
    virtual void draw_content(DrawSink& sink, const DrawContext& context);

    // What the canvas renderer must know of an item while it walks the tree,
    // without a cast per node.
    enum class Role : uint8_t { plain, camera, tint };
    Role role() const { return role_; }

  protected:
    void set_role(Role role) { role_ = role; }

    // Record drawing here, in the item's own coordinates.
    virtual void _draw(Canvas& /*canvas*/) {}

  private:
    DrawList recorded_;
    bool redraw_queued_ = true;
    Role role_ = Role::plain;
    int z_index_ = 0;
};

}  // namespace engine
