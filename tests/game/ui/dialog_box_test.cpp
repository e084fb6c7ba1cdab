// The dialogue box: numbered options, choosing closes before the callback
// runs, closing runs nothing, the portrait area, keys through the game's
// input actions, and the "talk" sound.
#include <gtest/gtest.h>

#include "game/core/input_action_db.hpp"
#include "game/ui/dialog_box.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

// Drives a DialogBox without drawing it, first through its own calls and then through named input
// actions. Showing a dialogue fills the labels and option buttons and records the frame it opened
// in; choosing an option hides the box before its callback runs, so the callback can show the next
// dialogue in the same box. The key tests pass explicit frame numbers to handle_keys, because a
// press belonging to the opening frame must not close the box again.
engine::TexturePtr face() {
    return engine::Texture::from_image(engine::Image(16, 16, {0.8f, 0.3f, 0.5f}));
}

class DialogBoxTest : public test::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        box = layer->add_child(std::make_unique<DialogBox>());
        box->place_bottom_centre();
        step();
        // Discards sounds from the setup so that the first test sees only the "talk" of its own
        // dialogue.
        sounds_played();
    }
    std::vector<std::string> captions() const {
        std::vector<std::string> out;
        for (auto* b : box->option_buttons()) out.push_back(b->text());
        return out;
    }

    DialogBox* box = nullptr;
    std::vector<std::string> log;
};

TEST_F(DialogBoxTest, FirstFourOptionsAreNumberedAndTalkSounds) {
    EXPECT_FALSE(box->is_visible()) << "hidden at creation";
    // Six options reach past the numbering: the fifth and sixth have to appear without a prefix.
    box->show_dialog("Trưởng Làng", "Chào con!", {{"Một"}, {"Hai"}, {"Ba"}, {"Bốn"}, {"Năm"}, {"Tạm biệt"}});
    EXPECT_TRUE(box->is_visible());
    EXPECT_EQ(box->speaker_label().text(), "Trưởng Làng");
    EXPECT_EQ(box->text_label().text(), "Chào con!");
    EXPECT_EQ(captions(),
              (std::vector<std::string>{"[1] Một", "[2] Hai", "[3] Ba", "[4] Bốn", "Năm", "Tạm biệt"}));
    EXPECT_EQ(box->option_count(), 6);
    EXPECT_EQ(sounds_played(), std::vector<std::string>{"talk"});
}

TEST_F(DialogBoxTest, ChoosingClosesFirstThenRunsTheCallbackWhichMayOpenTheNext) {
    const auto next_face = face();
    box->show_dialog("A", "first",
                     {{"Tiếp", [&] {
                           // Records the visibility at the moment the callback runs, which is the
                           // only point where the order of closing and calling can be seen.
                           log.push_back(box->is_visible() ? "ran while open" : "ran after closing");
                           // The portrait is set before show_dialog, which is when the box decides
                           // whether to display the portrait area.
                           box->portrait = next_face;
                           // Had the box closed after the callback instead of before it, this
                           // second dialogue would be hidden at once.
                           box->show_dialog("B", "second", {{"Xong", [&] { log.push_back("done"); }}});
                       }}});
    step();
    click(centre(*box->option_buttons().at(0)));
    EXPECT_EQ(log, std::vector<std::string>{"ran after closing"});
    EXPECT_TRUE(box->is_visible()) << "the new dialogue stays open";
    EXPECT_EQ(box->speaker_label().text(), "B");
    EXPECT_EQ(captions(), std::vector<std::string>{"[1] Xong"});
    EXPECT_EQ(box->portrait_rect().texture(), next_face);
    EXPECT_TRUE(box->portrait_rect().is_visible());

    step();  // the first dialogue's buttons are gone by now
    box->choose(0);
    EXPECT_EQ(log.back(), "done");
    EXPECT_FALSE(box->is_visible());
}

TEST_F(DialogBoxTest, PlainOptionsCloseAndOutOfRangeChoicesChangeNothing) {
    int runs = 0;
    box->show_dialog("A", "t", {{"Nhận", [&] { ++runs; }}, {"Tạm biệt"}});
    // With two options the valid indexes are 0 and 1, so 2 is the first one past the end.
    for (int bad : {2, 3, -1}) {
        box->choose(bad);
        EXPECT_TRUE(box->is_visible()) << bad;
    }
    // This option has no callback; choosing it must simply close the box and not try to call an
    // empty function.
    box->choose(1);
    EXPECT_FALSE(box->is_visible());
    EXPECT_EQ(runs, 0);
    // Closing a box that is already hidden must also leave the first option's callback alone.
    box->close();
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(box->option_count(), 2) << "the options persist while hidden";
}

