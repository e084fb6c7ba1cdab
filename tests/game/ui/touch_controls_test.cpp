// The touch layer driven through the engine's event dispatch: the stick
// presses the move actions with its deflection and walks a real hero,
// short taps send the hero walking, the round buttons and bound slots press
// their actions, and focus loss or hiding lets everything go.
#include "game/ui/touch_controls.hpp"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/physics/physics_space.hpp"
#include "engine/render/camera_2d.hpp"
#include "engine/ui/button.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/player.hpp"
#include "game/ui/round_button.hpp"
#include "game/ui/touch_stick.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

using engine::InputEvent;
using engine::Vector2;

// Every action event that goes through the tree, in order.
class ActionLog : public engine::Node {
  public:
    ActionLog() : Node("ActionLog") {}
    std::vector<std::pair<std::string, bool>> events;
    void _input(InputEvent& event) override {
        // Other kinds of events are passed over, so the list holds just the presses and releases
        // of actions, in the order the tree delivered them.
        if (event.kind == engine::InputKind::action) events.emplace_back(event.action, event.pressed);
    }
};

class TouchControlsTest : public test::UiFixture {
  protected:
    // Builds a small world in the order the touch layer needs: the touch rule first, then a real
    // archer inside a physics space, the game's pointer to him, and the touch layer last. The
    // closing step gives the new nodes a frame before the first finger lands.
    void SetUp() override {
        test::UiFixture::SetUp();
        game->settings.touch_controls = true;
        game->keys().apply_touch_rule(true);  // a click is no attack input
        auto scene = std::make_unique<engine::Node>("Main");
        auto* space = scene->add_child(std::make_unique<engine::PhysicsSpace>());
        auto p = std::make_unique<Player>();
        p->set_class("archer");
        p->recalc_stats(true);
        p->position = {400, 400};
        // The tree takes ownership of the hero; the fixture keeps the bare pointer that add_child
        // returns.
        hero = space->add_child(std::move(p));
        tree->root()->add_child(std::move(scene));
        game->player = hero;
        actions = tree->root()->add_child(std::make_unique<ActionLog>());
        touch = layer->add_child(std::make_unique<TouchControls>());
        step();
    }

    void finger(int index, Vector2 at, bool down) {
        tree->push_input(InputEvent::touch(index, down, at.x, at.y));
    }
    // The movement since the last event is sent as 0, 0, so the layer has to work from the
    // finger's position alone.
    void drag(int index, Vector2 at) { tree->push_input(InputEvent::drag(index, at.x, at.y, 0, 0)); }
    float strength(const char* action) const { return tree->input().get_action_strength(action); }
    bool pressed(const char* action) const { return tree->input().is_action_pressed(action); }
    bool any_move_pressed() const {
        for (const char* a : {"move_left", "move_right", "move_up", "move_down"})
            if (pressed(a)) return true;
        return false;
    }
    HeroMotor& motor() { return *hero->motor(); }
    // The layout point where the hero stands on screen.
    Vector2 hero_on_screen() const { return TouchControls::world_to_layout(hero->get_global_position()); }

    Player* hero = nullptr;
    ActionLog* actions = nullptr;
    TouchControls* touch = nullptr;
    const Vector2 in_zone{200.0f, 450.0f};
};

