/*
 * Keeps the action, axis and key tables in static storage and hands them out as spans and pointers
 * that stay valid for the whole run. Action names tie the tables together: the axis and movement
 * tables refer to rows of ACTIONS, and the key bindings code names attack directly, so a renamed
 * action must be changed in those places too.
 */
#include "game/core/input_action_db.hpp"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace lomavia {
namespace {

using A = InputActionDef;

// Equals the pad_button default, so writing it out or leaving the field off means the same.
constexpr int none = -1;

// Row order matters: KeyBindings::rebind hands the old key to the first rebindable row that holds
// the wanted one. Single-key rows leave keys[1] at 0, which ends their list. A row without a
// label, such as close or admin, can't be rebound, so its key must also stand in RESERVED_KEYS or
// another action could take it.
const A ACTIONS[] = {
    {.name = "move_up", .label = "Đi lên", .keys = {SDL_SCANCODE_W, SDL_SCANCODE_UP}},
    {.name = "move_down", .label = "Đi xuống", .keys = {SDL_SCANCODE_S, SDL_SCANCODE_DOWN}},
    {.name = "move_left", .label = "Sang trái", .keys = {SDL_SCANCODE_A, SDL_SCANCODE_LEFT}},
    {.name = "move_right", .label = "Sang phải", .keys = {SDL_SCANCODE_D, SDL_SCANCODE_RIGHT}},
    {.name = "attack",
     .label = "Đánh thường",
     .keys = {SDL_SCANCODE_J},
     .pad_button = SDL_CONTROLLER_BUTTON_A},
    {.name = "dash", .label = "Lướt", .keys = {SDL_SCANCODE_SPACE}, .pad_button = SDL_CONTROLLER_BUTTON_B},
    {.name = "skill_1",
     .label = "Kỹ năng 1",
     .keys = {SDL_SCANCODE_1, SDL_SCANCODE_K},
     .pad_button = SDL_CONTROLLER_BUTTON_X},
    {.name = "skill_2",
     .label = "Kỹ năng 2",
     .keys = {SDL_SCANCODE_2, SDL_SCANCODE_L},
     .pad_button = SDL_CONTROLLER_BUTTON_Y},
    {.name = "skill_3",
     .label = "Kỹ năng 3",
     .keys = {SDL_SCANCODE_3, SDL_SCANCODE_U},
     .pad_button = SDL_CONTROLLER_BUTTON_RIGHTSHOULDER},
    {.name = "skill_4", .label = "Kỹ năng 4", .keys = {SDL_SCANCODE_4}},
    {.name = "skill_5", .label = "Kỹ năng 5", .keys = {SDL_SCANCODE_5}},
    {.name = "soul_skill",
     .label = "Hồn Kỹ",
     .keys = {SDL_SCANCODE_F},
     .pad_button = SDL_CONTROLLER_BUTTON_LEFTSHOULDER},
    {.name = "ultimate", .label = "Tuyệt kỹ", .keys = {SDL_SCANCODE_6}},
    {.name = "potion", .label = "Bình máu", .keys = {SDL_SCANCODE_Q}},
    {.name = "potion_mp", .label = "Bình mana", .keys = {SDL_SCANCODE_R}},
    {.name = "interact",
     .label = "Nói chuyện / nhặt",
     .keys = {SDL_SCANCODE_E},
     .pad_button = SDL_CONTROLLER_BUTTON_DPAD_UP},
    {.name = "next_target",
     .label = "Đổi mục tiêu",
     .keys = {SDL_SCANCODE_TAB},
     .pad_button = SDL_CONTROLLER_BUTTON_RIGHTSTICK},
    {.name = "mount",
     .label = "Thú cưỡi",
     .keys = {SDL_SCANCODE_Z},
     .pad_button = SDL_CONTROLLER_BUTTON_DPAD_DOWN},
    {.name = "switch_class", .label = "Đổi hệ phái", .keys = {SDL_SCANCODE_C}},
    {.name = "inventory",
     .label = "Túi đồ",
     .keys = {SDL_SCANCODE_I, SDL_SCANCODE_B},
     .pad_button = SDL_CONTROLLER_BUTTON_BACK},
    {.name = "skills_window", .label = "Bảng kỹ năng", .keys = {SDL_SCANCODE_T}},
    {.name = "world_map",
     .label = "Bản đồ",
     .keys = {SDL_SCANCODE_M},
     .pad_button = SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
    {.name = "daily",
     .label = "Nhiệm vụ ngày",
     .keys = {SDL_SCANCODE_N},
     .pad_button = SDL_CONTROLLER_BUTTON_DPAD_LEFT},
    {.name = "season", .label = "Hành trình mùa", .keys = {SDL_SCANCODE_Y}},
    {.name = "pets", .label = "Thú sủng", .keys = {SDL_SCANCODE_P}},
    {.name = "soul", .label = "Võ hồn", .keys = {SDL_SCANCODE_V}},
    {.name = "guild", .label = "Bang hội", .keys = {SDL_SCANCODE_G}},
    {.name = "achievements", .label = "Thành tựu", .keys = {SDL_SCANCODE_H}},
    {.name = "bestiary", .label = "Sổ tay quái", .keys = {SDL_SCANCODE_O}},
    {.name = "ranking", .label = "Bảng xếp hạng", .keys = {SDL_SCANCODE_X}},
    {.name = "toggle_help", .label = "Trợ giúp", .keys = {SDL_SCANCODE_F1}},
    {.name = "screenshot", .label = "Chụp màn hình", .keys = {SDL_SCANCODE_F12}},
    {.name = "close", .keys = {SDL_SCANCODE_ESCAPE}, .pad_button = SDL_CONTROLLER_BUTTON_START},
    {.name = "admin", .keys = {SDL_SCANCODE_F10}, .pad_button = none},
};

// SDL's stick Y axis grows downward, so up has sign -1. Each action named here must exist in
// ACTIONS, because registration creates actions only from that table.
const InputAxisDef AXES[] = {
    {.action = "move_left", .axis = SDL_CONTROLLER_AXIS_LEFTX, .sign = -1},
    {.action = "move_right", .axis = SDL_CONTROLLER_AXIS_LEFTX, .sign = 1},
    {.action = "move_up", .axis = SDL_CONTROLLER_AXIS_LEFTY, .sign = -1},
    {.action = "move_down", .axis = SDL_CONTROLLER_AXIS_LEFTY, .sign = 1},
    {.action = "potion", .axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT, .sign = 1},
    {.action = "potion_mp", .axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT, .sign = 1},
};

// The potion triggers are left out, so registration does not set their dead zone.
const std::string_view MOVEMENT[] = {"move_up", "move_down", "move_left", "move_right"};

// The same keys as in the close and admin rows; change both together.
const int RESERVED_KEYS[] = {SDL_SCANCODE_ESCAPE, SDL_SCANCODE_F10};

// Filled once, on the first call, and never changed afterwards, so spans over it stay valid.
const std::vector<const A*>& rebindable_list() {
    static const std::vector<const A*> list = [] {
        std::vector<const A*> out;
        // Taken by reference, since the address of a loop copy would dangle.
        for (const A& a : ACTIONS)
            if (a.rebindable()) out.push_back(&a);
        return out;
    }();
    return list;
}

}  // namespace

std::span<const InputActionDef> InputActionDB::actions() {
    return ACTIONS;
}

std::span<const InputActionDef* const> InputActionDB::rebindable() {
    return rebindable_list();
}

std::span<const InputAxisDef> InputActionDB::axes() {
    return AXES;
}

std::span<const std::string_view> InputActionDB::movement() {
    return MOVEMENT;
}

std::span<const int> InputActionDB::reserved_keys() {
    return RESERVED_KEYS;
}

// Accepts any int; 0 and unknown codes give false. Both rebinding and loading ask it, so a
// hand-edited file can't take Escape or F10 either.
bool InputActionDB::is_reserved_key(int key) {
    return std::find(std::begin(RESERVED_KEYS), std::end(RESERVED_KEYS), key) != std::end(RESERVED_KEYS);
}

// Names match exactly, case included. If two rows shared a name, the first would win.
const InputActionDef* InputActionDB::find(std::string_view action) {
    for (const A& a : ACTIONS)
        if (a.name == action) return &a;
    return nullptr;
}

}  // namespace lomavia
