/*
 * Drops a delayed blast near the hero and checks its warning, its timing and whom it strikes. The
 * hero starts 10 px from the centre, inside the radius of 24, so an undisturbed zone hits once
 * when its delay ends. The zone counts down in tree frames and frees itself after the blast, which
 * the tests see through a NodeRef and the recorded camera shakes.
 */
#include "game/combat/hazard_zone.hpp"

#include <gtest/gtest.h>

#include "game/combat/fx.hpp"
#include "tests/game/combat/combat_map.hpp"

namespace lomavia {
namespace {

using engine::Vector2;
using test::FakeEnemy;

class HazardZoneTest : public test::CombatMapFixture {
  protected:
    void SetUp() override {
        CombatMapFixture::SetUp();
        caster = add_enemy({0, -200});
        caster->stats[Stat::atk] = 100;
        caster->stats[Stat::accuracy] = 100;
        hero->position = {210, 100};
    }
    HazardZone* drop(double delay = 1.0) {
        HazardZone* z = HazardZone::drop(caster, {200, 100}, 24.0f, delay, 1.5);
        zone = z;
        return z;
    }
    FakeEnemy* caster = nullptr;
    engine::NodeRef<HazardZone> zone;
};

TEST_F(HazardZoneTest, WarnsAtTheBlastPointForTheDelayThenStrikesTheHeroInside) {
    drop(0.9);
    frames(1);
    auto warnings = on_layer<FX>();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0]->kind, "telegraph");
    EXPECT_EQ(warnings[0]->get_global_position(), (Vector2{200, 100}));
    EXPECT_DOUBLE_EQ(warnings[0]->duration, 0.9);
    // With the first frame this makes 0.817 s, still short of 0.9. The next 0.2 s reach 1.017 s
    // and cross it.
    run(0.8);
    EXPECT_TRUE(hero->attacks.empty());
    run(0.2);
    ASSERT_EQ(hero->attacks.size(), 1u);
    EXPECT_EQ(hero->attacks[0].second, (Vector2{200, 100}));
    EXPECT_EQ(shakes, (std::vector<double>{2.5}));
    EXPECT_EQ(zone.get(), nullptr);
}

TEST_F(HazardZoneTest, AHeroWhoLeavesBeforeTheBlastTakesNothing) {
    drop();
    run(0.5);
    hero->position = {230, 100};  // 30 px away, radius 24
    // The total of 1.2 s passes the 1 s delay. The hero was inside at the drop, so the empty list
    // shows that position counts at the blast.
    run(0.7);
    EXPECT_TRUE(hero->attacks.empty());
    EXPECT_EQ(zone.get(), nullptr);
}

TEST_F(HazardZoneTest, CountdownWaitsWhileThePauseLasts) {
    drop();
    run(0.5);
    tree->set_paused(true);
    // The pause alone is twice the whole delay. Only the 0.5 s before it and the 0.6 s after it
    // count, 1.1 s together.
    run(2.0);
    EXPECT_TRUE(hero->attacks.empty());
    EXPECT_NE(zone.get(), nullptr);
    tree->set_paused(false);
    run(0.6);
    EXPECT_EQ(hero->attacks.size(), 1u);
}

TEST_F(HazardZoneTest, ZoneFreedEarlyNeverBlasts) {
    drop()->queue_free();
    run(1.5);
    EXPECT_TRUE(hero->attacks.empty());
    EXPECT_TRUE(shakes.empty());
}

TEST_F(HazardZoneTest, NothingWithoutAnEffectsLayer) {
    game->fx_layer = nullptr;
    EXPECT_EQ(drop(), nullptr);
}

}  // namespace
}  // namespace lomavia
