// The HUD's table of windows, with stand-in windows in four of its places:
// keys and menu ids toggle them, one window at a time; a townsman's window
// opens only through open_window; the close key shuts them; what each
// blocks; taps outside them; and a text entry that has the keyboard keeps
// the letters from toggling windows.
#include <gtest/gtest.h>

#include "engine/ui/gui.hpp"
#include "engine/ui/line_edit.hpp"
#include "game/core/game.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/menu_grid.hpp"
#include "game/ui/pause_menu.hpp"
#include "tests/game/ui/inventory_fixture.hpp"

namespace lomavia {
namespace {

// Stands in for a real window: it has a fixed minimum size, so it takes up room without any
// content, and it counts its rebuilds so that a test can tell an opening that refreshed the window
// from one that merely showed it.
class StandInWindow : public GameWindow {
  public:
    explicit StandInWindow(std::string name) : GameWindow(std::move(name)) {
        set_custom_minimum_size({200.0f, 120.0f});
    }
    int rebuilds = 0;

  protected:
    void rebuild(Player&) override { ++rebuilds; }
};

class TableHud : public Hud {
  protected:
    std::unique_ptr<GameWindow> make_window(std::string_view field) const override {
        if (field != "pets" && field != "guild" && field != "world_map" && field != "forge") return nullptr;
        auto w = std::make_unique<StandInWindow>(std::string(field));
        if (field == "guild") w->add_child(std::make_unique<engine::LineEdit>("", "Name"));
        return w;
    }
};

class HudWindowTableTest : public test::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A skip raised in the base SetUp only returns from that function, so without this check
        // the lines below would run on a fixture that was not set up.
        if (IsSkipped()) return;
        hero = add_player("Lan");
        hero->set_class("warrior");
        hero->recalc_stats(true);
        auto h = std::make_unique<TableHud>();
        // The hero is handed over before the HUD joins the tree; the first test expects each built
        // window to hold this same hero.
        h->player = hero;
        hud = tree->root()->add_child(std::move(h));
        hud->fade_to(0.0, 0.0);
        step();
    }
    // Sends a press and then a release, each in a frame of its own, so that the same key can be
    // pressed again later as a new press, as the two M presses in a row need.
    void key(int scancode, int keycode) {
        for (bool down : {true, false}) {
            tree->begin_frame();
            tree->push_input(engine::InputEvent::key(scancode, down, false, keycode));
            step();
        }
    }
    // The cast is unchecked and gives null for a field that was not built, so this and shown() are
    // only for the four fields that make_window builds.
    StandInWindow* w(std::string_view field) const { return static_cast<StandInWindow*>(hud->window(field)); }
    bool shown(std::string_view field) const { return w(field)->is_visible(); }

    test::FakePlayer* hero = nullptr;
    Hud* hud = nullptr;
};

TEST_F(HudWindowTableTest, OnlyBuiltWindowsJoinTheRowEachWithTheHero) {
    for (const Hud::WindowEntry& entry : Hud::WINDOWS) {
        const bool built = entry.field == "pets" || entry.field == "guild" || entry.field == "world_map" ||
                           entry.field == "forge";
        // An assert rather than an expect, because the lines below dereference the window.
        ASSERT_EQ(hud->window(entry.field) != nullptr, built) << entry.field;
        if (!built) continue;
        EXPECT_FALSE(shown(entry.field));
        EXPECT_EQ(w(entry.field)->player.get(), hero);
        EXPECT_EQ(w(entry.field)->get_parent(), hud->inventory->get_parent()) << "in the windows row";
    }
    hud->toggle_window("season");  // listed but not built: nothing happens
    EXPECT_FALSE(hud->any_window_open());
}

TEST_F(HudWindowTableTest, KeysToggleOneWindowAtATimeAndRebuildItOnOpening) {
    key(SDL_SCANCODE_P, SDLK_p);
    ASSERT_TRUE(shown("pets"));
    EXPECT_EQ(w("pets")->rebuilds, 1);
    EXPECT_TRUE(hud->any_window_open());
    key(SDL_SCANCODE_M, SDLK_m);
    EXPECT_FALSE(shown("pets")) << "another window's key closes it";
    EXPECT_TRUE(shown("world_map"));
    key(SDL_SCANCODE_M, SDLK_m);
    EXPECT_FALSE(hud->any_window_open());

    hud->menu->window_requested.emit("pets");
    EXPECT_TRUE(shown("pets"));
    // The count goes from 1 to 2: opening by key gave the first rebuild, closing added none, and
    // this opening through the menu's signal gave the second.
    EXPECT_EQ(w("pets")->rebuilds, 2);
    key(SDL_SCANCODE_I, SDLK_i);
    EXPECT_TRUE(hud->inventory->is_visible()) << "the bag opens beside a window";
    EXPECT_TRUE(shown("pets"));
    // One press closes both the bag and the window, and is used up by that: the pause menu stays
    // hidden.
    key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    EXPECT_FALSE(hud->any_window_open());
    EXPECT_FALSE(hud->pause_menu->is_visible());
}

TEST_F(HudWindowTableTest, TownsfolksWindowOpensOnlyWhenAsked) {
    for (const MenuEntry& entry : MenuGrid::ENTRIES) hud->toggle_window(entry.window);
    EXPECT_FALSE(shown("forge"));
    hud->toggle_window("pets");
    hud->open_window("forge");
    EXPECT_TRUE(shown("forge"));
    EXPECT_FALSE(shown("pets"));
    // Asking for a window that was not built must not close the one already open.
    hud->open_window("rank_window");  // not built
    EXPECT_TRUE(shown("forge"));
}

TEST_F(HudWindowTableTest, WhatTheOpenWindowBlocks) {
    struct Case {
        const char* field;
        bool input;
    } cases[] = {{"pets", false}, {"world_map", false}, {"forge", false}, {"guild", true}};
    for (const Case& c : cases) {
        hud->open_window(c.field);
        step();
        // All four windows block attacks, but only the guild's, the one with a text entry, blocks
        // input as well. Closing and stepping after each case lets the flag drop before the next
        // window opens.
        EXPECT_TRUE(game->attack_blocked) << c.field;
        EXPECT_EQ(game->input_blocked, c.input) << c.field;
        hud->close_windows();
        step();
        EXPECT_FALSE(game->attack_blocked) << c.field;
    }
}

TEST_F(HudWindowTableTest, TheGuildNameEntryKeepsItsLetters) {
    hud->toggle_window("guild");
    auto* entry = static_cast<engine::LineEdit*>(w("guild")->find_child("Name", true));
    ASSERT_NE(entry, nullptr);
    step();
    entry->grab_focus();
    key(SDL_SCANCODE_P, SDLK_p);
    key(SDL_SCANCODE_I, SDLK_i);
    EXPECT_TRUE(shown("guild"));
    EXPECT_FALSE(shown("pets"));
    EXPECT_FALSE(hud->inventory->is_visible());
    key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    EXPECT_FALSE(shown("guild")) << "the close key still closes";
}

TEST_F(HudWindowTableTest, OpenWindowsCountAsPanelsInTableOrder) {
    hud->toggle_window("pets");
    key(SDL_SCANCODE_I, SDLK_i);
    const std::vector<engine::Control*> panels = hud->open_panels();
    ASSERT_EQ(panels.size(), 2u);
    // The bag was opened second yet comes first, so the order does not follow the order of
    // opening.
    EXPECT_EQ(panels[0], hud->inventory);
    EXPECT_EQ(panels[1], w("pets"));
}

}  // namespace
}  // namespace lomavia
