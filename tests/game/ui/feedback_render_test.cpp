// Draws the feedback pieces over a plain ground offscreen (under Xvfb) and
// checks chosen pixels: a toast card, log lines at the bottom edge and a
// reward line at the top centre.
#include <gtest/gtest.h>

#include "engine/ui/color_rect.hpp"
#include "game/ui/message_log.hpp"
#include "game/ui/reward_column.hpp"
#include "game/ui/toast_column.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Vector2;
using test::near;

// Puts a toast, two log lines and a reward line over a solid ground, lets them reach full opacity,
// and then checks positions and colours in the drawn image. Positions come from the widgets' own
// rectangles, while text is judged by counting pixels near its colour, since exact letter shapes
// depend on the font. The text checks come last and are skipped without a font.
class FeedbackRenderTest : public test::RenderFixture {};

// Pixels of a rectangle close to a colour.
int count_near(const engine::Image& img, engine::Rect2 r, Color want, int tolerance = 40) {
    // The right and bottom edges are excluded and alpha is not compared. Each channel may differ
    // by the tolerance on its own, which lets softened letter edges count.
    int n = 0;
    const auto w = want.to_rgba8();
    for (int y = static_cast<int>(r.position.y); y < static_cast<int>(r.end().y); ++y)
        for (int x = static_cast<int>(r.position.x); x < static_cast<int>(r.end().x); ++x) {
            const auto c = img.rgba8(x, y);
            if (std::abs(c[0] - w[0]) <= tolerance && std::abs(c[1] - w[1]) <= tolerance &&
                std::abs(c[2] - w[2]) <= tolerance)
                ++n;
        }
    return n;
}

TEST_F(FeedbackRenderTest, ToastLogAndRewardOverTheWorld) {
    const Color ground(0.3f, 0.5f, 0.3f), border(0.2f, 0.6f, 1.0f), reward(1.0f, 0.86f, 0.4f);
    // The ground fills the screen and is added first, so that the later nodes are drawn over a
    // known colour.
    auto* world = layer->add_child(std::make_unique<engine::ColorRect>(ground));
    world->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);

    auto* toasts = layer->add_child(std::make_unique<ToastColumn>());
    toasts->place_on_screen();
    toasts->toast("Thành tựu mới", "Kẻ Săn Slime: hạ 100 slime", border);
    auto* log = layer->add_child(std::make_unique<MessageLog>());
    log->set_position({14, 420});
    log->post("Nhận 25 vàng");
    log->post("Túi đồ đầy!");
    auto* rewards = layer->add_child(std::make_unique<RewardColumn>());
    rewards->reward("+120 EXP", reward);
    // One second is well past the reward line's 0.15 s fade-in and before its fade-out, so it is
    // drawn fully opaque.
    rewards->update(1.0);
    // Thirty steps are half a second at 60 steps per second.
    for (int i = 0; i < 30; ++i) step();  // the card has faded in
    engine::Image img = draw("feedback.png");

    const engine::Rect2 card = toasts->cards().front()->get_global_rect();
    EXPECT_NEAR(card.end().x, 1280 - 14, 1);
    EXPECT_NEAR(card.position.y, 230, 1);
    const Color bg = ToastColumn::CARD_BG;
    // The card is translucent, so the expected pixel is the ground moved towards the card colour
    // by the card's alpha.
    EXPECT_TRUE(near(img, {card.end().x - 4, card.end().y - 4}, ground.lerp(bg.with_alpha(1.0f), bg.a)))
        << "card background over the ground";
    EXPECT_TRUE(near(img, {card.position.x + card.size.x * 0.5f, card.position.y}, border))
        << "border colour";

    const engine::Rect2 lines = log->column().get_global_rect();
    EXPECT_NEAR(lines.end().y, 420 + MessageLog::LOG_HEIGHT, 1) << "lines stand on the bottom edge";
    // Ten pixels above the first line must still be bare ground, which shows that the log draws no
    // backdrop over its unused height.
    EXPECT_TRUE(near(img, {lines.end().x - 4, lines.position.y - 10}, ground)) << "nothing above the lines";

    if (!rewards->lines().front().label->font()) GTEST_SKIP() << "no font for the labels";
    EXPECT_GT(count_near(img, lines, MessageLog::LINE_COLOR), 40) << "log letters";
    // The area is 200 px wide from x = 540, so its middle is 640, the centre of the 1280 px
    // screen.
    EXPECT_GT(count_near(img, {540, 14, 200, 24}, reward), 40) << "the reward line at the top centre";
}

}  // namespace
}  // namespace lomavia
