// Loading, applying and writing the settings file through the game service.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/config_file.hpp"
#include "game/core/settings_file.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using test::read_file;
using test::write_file;

// Follows settings from the text of settings.cfg into the game, on to the window, the audio buses
// and the key bindings, and back to disk. A test that needs a certain file writes it before
// start(), because that is when the game reads it; changes made in memory reach the devices
// through apply_settings() and the file through save_settings(). Results are checked in the game's
// own values, in the devices, or in a fresh read of the file.
class SettingsTest : public test::GameFixture {
  protected:
    // Reads from disk anew, so a value counts only once it was really written. Callers pass a
    // fallback that differs from the value they expect; a missing key then fails the check instead
    // of passing by luck.
    engine::ConfigFile saved() {
        engine::ConfigFile f;
        EXPECT_TRUE(f.load(engine::user_files(), "settings.cfg"));
        return f;
    }
};

TEST_F(SettingsTest, WrittenFileHoldsEveryKeyInOrderThenDisplayVersionAndNoKeysSection) {
    start();
    game->save_settings();
    EXPECT_EQ(read_file(file("settings.cfg")),
              "[settings]\n"
              "last_slot = 1\n"
              "master = 0.9\n"
              "music = 0.7\n"
              "sfx = 0.8\n"
              "fullscreen = true\n"
              "auto_potion = true\n"
              "quest_guide = true\n"
              "zoom = 3.0\n"
              "screen_shake = true\n"
              "damage_numbers = true\n"
              "skill_cutin = true\n"
              "auto_potion_pct = 30\n"
              "loot_min_rarity = 0\n"
              "touch_controls = false\n"
              "display_v = 2\n");
    // Attack starts on J. Giving it W hands J to move_up, so one rebind leaves two changed
    // actions, and both have to be in the file.
    game->rebind("attack", SDL_SCANCODE_W);
    game->save_settings();
    EXPECT_EQ(saved().get_int("keys", "attack", 0), SDL_SCANCODE_W);
    EXPECT_EQ(saved().get_int("keys", "move_up", 0), SDL_SCANCODE_J);
}

TEST_F(SettingsTest, FilesWithoutDisplayVersionStartInFullscreenOnce) {
    // With no `display_v` the stored fullscreen choice is ignored, but the other values are still
    // taken, as music = 0.25 shows.
    write_file(file("settings.cfg"), "[settings]\nfullscreen = false\nmusic = 0.25\n");
    start();
    EXPECT_TRUE(game->settings.fullscreen);
    EXPECT_DOUBLE_EQ(game->settings.music, 0.25);
    EXPECT_EQ(tree->os().window_mode(), engine::WindowMode::fullscreen);
    // Writes `display_v` = 2 along with the settings. From then on a stored fullscreen = false is
    // believed, which the second half of the test relies on.
    game->save_settings();
    EXPECT_TRUE(saved().get_bool("settings", "fullscreen", false));
    EXPECT_EQ(saved().get_int("settings", "display_v", 0), 2);

    game->settings.fullscreen = false;  // the player's own choice now survives
    game->save_settings();
    start();
    EXPECT_FALSE(game->settings.fullscreen);
    EXPECT_EQ(tree->os().window_mode(), engine::WindowMode::maximized);
}

// The window opens in the mode the saved file asks for, read before the
// game starts, so the game has no mode to switch to after the first frame.
TEST_F(SettingsTest, WindowOpensInTheSavedMode) {
    struct Case {
        const char* file;
        engine::WindowMode expected;
    };
    // The second and fourth rows differ just in `display_v`: with it, fullscreen = false opens a
    // maximized window; without it, the choice is ignored and the window opens in fullscreen.
    const Case cases[] = {
        {"", engine::WindowMode::fullscreen},  // empty: the defaults
        {"[settings]\nfullscreen = false\ndisplay_v = 2\n", engine::WindowMode::maximized},
        {"[settings]\nfullscreen = true\ndisplay_v = 2\n", engine::WindowMode::fullscreen},
        {"[settings]\nfullscreen = false\n", engine::WindowMode::fullscreen},  // older layout
    };
    engine::Os os;
    for (const Case& c : cases) {
        write_file(file("settings.cfg"), c.file);
        EXPECT_EQ(Game::saved_window_mode(os), c.expected) << c.file;
    }
    // The file of the last row is still in place and would give fullscreen, so the windowed result
    // comes from the mobile feature alone.
    os.set_features({"mobile"});
    EXPECT_EQ(Game::saved_window_mode(os), engine::WindowMode::windowed);
}

