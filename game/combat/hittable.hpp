#pragma once
// What hit delivery needs of anything a hero-side hit can strike (enemies).
// Members of the node group "enemies" implement it; Combat finds them there
// and strikes them through take_hit.
#include <optional>

#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"
#include "game/combat/hit_result.hpp"
#include "game/data/stat_block.hpp"

namespace lomavia {

class Hittable {
  public:
    virtual ~Hittable() = default;

    virtual bool is_alive() const = 0;
    // The stats a hit is resolved against (live: later changes count).
    virtual const StatBlock& hit_stats() const = 0;
    // Where the target stands, in world pixels (its feet).
    virtual engine::Vector2 hit_position() const = 0;
    // How far from its position a hit still reaches it.
    virtual float hit_radius() const = 0;
    // The body colour of its type for hit chips; none gives light grey.
    virtual std::optional<engine::Color> type_color() const { return std::nullopt; }
    // The element of its own attacks (its bolts and blasts carry it).
    virtual Element attack_element() const { return Element::none; }
    // Health and its maximum (a maximum of 0: unknown) and whether it is a
    // boss, for the hero's item effects that favour weak or big targets.
    virtual double hit_health() const { return 0.0; }
    virtual double hit_max_health() const { return 0.0; }
    virtual bool hit_is_boss() const { return false; }
    // Applies the hit: damage, knockback (a velocity), stun and slow, and
    // shows the number. The target may die inside this call.
    virtual void take_hit(const HitResult& result, engine::Vector2 knockback, const HitExtra& extra,
                          Element element) = 0;

    // The colour of an element in enemy-related feedback (numbers, chips,
    // bolts, blasts); none for the elements without one.
    static std::optional<engine::Color> element_color(Element element) {
        switch (element) {
            case Element::fire:
                return engine::Color(1.0f, 0.55f, 0.25f);
            case Element::ice:
                return engine::Color(0.6f, 0.85f, 1.0f);
            case Element::poison:
                return engine::Color(0.6f, 0.95f, 0.4f);
            case Element::dark:
                return engine::Color(0.78f, 0.4f, 1.0f);
            default:
                return std::nullopt;
        }
    }
};

}  // namespace lomavia
