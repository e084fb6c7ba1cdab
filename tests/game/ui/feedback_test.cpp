// The HUD's short-lived feedback: message log, popups, toasts and reward
// lines queue, age and expire as the player sees them.
#include <gtest/gtest.h>

#include "engine/core/scripted_rng.hpp"
#include "game/ui/message_log.hpp"
#include "game/ui/popup_texts.hpp"
#include "game/ui/reward_column.hpp"
#include "game/ui/toast_column.hpp"
#include "tests/game/data/rng_scope.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// Exercises four short-lived displays by adding each alone to the layer and moving its time
// forward by hand. The log, popups and reward lines age through update() with exact seconds,
// whereas toasts age through the fixture's steps of a sixtieth of a second. Layout results such as
// heights and positions are read only after a step, because they are settled at the end of the
// frame. Fade checks pick moments half-way through a fade, where a wrong duration changes the
// alpha.
class FeedbackTest : public test::UiFixture {
  protected:
    template <class T>
    T* add() {
        T* node = layer->add_child(std::make_unique<T>());
        step();
        return node;
    }
    std::vector<std::string> texts(const MessageLog& log) const {
        std::vector<std::string> out;
        for (const auto& line : log.lines()) out.push_back(line.label->text());
        return out;
    }
};

// A text of about `words` words, wrapping to several lines at 320 px.
std::string long_text(int words) {
    std::string s;
    for (int i = 0; i < words; ++i) s += "chữ" + std::to_string(i) + " ";
    return s;
}

TEST_F(FeedbackTest, RepeatedMessagesCountUpAndRestartTheirLife) {
    auto* log = add<MessageLog>();
    log->post("Túi đồ đầy!");
    // Nine seconds is just under the ten that a line lives. Three such waits add up to 27, so the
    // line survives only if each repeat restarts its life.
    log->update(9.0);
    log->post("Túi đồ đầy!");
    log->update(9.0);
    log->post("Túi đồ đầy!");
    log->update(9.0);
    EXPECT_EQ(texts(*log), std::vector<std::string>{"Túi đồ đầy! ×3"}) << "alive 27 s after the first post";
    log->post("+50 vàng");
    // Repeats are merged only with the newest line. Since "+50 vàng" came in between, this text
    // starts a new line without a count.
    log->post("Túi đồ đầy!");
    EXPECT_EQ(texts(*log), (std::vector<std::string>{"Túi đồ đầy! ×3", "+50 vàng", "Túi đồ đầy!"}));
}

TEST_F(FeedbackTest, LogLinesFadeOverTheirLastTwoSecondsAndGoAfterTen) {
    auto* log = add<MessageLog>();
    log->post("a");
    log->update(8.0);
    EXPECT_FLOAT_EQ(log->lines().front().label->modulate.a, 1.0f);
    // At an age of 9 s, one of the last two seconds is left, so the alpha is 1 / 2 = 0.5.
    log->update(1.0);
    EXPECT_FLOAT_EQ(log->lines().front().label->modulate.a, 0.5f);
    log->post("b");
    // Line "a" is now 10.5 s old and gone, while "b" is only 1.5 s old.
    log->update(1.5);
    EXPECT_EQ(texts(*log), std::vector<std::string>{"b"});
}

TEST_F(FeedbackTest, EighthLineDropsTheOldestAtOnceAndTallLinesAtTheEndOfTheFrame) {
    auto* log = add<MessageLog>();
    // Eight posts against a limit of seven lines: "1" is dropped and "2" becomes the oldest.
    for (int i = 1; i <= 8; ++i) log->post(std::to_string(i));
    ASSERT_EQ(log->lines().size(), 7u) << "at once";
    EXPECT_EQ(log->lines().front().text, "2");
    step();
    EXPECT_EQ(log->lines().size(), 7u) << "seven short lines fit in 150 px";
    EXPECT_NEAR(log->column().get_rect().end().y, MessageLog::LOG_HEIGHT, 0.5)
        << "standing on the bottom edge";

    // Two wrapped texts push out two short lines by count at once, but the remaining seven are now
    // too tall together. How tall is known only after layout, so that second trim needs the step.
    log->post(long_text(25));
    log->post(long_text(25));
    EXPECT_EQ(log->lines().size(), 7u) << "the height trim waits for the end of the frame";
    step();
    EXPECT_LT(log->lines().size(), 7u);
    EXPECT_LE(log->column().get_rect().size.y, MessageLog::LOG_HEIGHT + 0.5f);
    EXPECT_EQ(log->lines().back().text, long_text(25));

    // One text taller than the whole log pushes out the others but must not remove itself, or the
    // message would never be seen.
    log->post(long_text(80));
    step();
    ASSERT_EQ(log->lines().size(), 1u) << "the newest line stays even alone taller than the log";
    EXPECT_GT(log->column().get_rect().size.y, MessageLog::LOG_HEIGHT);
    EXPECT_NEAR(log->column().get_rect().end().y, MessageLog::LOG_HEIGHT, 0.5);
}

