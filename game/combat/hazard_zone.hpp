#pragma once
// An enemy's ground blast: a red warning circle for `delay` seconds (a
// countdown that waits while the game is paused), then a blast at magic
// damage that strikes the hero when standing within the radius. A zone
// freed before its delay ends never blasts.
#include "engine/render/canvas_item.hpp"
#include "game/data/element.hpp"
#include "game/data/stat_block.hpp"

namespace lomavia {

class Hittable;

class HazardZone : public engine::CanvasItem {
  public:
    HazardZone() : CanvasItem("HazardZone") {}

    // Drops a zone of the enemy's stats and element at `at`; nothing without
    // an effects layer. Returns the zone, or nullptr.
    static HazardZone* drop(Hittable* from, engine::Vector2 at, float zone_radius, double zone_delay,
                            double zone_power);

    engine::NodeRef<engine::Node> source;
    float radius = 24.0f;
    double delay = 1.0;
    double power = 1.5;
    Element element = Element::none;

    // Live from the firing enemy while it exists, else the last ones seen.
    const StatBlock& stats();
    bool has_blasted() const { return blasted_; }

    void _ready() override;

  private:
    void blast();

    StatBlock last_stats_;
    bool blasted_ = false;
};

}  // namespace lomavia