TEST_F(SettingsTest, TouchControlsDefaultToTheDevice) {
    struct Case {
        const char* file;
        bool touchscreen;
        bool expected;
    };
    // A stored `touch_controls` wins over the device in both directions. When the key or the whole
    // file is missing, the touchscreen decides.
    const Case cases[] = {
        {"", true, true},  // no file
        {"[settings]\ndisplay_v = 2\n", true, true},
        {"[settings]\ndisplay_v = 2\ntouch_controls = false\n", true, false},
        {"[settings]\ndisplay_v = 2\ntouch_controls = true\n", false, true},
        {"[settings]\ndisplay_v = 2\n", false, false},
    };
    for (const Case& c : cases) {
        std::filesystem::remove(file("settings.cfg"));
        if (*c.file) write_file(file("settings.cfg"), c.file);
        // The old tree is destroyed before the new one is built, so two games never exist side by
        // side. The touchscreen override has to be set before the game is added, as the default
        // depends on it.
        tree.reset();
        tree = std::make_unique<engine::SceneTree>();
        tree->os().set_touchscreen_override(c.touchscreen);
        auto* g = static_cast<Game*>(tree->add_autoload(std::make_unique<Game>()));
        EXPECT_EQ(g->touch_mode(), c.expected) << c.file;
        EXPECT_EQ(g->keys().main_key("attack"), SDL_SCANCODE_J);
        // Looks at the bindings in the input map itself: the left mouse button belongs to attack
        // only outside touch mode, while the J key stays bound in both.
        const auto& attack = tree->input().action_bindings("attack");
        const bool click = std::find(attack.begin(), attack.end(),
                                     engine::InputBinding::mouse(engine::MouseButton::left)) != attack.end();
        EXPECT_EQ(click, !c.expected) << "a tap doesn't attack in touch mode: " << c.file;
    }
}

TEST_F(SettingsTest, MalformedFileOrWrongValuesKeepTheDefaults) {
    const Settings defaults;
    // The first text is no config at all, the second gives values out of range or of the wrong
    // kind, and the third has numbers that are not finite or are negative. A bad value is replaced
    // by its default, not moved to the nearest limit: master = 1.5 gives 0.9 rather than 1.0, and
    // last_slot = 7 gives 1, whereas use_slot() clamps.
    const char* files[] = {
        "this is [not a config\n===\n",
        "[settings]\nlast_slot = 7\nmaster = 1.5\nmusic = -0.1\nsfx = \"loud\"\nfullscreen = 1\n"
        "zoom = 99.0\nauto_potion_pct = 250\nloot_min_rarity = 2.5\nscreen_shake = \"no\"\n"
        "display_v = 2\nsfx = nan\n[keys]\nattack = \"J\"\n",
        "[settings]\nmaster = inf\nzoom = nan\nlast_slot = -3\ndisplay_v = 2\n",
    };
    for (const char* text : files) {
        write_file(file("settings.cfg"), text);
        start();
        const Settings& s = game->settings;
        EXPECT_EQ(s.last_slot, defaults.last_slot) << text;
        EXPECT_DOUBLE_EQ(s.master, defaults.master) << text;
        EXPECT_DOUBLE_EQ(s.music, defaults.music) << text;
        EXPECT_DOUBLE_EQ(s.sfx, defaults.sfx) << text;
        EXPECT_EQ(s.fullscreen, defaults.fullscreen) << text;
        EXPECT_DOUBLE_EQ(s.zoom, defaults.zoom) << text;
        EXPECT_EQ(s.auto_potion_pct, defaults.auto_potion_pct) << text;
        EXPECT_EQ(s.loot_min_rarity, defaults.loot_min_rarity) << text;
        EXPECT_EQ(s.screen_shake, defaults.screen_shake) << text;
        // The file names the key as the text "J", but overrides are stored as scancode numbers, so
        // the entry is dropped.
        EXPECT_TRUE(game->key_overrides().empty()) << text;
        EXPECT_EQ(game->save_slot(), 1) << text;
    }
    // In-range values of the right kind are taken, a whole number for a real too.
    write_file(file("settings.cfg"),
               "[settings]\nmaster = 1\nlast_slot = 2\nzoom = 2.25\nloot_min_rarity = 3\n");
    start();
    EXPECT_DOUBLE_EQ(game->settings.master, 1.0);
    EXPECT_EQ(game->save_slot(), 2);
    EXPECT_DOUBLE_EQ(game->settings.zoom, 2.25);
    EXPECT_EQ(game->settings.loot_min_rarity, 3);
}

