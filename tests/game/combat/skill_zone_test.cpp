/*
 * A zone is placed at (100, 100), time is stepped, and its strikes are read from the enemies'
 * recorded hits and the camera shakes. place() sets rhythm and radius and keeps a node reference
 * that turns null when the zone is freed. Fields that place() does not take are set on the
 * returned zone before the first frame runs.
 */
#include "game/combat/skill_zone.hpp"

#include <gtest/gtest.h>

#include "game/combat/fx_layer.hpp"
#include "tests/game/combat/combat_map.hpp"

namespace lomavia {
namespace {

using engine::Vector2;
using test::FakeEnemy;

class SkillZoneTest : public test::CombatMapFixture {
  protected:
    SkillZone* place(int ticks, double delay = 0.4, double interval = 0.25, float radius = 40.0f) {
        auto z = std::make_unique<SkillZone>();
        z->owner_player = hero;
        z->ticks = ticks;
        z->delay = delay;
        z->interval = interval;
        z->radius = radius;
        SkillZone* placed = FxLayer::place(std::move(z), {100, 100});
        zone = placed;
        return placed;
    }
    engine::NodeRef<SkillZone> zone;
};

TEST_F(SkillZoneTest, StrikesOnItsRhythmAndFreesOneIntervalAfterTheLast) {
    FakeEnemy* e = add_enemy({110, 100});
    place(5);
    std::vector<double> strikes;
    double freed_at = -1.0;
    const double dt = 0.01;
    for (int i = 1; i <= 200 && freed_at < 0.0; ++i) {
        const size_t before = e->hits.size();
        frames(1, dt);
        if (e->hits.size() > before) strikes.push_back(i * dt);
        if (!zone.get()) freed_at = i * dt;
    }
    // Strike i, counted from 0, falls at delay + i x interval, so the last of five comes at 0.4 +
    // 4 x 0.25 = 1.4 s. A strike is seen up to one frame late, hence the tolerance of dt.
    const double expected[] = {0.4, 0.65, 0.9, 1.15, 1.4};
    ASSERT_EQ(strikes.size(), 5u);
    for (size_t i = 0; i < 5; ++i) EXPECT_NEAR(strikes[i], expected[i], dt + 1e-9) << i;
    EXPECT_NEAR(freed_at, 1.65, dt + 1e-9);
    EXPECT_EQ(shakes, (std::vector<double>(5, 0.8)));
}

TEST_F(SkillZoneTest, ALongFrameMakesEveryStrikeThatFellDue) {
    FakeEnemy* e = add_enemy({110, 100});
    place(5);
    frames(1, 0.95);  // 0.4, 0.65 and 0.9 fell due
    EXPECT_EQ(e->hits.size(), 3u);
}

TEST_F(SkillZoneTest, StrikesEnemiesItReachesFromItsCentreWithTheSlow) {
    FakeEnemy* edge = add_enemy({100, 144}, 4.0f);  // 44 px away, reached by its own radius
    // The reach is 40 + 4 = 44 px, so 46 px is just outside.
    FakeEnemy* beyond = add_enemy({100, 146}, 4.0f);
    // With no delay the first strike falls in the very next frame, and the second is not due until
    // 0.1 s later.
    SkillZone* z = place(2, 0.0, 0.1);
    z->slow = 1.5;
    z->extra.element = Element::ice;
    frames(1);
    ASSERT_EQ(edge->hits.size(), 1u);
    EXPECT_TRUE(beyond->hits.empty());
    const test::TakenHit& hit = edge->hits[0];
    EXPECT_NEAR(hit.knockback.y, 25.0f, 1e-3);  // pushed away from the centre
    EXPECT_EQ(hit.extra.slow, 1.5);
    EXPECT_EQ(hit.element, Element::ice);
}

TEST_F(SkillZoneTest, SingleStrikeIsAHeavyImpact) {
    FakeEnemy* e = add_enemy({100, 100});
    place(1, 0.2);
    run(0.25);
    EXPECT_EQ(e->hits.size(), 1u);
    // A lone strike shakes with 5.0, where each strike of a series gives 0.8, and it also stops
    // the game for a moment.
    EXPECT_EQ(shakes, (std::vector<double>{5.0}));
    EXPECT_TRUE(game->hitstop_running());
}

}  // namespace
}  // namespace lomavia
