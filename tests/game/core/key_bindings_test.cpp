// Rebinding with swaps, alternate keys, reserved keys, the "keys" section
// and the touch rule, on a real input map.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/config_file.hpp"
#include "engine/core/input_map.hpp"
#include "game/core/input_action_db.hpp"
#include "game/core/key_bindings.hpp"

namespace lomavia {
namespace {

using engine::InputBinding;

// The key bindings write into the input map, so the helpers read the map to see what a player's
// key press would really reach. The map is declared first and therefore outlives the bindings.
class KeyBindingsTest : public ::testing::Test {
  protected:
    engine::InputMap input;
    KeyBindings keys;
    int changes = 0;

    void SetUp() override {
        // Connected before the registration, so a signal sent while registering would be counted
        // as well.
        keys.changed.connect([this] { ++changes; });
        keys.register_actions(input);
    }
    // The order matters: the main key comes first and the alternate after it, as with W and Up for
    // move_up.
    std::vector<int> keyboard(std::string_view action) const {
        std::vector<int> out;
        for (const InputBinding& b : input.action_bindings(action))
            if (b.type == InputBinding::Type::key) out.push_back(b.code);
        return out;
    }
    bool has(std::string_view action, InputBinding binding) const {
        const auto& all = input.action_bindings(action);
        return std::find(all.begin(), all.end(), binding) != all.end();
    }
};

TEST_F(KeyBindingsTest, RegistersEveryDefaultKeyMouseAndPadBinding) {
    EXPECT_EQ(InputActionDB::actions().size(), 34u);
    // Two of the 34 actions cannot be rebound; the refusals in the next test cover this.
    EXPECT_EQ(InputActionDB::rebindable().size(), 32u);
    EXPECT_EQ(keyboard("move_up"), (std::vector<int>{SDL_SCANCODE_W, SDL_SCANCODE_UP}));
    EXPECT_EQ(keyboard("inventory"), (std::vector<int>{SDL_SCANCODE_I, SDL_SCANCODE_B}));
    EXPECT_TRUE(has("attack", InputBinding::mouse(engine::MouseButton::left)));
    EXPECT_TRUE(has("attack", InputBinding::joy_button(SDL_CONTROLLER_BUTTON_A)));
    EXPECT_TRUE(has("close", InputBinding::joy_button(SDL_CONTROLLER_BUTTON_START)));
    EXPECT_TRUE(has("move_left", InputBinding::joy_axis(SDL_CONTROLLER_AXIS_LEFTX, -1)));
    EXPECT_TRUE(has("potion_mp", InputBinding::joy_axis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 1)));
    int pad_buttons = 0;
    // Each comparison adds 0 or 1, so this counts the pad buttons over all actions; triggers and
    // sticks are axes and are left out.
    for (const InputActionDef& a : InputActionDB::actions())
        for (const InputBinding& b : input.action_bindings(a.name))
            pad_buttons += b.type == InputBinding::Type::joy_button;
    EXPECT_EQ(pad_buttons, 13);
    // Moving has a dead zone of its own, while an action such as potion keeps the default of the
    // input map.
    EXPECT_FLOAT_EQ(input.action_dead_zone("move_down"), 0.25f);
    EXPECT_FLOAT_EQ(input.action_dead_zone("potion"), engine::InputMap::default_dead_zone);
    EXPECT_EQ(KeyBindings::key_name(KeyBindings::NO_KEY), "—");
    EXPECT_EQ(KeyBindings::key_name(SDL_SCANCODE_J), "J");
}

// rebind returns the action that gave up its main key. An empty result is ambiguous: it comes from
// a refusal, but also from a rebind that took a free or an alternate key.
TEST_F(KeyBindingsTest, RebindSwapsWithTheFirstHolderAndAlternatesComeBack) {
    struct Step {
        const char* action;
        int key;
        const char* gave_up;
    };
    // attack takes W from move_up, which gets J and keeps its Up arrow.
    EXPECT_EQ(keys.rebind("attack", SDL_SCANCODE_W), "move_up");
    EXPECT_EQ(keys.main_key("attack"), SDL_SCANCODE_W);
    EXPECT_EQ(keyboard("move_up"), (std::vector<int>{SDL_SCANCODE_J, SDL_SCANCODE_UP}));
    EXPECT_EQ(keyboard("attack"), std::vector<int>{SDL_SCANCODE_W});
    // A swap stores two overrides, here W for attack and J for move_up.
    EXPECT_EQ(keys.key_overrides().size(), 2u);

    // Back again: both overrides go, and so does the "keys" section.
    EXPECT_EQ(keys.rebind("move_up", SDL_SCANCODE_W), "attack");
    // Both actions are back on their default keys, and a key equal to the default is not kept as
    // an override.
    EXPECT_TRUE(keys.key_overrides().empty());
    engine::ConfigFile file;
    // The stale entry shows that the section is erased when there are no overrides; merely writing
    // nothing would leave it behind.
    file.set_int("keys", "stale", 4);
    keys.keys_to_config(file);
    EXPECT_FALSE(file.has_section("keys"));

    // An alternate key made a main key leaves its old action; reset brings it back.
    EXPECT_EQ(keys.rebind("attack", SDL_SCANCODE_K), "");
    EXPECT_EQ(keyboard("skill_1"), std::vector<int>{SDL_SCANCODE_1});
    EXPECT_EQ(keys.rebind("dash", SDL_SCANCODE_UP), "");
    EXPECT_EQ(keyboard("move_up"), std::vector<int>{SDL_SCANCODE_W});
    keys.reset_keys();
    EXPECT_EQ(keyboard("skill_1"), (std::vector<int>{SDL_SCANCODE_1, SDL_SCANCODE_K}));
    EXPECT_EQ(keyboard("move_up"), (std::vector<int>{SDL_SCANCODE_W, SDL_SCANCODE_UP}));
    EXPECT_EQ(keyboard("dash"), std::vector<int>{SDL_SCANCODE_SPACE});
    EXPECT_TRUE(has("attack", InputBinding::joy_button(SDL_CONTROLLER_BUTTON_A))) << "pad bindings stay";
    // Two swaps, two taken alternates and the reset make five; registering may add to that.
    EXPECT_GE(changes, 5);

    // Refused: reserved keys, no key, the key already held, actions that can't be rebound.
    const Step refused[] = {
        {"attack", SDL_SCANCODE_ESCAPE, ""}, {"attack", SDL_SCANCODE_F10, ""},
        {"attack", KeyBindings::NO_KEY, ""}, {"attack", SDL_SCANCODE_J, ""},
        {"close", SDL_SCANCODE_J, ""},       {"admin", SDL_SCANCODE_P, ""},
        {"nothing", SDL_SCANCODE_P, ""},
    };
    // The empty overrides matter as much as the empty result, which a successful rebind to a free
    // key would return too. J is refused for attack because the reset made it attack's main key
    // again.
    for (const Step& s : refused) {
        EXPECT_EQ(keys.rebind(s.action, s.key), s.gave_up) << s.action << " " << s.key;
        EXPECT_TRUE(keys.key_overrides().empty()) << s.action << " " << s.key;
    }
}

TEST_F(KeyBindingsTest, KeysSectionRoundTripDropsInvalidEntries) {
    keys.rebind("skill_2", SDL_SCANCODE_G);  // swaps with guild
    engine::ConfigFile file;
    keys.keys_to_config(file);
    EXPECT_EQ(file.get_int("keys", "skill_2", 0), SDL_SCANCODE_G);
    // Both halves of the swap are saved, so guild keeps the 2 it received and does not fall back
    // to G.
    EXPECT_EQ(file.get_int("keys", "guild", 0), SDL_SCANCODE_2);

    file.set_int("keys", "close", SDL_SCANCODE_Q);      // not rebindable
    file.set_int("keys", "jump", SDL_SCANCODE_Q);       // no such action
    file.set_int("keys", "dash", SDL_SCANCODE_ESCAPE);  // reserved
    file.set_int("keys", "mount", 0);                   // no key
    file.set_text("keys", "pets", "P");                 // not a key code
    file.set_int("keys", "soul", 999999);               // out of range
    file.set_int("keys", "season", SDL_SCANCODE_G);     // duplicates are taken as they are
    // A fresh pair of objects ensures that what is checked below comes from the file and not from
    // the rebind above.
    KeyBindings loaded;
    engine::InputMap other;
    loaded.register_actions(other);
    loaded.keys_from_config(file);
    // The three that remain are skill_2, guild and season. Two of them hold G at once, because
    // loading does not swap as rebind does.
    EXPECT_EQ(loaded.key_overrides().size(), 3u);
    EXPECT_EQ(loaded.main_key("skill_2"), SDL_SCANCODE_G);
    EXPECT_EQ(loaded.main_key("season"), SDL_SCANCODE_G);
    // A rejected entry leaves the action on its default: dash stays on Space and soul on V.
    EXPECT_EQ(loaded.main_key("dash"), SDL_SCANCODE_SPACE);
    EXPECT_EQ(loaded.main_key("soul"), SDL_SCANCODE_V);
}

TEST_F(KeyBindingsTest, TouchModeTakesTheLeftClickOffAttackAndGivesItBack) {
    const InputBinding click = InputBinding::mouse(engine::MouseButton::left);
    keys.apply_touch_rule(true);
    EXPECT_FALSE(has("attack", click));
    // Feeding a real click shows that the binding has gone from the map that handles input, not
    // just from a list.
    input.feed(engine::InputEvent::mouse_button(engine::MouseButton::left, true));
    EXPECT_FALSE(input.is_action_pressed("attack"));
    // The rule may be applied again in the same state. A second "on" must not lose the click for
    // good, and a second "off" must not add it twice, hence the count of exactly one.
    keys.apply_touch_rule(true);
    keys.apply_touch_rule(false);
    keys.apply_touch_rule(false);
    EXPECT_EQ(
        std::count(input.action_bindings("attack").begin(), input.action_bindings("attack").end(), click), 1);
}

}  // namespace
}  // namespace lomavia
