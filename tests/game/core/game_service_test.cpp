// The game service as a whole: start-up order, the day clock, pause, time
// scale and hit-stop, the autosave, the system hooks and small queries.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/tween.hpp"
#include "engine/core/user_files.hpp"
#include "game/core/music_player.hpp"
#include "game/ui/hud.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using test::FakePlayer;
using test::write_file;

class GameServiceTest : public test::GameFixture {};

// An "enter:" entry comes from a fake and stands before the plain name of its step, which shows
// that a step is reported after its work is done.
TEST_F(GameServiceTest, StartsUpInItsThirteenSteps) {
    // An unsigned save under the old single name has to be there before the start. The legacy_save
    // step moves it to slot 1, and resign_saves, later in the list, signs it.
    write_file(file("save.json"), "{\n\t\"level\": 3\n}");
    start();
    const test::Log expected = {
        "process_mode",       "input_actions",     "music_player",  "audio_buses",   "settings",
        "legacy_save",        "enter:online_rank", "online_rank",   "enter:account", "account",
        "resign_saves",       "select_slot",       "enter:updater", "updater",       "music_on_bus",
        "enter:touch_scroll", "touch_scroll",      "sfx_pool",
    };
    EXPECT_EQ(log, expected);
    EXPECT_EQ(game->process_mode(), engine::ProcessMode::always);
    EXPECT_GE(audio->bus_index("Music"), 1);
    EXPECT_GE(audio->bus_index("SFX"), 1);
    EXPECT_EQ(game->read_slot(1)["_sig_state"], "ok") << "the moved old save was signed in the same start";

    std::vector<std::string> children;
    for (engine::Node* c : game->get_children()) children.push_back(c->name());
    ASSERT_EQ(children.size(), 17u);
    // The order of the children is not the order of the steps: music_player is the third step, yet
    // its node comes after the updater.
    EXPECT_EQ(std::vector<std::string>(children.begin(), children.begin() + 5),
              (std::vector<std::string>{"OnlineRank", "Account", "Updater", "MusicPlayer", "TouchScroll"}));
    EXPECT_EQ(game->music_player()->bus(), "Music");
    EXPECT_FLOAT_EQ(game->music_player()->volume_db(), -10.0f);
    EXPECT_EQ(&lomavia::game(), game);

    // The log is shared by both starts, so without this the count would find the entry of the
    // first one.
    log.clear();
    start(/*headless=*/true);
    EXPECT_EQ(std::count(log.begin(), log.end(), "resign_saves"), 0) << "a headless test run signs nothing";
}

// Each check runs at the moment its step is reported and looks at the live state. A condition that
// fails adds an empty text, so the final comparison shows which step saw the wrong state.
TEST_F(GameServiceTest, StepsSeeWhatEarlierStepsDid) {
    test::Log checks;
    start();  // a first start writes the device file
    tree.reset();
    tree = std::make_unique<engine::SceneTree>();
    auto g = std::make_unique<Game>();
    // The plain pointer is taken before the game is moved into the tree, because the trace needs
    // it while add_autoload is still running.
    Game* raw = g.get();
    g->startup_trace = [&](std::string_view step) {
        if (step == "settings")
            checks.push_back(tree->input().has_action("attack") ? "actions before settings" : "");
        if (step == "online_rank")
            checks.push_back(raw->online() && !raw->account() ? "rank before account" : "");
        if (step == "select_slot")
            checks.push_back(raw->signed_install() ? "device file read before slots" : "");
    };
    tree->add_autoload(std::move(g));
    EXPECT_EQ(checks,
              (test::Log{"actions before settings", "rank before account", "device file read before slots"}));
}

