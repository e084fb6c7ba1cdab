// The key-binding panel: a key button waits for the next key, which becomes
// the action's main key (swapped with the action that held it), reserved
// keys and Escape change nothing, clicks do not end a capture, and
// "Mặc định" brings every default key back.
#include "game/ui/keybind_panel.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

class KeybindPanelTest : public test::UiFixture {
  protected:
    // The panel is owned by the layer; the test keeps a plain pointer and counts how often the
    // panel asks to go back.
    void SetUp() override {
        UiFixture::SetUp();
        panel = layer->add_child(std::make_unique<KeybindPanel>());
        panel->back_pressed.connect([this] { ++backs; });
        step();
    }
    // No frame is run here, and the tests read the panel straight afterwards, so it has to act as
    // the event is pushed.
    void key(int scancode) {
        tree->push_input(engine::InputEvent::key(scancode, true));
        tree->push_input(engine::InputEvent::key(scancode, false));
    }
    std::string key_text(std::string_view action) const { return panel->key_button(action)->text(); }
    std::string status() const { return panel->status()->text(); }
    // Lists only keyboard bindings, sorted by scancode. Comparisons therefore do not depend on the
    // order of the bindings, but they cannot tell a main key from an alternate either.
    std::vector<int> keys_of(std::string_view action) const {
        std::vector<int> out;
        for (const engine::InputBinding& b : tree->input().action_bindings(action))
            if (b.type == engine::InputBinding::Type::key) out.push_back(b.code);
        std::sort(out.begin(), out.end());
        return out;
    }

    KeybindPanel* panel = nullptr;
    int backs = 0;
};

TEST_F(KeybindPanelTest, ButtonsShowMainKeysAndTheOneCapturingWaits) {
    EXPECT_EQ(key_text("move_up"), "W");
    EXPECT_EQ(key_text("dash"), "Space");
    // An action the panel does not offer has no button, so the lookup gives null and callers must
    // not follow it blindly.
    EXPECT_EQ(panel->key_button("close"), nullptr) << "not rebindable";
    EXPECT_EQ(panel->key_button("admin"), nullptr);
    panel->key_button("attack")->pressed.emit();
    EXPECT_TRUE(panel->is_waiting());
    // Only the button being captured shows the waiting text; the others keep their key names.
    EXPECT_EQ(key_text("attack"), KeybindPanel::WAITING);
    EXPECT_EQ(key_text("dash"), "Space");
}

TEST_F(KeybindPanelTest, AKeyPressWhileCapturingRebindsAndReports) {
    struct Case {
        const char* action;
        int key;
        std::string status;
        std::vector<std::pair<std::string, std::string>> shown;  // action -> key button text
    };
    // In the first case dash takes J from attack, which gets dash's Space in return. K already
    // belongs to skill_1 and J to attack, so the next two cases swap nothing. A reserved key and
    // Escape leave attack on J.
    const Case cases[] = {
        {"dash",
         SDL_SCANCODE_J,
         "Lướt → J   (đổi chỗ với Đánh thường → Space)",
         {{"dash", "J"}, {"attack", "Space"}}},
        {"skill_1", SDL_SCANCODE_K, "Kỹ năng 1 → K", {{"skill_1", "K"}}},
        {"attack", SDL_SCANCODE_J, "Đánh thường → J", {{"attack", "J"}, {"dash", "Space"}}},
        {"attack", SDL_SCANCODE_F10, "Phím F10 dành riêng cho menu, không gán được.", {{"attack", "J"}}},
        {"attack", SDL_SCANCODE_ESCAPE, "Đã hủy.", {{"attack", "J"}}},
    };
    for (const Case& c : cases) {
        // Every case starts from the default keys, so no swap carries over into the next one.
        game->reset_keys();
        panel->capture(c.action);
        key(c.key);
        // The capture ends whatever the key was, even when it is refused; the player has to press
        // the button again to retry.
        EXPECT_FALSE(panel->is_waiting()) << c.action;
        EXPECT_EQ(status(), c.status) << c.action;
        for (const auto& [action, text] : c.shown)
            EXPECT_EQ(key_text(action), text) << c.action << " " << action;
    }
    EXPECT_EQ(backs, 0) << "an Escape that cancels a capture does not leave";
}

TEST_F(KeybindPanelTest, OwnAlternateBecomesTheOnlyKeyAndAnUnchangedKeyTouchesNothing) {
    panel->capture("skill_1");
    key(SDL_SCANCODE_K);
    // K was only an alternate before; choosing it drops the former main key, so a single key is
    // left.
    EXPECT_EQ(keys_of("skill_1"), std::vector<int>{SDL_SCANCODE_K});

    game->reset_keys();
    int changes = 0;
    // Connected after the reset, so that the reset itself is not counted.
    game->keys_changed.connect([&] { ++changes; });
    panel->capture("attack");
    key(SDL_SCANCODE_J);
    // J is already attack's main key, so choosing it sends no signal and stores no override.
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(game->key_overrides().empty());
}

