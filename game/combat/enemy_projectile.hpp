#pragma once
// An enemy's bolt: flies straight at magic damage in the firing type's
// element and strikes the hero when it passes within 7 px of the hero's
// body point (6 px above the feet). It measures distances only, so it
// passes through walls and other enemies.
#include "engine/core/node_ref.hpp"
#include "engine/render/canvas_item.hpp"
#include "game/data/element.hpp"
#include "game/data/stat_block.hpp"

namespace lomavia {

class Hittable;

class EnemyProjectile : public engine::CanvasItem {
  public:
    static constexpr float HIT_RADIUS = 7.0f;
    static constexpr float BODY_HEIGHT = 6.0f;
    static constexpr int Z = 3;

    EnemyProjectile() : CanvasItem("EnemyProjectile") {}

    // Fires a bolt from `from` placed at `at`; nothing without an effects
    // layer. Returns the bolt, or nullptr.
    static EnemyProjectile* fire(Hittable* from, engine::Vector2 at, engine::Vector2 dir, double shot_speed,
                                 double shot_power, double distance);

    engine::NodeRef<engine::Node> source;
    engine::Vector2 direction{1.0f, 0.0f};
    double speed = 150.0;
    double power = 1.0;
    double max_distance = 240.0;
    Element element = Element::none;

    // The firing enemy's stats: read live from it while it exists, so its
    // later changes reach the bolt; the last ones seen once it is gone.
    const StatBlock& stats();
    double distance_flown() const { return flown_; }

    void _ready() override;
    void _physics_process(double step) override;

  private:
    StatBlock last_stats_;
    double flown_ = 0.0;
};

}  // namespace lomavia
