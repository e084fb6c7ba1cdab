/*
 * Shots are launched into a combat map, time is stepped, and the outcome is read from the hits
 * each enemy recorded and from whether the shot still exists. shoot() places a shot at the origin
 * and keeps a node reference to it, which reads null once the shot is freed, so a null reference
 * is how the flight tests see the end of a flight. A step is a sixtieth of a second, so a speed of
 * 240 means 4 px a step. The drawing fixture needs an OpenGL context and skips its test without
 * one; it renders the same map offscreen and probes single pixels.
 */
#include "game/combat/projectile.hpp"

#include <gtest/gtest.h>

#include "engine/render/animated_sprite.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/gl_context.hpp"
#include "engine/render/renderer.hpp"
#include "game/combat/fx_layer.hpp"
#include "tests/game/combat/combat_map.hpp"

namespace lomavia {
namespace {

using engine::Vector2;
using test::FakeEnemy;

class ProjectileTest : public test::CombatMapFixture {
  protected:
    // A shot flying right from the origin.
    Projectile* shoot(double speed, bool pierce, double explode = 0.0, double range = 220.0,
                      std::string kind = "arrow") {
        // The direction is left at its default, which flies to the right. All fields are set
        // before placing, and the orb test looks for the sprite right after this call, with no
        // frame run in between.
        auto shot = std::make_unique<Projectile>();
        shot->owner_player = hero;
        shot->speed = speed;
        shot->pierce = pierce;
        shot->explode_radius = explode;
        shot->max_distance = range;
        shot->kind = std::move(kind);
        Projectile* p = FxLayer::place(std::move(shot), {0, 0});
        ref = p;
        return p;
    }
    // Follows the latest shot only. Use it, not the pointer shoot() returned, once frames have
    // run, since the shot may be freed by then.
    engine::NodeRef<Projectile> ref;
};

// Thin enemies 30 px apart: a fast shot steps past them between frames.
TEST_F(ProjectileTest, PiercingArrowHitsEachOfARowOnceAndStopsAtTheWall) {
    // The three speeds advance 4, 10 and 25 px a step, while an enemy of radius 2 is only 4 px
    // across.
    for (double speed : {240.0, 600.0, 1500.0}) {
        std::vector<FakeEnemy*> row;
        for (int i = 1; i <= 3; ++i) row.push_back(add_enemy({30.0f * static_cast<float>(i), 0}, 2.0f));
        engine::StaticBody* wall = add_wall({120, -20, 4, 40});
        shoot(speed, true);
        // The slowest shot covers 144 px in this time: past the wall at 120, yet short of its 220
        // px range.
        run(0.6);
        for (FakeEnemy* e : row) {
            EXPECT_EQ(e->hits.size(), 1u) << "speed " << speed;
            e->queue_free();
        }
        EXPECT_EQ(ref.get(), nullptr) << "speed " << speed;  // stopped by the wall, well before its range
        wall->queue_free();
        // queue_free takes effect with the next frame, so one is run to clear the old row and wall
        // before the next speed builds them again.
        frames(1);
    }
}

TEST_F(ProjectileTest, FastShotStopsOnTheWallBeforeAnEnemyBehindIt) {
    add_wall({60, -20, 3, 40});
    FakeEnemy* behind = add_enemy({80, 0});
    // At 25 px a step the shot would go from x 50 to 75, right over the 3 px wall. It pierces, so
    // an enemy hit would not explain its end.
    shoot(1500.0, true);
    run(0.5);
    EXPECT_EQ(ref.get(), nullptr);
    EXPECT_TRUE(behind->hits.empty());
}

TEST_F(ProjectileTest, PlainArrowStopsAtTheFirstEnemyWithItsKnockback) {
    // The hero (layer 2) and a body on a layer outside the mask are flown through.
    hero->position = {15, 0};
    add_wall({24, -20, 4, 40})->set_collision_layer(8);
    FakeEnemy* first = add_enemy({40, 0});
    FakeEnemy* second = add_enemy({70, 0});
    shoot(600.0, false);
    run(0.5);
    ASSERT_EQ(first->hits.size(), 1u);
    EXPECT_TRUE(second->hits.empty());
    EXPECT_NEAR(first->hits[0].knockback.x, 50.0f, 1e-3);  // along the flight, from behind the shot
    EXPECT_NEAR(first->hits[0].knockback.y, 0.0f, 1e-3);
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(ProjectileTest, ExplodingShotStrikesOnlyThroughItsExplosion) {
    FakeEnemy* struck = add_enemy({40, 0});
    FakeEnemy* near = add_enemy({48, 20});
    FakeEnemy* far = add_enemy({40, 80});
    // Piercing is on as well, so a direct hit on the way would show up as a second entry for the
    // struck enemy.
    shoot(300.0, true, 30.0);
    run(0.5);
    // One hit each, the first victim included, none of them a direct one.
    ASSERT_EQ(struck->hits.size(), 1u);
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_TRUE(far->hits.empty());
    // An explosion pushes with 110, a plain arrow's direct hit with 50, so the length tells which
    // of the two struck.
    EXPECT_NEAR(struck->hits[0].knockback.length(), 110.0f, 1e-2);
    EXPECT_NEAR(near->hits[0].knockback.length(), 110.0f, 1e-2);
    EXPECT_EQ(shakes, (std::vector<double>{2.5}));
    EXPECT_EQ(ref.get(), nullptr);
}

TEST_F(ProjectileTest, ShellThatMeetsNothingExplodesAtTheEndOfItsRange) {
    // 20 px beside the flight line: the shot passes it by, but an explosion of radius 25 at x 100
    // reaches it.
    FakeEnemy* at_end = add_enemy({100, 20});
    shoot(240.0, false, 25.0, 100.0, "shell");
    int steps = 0;
    // The cap of 100 steps ends the loop even if the shot is never freed.
    for (; ref.get() && steps < 100; ++steps) frames(1);
    EXPECT_NEAR(steps, 25, 1);  // 100 px at 4 px a step
    EXPECT_EQ(at_end->hits.size(), 1u);
    EXPECT_NEAR(at_end->hits[0].knockback.length(), 110.0f, 1e-2);
}

TEST_F(ProjectileTest, ArrowIsFreedAtItsRangeAndIgnoresTheDead) {
    // The last argument leaves the enemy no life, so the shot has to fly through it to its full
    // range.
    FakeEnemy* dead = add_enemy({50, 0}, 4.0f, 0.0);
    shoot(600.0, false, 0.0, 150.0);
    int steps = 0;
    for (; ref.get() && steps < 100; ++steps) frames(1);
    EXPECT_NEAR(steps, 15, 1);  // 150 px at 10 px a step, then freed
    EXPECT_TRUE(dead->hits.empty());
}

TEST_F(ProjectileTest, OrbKindsGetTheirSheetTheDrawnKindsNone) {
    Projectile* arrow = shoot(100.0, false);
    Projectile* bolt = shoot(100.0, false, 0.0, 220.0, "bolt");
    EXPECT_EQ(arrow->get_child_count(), 0);
    ASSERT_EQ(bolt->get_child_count(), 1);
    auto* orb = dynamic_cast<engine::AnimatedSprite*>(bolt->get_child(0));
    ASSERT_NE(orb, nullptr);
    EXPECT_TRUE(orb->is_playing());
}

// Drawn offscreen under Xvfb: an arrow flying down is drawn along +y.
class ProjectileDrawTest : public test::CombatMapFixture {
  protected:
    static constexpr int W = 64;
    void SetUp() override {
        std::string error;
        // The context has to exist before the renderer and target are created, so it is asked for
        // first.
        if (!engine::GlContext::shared_offscreen(&error))
            GTEST_SKIP() << "no OpenGL context (run under xvfb-run): " << error;
        renderer = engine::Renderer::create(&error);
        ASSERT_NE(renderer, nullptr) << error;
        target = engine::RenderTarget::create(W, W, &error);
        ASSERT_NE(target, nullptr) << error;
        CombatMapFixture::SetUp();
    }
    void TearDown() override {
        CombatMapFixture::TearDown();
        // The viewport size is static and outlives the test, so it is set again for whatever runs
        // next.
        engine::CanvasRenderer::set_viewport_size({1280, 720});
    }
    engine::Image draw() {
        renderer->begin_frame(target.get(), W, W);
        renderer->clear(engine::Color::black());
        engine::CanvasRenderer(*renderer).draw_tree(tree->root());
        renderer->end_frame();
        engine::Image img = renderer->read_pixels();
        // The picture is written only when the variable names a directory.
        if (const char* dir = std::getenv("LOMAVIA_TEST_OUTPUT"))
            img.save_png(std::string(dir) + "/arrow_down.png");
        return img;
    }
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::RenderTarget> target;
};

TEST_F(ProjectileDrawTest, ArrowPointsAlongItsDirectionWithAHeadInItsColour) {
    auto shot = std::make_unique<Projectile>();
    shot->direction = {0, 1};
    // Standing still keeps the arrow centred on (32, 32) through the frame, so the probes below
    // can use fixed pixels.
    shot->speed = 0.0;
    shot->color = engine::Color(1.0f, 0.0f, 0.0f);
    FxLayer::place(std::move(shot), {32, 32});
    frames(1);
    const engine::Image img = draw();
    const auto head = img.rgba8(32, 36);
    EXPECT_GT(head[0], 200);
    EXPECT_LT(head[1], 60);
    bool shaft = false;  // brown, above the centre
    // The shaft is thin, so four columns are scanned and one brown pixel is enough; brown here
    // means red over green over blue.
    for (int x = 30; x <= 33; ++x) {
        const auto p = img.rgba8(x, 28);
        shaft = shaft || (p[0] > 90 && p[0] > p[1] && p[1] > p[2]);
    }
    EXPECT_TRUE(shaft);
    // 8 px to the right of the centre, where an arrow still drawn along x would leave its mark.
    const auto side = img.rgba8(40, 32);
    EXPECT_LT(side[0] + side[1] + side[2], 30);  // nothing drawn across
}

}  // namespace
}  // namespace lomavia
