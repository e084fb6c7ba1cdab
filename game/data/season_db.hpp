#pragma once
// The season pass: 30 tiers of 100 points each, filled by ordinary play, one
// reward per tier claimed by hand; when every tier is claimed the next
// season begins.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/reward_record.hpp"

namespace lomavia {

class HeroLedger;

struct SeasonXpSource {
    std::string_view source;
    int64_t points = 0;
};

struct SeasonDB {
    SeasonDB() = delete;

    static constexpr int TIERS = 30;
    static constexpr int64_t XP_PER_TIER = 100;
    static constexpr int64_t MAX_XP = TIERS * XP_PER_TIER;
    static const std::array<SeasonXpSource, 5> XP;

    // Points of a source ("kill", "boss", "clear", "chest", "daily"); 0 for another.
    static int64_t xp_for(std::string_view source);
    // The tier reached: points / 100, at most 30.
    static int tier_of(int64_t xp);
    // Points after a gain, capped at 3000.
    static int64_t add_xp(int64_t xp, std::string_view source);
    // Claiming needs the tier reached and not yet claimed; `claimed` holds
    // the season's claimed tier numbers.
    static bool can_claim(int64_t xp, std::span<const int64_t> claimed, int tier);
    static bool all_claimed(std::span<const int64_t> claimed);
    // The same for the hero's season record (its `xp` and `claimed`), which
    // the hero's progress record owns.
    template <class Season>
    static bool can_claim(const Season& season, int tier) {
        return can_claim(season.xp, std::span<const int64_t>(season.claimed), tier);
    }
    template <class Season>
    static bool all_claimed(const Season& season) {
        return all_claimed(std::span<const int64_t>(season.claimed));
    }

    // A tier outside 1..30 reads as the nearest end.
    static RewardRecord reward(int tier);
    // "Thú cưỡi %s", "%d điểm kỹ năng", then the daily reward text.
    static std::string describe(const RewardRecord& r);
    // The daily reward keys, then skill points, then the mount: added when not
    // owned yet, and chosen when the hero rides none.
    static void grant(HeroLedger& hero, const RewardRecord& r);
};

}  // namespace lomavia
