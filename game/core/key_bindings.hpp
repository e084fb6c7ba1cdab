#pragma once
// The player's key bindings over the input map: every action's main key
// (a rebound key or its first default key), its alternate default keys while
// no other action has made them a main key, and the touch rule that takes
// the left mouse button off `attack`.
//
//   KeyBindings keys;
//   keys.register_actions(tree.input());     // once, at start-up
//   std::string gave_up = keys.rebind("attack", SDL_SCANCODE_W);   // "move_up"
//   keys.changed.connect(...);               // after every rebuild
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/input_map.hpp"
#include "engine/core/signal.hpp"

namespace engine {
class ConfigFile;
}

namespace lomavia {

struct InputActionDef;

class KeyBindings {
  public:
    static constexpr int NO_KEY = 0;
    static constexpr std::string_view KEYS_SECTION = "keys";

    // Creates the actions with their default keys, the left mouse button on
    // `attack`, the stick, trigger and button bindings and the movement dead
    // zones. The map must outlive this object.
    void register_actions(engine::InputMap& input);

    static bool is_rebindable(std::string_view action);
    // The override when there is one, else the first default key, else NO_KEY.
    int main_key(std::string_view action) const;
    // The platform's name of a physical key; "—" for no key.
    static std::string key_name(int key);

    // Makes `key` the action's main key. The first other rebindable action
    // (in panel order) that held it as its main key takes the action's old
    // key; its name is returned, or "" when nobody held it. Non-rebindable
    // actions, NO_KEY, reserved keys and the key already held change nothing.
    std::string rebind(std::string_view action, int key);
    void reset_keys();
    // Rebuilds the keyboard bindings of the rebindable actions, then emits `changed`.
    void apply_key_bindings();

    // Rewrites the "keys" section with one entry per override.
    void keys_to_config(engine::ConfigFile& file) const;
    // Takes the valid entries of the "keys" section as the overrides, then rebuilds.
    void keys_from_config(const engine::ConfigFile& file);

    // In touch mode a tap must not attack: the left mouse button leaves `attack`.
    void apply_touch_rule(bool touch_mode);

    // Action name -> key, only where the main key differs from the first default.
    const std::vector<std::pair<std::string, int>>& key_overrides() const { return overrides_; }

    engine::Signal<> changed;

  private:
    void set_main_key(std::string_view action, int key);
    // The keyboard keys an action should have, main key first.
    std::vector<int> keys_for(const InputActionDef& action, const std::set<int>& main_keys) const;
    std::vector<int> bound_keys(std::string_view action) const;
    static int first_default(std::string_view action);

    engine::InputMap* input_ = nullptr;
    std::vector<std::pair<std::string, int>> overrides_;
    engine::InputBinding mouse_attack_ = engine::InputBinding::mouse(engine::MouseButton::left);
};

}  // namespace lomavia
