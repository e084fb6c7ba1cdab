/*
 * Takes each input event from the scene tree, finds the control it belongs to and walks it up the
 * parents until one accepts or stops it. A captured pointer skips the search, and typing goes
 * straight to the focused control. Hover, captures, focus, popup and tooltip are held as NodeRefs
 * that are checked on use, since handlers may remove controls at any moment. Pending layouts are
 * flushed before hit testing, so positions are compared with current rectangles. Controls report
 * back through control_hidden, which drops the state that refers to them.
 */
#include "engine/ui/gui.hpp"

#include <algorithm>
#include <utility>

#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"
#include "engine/ui/style_box_flat.hpp"

namespace engine {

namespace {

// One flag for all dispatchers, valid only around a single delivery: deliver_to clears it, the
// control's handler sets it through mark_accepted, and the caller reads and clears it before the
// next control is tried.
bool g_accepted = false;

// Dispatchers by tree, listed while they are in their tree.
std::vector<std::pair<SceneTree*, Gui*>>& registry() {
    static std::vector<std::pair<SceneTree*, Gui*>> list;
    return list;
}

bool is_wheel(MouseButton b) {
    return b == MouseButton::wheel_up || b == MouseButton::wheel_down || b == MouseButton::wheel_left ||
           b == MouseButton::wheel_right;
}

bool is_positional(InputKind k) {
    return k == InputKind::mouse_button || k == InputKind::mouse_motion || k == InputKind::touch ||
           k == InputKind::drag;
}

// Ancestors from the root down to `n`.
std::vector<const Node*> chain(const Node* n) {
    std::vector<const Node*> out;
    for (; n; n = n->get_parent()) out.push_back(n);
    std::reverse(out.begin(), out.end());
    return out;
}

// Whether `a` comes before `b` in tree (drawing) order.
bool tree_before(const Node* a, const Node* b) {
    auto ca = chain(a), cb = chain(b);
    size_t i = 0;
    while (i < ca.size() && i < cb.size() && ca[i] == cb[i]) ++i;
    if (i == ca.size()) return true;   // a is an ancestor of b
    if (i == cb.size()) return false;  // b is an ancestor of a
    // The two paths first differ at `i`, below a shared parent, so the sibling order there decides
    // for everything beneath.
    return ca[i]->get_index() < cb[i]->get_index();
}

int layer_of(const CanvasItem* item) {
    const CanvasLayer* layer = item->get_canvas_layer();
    return layer ? layer->layer : 0;
}

}  // namespace

Gui* Gui::of(SceneTree* tree) {
    if (!tree) return nullptr;
    for (auto& [t, g] : registry())
        if (t == tree) return g;
    // The new node lists itself in _enter_tree, which is how later calls find it.
    return static_cast<Gui*>(tree->add_autoload(std::make_unique<Gui>()));
}

Gui::Gui() : Node("Gui") {
    // Dispatch has to go on during a pause; whether a given control may take part is tested with
    // can_process().
    set_process_mode(ProcessMode::always);
}

Gui::~Gui() {
    auto& list = registry();
    // Repeats the removal done in _exit_tree, so the registry cannot keep a pointer to a destroyed
    // dispatcher.
    std::erase_if(list, [this](const auto& entry) { return entry.second == this; });
}

void Gui::_enter_tree() {
    registry().emplace_back(get_tree(), this);
    get_tree()->set_gui_input_stage([this](InputEvent& event) { dispatch(event); });
    get_tree()->set_key_claim([this](const InputEvent& event) {
        const Control* f = typing_focus();
        return f && f->claims_key(event.code);
    });
}

// A focused control that is hidden by an ancestor or paused keeps its place in focus_ as far as
// this method is concerned; it is just not reported, so typing resumes once it can run again.
Control* Gui::typing_focus() const {
    Control* f = focus_.get();
    return f && f->is_visible_in_tree() && f->can_process() ? f : nullptr;
}

void Gui::_exit_tree() {
    get_tree()->set_gui_input_stage({});
    get_tree()->set_key_claim({});
    auto& list = registry();
    std::erase_if(list, [this](const auto& entry) { return entry.second == this; });
}

void Gui::mark_accepted() {
    g_accepted = true;
}
bool Gui::accepted() {
    return g_accepted;
}

void Gui::set_screen_size(Vector2 size) {
    if (size == screen_) return;
    screen_ = size;
    for (const NodeRef<Control>& r : roots_)
        if (Control* c = r.get()) c->queue_place();
}

void Gui::add_root(Control* control) {
    for (const NodeRef<Control>& r : roots_)
        if (r.get() == control) return;
    roots_.emplace_back(control);
}

void Gui::remove_root(Control* control) {
    // References whose control is gone are swept out along with the one asked for.
    std::erase_if(roots_,
                  [control](const NodeRef<Control>& r) { return !r.is_valid() || r.get() == control; });
}

void Gui::schedule_layout() {
    if (layout_scheduled_ || !get_tree()) return;
    layout_scheduled_ = true;
    call_deferred([this] {
        // Many requests share one deferred flush. The flag is cleared before flushing, so a
        // request made during the flush can schedule another one.
        layout_scheduled_ = false;
        Control::flush_layouts();
    });
}

void Gui::control_hidden(Control* control) {
    // Hiding a control also hides what is below it, so each piece of state is dropped if it points
    // to the control or to a descendant.
    auto within = [control](Control* c) { return c && (c == control || control->is_ancestor_of(c)); };
    if (within(hovered_.get())) update_hover(nullptr);
    if (within(mouse_capture_.get())) {
        mouse_capture_.get()->_pointer_cancelled();
        mouse_capture_ = {};
    }
    for (auto it = touch_capture_.begin(); it != touch_capture_.end();) {
        if (within(it->second.get())) {
            it->second.get()->_pointer_cancelled();
            it = touch_capture_.erase(it);
        } else {
            ++it;
        }
    }
    if (within(focus_.get())) set_focus(nullptr);
    if (within(popup_.get())) popup_ = {};
    if (within(tooltip_owner_.get())) hide_tooltip();
}

// ---- focus --------------------------------------------------------------------

void Gui::set_focus(Control* control) {
    // A control that does not take focus leaves the present focus untouched; only null clears it.
    if (control && !control->takes_focus()) return;
    Control* old = focus_.get();
    if (old == control) return;
    // Stored before the two notifications, so a handler that asks for focus_owner() already gets
    // the new control.
    focus_ = control ? NodeRef<Control>(control) : NodeRef<Control>();
    if (old) old->focus_changed(false);
    if (control) control->focus_changed(true);
}

Control* Gui::touch_capture(int finger) const {
    auto it = touch_capture_.find(finger);
    return it == touch_capture_.end() ? nullptr : it->second.get();
}

void Gui::cancel_pointer_presses(int finger) {
    if (finger < 0) {
        if (Control* c = mouse_capture_.get()) c->_pointer_cancelled();
        mouse_capture_ = {};
        for (auto& [f, ref] : touch_capture_)
            if (Control* c = ref.get()) c->_pointer_cancelled();
        touch_capture_.clear();
        return;
    }
    auto it = touch_capture_.find(finger);
    if (it == touch_capture_.end()) return;
    if (Control* c = it->second.get()) c->_pointer_cancelled();
    touch_capture_.erase(it);
}

// ---- hit testing ----------------------------------------------------------------

Transform2D Gui::canvas_to_window(const CanvasItem* item) {
    Vector2 viewport = CanvasRenderer::viewport_size();
    if (const CanvasLayer* layer = item->get_canvas_layer())
        return CanvasRenderer::interface_transform(viewport) * layer->get_transform();
    return CanvasRenderer::world_transform(viewport);
}

Vector2 Gui::to_local(const Control* control, Vector2 window_point) {
    Transform2D t = canvas_to_window(control) * control->get_global_transform();
    return t.inverse().apply(window_point);
}

std::vector<Control*> Gui::ordered_roots() const {
    std::vector<Control*> out;
    out.reserve(roots_.size());
    for (const NodeRef<Control>& r : roots_) {
        Control* c = r.get();
        if (!c || !c->is_inside_tree()) continue;
        const CanvasLayer* layer = c->get_canvas_layer();
        if (layer && !layer->visible) continue;
        out.push_back(c);
    }
    // Topmost first: higher layers, then later in the tree.
    std::stable_sort(out.begin(), out.end(), [](const Control* a, const Control* b) {
        // Items without a layer count as layer 0. The arguments of tree_before are swapped below
        // because the later node is drawn on top and must come first.
        int la = layer_of(a), lb = layer_of(b);
        if (la != lb) return la > lb;
        return tree_before(b, a);
    });
    return out;
}

Control* Gui::find_in(Control* c, const Transform2D& to_window, Vector2 point) const {
    if (!c->visible || c->is_queued_for_deletion()) return nullptr;
    Vector2 local = to_window.inverse().apply(point);
    Rect2 clip;
    // A point outside the clip rules out the children only; the control itself is still tested at
    // the end.
    bool children_reachable = !c->get_child_clip(clip) || clip.has_point(local);
    if (children_reachable) {
        // Later siblings are drawn over earlier ones, so the search runs backwards and the first
        // hit is the topmost. Children come before their parent's own test, and a parent that
        // ignores the mouse can still have children that are hit.
        for (int i = c->get_child_count() - 1; i >= 0; --i) {
            auto* child = dynamic_cast<Control*>(c->get_child(i));
            if (!child || child->top_level) continue;
            if (Control* hit = find_in(child, to_window * child->get_transform(), point)) return hit;
        }
    }
    if (c->mouse_filter != MouseFilter::ignore && c->can_process() && c->has_point(local)) return c;
    return nullptr;
}

Control* Gui::find_at(Vector2 point) const {
    for (Control* root : ordered_roots()) {
        // find_in checks visibility from the root control downwards, so hidden ancestors above the
        // root have to be ruled out here.
        if (auto* parent = dynamic_cast<CanvasItem*>(root->get_parent());
            parent && !parent->is_visible_in_tree())
            continue;
        Transform2D t = canvas_to_window(root) * root->get_global_transform();
        if (Control* hit = find_in(root, t, point)) return hit;
    }
    return nullptr;
}

Control* Gui::control_at(Vector2 window_point) const {
    // Callers may ask between events, with layouts still pending; the handlers use find_at
    // directly because dispatch() has already flushed.
    Control::flush_layouts();
    return find_at(window_point);
}

// ---- delivery ------------------------------------------------------------------------

void Gui::deliver_to(Control* control, const InputEvent& event) {
    // Each control gets its own copy, so the event passed on to a parent is still in window
    // pixels.
    InputEvent local = event;
    if (is_positional(event.kind)) {
        Transform2D t = (canvas_to_window(control) * control->get_global_transform()).inverse();
        Vector2 p = t.apply({event.x, event.y});
        // A movement is a distance, so only the basis applies and the offset must not. With scale
        // 2 and offset 100, the point 300 becomes 100, while a movement of 10 becomes 5.
        Vector2 r = t.apply_basis({event.rel_x, event.rel_y});
        local.x = p.x;
        local.y = p.y;
        local.rel_x = r.x;
        local.rel_y = r.y;
    }
    g_accepted = false;
    control->deliver_gui_input(local);
}

// Returns true when the event counts as handled, either accepted or stopped. Controls that ignore
// the mouse or cannot process are stepped over without ending the walk.
bool Gui::deliver(Control* target, const InputEvent& event, bool wheel) {
    bool stopped = false;
    NodeRef<Control> next(target);
    while (Control* c = next.get()) {
        // The parent is looked up before delivery, since the handler may delete or move this
        // control. Held as a NodeRef, it reads as null if the handler deletes it too, and the walk
        // ends.
        next = NodeRef<Control>(c->parent_control());
        if (c->mouse_filter == MouseFilter::ignore || !c->can_process()) continue;
        deliver_to(c, event);
        if (g_accepted) {
            g_accepted = false;
            return true;
        }
        if (c->mouse_filter == MouseFilter::stop) {
            stopped = true;
            // A wheel turn keeps climbing, so a scrolling ancestor can use it, but `stopped` still
            // marks it as handled if nobody does.
            if (!wheel) return true;
        }
    }
    return stopped;
}

void Gui::update_hover(Control* control) {
    Control* old = hovered_.get();
    if (old == control) return;
    hovered_ = control ? NodeRef<Control>(control) : NodeRef<Control>();
    // The tooltip delay starts afresh for each newly hovered control, and any tooltip of the
    // previous one goes away.
    hover_time_ = 0.0;
    hide_tooltip();
    if (old) old->set_hovered(false);
    if (control) control->set_hovered(true);
}

// True means the press was used up by closing the popup. A press that hits no control counts as
// outside; one on the popup or its descendants goes through and leaves it open.
bool Gui::popup_blocks(Control* target, Vector2 /*point*/) {
    Control* open = popup_.get();
    if (!open || !open->is_visible_in_tree()) return false;
    if (target && (target == open || open->is_ancestor_of(target))) return false;
    close_popup();
    return true;
}

void Gui::dispatch(InputEvent& event) {
    Control::flush_layouts();
    switch (event.kind) {
        case InputKind::mouse_button:
            on_mouse_button(event);
            break;
        case InputKind::mouse_motion:
            on_mouse_motion(event);
            break;
        case InputKind::touch:
            on_touch(event);
            break;
        case InputKind::drag:
            on_drag(event);
            break;
        case InputKind::key:
        case InputKind::text:
        case InputKind::text_editing:
            on_focus_event(event);
            break;
        default:
            break;
    }
}

void Gui::on_mouse_button(InputEvent& event) {
    Vector2 p(event.x, event.y);
    mouse_ = p;
    SceneTree* tree = get_tree();
    if (is_wheel(event.button)) {
        // A wheel turn follows an existing capture but never starts one, nor does it touch focus
        // or the popup.
        Control* target = mouse_capture_.get() ? mouse_capture_.get() : find_at(p);
        if (target && deliver(target, event, true)) tree->set_input_as_handled();
        return;
    }
    uint32_t bit = 1u << static_cast<unsigned>(event.button);
    if (event.pressed) {
        hide_tooltip();
        Control* target = find_at(p);
        if (popup_blocks(target, p)) {
            tree->set_input_as_handled();
            return;
        }
        // Focus is dropped before delivery, so the pressed control can take it in its own handler.
        // Pressing the focused control itself keeps it.
        if (focus_.get() && target != focus_.get()) set_focus(nullptr);
        if (!mouse_capture_.get() && target) {
            mouse_capture_ = NodeRef<Control>(target);
            // A capture can be taken away while buttons are down, leaving their bits set. They are
            // cleared here so the new capture does not wait for them.
            mouse_buttons_ = 0;
        }
        if (mouse_capture_.get()) mouse_buttons_ |= bit;
        Control* receiver = mouse_capture_.get() ? mouse_capture_.get() : target;
        if (receiver && deliver(receiver, event, false)) tree->set_input_as_handled();
        return;
    }
    // The receiver is picked before the capture is let go, so the control that got the press also
    // gets the release, even with the pointer elsewhere. With two buttons down, the first release
    // clears one bit and the capture stays until the second.
    Control* receiver = mouse_capture_.get() ? mouse_capture_.get() : find_at(p);
    mouse_buttons_ &= ~bit;
    if (mouse_buttons_ == 0) mouse_capture_ = {};
    if (receiver && deliver(receiver, event, false)) tree->set_input_as_handled();
    // Hover was limited to the captured control, so it is worked out anew for whatever lies under
    // the pointer now.
    if (!mouse_capture_.get()) update_hover(find_at(p));
}

void Gui::on_mouse_motion(InputEvent& event) {
    Vector2 p(event.x, event.y);
    mouse_ = p;
    Control* over = find_at(p);
    Control* captured = mouse_capture_.get();
    // During a capture no other control can become hovered; leaving the captured one clears the
    // hover and coming back restores it.
    update_hover(captured ? (over == captured ? captured : nullptr) : over);
    Control* receiver = captured ? captured : over;
    if (receiver && deliver(receiver, event, false)) get_tree()->set_input_as_handled();
}

void Gui::on_touch(InputEvent& event) {
    Vector2 p(event.x, event.y);
    SceneTree* tree = get_tree();
    if (event.pressed) {
        hide_tooltip();
        Control* target = find_at(p);
        if (popup_blocks(target, p)) {
            tree->set_input_as_handled();
            return;
        }
        if (focus_.get() && target != focus_.get()) set_focus(nullptr);
        if (!target) return;
        // Captured before delivery, so the handler already finds its finger in touch_capture() and
        // can cancel it.
        touch_capture_[event.device] = NodeRef<Control>(target);
        if (deliver(target, event, false)) tree->set_input_as_handled();
        return;
    }
    Control* receiver = nullptr;
    auto it = touch_capture_.find(event.device);
    if (it != touch_capture_.end()) {
        // If the capturing control is gone, this is null and the lift reaches nobody, rather than
        // a control that never saw the press. Only a finger without a capture goes by position.
        receiver = it->second.get();
        touch_capture_.erase(it);
    } else {
        receiver = find_at(p);
    }
    if (receiver && deliver(receiver, event, false)) tree->set_input_as_handled();
}

void Gui::on_drag(InputEvent& event) {
    Control* receiver = touch_capture(event.device);
    if (!receiver) receiver = find_at({event.x, event.y});
    if (receiver && deliver(receiver, event, false)) get_tree()->set_input_as_handled();
}

void Gui::on_focus_event(InputEvent& event) {
    Control* f = typing_focus();
    if (!f) return;
    // Delivered to the focused control alone; unlike pointer events, typing does not climb to the
    // parents.
    deliver_to(f, event);
    if (g_accepted) {
        g_accepted = false;
        get_tree()->set_input_as_handled();
    }
}

// ---- overlay, popups and tooltips ----------------------------------------------------------

CanvasLayer* Gui::overlay() {
    if (CanvasLayer* l = overlay_.get()) return l;
    auto* layer = add_child(std::make_unique<CanvasLayer>("GuiOverlay", kOverlayLayer));
    overlay_ = NodeRef<CanvasLayer>(layer);
    return layer;
}

void Gui::open_popup(Control* popup) {
    // Opening the popup that is already open skips the close, so it is not hidden and shown again.
    if (Control* old = popup_.get(); old && old != popup) close_popup();
    popup_ = NodeRef<Control>(popup);
    popup->show();
}

void Gui::close_popup() {
    Control* open = popup_.get();
    // Cleared before hide(), so a control_hidden() call for the popup no longer finds it as the
    // open one.
    popup_ = {};
    if (open) open->hide();
}

Control* Gui::shown_tooltip() const {
    PanelContainer* t = tooltip_.get();
    return t && t->is_visible() ? t : nullptr;
}

void Gui::hide_tooltip() {
    tooltip_owner_ = {};
    if (PanelContainer* t = tooltip_.get()) t->hide();
}

void Gui::show_tooltip(Control* owner) {
    if (!tooltip_.get()) {
        auto panel = std::make_unique<PanelContainer>();
        panel->set_name("Tooltip");
        // The tooltip must not be hit: it would become the hovered control itself, and
        // update_hover would then hide it. The label is set the same way because it is tested on
        // its own.
        panel->mouse_filter = MouseFilter::ignore;
        auto style = std::make_shared<StyleBoxFlat>();
        style->set_bg_color(Color(0.06f, 0.06f, 0.09f, 0.94f));
        style->set_border(1, Color(0.7f, 0.7f, 0.75f, 0.8f));
        style->set_corner_radius(3);
        style->set_content_margin_all(6);
        panel->set_style(style);
        auto* label = panel->add_child(std::make_unique<Label>());
        label->mouse_filter = MouseFilter::ignore;
        label->set_font_size(13);
        tooltip_label_ = NodeRef<Label>(label);
        tooltip_ = NodeRef<PanelContainer>(overlay()->add_child(std::move(panel)));
    }
    PanelContainer* panel = tooltip_.get();
    tooltip_label_.get()->set_text(owner->tooltip_text);
    tooltip_owner_ = NodeRef<Control>(owner);
    panel->set_size({0, 0});
    panel->show();
    // mouse_ is in window pixels, so it is taken back into overlay coordinates before the offset
    // that keeps the panel clear of the pointer.
    Vector2 at =
        (CanvasRenderer::interface_transform(CanvasRenderer::viewport_size()) * overlay()->get_transform())
            .inverse()
            .apply(mouse_) +
        Vector2(12, 18);
    Vector2 size = panel->get_size();
    // Keeps the panel 4 units inside the right edge: on a 1280 wide screen a 200 wide panel starts
    // at 1076 at most. If it is wider than the screen, the outer max keeps its left edge at 0.
    at.x = std::max(0.0f, std::min(at.x, screen_.x - size.x - 4));
    at.y = std::max(0.0f, std::min(at.y, screen_.y - size.y - 4));
    panel->set_position(at);
}

void Gui::_process(double /*delta*/) {
    Control* hovered = hovered_.get();
    if (!hovered || hovered->tooltip_text.empty() || !hovered->is_visible_in_tree()) {
        if (tooltip_owner_.get() || shown_tooltip()) hide_tooltip();
        return;
    }
    // While the tooltip is up nothing more is counted, so it is not rebuilt or moved each frame.
    if (tooltip_owner_.get() == hovered) return;
    hover_time_ += get_tree()->last_real_delta();
    if (hover_time_ >= tooltip_delay) show_tooltip(hovered);
}

}  // namespace engine