TEST_F(DialogBoxTest, PortraitAreaShowsOnlyWithAPortraitAndNarrowsTheText) {
    box->show_dialog("A", "t", {});
    EXPECT_FALSE(box->portrait_rect().is_visible());
    // Without a portrait the text may take 620 px; with one it gets 510, which gives up 110 px for
    // the 96 px picture and its spacing.
    EXPECT_FLOAT_EQ(box->text_label().get_custom_minimum_size().x, 620);

    box->portrait = face();
    box->show_dialog("A", "t", {});
    EXPECT_TRUE(box->portrait_rect().is_visible());
    EXPECT_FLOAT_EQ(box->text_label().get_custom_minimum_size().x, 510);
    step();
    EXPECT_EQ(box->portrait_rect().get_size(), engine::Vector2(96, 96));
    EXPECT_GE(box->get_size().x, 640);

    box->close();
    box->show_dialog("A", "t", {});
    EXPECT_TRUE(box->portrait_rect().is_visible()) << "the portrait stays until changed";
}

// The game's own input actions, driven frame by frame.
class DialogKeysTest : public DialogBoxTest {
  protected:
    void SetUp() override {
        DialogBoxTest::SetUp();
        // The actions must be registered in this test's own map before they can be pressed by
        // name.
        for (const auto& def : InputActionDB::actions()) input.add_action(def.name);
    }
    // The frame is begun before the press so that the press is counted as belonging to that frame.
    void press(uint64_t frame, std::string_view action) {
        input.begin_frame(frame);
        input.action_press(action);
    }
    void release(std::string_view action) { input.action_release(action); }

    engine::InputMap input;
};

TEST_F(DialogKeysTest, NumberKeysPickOptionsUpToTheFifth) {
    // Stops early if the game lacks one of the five skill actions, since the press below would
    // then test nothing.
    for (int i = 1; i <= 5; ++i) ASSERT_NE(InputActionDB::find("skill_" + std::to_string(i)), nullptr);
    std::vector<DialogOption> options;
    // The index is captured by value, so each callback logs its own number rather than the loop's
    // last one.
    for (int i = 0; i < 6; ++i) options.push_back({"o", [this, i] { log.push_back(std::to_string(i)); }});
    box->show_dialog("A", "t", options);
    const uint64_t opened = box->opened_frame;

    // One frame after opening, the press is distinct from the one that brought up the dialogue.
    // Key 5 maps to index 4, hence the logged "4".
    press(opened + 1, "skill_5");
    EXPECT_TRUE(box->handle_keys(input, opened + 1));
    EXPECT_EQ(log, std::vector<std::string>{"4"}) << "the fifth option, unnumbered, by its key";
    EXPECT_FALSE(box->is_visible());
    // The same press is still current, but the box is now hidden, so it must report the keys as
    // unhandled.
    EXPECT_FALSE(box->handle_keys(input, opened + 1)) << "a hidden box leaves the keys to the windows";
}

TEST_F(DialogKeysTest, InteractClosesOnlyAfterTheFrameThatOpenedTheBox) {
    for (std::string_view key : {"interact", "close"}) {
        box->show_dialog("A", "t", {{"Nhận", [this] { log.push_back("ran"); }}});
        const uint64_t opened = box->opened_frame;
        // This press falls in the opening frame itself, as when the key that talks to someone is
        // still down, and must be ignored.
        press(opened, key);
        box->handle_keys(input, opened);
        EXPECT_TRUE(box->is_visible()) << key << ": the press that opened the box";
        // The key is released first so that the next press counts as a new one and not as a key
        // held down.
        release(key);
        press(opened + 1, key);
        EXPECT_TRUE(box->handle_keys(input, opened + 1));
        EXPECT_FALSE(box->is_visible()) << key;
        release(key);
    }
    EXPECT_TRUE(log.empty()) << "closing runs no option";
}

TEST_F(DialogKeysTest, OpenedFrameIsTheTreesFrameCounter) {
    step();
    box->show_dialog("A", "t", {});
    EXPECT_EQ(box->opened_frame, tree->frame_count());
}

}  // namespace
}  // namespace lomavia
