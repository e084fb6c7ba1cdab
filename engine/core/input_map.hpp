#pragma once
// Named input actions and the live input state.
//
//   InputMap& in = tree.input();
//   in.add_action("attack");
//   in.action_add_binding("attack", InputBinding::key(SDL_SCANCODE_J));
//   in.action_add_binding("attack", InputBinding::joy_button(SDL_CONTROLLER_BUTTON_X));
//   in.add_action("move_left", 0.3f);                                   // dead zone
//   in.action_add_binding("move_left", InputBinding::joy_axis(SDL_CONTROLLER_AXIS_LEFTX, -1));
//   if (in.is_action_just_pressed("attack")) ...
//   InputVector v = in.get_vector("move_left", "move_right", "move_up", "move_down");
//
// "Just pressed" and "just released" refer to the frame in which the change
// arrived, so a press and release inside one frame still reads as just
// pressed (and just released) for that frame. An action stays pressed while
// any of its inputs holds it. Axis inputs press an action past its dead zone
// (triggers are axes with sign +1).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/input_event.hpp"

namespace engine {

struct InputBinding {
    enum class Type : uint8_t { key, mouse_button, joy_button, joy_axis, touch };
    Type type = Type::key;
    int code = 0;     // scancode, MouseButton, gamepad button or axis
    int sign = 1;     // for axes: which half of the axis
    int device = -1;  // gamepad instance; -1 is any pad

    static InputBinding key(int scancode) { return {Type::key, scancode}; }
    static InputBinding mouse(MouseButton b) { return {Type::mouse_button, static_cast<int>(b)}; }
    static InputBinding joy_button(int button, int device = -1) {
        return {Type::joy_button, button, 1, device};
    }
    static InputBinding joy_axis(int axis, int sign, int device = -1) {
        return {Type::joy_axis, axis, sign < 0 ? -1 : 1, device};
    }
    static InputBinding touch() { return {Type::touch, 0}; }
    bool operator==(const InputBinding&) const = default;
};

struct InputVector {
    float x = 0, y = 0;
};

class InputMap {
  public:
    static constexpr float default_dead_zone = 0.5f;

    // ---- actions and bindings ---------------------------------------------
    void add_action(std::string_view action, float dead_zone = default_dead_zone);
    bool has_action(std::string_view action) const;
    void erase_action(std::string_view action);
    // Names in the order they were added.
    std::vector<std::string> actions() const;
    void action_add_binding(std::string_view action, InputBinding binding);
    // A key or mouse button that no longer maps to the action stops holding
    // it: its release would never reach the action again.
    void action_erase_binding(std::string_view action, InputBinding binding);
    void action_erase_bindings(std::string_view action);
    const std::vector<InputBinding>& action_bindings(std::string_view action) const;
    void action_set_dead_zone(std::string_view action, float dead_zone);
    float action_dead_zone(std::string_view action) const;
    // Whether `event` is one of the action's inputs (in either direction).
    bool event_is_action(const InputEvent& event, std::string_view action) const;
    // A press of the action (an axis past its dead zone, not an echo).
    bool event_is_action_pressed(const InputEvent& event, std::string_view action,
                                 bool allow_echo = false) const;
    bool event_is_action_released(const InputEvent& event, std::string_view action) const;

    // ---- state ------------------------------------------------------------
    // Marks the start of frame `frame`; changes fed from now on belong to it.
    void begin_frame(uint64_t frame) { frame_ = frame; }
    // While a physics step runs, "just" states refer to physics steps: a
    // change is seen by the first step after it arrived, even when the frame
    // it arrived in ran no step at all.
    void begin_physics_step(uint64_t step) {
        physics_step_ = step;
        in_physics_ = true;
    }
    void end_physics_step() { in_physics_ = false; }
    // Updates action and device state from an event.
    void feed(const InputEvent& event);
    // Synthetic presses, as an on-screen button makes them.
    void action_press(std::string_view action, float strength = 1.0f);
    void action_release(std::string_view action);
    // Lets go of the action whatever holds it (keys, buttons, axes, presses).
    void action_release_all(std::string_view action);
    // Lets go of everything (focus lost, app sent to the background).
    void release_all();

    bool is_action_pressed(std::string_view action) const;
    bool is_action_just_pressed(std::string_view action) const;
    bool is_action_just_released(std::string_view action) const;
    // 0..1, rescaled past the dead zone for axes.
    float get_action_strength(std::string_view action) const;
    // The raw 0..1 value (no dead zone).
    float get_action_raw_strength(std::string_view action) const;
    // strength(positive) - strength(negative).
    float get_axis(std::string_view negative, std::string_view positive) const;
    // A direction of length at most 1 with a round dead zone (the average of
    // the four actions' dead zones when `dead_zone` is negative).
    InputVector get_vector(std::string_view neg_x, std::string_view pos_x, std::string_view neg_y,
                           std::string_view pos_y, float dead_zone = -1.0f) const;

    bool is_key_pressed(int scancode) const;
    bool is_mouse_button_pressed(MouseButton button) const;
    InputVector mouse_position() const { return mouse_; }

    // ---- names and feedback ----------------------------------------------
    // "W", "Space", "Left Shift" for a physical key (SDL's names).
    static std::string key_name(int scancode);
    // A short display name of any binding ("J", "Mouse Left", "Pad a", "Pad leftx-").
    static std::string binding_name(const InputBinding& binding);
    // Vibrates every connected pad (0..1 motors) for `seconds`; the platform
    // layer (SdlInput) installs the handler.
    void start_rumble(float weak, float strong, double seconds);
    void set_rumble_handler(std::function<void(float, float, double)> handler) {
        rumble_ = std::move(handler);
    }

  private:
    struct Action {
        std::string name;
        float dead_zone = default_dead_zone;
        std::vector<InputBinding> bindings;
        std::map<uint64_t, std::pair<float, float>> holders;  // source -> (strength, raw)
        uint64_t pressed_frame = UINT64_MAX;
        uint64_t released_frame = UINT64_MAX;
        uint64_t pressed_step = UINT64_MAX;
        uint64_t released_step = UINT64_MAX;
        size_t order = 0;
    };
    struct Match {
        bool matched = false;
        bool pressed = false;
        float strength = 0;
        float raw = 0;
        uint64_t source = 0;
    };

    Action* find(std::string_view action);
    const Action* find(std::string_view action) const;
    static Match match(const Action& action, const InputEvent& event);
    static bool held(const Action& action);
    void set_holder(Action& action, uint64_t source, bool pressed, float strength, float raw);
    void drop_holder(Action& action, const InputBinding& binding);
    void clear_holders(Action& action);

    std::map<std::string, Action, std::less<>> actions_;
    std::vector<int> keys_down_;
    uint32_t mouse_buttons_ = 0;
    InputVector mouse_;
    uint64_t frame_ = 0;
    uint64_t physics_step_ = 0;
    bool in_physics_ = false;
    size_t next_order_ = 0;
    std::function<void(float, float, double)> rumble_;
};

}  // namespace engine
