#pragma once
// One active skill: a row of the skill table at level 1, or that row scaled
// to a level and refinement, or a class's ultimate. Optional keys are empty
// where a row does not carry them; the effective_* helpers give the values a
// cast uses for a missing key where that value does not depend on the class.
#include <cstdint>
#include <optional>
#include <string_view>

#include "game/data/damage_type.hpp"
#include "game/data/element.hpp"
#include "game/data/rgba.hpp"

namespace lomavia {

enum class SkillType : uint8_t { projectile, rain, nova, spin, dash_strike, guard, summon };

// How a projectile is drawn; none on a skill means the class's own kind.
enum class ProjectileKind : uint8_t { none, arrow, bolt, bullet, shell, slash };

std::string_view skill_type_id(SkillType t);
std::string_view projectile_kind_id(ProjectileKind k);

struct SkillRecord {
    std::string_view name;
    SkillType type = SkillType::projectile;
    double cooldown = 0.0;        // seconds, before the hero's cooldown reduction
    double mp = 0.0;              // mana per cast, whole numbers
    std::optional<double> power;  // multiple of atk per hit
    std::string_view icon;
    std::optional<Rgba> color;
    Element element = Element::none;
    std::optional<DamageType> dmg;  // empty: the class's damage type
    std::optional<double> radius;
    std::optional<double> knockback;
    std::optional<double> stun;
    std::optional<double> slow;
    std::optional<double> delay;
    std::optional<int> ticks;
    std::optional<double> interval;
    std::optional<double> speed;
    bool pierce = false;
    std::optional<int> count;
    std::optional<double> spread;
    std::optional<double> explode;
    ProjectileKind kind = ProjectileKind::none;
    std::optional<double> range;
    std::optional<double> duration;
    std::optional<double> reduction;
    std::optional<double> shield;
    std::optional<double> distance;
    std::optional<double> heal;
    std::string_view fx;  // "dragon" or empty
    // Ultimates only.
    bool ultimate = false;
    std::optional<double> invulnerable;
    // Set by scaling and by the hero.
    int level = 1;
    bool refined = false;
    std::string_view tier;  // empty below the tiers
    int index = -1;         // place in the book 0..11, the ultimate 12

    bool damaging() const { return type != SkillType::guard; }
    double effective_power() const { return power.value_or(type == SkillType::summon ? 0.5 : 1.0); }
    double effective_knockback() const {
        return knockback.value_or(type == SkillType::dash_strike ? 120.0 : 80.0);
    }
    double effective_distance() const { return distance.value_or(44.0); }
    int effective_count() const { return count.value_or(1); }
    int effective_ticks() const { return ticks.value_or(1); }
    double effective_spread() const { return spread.value_or(0.0); }
    double effective_explode() const { return explode.value_or(0.0); }
    double effective_duration() const { return duration.value_or(type == SkillType::summon ? 20.0 : 0.0); }
};

}  // namespace lomavia
