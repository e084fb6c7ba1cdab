#pragma once
// Rifts: an open ladder of tiers levelled from the hero's own level; every
// entry carries two random modifiers of six and pays more with the tier.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rng.hpp"
#include "game/data/mod_record.hpp"
#include "game/data/run_record.hpp"

namespace lomavia {

struct RiftDB {
    RiftDB() = delete;

    static constexpr int MIN_LEVEL = 20;
    static constexpr int64_t REROLL_GOLD = 200;
    static constexpr std::string_view MUSIC = "assets/ninja_adventure/music/theme_fight.ogg";
    static const std::array<ModRecord, 6> MODS;
    static const std::array<std::string_view, 4> THEMES;
    static const std::array<std::string_view, 10> POOL;
    static const std::array<std::string_view, 6> BOSSES;

    // nullptr for an id that is not a rift modifier.
    static const ModRecord* mod(std::string_view id);
    // Two different modifier ids: the first two of the six in a random order.
    static std::vector<std::string> roll_mods(engine::Rng& rng = engine::global_rng());
    // A tier below 1 builds tier 1; modifier ids that are not rift modifiers
    // are left out of the run.
    static RunRecord build_run(int tier, int player_level, std::span<const std::string> mods);
};

}  // namespace lomavia
