#pragma once
// The part of the hero's item-effect runtime that hit delivery calls: a
// damage factor against a target, and the reaction to a landed hit.
#include "game/combat/hit_result.hpp"

namespace lomavia {

class Hittable;

class ItemHitEffects {
  public:
    virtual ~ItemHitEffects() = default;
    virtual double damage_mult(Hittable& target) = 0;
    virtual void on_hit(Hittable& target, const HitResult& result, const HitExtra& extra) = 0;
};

}  // namespace lomavia