TEST_F(FeedbackTest, WithDamageNumbersOffOnlyBareNumbersAreDropped) {
    auto* popups = add<PopupTexts>();
    // The setting hides text made of digits with at most one sign before and one "!" after.
    // "12!!", a lone "!" and an empty text do not fit that form and are shown, as is anything with
    // letters.
    game->settings.damage_numbers = false;
    // clang-format off
    const std::pair<const char*, bool> cases[] = {
        {"125", false},  {"125!", false},      {"+120", false},        {"-7", false},
        {"Né!", true},   {"Đỡ 50", true},      {"+12 MP", true},       {"Túi đồ đầy!", true},
        {"!", true},     {"12!!", true},       {"", true},
    };
    // clang-format on
    for (const auto& [text, shown] : cases) {
        // Popups from earlier cases remain in the list, so only the growth caused by this one is
        // compared.
        const size_t before = popups->floats().size();
        popups->popup({0, 0}, text, engine::Color::white(), false);
        EXPECT_EQ(popups->floats().size() - before, shown ? 1u : 0u) << '"' << text << '"';
    }
    game->settings.damage_numbers = true;
    popups->popup({0, 0}, "125!", engine::Color::white(), true);
    EXPECT_EQ(popups->floats().back().label->text(), "125!");
}

TEST_F(FeedbackTest, PopupsRiseFollowTheCameraFadeAndExpire) {
    engine::ScriptedRng rng;
    // Each popup draws one sideways shift, so the values are queued in popup order: 3 moves the
    // first from x = 300 to 303, and 0 leaves the second in place.
    rng.push_range(3.0).push_range(0.0);
    test::RngScope scope(rng);
    auto* popups = add<PopupTexts>();
    Vector2 camera(100, 50);
    // The camera is captured by reference, so changing it later moves popups that already exist.
    popups->to_screen = [&](Vector2 world) { return world - camera; };
    popups->popup({300, 200}, "42", {1, 0, 0}, false);
    popups->popup({300, 200}, "CHÍ MẠNG", {1, 1, 0}, true);
    EXPECT_FLOAT_EQ(popups->floats()[0].world_position.x, 303) << "moved sideways by the draw";
    EXPECT_DOUBLE_EQ(popups->floats()[1].life, 1.2);

    popups->update(0.5);
    camera = {110, 50};
    // A zero step places the labels again for the moved camera without ageing them. After 0.5 s at
    // 16 px per second the rise is 8 px.
    popups->update(0.0);
    const auto& small = popups->floats()[0];
    const engine::Rect2 r = small.label->get_rect();
    EXPECT_NEAR(r.position.x + r.size.x * 0.5f, 303 - 110, 0.01) << "follows the camera";
    EXPECT_NEAR(r.position.y + r.size.y * 0.5f, 200 - 8 - 50, 0.01) << "16 world px per second";
    EXPECT_FLOAT_EQ(small.label->modulate.a, 1.0f);
    // The small popup is now 0.65 s old out of 0.8, which leaves half of its 0.3 s fade.
    popups->update(0.15);
    EXPECT_NEAR(popups->floats()[0].label->modulate.a, 0.5f, 1e-4) << "0.15 s left of the 0.3 s fade";
    popups->update(0.15);
    ASSERT_EQ(popups->floats().size(), 1u) << "the small one lived 0.8 s";
    EXPECT_EQ(popups->floats()[0].label->text(), "CHÍ MẠNG");
    // Total age 0.5 + 0.15 + 0.15 + 0.4 = 1.2 s, exactly the longer life of the popup marked true.
    popups->update(0.4);
    EXPECT_TRUE(popups->floats().empty());
}

