/*
 * Runs physics nodes inside a real scene tree and checks what game code sees: area signals, slide
 * results, ray hits and circle queries, all answered with nodes. The fixture makes a PhysicsSpace
 * the root scene and gives it one wall; the tests add walkers and areas, then advance the tree
 * frame by frame. Positions after a number of frames follow from velocity times n/60 seconds, so
 * the expected values can be worked out by hand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/core/scene_tree.hpp"
#include "engine/physics/area.hpp"
#include "engine/physics/character_body.hpp"
#include "engine/physics/physics_space.hpp"
#include "engine/physics/static_body.hpp"

namespace engine {
namespace {

// One bit per layer, so that masks can be combined with |.
constexpr LayerBits kWorld = 1, kHero = 2, kEnemy = 4;

// Walks at a fixed velocity every physics step, as actors do.
class Walker : public CharacterBody {
  public:
    explicit Walker(Vector2 v) : CharacterBody("Walker"), walk(v) {}
    Vector2 walk;
    // Velocity is set again on each step, so a slide that stopped the body does not slow the next
    // step.
    void _physics_process(double) override {
        velocity = walk;
        move_and_slide();
    }
};

struct PhysicsScene : ::testing::Test {
    SceneTree tree;
    PhysicsSpace* space = nullptr;
    StaticBody* walls = nullptr;

    void SetUp() override {
        auto root = std::make_unique<PhysicsSpace>();
        // The raw pointer is taken before ownership moves to the tree; it stays usable as long as
        // this scene is the current one.
        space = root.get();
        tree.change_scene_to(std::move(root));
        // One frame is run after the scene change, before children are added to the new root.
        tree.process_frame(1.0 / 60.0);
        walls = space->emplace_child<StaticBody>();
        walls->add_rects({Rect2(320.0f, 0.0f, 16.0f, 64.0f)});  // a wall at x 320
    }
    // Position, layer and mask are set before the node joins the space, so it enters with its
    // final values. The space owns the walker and the returned pointer only borrows it.
    Walker* walker(Vector2 at, Vector2 v, LayerBits layer, LayerBits mask) {
        auto w = std::make_unique<Walker>(v);
        w->position = at;
        w->set_collision_layer(layer);
        w->set_collision_mask(mask);
        return space->add_child(std::move(w));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) tree.process_frame(1.0 / 60.0);
    }
};

TEST_F(PhysicsScene, PortalSignalsTheHeroOnceAndPhysicsStopsWhilePaused) {
    auto* portal = space->emplace_child<Area>();
    portal->position = {200.0f, 8.0f};
    portal->set_shape(CollisionShape::box({10.0f, 10.0f}));
    // The portal sits on no layer itself; its mask alone decides whom it notices.
    portal->set_collision_layer(0);
    portal->set_collision_mask(kHero);
    std::vector<NodeId> entered, exited;
    portal->body_entered.connect(portal, [&](NodeRef<Node> b) { entered.push_back(b.id()); });
    portal->body_exited.connect(portal, [&](NodeRef<Node> b) { exited.push_back(b.id()); });

    Walker* hero = walker({150.0f, 8.0f}, {120.0f, 0.0f}, kHero, kWorld);
    // An enemy on the same path as the hero. The portal's mask leaves out kEnemy, so it must not
    // appear in the signals.
    walker({150.0f, 8.0f}, {120.0f, 0.0f}, kEnemy, kWorld | kEnemy);
    frames(30);  // 60 px: inside
    ASSERT_EQ(entered, std::vector<NodeId>{hero->id()});
    EXPECT_EQ(portal->get_overlapping_bodies(), std::vector<Node*>{hero});

    tree.set_paused(true);
    // At 120 px/s the hero would cover another 60 px in these 30 frames, so an equal position
    // shows that the pause stopped physics.
    Vector2 held = hero->position;
    frames(30);
    EXPECT_EQ(hero->position, held);
    tree.set_paused(false);

    frames(60);  // on to the wall at x 320
    EXPECT_EQ(entered.size(), 1u);
    EXPECT_EQ(exited, std::vector<NodeId>{hero->id()});
    // Unhindered, the hero would go from 210 to 330 in 60 frames. The wall's face at 320 stops it
    // half a body width, 5 px, short.
    EXPECT_NEAR(hero->position.x, 320.0f - 5.0f, 0.2f);
    ASSERT_FALSE(hero->get_slide_collisions().empty());
    EXPECT_EQ(hero->get_slide_collisions()[0].collider.get(), walls);
    // The walker still asks for 120 px/s, but the real velocity reports the movement achieved
    // against the wall.
    EXPECT_NEAR(hero->get_real_velocity().x, 0.0f, 0.01f);
}

TEST_F(PhysicsScene, ExitNamesABodyFreedInsideTheArea) {
    auto* area = space->emplace_child<Area>();
    area->position = {100.0f, 8.0f};
    area->set_collision_mask(kEnemy);
    Walker* enemy = walker({100.0f, 8.0f}, {0.0f, 0.0f}, kEnemy, kWorld);
    // The id is saved now because the pointer must not be used once the enemy has been freed.
    NodeId enemy_id = enemy->id();
    std::vector<NodeId> exited;
    area->body_exited.connect(area, [&](NodeRef<Node> b) {
        // By the time the signal arrives the node is gone, so the reference no longer resolves,
        // yet its id can still be read to tell who left.
        EXPECT_FALSE(b.is_valid());
        exited.push_back(b.id());
    });
    frames(2);
    ASSERT_EQ(area->get_overlapping_bodies(), std::vector<Node*>{enemy});
    enemy->queue_free();
    frames(2);
    EXPECT_EQ(exited, std::vector<NodeId>{enemy_id});
}

TEST_F(PhysicsScene, DeferredLayerChangeWaitsForTheEndOfTheFrame) {
    Walker* dying = walker({100.0f, 8.0f}, {0.0f, 0.0f}, kEnemy, kWorld | kEnemy);
    frames(1);
    dying->set_collision_layer(0, ApplyAt::EndOfFrame);
    // The change is still pending, so a query in the same frame finds the body on its old layer.
    EXPECT_EQ(space->bodies_in_circle({100.0f, 8.0f}, 3.0f, kEnemy), std::vector<Node*>{dying});
    frames(1);
    EXPECT_TRUE(space->bodies_in_circle({100.0f, 8.0f}, 3.0f, kEnemy).empty());
}

// A map hands over all its blockers at once; each must block, next to the
// shapes the body already had, whether it is in the tree or not yet.
TEST_F(PhysicsScene, ShapesAddedTogetherAllBlockNextToEarlierOnes) {
    const std::vector<CollisionShape> posts = {CollisionShape::rect(100.0f, 0.0f, 8.0f, 64.0f),
                                               CollisionShape::rect(200.0f, 0.0f, 8.0f, 64.0f)};
    // The wall body is already in the tree here and holds the rectangle from SetUp, hence three
    // shapes in the end.
    walls->add_shapes(posts);
    auto pending = std::make_unique<StaticBody>();
    // This body gets its shapes while outside the tree; they must take effect once it is added.
    pending->add_shapes(std::vector<CollisionShape>{CollisionShape::rect(0.0f, 200.0f, 64.0f, 8.0f)});
    StaticBody* floor = space->add_child(std::move(pending));
    frames(1);
    EXPECT_EQ(walls->shapes().size(), 3u);
    const struct {
        Vector2 from, to;
        float hit_x, hit_y;
        StaticBody* body;
    } rays[] = {
        {{0.0f, 32.0f}, {400.0f, 32.0f}, 100.0f, 32.0f, walls},
        {{150.0f, 32.0f}, {400.0f, 32.0f}, 200.0f, 32.0f, walls},
        {{250.0f, 32.0f}, {400.0f, 32.0f}, 320.0f, 32.0f, walls},
        {{32.0f, 100.0f}, {32.0f, 400.0f}, 32.0f, 200.0f, floor},
    };
    // The first three rays run along y 32 and start before each post or wall in turn, so each
    // shape of the one body has to stop a ray of its own. The last goes down onto the floor at y
    // 200.
    for (const auto& r : rays) {
        auto hit = space->ray_cast(r.from, r.to, kWorld);
        ASSERT_TRUE(hit) << r.from.x << "," << r.from.y;
        EXPECT_EQ(hit->collider.get(), r.body);
        EXPECT_NEAR(hit->point.x, r.hit_x, 0.1f);
        EXPECT_NEAR(hit->point.y, r.hit_y, 0.1f);
    }
}

TEST_F(PhysicsScene, RayCastAnswersWithNodesAndSkipsExcluded) {
    Walker* enemy = walker({200.0f, 32.0f}, {0.0f, 0.0f}, kEnemy, kWorld);
    frames(1);
    auto hit = space->ray_cast({0.0f, 32.0f}, {400.0f, 32.0f}, kWorld | kEnemy);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), enemy);
    std::vector<Node*> skip = {enemy};
    // With the enemy at x 200 skipped, the same ray must carry on to the wall's face at 320
    // instead of ending without a hit.
    hit = space->ray_cast({0.0f, 32.0f}, {400.0f, 32.0f}, kWorld | kEnemy, skip);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider.get(), walls);
    EXPECT_NEAR(hit->point.x, 320.0f, 0.01f);
}

}  // namespace
}  // namespace engine
