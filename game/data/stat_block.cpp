/*
 * Lets a StatBlock be read and written by key text: each call resolves the key through one shared
 * index, and an unknown key reads as 0 or makes a write return false.
 */
#include "game/data/stat_block.hpp"

#include <unordered_map>

namespace lomavia {

std::optional<Stat> stat_from_key(std::string_view key) {
    // Built on first use, which the language makes thread-safe; its keys are views of the literals
    // in STAT_KEYS.
    static const std::unordered_map<std::string_view, Stat> index = [] {
        std::unordered_map<std::string_view, Stat> map;
        for (size_t i = 0; i < STAT_COUNT; ++i) map.emplace(STAT_KEYS[i], stat_at(i));
        return map;
    }();
    auto it = index.find(key);
    if (it == index.end()) return std::nullopt;
    return it->second;
}

double StatBlock::get(std::string_view key) const {
    auto s = stat_from_key(key);
    return s ? values_[stat_index(*s)] : 0.0;
}

bool StatBlock::set(std::string_view key, double value) {
    auto s = stat_from_key(key);
    if (!s) return false;
    values_[stat_index(*s)] = value;
    return true;
}

bool StatBlock::add(std::string_view key, double value) {
    auto s = stat_from_key(key);
    if (!s) return false;
    values_[stat_index(*s)] += value;
    return true;
}

}  // namespace lomavia
