// Finger scrolling of any scroll box: the content follows a drag, a swipe
// glides on and slows down, taps still press the buttons inside, and only a
// box that can scroll is followed.
#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/scroll_container.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/ui/auto_scroll.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/pause_menu.hpp"
#include "game/ui/settings_panel.hpp"
#include "game/ui/touch_scroll.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// Twenty rows are at least 800 px of content in a 200 px box, so such a list scrolls; four rows
// are 160 px and fit.
constexpr float ROW_H = 40.0f;

// Each test lays out lists on the fixture's layer, pushes raw touch events into the tree and reads
// two results: the box's scroll offset and the scroller's state. The scroller belongs to the game
// service and is never called to move anything, so what a test sees came through the input path.
class TouchScrollTest : public test::UiFixture {
  protected:
    // The base SetUp has to run first, since it creates the game that hands out the scroller. A
    // failed assertion here is fatal, so gtest skips the test body and no test runs on a null
    // scroller.
    void SetUp() override {
        UiFixture::SetUp();
        scroller = game->touch_scroll();
        ASSERT_NE(scroller, nullptr);
    }

    // A 300 x 200 list at `at` of `rows` buttons 40 px high, each counting its presses.
    engine::ScrollContainer* list(engine::Node& parent, Vector2 at, int rows, Vector2 size = {300, 200}) {
        auto* box = parent.add_child(std::make_unique<engine::ScrollContainer>("List"));
        box->set_horizontal_mode(engine::ScrollMode::disabled);
        box->set_position(at);
        box->set_size(size);
        auto* column = box->add_child(std::make_unique<engine::VBoxContainer>());
        // The rows take the box's full width, so with the box at x 100 a finger at x 250 lands on
        // a button.
        column->set_h_size_flags(engine::SizeFlags::expand_fill);
        for (int i = 0; i < rows; ++i) {
            auto* b = column->add_child(std::make_unique<engine::Button>("Dòng " + std::to_string(i)));
            b->set_custom_minimum_size({0, ROW_H});
            b->pressed.connect([this] { ++presses; });
        }
        step();
        return box;
    }

    // Only queues the event and runs no frame, so a test can read the state right at the touch or
    // the lift. The position is remembered once for all finger indexes: a second finger overwrites
    // where the next drag starts.
    void finger(bool down, Vector2 p, int index = 0) {
        tree->push_input(engine::InputEvent::touch(index, down, p.x, p.y));
        finger_at = p;
    }
    // Moves the finger by `by` in `events` equal drag events, 20 ms apart, one frame each.
    void drag(Vector2 by, int events = 1, int index = 0) {
        const Vector2 each = by / static_cast<float>(events);
        for (int i = 0; i < events; ++i) {
            clock.advance(0.02);
            finger_at += each;
            tree->push_input(engine::InputEvent::drag(index, finger_at.x, finger_at.y, each.x, each.y));
            frames(1);
        }
    }
    void tap(Vector2 p) {
        finger(true, p);
        frames(1);
        finger(false, p);
        frames(1);
    }

    TouchScroll* scroller = nullptr;
    Vector2 finger_at;
    int presses = 0;
};

// The start distance is 12 px. The first 6 px do nothing, and the second 6 reach 12 and scroll by
// their own 6 only; the earlier 6 are not made up for.
TEST_F(TouchScrollTest, TapPressesAButtonButADragFromItScrollsAndCancelsThePress) {
    engine::ScrollContainer* box = list(*layer, {100, 100}, 20);
    const Vector2 on_row{250, 280};
    tap(on_row);
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(box->scroll_vertical(), 0);

    finger(true, on_row);
    drag({0, -6});
    EXPECT_FALSE(scroller->is_dragging()) << "under 12 px the button keeps its press";
    EXPECT_EQ(box->scroll_vertical(), 0);
    drag({0, -6});
    EXPECT_TRUE(scroller->is_dragging());
    EXPECT_EQ(box->scroll_vertical(), 6) << "the movement that starts the drag scrolls";
    drag({0, -30}, 3);
    EXPECT_EQ(box->scroll_vertical(), 36) << "the content follows the finger";
    // Two moves of 21 px take the offset from 36 to 15 and then to 0, as it can't go below the
    // top. The finger is now back where it started, over the button, so only a cancelled press
    // explains the unchanged count.
    drag({0, 42}, 2);
    EXPECT_EQ(box->scroll_vertical(), 0);
    ASSERT_EQ(finger_at, on_row);
    finger(false, finger_at);
    frames(1);
    EXPECT_EQ(presses, 1) << "the button under the lifted finger does not fire";
    EXPECT_FALSE(scroller->is_dragging());
}

