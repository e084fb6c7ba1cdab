// The forge formulas of ItemDB: enhancement, affix rerolls, rarity upgrades,
// tempering, smelting, effective stats and the item score.
#include <algorithm>
#include <cmath>

#include "engine/core/math_util.hpp"
#include "engine/core/rng.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/item_db.hpp"
#include "game/data/item_effect_db.hpp"
#include "game/data/stat_defs.hpp"

namespace lomavia {

namespace {

// Prices, rolls and applies the forge operations on an item, and turns its stats into one
// comparable score. Rarity, level, enhancement and tempering pass through clamping helpers before
// they enter a formula, so table lookups stay in range. Costs, charm counts and attempts are
// separate calls: nothing here deducts a cost or links an attempt to its result. Rerolls and
// rarity upgrades return a changed copy, while add_temper_exp writes to the item it is given.
// Chance comes from the shared global generator, so the order of draws affects later results.
int rarity_of(const ItemRecord& item) {
    return std::clamp(item.rarity, 0, ItemDB::MAX_RARITY);
}
int level_of(const ItemRecord& item) {
    return std::clamp(item.level, 1, ItemRecord::MAX_LEVEL);
}

double rounded(Stat s, double v) {
    return StatDefs::round_value(stat_key(s), v);
}

}  // namespace

// Weights bring stats of different scales onto one sum: 0.1 attack speed adds 30, as much as 10
// atk. A stat without its own case counts 4 per point.
double ItemDB::score_weight(Stat s) {
    switch (s) {
        case Stat::atk:
            return 3;
        case Stat::max_hp:
            return 0.25;
        case Stat::def:
            return 2.5;
        case Stat::crit_chance:
            return 20;
        case Stat::crit_damage:
            return 6;
        case Stat::attack_speed:
            return 300;
        case Stat::cast_speed:
            return 200;
        case Stat::max_mp:
            return 0.1;
        case Stat::dodge_chance:
            return 15;
        case Stat::block_chance:
            return 10;
        case Stat::life_steal:
            return 25;
        case Stat::move_speed:
            return 40;
        case Stat::cooldown_reduction:
            return 20;
        case Stat::armor_pen:
            return 12;
        case Stat::magic_pen:
            return 12;
        case Stat::damage_reduction_pct:
            return 25;
        default:
            return 4;
    }
}

int ItemDB::enhance_level(const ItemRecord& item) {
    return std::clamp(item.enhance, 0, ENHANCE_MAX);
}

int ItemDB::temper_level(const ItemRecord& item) {
    return std::clamp(item.temper, 0, TEMPER_MAX);
}

// The price follows the level being attempted, n + 1. The stone terms use integer division: n = 5
// at rarity 4 needs 1 + 2 + 1 = 4 stones.
CostDict ItemDB::enhance_cost(const ItemRecord& item) {
    const int n = enhance_level(item);
    const int r = rarity_of(item);
    const double gold = (30.0 + 4.0 * level_of(item)) * std::pow(n + 1.0, 1.35) * (1.0 + 0.15 * r);
    return {.gold = engine::round_to_int(gold), .stones = 1 + n / 2 + r / 3};
}

int ItemDB::charms_for_enhance(const ItemRecord& item) {
    return 1 + enhance_level(item) / 5;
}

int ItemDB::enhance_attempt(int n, bool sure) {
    if (n >= ENHANCE_MAX) return ENHANCE_MAX;
    n = std::max(n, 0);
    // A sure attempt short-circuits and takes no draw from the generator. The early return above
    // keeps n at 14 or less, the last index of the rates.
    if (sure || engine::global_rng().randf_range(0.0, 100.0) < ENHANCE_RATES[static_cast<size_t>(n)])
        return n + 1;
    // A failed attempt from 10 gives 9, while one from 9 stays at 9.
    return n >= ENHANCE_SAFE_LEVEL ? n - 1 : n;
}

StatList ItemDB::effective_stats(const ItemRecord& item) {
    // The two bonuses multiply each other: enhancement 10 and tempering 5 give 1.7 × 1.2 = 2.04.
    const double m = (1.0 + ENHANCE_STAT_PER_LEVEL * enhance_level(item)) *
                     (1.0 + TEMPER_STAT_PER_LEVEL * temper_level(item));
    StatList out;
    for (const StatValue& v : item.stats) out.set(v.stat, rounded(v.stat, v.value * m));
    // Gem stats join after scaling, so enhancement and tempering do not raise them.
    for (const std::string& gem : item.gems)
        for (const StatValue& v : GemDB::stats(gem)) out.add(v.stat, v.value);
    return out;
}

CostDict ItemDB::refine_cost(const ItemRecord& item) {
    const int r = rarity_of(item);
    return {.gold = engine::round_to_int(25.0 * level_of(item) * (1.0 + r)), .stones = 2 + r};
}

// The whole stat list is replaced, not just part of it; enhancement, tempering, gems and specials
// carry over with the copy.
ItemRecord ItemDB::reroll_affixes(const ItemRecord& item) {
    ItemRecord copy = item;
    copy.stats = roll_stats(item.kind, rarity_of(item), level_of(item) + 1);
    return copy;
}

CostDict ItemDB::rarity_up_cost(const ItemRecord& item) {
    const int64_t r = rarity_of(item);
    // Steep surcharge near the top: from rarity 9 at level 20 the factor 3 gives 200 × 25 × 10 × 3
    // = 150000 gold, 120 stones and 3600 iron.
    const int64_t f = r >= CHI_TON ? 6 : (r == 9 ? 3 : 1);
    return {.gold = 200 * (level_of(item) + 5) * (r + 1) * f,
            .stones = 4 * (r + 1) * f,
            .iron = 12 * (r + 1) * (r + 1) * f};
}

int ItemDB::charms_for_rarity(const ItemRecord& item) {
    return 1 + rarity_of(item) / 2;
}

bool ItemDB::rarity_up_attempt(int r, bool sure) {
    if (r < 0 || r >= MAX_RARITY) return false;
    return sure || engine::global_rng().randf_range(0.0, 100.0) < RARITY_UP_RATES[static_cast<size_t>(r)];
}

ItemRecord ItemDB::rarity_up(const ItemRecord& item) {
    ItemRecord copy = item;
    const int r = rarity_of(item);
    // Stops before r + 1 would run past the last rarity record.
    if (item.rarity >= MAX_RARITY) return copy;
    const RarityRecord& from = RARITIES[static_cast<size_t>(r)];
    const RarityRecord& to = RARITIES[static_cast<size_t>(r + 1)];
    const double ratio = to.mult / from.mult;
    // Existing stats are rescaled by the ratio of the two multipliers, which keeps the item's
    // earlier rolls instead of drawing them again.
    for (StatValue& v : copy.stats) v.value = rounded(v.stat, v.value * ratio);

    std::vector<const StatGrowthRow*> pool;
    // Stats already on the item stay out of the pool, so a new affix cannot overwrite a rescaled
    // one.
    for (const StatGrowthRow& row : AFFIXES)
        if (!copy.stats.has(row.stat)) pool.push_back(&row);
    engine::Rng& rng = engine::global_rng();
    rng.shuffle(pool);
    const int L = level_of(item) + 1;
    const size_t extra = std::min(pool.size(), static_cast<size_t>(std::max(0, to.affixes - from.affixes)));
    for (size_t i = 0; i < extra; ++i) {
        const StatGrowthRow& row = *pool[i];
        copy.stats.set(row.stat,
                       rounded(row.stat, (row.base + row.per_level * L) * rng.randf_range(0.8, 1.2)));
    }
    // Must precede ensure_specials, which reads the rarity from the copy to decide how many
    // special lines to fill.
    copy.rarity = r + 1;
    copy.name = item_name(item.kind, std::clamp(level_of(item) / 4, 0, 4), r + 1);
    copy.value = value_for(L, r + 1);
    ItemEffectDB::ensure_specials(copy);
    return copy;
}

// Grows with the square of the next level: 30 from level 0, 120 from level 1, 3000 from level 9.
int64_t ItemDB::temper_exp_to_next(int t) {
    const int64_t n = std::max(t, 0) + 1;
    return 30 * n * n;
}

int64_t ItemDB::temper_feed_exp(const ItemRecord& fed) {
    const double r1 = rarity_of(fed) + 1.0;
    const double exp =
        r1 * r1 * (1.0 + level_of(fed) / 15.0) * (1.0 + 0.3 * enhance_level(fed)) + 15.0 * temper_level(fed);
    return engine::round_to_int(exp);
}

int64_t ItemDB::temper_feed_gold(const ItemRecord& fed) {
    return int64_t{20} * level_of(fed) * (rarity_of(fed) + 1);
}

// One feeding can cross several levels: from level 0 with 20 stored, adding 150 makes 170, pays 30
// and 120, and leaves level 2 with 20 over. Negative amounts count as zero.
int ItemDB::add_temper_exp(ItemRecord& item, int64_t amount) {
    int t = temper_level(item);
    int64_t total = std::max<int64_t>(item.temper_exp, 0) + std::max<int64_t>(amount, 0);
    int gained = 0;
    while (t < TEMPER_MAX && total >= temper_exp_to_next(t)) {
        total -= temper_exp_to_next(t);
        ++t;
        ++gained;
    }
    item.temper = t;
    // Surplus experience is discarded at the top level.
    item.temper_exp = t >= TEMPER_MAX ? 0 : total;
    return gained;
}

// Iron rises with the square of rarity + 1: rarity 4 at level 40 yields 25 × 3 = 75.
CostDict ItemDB::smelt_yield(const ItemRecord& item) {
    const int64_t r1 = rarity_of(item) + 1;
    return {.gold = engine::round_to_int(0.4 * static_cast<double>(item.value)),
            .stones = rarity_of(item) / 2 + enhance_level(item) / 3,
            .iron = r1 * r1 * (1 + level_of(item) / 20)};
}

// Scores the effective stats, so enhancement, tempering and gems count towards the comparison.
double ItemDB::item_score(const ItemRecord& item) {
    double score = 0.0;
    for (const StatValue& v : effective_stats(item)) score += v.value * score_weight(v.stat);
    return score;
}

double ItemDB::item_score(const ItemRecord* item) {
    return item ? item_score(*item) : -1.0;
}

}  // namespace lomavia
