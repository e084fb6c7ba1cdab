/*
 * Computes the hero's stats from a StatSources, along with the bestiary mastery count and a single
 * power number. bonus() folds the sources into one map, which build() applies in two passes, flat
 * keys before the multipliers and percentage keys after them. Nothing is cached here, so a changed
 * source needs a new build.
 */
#include "game/actors/stat_assembly.hpp"

#include "engine/core/math_util.hpp"
#include "game/data/abyss_db.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/enemy_types.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/stat_defs.hpp"
#include "game/data/talent_db.hpp"

namespace lomavia {

namespace {

constexpr Stat SCALED_STATS[] = {Stat::atk, Stat::max_hp, Stat::max_mp, Stat::def};

void scale_core(StatBlock& stats, double factor) {
    for (Stat s : SCALED_STATS) stats[s] *= factor;
}

}  // namespace

BonusDict StatAssembly::bonus(const StatSources& src) {
    BonusDict total = src.gear;
    total.merge(src.companions);
    total.merge(src.food);
    // Ten mastered types add 0.3 × 10 = 3 to each of the two keys.
    if (src.bestiary_mastered > 0) {
        total.add("atk_pct", BESTIARY_PCT * src.bestiary_mastered);
        total.add("max_hp_pct", BESTIARY_PCT * src.bestiary_mastered);
    }
    total.merge(src.achievements);
    if (src.attributes)
        for (const auto& [key, points] : *src.attributes)
            if (points > 0) total.add(key, StatDefs::attr_value(key, points, src.level));
    total.merge(src.soul_buff);
    // A null map means no talents, and ids missing from the talent table are skipped.
    if (src.talents)
        for (const auto& [id, grade] : *src.talents)
            if (const TalentRecord* talent = TalentDB::find(id))
                total.add(talent->stat, TalentDB::value(id, grade));
    return total;
}

StatBlock StatAssembly::build(const StatSources& src) {
    StatBlock stats = HeroClasses::base_stats(src.class_id, src.level);
    const BonusDict total = bonus(src);
    total.apply_flat(stats);
    // Flat bonuses are already in the block, so the multipliers raise them too, and peerless
    // compounds on advancement. Crit values are added separately because scale_core leaves them
    // alone.
    if (src.advancement > 0) {
        scale_core(stats, 1.0 + ClassAdvancement::ADVANCE_STAT_BONUS * src.advancement);
        stats[Stat::crit_chance] += ClassAdvancement::ADVANCE_CRIT_BONUS * src.advancement;
    }
    if (src.peerless) {
        scale_core(stats, 1.0 + AbyssDB::PEERLESS_STAT_MULT);
        stats[Stat::crit_chance] += AbyssDB::PEERLESS_CRIT;
        stats[Stat::crit_damage] += AbyssDB::PEERLESS_CRIT_DAMAGE;
    }
    total.apply_pct(stats);
    return stats;
}

int64_t StatAssembly::mastery_target(std::string_view enemy_type) {
    const EnemyTypeRecord* row = EnemyTypes::row(enemy_type);
    return row && row->boss ? MASTERY_KILLS_BOSS : MASTERY_KILLS;
}

int StatAssembly::bestiary_mastered(const std::map<std::string, int64_t, std::less<>>& kills_by_type) {
    int mastered = 0;
    // Without the table check, unknown types would be judged by the 100-kill target.
    for (const auto& [type, kills] : kills_by_type)
        if (EnemyTypes::has(type) && kills >= mastery_target(type)) ++mastered;
    return mastered;
}

// Attack 100, crit chance 20, crit damage 150 and speed 1 give offence 100 × 1.1 = 110. Health 500
// and defence 10 give 60 + 30 = 90, so the result is 440 + 90 = 530.
int64_t StatAssembly::combat_power(const StatBlock& s) {
    const double offence = s[Stat::atk] *
                           (1.0 + s[Stat::crit_chance] / 100.0 * (s[Stat::crit_damage] - 100.0) / 100.0) *
                           s[Stat::attack_speed];
    const double defence = s[Stat::max_hp] * 0.12 + s[Stat::def] * 3.0;
    return engine::round_to_int(offence * 4.0 + defence);
}

}  // namespace lomavia
