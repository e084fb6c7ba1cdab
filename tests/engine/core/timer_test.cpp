/*
 * Checks one-off timers made by the tree and repeating Timer nodes, both advanced by
 * process_frame. Each test moves time forward in fixed steps through run and then looks at what
 * has fired. The clock decides whether time scale applies, and the pause setting or the owning
 * node decides whether a pause holds the timer back.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/node.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/timer.hpp"

namespace {

using engine::Node;
using engine::ProcessMode;
using engine::SceneTree;
using engine::TimerClock;
using engine::TimerOptions;
using engine::TimerPause;

// The small margin stops rounding from adding a frame: ten steps of 0.1 sum to 0.9999999999999999,
// which is still below 1.0.
void run(SceneTree& tree, double seconds, double dt = 0.1) {
    for (double t = 0.0; t < seconds - 1e-9; t += dt) tree.process_frame(dt);
}

TEST(SceneTreeTimer, NeverFiresForAFreedOwner) {
    SceneTree tree;
    Node* enemy = tree.root()->emplace_child<Node>("Enemy");
    int fired = 0;
    auto timer = tree.create_timer(enemy, 0.5, [&] { ++fired; });
    timer->timeout.connect([&] { ++fired; });
    // The owner goes at the end of the first frame, well before 0.5 s. Both the callback and the
    // signal must stay silent, and the tree drops the timer while the test's handle stays usable.
    enemy->queue_free();
    run(tree, 1.0);
    EXPECT_EQ(fired, 0);
    EXPECT_TRUE(timer->is_done());
    EXPECT_EQ(tree.timer_count(), 0u);
}

TEST(SceneTreeTimer, FiresOnceAfterItsTime) {
    SceneTree tree;
    int callback = 0, signal = 0;
    auto timer = tree.create_timer(0.35, [&] { ++callback; });
    timer->timeout.connect([&] { ++signal; });
    // Three frames leave 0.05 s, so the timer fires on the fourth, at 0.4 s.
    run(tree, 0.3);
    EXPECT_EQ(callback, 0);
    EXPECT_NEAR(timer->time_left(), 0.05, 1e-9);
    run(tree, 1.0);
    EXPECT_EQ(callback, 1);
    EXPECT_EQ(signal, 1);
    auto cancelled = tree.create_timer(0.1, [&] { ++callback; });
    cancelled->cancel();
    run(tree, 0.5);
    EXPECT_EQ(callback, 1);
}

TEST(SceneTreeTimer, GameTimeStandsStillWhilePausedRealTimeDoesNot) {
    SceneTree tree;
    bool game_fired = false, real_fired = false, owned_fired = false;
    Node* service = tree.root()->emplace_child<Node>("Service");
    service->set_process_mode(ProcessMode::always);
    tree.create_timer(1.0, [&] { game_fired = true; });
    tree.create_timer(1.0, [&] { real_fired = true; },
                      {.clock = TimerClock::real, .pause = TimerPause::always});
    service->create_timer(1.0, [&] { owned_fired = true; });  // follows its owner: always
    tree.set_paused(true);
    run(tree, 2.0);
    EXPECT_FALSE(game_fired);
    EXPECT_TRUE(real_fired);
    EXPECT_TRUE(owned_fired);
    tree.set_paused(false);
    // The two paused seconds don't count, so a full second is still needed.
    run(tree, 1.0);
    EXPECT_TRUE(game_fired);
}

TEST(SceneTreeTimer, TimeScaleStretchesGameTimersOnly) {
    SceneTree tree;
    // At this scale one game second takes 1 / 0.05 = 20 real seconds, so 25 are run. The tolerance
    // below is one frame plus a little rounding.
    tree.set_time_scale(0.05);
    double game_at = -1.0, real_at = -1.0;
    tree.create_timer(1.0, [&] { game_at = tree.real_time(); });
    tree.create_timer(1.0, [&] { real_at = tree.real_time(); }, {.clock = TimerClock::real});
    run(tree, 25.0, 0.05);
    EXPECT_NEAR(real_at, 1.0, 0.051);
    EXPECT_NEAR(game_at, 20.0, 0.051);  // twenty times slower
}

// The time past each deadline is carried into the next round. Restarting from the firing frame
// would give 0.3, 0.6 and 0.9, three times instead of four.
TEST(TimerNode, RepeatsWithoutDriftAndStopsWhenOneShot) {
    SceneTree tree;
    auto* repeating = tree.root()->emplace_child<engine::Timer>(0.25, false);
    auto* once = tree.root()->emplace_child<engine::Timer>(0.25, true);
    int repeats = 0, onces = 0;
    repeating->timeout.connect([&] { ++repeats; });
    once->timeout.connect([&] { ++onces; });
    repeating->start();
    once->start();
    run(tree, 1.0, 0.1);  // 10 frames of 0.1: fires at 0.3, 0.5, 0.8, 1.0
    EXPECT_EQ(repeats, 4);
    EXPECT_EQ(onces, 1);
    EXPECT_TRUE(once->is_stopped());
    tree.set_paused(true);
    run(tree, 1.0);
    EXPECT_EQ(repeats, 4);  // a pausable node's timer waits
}

}  // namespace