TEST_F(GameServiceTest, DayClockAndAutosaveStandStillWhilePausedAndSlowDuringHitstop) {
    start();
    add_player();
    const double start_day = game->day_time;
    frames(60);  // one second
    // One second moves the clock by 1/720 of a day, so a full day lasts 12 minutes and a game hour
    // 30 seconds.
    EXPECT_NEAR(game->day_time - start_day, 1.0 / 720.0, 1e-9);
    EXPECT_NEAR(game->autosave_left(), 59.0, 1e-9);

    tree->set_paused(true);
    frames(600);
    EXPECT_NEAR(game->day_time - start_day, 1.0 / 720.0, 1e-9);
    EXPECT_NEAR(game->autosave_left(), 59.0, 1e-9);
    tree->set_paused(false);

    // If the second call replaced the first, the slow motion would last five seconds and the check
    // after six frames would fail.
    game->hitstop(0.1);
    game->hitstop(5.0);  // ignored while the first runs
    EXPECT_DOUBLE_EQ(tree->time_scale(), 0.05);
    frames(3);
    // Three frames of 1/60 s at scale 0.05 take only 0.0025 s off the countdown, from 59 to
    // 58.9975.
    EXPECT_NEAR(game->autosave_left(), 59.0 - 3 * 0.05 / 60.0, 1e-9);
    frames(3);  // 0.1 s of real time has passed
    EXPECT_DOUBLE_EQ(tree->time_scale(), 1.0);
    EXPECT_FALSE(game->hitstop_running());
    tree->set_paused(true);
    game->hitstop(0.05);  // real time, also while paused
    frames(3);
    EXPECT_DOUBLE_EQ(tree->time_scale(), 1.0);
}

TEST_F(GameServiceTest, AutosaveEverySixtySecondsOnlyWithALivingHeroInTheScene) {
    start();
    FakePlayer* hero = add_player();
    // The first 59 seconds have to save nothing; 61 more frames then carry the total just past 60
    // seconds. The one spare frame absorbs the rounding of the many added steps.
    frames(59 * 60);
    EXPECT_FALSE(game->has_save());
    frames(61);
    EXPECT_TRUE(game->has_save());
    // With the file gone has_save is false again, so the next true can only come from a new save.
    std::filesystem::remove(file("save_1.json"));

    hero->set_dead(true);
    // These 60.5 seconds bring the total to about 120.5, past the second attempt, which finds a
    // dead hero.
    frames(60 * 60 + 30);
    EXPECT_FALSE(game->has_save()) << "the attempt is skipped";
    hero->set_dead(false);
    // The hero is alive again but the total is only about 149.5 seconds. The 31 seconds after that
    // pass 180, where the third attempt falls due.
    frames(29 * 60);
    EXPECT_FALSE(game->has_save()) << "the next attempt comes 60 s later, not at revival";
    frames(31 * 60);
    EXPECT_TRUE(game->has_save());
}

TEST_F(GameServiceTest, ClockTextAndNightOutdoors) {
    start();
    EXPECT_EQ(game->clock_text(), "☀ 08:00");
    auto* hud = tree->root()->add_child(std::make_unique<Hud>());
    // Adding the HUD to the tree is enough for the game to find it; nothing here assigns it.
    EXPECT_EQ(game->hud.get(), hud);
    engine::Node map("Map");
    struct Case {
        double hour;
        bool outdoor;
        const char* text;
        bool night;
    };
    // The moon and the night bonus have different limits. The moon shows from 19:00 until 6:00,
    // while the bonus runs from 20:00 until 5:00 and needs an outdoor map. Minutes are cut off,
    // not rounded: 18.99 hours is 18:59.4 and shows as 18:59.
    const Case cases[] = {
        {23.99, true, "☾ 23:59 (Đêm: EXP +25%, quái +15%)", true},
        {18.99, true, "☀ 18:59", false},
        {19.0, true, "☾ 19:00", false},
        {20.0, true, "☾ 20:00 (Đêm: EXP +25%, quái +15%)", true},
        {4.99, true, "☾ 04:59 (Đêm: EXP +25%, quái +15%)", true},
        {5.0, true, "☾ 05:00", false},
        {6.0, true, "☀ 06:00", false},
        {22.0, false, "☾ 22:00", false},
    };
    for (const Case& c : cases) {
        // The day is stored as a fraction, so 22:00 is 22/24, about 0.917.
        game->day_time = c.hour / 24.0;
        hud->set_map(&map, c.outdoor);
        EXPECT_EQ(game->clock_text(), c.text) << c.hour;
        EXPECT_EQ(game->is_night_outdoors(), c.night) << c.hour;
    }
    // This is a fraction of a second before midnight; rounding up would show an hour of 24 or the
    // next day.
    game->day_time = 0.99999;
    hud->set_map(&map, true);
    EXPECT_EQ(game->clock_text(), "☾ 23:59 (Đêm: EXP +25%, quái +15%)");
    hud->queue_free();
    // queue_free only marks the HUD, so a frame has to pass before it is gone. It also goes before
    // the map it was given, which lives on this test's stack.
    frames(1);
    game->day_time = 22.0 / 24.0;
    EXPECT_FALSE(game->is_night_outdoors()) << "no HUD, no night bonus";
}

