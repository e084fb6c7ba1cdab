/*
 * Turns touches into input actions and walk orders for the hero. The constructor creates the stick
 * and the round buttons as children and keeps plain pointers to them. Taps reach tap_world() by
 * two routes: the stick's callback for its own area, and _unhandled_input() for touches that no
 * control took. Points arrive in base-layout coordinates and go through window pixels to the
 * world, and the walk marker takes the same path backwards. _process() decides when to redraw and
 * _draw_control() paints the marker.
 */
#include "game/ui/touch_controls.hpp"

#include <cmath>
#include <string>

#include "engine/core/clock.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/ui/round_button.hpp"
#include "game/ui/touch_stick.hpp"

namespace lomavia {

using engine::CanvasRenderer;
using engine::InputEvent;
using engine::InputKind;
using engine::Vector2;

// button() looks entries up by action and returns the first match, so each action should appear
// once. The constructor keeps this order in buttons_.
const std::array<RoundButtonSpec, 6> TouchControls::BUTTONS = {{
    {.action = "attack", .text = "Đánh", .centre = {1186.0f, 540.0f}, .radius = 54.0f},
    {.action = "dash", .text = "Né", .centre = {1066.0f, 588.0f}, .radius = 36.0f},
    {.action = "interact", .text = "Nói", .centre = {1080.0f, 488.0f}, .radius = 30.0f},
    {.action = "next_target", .text = "Mục\ntiêu", .centre = {1176.0f, 446.0f}, .radius = 28.0f},
    {.action = "mount", .text = "Cưỡi", .centre = {992.0f, 520.0f}, .radius = 28.0f},
    {.action = "close", .text = "Menu", .centre = {1100.0f, 422.0f}, .radius = 24.0f},
}};

TouchControls::TouchControls() : Control("TouchControls") {
    // The layer covers the whole screen, so it must not take the pointer itself; touches between
    // its children have to get through to the world.
    mouse_filter = engine::MouseFilter::ignore;
    set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    stick_ = add_child(std::make_unique<TouchStick>());
    // The stick accepts the touches in its area, so they do not come through _unhandled_input()
    // and a short one is reported here instead.
    stick_->tapped = [this](Vector2 at) { tap_world(at); };
    for (const RoundButtonSpec& b : BUTTONS) {
        buttons_.push_back(add_child(
            std::make_unique<RoundButton>(std::string(b.action), std::string(b.text), b.centre, b.radius)));
    }
    // A stick held while the layer is hidden might never see its release, and the hero would keep
    // walking. The call made on showing does no harm, since end() sends nothing for an idle stick.
    visibility_changed.connect(this, [this] { stick_->end(); });
}

// ---- actions -------------------------------------------------------------------------

void TouchControls::send_action(std::string_view action, bool pressed, float strength) {
    if (engine::SceneTree* tree = engine::SceneTree::current())
        tree->push_action(action, pressed, pressed ? strength : 0.0f);
}

int TouchControls::press_state(const InputEvent& event) {
    if (event.kind == InputKind::touch) return event.pressed ? 1 : 0;
    if (event.kind == InputKind::mouse_button && event.button == engine::MouseButton::left && !event.emulated)
        return event.pressed ? 1 : 0;
    return -1;
}

void TouchControls::bind_action(engine::Control& control, std::string_view action) {
    control.mouse_filter = engine::MouseFilter::stop;
    engine::Control* c = &control;
    // The action name is copied into the handler because the string_view may point at text that is
    // gone by the time an event arrives.
    control.gui_input.connect(c, [c, name = std::string(action)](InputEvent& event) {
        const int state = press_state(event);
        // Events that are neither press nor release are left unaccepted, so others can still use
        // them.
        if (state < 0) return;
        send_action(name, state == 1);
        c->accept_event();
    });
}

RoundButton* TouchControls::button(std::string_view action) const {
    for (RoundButton* b : buttons_)
        if (b->action() == action) return b;
    return nullptr;
}

Vector2 TouchControls::stick_vector() const {
    engine::SceneTree* tree = get_tree();
    if (!tree) return {};
    const engine::InputMap& in = tree->input();
    // Read from the input map rather than from the stick, so keys bound to the same actions count
    // too. Left and up are the negative directions.
    return {in.get_axis("move_left", "move_right"), in.get_axis("move_up", "move_down")};
}

bool TouchControls::is_stick_active() const {
    return stick_->is_active();
}

// ---- walking -------------------------------------------------------------------------

Player* TouchControls::hero() const {
    if (Player* p = player.get()) return p;
    return game().player.get();
}

Vector2 TouchControls::layout_to_world(Vector2 layout_point) {
    const Vector2 viewport = CanvasRenderer::viewport_size();
    // Both transforms lead to window pixels, so the point goes forward through the interface and
    // then back through the world's inverse. world_to_layout() is the exact reverse; a change to
    // one needs the same change in the other.
    const Vector2 window = CanvasRenderer::interface_transform(viewport).apply(layout_point);
    return CanvasRenderer::world_transform(viewport).inverse().apply(window);
}

Vector2 TouchControls::world_to_layout(Vector2 world_point) {
    const Vector2 viewport = CanvasRenderer::viewport_size();
    const Vector2 window = CanvasRenderer::world_transform(viewport).apply(world_point);
    return CanvasRenderer::interface_transform(viewport).inverse().apply(window);
}

void TouchControls::tap_world(Vector2 screen_point) {
    Player* h = hero();
    HeroMotor* motor = h ? h->motor() : nullptr;
    if (motor) motor->walk_to(layout_to_world(screen_point));
}

bool TouchControls::walk_target(Vector2& world) const {
    Player* h = hero();
    HeroMotor* motor = h ? h->motor() : nullptr;
    // `world` is written only when the result is true, so callers must check the result before
    // using it.
    if (!motor || !motor->walking()) return false;
    world = motor->move_target();
    return true;
}

// Touches that no control took: a short one is a tap on the world.
void TouchControls::_unhandled_input(InputEvent& event) {
    if (!is_visible_in_tree()) {
        // Forgets the fingers that are down, so a press from before the layer was hidden cannot
        // pair with a release after it shows again.
        taps_.clear();
        return;
    }
    if (event.kind != InputKind::touch) return;
    const Vector2 at = CanvasRenderer::screen_to_interface({event.x, event.y});
    const int64_t now = engine::global_clock().monotonic_ms();
    if (event.pressed) {
        // Each finger has its own entry, so several touches can be watched at once.
        taps_[event.device] = {at, now};
        return;
    }
    auto it = taps_.find(event.device);
    // A release without an entry belongs to a press that was not seen here, for example one that a
    // control took, or one cleared while hidden.
    if (it == taps_.end()) return;
    const Touch start = it->second;
    taps_.erase(it);
    // Both limits are inclusive: 14 px and 350 ms still make a tap, 351 ms does not. Only the
    // distance between press and release counts, not the path between them.
    if (at.distance_to(start.at) > TAP_MAX_MOVE || now - start.down_ms > TAP_MAX_MS) return;
    tap_world(at);
    if (engine::SceneTree* tree = get_tree()) tree->set_input_as_handled();
}

// ---- drawing -------------------------------------------------------------------------

void TouchControls::_process(double) {
    Vector2 world;
    // marker_drawn_ asks for one more redraw after the walk ends. That pass draws nothing, which
    // removes the old marker, and resets the flag.
    if (walk_target(world) || marker_drawn_) queue_redraw();
}

void TouchControls::_draw_control(engine::Canvas& canvas) {
    Vector2 world;
    marker_drawn_ = walk_target(world);
    if (!marker_drawn_) return;
    const Vector2 at = world_to_layout(world);
    const auto ms = static_cast<double>(engine::global_clock().monotonic_ms());
    // The pulse runs from 0 to 1 and back in about 785 ms (2π / 0.008), so the ring's radius
    // swings between 9 and 12. The time stays a double because a float would lose single
    // milliseconds once the clock grows large.
    const auto pulse = static_cast<float>(0.5 + 0.5 * std::sin(0.008 * ms));
    canvas.draw_circle_outline(at, 9.0f + 3.0f * pulse, 32, MARKER.with_alpha(MARKER_RING_ALPHA), 2.0f);
    canvas.draw_circle(at, 3.0f, MARKER.with_alpha(MARKER_DOT_ALPHA));
}

}  // namespace lomavia
