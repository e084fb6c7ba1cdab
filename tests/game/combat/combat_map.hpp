/*
 * Builds the scene that combat tests act in and offers helpers to fill it, step it and look at it.
 * The base fixture must be set up and started before nodes are added. The tree owns the nodes, so
 * the pointers kept or returned here are only borrowed.
 */
#pragma once
// A running game with a tiny map: a physics space holding the effects
// layer, the hero, enemies and walls, the way a built map nests them.
#include <memory>
#include <vector>

#include "engine/physics/physics_space.hpp"
#include "engine/physics/static_body.hpp"
#include "tests/game/combat/combat_fakes.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia::test {

class CombatMapFixture : public GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        start(true);
        auto scene = std::make_unique<engine::Node>("Main");
        engine::Node* main = tree->root()->add_child(std::move(scene));
        space = main->add_child(std::make_unique<engine::PhysicsSpace>());
        fx = space->add_child(std::make_unique<engine::CanvasItem>("Fx"));
        game->fx_layer = fx;
        hero = space->add_child(std::make_unique<TestHero>());
        hero->position = {-500, -500};
        game->player = hero;
        game->shake_requested.connect(space, [this](double s) { shakes.push_back(s); });
    }

    // Takes the radius before the health, the reverse of FakeEnemy's constructor; both are
    // numbers, so a swap would compile.
    FakeEnemy* add_enemy(engine::Vector2 at, float radius = 4.0f, double hp = 1e9) {
        return space->add_child(std::make_unique<FakeEnemy>(at, hp, radius));
    }
    engine::StaticBody* add_wall(engine::Rect2 rect) {
        auto* wall = space->add_child(std::make_unique<engine::StaticBody>("Wall"));
        wall->add_rects({rect});
        return wall;
    }
    // Effects of a kind now on the layer.
    template <class T>
    std::vector<T*> on_layer() const {
        std::vector<T*> found;
        // A node queued for deletion can still be a child of the layer, so it is skipped to count
        // as gone.
        for (engine::Node* n : fx->get_children())
            if (auto* t = dynamic_cast<T*>(n); t && !n->is_queued_for_deletion()) found.push_back(t);
        return found;
    }
    void run(double seconds, double delta = 1.0 / 60.0) {
        // Adding 0.5 rounds to the nearest frame; a quotient such as 92.9999 would otherwise lose
        // one.
        const int count = static_cast<int>(seconds / delta + 0.5);
        frames(count, delta);
    }

    engine::PhysicsSpace* space = nullptr;
    engine::CanvasItem* fx = nullptr;
    TestHero* hero = nullptr;
    std::vector<double> shakes;
};

}  // namespace lomavia::test
