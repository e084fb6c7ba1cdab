#pragma once
// The interface dispatcher of one scene tree: routes pointer, touch, key
// and text events to controls, follows the hovered control, the pointer
// captures, the keyboard focus, tooltips and the open popup. It is made on
// first use as an autoload named "Gui" and plugs into the tree's interface
// stage, so every event goes: _input handlers, then the controls, then
// _unhandled_input handlers (only what no control took).
//
// Routing:
// - A positional event goes to the topmost visible control under the point
//   whose filter is not `ignore` (later layers, then later siblings, then
//   children over parents; clipping parents cut their children). An event
//   the control does not accept goes up to its parents while they `pass`;
//   a `stop` control ends the way (the event counts as handled). Wheel
//   turns go up through `stop` controls until one accepts them.
// - A press captures its pointer: the mouse (until every button is up) or
//   the finger (until it lifts) sends its later events to the same control,
//   so several fingers work several controls at once.
// - While the tree is paused only controls that run while paused (process
//   mode `always` or `when_paused`) get pointer events.
// - Key and text events go to the focused text entry, if any.
// Positions are window pixels; each control gets them in its own
// coordinates, through the layer and the interface scaling.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/node.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/ui/control.hpp"

namespace engine {

class SceneTree;
class PanelContainer;
class Label;

class Gui : public Node {
  public:
    static constexpr int kOverlayLayer = 128;

    // The dispatcher of `tree`, made on first use; null without a tree.
    static Gui* of(SceneTree* tree);

    Gui();
    ~Gui() override;

    // The size top-level controls anchor to: the interface's base
    // resolution unless set otherwise. Changing it lays them out again.
    void set_screen_size(Vector2 size);
    Vector2 screen_size() const { return screen_; }

    // ---- state -----------------------------------------------------------
    Control* focus_owner() const { return focus_.get(); }
    // The focused control while it is on screen and running (keys reach it),
    // else null. Its claimed key presses never reach the input actions.
    Control* typing_focus() const;
    // Gives keyboard focus to a control that takes it (null clears it).
    void set_focus(Control* control);
    Control* hovered() const { return hovered_.get(); }
    // The control holding the mouse, or the finger `finger`, by capture.
    Control* mouse_capture() const { return mouse_capture_.get(); }
    Control* touch_capture(int finger) const;
    // The control a press at this window point would reach (or null).
    Control* control_at(Vector2 window_point) const;
    // Takes away the presses held by capture (one finger, or all pointers
    // with -1): the controls let go without acting (_pointer_cancelled) and
    // the pointer's later events go by position.
    void cancel_pointer_presses(int finger = -1);

    // ---- overlay: popups and tooltips --------------------------------------
    // A layer over every other, for popups and the tooltip.
    CanvasLayer* overlay();
    // Shows `popup` (a child of the overlay) as the open popup: a press
    // outside it closes it and goes no further. One at a time.
    void open_popup(Control* popup);
    void close_popup();
    Control* popup() const { return popup_.get(); }
    double tooltip_delay = 0.5;
    // The tooltip panel while one is shown, else null.
    Control* shown_tooltip() const;

    // Canvas (layer or world) coordinates to window pixels for an item.
    static Transform2D canvas_to_window(const CanvasItem* item);

    // ---- the interface input stage -------------------------------------------
    void dispatch(InputEvent& event);
    static void mark_accepted();
    static bool accepted();

    void _enter_tree() override;
    void _exit_tree() override;
    void _process(double delta) override;

    // ---- called by controls ------------------------------------------------
    void add_root(Control* control);
    void remove_root(Control* control);
    void schedule_layout();
    void control_hidden(Control* control);

  private:
    Control* find_at(Vector2 window_point) const;
    Control* find_in(Control* control, const Transform2D& to_window, Vector2 point) const;
    std::vector<Control*> ordered_roots() const;
    static Vector2 to_local(const Control* control, Vector2 window_point);
    bool deliver(Control* target, const InputEvent& event, bool wheel);
    void deliver_to(Control* control, const InputEvent& event);
    void update_hover(Control* control);
    void on_mouse_button(InputEvent& event);
    void on_mouse_motion(InputEvent& event);
    void on_touch(InputEvent& event);
    void on_drag(InputEvent& event);
    void on_focus_event(InputEvent& event);
    bool popup_blocks(Control* target, Vector2 point);
    void hide_tooltip();
    void show_tooltip(Control* owner);

    std::vector<NodeRef<Control>> roots_;
    Vector2 screen_{1280.0f, 720.0f};
    NodeRef<Control> focus_;
    NodeRef<Control> hovered_;
    NodeRef<Control> mouse_capture_;
    uint32_t mouse_buttons_ = 0;
    std::map<int, NodeRef<Control>> touch_capture_;
    Vector2 mouse_;
    NodeRef<CanvasLayer> overlay_;
    NodeRef<Control> popup_;
    NodeRef<PanelContainer> tooltip_;
    NodeRef<Label> tooltip_label_;
    NodeRef<Control> tooltip_owner_;
    double hover_time_ = 0.0;
    bool layout_scheduled_ = false;
};

}  // namespace engine
