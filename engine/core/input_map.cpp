/*
 * Turns input events into the state of named actions and answers queries about that state. feed
 * runs each non-echo event through match for every action; match gives a source id, and set_holder
 * stores or erases that source's strength and raw value in the action's holders. An action counts
 * as held while some holder has a strength above zero, so several inputs can overlap. set_holder
 * and clear_holders stamp changes with the frame and physics step, which the "just" queries
 * compare with the current ones. Hence begin_frame must run before the events and queries of its
 * frame.
 */
#include "engine/core/input_map.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {
// Shared by action events and action_press, so a later press overwrites an earlier one and one
// release ends both. source_id cannot produce this value, as its top byte is a small Type.
constexpr uint64_t synthetic_source = UINT64_MAX;
// action_bindings returns a reference, so the empty result for an unknown action has to outlive
// the call.
const std::vector<InputBinding> no_bindings;

// Packs type from bit 56, device in bits 24 to 55 and code in the low 24. A joy_button (type 2)
// with code 3 on device 1 gives 0x0200000001000003. The casts through uint32_t keep a negative
// device from spreading into the type bits.
uint64_t source_id(InputBinding::Type type, int code, int device) {
    return (static_cast<uint64_t>(type) << 56) ^
           (static_cast<uint64_t>(static_cast<uint32_t>(device)) << 24) ^
           static_cast<uint64_t>(static_cast<uint32_t>(code) & 0xFFFFFF);
}

// Rescales what lies beyond the dead zone to 0..1, so strength starts from zero at the edge
// instead of jumping: 0.65 with a dead zone of 0.3 gives 0.35 / 0.7 = 0.5.
float past_dead_zone(float value, float dead_zone) {
    if (value <= dead_zone) return 0.0f;
    // Keeps the divisor below from being zero or negative.
    if (dead_zone >= 1.0f) return 1.0f;
    return std::min(1.0f, (value - dead_zone) / (1.0f - dead_zone));
}
}  // namespace

// ---- actions and bindings -------------------------------------------------

void InputMap::add_action(std::string_view action, float dead_zone) {
    // Adding an existing action again changes its dead zone only; bindings, holders and order
    // stay.
    if (Action* a = find(action)) {
        a->dead_zone = dead_zone;
        return;
    }
    Action a;
    a.name = std::string(action);
    a.dead_zone = dead_zone;
    a.order = next_order_++;
    actions_.emplace(a.name, std::move(a));
}

bool InputMap::has_action(std::string_view action) const {
    return find(action) != nullptr;
}

void InputMap::erase_action(std::string_view action) {
    auto it = actions_.find(action);
    // Holders and stamps go with the action, so erasing a held action never reads as a release.
    if (it != actions_.end()) actions_.erase(it);
}

std::vector<std::string> InputMap::actions() const {
    // The map iterates by name, so pointers to its entries are sorted by the number add_action
    // handed out.
    std::vector<const Action*> sorted;
    for (const auto& [name, a] : actions_) sorted.push_back(&a);
    std::sort(sorted.begin(), sorted.end(),
              [](const Action* x, const Action* y) { return x->order < y->order; });
    std::vector<std::string> names;
    for (const Action* a : sorted) names.push_back(a->name);
    return names;
}

void InputMap::action_add_binding(std::string_view action, InputBinding binding) {
    Action* a = find(action);
    if (!a) return;
    // Equality covers all four fields: the same button bound for any pad and for pad 0 makes two
    // bindings.
    if (std::find(a->bindings.begin(), a->bindings.end(), binding) == a->bindings.end())
        a->bindings.push_back(binding);
}

void InputMap::action_erase_binding(std::string_view action, InputBinding binding) {
    Action* a = find(action);
    if (!a || std::erase(a->bindings, binding) == 0) return;
    drop_holder(*a, binding);
}

void InputMap::action_erase_bindings(std::string_view action) {
    Action* a = find(action);
    if (!a) return;
    // The exchange empties the list first, and the loop walks the old one, which lives until the
    // loop ends.
    for (const InputBinding& b : std::exchange(a->bindings, {})) drop_holder(*a, b);
}

const std::vector<InputBinding>& InputMap::action_bindings(std::string_view action) const {
    const Action* a = find(action);
    return a ? a->bindings : no_bindings;
}

void InputMap::action_set_dead_zone(std::string_view action, float dead_zone) {
    if (Action* a = find(action)) a->dead_zone = dead_zone;
}

