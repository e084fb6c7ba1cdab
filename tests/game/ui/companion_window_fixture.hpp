/*
 * Builds the common ground for tests of companion windows: a hero, the window under test and
 * recorders on the game's signals. SetUp creates the hero before the window, which needs it as its
 * player, and connects the recorders before a test can act. A test then calls open(), changes
 * companions() or clicks, and reads the result from the recorded lists or from the label texts
 * found under the window's content.
 */
#pragma once
// A level-10 warrior with one companion window in the interface layer, set
// up the way the HUD sets it up, with the messages, toasts, popups and
// shakes it posts collected and helpers reading what the window shows.
#include <string>
#include <vector>

#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/systems/companion_state.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia::test {

// One popup request as the signal delivered it, with its arguments in the same order.
struct PostedPopup {
    engine::Vector2 position;
    std::string text;
    engine::Color color;
    bool big = false;
};

// Window needs a player member, open(), content() and take_pointer(). Base can be replaced by
// another fixture with the same helpers; as it depends on a template parameter, its members are
// reached through this->.
template <class Window, class Base = UiFixture>
class CompanionWindowFixture : public Base {
  protected:
    void SetUp() override {
        Base::SetUp();
        // A skip in the base set-up returns only from that function, so it has to be asked about
        // here before anything else is built.
        if (this->IsSkipped()) return;
        for (const char* name : {"powerup", "levelup"})
            ASSERT_TRUE(this->sounds.write(std::string("assets/ninja_adventure/sfx/") + name + ".wav",
                                           {.seconds = 0.1}));
        hero = this->add_player("Lan");
        hero->set_class("warrior");
        hero->level = 10;
        hero->recalc_stats(true);
        hero->set_global_position({300.0f, 200.0f});
        auto made = std::make_unique<Window>();
        made->player = hero;
        window = this->layer->add_child(std::move(made));
        window->take_pointer();
        this->game->message_posted.connect([this](const std::string& text) { messages.push_back(text); });
        this->game->toast_requested.connect(
            [this](const std::string& title, const std::string& text, engine::Color c) {
                toasts.push_back(title + " | " + text);
                toast_colors.push_back(c);
            });
        this->game->popup_requested.connect(
            [this](engine::Vector2 p, const std::string& text, engine::Color c, bool big) {
                popups.push_back({p, text, c, big});
            });
        this->game->shake_requested.connect([this](double strength) { shakes.push_back(strength); });
        this->step();
        this->sounds_played();
    }

    void open() {
        window->open();
        this->step();
    }
    // Valid only after SetUp has made the hero.
    CompanionState& companions() { return *hero->companions; }

    // Every label text the window's content shows, in tree order.
    std::vector<std::string> texts() const {
        std::vector<std::string> out;
        collect(*window->content(), out);
        return out;
    }
    // Matches a whole label; shows_part() is for a piece of a longer text. Both walk the tree anew
    // on each call, so they see rows rebuilt since the last one.
    bool shows(const std::string& text) const {
        for (const std::string& t : texts())
            if (t == text) return true;
        return false;
    }
    bool shows_part(const std::string& part) const {
        for (const std::string& t : texts())
            if (t.find(part) != std::string::npos) return true;
        return false;
    }

    // The tree owns both nodes; these pointers stay null if the set-up was skipped.
    FakePlayer* hero = nullptr;
    Window* window = nullptr;
    std::vector<std::string> messages;
    std::vector<std::string> toasts;
    // Filled together with toasts, so the same index gives a toast's text and its colour.
    std::vector<engine::Color> toast_colors;
    std::vector<PostedPopup> popups;
    std::vector<double> shakes;

  private:
    // Goes depth first, taking a label before its own children. The starting node's own text is
    // not taken.
    static void collect(const engine::Node& node, std::vector<std::string>& out) {
        for (engine::Node* child : node.get_children()) {
            if (const auto* label = dynamic_cast<const engine::Label*>(child)) out.push_back(label->text());
            collect(*child, out);
        }
    }
};

}  // namespace lomavia::test
