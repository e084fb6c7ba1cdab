#include "game/combat/enemy_projectile.hpp"

#include <gtest/gtest.h>

#include "engine/core/scripted_rng.hpp"
#include "tests/game/combat/combat_map.hpp"

namespace lomavia {
namespace {

using engine::Vector2;
using test::FakeEnemy;

class EnemyProjectileTest : public test::CombatMapFixture {
  protected:
    void SetUp() override {
        CombatMapFixture::SetUp();
        shooter = add_enemy({0, -200});
        shooter->stats[Stat::atk] = 100;
        shooter->stats[Stat::accuracy] = 100;
        hero->position = {100, 6};  // body point at (100, 0)
    }
    EnemyProjectile* fire_right(Vector2 from = {0, 0}, double distance = 240.0) {
        EnemyProjectile* b =
            EnemyProjectile::fire(shooter, from, {3, 0}, 150.0, 1.0, distance);  // aim of any length
        bolt = b;
        return b;
    }
    FakeEnemy* shooter = nullptr;
    engine::NodeRef<EnemyProjectile> bolt;
};

class ElementShooter : public FakeEnemy {
  public:
    using FakeEnemy::FakeEnemy;
    Element attack_element() const override { return Element::fire; }
};

TEST_F(EnemyProjectileTest, PassesThroughWallsAndStrikesTheHeroWithMagicOfItsElement) {
    auto* fire_shooter = space->add_child(std::make_unique<ElementShooter>(Vector2{0, -200}));
    fire_shooter->stats = shooter->stats;
    // The wall covers x 50 to 54 and y -20 to 20, squarely across the flight line before the hero.
    add_wall({50, -20, 4, 40});
    hero->stats[Stat::magic_res] = 50;
    hero->stats[Stat::fire_res] = 50;
    hero->stats[Stat::def] = 0;
    engine::ScriptedRng rng;
    engine::set_global_rng(&rng);
    // One strike consumes these four values in this order, so a change in how an attack rolls must
    // be matched here.
    rng.push_range(50).push_range(1.0).push_range(99).push_range(99);
    bolt = EnemyProjectile::fire(fire_shooter, {0, 0}, {1, 0}, 150.0, 1.0, 240.0);
    run(1.0);
    // Removed before the first ASSERT, which may leave the test early while the global pointer
    // still names a local object.
    engine::set_global_rng(nullptr);
    ASSERT_EQ(hero->attacks.size(), 1u);
    EXPECT_EQ(hero->attacks[0].first.damage, 25);  // 100 x 0.5 magic x 0.5 fire
    // From 10 px behind the bolt, which struck within 7 px of (100, 0).
    const Vector2 from = hero->attacks[0].second;
    // At 2.5 px a step the bolt is 7.5 px short at x = 92.5 and 5 px short at x = 95, so it
    // strikes there and reports 85.
    EXPECT_GE(from.x, 83.0f);
    EXPECT_LE(from.x, 85.5f);
    EXPECT_EQ(from.y, 0.0f);
    EXPECT_EQ(bolt.get(), nullptr);
}

TEST_F(EnemyProjectileTest, MissesAHeroJustOutOfReachAndExpiresAtItsRange) {
    // The body point lies at (100, 7.5), so even when level with the hero the bolt stays 7.5 px
    // away, just beyond its reach of 7.
    hero->position = {100, 6 + 7.5f};
    fire_right();
    int steps = 0;
    // The limit of 200 steps ends the loop even if the bolt never expires.
    for (; bolt.get() && steps < 200; ++steps) frames(1);
    EXPECT_TRUE(hero->attacks.empty());
    EXPECT_NEAR(steps, 96, 1);  // 240 px at 2.5 px a step
}

TEST_F(EnemyProjectileTest, NeverStrikesADeadHero) {
    hero->set_dead(true);
    fire_right();
    // 2 s at 150 px a second is 300 px, more than the range of 240, so the bolt is gone without a
    // strike.
    run(2.0);
    EXPECT_TRUE(hero->attacks.empty());
    EXPECT_EQ(bolt.get(), nullptr);
}

TEST_F(EnemyProjectileTest, ReadsTheShootersLiveStatsAndOutlivesIt) {
    engine::ScriptedRng rng;
    engine::set_global_rng(&rng);
    for (int i = 0; i < 2; ++i) rng.push_range(50).push_range(1.0).push_range(99).push_range(99);
    fire_right();
    shooter->stats[Stat::atk] = 300;  // after the shot: still reaches the bolt
    run(1.0);
    fire_right();
    // The shooter goes while the second bolt is still in flight, so the damage has to come from
    // stats the bolt kept.
    shooter->queue_free();
    run(1.0);
    engine::set_global_rng(nullptr);
    ASSERT_EQ(hero->attacks.size(), 2u);
    EXPECT_EQ(hero->attacks[0].first.damage, 300);
    EXPECT_EQ(hero->attacks[1].first.damage, 300);  // the last stats seen
}

TEST_F(EnemyProjectileTest, NothingWithoutAnEffectsLayer) {
    game->fx_layer = nullptr;
    EXPECT_EQ(fire_right(), nullptr);
}

}  // namespace
}  // namespace lomavia
