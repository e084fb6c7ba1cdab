// The style kit: colours and sizes of its builders, the sounds of its
// buttons, and the walk that lets the pointer through non-buttons.
#include <gtest/gtest.h>

#include "engine/ui/check_box.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

using engine::Button;
using engine::Color;
using engine::Side;

// Compares channel by channel within 1e-4, so float rounding in a lightened or blended colour
// doesn't fail a case. EXPECT keeps going after a mismatch, so one run reports every channel that
// is off.
void expect_color(Color got, Color want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 1e-4) << what;
    EXPECT_NEAR(got.g, want.g, 1e-4) << what;
    EXPECT_NEAR(got.b, want.b, 1e-4) << what;
    EXPECT_NEAR(got.a, want.a, 1e-4) << what;
}

// One row of the style table. The single border width and margin stand for all four sides, and the
// border colour counts only when the width is above zero.
struct BoxCase {
    std::string what;
    engine::StyleBoxPtr box;
    Color bg;
    Color border;
    int border_width;
    int radius;
    float margin;
};

TEST(UIStyleBoxes, BuildersUseTheKitsColoursAndSizes) {
    const Color accent = UIStyle::ACCENT;
    auto button = UIStyle::button("OK");
    auto slot = UIStyle::slot();
    auto bar = UIStyle::bar({0.8f, 0.1f, 0.1f}, 276, 18);
    const Color slot_border(0.35f, 0.36f, 0.45f);
    // clang-format off
    const BoxCase cases[] = {
        {"panel default", UIStyle::panel()->style(), {0.07f, 0.08f, 0.12f, 0.92f}, accent.with_alpha(0.55f), 1, 5,
         10},
        {"panel own colours", UIStyle::panel_style({0.1f, 0.2f, 0.3f}, {1, 0, 0}, 4), {0.1f, 0.2f, 0.3f}, {1, 0, 0},
         1, 5, 4},
        {"button normal", button->style(Button::State::normal), {0.16f, 0.17f, 0.24f}, accent.with_alpha(0.5f), 1, 5,
         6},
        {"button hovered", button->style(Button::State::hover), {0.22f, 0.23f, 0.32f}, accent, 1, 5, 6},
        {"button pressed", button->style(Button::State::pressed), {0.1f, 0.1f, 0.15f}, accent, 1, 5, 6},
        {"slot normal", slot->style(Button::State::normal), {0.12f, 0.13f, 0.18f}, slot_border, 2, 5, 5},
        {"slot hovered", slot->style(Button::State::hover), {0.2f, 0.21f, 0.28f}, slot_border.lighten(0.3f), 2, 5,
         5},
        {"bar background", bar->background_style(), {0.02f, 0.02f, 0.04f, 0.9f}, {}, 0, 3, 0},
        {"bar fill", bar->fill_style(), {0.8f, 0.1f, 0.1f}, {}, 0, 3, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        // Stops the test at a missing box, since the lines below dereference it.
        ASSERT_NE(c.box, nullptr) << c.what;
        expect_color(c.box->bg_color(), c.bg, c.what);
        // Width and margin are read per side, so a builder that sets only some of the sides fails
        // here.
        for (Side side : {Side::left, Side::top, Side::right, Side::bottom}) {
            EXPECT_EQ(c.box->border_width(side), c.border_width) << c.what;
            EXPECT_FLOAT_EQ(c.box->content_margin(side), c.margin) << c.what;
        }
        // The two bar rows have width 0 and an empty border colour as a filler, which must not be
        // compared.
        if (c.border_width > 0) expect_color(c.box->border_color(), c.border, c.what);
        EXPECT_EQ(c.box->corner_radius(), c.radius) << c.what;
    }
    // Compares the pointers, not the colours: hover and pressed must be the same object, so a
    // change to one state's style shows in the other.
    EXPECT_EQ(slot->style(Button::State::hover), slot->style(Button::State::pressed)) << "one shared style";

    // Comes after the table loop, which expects the slot's default border.
    UIStyle::set_slot_color(*slot, {1.0f, 0.5f, 0.0f});
    expect_color(slot->style(Button::State::normal)->border_color(), {1.0f, 0.5f, 0.0f}, "rarity border");
    // Lightening by 0.3 moves each channel 30% of the way to 1: red stays 1.0, green goes 0.5 +
    // 0.5 * 0.3 = 0.65, blue goes 0 + 1 * 0.3 = 0.3.
    expect_color(slot->style(Button::State::pressed)->border_color(), {1.0f, 0.65f, 0.3f},
                 "lightened by 0.3");
}

TEST(UIStyleBoxes, ButtonTextColoursAndSlotSize) {
    auto button = UIStyle::button("Mua", 16);
    EXPECT_EQ(button->font_size(), 16);
    expect_color(button->font_color(Button::State::normal), UIStyle::TEXT, "normal text");
    expect_color(button->font_color(Button::State::hover), UIStyle::ACCENT, "hovered text");
    EXPECT_FALSE(button->takes_focus());
    // The size used when the caller gives none.
    EXPECT_EQ(UIStyle::button("x")->font_size(), 14);

    auto slot = UIStyle::slot(60);
    // Exactly 60, so the slot's 5 px margins lie inside the requested size and are not added to
    // it.
    EXPECT_EQ(slot->get_combined_minimum_size(), engine::Vector2(60, 60));
    EXPECT_EQ(UIStyle::slot()->get_combined_minimum_size(), engine::Vector2(44, 44));
}

TEST(UIStyleLabels, OutlinedAlwaysAndWrappedLabelsAreAtLeast620Wide) {
    auto plain = UIStyle::label("Vàng", 14);
    EXPECT_EQ(plain->outline_size(), 4);
    expect_color(plain->outline_color(), {0, 0, 0, 0.9f}, "outline");
    expect_color(plain->font_color(), UIStyle::TEXT, "default colour");
    EXPECT_FALSE(plain->autowrap());
    // Shows that the 620 floor comes with wrapping: a short label without it stays narrower.
    EXPECT_LT(plain->get_combined_minimum_size().x, 620);

    auto wrapped = UIStyle::label("Một", 15, UIStyle::MUTED, true);
    EXPECT_TRUE(wrapped->autowrap());
    EXPECT_GE(wrapped->get_combined_minimum_size().x, 620) << "even for one word";
    expect_color(wrapped->font_color(), UIStyle::MUTED, "given colour");
}

TEST(UIStyleBars, OnlyBarsFourteenPixelsOrTallerCarryACentredText) {
    // 13 and 14 sit on either side of the limit, and the bars differ in nothing else but height.
    auto thin = UIStyle::bar({0, 1, 0}, 276, 13);
    auto tall = UIStyle::bar({0, 1, 0}, 276, 14);
    // A thin bar yields null rather than an empty label, so callers have to check before they use
    // the result.
    EXPECT_EQ(UIStyle::bar_text(*thin), nullptr);
    engine::Label* text = UIStyle::bar_text(*tall);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->name(), "Text");
    EXPECT_EQ(text->font_size(), 12);
    EXPECT_EQ(text->outline_size(), 4);
    EXPECT_EQ(text->h_align(), engine::HAlign::center);
    // A lower bound on both axes: the text may not squeeze the bar below the size asked for.
    EXPECT_GE(tall->get_combined_minimum_size().x, 276);
    EXPECT_GE(tall->get_combined_minimum_size().y, 14);
}

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class UIStyleSounds : public test::UiFixture {};

