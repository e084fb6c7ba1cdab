#pragma once
// The enemy types as data: 36 rows completed from the defaults, the attack
// overrides of the types that shoot, cast or summon, and the stat block an
// enemy starts from.
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/data/enemy_type_record.hpp"
#include "game/data/stat_block.hpp"

namespace lomavia {

// The ranged, zone and summon parameters and the replacement cycles of the
// types that have them; each present field replaces the row's value.
struct EnemySkillRow {
    std::string_view id;
    std::optional<std::vector<AttackKind>> attacks;
    std::optional<std::vector<AttackKind>> phase2;
    std::optional<double> attack_range;
    std::optional<double> cast_range;
    std::optional<double> shot_speed;
    std::optional<double> shot_power;
    std::optional<int> volley_count;
    std::optional<int> volley_count2;
    std::optional<double> volley_spread;
    std::optional<int> zone_count;
    std::optional<double> zone_radius;
    std::optional<std::string_view> minion;
    std::optional<int> minion_count;
};

struct EnemyTypes {
    EnemyTypes() = delete;

    static constexpr std::string_view FALLBACK_ID = "slime";
    static constexpr double BASE_ACCURACY = 100.0;
    static constexpr double BASE_CRIT_CHANCE = 5.0;
    static constexpr double BASE_CRIT_DAMAGE = 150.0;

    // The 36 rows in table order (the order the administrator panel lists).
    static std::span<const EnemyTypeRecord> data();
    // The 18 override rows.
    static std::span<const EnemySkillRow> skills();

    static bool has(std::string_view id);
    // The raw row of an id, nullptr when it is not an enemy type.
    static const EnemyTypeRecord* row(std::string_view id);
    static const EnemySkillRow* skill_row(std::string_view id);

    // A new, complete record; an id outside the table gives the slime, with
    // no overrides of its own. The caller owns the copy.
    static EnemyTypeRecord get_data(std::string_view id);
    // The base stat block of a record (before level, power and elite scaling).
    static StatBlock stats_for(const EnemyTypeRecord& record);
};

}  // namespace lomavia
