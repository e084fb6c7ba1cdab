#pragma once
// Builds the hero's stat block from its class and level and every source of
// bonuses, in one fixed order: base block, the summed bonus map's flat keys,
// the advancement and peerless multipliers, then the percentage keys.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "game/data/bonus_dict.hpp"
#include "game/data/stat_block.hpp"

namespace lomavia {

struct StatSources {
    std::string_view class_id = "archer";
    int level = 1;
    int advancement = 0;
    bool peerless = false;
    BonusDict gear;
    BonusDict companions;
    BonusDict food;
    int bestiary_mastered = 0;
    BonusDict achievements;
    const std::map<std::string, int64_t, std::less<>>* attributes = nullptr;
    BonusDict soul_buff;
    const std::map<std::string, int, std::less<>>* talents = nullptr;
};

struct StatAssembly {
    StatAssembly() = delete;

    static constexpr double BESTIARY_PCT = 0.3;  // atk_pct and max_hp_pct per mastered type

    // The one bonus map of every source, added key by key in source order.
    static BonusDict bonus(const StatSources& sources);
    static StatBlock build(const StatSources& sources);
    static constexpr int64_t MASTERY_KILLS = 100;
    static constexpr int64_t MASTERY_KILLS_BOSS = 5;
    // Kills that master an enemy type: 5 of a boss type, 100 of any other.
    static int64_t mastery_target(std::string_view enemy_type);
    // Enemy types of the table whose kills reach their mastery target.
    static int bestiary_mastered(const std::map<std::string, int64_t, std::less<>>& kills_by_type);
    // 4 × offence + defence, rounded half away from zero.
    static int64_t combat_power(const StatBlock& stats);
};

}  // namespace lomavia