float InputMap::action_dead_zone(std::string_view action) const {
    const Action* a = find(action);
    return a ? a->dead_zone : default_dead_zone;
}

InputMap::Action* InputMap::find(std::string_view action) {
    auto it = actions_.find(action);
    return it == actions_.end() ? nullptr : &it->second;
}

const InputMap::Action* InputMap::find(std::string_view action) const {
    auto it = actions_.find(action);
    return it == actions_.end() ? nullptr : &it->second;
}

// ---- matching -------------------------------------------------------------

InputMap::Match InputMap::match(const Action& action, const InputEvent& event) {
    using T = InputBinding::Type;
    // Action events match by name alone and need no binding. A press with value 0 matches as
    // pressed, yet held will not count it.
    if (event.kind == InputKind::action) {
        if (event.action != action.name) return {};
        return {true, event.pressed, event.pressed ? event.value : 0.0f, event.pressed ? event.value : 0.0f,
                synthetic_source};
    }
    // The first binding that matches decides the result.
    for (const InputBinding& b : action.bindings) {
        switch (b.type) {
            case T::key:
                // Only the scancode is compared; modifiers and the logical key play no part, so
                // Ctrl+J also matches a binding for J.
                if (event.kind == InputKind::key && event.code == b.code)
                    return {true, event.pressed, event.pressed ? 1.0f : 0.0f, event.pressed ? 1.0f : 0.0f,
                            source_id(T::key, b.code, 0)};
                break;
            case T::mouse_button:
                if (event.kind == InputKind::mouse_button && static_cast<int>(event.button) == b.code)
                    return {true, event.pressed, event.pressed ? 1.0f : 0.0f, event.pressed ? 1.0f : 0.0f,
                            source_id(T::mouse_button, b.code, 0)};
                break;
            case T::joy_button:
                // The source carries the event's device, not the binding's, so under an any-pad
                // binding two pads hold the action separately.
                if (event.kind == InputKind::joy_button && event.code == b.code &&
                    (b.device < 0 || b.device == event.device))
                    return {true, event.pressed, event.pressed ? 1.0f : 0.0f, event.pressed ? 1.0f : 0.0f,
                            source_id(T::joy_button, b.code, event.device)};
                break;
            case T::joy_axis:
                if (event.kind == InputKind::joy_axis && event.code == b.code &&
                    (b.device < 0 || b.device == event.device)) {
                    // Folds the bound half of the axis onto 0..1 and the other half onto 0. With
                    // sign -1 a value of -0.8 becomes 0.8; a dead zone of 0.5 then leaves a
                    // strength of 0.6.
                    float raw = std::clamp(event.value * static_cast<float>(b.sign), 0.0f, 1.0f);
                    float strength = past_dead_zone(raw, action.dead_zone);
                    // An axis back at rest still matches, with pressed false, which is how feed
                    // releases it. Each half has its own source: axis 1 uses code 2 for minus and
                    // 3 for plus.
                    return {true, strength > 0.0f, strength, raw,
                            source_id(T::joy_axis, b.code * 2 + (b.sign > 0), event.device)};
                }
                break;
            case T::touch:
                // Position is ignored, and each finger is its own source, so with two fingers down
                // the action holds until both lift.
                if (event.kind == InputKind::touch)
                    return {true, event.pressed, event.pressed ? 1.0f : 0.0f, event.pressed ? 1.0f : 0.0f,
                            source_id(T::touch, 0, event.device)};
                break;
        }
    }
    return {};
}

bool InputMap::event_is_action(const InputEvent& event, std::string_view action) const {
    const Action* a = find(action);
    return a && match(*a, event).matched;
}

bool InputMap::event_is_action_pressed(const InputEvent& event, std::string_view action,
                                       bool allow_echo) const {
    if (event.echo && !allow_echo) return false;
    const Action* a = find(action);
    if (!a) return false;
    Match m = match(*a, event);
    return m.matched && m.pressed;
}

bool InputMap::event_is_action_released(const InputEvent& event, std::string_view action) const {
    const Action* a = find(action);
    if (!a) return false;
    Match m = match(*a, event);
    // Judges the event alone, not the holders: an axis event inside the dead zone reads as a
    // release even if the action was not held.
    return m.matched && !m.pressed;
}

// ---- state ----------------------------------------------------------------

bool InputMap::held(const Action& a) {
    for (const auto& [src, v] : a.holders)
        if (v.first > 0.0f) return true;
    return false;
}

