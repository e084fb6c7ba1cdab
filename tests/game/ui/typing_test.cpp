// Typing never plays: letters typed into a text field of the real HUD (the
// guild's name, the rank window's hero name) or of the title (the new hero's
// name) only type. No window hotkey fires, no input action is pressed on that
// frame or the next (the fault was the window closing or the hero walking,
// drinking or mounting from keys typed into a field), and the hero reads
// nothing while the field holds the keyboard.
#include <SDL.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/ui/gui.hpp"
#include "engine/ui/line_edit.hpp"
#include "game/actors/player.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/guild_window.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/inventory_window.hpp"
#include "game/ui/rank_window.hpp"
#include "game/ui/title_scene.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

struct TypedKey {
    int scancode;
    int keycode;
    const char* letter;
};

// The letters of the window hotkeys (ranking, inventory, world map) and of
// the hero's moves, potion, interaction, class switch and mount.
constexpr TypedKey KEYS[] = {
    {SDL_SCANCODE_X, SDLK_x, "x"}, {SDL_SCANCODE_I, SDLK_i, "i"}, {SDL_SCANCODE_M, SDLK_m, "m"},
    {SDL_SCANCODE_W, SDLK_w, "w"}, {SDL_SCANCODE_A, SDLK_a, "a"}, {SDL_SCANCODE_S, SDLK_s, "s"},
    {SDL_SCANCODE_D, SDLK_d, "d"}, {SDL_SCANCODE_Q, SDLK_q, "q"}, {SDL_SCANCODE_E, SDLK_e, "e"},
    {SDL_SCANCODE_C, SDLK_c, "c"}, {SDL_SCANCODE_Z, SDLK_z, "z"},
};

class TypingTest : public test::UiFixture {
  protected:
    // A key as the platform sends it: the press with its text, the release on the next frame.
    void type(const TypedKey& k) {
        tree->begin_frame();
        tree->push_input(engine::InputEvent::key(k.scancode, true, false, k.keycode));
        tree->push_input(engine::InputEvent::text_input(k.letter));
        pressed_actions_seen(k.letter);
        step();
        pressed_actions_seen(k.letter);
        tree->begin_frame();
        tree->push_input(engine::InputEvent::key(k.scancode, false, false, k.keycode));
        step();
        pressed_actions_seen(k.letter);
    }
    void pressed_actions_seen(const char* letter) {
        for (const std::string& action : tree->input().actions()) {
            EXPECT_FALSE(tree->input().is_action_pressed(action)) << letter << " pressed " << action;
            EXPECT_FALSE(tree->input().is_action_just_pressed(action)) << letter << " pressed " << action;
        }
    }
    std::string typed_all(engine::LineEdit& field) {
        field.set_text("");
        click(centre(field));
        EXPECT_TRUE(field.has_focus());
        std::string expected;
        for (const TypedKey& k : KEYS) {
            type(k);
            expected += k.letter;
        }
        return expected;
    }
};

class HudTypingTest : public TypingTest {
  protected:
    void SetUp() override {
        TypingTest::SetUp();
        hero = add_player("");
        hero->set_class("warrior");
        hero->level = 10;
        hero->recalc_stats(true);
        account->log_in(std::string(64, 'a'), "ab12");  // a signed-in hero without a name gets the name row
        auto h = std::make_unique<Hud>();
        h->player = hero;
        hud = tree->root()->add_child(std::move(h));
        hud->fade_to(0.0, 0.0);
        step();
    }
    Player* hero = nullptr;
    Hud* hud = nullptr;
};

TEST_F(HudTypingTest, KeysTypedIntoEachWindowFieldOnlyType) {
    struct Field {
        std::string_view toggle;
        std::string_view window;
        std::function<engine::LineEdit*(GameWindow&)> field;
    };
    const Field fields[] = {
        {"guild", "guild", [](GameWindow& w) { return static_cast<GuildWindow&>(w).name_edit(); }},
        {"ranking", "rank_window", [](GameWindow& w) { return static_cast<RankWindow&>(w).name_field(); }},
    };
    for (const Field& f : fields) {
        SCOPED_TRACE(f.window);
        hud->toggle_window(f.toggle);
        step();
        GameWindow* window = hud->window(f.window);
        ASSERT_TRUE(window && window->is_visible());
        engine::LineEdit* field = f.field(*window);
        ASSERT_NE(field, nullptr);
        const engine::Vector2 at = hero->position;
        const int64_t potions = hero->hp_potions;
        const std::string class_id = hero->class_id;

        const std::string expected = typed_all(*field);
        EXPECT_EQ(field->text(), expected.substr(0, static_cast<size_t>(field->max_length())));
        EXPECT_TRUE(window->is_visible()) << "no hotkey closed the window";
        EXPECT_FALSE(hud->inventory->is_visible());
        EXPECT_EQ(hud->open_panels().size(), 1u) << "no other window opened";
        EXPECT_TRUE(game->input_blocked) << "the hero reads nothing while the field has the keyboard";
        EXPECT_EQ(hero->position, at);
        EXPECT_EQ(hero->hp_potions, potions);
        EXPECT_EQ(hero->class_id, class_id);
        EXPECT_FALSE(hero->mounted);

        hud->close_windows();
        step();
        EXPECT_FALSE(game->input_blocked) << "a hidden field holds no keys";
    }
    for (bool down : {true, false}) {
        tree->begin_frame();
        tree->push_input(engine::InputEvent::key(SDL_SCANCODE_I, down, false, SDLK_i));
        step();
    }
    EXPECT_TRUE(hud->inventory->is_visible()) << "with no field in focus the same key is a hotkey again";
}

TEST_F(TypingTest, TheNewHerosNameTakesEveryLetter) {
    auto scene = std::make_unique<TitleScene>();
    TitleScene* title = scene.get();
    tree->root()->add_child(std::move(scene));
    step();
    title->show_name_entry();
    step();
    engine::LineEdit* field = title->name_field();
    ASSERT_NE(field, nullptr);
    const std::string expected = typed_all(*field);
    EXPECT_EQ(field->text(), expected.substr(0, TitleScene::NAME_LIMIT));
    EXPECT_TRUE(title->name_entry()->is_visible());
}

}  // namespace
}  // namespace lomavia
