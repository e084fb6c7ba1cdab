#pragma once
// The 31 achievements: permanent goals measured on the hero's record, each
// granting a stat bonus and most a title the hero can wear.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/bonus_dict.hpp"

namespace lomavia {

class HeroView;
struct MapDef;

enum class AchievementKind : uint8_t {
    kills,
    kill_type,
    bosses,
    level,
    gold,
    visited,
    map,
    aura,
    soul_star,
    soul_tier,
    pets,
    story,
    trial,
    advance,
    stat,
    progress,
    arena,
    enhance,
};

struct AchievementEntry {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
    AchievementKind kind = AchievementKind::kills;
    int64_t target = 0;                   // every kind but bosses and map
    std::vector<std::string_view> types;  // kill_type, bosses: enemy type ids
    std::string_view map;                 // map: a map id
    std::string_view stat;                // stat: a key of the progress statistics
    std::string_view key;                 // progress: a key of the progress record
    std::string_view title;               // empty: no title
    BonusDict bonus;
};

struct AchievementDB {
    AchievementDB() = delete;

    // The arena rank that a record without one reads as.
    static constexpr int64_t MISSING_ARENA_RANK = 99;
    static const std::array<AchievementEntry, 31> LIST;  // the order of checking

    // nullptr for an id no entry has.
    static const AchievementEntry* get_entry(std::string_view id);
    static int64_t progress(const AchievementEntry& entry, const HeroView& hero);
    // The number of types for bosses; 1 for map and arena; else `target`.
    static int64_t target(const AchievementEntry& entry);
    static bool reached(const AchievementEntry& entry, const HeroView& hero);
    // The explorer's regions: maps of the map table other than the village,
    // the interiors and the secret map.
    static bool counts_as_region(const MapDef& map);
    static int64_t explored_regions(const HeroView& hero);
    // The first entry of LIST not in `unlocked` that the hero has reached,
    // nullptr when none: one unlock per check, in list order.
    static const AchievementEntry* next_unlock(const HeroView& hero, std::span<const std::string> unlocked);
    // The bonus of every unlocked entry, summed key by key.
    static BonusDict unlocked_bonus(std::span<const std::string> unlocked);
    // The shown title: that of the worn entry when it is unlocked and has one,
    // else the peerless title once peerless, else empty.
    static std::string_view display_title(std::string_view title_id, std::span<const std::string> unlocked,
                                          bool peerless);
};

}  // namespace lomavia
