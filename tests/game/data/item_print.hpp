#pragma once
// Readable test output for items and costs: their save form.
#include <ostream>

#include <nlohmann/json.hpp>

#include "game/data/cost_dict.hpp"
#include "game/data/item_record.hpp"

namespace lomavia {

inline void PrintTo(const ItemRecord& item, std::ostream* os) {
    *os << item_to_json(item).dump();
}
inline void PrintTo(const CostDict& c, std::ostream* os) {
    *os << "{gold " << c.gold << ", stones " << c.stones << ", iron " << c.iron << "}";
}
inline void PrintTo(const StatList& stats, std::ostream* os) {
    *os << "{";
    for (const StatValue& v : stats) *os << stat_key(v.stat) << ": " << v.value << ", ";
    *os << "}";
}

}  // namespace lomavia
