/*
 * Turns the skill enums into id texts with switches that have no default label, so a compiler can
 * warn when an enumerator is left out; the returned views point at string literals and never
 * dangle.
 */
#include "game/data/skill_record.hpp"

namespace lomavia {

std::string_view skill_type_id(SkillType t) {
    switch (t) {
        case SkillType::projectile:
            return "projectile";
        case SkillType::rain:
            return "rain";
        case SkillType::nova:
            return "nova";
        case SkillType::spin:
            return "spin";
        case SkillType::dash_strike:
            return "dash_strike";
        case SkillType::guard:
            return "guard";
        case SkillType::summon:
            return "summon";
    }
    // Reached only by a value cast from outside the enum, which then reads as a projectile.
    return "projectile";
}

std::string_view projectile_kind_id(ProjectileKind k) {
    switch (k) {
        case ProjectileKind::arrow:
            return "arrow";
        case ProjectileKind::bolt:
            return "bolt";
        case ProjectileKind::bullet:
            return "bullet";
        case ProjectileKind::shell:
            return "shell";
        case ProjectileKind::slash:
            return "slash";
        case ProjectileKind::none:
            break;
    }
    return "";
}

}  // namespace lomavia
