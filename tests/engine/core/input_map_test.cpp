/*
 * Drives the input layer from raw event to game node. Most tests feed hand-made events to an
 * InputMap and read back held state, edges and strength, which depend on the frame opened last
 * with begin_frame. The SdlInput tests fill SDL_Event structs and check what convert turns them
 * into, or pass them to handle and watch the tree's signals. The dispatch tests push events
 * through a SceneTree and log which stage and node saw them, then check how a press reaches
 * physics steps.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/input_map.hpp"
#include "engine/core/node.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/sdl_input.hpp"

namespace {

using engine::InputBinding;
using engine::InputEvent;
using engine::InputMap;
using engine::MouseButton;
using engine::SceneTree;

// Gives each test a fresh map with one action bound to several devices, four stick directions and
// a trigger, with frame 1 already open.
class InputMapTest : public ::testing::Test {
  protected:
    void SetUp() override {
        in.add_action("attack");
        in.action_add_binding("attack", InputBinding::key(SDL_SCANCODE_J));
        in.action_add_binding("attack", InputBinding::key(SDL_SCANCODE_SPACE));
        in.action_add_binding("attack", InputBinding::mouse(MouseButton::left));
        in.action_add_binding("attack", InputBinding::joy_button(SDL_CONTROLLER_BUTTON_X));
        for (auto [name, key, axis, sign] :
             {std::tuple{"left", SDL_SCANCODE_A, SDL_CONTROLLER_AXIS_LEFTX, -1},
              std::tuple{"right", SDL_SCANCODE_D, SDL_CONTROLLER_AXIS_LEFTX, 1},
              std::tuple{"up", SDL_SCANCODE_W, SDL_CONTROLLER_AXIS_LEFTY, -1},
              std::tuple{"down", SDL_SCANCODE_S, SDL_CONTROLLER_AXIS_LEFTY, 1}}) {
            // The stick directions get a dead zone of 0.2, while "attack" and "skill" keep the
            // default. The expected strengths below depend on this difference.
            in.add_action(name, 0.2f);
            in.action_add_binding(name, InputBinding::key(key));
            // Opposite directions share one axis and differ only in sign, so a single stick value
            // can press at most one of each pair.
            in.action_add_binding(name, InputBinding::joy_axis(axis, sign));
        }
        in.add_action("skill");
        in.action_add_binding("skill", InputBinding::joy_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1));
        in.begin_frame(frame);
    }
    // Increments first: SetUp opened frame 1, so the first call opens frame 2. Reusing a number
    // would blur which frame an edge belongs to.
    void next_frame() { in.begin_frame(++frame); }

    InputMap in;
    uint64_t frame = 1;
};

TEST_F(InputMapTest, JustPressedAndReleasedBelongToTheFrameOfTheChange) {
    in.feed(InputEvent::key(SDL_SCANCODE_J, true));
    EXPECT_TRUE(in.is_action_pressed("attack"));
    EXPECT_TRUE(in.is_action_just_pressed("attack"));
    next_frame();
    EXPECT_TRUE(in.is_action_pressed("attack"));
    EXPECT_FALSE(in.is_action_just_pressed("attack"));
    in.feed(InputEvent::key(SDL_SCANCODE_J, true, /*echo=*/true));  // key repeat: no new press
    EXPECT_FALSE(in.is_action_just_pressed("attack"));
    // The press came in frame 1 and this release in frame 2, so only the release edge is new here.
    in.feed(InputEvent::key(SDL_SCANCODE_J, false));
    EXPECT_TRUE(in.is_action_just_released("attack"));
    EXPECT_FALSE(in.is_action_pressed("attack"));

    next_frame();  // a tap inside one frame still counts as a press that frame
    in.feed(InputEvent::mouse_button(MouseButton::left, true));
    in.feed(InputEvent::mouse_button(MouseButton::left, false));
    EXPECT_TRUE(in.is_action_just_pressed("attack"));
    EXPECT_TRUE(in.is_action_just_released("attack"));
    // Both edges of the tap are remembered for the frame although nothing is held any more. Code
    // that looked only at the held state would miss the tap.
    EXPECT_FALSE(in.is_action_pressed("attack"));
}

