#pragma once
// The input actions of the game with their default keys, mouse, gamepad
// stick, trigger and button bindings, and the reserved keys. Keys are
// physical key positions (SDL scancodes), so every keyboard layout uses the
// same places.
#include <array>
#include <span>
#include <string_view>

namespace lomavia {

struct InputActionDef {
    std::string_view name;
    // Shown in the key-binding panel; empty for actions that can't be rebound.
    std::string_view label;
    // Default keys: the first is the main key, the rest are alternates; 0 ends the list.
    std::array<int, 2> keys{};
    // Gamepad button (SDL_GameControllerButton), -1 for none.
    int pad_button = -1;

    bool rebindable() const { return !label.empty(); }
};

// A stick direction or a trigger (triggers are axes pressed toward +).
struct InputAxisDef {
    std::string_view action;
    int axis = 0;  // SDL_GameControllerAxis
    int sign = 1;
};

struct InputActionDB {
    InputActionDB() = delete;

    // Every action, in the order of the key-binding panel.
    static std::span<const InputActionDef> actions();
    // The rebindable actions in the same order.
    static std::span<const InputActionDef* const> rebindable();
    static std::span<const InputAxisDef> axes();
    // Actions whose stick axes use MOVE_DEAD_ZONE.
    static std::span<const std::string_view> movement();
    static constexpr float MOVE_DEAD_ZONE = 0.25f;
    // Keys that no rebindable action may take: Escape and F10.
    static std::span<const int> reserved_keys();
    static bool is_reserved_key(int key);

    // nullptr when no action has that name.
    static const InputActionDef* find(std::string_view action);
};

}  // namespace lomavia