TEST_F(TouchScrollTest, AListTooShortToScrollIsNotFollowedAndItsButtonsWork) {
    engine::ScrollContainer* box = list(*layer, {100, 100}, 4);
    finger(true, {250, 120});
    frames(1);
    EXPECT_EQ(scroller->followed(), nullptr);
    // About 15 px in all, more than the start distance, so it is the missing scroll range that
    // prevents a drag. The finger ends at (264, 126), still inside the first row, which spans y
    // 100 to 140.
    drag({14, 6}, 2);
    EXPECT_FALSE(scroller->is_dragging());
    finger(false, finger_at);
    frames(1);
    EXPECT_EQ(box->scroll_vertical(), 0);
    EXPECT_EQ(presses, 1) << "the finger stayed on its button";
}

TEST_F(TouchScrollTest, TheBoxUnderTheFingerIsTheInnermostVisibleOneThatCanScroll) {
    engine::ScrollContainer* outer = list(*layer, {100, 100}, 20, {400, 400});
    auto* column = outer->get_child(0);
    auto* inner = list(*column, {}, 20, {300, 100});
    // Inside the column the box is laid out by its container, so its height is asked for as a
    // minimum, as with the rows.
    inner->set_custom_minimum_size({300, 100});
    auto* hidden = list(*layer, {700, 100}, 20);
    hidden->hide();
    auto* other_layer = tree->root()->add_child(std::make_unique<engine::CanvasLayer>("Off", 20));
    list(*other_layer, {700, 400}, 20);
    // Both unseen boxes hold 20 rows and could scroll, so visibility alone rules them out. This
    // one is hidden through its layer while the box itself stays visible.
    other_layer->visible = false;
    step();
    const Vector2 over_inner = test::UiFixture::centre(*inner);
    struct Case {
        Vector2 point;
        engine::ScrollContainer* want;
        const char* what;
    };
    for (const Case& c :
         {Case{over_inner, inner, "inner box, later in the tree"},
          Case{{120, 480}, outer, "outer box below the inner one"}, Case{{800, 200}, nullptr, "a hidden box"},
          Case{{800, 500}, nullptr, "a box on a hidden layer"}, Case{{50, 50}, nullptr, "no box"}}) {
        EXPECT_EQ(TouchScroll::scroll_at(tree->root(), c.point), c.want) << c.what;
    }
    finger(true, over_inner);
    // A single move past 12 px scrolls by its full 20, and the outer box must not take a share of
    // it.
    drag({0, -20});
    EXPECT_EQ(inner->scroll_vertical(), 20);
    EXPECT_EQ(outer->scroll_vertical(), 0);
}

TEST_F(TouchScrollTest, ASlowDragCarriesItsFractionsOver) {
    engine::ScrollContainer* box = list(*layer, {100, 100}, 20);
    finger(true, {250, 200});
    drag({0, -12});
    ASSERT_EQ(box->scroll_vertical(), 12);
    // Six moves of 0.4 px make 2.4, so 12 becomes 14.4 and shows as 14. Rounding each move by
    // itself would leave the offset at 12.
    drag({0, -2.4f}, 6);
    EXPECT_EQ(box->scroll_vertical(), 14) << "0.4 px per event adds up to whole pixels";
}

TEST_F(TouchScrollTest, ASwipeGlidesOnSlowingDownUntilItStops) {
    engine::ScrollContainer* box = list(*layer, {100, 100}, 40);
    finger(true, {250, 280});
    drag({0, -60}, 3);
    finger(false, finger_at);
    // No frame has run since the lift, so this is the offset before any gliding.
    const int released_at = box->scroll_vertical();
    float speed = scroller->velocity().length();
    ASSERT_GT(speed, TouchScroll::MIN_GLIDE_SPEED);
    int frames_gliding = 0;
    // The limit of 600 frames turns a glide that never ends into a failed check instead of a
    // hanging test.
    while (scroller->velocity().length() > 0.0f && frames_gliding < 600) {
        frames(1);
        const float now = scroller->velocity().length();
        if (now > 0.0f) {
            EXPECT_LT(now, speed);
        }
        speed = now;
        ++frames_gliding;
    }
    EXPECT_GT(box->scroll_vertical(), released_at + 10) << "the content glided on";
    // Stopping short of the end shows that the glide died down by itself; 40 rows leave it at
    // least 1400 px of range.
    EXPECT_LT(box->scroll_vertical(), box->max_scroll_vertical());
    EXPECT_LT(frames_gliding, 600) << "the glide stops below 20 px/s";
}

