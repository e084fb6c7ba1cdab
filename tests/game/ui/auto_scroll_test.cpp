// The scroll box of tall windows: its fit to the content and the screen,
// and its fixed wheel step.
#include <gtest/gtest.h>

#include "engine/ui/color_rect.hpp"
#include "engine/ui/gui.hpp"
#include "game/ui/auto_scroll.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// Checks how the scroll box sizes itself and how it answers the wheel. make() sets the screen
// size, wraps a plain rectangle of known height and steps once so that the fit is done. Tests then
// resize the content or the screen, or send notches with wheel(), and read the box's minimum size
// or scroll position.
class AutoScrollTest : public test::UiFixture {
  protected:
    // The box goes to the given parent, or to the layer when there is none. content_ points to the
    // newest rectangle, so an earlier one can no longer be resized through it.
    AutoScroll* make(float content_h, float reserve, float screen_h = 720,
                     engine::Control* parent = nullptr) {
        engine::Gui::of(tree.get())->set_screen_size({1280, screen_h});
        auto content = std::make_unique<engine::ColorRect>(engine::Color(0.2f, 0.4f, 0.6f));
        content->set_custom_minimum_size({400, content_h});
        content_ = content.get();
        auto box_ptr = AutoScroll::wrap(std::move(content), reserve);
        AutoScroll* box =
            parent ? parent->add_child(std::move(box_ptr)) : layer->add_child(std::move(box_ptr));
        step();
        return box;
    }
    // Sends the press and the release of one notch with the same factor, then steps so that the
    // scroll position is up to date.
    void wheel(Vector2 p, bool down, float factor) {
        auto e = engine::InputEvent::mouse_button(
            down ? engine::MouseButton::wheel_down : engine::MouseButton::wheel_up, true, p.x, p.y);
        e.value = factor;
        tree->push_input(e);
        e.pressed = false;
        tree->push_input(e);
        step();
    }
    engine::ColorRect* content_ = nullptr;
};

TEST_F(AutoScrollTest, FitsTheContentUpToTheScreenLessTheReserve) {
    struct Case {
        float content_h, reserve, screen_h, want_h;
        bool scrolls;
    };
    // The limit is screen less reserve: 720 - 80 = 640 cuts 1000, while 300 fits. On a screen of
    // 200 the limit would be 120, but the box keeps at least 160. A content of 500 fits under 720
    // - 190 = 530.
    for (const Case& c : {Case{1000, 80, 720, 640, true}, Case{300, 80, 720, 300, false},
                          Case{1000, 80, 200, 160, true}, Case{500, 190, 720, 500, false}}) {
        AutoScroll* box = make(c.content_h, c.reserve, c.screen_h);
        const Vector2 size = box->get_combined_minimum_size();
        // A box that scrolls is wider by its bar and a gap of 4.
        const float bar = c.scrolls ? box->scroll_bar_width() + 4 : 0;
        EXPECT_FLOAT_EQ(size.y, c.want_h) << c.content_h << " on " << c.screen_h;
        EXPECT_FLOAT_EQ(size.x, 400 + bar) << c.content_h << " on " << c.screen_h;
        EXPECT_EQ(box->scrolls(), c.scrolls);
        box->queue_free();
    }
}

TEST_F(AutoScrollTest, RefitsWhenTheContentOrTheScreenChanges) {
    AutoScroll* box = make(300, 120);
    content_->set_custom_minimum_size({400, 900});
    step();
    // Content of 900 is cut to 720 - 120 = 600, and to 520 - 120 = 400 on the smaller screen.
    EXPECT_FLOAT_EQ(box->get_combined_minimum_size().y, 600);
    engine::Gui::of(tree.get())->set_screen_size({1280, 520});
    step();
    EXPECT_FLOAT_EQ(box->get_combined_minimum_size().y, 400);
}

TEST_F(AutoScrollTest, EveryWheelNotchScrollsAtLeastOneStepAndIsConsumed) {
    auto* window = layer->add_child(std::make_unique<engine::Control>("Window"));
    window->set_size({1280, 720});
    int reached_window = 0;
    // Counts the events that the box lets through to its parent.
    window->gui_input.connect([&](engine::InputEvent&) { ++reached_window; });
    AutoScroll* box = make(2000, 80, 720, window);
    const Vector2 at = centre(*box);
    // Half a notch is raised to a full step of 60; a factor of 2 adds 120, giving 180.
    wheel(at, true, 0.5f);
    EXPECT_EQ(box->scroll_vertical(), 60) << "a fine touchpad notch";
    wheel(at, true, 2.0f);
    EXPECT_EQ(box->scroll_vertical(), 180);
    wheel(at, false, 1.0f);
    EXPECT_EQ(box->scroll_vertical(), 120);
    box->set_scroll_vertical(0);
    wheel(at, true, 1.0f);
    EXPECT_EQ(box->scroll_vertical(), 60);
    wheel(at, false, 1.0f);
    wheel(at, false, 1.0f);  // at the top: nothing to scroll, still taken
    EXPECT_EQ(box->scroll_vertical(), 0);
    EXPECT_EQ(reached_window, 0) << "no notch went on to the window";
}

}  // namespace
}  // namespace lomavia
