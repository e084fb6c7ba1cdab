// The boss bar over real bosses standing still near a hero: which boss it
// shows and when, how its fill, trail, percentage and name follow the
// boss's health and rage, and that it goes when the boss dies or is freed.
#include "game/ui/boss_bar.hpp"

#include <gtest/gtest.h>

#include <string>

#include "game/actors/enemy.hpp"
#include "game/combat/hit_result.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// Puts one bar and one hero in the tree; a test adds bosses, changes their health and calls step()
// before reading the bar, because its state is compared a frame at a time.
class BossBarTest : public test::UiFixture {
  protected:
    void SetUp() override {
        // The base set-up comes first, as the tree, game and layer used below belong to it.
        test::UiFixture::SetUp();
        hero = add_player();
        hero->position = {1000, 1000};
        actors = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Actors"));
        game->fx_layer = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Fx"));
        auto b = std::make_unique<BossBar>();
        // The player is set while the bar is still held here; ownership then moves into the layer
        // and only a raw pointer is kept.
        b->player = hero;
        bar = layer->add_child(std::move(b));
    }

    // A boss that stands still (it neither thinks nor moves) at a distance east of the hero.
    Enemy* boss(const std::string& type, float distance) {
        auto e = Enemy::create(type, hero->position + Vector2(distance, 0));
        e->set_process_mode(engine::ProcessMode::disabled);
        return actors->add_child(std::move(e));
    }
    // The cast drops any fraction of the amount, so a ratio after a hit is compared with a
    // tolerance, while one set by set_share can be compared exactly.
    static void hit(Enemy* e, double amount) {
        e->take_hit(HitResult{.damage = static_cast<int>(amount)}, {}, {}, Element::none);
    }
    // Health as a share of the maximum, without a hit.
    static void set_share(Enemy* e, double share) { e->hp = e->max_hp * share; }

    test::FakePlayer* hero = nullptr;
    engine::CanvasItem* actors = nullptr;
    BossBar* bar = nullptr;
};

TEST_F(BossBarTest, ShowsALivingBossStrictlyInsideTheRange) {
    struct Case {
        const char* type;
        float distance;
        bool shown;
    } cases[] = {{"boss_slime", 319.0f, true}, {"boss_slime", 320.0f, false}, {"wolf", 50.0f, false}};
    // 319 and 320 sit on either side of the limit, and the wolf at 50 is well inside it but is no
    // boss.
    for (const Case& c : cases) {
        Enemy* e = boss(c.type, c.distance);
        step();
        EXPECT_EQ(bar->is_visible(), c.shown) << c.type << " at " << c.distance;
        EXPECT_EQ(bar->current(), c.shown ? e : nullptr) << c.type << " at " << c.distance;
        // Freeing is deferred, so the step carries it out and the next case starts with no boss
        // around. The pointer must not be used after that step.
        e->queue_free();
        step();
        EXPECT_FALSE(bar->is_visible()) << "a freed boss takes the bar with it";
        EXPECT_EQ(bar->current(), nullptr);
    }
}

TEST_F(BossBarTest, TheNearerBossWinsAndANewOneStartsWithoutATrail) {
    Enemy* near = boss("boss_slime", 100.0f);
    // A negative distance puts this one west of the hero, 200 away against 100.
    Enemy* far = boss("boss_racoon", -200.0f);
    set_share(far, 0.5);
    step();
    EXPECT_EQ(bar->current(), near);
    EXPECT_DOUBLE_EQ(bar->trail(), 1.0);

    far->set_global_position(hero->position + Vector2(-50, 0));
    step();
    EXPECT_EQ(bar->current(), far);
    EXPECT_DOUBLE_EQ(bar->ratio(), 0.5);
    EXPECT_DOUBLE_EQ(bar->trail(), 0.5) << "the switch starts at that boss's health";

    // The bosses stay where they are: the hero ends up 900 from one and 1050 from the other, both
    // past 320.
    hero->position += Vector2(1000, 0);  // both far behind
    step();
    EXPECT_FALSE(bar->is_visible());
}

