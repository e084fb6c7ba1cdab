#pragma once
// A skeleton raised by the hero's summoning skills: it keeps a place in a
// ring round the hero, walks up to an enemy and strikes it through hit
// delivery with the hero's stats, and crumbles when its life runs out, when
// the hero dies or goes, or when a ninth is raised. It has no health and no
// body; enemies never attack it.
//
// Lives on the map's effects layer (it stays behind with the map) in the
// node group "minions".
//
//   Minion::raise(hero, 3, 0.5, 20.0);
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/render/canvas_item.hpp"

namespace engine {
class SceneTree;
}

namespace lomavia {

class ChibiVisual;
class Player;

class Minion : public engine::CanvasItem {
  public:
    static constexpr int MAX_ALIVE = 8;
    static constexpr double ATTACK_INTERVAL = 0.9;
    static constexpr double FIRST_STRIKE = 0.4;
    static constexpr float REACH = 18.0f;
    static constexpr float SEARCH = 150.0f;   // round itself, for a target of its own
    static constexpr float RING = 24.0f;      // home, from the hero
    static constexpr float RAISE_AT = 22.0f;  // from the hero
    static constexpr float LEASH = 240.0f;
    static constexpr float KNOCKBACK = 30.0f;
    static constexpr double SPEED_FACTOR = 1.1;  // of the hero's walk

    Minion() : CanvasItem("Minion") {}

    // Set before it enters the scene.
    engine::NodeRef<Player> owner_player;
    double power = 0.5;
    double life = 20.0;
    int slot = 0;

    // Raises `count` minions round the hero on the effects layer, the oldest
    // crumbling whenever MAX_ALIVE already stand; the number raised.
    static int raise(Player& player, int count, double minion_power, double duration);
    // The members of "minions" not already being freed, oldest first.
    static std::vector<Minion*> alive(engine::SceneTree* tree);

    // Once only: leaves "minions" with a puff of smoke and is freed.
    void crumble();

    double attack_cooldown() const { return cooldown_; }
    engine::Node* target() const { return target_.get(); }
    engine::Vector2 home() const;
    ChibiVisual* figure() const { return figure_.get(); }

    void _enter_tree() override;
    void _process(double delta) override;

  private:
    void strike(Player& hero, double delta);

    engine::NodeRef<ChibiVisual> figure_;
    engine::NodeRef<engine::Node> target_;
    double cooldown_ = FIRST_STRIKE;
};

}  // namespace lomavia