TEST_F(TouchScrollTest, AGlideStopsAtTheEndOfTheListOrOnTheNextFinger) {
    engine::ScrollContainer* box = list(*layer, {100, 100}, 20);
    // With 20 px left, the first of the three 20 px moves reaches the end and the other two have
    // nowhere to go.
    box->set_scroll_vertical(box->max_scroll_vertical() - 20);
    finger(true, {250, 280});
    drag({0, -60}, 3);
    finger(false, finger_at);
    EXPECT_EQ(box->scroll_vertical(), box->max_scroll_vertical());
    frames(1);
    EXPECT_EQ(scroller->velocity(), Vector2()) << "at the end of the list";

    box->set_scroll_vertical(0);
    finger(true, {250, 280});
    drag({0, -60}, 3);
    finger(false, finger_at);
    frames(2);
    ASSERT_GT(scroller->velocity().length(), 0.0f);
    const int gliding = box->scroll_vertical();
    // A different finger, far outside the list, is enough to stop the glide. The offset was read
    // just before, so any further movement would show.
    finger(true, {900, 600}, 1);
    frames(3);
    EXPECT_EQ(scroller->velocity(), Vector2());
    EXPECT_EQ(box->scroll_vertical(), gliding);
}

TEST_F(TouchScrollTest, ScrollsWhileTheGameIsPaused) {
    // The layer must keep running while the tree is paused, or the list in it would stand still
    // too. The pause comes after list(), whose step does the layout.
    layer->set_process_mode(engine::ProcessMode::when_paused);
    engine::ScrollContainer* box = list(*layer, {100, 100}, 20);
    tree->set_paused(true);
    finger(true, {250, 200});
    drag({0, -40}, 2);
    EXPECT_EQ(box->scroll_vertical(), 40);
    finger(false, finger_at);
    frames(5);
    EXPECT_GT(box->scroll_vertical(), 40) << "and glides on";
}

TEST_F(TouchScrollTest, WhileDraggingThePointerMotionsMadeUpFromTheFingerReachNoControl) {
    engine::ScrollContainer* box = list(*layer, {100, 100}, 20);
    auto* row = static_cast<engine::Control*>(box->get_child(0)->get_child(3));
    int motions = 0;
    row->gui_input.connect([&](engine::InputEvent& e) {
        if (e.kind == engine::InputKind::mouse_motion) ++motions;
    });
    const auto made_up_motion = [&] {
        engine::InputEvent e = engine::InputEvent::mouse_motion(finger_at.x, finger_at.y, 0, -1);
        // Marks the motion as derived from a touch, which sets it apart from a real mouse.
        e.emulated = true;
        tree->push_input(e);
        frames(1);
    };
    finger(true, test::UiFixture::centre(*row));
    made_up_motion();
    EXPECT_EQ(motions, 1) << "before the drag starts";
    drag({0, -14});
    ASSERT_TRUE(scroller->is_dragging());
    // The content moved up 14 px along with the finger, so the finger is still over this row and a
    // motion let through would be counted.
    made_up_motion();
    EXPECT_EQ(motions, 1);
}

TEST_F(TouchScrollTest, ThePauseMenusSettingsListScrollsUnderAFinger) {
    engine::Gui::of(tree.get())->set_screen_size({1280, 400});  // too low for the whole list
    auto made = std::make_unique<Hud>();
    made->player = add_player();
    Hud* hud = tree->root()->add_child(std::move(made));
    step();
    hud->pause_menu->open();
    hud->pause_menu->show_settings();
    step();
    ASSERT_TRUE(tree->is_paused());
    AutoScroll* list = hud->pause_menu->settings()->list();
    ASSERT_TRUE(list->scrolls());
    ASSERT_EQ(TouchScroll::scroll_at(tree->root(), centre(*list)), list);
    finger(true, centre(*list));
    drag({0, -40}, 2);
    finger(false, finger_at);
    step();
    // At least 40, not exactly: the frame after the lift may already glide further.
    EXPECT_GE(list->scroll_vertical(), 40);
}

TEST_F(TouchScrollTest, AMouseDragDoesNothing) {
    engine::ScrollContainer* box = list(*layer, {100, 100}, 20);
    tree->push_input(engine::InputEvent::mouse_button(engine::MouseButton::left, true, 250, 200));
    // 50 px is well past the start distance, so a touch making this move would have scrolled.
    tree->push_input(engine::InputEvent::mouse_motion(250, 150, 0, -50));
    tree->push_input(engine::InputEvent::mouse_button(engine::MouseButton::left, false, 250, 150));
    frames(2);
    EXPECT_EQ(box->scroll_vertical(), 0);
    EXPECT_EQ(scroller->followed(), nullptr);
}

}  // namespace
}  // namespace lomavia
