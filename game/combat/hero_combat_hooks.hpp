#pragma once
// What hit delivery and the enemy bolts and blasts call on the hero beyond
// its stats: the hero implements it next to Player. A hero without it still
// strikes and is struck by its stats; only these reactions are skipped.
#include "engine/render/vector2.hpp"
#include "game/combat/hit_result.hpp"

namespace lomavia {

class ItemHitEffects;

class HeroCombatHooks {
  public:
    virtual ~HeroCombatHooks() = default;
    // A hero-side hit landed for this much (combo count, life steal).
    virtual void on_damage_dealt(int damage) = 0;
    // The hero is struck by an enemy hit coming from `from`.
    virtual void receive_attack(const HitResult& result, engine::Vector2 from) = 0;
    // The item-effect runtime, or nullptr while the hero has none.
    virtual ItemHitEffects* item_effects() { return nullptr; }
};

}  // namespace lomavia