void InputMap::set_holder(Action& a, uint64_t source, bool pressed, float strength, float raw) {
    // Comparing held before and after means only the first source in and the last one out set
    // stamps. If J is down and a pad button joins, nothing new is pressed; letting go of J then
    // releases nothing.
    bool was = held(a);
    // An axis inside its dead zone presses nothing but keeps its raw value
    // for get_vector's round dead zone.
    if (pressed || raw > 0.0f) {
        a.holders[source] = {pressed ? strength : 0.0f, raw};
    } else {
        a.holders.erase(source);
    }
    bool now = held(a);
    // A change between steps is credited to the next one: after step 7 it is stamped 8. This
    // relies on step numbers rising by one.
    uint64_t step = in_physics_ ? physics_step_ : physics_step_ + 1;
    if (!was && now) {
        a.pressed_frame = frame_;
        a.pressed_step = step;
    }
    if (was && !now) {
        a.released_frame = frame_;
        a.released_step = step;
    }
}

// Keys and mouse buttons are one source each. Pad sources also carry the
// device a binding for any pad matched, so they are left to their own release.
void InputMap::drop_holder(Action& a, const InputBinding& b) {
    using T = InputBinding::Type;
    if (b.type != T::key && b.type != T::mouse_button) return;
    const uint64_t source = source_id(b.type, b.code, 0);
    // Going through set_holder stamps the release if this was the last source holding the action.
    if (a.holders.contains(source)) set_holder(a, source, false, 0.0f, 0.0f);
}

void InputMap::clear_holders(Action& a) {
    // Must be checked before the holders are cleared. An action with only raw values inside the
    // dead zone was not held and gets no release stamp.
    if (held(a)) {
        a.released_frame = frame_;
        a.released_step = in_physics_ ? physics_step_ : physics_step_ + 1;
    }
    a.holders.clear();
}

void InputMap::feed(const InputEvent& event) {
    switch (event.kind) {
        case InputKind::key:
            if (event.pressed) {
                // Repeats arrive as presses too, so the check keeps a scancode from being listed
                // twice.
                if (!is_key_pressed(event.code)) keys_down_.push_back(event.code);
            } else {
                std::erase(keys_down_, event.code);
            }
            break;
        case InputKind::mouse_button: {
            // One bit per MouseButton value: left (1) is mask 2, right (2) is mask 4.
            // is_mouse_button_pressed shifts by the same value.
            uint32_t bit = 1u << static_cast<unsigned>(event.button);
            mouse_buttons_ = event.pressed ? (mouse_buttons_ | bit) : (mouse_buttons_ & ~bit);
            mouse_ = {event.x, event.y};
            break;
        }
        case InputKind::mouse_motion:
            mouse_ = {event.x, event.y};
            break;
        default:
            break;
    }
    if (event.echo) return;  // a repeat changes no action state
    for (auto& [name, a] : actions_) {
        Match m = match(a, event);
        // One event may drive several actions, and matches that are not pressed go through as
        // well, since they remove or lower a holder.
        if (m.matched) set_holder(a, m.source, m.pressed, m.strength, m.raw);
    }
}

void InputMap::action_press(std::string_view action, float strength) {
    // Strength doubles as the raw value so that get_vector sees synthetic presses too. The press
    // lasts until it is released explicitly or by a matching action event.
    if (Action* a = find(action)) set_holder(*a, synthetic_source, true, strength, strength);
}

void InputMap::action_release(std::string_view action) {
    if (Action* a = find(action)) set_holder(*a, synthetic_source, false, 0.0f, 0.0f);
}

void InputMap::action_release_all(std::string_view action) {
    if (Action* a = find(action)) clear_holders(*a);
}

void InputMap::release_all() {
    // Actions that were held get a release stamp, so is_action_just_released reports them. The
    // pointer position is kept.
    for (auto& [name, a] : actions_) clear_holders(a);
    keys_down_.clear();
    mouse_buttons_ = 0;
}

bool InputMap::is_action_pressed(std::string_view action) const {
    const Action* a = find(action);
    return a && held(*a);
}

bool InputMap::is_action_just_pressed(std::string_view action) const {
    const Action* a = find(action);
    // Stamps start at UINT64_MAX, so a new action does not read as just pressed in frame 0.
    return a && (in_physics_ ? a->pressed_step == physics_step_ : a->pressed_frame == frame_);
}