TEST_F(TouchControlsTest, StickPressesTheMoveActionsWithItsDeflection) {
    // The ring has a radius of 70, so strength is the offset divided by 70: 14 gives 0.2 and 35
    // gives 0.5, while 100 is held at 1 with the knob at 70. In the last case 10 / 70 = 0.14
    // sideways is too small to count, though the knob still follows the finger to √(10² + 60²) =
    // 60.83.
    struct Case {
        Vector2 offset;
        float left, right, up, down;
        float knob_distance;
    } cases[] = {
        {{10, 0}, 0, 0, 0, 0, 0},                    // inside the tap slack: nothing yet
        {{14, 0}, 0, 0.2f, 0, 0, 14},                // just out of it
        {{100, 0}, 0, 1, 0, 0, 70},                  // clamped to the ring
        {{0, -35}, 0, 0, 0.5f, 0, 35},               // half up
        {{-49, 49}, 0.7f, 0, 0, 0.7f, 69.3f},        // down-left
        {{10, 60}, 0, 0, 0, 60.0f / 70.0f, 60.83f},  // a small sideways part is no input
    };
    for (const Case& c : cases) {
        finger(0, in_zone, true);
        drag(0, in_zone + c.offset);
        EXPECT_NEAR(strength("move_left"), c.left, 1e-4) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(strength("move_right"), c.right, 1e-4) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(strength("move_up"), c.up, 1e-4) << c.offset.x << "," << c.offset.y;
        EXPECT_NEAR(strength("move_down"), c.down, 1e-4) << c.offset.x << "," << c.offset.y;
        EXPECT_TRUE(touch->is_stick_active());
        // The stick centres itself where the finger came down, not at a fixed spot.
        EXPECT_EQ(touch->stick()->centre(), in_zone);
        EXPECT_NEAR(touch->stick()->knob().distance_to(in_zone), c.knob_distance, 0.01f);
        // Right and down are positive, so each axis is the difference of its two actions.
        EXPECT_NEAR(touch->stick_vector().x, c.right - c.left, 1e-4);
        EXPECT_NEAR(touch->stick_vector().y, c.down - c.up, 1e-4);
        finger(0, in_zone + c.offset, false);
        EXPECT_FALSE(touch->is_stick_active());
        EXPECT_FALSE(any_move_pressed()) << "lifting the finger lets go of all four";
        step();
    }
}

TEST_F(TouchControlsTest, TurningTheStickReleasesTheOldDirectionFirst) {
    finger(0, in_zone, true);
    drag(0, in_zone + Vector2(50, 0));
    // Drops the first press to the right, so that the list holds only what the turn itself sends.
    actions->events.clear();
    drag(0, in_zone + Vector2(-50, 0));
    using E = std::pair<std::string, bool>;
    // Release comes before press, so the two opposite directions are never held together, not even
    // between two events.
    EXPECT_EQ(actions->events, (std::vector<E>{{"move_right", false}, {"move_left", true}}));
    finger(0, in_zone + Vector2(-50, 0), false);
}

TEST_F(TouchControlsTest, HoldingTheStickWalksTheHeroAndLiftingStopsIt) {
    const Vector2 start = hero->position;
    finger(0, in_zone, true);
    drag(0, in_zone + Vector2(100, 0));
    frames(60);
    EXPECT_NEAR(hero->position.x - start.x, 84.5f, 3.0f) << "full deflection walks at the hero's speed";
    EXPECT_NEAR(hero->position.y, start.y, 0.5f);
    finger(0, in_zone + Vector2(100, 0), false);
    // Two frames let the hero come to rest before his place is noted; after that he must not move
    // at all.
    frames(2);
    const Vector2 stopped = hero->position;
    frames(30);
    EXPECT_EQ(hero->position, stopped);
    EXPECT_FALSE(motor().walking()) << "a stick drag is never a tap";
}

TEST_F(TouchControlsTest, ASecondFingerInTheStickAreaIsIgnored) {
    finger(0, in_zone, true);
    drag(0, in_zone + Vector2(100, 0));
    // This finger comes down inside the stick area, moves and lifts while the first one holds the
    // stick. Events are told apart by finger index, so neither the centre nor the knob may follow
    // it.
    finger(1, {400, 500}, true);
    drag(1, {300, 300});
    finger(1, {300, 300}, false);
    EXPECT_TRUE(touch->is_stick_active());
    EXPECT_FLOAT_EQ(strength("move_right"), 1.0f);
    EXPECT_EQ(touch->stick()->knob(), in_zone + Vector2(70, 0));
    // Lifted back at the centre, not where it was dragged to: the release counts wherever it
    // happens.
    finger(0, in_zone, false);
    EXPECT_FALSE(any_move_pressed());
}

