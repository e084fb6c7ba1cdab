/*
 * Tests the physics world directly, through ids and without scene nodes. TileWorld turns a text
 * grid into merged static shapes of one body, and the tests add circles or boxes, move them in
 * fixed steps and compare positions, collisions and events with values worked out from speed and
 * time. Movement takes effect in move_and_slide, area events are collected by step, and deferred
 * layer changes wait for flush_deferred, so the tests call these in that order. Tags passed as
 * user data show which body a result refers to.
 */
#include "engine/physics/physics_world.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/cell_merger.hpp"

namespace engine {
namespace {

constexpr float kTile = 16.0f;
constexpr float kStep = 1.0f / 60.0f;
constexpr LayerBits kWorld = 1, kHero = 2, kEnemy = 4;
constexpr uint64_t kTileTag = 100, kHeroTag = 200, kEnemyTag = 300;

// A world whose blocking tiles come from a text grid ('#' blocks), merged
// the way the map side hands them over.
struct TileWorld {
    PhysicsWorld world;
    BodyId tiles;

    // Needs at least one row, since the width is read from rows[0]. All merged rectangles go into
    // a single static body, so a hit on any tile reports the same id, tiles.
    explicit TileWorld(const std::vector<std::string>& rows) {
        int h = static_cast<int>(rows.size());
        int w = static_cast<int>(rows[0].size());
        auto rects = CellMerger::merge(w, h, [&](int x, int y) { return rows[y][x] == '#'; });
        auto shapes = CellMerger::to_shapes(rects, kTile);
        tiles = world.add_static(shapes, {0.0f, 0.0f}, kWorld, kTileTag);
    }
    BodyId hero(b2Vec2 at) {
        return world.add_character(CollisionShape::circle(5.0f), at, kHero, kWorld, kHeroTag);
    }
    // The circle's centre lies 2 px above the body's position: an enemy placed at y 10 has its
    // circle at y 8, level with a hero at y 8.
    BodyId enemy(b2Vec2 at, uint64_t tag = kEnemyTag) {
        return world.add_character(CollisionShape::circle(4.0f, {0.0f, -2.0f}), at, kEnemy, kWorld | kEnemy,
                                   tag);
    }
    // Passes the same velocity on each step, as a held direction would, and returns the result of
    // the last step only. With zero steps the result is a default one.
    MoveResult run(BodyId body, b2Vec2 velocity, int steps) {
        MoveResult last;
        for (int i = 0; i < steps; ++i) last = world.move_and_slide(body, velocity, kStep);
        return last;
    }
};

struct SlideCase {
    const char* name;
    CollisionShape shape;
};

TEST(PhysicsWorldSlide, SlidesAlongMergedTileWallWithoutSnagging) {
    // A floor of 30 tiles at row 4: the body is pushed diagonally into it.
    const std::vector<SlideCase> cases = {
        {"circle", CollisionShape::circle(6.0f)},
        {"box with offset", CollisionShape::box({6.0f, 4.0f}, {0.0f, -2.0f})},
    };
    for (const SlideCase& c : cases) {
        TileWorld t({"..............................", "..............................",
                     "..............................", "..............................",
                     "##############################"});
        // Distance from the body's position down to its lowest point: 6 for the circle, 4 - 2 = 2
        // for the box whose offset lifts it.
        float bottom = c.shape.kind == CollisionShape::Kind::Circle
                           ? c.shape.radius
                           : c.shape.half_extents.y + c.shape.offset.y;
        // The body starts 1 px above the floor. The downward part of the velocity is 2 px per
        // step, so contact comes in the first step and the rest is sliding.
        BodyId body = t.world.add_character(c.shape, {20.0f, 4 * kTile - bottom - 1.0f}, kHero, kWorld);
        MoveResult last = t.run(body, {240.0f, 120.0f}, 90);  // 1.5 s
        b2Vec2 p = t.world.position(body);
        // 240 px/s for 1.5 s is 360 px, ending at x 380. Catching on a seam between tiles would
        // leave the body short of that.
        EXPECT_NEAR(p.x, 20.0f + 240.0f * 1.5f, 0.05f) << c.name;
        EXPECT_NEAR(p.y + bottom, 4 * kTile, 0.2f) << c.name;
        // The body may hover slightly above the floor but must not sink into it.
        EXPECT_LE(p.y + bottom, 4 * kTile) << c.name;
        EXPECT_NEAR(last.real_velocity.x, 240.0f, 0.5f) << c.name;
        EXPECT_NEAR(last.real_velocity.y, 0.0f, 0.5f) << c.name;
        EXPECT_NEAR(last.velocity.y, 0.0f, 1e-3f) << c.name;
        // One body in the list although the floor is made of many tiles, because they share one
        // static body.
        ASSERT_EQ(last.bodies_hit(), std::vector<BodyId>{t.tiles}) << c.name;
        EXPECT_EQ(last.collisions[0].user_data, kTileTag);
        // The normal points away from the floor towards the body, and y grows downward, so up is
        // -1.
        EXPECT_NEAR(last.collisions[0].normal.y, -1.0f, 1e-3f) << c.name;
    }
}

TEST(PhysicsWorldSlide, FastBodyDoesNotPassOneTileWall) {
    struct Case {
        float speed;
        CollisionShape shape;
    };
    // 6000 px/s covers 100 px per step: six times the wall's thickness.
    const std::vector<Case> cases = {{600.0f, CollisionShape::circle(3.0f)},
                                     {600.0f, CollisionShape::box({4.0f, 4.0f})},
                                     {6000.0f, CollisionShape::circle(1.0f)}};
    for (const Case& c : cases) {
        TileWorld t({"..........#.........."});
        BodyId body = t.world.add_character(c.shape, {20.0f, 8.0f}, kHero, kWorld);
        MoveResult last = t.run(body, {c.speed, 0.0f}, 60);
        // The wall's near face is at x 160. The body's centre must stay left of it; a body that
        // tunnelled would be far beyond after 60 steps.
        EXPECT_LT(t.world.position(body).x, 10 * kTile) << c.speed;
        EXPECT_TRUE(last.collided()) << c.speed;
        // Still pushing on the last step yet not moving shows that the wall holds the body, not
        // merely slows it.
        EXPECT_NEAR(last.real_velocity.x, 0.0f, 0.01f) << c.speed;
    }
}

TEST(PhysicsWorldSlide, InnerCornerStopsWithoutJitter) {
    TileWorld t({"#####", "#....", "#...."});
    BodyId body = t.hero({40.0f, 40.0f});
    t.run(body, {-300.0f, -300.0f}, 30);
    b2Vec2 rest = t.world.position(body);
    // The inner faces are at x 16 and y 16, so a circle of radius 5 comes to rest near (21, 21).
    EXPECT_NEAR(rest.x, kTile + 5.0f, 0.2f);
    EXPECT_NEAR(rest.y, kTile + 5.0f, 0.2f);
    MoveResult more = t.run(body, {-300.0f, -300.0f}, 10);
    // Ten more steps of the same push must not shift the body visibly; a solver that pushes out
    // and falls back in would fail here.
    EXPECT_NEAR(t.world.position(body).x, rest.x, 1e-3f);
    EXPECT_NEAR(t.world.position(body).y, rest.y, 1e-3f);
    // The body touches the top wall and the left wall, but both belong to the one tile body, so
    // bodies_hit lists it once.
    EXPECT_EQ(more.bodies_hit().size(), 1u);
}

TEST(PhysicsWorldSlide, BodyStartingInsideAWallIsPushedOut) {
    TileWorld t({"....", ".##.", "...."});
    BodyId body = t.hero({kTile + 4.0f, kTile + 8.0f});  // 4 px into the block's left face
    // Velocity is zero, so any movement comes from resolving the overlap. Going left takes 4 + 5 =
    // 9 px, less than the 13 px needed upwards or downwards.
    t.world.move_and_slide(body, {0.0f, 0.0f}, kStep);
    EXPECT_LE(t.world.position(body).x + 5.0f, kTile + 0.1f);
    // The query radius is a little under the body's 5 px, so resting contact does not count as
    // overlap.
    EXPECT_TRUE(t.world.bodies_in_circle(t.world.position(body), 4.9f, kWorld).empty());
}

TEST(PhysicsWorldLayers, HeroPassesEnemiesWhileEnemiesBlockEachOther) {
    TileWorld t({"...................."});
    BodyId standing = t.enemy({100.0f, 8.0f});
    BodyId hero = t.hero({60.0f, 8.0f});
    // The second pair stands at y 40, away from the hero's lane at y 8, and has its own tags to
    // tell the two apart.
    BodyId walker = t.enemy({60.0f, 40.0f}, kEnemyTag + 1);
    BodyId target = t.enemy({100.0f, 40.0f}, kEnemyTag + 2);

    MoveResult hero_move = t.run(hero, {120.0f, 0.0f}, 40);  // 80 px: through the enemy
    // 120 px/s for 40 steps takes the hero from 60 to 140, past the enemy standing at 100.
    EXPECT_GT(t.world.position(hero).x, 130.0f);
    EXPECT_FALSE(hero_move.collided());

    MoveResult enemy_move = t.run(walker, {120.0f, 0.0f}, 40);
    // Two circles of radius 4 touch when their centres are 8 px apart, so the walker stops at 92.
    EXPECT_NEAR(t.world.position(walker).x, 100.0f - 8.0f, 0.2f);
    ASSERT_TRUE(enemy_move.collided());
    EXPECT_EQ(enemy_move.collisions[0].body, target);
    EXPECT_EQ(enemy_move.collisions[0].user_data, kEnemyTag + 2);

    // One-sided: the enemy's mask does not name the hero, so it walks through it.
    t.world.set_position(hero, {140.0f, 8.0f});
    // The enemy would get from 100 to 180, and the hero now stands in between at 140.
    t.run(standing, {120.0f, 0.0f}, 40);
    EXPECT_GT(t.world.position(standing).x, 150.0f);
}

TEST(PhysicsWorldLayers, DeferredLayerChangeTakesEffectAtEndOfFrame) {
    TileWorld t({"...................."});
    BodyId dying = t.enemy({100.0f, 8.0f});
    BodyId walker = t.enemy({80.0f, 8.0f});
    // Until the flush the old layer must hold for the getter, for queries and for movement alike;
    // the next three checks take them in turn.
    t.world.set_layer(dying, 0, ApplyAt::EndOfFrame);
    EXPECT_EQ(t.world.layer(dying), kEnemy);
    // The query is centred on y 6 because the enemy's circle sits 2 px above its position at y 8.
    EXPECT_EQ(t.world.bodies_in_circle({100.0f, 6.0f}, 2.0f, kEnemy), std::vector<BodyId>{dying});
    t.run(walker, {300.0f, 0.0f}, 10);
    // In 10 steps at 300 px/s the walker would cover 50 px and reach 130, but the dying enemy
    // still blocks it at 100 - 8.
    EXPECT_NEAR(t.world.position(walker).x, 92.0f, 0.2f);

    t.world.flush_deferred();
    EXPECT_EQ(t.world.layer(dying), 0u);
    EXPECT_TRUE(t.world.bodies_in_circle({100.0f, 6.0f}, 2.0f, kEnemy).empty());
    t.run(walker, {300.0f, 0.0f}, 10);
    // The same push now carries it from 92 to about 142, through the spot where it was blocked.
    EXPECT_GT(t.world.position(walker).x, 120.0f);
}

TEST(PhysicsWorldAreas, PortalDetectsHeroOnceAndIgnoresOthers) {
    TileWorld t({"...................."});
    // A portal: on no layer, watching the hero's layer only.
    AreaId portal = t.world.add_area({.shape = CollisionShape::box({10.0f, 10.0f}),
                                      .position = {160.0f, 8.0f},
                                      .layer = 0,
                                      .mask = kHero});
    std::vector<AreaEvent> seen;
    // The listener captures seen by reference, so the vector has to outlive the steps that call
    // it.
    t.world.set_listener(portal, [&](const AreaEvent& e) { seen.push_back(e); });
    BodyId hero = t.hero({100.0f, 8.0f});
    BodyId enemy = t.enemy({100.0f, 10.0f});
    for (int i = 0; i < 120; ++i) {  // both walk 240 px, through the portal and out
        t.world.move_and_slide(hero, {120.0f, 0.0f}, kStep);
        t.world.move_and_slide(enemy, {120.0f, 0.0f}, kStep);
        // Areas are evaluated after both bodies have moved, once per frame.
        t.world.step();
        if (i == 30) {
            // After 31 steps of 2 px the hero is at 162, inside the portal's span of 150 to 170.
            // The enemy is there too but is filtered by the mask.
            EXPECT_EQ(t.world.overlapping_bodies(portal), std::vector<BodyId>{hero});
        }
    }
    // Exactly one enter and one exit: the many steps spent inside must not repeat the event.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_TRUE(seen[0].entered);
    EXPECT_EQ(seen[0].body, hero);
    EXPECT_EQ(seen[0].body_user_data, kHeroTag);
    EXPECT_FALSE(seen[1].entered);
    EXPECT_EQ(seen[1].body, hero);
}

TEST(PhysicsWorldAreas, AreaCreatedOverStandingBodyFiresOnlyOnReentry) {
    TileWorld t({"...................."});
    BodyId hero = t.hero({100.0f, 8.0f});
    // The quiet area leaves report_initial_overlaps unset, and the eager one sets it. Both are
    // created over the same standing hero, so the flag accounts for the difference in events.
    AreaId quiet = t.world.add_area(
        {.shape = CollisionShape::box({10.0f, 10.0f}), .position = {100.0f, 8.0f}, .mask = kHero});
    AreaId eager = t.world.add_area({.shape = CollisionShape::circle(6.0f),
                                     .position = {100.0f, 8.0f},
                                     .mask = kHero,
                                     .report_initial_overlaps = true});
    t.world.step();
    ASSERT_EQ(t.world.last_events().size(), 1u);
    EXPECT_EQ(t.world.last_events()[0].area, eager);
    // The quiet area sent no event, yet it does know about the overlap.
    EXPECT_EQ(t.world.overlapping_bodies(quiet), std::vector<BodyId>{hero});

    t.world.set_position(hero, {200.0f, 8.0f});
    // This step lets the areas register that the hero has left; only then can the move back count
    // as a new entry.
    t.world.step();
    t.world.set_position(hero, {100.0f, 8.0f});
    t.world.step();
    int quiet_enters = 0;
    // The eager area may report the same return, so the count is limited to enter events of the
    // quiet one.
    for (const AreaEvent& e : t.world.last_events()) quiet_enters += e.area == quiet && e.entered;
    EXPECT_EQ(quiet_enters, 1);
}

TEST(PhysicsWorldAreas, RemovedBodyExitsAndListenerMayRemoveItsArea) {
    TileWorld t({"...................."});
    BodyId hero = t.hero({100.0f, 8.0f});
    AreaId area = t.world.add_area({.shape = CollisionShape::circle(10.0f),
                                    .position = {100.0f, 8.0f},
                                    .mask = kHero,
                                    .report_initial_overlaps = true});
    int calls = 0;
    t.world.set_listener(area, [&](const AreaEvent& e) {
        ++calls;
        // Removes the area from inside its own callback, while step is still delivering events.
        if (!e.entered) t.world.remove_area(e.area);
    });
    t.world.step();
    t.world.remove_body(hero);
    // Removing the body sends its exit with the next step, which makes two calls: the enter and
    // this exit.
    t.world.step();
    EXPECT_EQ(calls, 2);
    EXPECT_FALSE(t.world.last_events()[0].entered);
    // The event still carries the tag although both the body and the area are gone by now.
    EXPECT_EQ(t.world.last_events()[0].body_user_data, kHeroTag);
    EXPECT_FALSE(t.world.is_valid(area));
    EXPECT_FALSE(t.world.is_valid(hero));
    BodyId reused = t.hero({0.0f, 0.0f});
    // The freed slot is used again, but the old id must stay invalid. An id is therefore more than
    // its index, and a stale one cannot refer to the new body by mistake.
    EXPECT_EQ(reused.index, hero.index);
    EXPECT_FALSE(t.world.is_valid(hero));
}

TEST(PhysicsWorldQueries, RayCastHonoursMaskAndExclusionList) {
    TileWorld t({"...................#"});
    BodyId hero = t.hero({50.0f, 8.0f});
    BodyId first = t.enemy({100.0f, 10.0f});
    BodyId second = t.enemy({200.0f, 10.0f});
    const b2Vec2 from{10.0f, 8.0f}, to{400.0f, 8.0f};

    // The hero at x 50 lies on the ray but its layer is not in the mask, so the first hit is the
    // enemy at 100, at 100 - 4 = 96.
    auto hit = t.world.ray_cast(from, to, kWorld | kEnemy);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, first);
    EXPECT_NEAR(hit->point.x, 96.0f, 0.01f);
    EXPECT_NEAR(hit->normal.x, -1.0f, 1e-3f);

