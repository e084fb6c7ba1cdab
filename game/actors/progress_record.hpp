#pragma once
// The hero's progress: challenge records, visited maps, lifetime counters,
// achievements and the worn title, the tutorial step, the arena, the
// season pass, the offline leaderboard server and today's opened chests.
// Saved whole under "progress".
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/data/hero_ledger.hpp"

namespace lomavia {

// Lifetime counters; the optional ones appear with their first increment and
// read as 0 while absent.
struct KillStats {
    int64_t kills = 0;
    std::map<std::string, int64_t, std::less<>> by_type;
    int64_t gold_earned = 0;
    std::optional<int64_t> fish;
    std::optional<int64_t> chests;
    std::optional<int64_t> world_bosses;
    std::optional<int64_t> deaths;
    std::optional<double> play_time;

    int64_t kills_of(std::string_view type) const;
    // "kills", "gold_earned", "fish", "chests", "world_bosses", "deaths" or
    // "play_time" (whole seconds); 0 for anything else.
    int64_t counter(std::string_view key) const;
    bool operator==(const KillStats&) const = default;
};

struct SeasonRecord {
    int64_t num = 1;
    int64_t xp = 0;
    std::vector<int64_t> claimed;
    bool operator==(const SeasonRecord&) const = default;
};

struct ChestDay {
    std::string date;
    std::vector<std::string> opened;
    bool operator==(const ChestDay&) const = default;
};

struct ProgressRecord {
    static constexpr std::array<std::string_view, 3> STAGE_KEYS = {"normal", "hard", "hell"};
    static constexpr int UNRANKED = 31;
    static constexpr int TUTORIAL_DONE = 99;

    std::array<int64_t, 3> stages{};  // by STAGE_KEYS
    int64_t trial_best = 0;
    std::map<std::string, int64_t, std::less<>> dungeons;
    std::vector<std::string> visited = {"village"};
    KillStats stats;
    std::vector<std::string> achievements;
    std::string title_id;
    int tutorial = 0;
    int arena_rank = UNRANKED;
    int64_t honor = 0;
    int64_t rift_best = 0;
    int64_t abyss_best = 0;
    bool peerless = false;
    std::vector<std::string> hidden_classes;
    std::vector<std::string> mage_schools;
    SeasonRecord season;
    std::optional<RankServerRecord> rank;  // the leaderboard server, once made
    std::optional<ChestDay> chests;

    bool has_visited(std::string_view map_id) const;
    bool has_achievement(std::string_view id) const;
    bool has_hidden_class(std::string_view id) const;
    bool has_school(std::string_view id) const;

    nlohmann::json to_save() const;
    // Reads a saved progress record (an empty one gives the defaults); every
    // number is range-clamped, every list entry turned into text. The
    // tutorial of a save without one counts as done from hero level 3 on.
    static ProgressRecord from_save(const nlohmann::json& saved, int hero_level);
};

}  // namespace lomavia
