/*
 * Follows pointer events from push_input() to the control that should get them, and on to the
 * unhandled stage if no control stops them. Probe controls record what they receive, and a node at
 * the tree's root counts the clicks and touches left over. The tests cover stacking order, mouse
 * filters, custom and clipped hit areas, capture during a press, scrolling, several fingers,
 * pausing, actions and hover. A click is a press and a release, so one that arrives shows up as
 * two recorded events.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/sdl_input.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/scroll_container.hpp"
#include "engine/ui/vbox_container.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine::test {
namespace {

// Records the pointer events a control receives, optionally accepting them.
class Probe : public ColorRect {
  public:
    explicit Probe(std::string name, MouseFilter filter = MouseFilter::stop, bool accept = false)
        : ColorRect(Color::white(), std::move(name)), accept_(accept) {
        mouse_filter = filter;
    }
    // Holds copies, so a test can look at the events after dispatch is over.
    std::vector<InputEvent> got;

  protected:
    void _gui_input(InputEvent& e) override {
        got.push_back(e);
        if (accept_) accept_event();
    }

  private:
    bool accept_;
};

// Counts what reaches the unhandled stage.
class Unhandled : public Node {
  public:
    int count = 0;
    void _unhandled_input(InputEvent& e) override {
        if (e.kind == InputKind::mouse_button || e.kind == InputKind::touch) ++count;
    }
};

class DispatchTest : public UiFixture {
  protected:
    // The base set-up runs before the tree is used here.
    void SetUp() override {
        UiFixture::SetUp();
        unhandled = tree.root()->add_child(std::make_unique<Unhandled>());
    }
    // Only observed; the tree owns the node.
    Unhandled* unhandled = nullptr;
};

TEST_F(DispatchTest, TopmostControlWinsAcrossSiblingsAndLayers) {
    auto* under = add(std::make_unique<Probe>("under"), {0, 0, 100, 100});
    auto* over = add(std::make_unique<Probe>("over"), {50, 50, 100, 100});
    // The point is inside both squares. The later sibling is drawn on top and gets the event
    // alone.
    click({75, 75});
    EXPECT_TRUE(under->got.empty());
    EXPECT_EQ(over->got.size(), 2u);
    // Local coordinates.
    EXPECT_FLOAT_EQ(over->got[0].x, 25.0f);

    // A higher layer added earlier in the tree is still on top.
    auto* high = tree.root()->add_child(std::make_unique<CanvasLayer>("High", 20), 0);
    auto* top = high->add_child(std::make_unique<Probe>("top"));
    top->set_position({60, 60});
    top->set_size({10, 10});
    // This point is inside all three probes, so only the layer number can give it to the last one.
    click({65, 65});
    EXPECT_EQ(top->got.size(), 2u);
    EXPECT_EQ(over->got.size(), 2u);
    EXPECT_EQ(unhandled->count, 0);
}

TEST_F(DispatchTest, IgnoreFallsThroughAndPassBubbles) {
    auto* below = add(std::make_unique<Probe>("below"), {0, 0, 200, 200});
    add(std::make_unique<Probe>("glass", MouseFilter::ignore), {0, 0, 200, 200});
    click({10, 10});
    EXPECT_EQ(below->got.size(), 2u) << "an ignoring control lets the point through";

    // A passing child that does not accept: its stopping parent gets it too.
    auto* parent = add(std::make_unique<Probe>("parent", MouseFilter::stop), {300, 0, 100, 100});
    // The child covers the parent's top left 50x50, so (310,10) on screen hits it first and then
    // bubbles up.
    auto* child = parent->add_child(std::make_unique<Probe>("child", MouseFilter::pass));
    child->set_size({50, 50});
    click({310, 10});
    EXPECT_EQ(child->got.size(), 2u);
    EXPECT_EQ(parent->got.size(), 2u);
    EXPECT_EQ(unhandled->count, 0) << "the stopping parent ends the event";

    // A passing chain that nobody accepts reaches the unhandled stage.
    auto* loose = add(std::make_unique<Probe>("loose", MouseFilter::pass), {500, 0, 100, 100});
    click({510, 10});
    EXPECT_EQ(loose->got.size(), 2u);
    // Both the press and the release got through, which makes two.
    EXPECT_EQ(unhandled->count, 2);

    // A stopping child keeps the event from its parent.
    auto* blocker = parent->add_child(std::make_unique<Probe>("blocker", MouseFilter::stop));
    // Placed clear of the passing child: its corner is at (360,60) on screen, so the click at
    // (365,65) hits it alone.
    blocker->set_position({60, 60});
    blocker->set_size({20, 20});
    click({365, 65});
    EXPECT_EQ(blocker->got.size(), 2u);
    // Still the two events from the earlier click.
    EXPECT_EQ(parent->got.size(), 2u);
}

TEST_F(DispatchTest, CustomHitTestShapesTheControl) {
    auto* below = add(std::make_unique<Probe>("below"), {0, 0, 100, 100});
    auto* round = add(std::make_unique<Probe>("round"), {0, 0, 100, 100});
    // The function gets the point in local coordinates. (3,3) is about 66 px from the centre,
    // outside the radius of 50, so the click falls to the control below.
    round->hit_test = [](Vector2 p) { return (p - Vector2(50, 50)).length() <= 50.0f; };
    click({50, 50});
    click({3, 3});  // inside the square, outside the circle
    EXPECT_EQ(round->got.size(), 2u);
    EXPECT_EQ(below->got.size(), 2u);
}

TEST_F(DispatchTest, ClippingParentHidesChildrenOutsideIt) {
    auto* clip = add(std::make_unique<Probe>("clip", MouseFilter::pass), {0, 0, 50, 50});
    clip->set_clip_contents(true);
    auto* wide = clip->add_child(std::make_unique<Probe>("wide"));
    // Reaches far past its 50 px wide parent, so x = 100 is inside this child's own rectangle but
    // in the part that is clipped away.
    wide->set_size({200, 20});
    auto* behind = add(std::make_unique<Probe>("behind"), {0, 0, 300, 300});
    // Puts the large control at the bottom of the stack, where it can be hit only if the clipped
    // child lets the point go.
    layer->move_child(behind, 0);
    click({100, 10});
    EXPECT_TRUE(wide->got.empty());
    EXPECT_EQ(behind->got.size(), 2u);
}

TEST_F(DispatchTest, ButtonFiresOnlyOnReleaseInside) {
    auto* button = add(std::make_unique<Button>("OK"), {100, 100, 80, 30});
    int fired = 0;
    button->pressed.connect([&] { ++fired; });

    press({110, 110}, true);
    EXPECT_TRUE(button->is_held());
    EXPECT_EQ(button->draw_state(), Button::State::pressed);
    // The press captured the pointer, so motion keeps going to the button wherever it is. Outside
    // its rectangle it stops looking held but keeps the capture.
    move({300, 300});  // captured: the button still hears the motion
    EXPECT_FALSE(button->is_held());
    press({300, 300}, false);
    EXPECT_EQ(fired, 0) << "released outside";

    press({110, 110}, true);
    move({300, 300});
    // Coming back while still captured arms the button again.
    move({120, 110});
    press({120, 110}, false);
    EXPECT_EQ(fired, 1) << "dragged out and back in, released inside";

    // No button is under this press, so the release that follows has no press to complete.
    press({10, 10}, true);
    press({120, 110}, false);
    EXPECT_EQ(fired, 1) << "pressed elsewhere, released on it";

    button->set_disabled(true);
    click({120, 110});
    EXPECT_EQ(fired, 1);
}

TEST_F(DispatchTest, ToggleButtonFlipsOnEachClick) {
    auto* button = add(std::make_unique<Button>("Tự động"), {0, 0, 80, 30});
    button->set_toggle_mode(true);
    std::vector<bool> states;
    button->toggled.connect([&](bool on) { states.push_back(on); });
    click({10, 10});
    click({10, 10});
    EXPECT_EQ(states, (std::vector<bool>{true, false}));
}

TEST_F(DispatchTest, WheelOverAButtonScrollsTheBoxAndTheInnerBoxWins) {
    auto* outer = add(std::make_unique<ScrollContainer>(), {0, 0, 200, 200});
    // The column is 748 px high with its gaps of 4 (40 + 4 + 100 + 4 + 600), well over the 200 px
    // box, so the outer box can scroll.
    auto* column = outer->add_child(std::make_unique<VBoxContainer>());
    auto* button = column->add_child(std::make_unique<Button>("Hàng 1"));
    button->set_custom_minimum_size({180, 40});
    auto* inner = column->add_child(std::make_unique<ScrollContainer>());
    inner->set_custom_minimum_size({180, 100});
    auto* inner_content = inner->add_child(std::make_unique<ColorRect>());
    inner_content->set_custom_minimum_size({10, 400});
    auto* filler = column->add_child(std::make_unique<ColorRect>());
    filler->set_custom_minimum_size({10, 600});
    int fired = 0;
    button->pressed.connect([&] { ++fired; });

    EXPECT_TRUE(outer->can_scroll_vertically());
    // One notch moves 40 px. The button under the pointer takes clicks but leaves the wheel to the
    // box around it.
    wheel({50, 20}, true);
    EXPECT_EQ(outer->scroll_vertical(), 40);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(unhandled->count, 0);

    // Over the inner box (now at y 4..104 on screen): the inner one scrolls.
    wheel({50, 50}, true, 2.0f);
    EXPECT_EQ(inner->scroll_vertical(), 80);
    EXPECT_EQ(outer->scroll_vertical(), 40);

    // Offsets are whole pixels and stay in range.
    wheel({50, 50}, false, 0.3f);
    EXPECT_EQ(inner->scroll_vertical(), 40);
    // Far beyond the end, so the offset is held at the content height minus the box height: 400 -
    // 100 = 300.
    inner->set_scroll_vertical(100000);
    EXPECT_EQ(inner->scroll_vertical(), inner->max_scroll_vertical());
    EXPECT_EQ(inner->max_scroll_vertical(), 300);

    // A box that cannot scroll leaves the wheel to the one around it.
    inner_content->set_custom_minimum_size({10, 50});
    EXPECT_FALSE(inner->can_scroll_vertically());
    wheel({50, 50}, true);
    EXPECT_EQ(outer->scroll_vertical(), 80);
}

TEST_F(DispatchTest, TwoFingersWorkTwoButtons) {
    auto* a = add(std::make_unique<Button>("A"), {0, 0, 100, 100});
    auto* b = add(std::make_unique<Button>("B"), {200, 0, 100, 100});
    int fired_a = 0, fired_b = 0;
    a->pressed.connect([&] { ++fired_a; });
    b->pressed.connect([&] { ++fired_b; });

    touch(0, {50, 50}, true);
    touch(1, {250, 50}, true);
    EXPECT_TRUE(a->is_held());
    EXPECT_TRUE(b->is_held());
    // Each finger has its own capture, so two presses can be under way without disturbing each
    // other.
    EXPECT_EQ(gui()->touch_capture(0), a);
    EXPECT_EQ(gui()->touch_capture(1), b);
    // The finger moves 150 px from x = 250 to 400. It is still captured by the second button,
    // which therefore learns that the finger has left.
    tree.push_input(InputEvent::drag(1, 400, 50, 150, 0));  // finger 1 slides off B
    EXPECT_FALSE(b->is_held());
    EXPECT_TRUE(a->is_held());
    touch(0, {50, 50}, false);
    touch(1, {400, 50}, false);
    EXPECT_EQ(fired_a, 1);
    EXPECT_EQ(fired_b, 0);

    // A finger whose press was taken away (it became a scroll) never fires.
    touch(2, {50, 50}, true);
    // Cancelling is done by finger number. The release afterwards finds no press to complete, so
    // the count stays at one.
    gui()->cancel_pointer_presses(2);
    touch(2, {50, 50}, false);
    EXPECT_EQ(fired_a, 1);
}

TEST_F(DispatchTest, EmulatedMouseIsFlaggedAndButtonsActOnTheFingerOnly) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_LEFT;
    // SDL marks the mouse events it makes from touches with this id, which is what the conversion
    // turns into the emulated flag.
    e.button.which = SDL_TOUCH_MOUSEID;
    e.button.x = 10;
    e.button.y = 10;
    auto events = SdlInput::convert(e);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_TRUE(events[0].emulated);
    e.button.which = 0;
    EXPECT_FALSE(SdlInput::convert(e)[0].emulated);
    e.type = SDL_MOUSEMOTION;
    // SDL_Event is a union, so the id is set again through the member that matches the new type.
    e.motion.which = SDL_TOUCH_MOUSEID;
    EXPECT_TRUE(SdlInput::convert(e)[0].emulated);

    auto* button = add(std::make_unique<Button>("OK"), {0, 0, 100, 100});
    int fired = 0;
    button->pressed.connect([&] { ++fired; });
    // What SDL sends for one tap: the made-up mouse click and the finger.
    InputEvent down = InputEvent::mouse_button(MouseButton::left, true, 50, 50);
    down.emulated = true;
    InputEvent up = down;
    up.pressed = false;
    // The two streams are interleaved. If the button also took the mouse copy, one tap would fire
    // it twice.
    tree.push_input(down);
    touch(0, {50, 50}, true);
    tree.push_input(up);
    touch(0, {50, 50}, false);
    EXPECT_EQ(fired, 1);
}

TEST_F(DispatchTest, PausedTreeReachesOnlyAlwaysRunningControls) {
    auto* game = add(std::make_unique<Probe>("game"), {0, 0, 100, 100});
    auto* menu = add(std::make_unique<Probe>("menu"), {200, 0, 100, 100});
    // Only this control goes on running while the tree is paused.
    menu->set_process_mode(ProcessMode::always);
    tree.set_paused(true);
    click({50, 50});
    click({250, 50});
    EXPECT_TRUE(game->got.empty());
    EXPECT_EQ(menu->got.size(), 2u);
    EXPECT_EQ(unhandled->count, 0) << "unhandled handlers are paused too";
    tree.set_paused(false);
    click({50, 50});
    // Just the click made after unpausing: the one from the pause was dropped, not kept for later.
    EXPECT_EQ(game->got.size(), 2u);
}

TEST_F(DispatchTest, ActionsSeeEventsTheControlsConsumed) {
    tree.input().add_action("attack");
    tree.input().action_add_binding("attack", InputBinding::mouse(MouseButton::left));
    auto* button = add(std::make_unique<Button>("OK"), {0, 0, 100, 100});
    int fired = 0;
    button->pressed.connect([&] { ++fired; });
    // Opens the frame in which the click below counts as just pressed.
    tree.begin_frame();
    click({50, 50});
    EXPECT_EQ(fired, 1);
    EXPECT_TRUE(tree.input().is_action_just_pressed("attack")) << "press and release in one frame";
    // The release has already come, so the action isn't held, yet the short press isn't lost for
    // code that asks once a frame.
    EXPECT_FALSE(tree.input().is_action_pressed("attack"));
}

TEST_F(DispatchTest, HoverSignalsAndTooltipAfterTheDelay) {
    auto* slot = add(std::make_unique<Probe>("slot"), {0, 0, 50, 50});
    slot->tooltip_text = "Kiếm gỗ";
    int entered = 0, exited = 0;
    slot->mouse_entered.connect([&] { ++entered; });
    slot->mouse_exited.connect([&] { ++exited; });
    move({10, 10});
    EXPECT_EQ(entered, 1);
    // Hover time adds up over frames: 0.2 s is too short for the tooltip, and 0.6 s after the next
    // call is enough.
    frame(0.2);
    EXPECT_EQ(gui()->shown_tooltip(), nullptr);
    frame(0.4);
    Control* tip = gui()->shown_tooltip();
    ASSERT_NE(tip, nullptr);
    EXPECT_GT(tip->get_size().x, 0.0f);
    EXPECT_GE(tip->get_position().x, 10.0f);
    move({400, 400});
    EXPECT_EQ(exited, 1);
    EXPECT_EQ(gui()->shown_tooltip(), nullptr);
}

TEST_F(DispatchTest, HidingAHeldButtonDropsItsPress) {
    auto* button = add(std::make_unique<Button>("OK"), {0, 0, 100, 100});
    int fired = 0;
    button->pressed.connect([&] { ++fired; });
    press({50, 50}, true);
    // Hidden and shown again with no frame in between: hiding alone must drop the press, since by
    // the time of the release the button is back under the pointer.
    button->hide();
    button->show();
    press({50, 50}, false);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(gui()->mouse_capture(), nullptr);
}

}  // namespace
}  // namespace engine::test
