/*
 * Keeps control rectangles up to date by lazy layout: setters change fields and set dirty flags,
 * then mark_up flags the ancestors and lists the topmost control in a shared pending list.
 * flush_layouts takes that list and walks each tree downwards, placing children from anchors or
 * through the container's own sort. The public position and size getters flush first, so callers
 * outside a layout read values after the pending work ran, while code inside a layout reads what
 * has been computed so far. The rest turns rectangles into canvas transforms and relays drawing,
 * input, hover, focus and tree events.
 */
#include "engine/ui/control.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/ui/gui.hpp"

namespace engine {

namespace {

// Roots (controls without a control parent) whose subtree waits for layout.
std::vector<NodeRef<Control>> g_pending;
// True while flush_layouts runs. Getters called from sort or resize callbacks then return current
// values instead of starting a nested layout.
bool g_in_layout = false;
// Bounds the work when callbacks keep marking controls during layout; what is left after the last
// round stays in g_pending for the next flush.
constexpr int kMaxLayoutRounds = 8;

void flush_if_pending() {
    if (!g_in_layout && !g_pending.empty()) Control::flush_layouts();
}

struct PresetAnchors {
    float left, top, right, bottom;
};

PresetAnchors anchors_of(LayoutPreset p) {
    switch (p) {
        case LayoutPreset::top_left:
            return {0, 0, 0, 0};
        case LayoutPreset::top_right:
            return {1, 0, 1, 0};
        case LayoutPreset::bottom_left:
            return {0, 1, 0, 1};
        case LayoutPreset::bottom_right:
            return {1, 1, 1, 1};
        case LayoutPreset::center_left:
            return {0, 0.5f, 0, 0.5f};
        case LayoutPreset::center_top:
            return {0.5f, 0, 0.5f, 0};
        case LayoutPreset::center_right:
            return {1, 0.5f, 1, 0.5f};
        case LayoutPreset::center_bottom:
            return {0.5f, 1, 0.5f, 1};
        case LayoutPreset::center:
            return {0.5f, 0.5f, 0.5f, 0.5f};
        case LayoutPreset::left_wide:
            return {0, 0, 0, 1};
        case LayoutPreset::top_wide:
            return {0, 0, 1, 0};
        case LayoutPreset::right_wide:
            return {1, 0, 1, 1};
        case LayoutPreset::bottom_wide:
            return {0, 1, 1, 1};
        case LayoutPreset::vcenter_wide:
            return {0, 0.5f, 1, 0.5f};
        case LayoutPreset::hcenter_wide:
            return {0.5f, 0, 0.5f, 1};
        case LayoutPreset::full_rect:
            return {0, 0, 1, 1};
    }
    return {0, 0, 0, 0};
}

// Offsets on one axis for anchors (a0, a1), a size and a margin.
std::pair<float, float> preset_offsets(float a0, float a1, float size, float margin) {
    if (a0 != a1) return {margin, -margin};
    if (a0 == 0.0f) return {margin, margin + size};
    if (a0 == 1.0f) return {-margin - size, -margin};
    // Centred on the anchor, with the margin ignored. Size 101 gives half 50 and offsets -50 and
    // 51, so the full size survives the rounding.
    float half = std::floor(size * 0.5f);
    return {-half, size - half};
}

// Growth goes away from the edge the control is pinned to, and both ways from a centre point. A
// stretched axis, whose anchors differ, falls through to end.
GrowDirection grow_for(float a0, float a1) {
    if (a0 == a1 && a0 == 0.5f) return GrowDirection::both;
    if (a0 == a1 && a0 == 1.0f) return GrowDirection::begin;
    return GrowDirection::end;
}

float axis(Vector2 v, int i) {
    return i == 0 ? v.x : v.y;
}

}  // namespace

Control::Control(std::string name) : CanvasItem(std::move(name)) {
    tree_entered.connect(this, [this] { on_tree_entered(); });
    tree_exiting.connect(this, [this] { on_tree_exiting(); });
    // Lists the new control as a root at once, so one that has not entered a tree can still be
    // laid out when its size is read.
    mark_up();
}

Control::~Control() = default;

// ---- children ---------------------------------------------------------------

std::unique_ptr<Node> Control::remove_child(Node* child) {
    auto out = Node::remove_child(child);
    if (out) children_changed();
    return out;
}

bool Control::move_child(Node* child, int index) {
    bool moved = Node::move_child(child, index);
    if (moved) children_changed();
    return moved;
}

Control* Control::parent_control() const {
    Node* p = get_parent();
    return p ? dynamic_cast<Control*>(p) : nullptr;
}

void Control::children_changed() {
    if (min_size_from_children()) update_minimum_size();
    queue_layout();
}

// ---- layout marks -----------------------------------------------------------

void Control::mark_up() {
    // Climbs to the topmost control, leaving subtree_dirty_ on each ancestor as the trail
    // layout_subtree follows back down. pending_ keeps a root from being listed twice.
    Control* top = this;
    while (Control* p = top->parent_control()) {
        p->subtree_dirty_ = true;
        top = p;
    }
    if (!top->pending_) {
        top->pending_ = true;
        // Controls made and dropped without ever being laid out leave
        // expired entries; keep the list from growing on them.
        if (g_pending.size() >= 4096)
            std::erase_if(g_pending, [](const NodeRef<Control>& r) { return !r.is_valid(); });
        g_pending.push_back(top->ref<Control>());
    }
    // Outside the pending_ check because a root listed at construction had no gui_ yet and must
    // still be scheduled once it enters a tree.
    if (Gui* g = top->gui()) g->schedule_layout();
}

void Control::queue_layout() {
    layout_dirty_ = true;
    mark_up();
}

void Control::queue_place() {
    place_dirty_ = true;
    // A container's layout does not look at the child's place_dirty_, so the container itself has
    // to sort again.
    if (Control* p = parent_control(); p && p->sorts_children()) p->layout_dirty_ = true;
    mark_up();
}

void Control::update_minimum_size() {
    // Drops the cached minimum here and, through the call at the end, in each ancestor whose
    // minimum depends on its children, stopping at the first that does not. notify_min_ leaves the
    // signal to the next layout, so several changes before it give at most one emission.
    min_dirty_ = true;
    notify_min_ = true;
    Control* p = parent_control();
    if (p && p->sorts_children()) {
        p->layout_dirty_ = true;
    } else {
        place_dirty_ = true;
    }
    mark_up();
    if (p && p->min_size_from_children()) p->update_minimum_size();
}

bool Control::layout_pending() {
    return !g_pending.empty();
}

void Control::flush_layouts() {
    if (g_in_layout) return;
    g_in_layout = true;
    for (int round = 0; round < kMaxLayoutRounds && !g_pending.empty(); ++round) {
        std::vector<NodeRef<Control>> batch;
        // Swapping empties the list first, so roots marked during this round collect for the next
        // one instead of changing the vector being walked.
        batch.swap(g_pending);
        for (const NodeRef<Control>& ref : batch) {
            Control* c = ref.get();
            if (!c) continue;
            // Cleared before the layout so that a mark made during it can list the root again.
            c->pending_ = false;
            if (c->parent_control()) {
                c->mark_up();  // became a child meanwhile: its new root lays it out
                continue;
            }
            c->layout_root();
        }
    }
    g_in_layout = false;
}

void Control::layout_root() {
    Vector2 area = get_parent_area_size();
    place_from_anchors(area);
    layout_subtree();
}

void Control::layout_subtree() {
    // A listener may destroy this control; the reference tells whether members can still be used
    // after a callback.
    NodeRef<Control> self = ref<Control>();
    if (notify_min_) {
        notify_min_ = false;
        Vector2 m = get_combined_minimum_size();
        if (m != last_min_) {
            bool first = last_min_.x < 0.0f;
            last_min_ = m;
            if (!first) minimum_size_changed.emit();
            if (!self.is_valid()) return;
        }
    }
    // laid_size_ starts at -1 while sizes are clamped to zero or more, so the first pass places
    // the children in any case.
    bool resized_now = size_ != laid_size_;
    if (layout_dirty_ || resized_now) {
        layout_dirty_ = false;
        laid_size_ = size_;
        if (sorts_children()) {
            _sort_children();
        } else {
            for (int i = 0; i < get_child_count(); ++i) {
                auto* child = dynamic_cast<Control*>(get_child(i));
                if (child && !child->top_level) child->place_from_anchors(size_);
            }
        }
    } else if (!sorts_children()) {
        for (int i = 0; i < get_child_count(); ++i) {
            auto* child = dynamic_cast<Control*>(get_child(i));
            if (child && child->place_dirty_ && !child->top_level) child->place_from_anchors(size_);
        }
    }
    if (!self.is_valid()) return;
    // Cleared before descending, so that marks made by callbacks further down set it again and
    // survive for the next round.
    subtree_dirty_ = false;
    for (int i = 0; i < get_child_count(); ++i) {
        auto* child = dynamic_cast<Control*>(get_child(i));
        // Hidden branches keep their dirty flags; set_visible queues them again when they are
        // shown.
        if (!child || !child->visible) continue;
        if (child->layout_dirty_ || child->subtree_dirty_ || child->notify_min_ ||
            child->size_ != child->laid_size_) {
            child->layout_subtree();
            if (!self.is_valid()) return;
        }
    }
}

void Control::place_from_anchors(Vector2 area) {
    place_dirty_ = false;
    managed_ = false;
    // Anchors are fractions of the parent area, offsets are added to them. Both anchors at 0.5
    // with offsets -20 and 20 in a width of 200 give edges 80 and 120; a minimum of 60 then widens
    // that, and growing both ways moves the left edge to 70.
    float l = anchors_[0] * area.x + offsets_[0];
    float t = anchors_[1] * area.y + offsets_[1];
    float r = anchors_[2] * area.x + offsets_[2];
    float b = anchors_[3] * area.y + offsets_[3];
    Vector2 pos(l, t), size(r - l, b - t);
    Vector2 m = get_combined_minimum_size();
    if (size.x < m.x) {
        if (grow_h_ == GrowDirection::begin) pos.x -= m.x - size.x;
        if (grow_h_ == GrowDirection::both) pos.x -= std::floor((m.x - size.x) * 0.5f);
        size.x = m.x;
    }
    if (size.y < m.y) {
        if (grow_v_ == GrowDirection::begin) pos.y -= m.y - size.y;
        if (grow_v_ == GrowDirection::both) pos.y -= std::floor((m.y - size.y) * 0.5f);
        size.y = m.y;
    }
    set_rect_internal(pos, size);
}

void Control::set_rect_from_parent(Control* child, Rect2 rect) {
    child->managed_ = true;
    child->place_dirty_ = false;
    child->set_rect_internal(rect.position, rect.size);
}

void Control::set_rect_internal(Vector2 position, Vector2 size) {
    size.x = std::max(0.0f, size.x);
    size.y = std::max(0.0f, size.y);
    // Fields and transform are updated before the hooks run, so _size_changed and resized
    // listeners see the new rectangle. A pure move only syncs the transform.
    bool moved = position != pos_;
    bool sized = size != size_;
    pos_ = position;
    size_ = size;
    if (moved || sized) sync_transform();
    if (sized) {
        queue_redraw();
        _size_changed();
        resized.emit();
    }
}

void Control::sync_transform() {
    CanvasItem::rotation = rotation_;
    CanvasItem::scale = scale_;
    Transform2D rs = Transform2D::from_parts({}, rotation_, scale_);
    // Rotation and scale act about the origin, so the origin is shifted to hold the pivot still.
    // Position 0, pivot 10 and scale 2 give 0 + 10 - 20 = -10, and the pivot lands at -10 + 20 =
    // 10.
    CanvasItem::position = pos_ + pivot_ - rs.apply(pivot_);
}

// ---- rectangle ----------------------------------------------------------------

Vector2 Control::get_position() const {
    flush_if_pending();
    return pos_;
}

Vector2 Control::get_size() const {
    flush_if_pending();
    return size_;
}

Vector2 Control::get_parent_area_size() const {
    // Reads size_ without a flush; the setters that work from this area flush before they ask for
    // it.
    if (Control* p = parent_control()) return p->size_;
    if (gui_) return gui_->screen_size();
    return {CanvasRenderer::kBaseWidth, CanvasRenderer::kBaseHeight};
}

float Control::parent_extent(int i) const {
    return axis(get_parent_area_size(), i);
}

void Control::offsets_from_rect(Vector2 p, Vector2 s) {
    // Inverse of place_from_anchors. A right anchor of 1 in a width of 200, with the right edge at
    // 60, gives the offset 60 - 200 = -140.
    Vector2 area = get_parent_area_size();
    offsets_[0] = p.x - anchors_[0] * area.x;
    offsets_[1] = p.y - anchors_[1] * area.y;
    offsets_[2] = p.x + s.x - anchors_[2] * area.x;
    offsets_[3] = p.y + s.y - anchors_[3] * area.y;
}

void Control::set_position(Vector2 position) {
    // The own and the parent's size must be current before offsets are worked out from them. The
    // rectangle applies at once, but the layout queued below may overrule it with a minimum size
    // or a container's placing.
    flush_if_pending();
    offsets_from_rect(position, size_);
    set_rect_internal(position, size_);
    queue_place();
}

void Control::set_size(Vector2 size) {
    flush_if_pending();
    offsets_from_rect(pos_, size);
    set_rect_internal(pos_, size);
    queue_place();
}

Vector2 Control::get_global_position() const {
    flush_if_pending();
    return get_global_transform().origin();
}

void Control::set_global_position(Vector2 position) {
    flush_if_pending();
    Transform2D parent;
    if (auto* p = dynamic_cast<CanvasItem*>(get_parent()); p && !top_level)
        parent = p->get_global_transform();
    set_position(parent.inverse().apply(position));
}

Rect2 Control::get_global_rect() const {
    flush_if_pending();
    Transform2D t = get_global_transform();
    Vector2 c[4] = {t.apply({0, 0}), t.apply({size_.x, 0}), t.apply(size_), t.apply({0, size_.y})};
    Vector2 lo = c[0], hi = c[0];
    for (Vector2 q : c) {
        lo = {std::min(lo.x, q.x), std::min(lo.y, q.y)};
        hi = {std::max(hi.x, q.x), std::max(hi.y, q.y)};
    }
    return Rect2(lo, hi - lo);
}

// ---- minimum size ---------------------------------------------------------------

void Control::set_custom_minimum_size(Vector2 size) {
    if (size == custom_min_) return;
    custom_min_ = size;
    update_minimum_size();
}

Vector2 Control::get_combined_minimum_size() const {
    if (min_dirty_) {
        // The cache is refilled only after update_minimum_size, so a get_minimum_size whose result
        // changed without that call goes unnoticed.
        min_dirty_ = false;
        Vector2 own = get_minimum_size();
        min_cache_ = {std::max(own.x, custom_min_.x), std::max(own.y, custom_min_.y)};
    }
    return min_cache_;
}

// ---- container placement ----------------------------------------------------------

void Control::set_h_size_flags(int flags) {
    if (flags == h_flags_) return;
    h_flags_ = flags;
    queue_place();
}

void Control::set_v_size_flags(int flags) {
    if (flags == v_flags_) return;
    v_flags_ = flags;
    queue_place();
}

void Control::set_stretch_ratio(float ratio) {
    if (ratio == stretch_ratio_) return;
    stretch_ratio_ = ratio;
    queue_place();
}

// ---- anchors and offsets ------------------------------------------------------------

void Control::set_anchor(Side side, float anchor, bool keep_offset) {
    int i = static_cast<int>(side);
    flush_if_pending();
    if (!keep_offset) {
        // Keep the edge where it is: move the offset by what the anchor moves.
        float extent = parent_extent(i % 2);
        // Going from anchor 0 to 1 in an extent of 200 turns offset 10 into -190, and the edge
        // stays at 10.
        offsets_[i] += (anchors_[i] - anchor) * extent;
    }
    anchors_[i] = anchor;
    queue_place();
}

void Control::set_offset(Side side, float offset) {
    offsets_[static_cast<int>(side)] = offset;
    queue_place();
}

void Control::set_anchors_preset(LayoutPreset preset, bool keep_offsets) {
    PresetAnchors a = anchors_of(preset);
    set_anchor(Side::left, a.left, keep_offsets);
    set_anchor(Side::top, a.top, keep_offsets);
    set_anchor(Side::right, a.right, keep_offsets);
    set_anchor(Side::bottom, a.bottom, keep_offsets);
    grow_h_ = grow_for(a.left, a.right);
    grow_v_ = grow_for(a.top, a.bottom);
}

void Control::set_offsets_preset(LayoutPreset preset, float margin) {
    // The current size feeds the offsets, so changes still waiting, such as anchors just set, are
    // laid out first.
    flush_if_pending();
    PresetAnchors a = anchors_of(preset);
    Vector2 m = get_combined_minimum_size();
    Vector2 s(std::max(size_.x, m.x), std::max(size_.y, m.y));
    auto [l, r] = preset_offsets(a.left, a.right, s.x, margin);
    auto [t, b] = preset_offsets(a.top, a.bottom, s.y, margin);
    offsets_[0] = l;
    offsets_[1] = t;
    offsets_[2] = r;
    offsets_[3] = b;
    queue_place();
}

void Control::set_anchors_and_offsets_preset(LayoutPreset preset, float margin) {
    // Anchors go first because the offsets are measured from the size under the new anchors. The
    // old offsets need no adjusting, as they are overwritten next.
    set_anchors_preset(preset, true);
    set_offsets_preset(preset, margin);
}

void Control::set_h_grow_direction(GrowDirection d) {
    grow_h_ = d;
    queue_place();
}

void Control::set_v_grow_direction(GrowDirection d) {
    grow_v_ = d;
    queue_place();
}

// ---- transform ------------------------------------------------------------------------

void Control::set_pivot_offset(Vector2 pivot) {
    pivot_ = pivot;
    sync_transform();
}

void Control::set_scale(Vector2 s) {
    scale_ = s;
    sync_transform();
}

void Control::set_rotation(float radians) {
    rotation_ = radians;
    sync_transform();
}

// ---- visibility and look ----------------------------------------------------------------

void Control::set_visible(bool v) {
    if (v == visible) return;
    visible = v;
    // sortable_children leaves out hidden controls, so a container parent has to measure and sort
    // again.
    if (Control* p = parent_control()) {
        if (p->min_size_from_children()) p->update_minimum_size();
        if (p->sorts_children()) p->queue_layout();
    }
    // Layout passes skip hidden controls, so one being shown may have changes to catch up on.
    if (v) queue_layout();
    if (!v && gui_) gui_->control_hidden(this);
    visibility_changed.emit();
}

void Control::set_modulate(Color c) {
    modulate = c;
}

void Control::set_self_modulate(Color c) {
    self_modulate = c;
}

void Control::set_clip_contents(bool clip) {
    clip_ = clip;
}

bool Control::get_child_clip(Rect2& local_rect) const {
    if (!clip_) return false;
    local_rect = Rect2({}, size_);
    return true;
}

void Control::set_draw_behind_parent(bool behind) {
    behind_parent_ = behind;
    if (Control* p = parent_control(); p && behind) p->has_behind_child_ = true;
}

void Control::draw_content(DrawSink& sink, const DrawContext& context) {
    if (behind_parent_ && !drawing_behind_) return;  // the parent drew it already
    if (has_behind_child_) {
        for (int i = 0; i < get_child_count(); ++i) {
            auto* child = dynamic_cast<Control*>(get_child(i));
            if (!child || !child->behind_parent_ || !child->visible) continue;
            // The context passed in belongs to the parent, so the child's transform and modulate
            // are worked out here. drawing_behind_ lets it past the check at the top for this one
            // call.
            DrawContext own{context.transform * child->get_transform(),
                            child->get_global_modulate() * child->self_modulate, context.visible_rect};
            child->drawing_behind_ = true;
            child->draw_content(sink, own);
            child->drawing_behind_ = false;
        }
    }
    CanvasItem::draw_content(sink, context);
}

void Control::_draw(Canvas& canvas) {
    _draw_control(canvas);
    if (custom_draw) custom_draw(canvas);
}

// ---- pointer and focus ---------------------------------------------------------------------

bool Control::has_point(Vector2 local) const {
    if (hit_test) return hit_test(local);
    // The right and bottom edges are outside, so adjacent controls do not both claim a point on
    // their shared border.
    return local.x >= 0 && local.y >= 0 && local.x < size_.x && local.y < size_.y;
}

void Control::accept_event() {
    Gui::mark_accepted();
}

void Control::deliver_gui_input(InputEvent& event) {
    NodeRef<Control> self = ref<Control>();
    gui_input.emit(event);
    // A gui_input listener may free the control or accept the event; either keeps _gui_input from
    // running.
    if (!self.is_valid() || Gui::accepted()) return;
    _gui_input(event);
}

void Control::set_hovered(bool hovered) {
    if (hovered == hovered_) return;
    hovered_ = hovered;
    _hover_changed();
    if (hovered) {
        mouse_entered.emit();
    } else {
        mouse_exited.emit();
    }
}

bool Control::has_focus() const {
    return gui_ && gui_->focus_owner() == this;
}

void Control::grab_focus() {
    if (takes_focus() && gui_) gui_->set_focus(this);
}

void Control::release_focus() {
    if (has_focus()) gui_->set_focus(nullptr);
}

void Control::focus_changed(bool focused) {
    _focus_changed();
    if (focused) {
        focus_entered.emit();
    } else {
        focus_exited.emit();
    }
}

Gui* Control::gui() const {
    return gui_;
}

// ---- tree ----------------------------------------------------------------------------------

void Control::on_tree_entered() {
    gui_ = Gui::of(get_tree());
    if (Control* p = parent_control()) {
        p->children_changed();
    } else if (gui_) {
        gui_->add_root(this);
    }
    // An earlier rectangle may have been worked out against another area, so the control is placed
    // again in its new parent.
    place_dirty_ = true;
    queue_layout();
}

void Control::on_tree_exiting() {
    if (gui_) {
        // gui_ is needed for these calls and is cleared last; from then on has_focus is false and
        // grab_focus does nothing.
        gui_->control_hidden(this);
        if (!parent_control()) gui_->remove_root(this);
    }
    if (Control* p = parent_control()) p->children_changed();
    gui_ = nullptr;
}

}  // namespace engine
