#pragma once
// Where a hit becomes a number, and the one road of every hero-side hit on
// an enemy. Used in both directions: the hero against enemies and enemies
// against the hero; projectiles, zones, followers and item effects all go
// through here with the hero's stats.
//
//   HitResult r = Combat::resolve(enemy_stats, hero.stats, 1.8, DamageType::physical, Element::fire);
//   Combat::hit_enemy(&hero, enemy, 1.2, 60.0, std::nullopt, {.element = Element::ice, .stun = 0.5});
#include <optional>
#include <vector>

#include "engine/render/vector2.hpp"
#include "game/combat/hit_result.hpp"
#include "game/data/stat_block.hpp"

namespace engine {
class SceneTree;
}

namespace lomavia {

class Hittable;
class Player;

struct Combat {
    Combat() = delete;

    // Defence never removes more than 85 % of the damage in front of it.
    static constexpr double MIN_DAMAGE_RATIO = 0.15;
    static constexpr double MIN_STUN = 0.3;
    // A hit at least this strong gets the heavy sound and a small hit-stop.
    static constexpr double HEAVY_POWER = 2.0;
    static constexpr double DEFAULT_KNOCKBACK = 60.0;

    // Rolls, in order, each from the global generator: dodge, the damage
    // factor in [0.9, 1.1], critical, block (a dodge stops after the first).
    static HitResult resolve(const StatBlock& attacker, const StatBlock& defender, double power,
                             DamageType dmg_type = DamageType::physical, Element element = Element::none);
    // max(0.3, base x (1 - stagger resistance %)).
    static double stun_duration(double base, const StatBlock& defender);
    // 1 - knockback resistance %, resistance clamped to 0..100.
    static double knockback_scale(const StatBlock& defender);
    // Living members of the group "enemies" within radius + their hit radius
    // of the centre, in tree order.
    static std::vector<Hittable*> enemies_in_radius(engine::SceneTree* tree, engine::Vector2 center,
                                                    float radius);
    // A hero-side hit: resolves with the hero's stats, lets the enemy take
    // it (knockback along the line from `from`, the hero's position when
    // none; negative pulls), then the hero's reactions and the feedback.
    // Nothing for a missing hero or a missing or dead enemy.
    static void hit_enemy(Player* player, Hittable* enemy, double power, double knockback = DEFAULT_KNOCKBACK,
                          std::optional<engine::Vector2> from = std::nullopt, const HitExtra& extra = {});

  private:
    static double element_resistance(const StatBlock& defender, Element element);
    static void hit_feedback(Hittable& enemy, engine::Vector2 at, engine::Vector2 direction,
                             const HitResult& result, double power, const HitExtra& extra);
};

}  // namespace lomavia