TEST_F(InputMapTest, ActionHeldWhileAnyOfItsInputsIs) {
    in.feed(InputEvent::key(SDL_SCANCODE_J, true));
    // The binding names no pad, yet the event from device 3 matches it.
    in.feed(InputEvent::joy_button(SDL_CONTROLLER_BUTTON_X, true, 3));
    in.feed(InputEvent::key(SDL_SCANCODE_J, false));
    // J is up but X is still down. Holds are tracked per input, so one release must not end the
    // action.
    EXPECT_TRUE(in.is_action_pressed("attack"));
    in.feed(InputEvent::joy_button(SDL_CONTROLLER_BUTTON_X, false, 3));
    EXPECT_FALSE(in.is_action_pressed("attack"));
    // An action that was never added reads as not pressed instead of failing.
    EXPECT_FALSE(in.is_action_pressed("unknown"));
}

// A held key or button whose binding is taken off the action would never
// release it: its release no longer matches the action.
TEST_F(InputMapTest, UnbindingAHeldInputReleasesTheAction) {
    in.feed(InputEvent::mouse_button(MouseButton::left, true));
    in.feed(InputEvent::joy_button(SDL_CONTROLLER_BUTTON_X, true, 3));
    // Drops only the mouse's share of the hold. The pad press arrived separately and keeps the
    // action down until its own release.
    in.action_erase_binding("attack", InputBinding::mouse(MouseButton::left));
    EXPECT_TRUE(in.is_action_pressed("attack")) << "the pad still holds it";
    in.feed(InputEvent::joy_button(SDL_CONTROLLER_BUTTON_X, false, 3));
    EXPECT_FALSE(in.is_action_pressed("attack"));

    next_frame();
    in.feed(InputEvent::key(SDL_SCANCODE_J, true));
    // J is still down when its binding goes, so the map must end the press itself. It counts as a
    // release in the current frame, which is why just_released is true.
    in.action_erase_bindings("attack");
    EXPECT_FALSE(in.is_action_pressed("attack"));
    EXPECT_TRUE(in.is_action_just_released("attack"));

    in.action_add_binding("attack", InputBinding::key(SDL_SCANCODE_J));
    // A press made by code has no device behind it, so no release event would follow.
    // action_release_all has to clear it as well.
    in.action_press("attack");
    in.action_release_all("attack");
    EXPECT_FALSE(in.is_action_pressed("attack"));
}

TEST_F(InputMapTest, AxesPressPastTheDeadZoneOnTheirSide) {
    struct Case {
        int axis;
        float value;
        const char* action;
        bool pressed;
        float strength;
    };
    // Strength is the travel past the dead zone, scaled to the range that remains: 0.6 with a dead
    // zone of 0.2 gives (0.6 - 0.2) / (1 - 0.2) = 0.5. The same 0.6 gives "left" nothing, as it
    // lies on the other side of the axis.
    const Case cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTX, 0.1f, "right", false, 0.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, 0.6f, "right", true, 0.5f},
        {SDL_CONTROLLER_AXIS_LEFTX, 0.6f, "left", false, 0.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, -1.0f, "left", true, 1.0f},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.4f, "skill", false, 0.0f},  // dead zone 0.5
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f, "skill", true, 1.0f},
    };
    for (const Case& c : cases) {
        in.feed(InputEvent::joy_axis(c.axis, c.value));
        EXPECT_EQ(in.is_action_pressed(c.action), c.pressed) << c.action << " " << c.value;
        EXPECT_NEAR(in.get_action_strength(c.action), c.strength, 1e-5) << c.action << " " << c.value;
        // Centres the axis again. Several rows share the left stick, so a press left over from one
        // row would leak into the next.
        in.feed(InputEvent::joy_axis(c.axis, 0.0f));
        EXPECT_FALSE(in.is_action_pressed(c.action));
    }
}