// In the stick area and on the open world alike: short and still is a tap.
TEST_F(TouchControlsTest, AShortStillTouchSendsTheHeroWalkingThere) {
    // Two sets of limits are pinned. In the stick area 13 pixels are still a tap and 14 are a
    // drag, and 0.35 s is short enough but 0.4 s is not. On the open world 14 pixels pass and 15
    // do not, and 0.3 s passes but 0.36 s does not.
    struct Case {
        Vector2 at;
        Vector2 moved;
        double seconds;
        bool walks;
    } cases[] = {
        {in_zone, {0, 0}, 0.3, true},      {in_zone, {13, 0}, 0.35, true},
        {in_zone, {0, 0}, 0.4, false},     {in_zone, {14, 0}, 0.1, false},
        {{800, 200}, {0, 0}, 0.3, true},   {{800, 200}, {14, 0}, 0.1, true},
        {{800, 200}, {15, 0}, 0.1, false}, {{800, 200}, {0, 0}, 0.36, false},
    };
    for (const Case& c : cases) {
        // Ends the walk from the case before, which would otherwise read as this case's tap.
        motor().cancel_walk();
        step();
        // Where the hero should go: the world point under the release, in the
        // camera's zoom (layout pixels per world pixel) from the hero.
        const Vector2 release = c.at + c.moved;
        finger(0, c.at, true);
        // Half the time passes before the move and half after it, and no frame runs in between, so
        // the hero stays where he is for the whole touch.
        clock.advance(c.seconds / 2);
        drag(0, release);
        clock.advance(c.seconds / 2);
        // Read before the finger lifts, because the target is worked out from where the hero
        // stands at that moment.
        const Vector2 hero_screen = hero_on_screen();
        finger(0, release, false);
        const std::string label = std::to_string(c.at.x) + " moved " + std::to_string(c.moved.x) + " after " +
                                  std::to_string(c.seconds);
        ASSERT_EQ(motor().walking(), c.walks) << label;
        if (!c.walks) continue;
        const float zoom = motor().camera()->zoom.x;
        // Layout pixels divided by the zoom give world units: at a zoom of 2, a release 100 pixels
        // right of the hero means a target 50 units to his right.
        const Vector2 want = hero->get_global_position() + (release - hero_screen) / zoom;
        EXPECT_LT(motor().move_target().distance_to(want), 0.5f) << label;
        EXPECT_FALSE(any_move_pressed()) << label;
    }
}

TEST_F(TouchControlsTest, RoundButtonsHoldTheirActionsAndCountASlackRing) {
    // The attack button's centre is at x = 1186 and its reach is 54 + 6 = 60. A finger 60 away
    // still presses it, while one 61 away misses, falls through to the world and counts as a tap
    // there.
    struct Case {
        const char* action;
        Vector2 at;
        bool presses;
    } cases[] = {
        {"attack", {1186 - 60, 540}, true},   // 54 + 6 px
        {"attack", {1186 - 61, 540}, false},  // just outside: a tap on the world
        {"dash", {1066, 588}, true},         {"interact", {1080, 488 + 36}, true},
        {"next_target", {1176, 446}, true},  {"mount", {992 + 34, 520}, true},
        {"close", {1100, 422}, true},
    };
    for (const Case& c : cases) {
        motor().cancel_walk();
        step();
        finger(3, c.at, true);
        EXPECT_EQ(pressed(c.action), c.presses) << c.action << " at " << c.at.x;
        EXPECT_EQ(touch->button(c.action)->held(), c.presses) << c.action;
        // The action has to stay down for as long as the finger does, not fire once and end.
        frames(10);
        EXPECT_EQ(pressed(c.action), c.presses) << "held while the finger stays: " << c.action;
        finger(3, c.at, false);
        EXPECT_FALSE(pressed(c.action)) << c.action;
        EXPECT_FALSE(touch->button(c.action)->held()) << c.action;
        // A touch that misses the button sends the hero walking, and one that hits it must not, so
        // the two results are exact opposites.
        EXPECT_EQ(motor().walking(), !c.presses) << "a tap on a button never walks: " << c.action;
    }
}