TEST_F(FeedbackTest, ToastsKeepFourCardsFadeInHoldAndLeave) {
    auto* toasts = add<ToastColumn>();
    // Five toasts against a limit of four. The last has no text, to show that its card leaves out
    // the "Text" label.
    for (int i = 1; i <= 5; ++i)
        toasts->toast("Thành tựu " + std::to_string(i), i == 5 ? "" : "Mở khóa", {1, 0.5f, 0});
    auto cards = toasts->cards();
    ASSERT_EQ(cards.size(), 4u) << "the fifth removed the oldest at once";
    EXPECT_NE(cards.front()->find_child("Text"), nullptr);
    EXPECT_EQ(cards.back()->find_child("Text"), nullptr) << "a toast without text is a title-only card";
    EXPECT_EQ(static_cast<engine::Label*>(cards.front()->find_child("Title"))->text(), "Thành tựu 2");
    EXPECT_FLOAT_EQ(cards.back()->modulate.a, 0.0f);

    for (int i = 0; i < 20; ++i) step();  // a third of a second
    EXPECT_NEAR(cards.back()->modulate.a, 1.0f, 1e-4);
    // This is again a fifth card, so it pushes out the oldest of the four straight away.
    toasts->toast("Muộn", "", {1, 1, 1});
    // Another 300 steps make 320 in all, or 5.33 s for the early cards, but only 5 s for the late
    // one, which has not yet run out.
    for (int i = 0; i < 60 * 5; ++i) step();
    ASSERT_EQ(toasts->cards().size(), 1u) << "5.33 s: the first four are gone, the late one stays";
    EXPECT_EQ(static_cast<engine::Label*>(toasts->cards().front()->find_child("Title"))->text(), "Muộn");
}

TEST_F(FeedbackTest, RewardLinesQueueFadeAndStandBelowTheBossBar) {
    auto* rewards = add<RewardColumn>();
    for (int i = 1; i <= 7; ++i)
        rewards->reward(std::string(1, '+').append(std::to_string(i)).append(" vàng"), {1, 0.86f, 0.4f});
    ASSERT_EQ(rewards->lines().size(), 6u);
    EXPECT_EQ(rewards->lines().front().label->text(), "+2 vàng");
    EXPECT_EQ(rewards->lines().front().label->h_align(), engine::HAlign::center);

    // Half of the 0.15 s fade-in.
    rewards->update(0.075);
    EXPECT_NEAR(rewards->lines().front().label->modulate.a, 0.5f, 1e-4) << "half-way through the fade-in";
    // The lines are now 3.7 s old and on their way out; another 0.35 s takes them to 4.05 s and
    // past their end, while the line posted here is only 0.35 s old.
    rewards->update(3.625);
    EXPECT_NEAR(rewards->lines().front().label->modulate.a, 0.5f, 1e-4) << "half-way through the fade-out";
    rewards->reward("+1 EXP", {1, 1, 1});
    rewards->update(0.35);
    ASSERT_EQ(rewards->lines().size(), 1u);
    EXPECT_EQ(rewards->lines().front().label->text(), "+1 EXP");

    auto* boss_bar = layer->add_child(std::make_unique<engine::Control>("BossBar"));
    boss_bar->set_position({400, 92});
    boss_bar->set_size({480, 40});
    // The column keeps clear of each visible control in this list. The bar ends at 92 + 40 = 132,
    // and a 6 px gap gives the expected 138.
    rewards->keep_below.push_back(boss_bar);
    rewards->update(0.0);
    step();
    EXPECT_FLOAT_EQ(rewards->get_global_rect().position.y, 138);
    boss_bar->hide();
    // A zero update only refreshes the position: the hidden bar no longer counts, so the column
    // returns to its usual 14 px from the top.
    rewards->update(0.0);
    step();
    EXPECT_FLOAT_EQ(rewards->get_global_rect().position.y, 14);
}

}  // namespace
}  // namespace lomavia