TEST_F(GameServiceTest, CloseAndPhonePauseSaveAndUploadAndBackActsAsClose) {
    start();
    add_player();
    tree->os().notify_close_requested();
    EXPECT_TRUE(game->has_save());
    EXPECT_EQ(account->flushes, 1);
    // The file is removed between the two events so that the phone pause has to write a save of
    // its own.
    std::filesystem::remove(file("save_1.json"));
    tree->os().notify_app_paused();
    EXPECT_TRUE(game->has_save());
    EXPECT_EQ(account->flushes, 2);

    tree->begin_frame();
    tree->os().notify_back_pressed();
    // The back button has no separate release, so press and release fall into one frame: both
    // edges are seen, yet the action does not count as held.
    EXPECT_TRUE(tree->input().is_action_just_pressed("close"));
    EXPECT_TRUE(tree->input().is_action_just_released("close"));
    EXPECT_FALSE(tree->input().is_action_pressed("close"));
}

TEST_F(GameServiceTest, HelpersEmitOnTheBusAndShakeFollowsTheSetting) {
    start();
    std::vector<double> shakes;
    std::vector<std::string> maps;
    game->shake_requested.connect([&](double s) { shakes.push_back(s); });
    game->map_change_requested.connect(
        [&](const std::string& m, const std::string& p) { maps.push_back(m + "/" + p); });
    std::string toast_title;
    engine::Color toast_color;
    game->toast_requested.connect([&](const std::string& t, const std::string&, engine::Color c) {
        toast_title = t;
        toast_color = c;
    });
    game->shake(3.0);
    game->settings.screen_shake = false;
    // The setting is read at each call, so this second shake is dropped and only 3.0 arrives.
    game->shake(5.0);
    game->change_map("forest_1");
    game->change_map("village", "from_forest");
    // No colour is given, so the gold checked below is the default.
    game->toast("Mới", "nội dung");
    EXPECT_EQ(shakes, std::vector<double>{3.0});
    EXPECT_EQ(maps, (std::vector<std::string>{"forest_1/", "village/from_forest"}));
    EXPECT_EQ(toast_title, "Mới");
    EXPECT_EQ(toast_color, (engine::Color{1.0f, 0.85f, 0.35f}));
}

