#pragma once
// Base of every interface control: a rectangle placed by anchors and
// offsets in its parent (or by the container it sits in), with a minimum
// size, size flags for containers, a pivot for scale and rotation, pointer
// handling and tooltips.
//
//   auto panel = std::make_unique<engine::PanelContainer>();
//   panel->set_anchors_and_offsets_preset(engine::LayoutPreset::center);
//   auto* box = panel->add_child(std::make_unique<engine::VBoxContainer>());
//   auto* ok = box->add_child(std::make_unique<engine::Button>("OK"));
//   ok->pressed.connect(this, [this] { close(); });
//
// Layout is lazy and complete within the frame: changes mark the control
// dirty, and the layout runs before anyone reads a position or size, at the
// end of the frame's updates (a deferred call) and before input is routed.
// A wrapped label's height follows the width it gets in the same pass.
//
// Place, size, show and hide controls through the setters below (not the
// CanvasItem fields): they keep the layout, the pivot and the signals in
// step. Add and remove children through the Control's own add_child /
// remove_child / move_child so that containers re-sort at once (children
// entering or leaving a running tree are noticed either way).
//
// Pointer input arrives in _gui_input (and the gui_input signal, first) in
// the control's own coordinates; accept_event() stops it from bubbling.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/input_event.hpp"
#include "engine/render/canvas_item.hpp"

namespace engine {

class Gui;

// Whether the control takes pointer events: `stop` takes them and ends
// their way up; `pass` takes them and lets unaccepted ones go to the
// parent; `ignore` never takes them (the point goes to what lies below).
enum class MouseFilter : uint8_t { stop, pass, ignore };
// Which way a control grows when its minimum size outgrows its anchors.
enum class GrowDirection : uint8_t { begin, end, both };
enum class Side : uint8_t { left, top, right, bottom };
enum class LayoutPreset : uint8_t {
    top_left,
    top_right,
    bottom_left,
    bottom_right,
    center_left,
    center_top,
    center_right,
    center_bottom,
    center,
    left_wide,
    top_wide,
    right_wide,
    bottom_wide,
    vcenter_wide,
    hcenter_wide,
    full_rect
};

// How a container places a child on one axis (bits, combinable).
struct SizeFlags {
    SizeFlags() = delete;
    enum : int { shrink_begin = 0, fill = 1, expand = 2, expand_fill = 3, shrink_center = 4, shrink_end = 8 };
};

class Control : public CanvasItem {
  public:
    explicit Control(std::string name = "Control");
    ~Control() override;

    // ---- children --------------------------------------------------------
    template <class T>
    T* add_child(std::unique_ptr<T> child, int index = -1) {
        T* raw = Node::add_child(std::move(child), index);
        if (raw) children_changed();
        return raw;
    }
    template <class T, class... A>
    T* emplace_child(A&&... args) {
        return add_child(std::make_unique<T>(std::forward<A>(args)...));
    }
    std::unique_ptr<Node> remove_child(Node* child);
    bool move_child(Node* child, int index);
    // The parent when it is a control, else null (a top-level control).
    Control* parent_control() const;

    // ---- rectangle ---------------------------------------------------------
    Vector2 get_position() const;
    void set_position(Vector2 position);
    Vector2 get_size() const;
    void set_size(Vector2 size);
    Rect2 get_rect() const { return Rect2(get_position(), get_size()); }
    // Position in the canvas (the layer's coordinates), scale and rotation
    // of the ancestors applied to the top-left corner.
    Vector2 get_global_position() const;
    void set_global_position(Vector2 position);
    // The rectangle in the canvas (its axis-aligned bounds).
    Rect2 get_global_rect() const;
    // The size of what the control is placed in: the parent control, or the
    // screen (the interface's base resolution) for a top-level control.
    Vector2 get_parent_area_size() const;

    // ---- minimum size --------------------------------------------------------
    void set_custom_minimum_size(Vector2 size);
    Vector2 get_custom_minimum_size() const { return custom_min_; }
    // max(custom minimum, get_minimum_size()), per axis.
    Vector2 get_combined_minimum_size() const;
    // The control's own need (text, style margins, children for containers).
    virtual Vector2 get_minimum_size() const { return {}; }
    // Tells the layout that get_minimum_size() may have changed.
    void update_minimum_size();

    // ---- container placement -------------------------------------------------
    void set_h_size_flags(int flags);
    void set_v_size_flags(int flags);
    int h_size_flags() const { return h_flags_; }
    int v_size_flags() const { return v_flags_; }
    void set_stretch_ratio(float ratio);
    float stretch_ratio() const { return stretch_ratio_; }

    // ---- anchors and offsets -------------------------------------------------
    void set_anchor(Side side, float anchor, bool keep_offset = false);
    float get_anchor(Side side) const { return anchors_[static_cast<int>(side)]; }
    void set_offset(Side side, float offset);
    float get_offset(Side side) const { return offsets_[static_cast<int>(side)]; }
    void set_anchors_preset(LayoutPreset preset, bool keep_offsets = false);
    // Offsets for the preset at the control's current size, `margin` pixels
    // in from the anchored edges.
    void set_offsets_preset(LayoutPreset preset, float margin = 0.0f);
    void set_anchors_and_offsets_preset(LayoutPreset preset, float margin = 0.0f);
    void set_h_grow_direction(GrowDirection d);
    void set_v_grow_direction(GrowDirection d);
    GrowDirection h_grow_direction() const { return grow_h_; }
    GrowDirection v_grow_direction() const { return grow_v_; }

    // ---- transform around the pivot -----------------------------------------
    void set_pivot_offset(Vector2 pivot);
    Vector2 pivot_offset() const { return pivot_; }
    void set_scale(Vector2 s);
    Vector2 get_scale() const { return scale_; }
    void set_rotation(float radians);
    float get_rotation() const { return rotation_; }

