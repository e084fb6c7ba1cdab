/*
 * Builds input events of each kind from plain values. Every factory starts from a default
 * InputEvent, sets the kind and then only the fields that kind uses, so the rest keep their
 * defaults. Some fields are shared between kinds, so a reader must check `kind` before
 * interpreting them.
 */
#include "engine/core/input_event.hpp"

namespace engine {

InputEvent InputEvent::key(int scancode, bool pressed, bool echo, int keycode, KeyModifiers mods) {
    InputEvent e;
    e.kind = InputKind::key;
    // `code` holds a scancode here, but a button, an axis or a caret position in other kinds.
    e.code = scancode;
    e.pressed = pressed;
    e.echo = echo;
    e.keycode = keycode;
    e.mods = mods;
    return e;
}

InputEvent InputEvent::mouse_button(MouseButton button, bool pressed, float x, float y) {
    InputEvent e;
    e.kind = InputKind::mouse_button;
    e.button = button;
    e.pressed = pressed;
    e.x = x;
    e.y = y;
    // A button carries full strength on release too, so `pressed` is what tells the two apart.
    e.value = 1.0f;
    return e;
}

InputEvent InputEvent::mouse_motion(float x, float y, float rel_x, float rel_y) {
    InputEvent e;
    e.kind = InputKind::mouse_motion;
    e.x = x;
    e.y = y;
    e.rel_x = rel_x;
    e.rel_y = rel_y;
    return e;
}

InputEvent InputEvent::joy_button(int button, bool pressed, int device) {
    InputEvent e;
    e.kind = InputKind::joy_button;
    e.code = button;
    e.pressed = pressed;
    e.device = device;
    return e;
}

InputEvent InputEvent::joy_axis(int axis, float value, int device) {
    InputEvent e;
    e.kind = InputKind::joy_axis;
    e.code = axis;
    e.value = value;
    e.device = device;
    return e;
}

InputEvent InputEvent::touch(int finger, bool pressed, float x, float y) {
    InputEvent e;
    e.kind = InputKind::touch;
    // The finger number travels in `device`, for touches and drags alike, which lets a drag be
    // matched to its touch.
    e.device = finger;
    e.pressed = pressed;
    e.x = x;
    e.y = y;
    return e;
}

InputEvent InputEvent::drag(int finger, float x, float y, float rel_x, float rel_y) {
    InputEvent e;
    e.kind = InputKind::drag;
    e.device = finger;
    e.x = x;
    e.y = y;
    e.rel_x = rel_x;
    e.rel_y = rel_y;
    return e;
}

InputEvent InputEvent::make_action(std::string_view action, bool pressed, float strength) {
    InputEvent e;
    e.kind = InputKind::action;
    e.action = std::string(action);
    e.pressed = pressed;
    // A release has strength 0 whatever was passed: pressed = false with 0.8 stores 0.
    e.value = pressed ? strength : 0.0f;
    return e;
}

InputEvent InputEvent::text_input(std::string_view text) {
    InputEvent e;
    e.kind = InputKind::text;
    e.text = std::string(text);
    return e;
}

InputEvent InputEvent::text_edit(std::string_view composition, int caret) {
    InputEvent e;
    e.kind = InputKind::text_editing;
    e.text = std::string(composition);
    // The caret shares `code` and is stored as given, with no check against the composition's
    // length.
    e.code = caret;
    return e;
}

}  // namespace engine
