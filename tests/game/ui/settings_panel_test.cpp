// The settings panel: each control edits the game's settings in place,
// sound and window changes apply at once, and the settings file is written
// by "Xong" or by leaving the key-binding panel, never by a change alone.
#include "game/ui/settings_panel.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/config_file.hpp"
#include "engine/ui/check_box.hpp"
#include "engine/ui/h_slider.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_button.hpp"
#include "game/ui/auto_scroll.hpp"
#include "game/ui/keybind_panel.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

class SettingsPanelTest : public test::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The sample that the effects slider plays; coins() counts it.
        ASSERT_TRUE(sounds.write("assets/ninja_adventure/sfx/coin.wav", {.seconds = 0.1}));
    }
    // Called by each test rather than by SetUp, so that a test can change the settings before the
    // controls read them.
    SettingsPanel& make_panel() {
        panel = layer->add_child(std::make_unique<SettingsPanel>());
        step();
        sounds_played();
        return *panel;
    }
    bool file_written() const { return std::filesystem::exists(file("settings.cfg")); }
    // Reads the file afresh instead of looking at the game's settings. A failed load marks the
    // test as failed but still returns, so the caller then sees its own default value.
    engine::ConfigFile saved() const {
        engine::ConfigFile f;
        EXPECT_TRUE(f.load(engine::user_files(), "settings.cfg"));
        return f;
    }
    int coins() {
        int n = 0;
        for (const std::string& s : sounds_played()) n += s == "coin";
        return n;
    }

    SettingsPanel* panel = nullptr;
};

TEST_F(SettingsPanelTest, ControlsStartFromTheSettings) {
    game->settings.music = 0.35;
    game->settings.skill_cutin = false;
    game->settings.loot_min_rarity = 7;  // beyond the list: its last choice
    make_panel();
    EXPECT_DOUBLE_EQ(panel->slider("music")->value(), 0.35);
    EXPECT_EQ(panel->slider_value("music")->text(), "35%");
    // Master is not set above, so 90% is what the settings hold when the test starts.
    EXPECT_EQ(panel->slider_value("master")->text(), "90%");
    EXPECT_TRUE(panel->check("fullscreen")->is_pressed());
    EXPECT_FALSE(panel->check("skill_cutin")->is_pressed());
    engine::OptionButton* loot = panel->loot_choice();
    // Four choices have indices 0 to 3, so the stored 7 must come out as 3 below.
    ASSERT_EQ(loot->item_count(), 4);
    EXPECT_EQ(loot->item_text(0), "(nhặt tất cả)");
    EXPECT_EQ(loot->selected(), 3);
    EXPECT_EQ(loot->item_text(3), "Sử thi");
    EXPECT_GE(panel->get_size().x, SettingsPanel::MIN_WIDTH);
    EXPECT_TRUE(panel->list()->is_visible());
    EXPECT_FALSE(panel->keys()->is_visible());
}

TEST_F(SettingsPanelTest, VolumeSlidersStoreApplyAndWriteTheirPercent) {
    make_panel();
    // Zero has no finite decibel value, as its logarithm is minus infinity, so silence is checked
    // through the bus's mute flag.
    panel->slider("master")->set_value(0.0);
    EXPECT_DOUBLE_EQ(game->settings.master, 0.0);
    EXPECT_EQ(panel->slider_value("master")->text(), "0%");
    EXPECT_TRUE(audio->is_bus_muted("Master"));

    panel->slider("music")->set_value(0.52);  // snapped to the 0.05 step
    // 0.52 is 10.4 steps of 0.05 and goes to 10 steps, or 0.5. The small tolerance allows for
    // rounding in the step arithmetic.
    EXPECT_NEAR(game->settings.music, 0.5, 1e-9);
    EXPECT_EQ(panel->slider_value("music")->text(), "50%");
    // Half the amplitude is about -6.02 dB.
    EXPECT_NEAR(audio->bus_volume_db("Music"), 20.0 * std::log10(0.5), 1e-4);
    EXPECT_EQ(coins(), 0) << "only the effects slider plays the sample";

    // Dragging the effects slider plays the sample at the new level, no more
    // often than the sound's repeat limit.
    panel->slider("sfx")->set_value(0.25);
    // Two moves with no step between them: the bus follows the second one, about -10.46 dB, but
    // the sample is heard once.
    panel->slider("sfx")->set_value(0.3);
    EXPECT_NEAR(audio->bus_volume_db("SFX"), 20.0 * std::log10(0.3), 1e-4);
    EXPECT_EQ(coins(), 1);
    step();
    panel->slider("sfx")->set_value(0.35);
    EXPECT_EQ(coins(), 1);
    EXPECT_FALSE(file_written());
}

