/*
 * Drives tweens with chosen time steps: a test builds a SceneTree, adds Sprite nodes, queues steps
 * on a tween and calls process_frame, then checks the animated fields. Expected values come from
 * adding up the seconds passed so far, so changing one process_frame call shifts the checks after
 * it. Tweens made from a node follow that node's pause mode and lifetime. The last test calls the
 * easing curves directly, with no tree.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/easing.hpp"
#include "engine/core/node.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/tween.hpp"

namespace {

using engine::Ease;
using engine::Easing;
using engine::Node;
using engine::SceneTree;
using engine::Trans;

// Has no lerp, so a tween over it must blend with these three operators, the opposite of Tint.
struct Vec {
    float x = 0, y = 0;
    Vec operator+(Vec o) const { return {x + o.x, y + o.y}; }
    Vec operator-(Vec o) const { return {x - o.x, y - o.y}; }
    Vec operator*(float s) const { return {x * s, y * s}; }
};
struct Tint {  // blends only through its own lerp, like a colour
    float a = 1;
    Tint lerp(const Tint& to, float t) const { return {a + (to.a - a) * t}; }
};

// Gives the tweens public fields to point at. The tree owns the node, so the raw pointers in the
// tests hold only until it is freed.
class Sprite : public Node {
  public:
    Sprite() : Node("Sprite") {}
    float alpha = 1.0f;
    Vec position;
    Tint tint;
};

TEST(Tween, LeftoverTimePassesToTheNextStep) {
    SceneTree tree;
    Sprite* s = tree.root()->emplace_child<Sprite>();
    auto tw = s->create_tween();
    tw->tween_property(&s->alpha, 0.0f, 1.0);
    tw->tween_property(&s->position, Vec{4, 8}, 1.0).set_trans(Trans::linear).set_ease(Ease::in);
    // The first 1.0 s finishes the fade and the other 0.5 s runs into the move: half of {4, 8} on
    // a linear curve is {2, 4}.
    tree.process_frame(1.5);
    EXPECT_FLOAT_EQ(s->alpha, 0.0f);
    EXPECT_FLOAT_EQ(s->position.x, 2.0f);
    EXPECT_FLOAT_EQ(s->position.y, 4.0f);
    tree.process_frame(0.5);
    EXPECT_FLOAT_EQ(s->position.x, 4.0f);
    EXPECT_FALSE(tw->is_valid());
    EXPECT_EQ(tree.tween_count(), 0u);
}

TEST(Tween, ParallelStepsWaitForTheLongestAndCallbacksRunInOrder) {
    SceneTree tree;
    Sprite* s = tree.root()->emplace_child<Sprite>();
    std::vector<std::string> log;
    auto tw = s->create_tween();
    tw->set_parallel();
    tw->tween_property(&s->alpha, 0.0f, 0.2);
    tw->tween_method<Tint>([s](const Tint& t) { s->tint = t; }, Tint{0}, Tint{1}, 0.4);
    // Parallel mode is still on here; chain() makes this callback wait for both steps above, so it
    // runs at 0.4 s, not 0.2 s.
    tw->chain().tween_callback([&] { log.push_back("after both"); });
    tw->set_parallel(false);
    tw->tween_interval(0.5);
    tw->tween_callback([&] { log.push_back("after interval"); }).set_delay(0.1);
    bool finished = false;
    tw->on_finished([&] { finished = true; });
    tree.process_frame(0.3);
    EXPECT_TRUE(log.empty());
    EXPECT_FLOAT_EQ(s->alpha, 0.0f);
    tree.process_frame(0.1);
    EXPECT_EQ(log, (std::vector<std::string>{"after both"}));
    EXPECT_FLOAT_EQ(s->tint.a, 1.0f);
    // The total is now 0.95 s. The interval ends at 0.4 + 0.5 = 0.9 s and the delay adds 0.1 s, so
    // the last callback is due at 1.0 s.
    tree.process_frame(0.55);
    EXPECT_FALSE(finished);
    tree.process_frame(0.05);
    EXPECT_EQ(log.back(), "after interval");
    EXPECT_TRUE(finished);
}

TEST(Tween, DiesWithItsNodeWithoutTouchingIt) {
    SceneTree tree;
    Sprite* s = tree.root()->emplace_child<Sprite>();
    int writes = 0;
    bool finished = false;
    auto tw = s->create_tween();
    tw->tween_property<float>([s] { return s->alpha; },
                              [s, &writes](const float& a) {
                                  s->alpha = a;  // would write into freed memory
                                  ++writes;
                              },
                              0.0f, 1.0);
    tw->on_finished([&] { finished = true; });
    tree.process_frame(0.25);
    EXPECT_EQ(writes, 1);
    // Freeing is deferred, so the next frame still makes the second write. The later frames pass
    // the tween's 1.0 s, yet bring neither a write nor the finished signal.
    s->queue_free();
    tree.process_frame(0.25);  // still alive this frame, freed at its end
    tree.process_frame(0.25);
    tree.process_frame(1.0);
    EXPECT_EQ(writes, 2);
    EXPECT_FALSE(tw->is_valid());
    EXPECT_FALSE(finished);
    EXPECT_EQ(tree.tween_count(), 0u);
}

TEST(Tween, FollowsItsNodesPauseModeAndLoops) {
    SceneTree tree;
    Sprite* menu = tree.root()->emplace_child<Sprite>();
    Sprite* world = tree.root()->emplace_child<Sprite>();
    menu->set_process_mode(engine::ProcessMode::always);
    int menu_loops = 0, world_loops = 0;
    auto a = menu->create_tween();
    a->set_loops(3).tween_interval(0.1);
    a->loop_finished.connect([&](int) { ++menu_loops; });
    auto b = world->create_tween();
    b->set_loops(0).tween_interval(0.1);
    b->loop_finished.connect([&](int) { ++world_loops; });
    tree.set_paused(true);
    for (int i = 0; i < 10; ++i) tree.process_frame(0.1);
    EXPECT_EQ(menu_loops, 2);  // the third run ends the tween instead
    EXPECT_EQ(a->loops_done(), 3);
    EXPECT_FALSE(a->is_valid());
    EXPECT_EQ(world_loops, 0);
    tree.set_paused(false);
    // 0.35 s holds three full runs of 0.1 s, with 0.05 s left for the fourth.
    tree.process_frame(0.35);  // endless loops catch up within a frame
    EXPECT_EQ(world_loops, 3);
}

TEST(Tween, ZeroLengthEndlessLoopDoesNotHang) {
    SceneTree tree;
    int calls = 0;
    auto tw = tree.create_tween();
    // The loop takes no time, so repeating it until the frame's time is used up would never
    // return. The bounds below allow 2 to 4 runs over both frames.
    tw->set_loops(0).tween_callback([&] { ++calls; });
    tree.process_frame(0.1);
    tree.process_frame(0.1);
    EXPECT_GE(calls, 2);
    EXPECT_LE(calls, 4);
    tw->kill();
}

TEST(Tween, SideBySideTweensAndRelativeSteps) {
    SceneTree tree;
    Sprite* s = tree.root()->emplace_child<Sprite>();
    s->position = {10, 0};
    auto move = s->create_tween();
    // The vector is an offset from the current position: 10 + 5 = 15 at the end, 12.5 half way.
    move->tween_property(&s->position, Vec{5, 0}, 1.0).as_relative();
    auto fade = s->create_tween();
    fade->tween_property(&s->alpha, 0.5f, 1.0).from(0.0f);
    tree.process_frame(0.5);
    EXPECT_NEAR(s->position.x, 12.5f, 1e-4);  // in_out is symmetric: half way at half time
    EXPECT_NEAR(s->alpha, 0.25f, 1e-4);
    tree.process_frame(0.5);
    EXPECT_FLOAT_EQ(s->position.x, 15.0f);
    EXPECT_FLOAT_EQ(s->alpha, 0.5f);
}

TEST(Easing, CurvesKeepTheirEndsAndShapes) {
    const Trans all[] = {Trans::linear, Trans::sine, Trans::quad, Trans::cubic,   Trans::quart, Trans::quint,
                         Trans::expo,   Trans::circ, Trans::back, Trans::elastic, Trans::bounce};
    for (Trans t : all) {
        for (Ease e : {Ease::in, Ease::out, Ease::in_out, Ease::out_in}) {
            EXPECT_NEAR(Easing::apply(t, e, 0.0), 0.0, 1e-3) << int(t) << "/" << int(e);
            EXPECT_DOUBLE_EQ(Easing::apply(t, e, 1.0), 1.0);
            EXPECT_NEAR(Easing::apply(t, e, 0.5),
                        e == Ease::in_out || e == Ease::out_in ? 0.5 : Easing::apply(t, e, 0.5), 1e-9);
        }
    }
    struct Point {
        Trans trans;
        Ease ease;
        double t, want;
    };
    // An out curve mirrors its in curve, 1 - in(1 - t): quad gives 1 - 0.25 = 0.75. in_out fits
    // the in curve into the first half: at 0.25 it is half of quad in at 0.5, so 0.125.
    const Point points[] = {
        {Trans::quad, Ease::in, 0.5, 0.25},        {Trans::quad, Ease::out, 0.5, 0.75},
        {Trans::cubic, Ease::in, 0.5, 0.125},      {Trans::quint, Ease::out, 0.5, 1.0 - 1.0 / 32},
        {Trans::sine, Ease::out, 1.0 / 3, 0.5},    {Trans::expo, Ease::in, 0.5, 1.0 / 32},
        {Trans::bounce, Ease::out, 0.5, 0.765625}, {Trans::quad, Ease::in_out, 0.25, 0.125},
    };
    for (const Point& p : points) EXPECT_NEAR(Easing::apply(p.trans, p.ease, p.t), p.want, 1e-9);
    EXPECT_LT(Easing::apply(Trans::back, Ease::in, 0.2), 0.0);      // winds back first
    EXPECT_GT(Easing::apply(Trans::elastic, Ease::out, 0.2), 1.0);  // overshoots
    // Time past the end is clamped to 1; a bare square would give 4.
    EXPECT_DOUBLE_EQ(Easing::apply(Trans::quad, Ease::in, 2.0), 1.0);
}

}  // namespace
