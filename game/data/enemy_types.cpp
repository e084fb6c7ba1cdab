/*
 * Builds the enemy records and their starting stats in layers. get_data copies a table row and
 * lays the skill row of the same id over it, and stats_for then turns a record into a stat block.
 * Lookups go through two indexes, built on first use, that point into the tables, so the rows must
 * stay in place for the whole run.
 */
#include "game/data/enemy_types.hpp"

#include <cmath>
#include <string>
#include <unordered_map>

namespace lomavia {

namespace {

// Keys and values both refer to the rows rather than copy them. When two rows share an id, the
// first one wins, since emplace does not replace an entry.
template <class Row>
std::unordered_map<std::string_view, const Row*> index_rows(std::span<const Row> rows) {
    std::unordered_map<std::string_view, const Row*> index;
    for (const Row& r : rows) index.emplace(r.id, &r);
    return index;
}

template <class T>
void override_with(T& field, const std::optional<T>& value) {
    if (value) field = *value;
}
// Fields that are optional in the record need this overload: the one above cannot deduce a single
// T for them. An absent value leaves the field as it was.
template <class T>
void override_with(std::optional<T>& field, const std::optional<T>& value) {
    if (value) field = value;
}

}  // namespace

double EnemyTypeRecord::scale_factor(int at_level, double power_mult) const {
    if (at_level <= 0) return power_mult;
    // Each level of difference compounds by 5%: a level 10 type created at level 12 scales by
    // 1.1025, and one created below its own level shrinks.
    return power_mult * std::pow(1.05, at_level - level);
}

const EnemyTypeRecord* EnemyTypes::row(std::string_view id) {
    static const auto index = index_rows(data());
    auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}

const EnemySkillRow* EnemyTypes::skill_row(std::string_view id) {
    static const auto index = index_rows(skills());
    auto it = index.find(id);
    return it == index.end() ? nullptr : it->second;
}

bool EnemyTypes::has(std::string_view id) {
    return row(id) != nullptr;
}

EnemyTypeRecord EnemyTypes::get_data(std::string_view id) {
    const EnemyTypeRecord* base = row(id);
    // Returns before the skill lookup, so the fallback is the plain row. The table must contain
    // FALLBACK_ID, because the result is dereferenced directly.
    if (!base) return *row(FALLBACK_ID);
    EnemyTypeRecord record = *base;
    const EnemySkillRow* skill = skill_row(id);
    if (!skill) return record;
    override_with(record.attacks, skill->attacks);
    override_with(record.phase2, skill->phase2);
    override_with(record.attack_range, skill->attack_range);
    override_with(record.cast_range, skill->cast_range);
    override_with(record.shot_speed, skill->shot_speed);
    override_with(record.shot_power, skill->shot_power);
    override_with(record.volley_count, skill->volley_count);
    override_with(record.volley_count2, skill->volley_count2);
    override_with(record.volley_spread, skill->volley_spread);
    override_with(record.zone_count, skill->zone_count);
    override_with(record.zone_radius, skill->zone_radius);
    override_with(record.minion, skill->minion);
    override_with(record.minion_count, skill->minion_count);
    return record;
}

StatBlock EnemyTypes::stats_for(const EnemyTypeRecord& record) {
    StatBlock block;
    block[Stat::accuracy] = BASE_ACCURACY;
    block[Stat::crit_chance] = BASE_CRIT_CHANCE;
    block[Stat::crit_damage] = BASE_CRIT_DAMAGE;
    block[Stat::max_hp] = record.hp;
    block[Stat::atk] = record.atk;
    block[Stat::def] = record.def;
    // Runs last so that a row can replace the common bases as well as hp, atk and def; if a stat
    // is listed twice, the later value stays.
    for (const StatValue& s : record.stats) block[s.stat] = s.value;
    return block;
}

}  // namespace lomavia