TEST_F(SettingsPanelTest, CheckBoxesStoreTheirSwitchAndWindowAndTouchApplyAtOnce) {
    make_panel();
    struct Case {
        const char* key;
        // A pointer to member lets one loop check each box against its own setting.
        bool Settings::*member;
    };
    const Case cases[] = {
        {"fullscreen", &Settings::fullscreen},         {"auto_potion", &Settings::auto_potion},
        {"quest_guide", &Settings::quest_guide},       {"screen_shake", &Settings::screen_shake},
        {"damage_numbers", &Settings::damage_numbers}, {"skill_cutin", &Settings::skill_cutin},
    };
    for (const Case& c : cases) {
        // Off and then on makes the setting take both values, so a box tied to the wrong member
        // fails whatever value that member started with.
        panel->check(c.key)->set_pressed(false);
        EXPECT_FALSE(game->settings.*c.member) << c.key;
        panel->check(c.key)->set_pressed(true);
        EXPECT_TRUE(game->settings.*c.member) << c.key;
    }
    panel->check("fullscreen")->set_pressed(false);
    EXPECT_EQ(tree->os().window_mode(), engine::WindowMode::maximized);

    // Looks the bindings up at each call, because the touch switch below changes them.
    const auto mouse_attacks = [&] {
        const auto& b = tree->input().action_bindings("attack");
        return std::find(b.begin(), b.end(), engine::InputBinding::mouse(engine::MouseButton::left)) !=
               b.end();
    };
    // Without this check, the missing binding after the switch would prove nothing.
    ASSERT_TRUE(mouse_attacks());
    panel->check("touch_controls")->set_pressed(true);
    EXPECT_TRUE(game->touch_mode());
    EXPECT_FALSE(mouse_attacks()) << "a left click stops attacking at once";
    EXPECT_FALSE(file_written());
}

TEST_F(SettingsPanelTest, LootChoiceStoresItsIndexAndClosesWithThePanel) {
    make_panel();
    // Emits the list's signal directly, which tests the panel's handler without opening the list.
    // Index 2 is stored unchanged as the lowest rarity.
    panel->loot_choice()->item_selected.emit(2);
    EXPECT_EQ(game->settings.loot_min_rarity, 2);

    // A list left open goes with the panel.
    panel->loot_choice()->show_popup();
    ASSERT_TRUE(panel->loot_choice()->is_open());
    panel->hide();
    EXPECT_FALSE(panel->loot_choice()->is_open());
}

TEST_F(SettingsPanelTest, DoneWritesTheFileHidesAndReportsClosed) {
    make_panel();
    int closed = 0;
    panel->closed.connect([&] { ++closed; });
    panel->slider("music")->set_value(0.2);
    // No file exists before done(), so the value read below can only have been written by it.
    EXPECT_FALSE(file_written());
    panel->done();
    EXPECT_FALSE(panel->is_visible());
    EXPECT_EQ(closed, 1);
    // The default of -1.0 is outside the slider's values, so a missing key cannot pass for a saved
    // one.
    EXPECT_DOUBLE_EQ(saved().get_number("settings", "music", -1.0), 0.2);
}

TEST_F(SettingsPanelTest, LeavingKeyBindingWritesTheReboundKeysWithoutDone) {
    make_panel();
    panel->open_keys();
    EXPECT_FALSE(panel->list()->is_visible());
    EXPECT_TRUE(panel->keys()->is_visible());
    // After capture() the next key press becomes the binding for "attack" instead of acting as a
    // key.
    panel->keys()->capture("attack");
    tree->push_input(engine::InputEvent::key(SDL_SCANCODE_W, true));
    // The game uses the new key at once, while the file has to wait until the key panel is left.
    EXPECT_EQ(game->main_key("attack"), SDL_SCANCODE_W);
    EXPECT_FALSE(file_written());

    panel->keys()->go_back();
    EXPECT_TRUE(panel->list()->is_visible());
    EXPECT_FALSE(panel->keys()->is_visible());
    // The default 0 is SDL's unknown scancode, so it cannot be mistaken for W.
    EXPECT_EQ(saved().get_int("keys", "attack", 0), SDL_SCANCODE_W);

    // Hidden from inside key binding (by its owner), it writes the file too
    // and comes back on its list.
    std::filesystem::remove(file("settings.cfg"));
    panel->open_keys();
    panel->hide();
    // The file written by go_back() was removed above, so its return is due to hide() alone.
    EXPECT_TRUE(file_written());
    // Hiding must also have left key binding, or the panel would come back on the keys instead of
    // the list.
    panel->show();
    EXPECT_TRUE(panel->list()->is_visible());
    EXPECT_FALSE(panel->keys()->is_visible());
}

}  // namespace
}  // namespace lomavia