TEST_F(BossBarTest, TheTrailDrainsAfterAHitAndHealingShowsAtOnce) {
    Enemy* e = boss("boss_racoon", 40.0f);
    step();
    set_share(e, 0.6);
    // The trail loses 0.35 a second: 0.5 s takes it from 1.0 to 0.825, still above the fill.
    step(0.5);
    EXPECT_DOUBLE_EQ(bar->ratio(), 0.6) << "the fill moves at once";
    EXPECT_NEAR(bar->trail(), 1.0 - 0.35 * 0.5, 1e-9);
    step(0.6);
    EXPECT_NEAR(bar->trail(), 1.0 - 0.35 * 1.1, 1e-9);
    // Draining on freely would give 1 - 0.35 * 1.15 = 0.5975; the trail stops at the fill, hence
    // the exact 0.6.
    step(0.05);  // about 1.14 s in all
    EXPECT_DOUBLE_EQ(bar->trail(), 0.6);
    set_share(e, 0.9);
    step();
    EXPECT_DOUBLE_EQ(bar->trail(), 0.9);
}

TEST_F(BossBarTest, PercentageRoundsUp) {
    Enemy* e = boss("boss_racoon", 40.0f);
    // 0.601 and 0.004 are the telling shares: rounding to nearest would give 60% and 0%, so a boss
    // with a sliver of health left would read as empty.
    struct Case {
        double share;
        const char* text;
    } cases[] = {{1.0, "100%"}, {0.6, "60%"}, {0.601, "61%"}, {0.004, "1%"}};
    for (const Case& c : cases) {
        set_share(e, c.share);
        step();
        EXPECT_EQ(bar->percent_text(), c.text) << c.share;
    }
}

TEST_F(BossBarTest, TheNameNamesTheSecondPhaseOnlyForTwoPhaseBosses) {
    struct Case {
        const char* type;
        bool two_phase;
    } cases[] = {{"boss_slime", true}, {"boss_racoon", false}};
    for (const Case& c : cases) {
        Enemy* e = boss(c.type, 60.0f);
        ASSERT_EQ(e->data.phase2.has_value(), c.two_phase) << c.type;
        step();
        const std::string calm = e->display_name + "  Lv " + std::to_string(e->level);
        EXPECT_EQ(bar->name_line()->text(), calm) << c.type;
        hit(e, e->max_hp * 0.65);  // below 40 %: it enrages
        // Both types enrage, so rage alone does not add the suffix; the second phase in the boss's
        // data decides it.
        ASSERT_TRUE(e->is_enraged()) << c.type;
        step();
        EXPECT_EQ(bar->name_line()->text(), c.two_phase ? calm + " — GIAI ĐOẠN 2" : calm) << c.type;
        e->queue_free();
        step();
    }
}

TEST_F(BossBarTest, FollowsAHitBossAndGoesTheFrameItDies) {
    Enemy* e = boss("boss_slime", 80.0f);
    step();
    hit(e, e->max_hp * 0.25);
    step();
    EXPECT_NEAR(bar->ratio(), 0.75, 1e-3);
    // A full bar's worth of damage against the three quarters left is sure to kill, whatever the
    // cast drops.
    hit(e, e->max_hp);
    ASSERT_FALSE(e->is_alive());
    step();
    EXPECT_FALSE(bar->is_visible());
    EXPECT_EQ(bar->current(), nullptr);
}

TEST_F(BossBarTest, NothingChangesWhileTheHeroIsGone) {
    Enemy* e = boss("boss_slime", 80.0f);
    step();
    // Without a player the bar keeps its last state: the hero's move out of range does not hide
    // it, and the drop to 0.3 does not start the trail draining.
    bar->player = nullptr;
    hero->position += Vector2(2000, 0);
    set_share(e, 0.3);
    step();
    EXPECT_TRUE(bar->is_visible());
    EXPECT_EQ(bar->current(), e);
    EXPECT_DOUBLE_EQ(bar->trail(), 1.0);
}

}  // namespace
}  // namespace lomavia