bool InputMap::is_action_just_released(std::string_view action) const {
    const Action* a = find(action);
    return a && (in_physics_ ? a->released_step == physics_step_ : a->released_frame == frame_);
}

float InputMap::get_action_strength(std::string_view action) const {
    const Action* a = find(action);
    if (!a) return 0.0f;
    float best = 0.0f;
    // The strongest source wins and sources do not add up: a key at 1.0 and a stick at 0.4 give
    // 1.0.
    for (const auto& [src, v] : a->holders) best = std::max(best, v.first);
    return best;
}

float InputMap::get_action_raw_strength(std::string_view action) const {
    const Action* a = find(action);
    if (!a) return 0.0f;
    float best = 0.0f;
    for (const auto& [src, v] : a->holders) best = std::max(best, v.second);
    return best;
}

float InputMap::get_axis(std::string_view negative, std::string_view positive) const {
    return get_action_strength(positive) - get_action_strength(negative);
}

InputVector InputMap::get_vector(std::string_view neg_x, std::string_view pos_x, std::string_view neg_y,
                                 std::string_view pos_y, float dead_zone) const {
    if (dead_zone < 0.0f) {
        // An unknown action contributes default_dead_zone to the average.
        dead_zone = (action_dead_zone(neg_x) + action_dead_zone(pos_x) + action_dead_zone(neg_y) +
                     action_dead_zone(pos_y)) /
                    4.0f;
    }
    // Raw values are used because a dead zone per action would cut the small component: at (0.9,
    // 0.3) with 0.5, y would vanish and the direction would snap to the x axis.
    float x = get_action_raw_strength(pos_x) - get_action_raw_strength(neg_x);
    float y = get_action_raw_strength(pos_y) - get_action_raw_strength(neg_y);
    float length = std::sqrt(x * x + y * y);
    // The zero test matters if the averaged dead zone is itself negative; the division by length
    // below needs it.
    if (length <= dead_zone || length == 0.0f) return {};
    // Capping the length keeps diagonals from being longer: x = 1 and y = 1 have length 1.414 and
    // come out as about 0.707 each.
    float scaled = past_dead_zone(std::min(length, 1.0f), dead_zone);
    return {x / length * scaled, y / length * scaled};
}

bool InputMap::is_key_pressed(int scancode) const {
    return std::find(keys_down_.begin(), keys_down_.end(), scancode) != keys_down_.end();
}

bool InputMap::is_mouse_button_pressed(MouseButton button) const {
    return (mouse_buttons_ >> static_cast<unsigned>(button)) & 1u;
}

// ---- names and feedback ---------------------------------------------------

std::string InputMap::key_name(int scancode) {
    const char* name = SDL_GetScancodeName(static_cast<SDL_Scancode>(scancode));
    return name && *name ? std::string(name) : std::string("?");
}

std::string InputMap::binding_name(const InputBinding& b) {
    // Indexed by MouseButton value, so the order must follow that enum and the bound of 10 below
    // must match the table's size.
    static const char* const mouse_names[] = {"",         "Mouse Left", "Mouse Right", "Mouse Middle",
                                              "Wheel Up", "Wheel Down", "Wheel Left",  "Wheel Right",
                                              "Mouse 4",  "Mouse 5"};
    switch (b.type) {
        case InputBinding::Type::key:
            return key_name(b.code);
        case InputBinding::Type::mouse_button:
            return b.code >= 0 && b.code < 10 ? mouse_names[b.code] : std::string("Mouse");
        case InputBinding::Type::joy_button: {
            const char* n =
                SDL_GameControllerGetStringForButton(static_cast<SDL_GameControllerButton>(b.code));
            // SDL returns null for a button it does not know, and a std::string must not be built
            // from null.
            return std::string("Pad ") + (n ? n : "?");
        }
        case InputBinding::Type::joy_axis: {
            const char* n = SDL_GameControllerGetStringForAxis(static_cast<SDL_GameControllerAxis>(b.code));
            return std::string("Pad ") + (n ? n : "?") + (b.sign < 0 ? "-" : "+");
        }
        case InputBinding::Type::touch:
            return "Touch";
    }
    return "?";
}

void InputMap::start_rumble(float weak, float strong, double seconds) {
    // Without a handler the call does nothing. Clamping here means the handler gets motor values
    // within 0..1 and no negative duration.
    if (rumble_)
        rumble_(std::clamp(weak, 0.0f, 1.0f), std::clamp(strong, 0.0f, 1.0f), std::max(0.0, seconds));
}

}  // namespace engine
