#pragma once
// What the data tables read of the hero: its class, advancement and the
// progress counters that unlock rules, tome drops, achievements and the
// leaderboards look at. The hero implements it; the tables never change the
// hero through it (HeroLedger is the writing side).
#include <cstdint>
#include <optional>
#include <string_view>

namespace lomavia {

class HeroView {
  public:
    virtual ~HeroView() = default;

    virtual std::string_view class_id() const = 0;
    virtual int advancement() const = 0;
    virtual bool is_peerless() const = 0;
    // Progress statistics; a missing entry reads as 0.
    virtual int64_t total_kills() const = 0;
    virtual int64_t kills_of(std::string_view enemy_type) const = 0;
    virtual int64_t trial_best() const = 0;
    virtual int64_t rift_best() const = 0;
    virtual int64_t abyss_best() const = 0;
    // Whether the progress list of unlocked hidden classes holds the id.
    virtual bool has_hidden_class(std::string_view class_id) const = 0;
    // A default school, or one in the list of learned schools.
    virtual bool school_unlocked(std::string_view school_id) const = 0;

    // What the achievement, fishing and leaderboard tables read. Each has a
    // neutral answer so that a view needing none of them stays small.
    virtual int level() const { return 1; }
    virtual std::string_view hero_name() const { return {}; }
    virtual int64_t combat_power() const { return 0; }
    // The statistics "gold_earned", "fish", "chests", "world_bosses" and the
    // other counters of the progress statistics; 0 when absent.
    virtual int64_t stat(std::string_view /*key*/) const { return 0; }
    // A whole-number progress key ("rift_best", "honor", ...); 0 when absent.
    virtual int64_t progress_value(std::string_view key) const {
        if (key == "trial_best") return trial_best();
        if (key == "rift_best") return rift_best();
        if (key == "abyss_best") return abyss_best();
        return 0;
    }
    // The arena rank; nothing when the progress record has none.
    virtual std::optional<int64_t> arena_rank() const { return std::nullopt; }
    // Whether the progress list of visited maps holds the id.
    virtual bool has_visited(std::string_view /*map_id*/) const { return false; }
    // Visited maps of the map table other than the village, the interiors and
    // the secret map (the regions the explorer achievement counts). The
    // default asks has_visited of every such map (AchievementDB).
    virtual int64_t explored_regions() const;
    // The highest rarity worn on at least four items (3 or more), -1 for none.
    virtual int aura_tier() const { return -1; }
    // The highest enhancement among worn items, 0 with none worn.
    virtual int max_worn_enhance() const { return 0; }
    virtual int soul_star() const { return 0; }
    virtual int soul_tier() const { return 0; }
    virtual int64_t pets_owned() const { return 0; }
    // Steps of the main quest chain completed.
    virtual int64_t story_steps() const { return 0; }
    // Fish of that id in the fish bag; 0 when absent.
    virtual int64_t fish_count(std::string_view /*fish_id*/) const { return 0; }
};

}  // namespace lomavia
