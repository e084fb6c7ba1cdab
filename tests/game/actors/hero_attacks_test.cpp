// The hero's basic attack in a headless tree with its real frame: the melee
// swing strikes what stands in front through hit delivery, lunges at a
// target just out of reach, ranged classes fire a shot at their target (the
// alternating class in turn), and every landed hit counts toward the combo
// and heals by the life steal.
#include "game/actors/hero_attacks.hpp"

#include <gtest/gtest.h>

#include "game/combat/projectile.hpp"
#include "tests/game/actors/hero_combat_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;
using test::FakeEnemy;

class HeroAttacksTest : public test::HeroCombatFixture {
  protected:
    std::vector<Projectile*> shots() const { return effects<Projectile>(); }
};

TEST_F(HeroAttacksTest, SwingStrikesWhatStandsInFrontThroughHitDelivery) {
    FakeEnemy* front = enemy_at({15.0f, 0.0f});
    FakeEnemy* behind = enemy_at({-40.0f, 0.0f});
    hero->mounted = true;
    hero->basic_attack();
    EXPECT_FALSE(hero->mounted);
    ASSERT_EQ(front->hits.size(), 1u);
    EXPECT_TRUE(behind->hits.empty());
    EXPECT_FALSE(front->hits[0].result.dodged);
    EXPECT_NEAR(front->hits[0].result.damage, 100, 10);
    EXPECT_NEAR(front->hits[0].knockback.length(), HeroAttacks::SWING_KNOCKBACK, 0.01);
    EXPECT_GT(front->hits[0].knockback.x, 0.0f);
    EXPECT_EQ(hero->target.get(), front);
    EXPECT_EQ(hero->attacks().combo, 1);
    EXPECT_GT(motor().attack_timer, 0.0);
    EXPECT_EQ(motor().knock_velocity, Vector2());  // within reach: no lunge

    hero->basic_attack();  // the attack timer still runs
    EXPECT_EQ(front->hits.size(), 1u);
}

TEST_F(HeroAttacksTest, SwingLungesOnlyAtATargetJustOutOfReach) {
    struct Case {
        float distance;
        bool lunges;
    } cases[] = {{50.0f, true}, {80.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        FakeEnemy* e = enemy_at({c.distance, 0.0f});
        motor().attack_timer = 0.0;
        motor().knock_velocity = {};
        hero->target = e;
        hero->basic_attack();
        EXPECT_EQ(motor().knock_velocity.length() > 100.0f, c.lunges);
        EXPECT_TRUE(e->hits.empty());  // far out of the swing
        e->queue_free();
        frames(1);
    }
}

TEST_F(HeroAttacksTest, RangedClassFiresAShotAtItsTarget) {
    use_class("archer");
    FakeEnemy* e = enemy_at({0.0f, 60.0f});
    hero->basic_attack();
    const std::vector<Projectile*> fired = shots();
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_GT(fired[0]->direction.y, 0.99f);
    EXPECT_DOUBLE_EQ(fired[0]->max_distance, 150.0 + HeroAttacks::SHOT_RANGE_BONUS);
    EXPECT_EQ(fired[0]->owner_player.get(), hero);
    EXPECT_EQ(hero->target.get(), e);
}

TEST_F(HeroAttacksTest, AlternatingClassShootsDarkThenLight) {
    use_class("yin_yang");
    std::vector<Element> elements;
    for (int i = 0; i < 4; ++i) {
        motor().attack_timer = 0.0;
        hero->basic_attack();
        elements.push_back(shots().back()->extra.element);
    }
    EXPECT_EQ(elements, (std::vector<Element>{Element::dark, Element::light, Element::dark, Element::light}));
    EXPECT_FLOAT_EQ(shots().back()->color.b, 0.85f);  // a light shot
}

TEST_F(HeroAttacksTest, LandedHitsBuildTheComboAndStealLife) {
    hero->stats[Stat::life_steal] = 4.0;
    hero->hp = 500.0;
    hero->on_damage_dealt(250);
    EXPECT_DOUBLE_EQ(hero->hp, 510.0);
    hero->on_damage_dealt(10);
    EXPECT_EQ(hero->attacks().combo, 2);
    frames(140);  // 2.33 s
    EXPECT_EQ(hero->attacks().combo, 2);
    frames(12);
    EXPECT_EQ(hero->attacks().combo, 0);
}

}  // namespace
}  // namespace lomavia
