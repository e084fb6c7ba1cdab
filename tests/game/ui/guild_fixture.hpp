/*
 * Sets a guild window in a running scene and gives tests the means to drive and read it. SetUp
 * puts the player and a GuildHud into the tree, and the HUD's factory builds the window. Tests
 * then found a guild in the hero's companion state, open the window or send keys, and read labels
 * and buttons back from its column. The hero, hud and window pointers are set by SetUp and stay
 * null when the test is skipped.
 */
#pragma once
// A warrior of level 10 under a HUD whose windows row holds the guild
// window, with helpers to found a guild, press keys, read the window's
// texts and find its buttons, and the messages posted.
#include <SDL.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/systems/companion_state.hpp"
#include "game/ui/guild_window.hpp"
#include "game/ui/hud.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia::test {

class GuildHud : public Hud {
  protected:
    std::unique_ptr<GameWindow> make_window(std::string_view field) const override {
        if (field != "guild") return nullptr;
        return std::make_unique<GuildWindow>();
    }
};

// Base may be another fixture that offers the same tree, game, add_player and step. As it is a
// template parameter, its members have to be reached through this.
template <class Base = UiFixture>
class GuildFixture : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        if (this->IsSkipped()) return;
        hero = this->add_player("Lan");
        hero->set_class("warrior");
        hero->level = 10;
        hero->recalc_stats(true);
        auto h = std::make_unique<GuildHud>();
        h->player = hero;
        hud = this->tree->root()->add_child(std::move(h));
        hud->fade_to(0.0, 0.0);
        this->game->message_posted.connect([this](const std::string& text) { messages.push_back(text); });
        this->step();
        window = static_cast<GuildWindow*>(hud->window("guild"));
        ASSERT_NE(window, nullptr);
    }
    // Press and release each get a frame of their own, begun before the event is pushed and
    // stepped after it.
    void key(int scancode, int keycode) {
        for (bool down : {true, false}) {
            this->tree->begin_frame();
            this->tree->push_input(engine::InputEvent::key(scancode, down, false, keycode));
            this->step();
        }
    }
    void open() {
        hud->toggle_window("guild");
        this->step();
    }
    // A founded guild at `level` with the contribution given, shown.
    GuildRecord& founded(int level = 1, int64_t contribution = 0) {
        // Level and contribution are written before the window opens, so its first showing already
        // has them.
        companions().create_guild("Phong Vân Các");
        companions().guild->level = level;
        companions().guild->contribution = contribution;
        open();
        return *companions().guild;
    }
    CompanionState& companions() { return *hero->companions; }
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        collect(*window->column(), out);
        return out;
    }
    bool shows(const std::string& text) const {
        const std::vector<std::string> all = texts();
        return std::find(all.begin(), all.end(), text) != all.end();
    }
    // Walks with a stack, so later siblings come first: of two buttons with equal text, the later
    // one is returned.
    engine::Button* button(const std::string& text) const {
        std::vector<engine::Node*> todo{window->column()};
        while (!todo.empty()) {
            engine::Node* node = todo.back();
            todo.pop_back();
            if (auto* b = dynamic_cast<engine::Button*>(node); b && b->text() == text) return b;
            for (engine::Node* child : node->get_children()) todo.push_back(child);
        }
        return nullptr;
    }
    // Includes the given node itself and gathers labels alone, so button texts are not among
    // texts().
    static void collect(engine::Node& node, std::vector<std::string>& out) {
        if (auto* label = dynamic_cast<engine::Label*>(&node)) out.push_back(label->text());
        for (engine::Node* child : node.get_children()) collect(*child, out);
    }

    FakePlayer* hero = nullptr;
    Hud* hud = nullptr;
    GuildWindow* window = nullptr;
    std::vector<std::string> messages;
};

}  // namespace lomavia::test