// The handler only stores the path and the callback. The test thus decides when the picture counts
// as written and can look at the state before that.
TEST_F(GameServiceTest, ScreenshotGoesToTheScreenshotsFolderWithALocalTimeStamp) {
    start();
    std::string asked;
    std::function<void(bool)> finish;
    game->set_screenshot_handler([&](const std::string& path, std::function<void(bool)> done) {
        asked = path;
        finish = std::move(done);
    });
    std::vector<std::string> messages;
    game->message_posted.connect([&](const std::string& m) { messages.push_back(m); });
    // The clock stands at midnight UTC, so an offset of seven hours has to give 07-00-00 in the
    // name.
    clock.set_utc_offset(7 * 3600);
    tree->push_input(engine::InputEvent::key(SDL_SCANCODE_F12, true, false, SDLK_F12));
    // The test has to stop here if the handler was not called, since calling an empty
    // std::function throws.
    ASSERT_TRUE(finish);
    EXPECT_EQ(asked, (file("screenshots") / "lomavia_2026-01-01T07-00-00.png").string());
    EXPECT_TRUE(std::filesystem::is_directory(file("screenshots")));
    EXPECT_TRUE(messages.empty()) << "the message follows the written picture";
    finish(true);
    EXPECT_EQ(messages, std::vector<std::string>{"Đã chụp màn hình: " + asked});
}

// The data folder used to be ".../Lomavia/Lomavia/", the name doubled. It is
// one folder now, and the first start moves the old folder's files up so the
// saves, settings and account stay.
TEST(DataFolder, OneFolderNamedAfterTheGameTakesInTheDoubledOne) {
    engine::test::TempDir home("data-home");
    const char* old_home = std::getenv("XDG_DATA_HOME");
    // The text is copied at once because setenv may invalidate the pointer that getenv returned.
    // Afterwards old_home serves only to tell whether the variable was set.
    const std::string kept = old_home ? old_home : "";
    ::setenv("XDG_DATA_HOME", home.path().c_str(), 1);
    const std::filesystem::path folder = home.path() / "Lomavia";
    test::write_file(folder / "Lomavia" / "save_1.json", "hero");
    test::write_file(folder / "Lomavia" / "patch" / "state.cfg", "state");
    test::write_file(folder / "Lomavia" / "settings.cfg", "old settings");
    test::write_file(folder / "settings.cfg", "new settings");  // written since: it stays

    // The folder is applied to a local object, so the global user files of the other tests stay
    // untouched.
    engine::UserFiles files;
    Game::use_data_folder(files);
    // Joining with an empty path adds a trailing separator, which the root is expected to carry.
    EXPECT_EQ(files.root(), std::filesystem::absolute(folder) / "");
    EXPECT_EQ(files.read_text("save_1.json"), "hero");
    EXPECT_EQ(files.read_text("patch/state.cfg"), "state");
    EXPECT_EQ(files.read_text("settings.cfg"), "new settings");
    EXPECT_EQ(test::read_file(folder / "Lomavia" / "settings.cfg"), "old settings") << "nothing is lost";
    EXPECT_FALSE(std::filesystem::exists(folder / "Lomavia" / "save_1.json"));

    // The file that lost to the newer one was what kept the old folder alive. With it gone, a
    // second call removes the folder and leaves the files moved earlier in place.
    std::filesystem::remove(folder / "Lomavia" / "settings.cfg");
    engine::UserFiles again;
    Game::use_data_folder(again);
    EXPECT_FALSE(std::filesystem::exists(folder / "Lomavia")) << "the emptied old folder goes";
    EXPECT_EQ(again.read_text("save_1.json"), "hero");

    // The environment belongs to the whole process, so the variable is put back, or unset if there
    // was none, for the tests that follow.
    if (old_home) {
        ::setenv("XDG_DATA_HOME", kept.c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
}

// Blanks are trimmed only at the ends and the whole name has to match: "  GM " is reserved, while
// "gm2" and "r oot" are not. An empty name is not reserved either.
TEST(GameNames, ReservedNamesIgnoreCaseAndSurroundingBlanks) {
    struct Case {
        const char* name;
        bool reserved;
    };
    const Case cases[] = {{"admin", true},      {"  GM ", true}, {"Moderator", true},
                          {"\tSystem\n", true}, {"gm2", false},  {"admin1", false},
                          {"r oot", false},     {"", false},     {"Lan", false}};
    for (const Case& c : cases) EXPECT_EQ(Game::is_reserved_name(c.name), c.reserved) << c.name;
}

}  // namespace
}  // namespace lomavia