TEST_F(InputMapTest, VectorIsNormalisedAndHasARoundDeadZone) {
    // Two keys at full strength make the raw vector (1, 1), of length 1.41. It is cut to length 1,
    // about 0.707 on each axis, so a diagonal is no faster than a straight line.
    in.feed(InputEvent::key(SDL_SCANCODE_D, true));
    in.feed(InputEvent::key(SDL_SCANCODE_S, true));
    engine::InputVector v = in.get_vector("left", "right", "up", "down");
    EXPECT_NEAR(std::hypot(v.x, v.y), 1.0, 1e-5);
    EXPECT_NEAR(v.x, v.y, 1e-6);
    // The keys must go first, or their full strength would hide the small stick values fed next.
    in.release_all();
    // Each axis alone is inside the 0.2 dead zone, but together they reach hypot(0.15, 0.15) =
    // 0.212. The vector must therefore come from the raw axis values, not from strengths already
    // cut to zero. Past the edge it starts small: (0.212 - 0.2) / 0.8 is about 0.015, hence the
    // 0.05 bound.
    in.feed(InputEvent::joy_axis(SDL_CONTROLLER_AXIS_LEFTX, 0.15f));
    in.feed(InputEvent::joy_axis(SDL_CONTROLLER_AXIS_LEFTY, 0.15f));
    v = in.get_vector("left", "right", "up", "down");  // length 0.21 < 0.2? no: just past it
    EXPECT_GT(v.x, 0.0f);
    EXPECT_LT(std::hypot(v.x, v.y), 0.05);
    in.feed(InputEvent::joy_axis(SDL_CONTROLLER_AXIS_LEFTY, 0.0f));
    v = in.get_vector("left", "right", "up", "down");  // 0.15 alone is inside
    EXPECT_EQ(v.x, 0.0f);
    EXPECT_EQ(v.y, 0.0f);
}

TEST_F(InputMapTest, SyntheticPressesAndRumble) {
    in.action_press("attack", 0.7f);
    EXPECT_TRUE(in.is_action_just_pressed("attack"));
    EXPECT_FLOAT_EQ(in.get_action_strength("attack"), 0.7f);
    in.action_release("attack");
    EXPECT_FALSE(in.is_action_pressed("attack"));

    std::vector<float> seen;
    in.set_rumble_handler([&](float weak, float strong, double seconds) {
        seen = {weak, strong, static_cast<float>(seconds)};
    });
    // The strong motor is clamped from 2.0 to 1.0 before the handler is called. The weak motor and
    // the duration are in range and pass through unchanged.
    in.start_rumble(0.3f, 2.0f, 0.25);
    EXPECT_EQ(seen, (std::vector<float>{0.3f, 1.0f, 0.25f}));
}

// Pad buttons and axes show the lower-case names SDL uses in its controller mappings. An axis also
// carries its sign, since the two sides of one stick are separate bindings.
TEST(InputNames, KeysAndBindingsHaveDisplayNames) {
    EXPECT_EQ(InputMap::key_name(SDL_SCANCODE_W), "W");
    EXPECT_EQ(InputMap::key_name(SDL_SCANCODE_SPACE), "Space");
    EXPECT_EQ(InputMap::binding_name(InputBinding::mouse(MouseButton::right)), "Mouse Right");
    EXPECT_EQ(InputMap::binding_name(InputBinding::joy_button(SDL_CONTROLLER_BUTTON_A)), "Pad a");
    EXPECT_EQ(InputMap::binding_name(InputBinding::joy_axis(SDL_CONTROLLER_AXIS_LEFTX, -1)), "Pad leftx-");
}

TEST(SdlInput, ConvertsKeysWheelAndPads) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    // The scancode is the place of the key on the board and the keycode is what the layout prints
    // there. Both must survive, because bindings go by the scancode.
    e.key.keysym.scancode = SDL_SCANCODE_Z;
    e.key.keysym.sym = SDLK_w;  // another layout: the logical key differs
    e.key.keysym.mod = KMOD_LSHIFT | KMOD_LCTRL;
    e.key.repeat = 1;
    auto out = engine::SdlInput::convert(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_EQ(out[0].code, SDL_SCANCODE_Z);
    EXPECT_EQ(out[0].keycode, SDLK_w);
    EXPECT_TRUE(out[0].echo);
    // Left Shift and left Ctrl come out as plain shift and ctrl, without the side.
    EXPECT_EQ(out[0].mods, (engine::KeyModifiers{.shift = true, .ctrl = true}));

    // SDL_Event is a union, so it is reset before it takes another type. Otherwise bytes of the
    // key event could be read as wheel fields.
    e = {};
    e.type = SDL_MOUSEWHEEL;
    // Only preciseY is set and the whole-step field stays zero, so the direction has to come from
    // the precise value. Negative is down.
    e.wheel.preciseY = -1.0f;
    out = engine::SdlInput::convert(e);
    ASSERT_EQ(out.size(), 2u);  // a press and a release of "wheel down"
    EXPECT_EQ(out[0].button, MouseButton::wheel_down);
    EXPECT_TRUE(out[0].pressed);
    EXPECT_FALSE(out[1].pressed);

    e = {};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // A signed 16-bit axis reaches one step further down than up. Dividing -32768 by 32767 would
    // land just below -1, so the low end has to come out as exactly -1.
    e.caxis.value = -32768;
    e.caxis.which = 2;
    out = engine::SdlInput::convert(e);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FLOAT_EQ(out[0].value, -1.0f);
    EXPECT_EQ(out[0].device, 2);

    e = {};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;  // a notification instead
    EXPECT_TRUE(engine::SdlInput::convert(e).empty());
}