TEST_F(UIStyleSounds, ButtonsSoundOnPressAndHoverSlotsStaySilent) {
    auto* button = layer->add_child(UIStyle::button("Mua"));
    // The button and the slot stand far apart, so the pointer is never over both and each sound
    // has one possible source.
    button->set_position({100, 100});
    auto* slot = layer->add_child(UIStyle::slot());
    slot->set_position({400, 100});
    step();
    // The result is dropped on purpose. Reading the list also empties it, so the checks below see
    // only what happened since the previous read.
    sounds_played();

    move(centre(*button));
    EXPECT_EQ(sounds_played(), std::vector<std::string>{"ui_move"});
    // The pointer already rests on the button, so the click adds the press sound alone and no
    // second hover sound.
    click(centre(*button));
    EXPECT_EQ(sounds_played(), std::vector<std::string>{"ui_accept"});

    // Counts presses to prove that the click reached the slot; without it, a click that missed
    // would pass as silence.
    int slot_presses = 0;
    slot->pressed.connect([&] { ++slot_presses; });
    move(centre(*slot));
    click(centre(*slot));
    EXPECT_EQ(slot_presses, 1);
    EXPECT_TRUE(sounds_played().empty());
}

TEST_F(UIStyleSounds, IgnoreMouseLetsClicksThroughLabelsAndPanelsButKeepsButtons) {
    int below = 0;
    auto* under = layer->add_child(std::make_unique<Button>("under"));
    // Covers the whole area where the window will stand and is added before it, so a click the
    // window lets through lands here.
    under->set_position({0, 0});
    under->set_size({600, 400});
    under->pressed.connect([&] { ++below; });

    auto* window = layer->add_child(UIStyle::panel());
    window->set_position({50, 50});
    auto* column = window->add_child(std::make_unique<engine::VBoxContainer>());
    auto* caption = column->add_child(UIStyle::label("Cài đặt", 20));
    caption->mouse_filter = engine::MouseFilter::stop;  // a label that would catch clicks
    auto* check = column->add_child(std::make_unique<engine::CheckBox>("Âm thanh"));
    // Called once the caption and the check box are in place, so the walk finds both.
    UIStyle::ignore_mouse(*window);
    step();

    EXPECT_EQ(window->mouse_filter, engine::MouseFilter::ignore);
    click(centre(*caption));
    EXPECT_EQ(below, 1) << "the click fell through the label and the panel";
    click(centre(*check));
    EXPECT_TRUE(check->is_pressed()) << "the check box still toggles";
    // Still 1: the check box kept its click instead of also passing it to the button below.
    EXPECT_EQ(below, 1);
}

}  // namespace
}  // namespace lomavia
