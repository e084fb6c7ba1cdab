/*
 * Drives a portal in a small physics world and checks when it asks for a change of map. The
 * fixture owns the scene tree and listens to the game's signal, turning requests into strings such
 * as "meadow/west" for the tests to compare. Bodies are moved by writing their positions, and
 * frames must then run before the portal can react. Time matters too: a fresh portal ignores
 * entries at first, and later it counts entering, not standing inside.
 */
#include "game/world/portal.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene_tree.hpp"
#include "engine/physics/physics_space.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"

namespace lomavia {
namespace {

// Derives from Player so that the portal meets a real hero and the test can reach the inherited
// dead_ flag.
class TestHero : public Player {
  public:
    TestHero() {
        set_collision_layer(Portal::HERO_LAYER);
        set_shape(engine::CollisionShape::circle(5.0f));
    }
    void set_dead(bool dead) { dead_ = dead; }
};

constexpr engine::Vector2 FAR_AWAY{200.0f, 0.0f};

class PortalTest : public ::testing::Test {
  protected:
    void SetUp() override {
        space = tree.root()->add_child(std::make_unique<engine::PhysicsSpace>());
        auto p = std::make_unique<Portal>();
        p->target_map = "meadow";
        p->target_portal = "west";
        portal = space->add_child(std::move(p));
        // The handler captures this and the signal outlives the fixture, so TearDown has to
        // disconnect it.
        connection = game().map_change_requested.connect(
            [this](const std::string& map, const std::string& at) { requests.push_back(map + "/" + at); });
    }
    void TearDown() override { game().map_change_requested.disconnect(connection); }

    template <class Body>
    Body* add_body(engine::Vector2 at) {
        auto body = std::make_unique<Body>();
        // Set before the body joins the space, so that it does not first appear at the origin, on
        // top of the portal.
        body->position = at;
        return space->add_child(std::move(body));
    }
    void run(double seconds) {
        // Adding 0.5 rounds to the nearest frame: 0.3 s gives 18.5, cut to 18, even if the product
        // comes out a hair under 18.
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) tree.process_frame(1.0 / 60.0);
    }
    // Steps out of the square and back in.
    void step_out_and_in(engine::CanvasItem& body) {
        body.position = FAR_AWAY;
        run(0.1);
        body.position = {};
        run(0.1);
    }

    engine::SceneTree tree;
    engine::PhysicsSpace* space = nullptr;
    Portal* portal = nullptr;
    engine::Connection connection;
    std::vector<std::string> requests;
};

TEST_F(PortalTest, NameplateShowsTheArrowAndLabel) {
    portal->label = "Đồng Cỏ Gió (Lv 1-8)";
    EXPECT_EQ(portal->plate_text(), "➜ Đồng Cỏ Gió (Lv 1-8)");
    EXPECT_FLOAT_EQ(portal->plate_offset(), 26.0f);
    EXPECT_TRUE(portal->is_in_group("portals"));
    EXPECT_TRUE(portal->is_in_group("nameplate"));
}

TEST_F(PortalTest, IgnoresAHeroWhoEntersInItsFirstMoment) {
    TestHero* hero = add_body<TestHero>(FAR_AWAY);
    run(0.3);
    hero->position = {};
    run(0.2);
    EXPECT_TRUE(requests.empty());

    run(0.3);  // armed now, but the hero is standing inside: only entering counts
    EXPECT_TRUE(requests.empty());
    step_out_and_in(*hero);
    EXPECT_EQ(requests, std::vector<std::string>{"meadow/west"});
}

TEST_F(PortalTest, AHeroStandingInANewPortalMustStepOutAndIn) {
    TestHero* hero = add_body<TestHero>({0.0f, 6.0f});  // the way back appears under the hero's feet
    run(1.5);
    EXPECT_TRUE(requests.empty());
    step_out_and_in(*hero);
    EXPECT_EQ(requests.size(), 1u);
}

TEST_F(PortalTest, OnlyTheLivingHeroTakesIt) {
    TestHero* dead = add_body<TestHero>(FAR_AWAY);
    dead->set_dead(true);
    auto* stranger = add_body<engine::CharacterBody>(FAR_AWAY);
    stranger->set_collision_layer(Portal::HERO_LAYER);
    // A full second arms the portal, so the silence below is due to who enters and not to when.
    run(1.0);
    dead->position = {};
    stranger->position = {2.0f, 0.0f};
    run(0.2);
    EXPECT_TRUE(requests.empty());

    dead->set_dead(false);
    // The stranger is still inside, so a count of one is the revived hero's alone.
    step_out_and_in(*dead);
    EXPECT_EQ(requests.size(), 1u);
}

}  // namespace
}  // namespace lomavia
