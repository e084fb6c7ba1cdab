#pragma once
// One input event: a key, a mouse button or motion, a gamepad button or
// axis, a touch or drag, or a named action (synthetic or from the back
// button). Codes are SDL's: physical keys are SDL_Scancode values, logical
// keys SDL_Keycode values, gamepad buttons and axes SDL_GameController ones.
// Events are plain values; SdlInput makes them from SDL events and tests
// build them with the factories below. Text events carry typed text
// (`text`) and, while an input method composes, the unfinished text
// (`text_editing`, with the caret at `code`).
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

enum class InputKind : uint8_t {
    key,
    mouse_button,
    mouse_motion,
    joy_button,
    joy_axis,
    touch,
    drag,
    action,
    text,
    text_editing
};

// The wheel arrives as a press and a release of a wheel "button".
enum class MouseButton : uint8_t {
    none,
    left,
    right,
    middle,
    wheel_up,
    wheel_down,
    wheel_left,
    wheel_right,
    x1,
    x2
};

struct KeyModifiers {
    bool shift = false;
    bool ctrl = false;
    bool alt = false;
    bool meta = false;
    bool operator==(const KeyModifiers&) const = default;
};

struct InputEvent {
    InputKind kind = InputKind::key;
    bool pressed = false;
    bool echo = false;  // a held key repeating
    int device = 0;     // gamepad instance id, or touch finger index
    int code = 0;       // scancode, gamepad button or gamepad axis
    int keycode = 0;    // logical key of a key event
    KeyModifiers mods;
    MouseButton button = MouseButton::none;
    bool double_click = false;
    bool emulated = false;  // a mouse event the platform made up from a touch
    float x = 0, y = 0;     // pointer or touch position in drawable pixels
    float rel_x = 0, rel_y = 0;
    float value = 0;     // axis value -1..1, wheel amount, action strength
    std::string action;  // for action events
    std::string text;    // for text and text_editing events (UTF-8)

    static InputEvent key(int scancode, bool pressed, bool echo = false, int keycode = 0,
                          KeyModifiers mods = {});
    static InputEvent mouse_button(MouseButton button, bool pressed, float x = 0, float y = 0);
    static InputEvent mouse_motion(float x, float y, float rel_x, float rel_y);
    static InputEvent joy_button(int button, bool pressed, int device = 0);
    static InputEvent joy_axis(int axis, float value, int device = 0);
    static InputEvent touch(int finger, bool pressed, float x, float y);
    static InputEvent drag(int finger, float x, float y, float rel_x, float rel_y);
    static InputEvent make_action(std::string_view action, bool pressed, float strength = 1.0f);
    static InputEvent text_input(std::string_view text);
    static InputEvent text_edit(std::string_view composition, int caret);

    bool is_pressed() const { return pressed; }
    bool is_echo() const { return echo; }
};

}  // namespace engine