    std::vector<BodyId> skip = {first};
    hit = t.world.ray_cast(from, to, kWorld | kEnemy, skip);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, second);
    EXPECT_NEAR(hit->point.x, 196.0f, 0.01f);

    skip = {first, second};
    // With both enemies skipped the ray reaches the one blocking tile, column 19, whose left face
    // is at 304.
    hit = t.world.ray_cast(from, to, kWorld | kEnemy, skip);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, t.tiles);
    EXPECT_NEAR(hit->point.x, 19 * kTile, 0.01f);

    hit = t.world.ray_cast(from, to, kHero);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->body, hero);
    // The ray ends at x 40 and the hero's circle begins at 45, so even a full mask finds nothing.
    EXPECT_FALSE(t.world.ray_cast(from, {40.0f, 8.0f}, kWorld | kEnemy | kHero));
}

TEST(PhysicsWorldQueries, BodiesInCircleAndBoxFilterByMask) {
    TileWorld t({"#..................."});
    BodyId hero = t.hero({40.0f, 8.0f});
    BodyId enemy = t.enemy({60.0f, 10.0f});
    t.enemy({120.0f, 10.0f});
    // The comparison is order-sensitive: the hero, added first, is expected first.
    std::vector<BodyId> expected = {hero, enemy};
    // The circle spans x 38 to 62, which reaches the hero (35 to 45) and the first enemy (56 to
    // 64) but not the enemy at 120. The bodies need only be touched, not enclosed.
    EXPECT_EQ(t.world.bodies_in_circle({50.0f, 8.0f}, 12.0f, kHero | kEnemy), expected);
    EXPECT_EQ(t.world.bodies_in_circle({50.0f, 8.0f}, 12.0f, kEnemy), std::vector<BodyId>{enemy});
    EXPECT_EQ(t.world.bodies_in_box({8.0f, 8.0f}, {4.0f, 4.0f}, kWorld), std::vector<BodyId>{t.tiles});
    // The box spans x 85 to 95, in the gap between the enemy ending at 64 and the one starting at
    // 116.
    EXPECT_TRUE(t.world.bodies_in_box({90.0f, 8.0f}, {5.0f, 5.0f}, kHero | kEnemy | kWorld).empty());
}

}  // namespace
}  // namespace engine
