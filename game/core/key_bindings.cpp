/*
 * Turns the action table and the player's overrides into key bindings on the input map.
 * Registration stores the map and adds the defaults; later changes edit only the overrides, and a
 * rebuild then works out the wanted keys of each rebindable action and replaces those that differ.
 * The rebuild leaves mouse and gamepad bindings alone. Registration does not apply overrides, so
 * ones loaded earlier need another rebuild after it.
 */
#include "game/core/key_bindings.hpp"

#include <SDL.h>

#include <algorithm>
#include <set>

#include "engine/core/config_file.hpp"
#include "game/core/input_action_db.hpp"

namespace lomavia {

using engine::InputBinding;

namespace {

// Tests the 64-bit value before it is cast to int. 0 is NO_KEY, and SDL_NUM_SCANCODES lies past
// the last valid code.
bool is_key_code(int64_t code) {
    return code > 0 && code < SDL_NUM_SCANCODES;
}

}  // namespace

void KeyBindings::register_actions(engine::InputMap& input) {
    input_ = &input;
    for (const InputActionDef& a : InputActionDB::actions()) {
        if (!input.has_action(a.name)) input.add_action(a.name);
        for (int key : a.keys)
            if (key != NO_KEY) input.action_add_binding(a.name, InputBinding::key(key));
    }
    input.action_add_binding("attack", mouse_attack_);
    for (const InputAxisDef& axis : InputActionDB::axes())
        input.action_add_binding(axis.action, InputBinding::joy_axis(axis.axis, axis.sign));
    for (const InputActionDef& a : InputActionDB::actions())
        if (a.pad_button >= 0) input.action_add_binding(a.name, InputBinding::joy_button(a.pad_button));
    for (std::string_view move : InputActionDB::movement())
        input.action_set_dead_zone(move, InputActionDB::MOVE_DEAD_ZONE);
}

bool KeyBindings::is_rebindable(std::string_view action) {
    const InputActionDef* def = InputActionDB::find(action);
    return def && def->rebindable();
}

int KeyBindings::first_default(std::string_view action) {
    const InputActionDef* def = InputActionDB::find(action);
    return def ? def->keys[0] : NO_KEY;
}

int KeyBindings::main_key(std::string_view action) const {
    for (const auto& [name, key] : overrides_)
        if (name == action) return key;
    return first_default(action);
}

std::string KeyBindings::key_name(int key) {
    if (key == NO_KEY) return "—";
    return engine::InputMap::key_name(key);
}

// Keeps the rule that overrides_ has at most one entry per action and none equal to the first
// default.
void KeyBindings::set_main_key(std::string_view action, int key) {
    auto it =
        std::find_if(overrides_.begin(), overrides_.end(), [&](const auto& o) { return o.first == action; });
    if (key == first_default(action)) {
        if (it != overrides_.end()) overrides_.erase(it);
    } else if (it != overrides_.end()) {
        it->second = key;
    } else {
        overrides_.emplace_back(std::string(action), key);
    }
}

// Swaps main keys. From the defaults, moving attack to W gives move_up J and returns "move_up";
// moving attack back to J swaps again and leaves no overrides. Moving attack to K takes nobody's
// main key, so the result is empty and skill_1 only loses K as its alternate.
std::string KeyBindings::rebind(std::string_view action, int key) {
    if (!is_rebindable(action) || key == NO_KEY || InputActionDB::is_reserved_key(key)) return {};
    const int old = main_key(action);
    if (old == key) return {};
    std::string gave_up;
    for (const InputActionDef* other : InputActionDB::rebindable()) {
        if (other->name == action || main_key(other->name) != key) continue;
        set_main_key(other->name, old);
        gave_up = std::string(other->name);
        break;
    }
    set_main_key(action, key);
    apply_key_bindings();
    return gave_up;
}

void KeyBindings::reset_keys() {
    overrides_.clear();
    apply_key_bindings();
}

// An action whose keys change is let go: the key holding it may have moved to
// another action, and its key-up would then never release this one.
void KeyBindings::apply_key_bindings() {
    if (input_) {
        std::set<int> main_keys;
        for (const InputActionDef* a : InputActionDB::rebindable()) main_keys.insert(main_key(a->name));
        for (const InputActionDef* a : InputActionDB::rebindable()) {
            if (!input_->has_action(a->name)) continue;
            const std::vector<int> keys = keys_for(*a, main_keys);
            // Actions whose keys stay the same are skipped, so one that is being held is not
            // released.
            if (bound_keys(a->name) == keys) continue;
            input_->action_release_all(a->name);
            // A copy, because the loop erases bindings from the action while walking this list.
            std::vector<InputBinding> bindings = input_->action_bindings(a->name);
            for (const InputBinding& b : bindings)
                if (b.type == InputBinding::Type::key) input_->action_erase_binding(a->name, b);
            for (int key : keys) input_->action_add_binding(a->name, InputBinding::key(key));
        }
    }
    // Emitted even with no map registered, since the overrides may have changed.
    changed.emit();
}

// The loop starts at index 1, so an overridden first default is not bound. With skill_1 (1 and K)
// moved to K, the alternate equals the main key and the result is just K.
std::vector<int> KeyBindings::keys_for(const InputActionDef& action, const std::set<int>& main_keys) const {
    std::vector<int> keys;
    const int main = main_key(action.name);
    if (main != NO_KEY) keys.push_back(main);
    for (size_t i = 1; i < action.keys.size(); ++i) {
        const int alt = action.keys[i];
        // main_keys covers all rebindable actions, so an alternate gives way to any main key and
        // comes back at the first rebuild after that key is free.
        if (alt == NO_KEY || alt == main || main_keys.count(alt)) continue;
        keys.push_back(alt);
    }
    return keys;
}

std::vector<int> KeyBindings::bound_keys(std::string_view action) const {
    std::vector<int> keys;
    for (const InputBinding& b : input_->action_bindings(action))
        if (b.type == InputBinding::Type::key) keys.push_back(b.code);
    return keys;
}

void KeyBindings::keys_to_config(engine::ConfigFile& file) const {
    // Erased first, or an action that is back on its default would keep its old entry.
    file.erase_section(KEYS_SECTION);
    for (const auto& [action, key] : overrides_) file.set_int(KEYS_SECTION, action, key);
}

void KeyBindings::keys_from_config(const engine::ConfigFile& file) {
    overrides_.clear();
    for (const std::string& action : file.keys(KEYS_SECTION)) {
        // A hand-edited entry of another type reads as no key and is dropped.
        const int64_t code = file.get_int(KEYS_SECTION, action, NO_KEY);
        // is_key_code must come before the reserved-key test, whose cast to int needs a value in
        // range.
        if (!is_rebindable(action) || !is_key_code(code) ||
            InputActionDB::is_reserved_key(static_cast<int>(code)))
            continue;
        set_main_key(action, static_cast<int>(code));
    }
    apply_key_bindings();
}

void KeyBindings::apply_touch_rule(bool touch_mode) {
    if (!input_ || !input_->has_action("attack")) return;
    // Looking first makes repeated calls harmless: the button is not added a second time.
    const auto& bindings = input_->action_bindings("attack");
    const bool present = std::find(bindings.begin(), bindings.end(), mouse_attack_) != bindings.end();
    if (touch_mode && present) input_->action_erase_binding("attack", mouse_attack_);
    if (!touch_mode && !present) input_->action_add_binding("attack", mouse_attack_);
}

}  // namespace lomavia