TEST_F(SettingsTest, VolumesReachTheBusesAndZeroMutes) {
    start();
    // The logarithm of zero has no finite value in decibels, so silence is expressed as a muted
    // bus at -80 dB.
    game->settings.master = 0.0;
    game->settings.music = 0.5;
    // Values set in memory are clamped when applied, so 1.7 counts as 1.0, which is 0 dB. Music at
    // 0.5 comes to about -6.02 dB.
    game->settings.sfx = 1.7;  // clamped
    game->apply_settings();
    EXPECT_TRUE(audio->is_bus_muted("Master"));
    EXPECT_FLOAT_EQ(audio->bus_volume_db("Master"), -80.0f);
    EXPECT_FALSE(audio->is_bus_muted("Music"));
    EXPECT_NEAR(audio->bus_volume_db("Music"), 20.0 * std::log10(0.5), 1e-4);
    EXPECT_FLOAT_EQ(audio->bus_volume_db("SFX"), 0.0f);
    // 0.001 would be -60 dB, yet the bus is muted: muting already begins a little above zero.
    game->settings.master = 0.001;
    game->apply_settings();
    EXPECT_TRUE(audio->is_bus_muted("Master"));
}

TEST_F(SettingsTest, F11AndAltEnterToggleFullscreenAndWriteTheFile) {
    start();
    using engine::InputEvent;
    struct Case {
        InputEvent event;
        bool toggles;
    };
    // Only a fresh press toggles. A repeat from a held key and the release are ignored, otherwise
    // holding F11 would flip the window back and forth. Return needs Alt, since alone it is an
    // ordinary key.
    const Case cases[] = {
        {InputEvent::key(SDL_SCANCODE_F11, true, false, SDLK_F11), true},
        {InputEvent::key(SDL_SCANCODE_F11, true, /*echo=*/true, SDLK_F11), false},
        {InputEvent::key(SDL_SCANCODE_F11, false, false, SDLK_F11), false},
        {InputEvent::key(SDL_SCANCODE_RETURN, true, false, SDLK_RETURN, {.alt = true}), true},
        {InputEvent::key(SDL_SCANCODE_RETURN, true, false, SDLK_RETURN), false},
    };
    for (const Case& c : cases) {
        // The setting carries over from one row to the next, so each row compares with the value
        // just before its own event and not with a fixed one.
        const bool before = game->settings.fullscreen;
        tree->push_input(c.event);
        EXPECT_EQ(game->settings.fullscreen != before, c.toggles);
        if (c.toggles) {
            // No save_settings() is called here: the toggle has to write the file itself. The
            // fallback is the opposite of the current value, so a missing key fails.
            EXPECT_EQ(saved().get_bool("settings", "fullscreen", !game->settings.fullscreen),
                      game->settings.fullscreen);
        }
    }
}

}  // namespace
}  // namespace lomavia
