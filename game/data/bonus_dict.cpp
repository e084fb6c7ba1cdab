/*
 * Keeps bonuses as key and amount pairs, one entry per key in order of first insertion, and
 * applies them to a StatBlock in two passes. apply_pct multiplies whatever the block holds at that
 * moment, so flat amounts have to go in through apply_flat first if the percentages are to cover
 * them.
 */
#include "game/data/bonus_dict.hpp"

namespace lomavia {

namespace {
constexpr std::string_view PCT_SUFFIX = "_pct";
}

BonusDict::BonusDict(std::initializer_list<std::pair<std::string_view, double>> entries) {
    for (const auto& [key, v] : entries) add(key, v);
}

BonusDict::value_type* BonusDict::find(std::string_view key) {
    for (auto& e : entries_)
        if (e.first == key) return &e;
    return nullptr;
}

const BonusDict::value_type* BonusDict::find(std::string_view key) const {
    for (const auto& e : entries_)
        if (e.first == key) return &e;
    return nullptr;
}

void BonusDict::add(std::string_view key, double v) {
    if (auto* e = find(key)) {
        e->second += v;
        return;
    }
    entries_.emplace_back(std::string(key), v);
}

void BonusDict::set(std::string_view key, double v) {
    if (auto* e = find(key)) {
        e->second = v;
        return;
    }
    entries_.emplace_back(std::string(key), v);
}

void BonusDict::merge(const BonusDict& other) {
    for (const auto& [key, v] : other.entries_) add(key, v);
}

void BonusDict::scale(double factor) {
    for (auto& e : entries_) e.second *= factor;
}

double BonusDict::get(std::string_view key) const {
    const auto* e = find(key);
    return e ? e->second : 0.0;
}

bool BonusDict::contains(std::string_view key) const {
    return find(key) != nullptr;
}

// The key of damage_reduction_pct carries the suffix but names a stat of its own, so it is added
// flat. stem() relies on this test too: it cuts "atk_pct" to "atk" but leaves that key whole.
bool BonusDict::is_multiplier(std::string_view key) {
    return key.ends_with(PCT_SUFFIX) && key != stat_key(Stat::damage_reduction_pct);
}

std::string_view BonusDict::stem(std::string_view key) {
    if (!is_multiplier(key)) return key;
    return key.substr(0, key.size() - PCT_SUFFIX.size());
}

void BonusDict::apply_flat(StatBlock& block) const {
    for (const auto& [key, v] : entries_)
        if (!is_multiplier(key)) block.add(key, v);
}

void BonusDict::apply_pct(StatBlock& block) const {
    for (const auto& [key, v] : entries_) {
        if (!is_multiplier(key)) continue;
        // A stem that names no stat is skipped. Percentages under one key were summed beforehand,
        // so 1.0 and 2.0 multiply the stat once by 1.03.
        if (auto s = stat_from_key(stem(key))) block[*s] *= 1.0 + v / 100.0;
    }
}

}  // namespace lomavia