    // ---- visibility and look ---------------------------------------------------
    void set_visible(bool visible);
    bool is_visible() const { return visible; }
    void show() { set_visible(true); }
    void hide() { set_visible(false); }
    void set_modulate(Color c);
    void set_self_modulate(Color c);
    // Children are cut to the control's rectangle.
    void set_clip_contents(bool clip);
    bool clip_contents() const { return clip_; }
    bool get_child_clip(Rect2& local_rect) const override;
    // Drawn before (under) the parent's own drawing.
    void set_draw_behind_parent(bool behind);
    bool draw_behind_parent() const { return behind_parent_; }
    // Extra drawing after the control's own, in its coordinates.
    std::function<void(Canvas&)> custom_draw;

    // ---- pointer -----------------------------------------------------------
    MouseFilter mouse_filter = MouseFilter::stop;
    // Shown near the pointer after it rests on the control (see Gui).
    std::string tooltip_text;
    // Replaces the rectangle test for pointer hits (local coordinates).
    std::function<bool(Vector2)> hit_test;
    virtual bool has_point(Vector2 local) const;
    // Stops the event being handled from going further.
    void accept_event();
    // Whether a pointer hovers the control now.
    bool is_hovered() const { return hovered_; }

    // ---- keyboard focus (text entries only) ------------------------------------
    virtual bool takes_focus() const { return false; }
    // Whether a press of this key, while the control has focus, belongs to
    // it alone: the tree then keeps it from the input actions, so typing
    // never reads as a hotkey or a move, on this frame or the next.
    virtual bool claims_key(int /*scancode*/) const { return false; }
    bool has_focus() const;
    void grab_focus();
    void release_focus();

    // ---- signals -----------------------------------------------------------
    Signal<> resized;
    Signal<> visibility_changed;
    Signal<> minimum_size_changed;
    Signal<> mouse_entered;
    Signal<> mouse_exited;
    Signal<> focus_entered;
    Signal<> focus_exited;
    // Every pointer, key or text event the control receives, before
    // _gui_input; accept_event() from a listener stops it there.
    Signal<InputEvent&> gui_input;

    // ---- layout engine ---------------------------------------------------------
    // Runs every pending layout now (called on demand; safe to call any time).
    static void flush_layouts();
    static bool layout_pending();

    // ---- called by the dispatcher ----------------------------------------------
    void deliver_gui_input(InputEvent& event);
    void set_hovered(bool hovered);
    void focus_changed(bool focused);
    // The press this control holds through pointer capture was taken away.
    virtual void _pointer_cancelled() {}

    void draw_content(DrawSink& sink, const DrawContext& context) override;

  protected:
    virtual void _gui_input(InputEvent& /*event*/) {}
    virtual void _hover_changed() {}
    virtual void _focus_changed() {}
    // Runs after the control's size changed (before resized is emitted).
    virtual void _size_changed() {}
    // Built-in drawing of a control; custom_draw follows it.
    virtual void _draw_control(Canvas& /*canvas*/) {}
    void _draw(Canvas& canvas) override;

    // Containers: whether get_minimum_size() depends on the children.
    virtual bool min_size_from_children() const { return false; }
    // Containers place their children here (rects through fit_child_in_rect).
    virtual void _sort_children() {}
    virtual bool sorts_children() const { return false; }
    // Re-place the children (the container sorts again) on the next layout.
    void queue_sort() { queue_layout(); }
    // Sets a child's rectangle directly (containers).
    static void set_rect_from_parent(Control* child, Rect2 rect);

    Gui* gui() const;
    // The size as laid out so far, without running pending layout (for use
    // inside layout and drawing).
    Vector2 size_now() const { return size_; }

  private:
    friend class Gui;

    void children_changed();
    void queue_layout();
    void queue_place();
    void mark_up();
    void set_rect_internal(Vector2 position, Vector2 size);
    void place_from_anchors(Vector2 parent_size);
    void sync_transform();
    void layout_subtree();
    void on_tree_entered();
    void on_tree_exiting();
    void layout_root();
    float parent_extent(int axis) const;
    void offsets_from_rect(Vector2 position, Vector2 size);

    Vector2 pos_;
    Vector2 size_;
    Vector2 custom_min_;
    mutable Vector2 min_cache_;
    mutable bool min_dirty_ = true;
    Vector2 last_min_{-1.0f, -1.0f};
    float anchors_[4] = {0, 0, 0, 0};
    float offsets_[4] = {0, 0, 0, 0};
    GrowDirection grow_h_ = GrowDirection::end;
    GrowDirection grow_v_ = GrowDirection::end;
    int h_flags_ = SizeFlags::fill;
    int v_flags_ = SizeFlags::fill;
    float stretch_ratio_ = 1.0f;
    Vector2 pivot_;
    Vector2 scale_{1.0f, 1.0f};
    float rotation_ = 0.0f;
    Vector2 laid_size_{-1.0f, -1.0f};
    bool was_visible_ = true;
    bool clip_ = false;
    bool behind_parent_ = false;
    bool drawing_behind_ = false;
    bool hovered_ = false;
    bool managed_ = false;        // placed by a container
    bool layout_dirty_ = true;    // children must be placed again
    bool subtree_dirty_ = false;  // some descendant waits for layout
    bool place_dirty_ = true;     // own rectangle from anchors again
    bool notify_min_ = false;     // minimum size may have changed
    bool pending_ = false;        // listed as a root waiting for layout
    bool has_behind_child_ = false;
    Gui* gui_ = nullptr;  // the dispatcher of the tree the control is in
};

}  // namespace engine
