#pragma once
// What one hit carries: the outcome damage resolution computes (HitResult)
// and what a hero-side attacker adds to it (HitExtra). Both live only for
// the length of one hit; readers never keep them.
#include <optional>

#include "game/data/damage_type.hpp"
#include "game/data/element.hpp"

namespace lomavia {

struct HitResult {
    int damage = 0;  // 0 when dodged, otherwise at least 1
    bool crit = false;
    bool dodged = false;   // when set, damage is 0 and crit and blocked are false
    bool blocked = false;  // the defender blocked part of the damage
    bool operator==(const HitResult&) const = default;
};

struct HitExtra {
    std::optional<DamageType> dmg;  // empty: the hero's class damage type
    Element element = Element::none;
    std::optional<double> stun;  // base seconds, scaled by the target's stagger resistance
    std::optional<double> slow;  // seconds
    bool proc = false;           // a follow-up hit: no element burst, no item effects on hit
    bool operator==(const HitExtra&) const = default;
};

}  // namespace lomavia
