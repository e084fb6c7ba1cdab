/*
 * Drives the stock controls with the events a player would cause and checks their text, values and
 * signals. Input enters through the scene tree's push_input(), either directly or through the
 * fixture's click, press and move helpers, so focus, popups and the input map take part as they do
 * in play. Lambdas connected to the signals collect what was emitted, which lets a test check how
 * often a signal fired as well as its last value. Sliders, progress bars, picture fitting and the
 * text helpers are checked by worked numbers.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "engine/core/text_format.hpp"
#include "engine/core/text_util.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/check_box.hpp"
#include "engine/ui/h_slider.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/line_edit.hpp"
#include "engine/ui/option_button.hpp"
#include "engine/ui/progress_bar.hpp"
#include "engine/ui/texture_rect.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine::test {
namespace {

// Stands in for the game behind the interface: a key press is counted only if nothing earlier in
// the dispatch took it. Releases are skipped, so one key() call adds at most one.
class KeyCounter : public Node {
  public:
    int keys = 0;
    void _unhandled_input(InputEvent& e) override {
        if (e.kind == InputKind::key && e.pressed) ++keys;
    }
};

class ControlsTest : public UiFixture {
  protected:
    // Sends only the key events of a stroke. Characters come as separate text events through
    // type(), so pressing P here puts no letter into an entry.
    void key(int scancode, KeyModifiers mods = {}) {
        tree.push_input(InputEvent::key(scancode, true, false, 0, mods));
        tree.push_input(InputEvent::key(scancode, false, false, 0, mods));
    }
    void type(std::string_view text) { tree.push_input(InputEvent::text_input(text)); }
};

TEST_F(ControlsTest, LineEditTakesFocusTypesAndSubmits) {
    auto* counter = tree.root()->add_child(std::make_unique<KeyCounter>());
    auto* entry = add_at<LineEdit>({0, 0, 200, 30});
    add_at<Button>({300, 0, 80, 30}, "OK");
    std::vector<std::string> submitted;
    entry->text_submitted.connect([&](const std::string& t) { submitted.push_back(t); });

    type("ignored");
    EXPECT_EQ(entry->text(), "") << "no focus, no typing";
    click({10, 10});
    ASSERT_TRUE(entry->has_focus());
    EXPECT_EQ(gui()->focus_owner(), entry);

    type("Hội ");
    type("Rồng");
    EXPECT_EQ(entry->text(), "Hội Rồng");
    key(SDL_SCANCODE_P);  // a hotkey letter: the entry keeps it from the game
    EXPECT_EQ(counter->keys, 0);
    key(SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(entry->text(), "Hội Rồn");
    // Home puts the caret before the H, and each Shift+Right extends the selection by one
    // character, although the second one takes several bytes in UTF-8.
    key(SDL_SCANCODE_HOME);
    key(SDL_SCANCODE_RIGHT, {.shift = true});
    key(SDL_SCANCODE_RIGHT, {.shift = true});
    EXPECT_EQ(entry->selected_text(), "Hộ");
    // Typing replaces the selection: \"Hộ\" goes, \"Bạn\" takes its place in front of \"i Rồn\".
    type("Bạn");
    EXPECT_EQ(entry->text(), "Bạni Rồn");
    key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(submitted, (std::vector<std::string>{"Bạni Rồn"}));

    // Dragging with the button held selects.
    press({4, 10}, true);
    // The drag ends beyond the last letter, so the selection runs to the end of the text.
    move({190, 10});
    press({190, 10}, false);
    EXPECT_EQ(entry->selected_text(), "Bạni Rồn");
    move({10, 10});
    EXPECT_EQ(entry->selected_text(), "Bạni Rồn") << "no selecting after the release";

    // Composition shows but is not text until committed.
    tree.push_input(InputEvent::text_edit("ư", 1));
    EXPECT_EQ(entry->composition(), "ư");
    EXPECT_EQ(entry->text(), "Bạni Rồn");

    // Lands on the OK button added above.
    click({310, 10});
    EXPECT_FALSE(entry->has_focus()) << "a press elsewhere lets go";
    key(SDL_SCANCODE_P);
    // One, not two: the P typed while the entry had focus was never counted.
    EXPECT_EQ(counter->keys, 1);
}

// The fault: a key typed into an entry still pressed its action in the
// input map, so the hero walked or a hotkey fired on the next frame.
TEST_F(ControlsTest, KeysTypedIntoAnEntryNeverPressActions) {
    InputMap& in = tree.input();
    // One key of each kind the entry treats differently: a letter it keeps, a function key it lets
    // by, and Escape, which also ends its focus.
    for (auto [action, scancode] : {std::pair{"move_up", SDL_SCANCODE_W}, std::pair{"help", SDL_SCANCODE_F1},
                                    std::pair{"close", SDL_SCANCODE_ESCAPE}}) {
        in.add_action(action);
        in.action_add_binding(action, InputBinding::key(scancode));
    }
    auto* entry = add_at<LineEdit>({0, 0, 200, 30});
    tree.begin_frame();
    tree.push_input(InputEvent::key(SDL_SCANCODE_W, true));  // held before the entry takes focus
    click({10, 10});
    ASSERT_TRUE(entry->has_focus());
    EXPECT_TRUE(in.is_action_pressed("move_up"));
    // The release gets through although the entry now has focus. If it were kept, move_up would
    // stay pressed with no key down.
    tree.push_input(InputEvent::key(SDL_SCANCODE_W, false));
    EXPECT_FALSE(in.is_action_pressed("move_up")) << "a release always lets go";

    tree.process_frame(1.0 / 60.0);
    // A new frame is needed before the next checks, because the press made before the focus would
    // otherwise still count as just pressed.
    tree.begin_frame();
    tree.push_input(InputEvent::key(SDL_SCANCODE_W, true));
    EXPECT_FALSE(in.is_action_pressed("move_up"));
    EXPECT_FALSE(in.is_action_just_pressed("move_up"));
    EXPECT_FALSE(in.is_key_pressed(SDL_SCANCODE_W));
    tree.run_frame(1.0 / 60.0);
    tree.begin_frame();
    EXPECT_FALSE(in.is_action_just_pressed("move_up")) << "nor on the next frame";
    // Physics steps keep their own view of what was just pressed, so a press held back from the
    // frame could still turn up here. The step must be closed again below.
    in.begin_physics_step(tree.physics_frame_count() + 1);
    EXPECT_FALSE(in.is_action_just_pressed("move_up")) << "nor at the next physics step";
    in.end_physics_step();
    tree.push_input(InputEvent::key(SDL_SCANCODE_W, false));

    tree.push_input(InputEvent::key(SDL_SCANCODE_F1, true));
    EXPECT_TRUE(in.is_action_just_pressed("help")) << "function keys stay global";
    tree.push_input(InputEvent::key(SDL_SCANCODE_ESCAPE, true));
    EXPECT_TRUE(in.is_action_just_pressed("close")) << "Escape leaves the entry and still closes";
    EXPECT_FALSE(entry->has_focus());
    tree.push_input(InputEvent::key(SDL_SCANCODE_W, true));
    EXPECT_TRUE(in.is_action_pressed("move_up")) << "without focus the key plays again";
}

TEST_F(ControlsTest, LineEditLimitsLengthInCodePointsAndHidesSecrets) {
    auto* entry = add_at<LineEdit>({0, 0, 200, 30});
    // The limit counts characters, spaces included, and longer input is cut rather than refused:
    // the first five of \"Mật khẩu\" are \"Mật k\".
    entry->set_max_length(5);
    // Hiding affects what is shown; text() goes on returning the real characters.
    entry->set_secret(true);
    click({10, 10});
    type("Mật khẩu");
    EXPECT_EQ(entry->text(), "Mật k");
    EXPECT_EQ(TextUtil::length(entry->text()), 5u);
    type("x");
    EXPECT_EQ(entry->text(), "Mật k");
    type("a\tb\n");
    EXPECT_EQ(entry->text(), "Mật k") << "control characters never enter";
    // Text set from code is held to the same limit as typed text.
    entry->set_text("toolongtext");
    EXPECT_EQ(entry->text(), "toolo");
}

TEST_F(ControlsTest, OptionButtonDropsDownAndSelects) {
    auto* option = add_at<OptionButton>({100, 100, 160, 30});
    for (const char* item : {"Thấp", "Vừa", "Cao"}) option->add_item(item);
    auto* below = add_at<Button>({100, 300, 160, 30}, "Dưới");
    int below_fired = 0;
    below->pressed.connect([&] { ++below_fired; });
    std::vector<int> picked;
    option->item_selected.connect([&](int i) { picked.push_back(i); });
    // The first item added is the selection without anyone choosing it.
    EXPECT_EQ(option->selected(), 0);
    EXPECT_EQ(option->text(), "Thấp");

    click({150, 115});
    ASSERT_TRUE(option->is_open());
    // The open list belongs to the GUI root as its popup and is not reached through the button.
    Control* list = gui()->popup();
    ASSERT_NE(list, nullptr);
    Rect2 r = list->get_global_rect();
    EXPECT_FLOAT_EQ(r.position.y, option->get_global_rect().end().y) << "right under the button";
    // The third row.
    click({r.position.x + 20, r.end().y - 8});
    EXPECT_FALSE(option->is_open());
    // Indexes start at 0, so the third row reports 2.
    EXPECT_EQ(picked, std::vector<int>{2});
    EXPECT_EQ(option->text(), "Cao");

    // A press outside closes the list and goes nowhere else.
    click({150, 115});
    ASSERT_TRUE(option->is_open());
    // This point is on the lower button. Both its press and its release are used up by closing the
    // list, so that button doesn't fire.
    click({150, 315});
    EXPECT_FALSE(option->is_open());
    EXPECT_EQ(below_fired, 0);
    EXPECT_EQ(picked.size(), 1u);
}

TEST_F(ControlsTest, SliderSnapsToStepsWhileDragging) {
    auto* slider = add_at<HSlider>({0, 0, 114, 20});  // 100 px of track between the grabber halves
    slider->set_range(0, 1);
    slider->set_step(0.1);
    std::vector<double> values;
    slider->value_changed.connect([&](double v) { values.push_back(v); });
    // 7 is half the grabber, so the pointer is 42 px along a 100 px track: 0.42 snaps to 0.4.
    press({7 + 42, 10}, true);
    EXPECT_NEAR(slider->value(), 0.4, 1e-9);
    move({7 + 78, 10});
    EXPECT_NEAR(slider->value(), 0.8, 1e-9);
    // Far beyond the end of the track the value stops at the top of the range.
    move({500, 10});
    EXPECT_NEAR(slider->value(), 1.0, 1e-9);
    press({500, 10}, false);
    move({7, 10});
    EXPECT_NEAR(slider->value(), 1.0, 1e-9) << "no drag after the release";
    // One signal for each new value, 0.4, 0.8 and 1.0; the release and the later move add none.
    EXPECT_EQ(values.size(), 3u);
}

TEST_F(ControlsTest, CheckBoxTogglesAndProgressBarClamps) {
    auto* box = add_at<CheckBox>({0, 0, 150, 24}, "Rung tay cầm");
    click({5, 12});
    EXPECT_TRUE(box->is_pressed());
    click({5, 12});
    EXPECT_FALSE(box->is_pressed());

    ProgressBar bar;
    bar.set_range(0, 200);
    bar.set_value(250);
    EXPECT_DOUBLE_EQ(bar.value(), 200);
    EXPECT_DOUBLE_EQ(bar.ratio(), 1.0);
    bar.set_value(50);
    EXPECT_DOUBLE_EQ(bar.ratio(), 0.25);
}

TEST_F(ControlsTest, TextureRectKeepsAspectCentred) {
    auto* pic = add_at<TextureRect>({0, 0, 100, 50}, Texture::from_image(Image(20, 10)));
    pic->set_stretch_mode(StretchMode::keep_aspect_centered);
    pic->set_expand(true);
    pic->set_size({100, 100});
    // The 20x10 image can grow 5 times before it meets the width, giving 100x50; the 50 px left
    // over in height are split into 25 above and below.
    EXPECT_EQ(pic->picture_rect(), Rect2(0, 25, 100, 50));
}

TEST(TextHelpers, VietnameseCasingLengthsAndTemplates) {
    EXPECT_EQ(TextUtil::upper("Thần thoại"), "THẦN THOẠI");
    EXPECT_EQ(TextUtil::length("Thần thoại"), 10u);
    // 12.25 is exact in binary, so this pins the rounding of halves: upward to 12.3, where C's
    // printf commonly gives 12.2.
    EXPECT_EQ(format("%s %d • %.1f%% • %02d", {"Cấp", 7, 12.25, 5}), "Cấp 7 • 12.3% • 05");
    EXPECT_EQ(thousands(1234567), "1.234.567");
}

}  // namespace
}  // namespace engine::test