// On a display with two drawable pixels to the point, a pointer lands where
// the picture under it was drawn.
TEST(SdlInput, PointersComeOutInDrawablePixels) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 20;
    // The window is 640 by 360 points with a scale of 2 on both axes, so the point (10, 20)
    // becomes pixel (20, 40).
    auto out = engine::SdlInput::convert(e, 640, 360, 2.0f, 2.0f);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FLOAT_EQ(out[0].x, 20.0f);
    EXPECT_FLOAT_EQ(out[0].y, 40.0f);

    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = 5;
    e.motion.y = 6;
    // Relative motion is scaled like the position: -1 point becomes -2 pixels.
    e.motion.xrel = 1;
    e.motion.yrel = -1;
    out = engine::SdlInput::convert(e, 640, 360, 2.0f, 2.0f);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FLOAT_EQ(out[0].x, 10.0f);
    EXPECT_FLOAT_EQ(out[0].rel_y, -2.0f);

    e = {};
    e.type = SDL_FINGERMOTION;
    // SDL gives finger positions as a fraction of the window, so they need its size as well as the
    // scale: 0.5 * 640 * 2 = 640, 0.25 * 360 * 2 = 180, and the move 0.1 * 640 * 2 = 128.
    e.tfinger.x = 0.5f;
    e.tfinger.y = 0.25f;
    e.tfinger.dx = 0.1f;
    out = engine::SdlInput::convert(e, 640, 360, 2.0f, 2.0f);
    ASSERT_EQ(out.size(), 1u);
    EXPECT_FLOAT_EQ(out[0].x, 640.0f);
    EXPECT_FLOAT_EQ(out[0].y, 180.0f);
    EXPECT_FLOAT_EQ(out[0].rel_x, 128.0f);
}

TEST(SdlInput, BackKeyFocusLossAndQuitBecomeNotifications) {
    SceneTree tree;
    engine::SdlInput sdl(tree);
    int back = 0, close = 0, paused = 0;
    tree.os().back_requested.connect([&] { ++back; });
    tree.os().close_requested.connect([&] { ++close; });
    tree.os().app_paused.connect([&] { ++paused; });
    tree.input().add_action("attack");
    // Pressed by code with no binding, so only a general release of the held actions can end it.
    tree.input().action_press("attack");
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.scancode = SDL_SCANCODE_AC_BACK;
    sdl.handle(e);
    e.type = SDL_APP_WILLENTERBACKGROUND;
    sdl.handle(e);
    EXPECT_FALSE(tree.input().is_action_pressed("attack"));  // nothing stays held
    // Connected after the background event, so the final count of 1 belongs to the window event
    // alone.
    int focus = 0;
    tree.os().focus_lost.connect([&] { ++focus; });
    tree.input().action_press("attack");
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // handle reports whether it used the event: losing focus is used, gaining it is not.
    EXPECT_TRUE(sdl.handle(e));
    EXPECT_FALSE(tree.input().is_action_pressed("attack"));
    e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
    EXPECT_FALSE(sdl.handle(e));
    e = {};
    e.type = SDL_QUIT;
    // Quitting does two things: it emits close_requested and leaves the tree marked to quit.
    sdl.handle(e);
    EXPECT_EQ(back, 1);
    EXPECT_EQ(paused, 1);
    EXPECT_EQ(focus, 1);
    EXPECT_EQ(close, 1);
    EXPECT_TRUE(tree.quit_requested());
}

