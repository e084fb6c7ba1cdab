#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/engine_args.hpp"
#include "engine/core/main_loop.hpp"
#include "engine/core/os.hpp"

namespace {

using engine::EngineArgs;

TEST(EngineArgs, EngineOptionsAreKeptApartFromUserArguments) {
    const char* argv[] = {"lomavia",  "--api=https://x.example", "--headless",
                          "--online", "--quit-after=30",         "--update-test"};
    // This overload takes the program name from the first entry, and it does not reappear among
    // the user arguments. The vector overload below starts directly with options.
    EngineArgs a = EngineArgs::parse(6, argv);
    EXPECT_TRUE(a.headless);
    EXPECT_EQ(a.quit_after, 30);
    EXPECT_EQ(a.executable, "lomavia");
    EXPECT_EQ(a.user_args,
              (std::vector<std::string>{"--api=https://x.example", "--online", "--update-test"}));
    EXPECT_TRUE(a.errors.empty());

    EngineArgs bad = EngineArgs::parse(
        std::vector<std::string>{"--quit-after=ten", "--quit-after=-1", "--", "--headless"});
    EXPECT_FALSE(bad.headless);  // after "--" it belongs to the program
    // This is the default for "no limit", not the "-1" from the list: both values were rejected
    // and counted as errors.
    EXPECT_EQ(bad.quit_after, -1);
    EXPECT_EQ(bad.errors.size(), 2u);
    EXPECT_EQ(bad.user_args, (std::vector<std::string>{"--headless"}));
}

// Counts the calls the loop makes. It claims to pace the frames itself but never blocks, which the
// sleep test below relies on.
class CountingPlatform : public engine::Platform {
  public:
    void poll_events(engine::SceneTree& tree) override {
        ++polls;
        // Notes the tree's frame number during the poll, to show whether the counter moves before
        // or after events are read.
        frame_at_poll = tree.frame_count();
    }
    void draw(engine::SceneTree&) override { ++draws; }
    void present() override { ++presents; }
    bool paces_frames() const override { return true; }
    int polls = 0, draws = 0, presents = 0;
    uint64_t frame_at_poll = 0;
};

TEST(MainLoop, HeadlessStepsAndQuitAfter) {
    engine::SceneTree tree;
    engine::MainLoop loop(tree);
    const char* argv[] = {"lomavia", "--headless", "--quit-after=5", "--online"};
    loop.apply_args(EngineArgs::parse(4, argv));
    EXPECT_TRUE(tree.os().has_feature("headless"));
    EXPECT_EQ(tree.os().user_args(), (std::vector<std::string>{"--online"}));
    EXPECT_EQ(loop.run(), 0);
    EXPECT_EQ(loop.frames_run(), 5u);
    EXPECT_NEAR(tree.game_time(), 5.0 / 60.0, 1e-12);  // fixed steps, not wall time
}

// Without a frame count a headless run lasts until asked to quit, so it
// sleeps to the target rate instead of spinning; with one it races through.
TEST(MainLoop, HeadlessRunIsPacedOnlyWithoutAFrameCount) {
    struct Case {
        std::vector<const char*> argv;
        bool paced;
    } cases[] = {{{"lomavia", "--headless"}, true}, {{"lomavia", "--headless", "--quit-after=3"}, false}};
    for (Case& c : cases) {
        engine::SceneTree tree;
        engine::MainLoop loop(tree);
        loop.apply_args(EngineArgs::parse(static_cast<int>(c.argv.size()), c.argv.data()));
        // Only asks for the decision and does not call run, because the first case has no frame
        // count and would not end by itself.
        EXPECT_EQ(loop.paces_headless(), c.paced) << c.argv.size();
    }
}

TEST(MainLoop, PlatformIsPolledDrawnAndPresentedEachFrame) {
    engine::SceneTree tree;
    CountingPlatform platform;
    engine::MainLoop loop(tree);
    loop.set_platform(&platform);  // the window owner plugs in after the fact
    EXPECT_FALSE(loop.is_headless());
    EXPECT_FALSE(tree.os().has_feature("headless"));
    // Three steps of 0.5 s each, hence the 1.5 s of game time below.
    loop.step_frames(3, 0.5);
    EXPECT_EQ(platform.polls, 3);
    EXPECT_EQ(platform.draws, 3);
    EXPECT_EQ(platform.presents, 3);
    EXPECT_EQ(platform.frame_at_poll, 3u);  // events belong to the frame being run
    EXPECT_NEAR(tree.game_time(), 1.5, 1e-12);
    // After a quit request step_frames does no more work, so the poll count stays at 3, and run
    // returns the code given here.
    tree.quit(7);
    loop.step_frames(3);
    EXPECT_EQ(platform.polls, 3);
    EXPECT_EQ(loop.run(), 7);
}

TEST(MainLoop, SleepsEvenWhenAVsyncPlatformDoesNotBlock) {
    engine::SceneTree tree;
    CountingPlatform platform;  // claims vsync, returns at once
    engine::MainLoop loop(tree, &platform);
    loop.set_quit_after(24);
    // 24 frames have 23 gaps between them, so the bound is 23 / 240, about 0.096 s. It is only a
    // lower bound, so a slow machine cannot fail it.
    auto start = std::chrono::steady_clock::now();
    loop.run();
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // 24 frames at no more than four times 60 per second take 0.1 s at least.
    EXPECT_GE(seconds, 23.0 / (60 * engine::MainLoop::kVsyncBackstopFactor));
    EXPECT_EQ(platform.presents, 24);
}

// Just remembers the mode, so the test can see that Os passes both the setting and the question on
// to its host.
class FakeWindow : public engine::WindowHost {
  public:
    void set_window_mode(engine::WindowMode m) override { mode = m; }
    engine::WindowMode window_mode() const override { return mode; }
    engine::WindowMode mode = engine::WindowMode::windowed;
};

TEST(Os, LinksWindowModesAndFeatures) {
    engine::Os os;
    os.set_headless(true);  // nothing really opens
    EXPECT_TRUE(os.open_url("https://example.org/help"));
    EXPECT_EQ(os.last_opened_url(), "https://example.org/help");
    // Refused are schemes other than web links, a bare path, and a web link with a line break in
    // it. A refusal must also leave the last opened link as it was.
    for (const char* refused :
         {"file:///etc/passwd", "javascript:alert(1)", "/usr/bin/xterm", "https://a\nb"})
        EXPECT_FALSE(os.open_url(refused)) << refused;
    EXPECT_EQ(os.last_opened_url(), "https://example.org/help");

    FakeWindow window;
    os.set_window_host(&window);
    os.set_window_mode(engine::WindowMode::fullscreen);
    EXPECT_EQ(window.mode, engine::WindowMode::fullscreen);
    EXPECT_EQ(os.window_mode(), engine::WindowMode::fullscreen);

    // Exactly one of the two holds, whichever machine runs the test.
    EXPECT_NE(os.has_feature("pc"), os.has_feature("mobile"));
    // Replaces the detected features, so mobile behaviour can be tested on a desktop.
    os.set_features({"mobile", "android"});
    EXPECT_TRUE(os.has_feature("android"));
    os.set_touchscreen_override(true);
    EXPECT_TRUE(os.has_touchscreen());

    os.set_restart_on_exit(true, {"--online"});
    EXPECT_TRUE(os.restart_on_exit());
    // Turning the restart off also drops the arguments stored for it.
    os.set_restart_on_exit(false);
    EXPECT_TRUE(os.restart_args().empty());
}

}  // namespace
