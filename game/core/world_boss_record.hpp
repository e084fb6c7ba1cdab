#pragma once
// The active world boss as the world-boss director publishes it.
#include <string>

namespace lomavia {

struct WorldBossRecord {
    std::string type;  // enemy type id
    std::string map;   // map id
    int level = 0;
    double time_left = 0.0;  // seconds
};

}  // namespace lomavia
