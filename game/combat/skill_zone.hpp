#pragma once
// A hero-side ground zone: after `delay` it strikes every enemy inside its
// radius `ticks` times, `interval` apart, then frees itself one interval
// after the last strike. A one-strike zone is a single heavy impact with a
// falling orb; a multi-strike zone rains.
//
//   auto zone = std::make_unique<SkillZone>();
//   zone->owner_player = hero;  zone->radius = 50;  zone->ticks = 6;
//   FxLayer::place(std::move(zone), target_position);
#include "engine/core/node_ref.hpp"
#include "engine/render/canvas_item.hpp"
#include "game/combat/hit_result.hpp"

namespace lomavia {

class Player;

class SkillZone : public engine::CanvasItem {
  public:
    static constexpr double STRIKE_KNOCKBACK = 25.0;
    static constexpr float ORB_DROP_HEIGHT = 120.0f;
    static constexpr int RAIN_STREAKS = 7;

    SkillZone() : CanvasItem("SkillZone") {}

    engine::NodeRef<Player> owner_player;
    float radius = 40.0f;
    double delay = 0.4;
    int ticks = 5;
    double interval = 0.25;
    double power = 1.0;
    double slow = 0.0;
    engine::Color color{1.0f, 0.92f, 0.6f};
    HitExtra extra;

    double clock() const { return clock_; }
    int strikes_made() const { return strikes_; }

    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;

  private:
    void strike();
    void impact_feedback(engine::Vector2 at);
    void rain_feedback(engine::Vector2 at);

    double clock_ = 0.0;
    double next_due_ = -1.0;  // set from `delay` on the first frame
    int strikes_ = 0;
};

}  // namespace lomavia
