// The coiling dragon: where its head goes (a widening, rising double coil,
// then away up and to the right), how often it reports the head to its
// owner (each countdown, never after 80 % of its life), and its end.
#include "game/combat/chan_long.hpp"

#include <gtest/gtest.h>

#include "tests/game/combat/combat_map.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

class ChanLongTest : public test::CombatMapFixture {};

TEST_F(ChanLongTest, ReportsItsHeadEveryCountdownUntilFourFifthsOfItsLife) {
    std::vector<std::pair<double, Vector2>> calls;
    ChanLong* dragon = nullptr;
    dragon = ChanLong::spawn({100.0f, 100.0f}, 80.0f, 7.0f, engine::Color::white(), 1.6,
                             [&](Vector2 head) { calls.emplace_back(dragon->clock(), head); });
    ASSERT_NE(dragon, nullptr);
    engine::NodeRef<engine::Node> alive(dragon);
    run(1.55);
    ASSERT_EQ(calls.size(), 10u) << "every 8 frames at 60 per second, the countdown not carried";
    EXPECT_NEAR(calls.front().first, 1.0 / 60.0, 1e-9);
    EXPECT_NEAR(calls[1].first - calls[0].first, 8.0 / 60.0, 1e-9);
    EXPECT_LT(calls.back().first, 1.28);
    for (const auto& [clock, head] : calls) EXPECT_EQ(head, dragon->head_at(clock));
    run(0.1);
    EXPECT_FALSE(alive.is_valid()) << "gone at the end of its life";
}

TEST_F(ChanLongTest, HeadCoilsTwiceWideningAndRisingThenFliesOffUpward) {
    ChanLong* dragon = ChanLong::spawn({0.0f, 0.0f}, 60.0f, 4.0f, engine::Color::white(), 1.0);
    ASSERT_NE(dragon, nullptr);
    struct Case {
        double clock;
        Vector2 head;
    } cases[] = {
        {0.0, {21.0f, 0.0f}},                                   // 35 % of the coil radius
        {0.2, {-60.0f * 0.35f - 60.0f * 0.65f * 0.6f, -6.0f}},  // half a turn, widening, 6 px up
        {0.4, {60.0f, -12.0f}},                                 // one full turn at the full radius
        {0.8, {60.0f, -24.0f}},                                 // both pieces meet
        {1.0, {120.0f, -284.0f}},
    };
    for (const Case& c : cases) {
        const Vector2 got = dragon->head_at(c.clock);
        EXPECT_NEAR(got.x, c.head.x, 0.01f) << c.clock;
        EXPECT_NEAR(got.y, c.head.y, 0.01f) << c.clock;
    }
}

TEST_F(ChanLongTest, NothingWithoutAnEffectsLayer) {
    game->fx_layer = nullptr;
    EXPECT_EQ(ChanLong::spawn({0.0f, 0.0f}, 60.0f, 4.0f, engine::Color::white()), nullptr);
}

}  // namespace
}  // namespace lomavia