TEST_F(TouchControlsTest, OnlyRealTouchesAndTheRealMouseCountAsPresses) {
    // The same click at the same place as the real one, differing only in the flag that marks it
    // as made from a touch.
    auto emulated = InputEvent::mouse_button(engine::MouseButton::left, true, 1186, 540);
    emulated.emulated = true;
    // The expected state is 1 for a press, 0 for a release and -1 for an event that is neither,
    // which covers the right button, drags and plain mouse motion.
    struct Case {
        InputEvent event;
        int state;
    } cases[] = {
        {InputEvent::touch(2, true, 1186, 540), 1},
        {InputEvent::touch(2, false, 1186, 540), 0},
        {InputEvent::mouse_button(engine::MouseButton::left, true, 1186, 540), 1},
        {InputEvent::mouse_button(engine::MouseButton::left, false, 1186, 540), 0},
        {emulated, -1},
        {InputEvent::mouse_button(engine::MouseButton::right, true, 1186, 540), -1},
        {InputEvent::drag(2, 1186, 540, 1, 0), -1},
        {InputEvent::mouse_motion(1186, 540, 1, 0), -1},
    };
    for (const Case& c : cases) EXPECT_EQ(TouchControls::press_state(c.event), c.state);

    // The platform sends a finger twice, as a touch and as a made-up mouse
    // click: the button counts it once, and the real mouse works too.
    tree->push_input(emulated);
    EXPECT_FALSE(pressed("attack"));
    click({1186, 540});
    using E = std::pair<std::string, bool>;
    // The full list matters: one press and one release, both from the real click. The made-up
    // click sent before it must leave no entry.
    EXPECT_EQ(actions->events, (std::vector<E>{{"attack", true}, {"attack", false}}));
}

TEST_F(TouchControlsTest, ABoundSlotPressesItsActionInsteadOfClicking) {
    auto* slot = layer->add_child(std::make_unique<engine::Button>("1"));
    slot->set_position({700, 640});
    slot->set_size({60, 60});
    slot->mouse_filter = engine::MouseFilter::ignore;  // as the HUD leaves it
    int clicks = 0;
    slot->pressed.connect(slot, [&clicks] { ++clicks; });
    // From here on a touch on the slot drives the skill's action. The button's own pressed signal
    // must stay silent, or one touch would trigger the slot twice.
    TouchControls::bind_action(*slot, "skill_1");
    step();
    // The middle of the slot, which covers 700 to 760 across and 640 to 700 down.
    finger(4, {730, 670}, true);
    EXPECT_TRUE(pressed("skill_1"));
    finger(4, {730, 670}, false);
    EXPECT_FALSE(pressed("skill_1"));
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(motor().walking()) << "the slot took the touch";
}

TEST_F(TouchControlsTest, LosingFocusLetsGoOfTheStickAndTheButtons) {
    finger(0, in_zone, true);
    drag(0, in_zone + Vector2(0, 100));
    finger(1, {1186, 540}, true);
    ASSERT_TRUE(pressed("move_down"));
    ASSERT_TRUE(pressed("attack"));
    // Both fingers are still down and no release event follows, so the layer has to let go of
    // everything by itself or the actions would stay held.
    tree->os().notify_focus_lost();
    EXPECT_FALSE(touch->is_stick_active());
    EXPECT_FALSE(touch->button("attack")->held());
    EXPECT_FALSE(any_move_pressed());
    EXPECT_FALSE(pressed("attack"));
    // The fingers' later events start nothing again.
    drag(0, in_zone + Vector2(0, 120));
    EXPECT_FALSE(any_move_pressed());
}

TEST_F(TouchControlsTest, AHiddenLayerTakesNoTouches) {
    finger(0, in_zone, true);
    drag(0, in_zone + Vector2(100, 0));
    finger(1, {1186, 540}, true);
    // Hiding in the middle of a touch has to release what is held, just as losing focus does.
    touch->hide();
    EXPECT_FALSE(touch->is_stick_active());
    EXPECT_FALSE(any_move_pressed());
    EXPECT_FALSE(pressed("attack"));
    // Both fingers lift only after the layer is hidden, so the late releases must neither press
    // nor start anything.
    finger(0, in_zone, false);
    finger(1, {1186, 540}, false);
    step();
    // One point each for the stick area, the open world and the attack button, the three places
    // where a visible layer would answer.
    for (Vector2 at : {in_zone, Vector2(800, 200), Vector2(1186, 540)}) {
        finger(2, at, true);
        finger(2, at, false);
        EXPECT_FALSE(motor().walking()) << at.x;
    }
    EXPECT_FALSE(pressed("attack"));
    // No touch may be left waiting to become a tap, or it could still send the hero off once the
    // layer is shown again.
    EXPECT_EQ(touch->watched_taps(), 0u);
}

}  // namespace
}  // namespace lomavia