// Records which stage saw an event; may mark it handled.
class InputProbe : public engine::Node {
  public:
    // The log is borrowed and shared by the probes, so it shows the order across nodes. It must
    // outlive them.
    InputProbe(std::string name, std::vector<std::string>* log, bool eat_input = false)
        : Node(std::move(name)), log_(log), eat_(eat_input) {}
    void _input(InputEvent&) override {
        log_->push_back("input:" + name());
        if (eat_) get_tree()->set_input_as_handled();
    }
    void _unhandled_input(InputEvent& e) override {
        log_->push_back("unhandled:" + name());
        // Only an event that presses "close" is marked handled; a release of the same key would
        // travel on to the next node.
        if (get_tree()->input().event_is_action_pressed(e, "close")) get_tree()->set_input_as_handled();
    }

  private:
    std::vector<std::string>* log_;
    bool eat_;
};

TEST(InputDispatch, InputThenInterfaceThenUnhandledUntilHandled) {
    // Declared before the tree and so destroyed after it, which keeps the probes' pointers valid
    // to the end.
    std::vector<std::string> log;
    SceneTree tree;
    tree.input().add_action("close");
    tree.input().action_add_binding("close", InputBinding::key(SDL_SCANCODE_ESCAPE));
    auto* world = tree.root()->add_child(std::make_unique<InputProbe>("world", &log));
    world->add_child(std::make_unique<InputProbe>("hero", &log));
    auto* paused_node = tree.root()->add_child(std::make_unique<InputProbe>("menu", &log));
    // Captured by reference, so the test can make the interface stage take events later without
    // installing it again.
    bool ui_eats = false;
    tree.set_gui_input_stage([&](InputEvent&) {
        log.push_back("ui");
        if (ui_eats) tree.set_input_as_handled();
    });

    // Nodes are asked last child first and children before their parent: menu, hero, world. The
    // menu handles the press in its unhandled stage, so hero and world get no second call.
    tree.push_action("close", true);  // synthetic, through the same path
    EXPECT_EQ(log,
              (std::vector<std::string>{"input:menu", "input:hero", "input:world", "ui", "unhandled:menu"}));
    EXPECT_TRUE(tree.input().is_action_pressed("close"));

    log.clear();
    ui_eats = true;
    // The interface takes this event, so no unhandled call follows at all.
    tree.push_input(InputEvent::key(SDL_SCANCODE_ESCAPE, false));
    EXPECT_EQ(log, (std::vector<std::string>{"input:menu", "input:hero", "input:world", "ui"}));

    log.clear();
    tree.set_paused(true);
    // World and hero keep their default mode and fall silent while the tree is paused. The
    // interface stage does not depend on the pause.
    paused_node->set_process_mode(engine::ProcessMode::when_paused);
    tree.push_input(InputEvent::key(SDL_SCANCODE_ESCAPE, true));
    EXPECT_EQ(log, (std::vector<std::string>{"input:menu", "ui"}));  // the paused world hears nothing
}

// Stores one answer per physics step, so the length of the list also tells how many steps ran.
class PhysicsReader : public engine::Node {
  public:
    PhysicsReader() : Node("Reader") {}
    void _physics_process(double) override {
        seen.push_back(get_tree()->input().is_action_just_pressed("attack"));
    }
    std::vector<bool> seen;
};

TEST(InputDispatch, PhysicsStepsSeeAPressThatArrivedInAFrameWithoutSteps) {
    SceneTree tree;
    tree.input().add_action("attack");
    tree.input().action_add_binding("attack", InputBinding::key(SDL_SCANCODE_J));
    auto* reader = tree.root()->add_child(std::make_unique<PhysicsReader>());
    // The frame is opened by hand so that the event can arrive between its opening and its run.
    tree.begin_frame();
    tree.push_input(InputEvent::key(SDL_SCANCODE_J, true));
    tree.run_frame(1.0 / 240);  // a fast display: no physics step this frame
    EXPECT_TRUE(reader->seen.empty());
    EXPECT_TRUE(tree.input().is_action_just_pressed("attack"));
    // The 1/240 s left over plus 2/60 s makes 2.25 steps, so two run and a quarter is carried. The
    // last call adds the third step. The press has to wait for the first step although its display
    // frame is over, and must then be spent.
    tree.process_frame(2.0 / 60);  // two steps: only the first sees the press
    tree.process_frame(1.0 / 60);
    EXPECT_EQ(reader->seen, (std::vector<bool>{true, false, false}));
    EXPECT_FALSE(tree.input().is_action_just_pressed("attack"));
}

}  // namespace
