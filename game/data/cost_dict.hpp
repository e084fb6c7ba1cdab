#pragma once
// What an action costs or requires: gold, stones (enhancement stones, or
// soul stones in the martial-soul formulas), iron, a hero level and a trial
// floor. Zero means the key is not asked for.
#include <cstdint>

namespace lomavia {

struct CostDict {
    int64_t gold = 0;
    int64_t stones = 0;
    int64_t iron = 0;
    int64_t level = 0;
    int64_t trial_floor = 0;
    bool operator==(const CostDict&) const = default;
};

}  // namespace lomavia