TEST_F(KeybindPanelTest, ClicksWhileCapturingDoNothingAndEscapeThenLeaves) {
    panel->key_button("attack")->pressed.emit();
    // The click falls on another action's button, yet it neither moves the capture there nor ends
    // it.
    click(centre(*panel->key_button("dash")));
    EXPECT_TRUE(panel->is_waiting());
    EXPECT_EQ(panel->waiting_action(), "attack");
    EXPECT_EQ(key_text("dash"), "Space");

    key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(status(), "Đã hủy.");
    EXPECT_EQ(backs, 0);
    // No capture is running any more, so this Escape leaves the panel and also clears the status
    // line.
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(backs, 1);
    EXPECT_EQ(status(), "");

    // Hidden, it reads no keys at all.
    panel->hide();
    key(SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(backs, 1);
}

TEST_F(KeybindPanelTest, AClickOnAKeyButtonStartsItsCapture) {
    click(centre(*panel->key_button("potion")));
    EXPECT_EQ(panel->waiting_action(), "potion");
}

TEST_F(KeybindPanelTest, DefaultsBringBackEveryKeyAfterSwaps) {
    // attack takes W and hands its J to move_up, which still has Up as its alternate. move_down
    // then takes Up, and move_up is left with J alone.
    panel->capture("attack");
    key(SDL_SCANCODE_W);
    panel->capture("move_down");
    key(SDL_SCANCODE_UP);
    EXPECT_EQ(keys_of("move_up"), std::vector<int>{SDL_SCANCODE_J});
    // A capture is left open on purpose, since the reset has to end it as well as restore the
    // keys.
    panel->capture("dash");
    panel->reset_defaults();
    EXPECT_FALSE(panel->is_waiting());
    EXPECT_EQ(status(), "Đã khôi phục phím mặc định.");
    EXPECT_EQ(keys_of("move_up"), (std::vector<int>{SDL_SCANCODE_W, SDL_SCANCODE_UP}));
    EXPECT_EQ(keys_of("move_down"), (std::vector<int>{SDL_SCANCODE_S, SDL_SCANCODE_DOWN}));
    EXPECT_EQ(key_text("attack"), "J");
    EXPECT_EQ(key_text("dash"), "Space");
}

// A key held while its binding moves must not leave its old action held:
// the key-up now belongs to another action (or to none) and would never
// release it, so the hero attacked without end after "Lướt" took J.
TEST_F(KeybindPanelTest, AnActionHeldByAKeyThatMovesIsReleased) {
    struct Case {
        const char* name;
        int held;
        std::function<void()> before;  // ahead of the key-down
        std::function<void()> change;  // while the key is down
    };
    // The key-down itself makes the change in the first case, because a capture is already waiting
    // for it. In the other two the key first holds attack, and the binding moves away underneath
    // it.
    const Case cases[] = {
        {"swap: dash takes attack's J", SDL_SCANCODE_J, [this] { panel->capture("dash"); }, [] {}},
        {"own key changes", SDL_SCANCODE_J, [] {}, [this] { game->rebind("attack", SDL_SCANCODE_K); }},
        {"reset takes K back", SDL_SCANCODE_K, [this] { game->rebind("attack", SDL_SCANCODE_K); },
         [this] { panel->reset_defaults(); }},
    };
    for (const Case& c : cases) {
        game->reset_keys();
        c.before();
        tree->push_input(engine::InputEvent::key(c.held, true));
        step();
        c.change();
        // A frame runs after the change, before the key comes up, so the release arrives when the
        // new bindings are already in force.
        step();
        tree->push_input(engine::InputEvent::key(c.held, false));
        step();
        // Both sides are checked: the action that lost the key and the one that may have gained it
        // must be free after the key-up.
        for (std::string_view action : {"attack", "dash"})
            EXPECT_FALSE(tree->input().is_action_pressed(action)) << c.name << ": " << action;
    }
    // A key that still maps to its action keeps holding it.
    game->reset_keys();
    tree->push_input(engine::InputEvent::key(SDL_SCANCODE_W, true));
    step();
    // The rebinding concerns another action than the one W holds, so releasing every held action
    // on each change would fail here: the hero would stop walking.
    game->rebind("attack", SDL_SCANCODE_K);
    step();
    EXPECT_TRUE(tree->input().is_action_pressed("move_up"));
}

}  // namespace
}  // namespace lomavia
