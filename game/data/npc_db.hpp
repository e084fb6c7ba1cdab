#pragma once
// The fifteen non-player characters: names, roles, looks, the lines they say
// when spoken to, and the pools of short remarks (barks) they call out.
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/rng.hpp"
#include "game/data/rgba.hpp"

namespace lomavia {

struct NpcRecord {
    std::string_view id;
    std::string_view name;
    // quest, shop_potion, shop_gear, challenge, astrologer, guild, pet_shop,
    // travel, tailor or talk: the menu, the bark pool and the marker.
    std::string_view role;
    // elder, bandana, hood, wizard, knight, straw, helmet or none.
    std::string_view hat = "none";
    Rgba body;
    Rgba hair;
    std::string_view where;  // quest givers: the map name they stand on
    std::vector<std::string_view> lines;
    bool wander = false;
};

struct BarkPool {
    std::string_view pool;
    std::vector<std::string_view> lines;
};

struct NpcDB {
    NpcDB() = delete;

    static constexpr std::string_view FALLBACK_ID = "villager_a";
    static constexpr std::string_view FALLBACK_POOL = "talk";
    static constexpr std::string_view NIGHT_POOL = "night";
    static constexpr double NIGHT_BARK_CHANCE = 0.5;

    static const std::array<NpcRecord, 15> DATA;
    static const std::array<BarkPool, 11> BARKS;

    static bool has(std::string_view id);
    // The row of the id; the villager_a row for an id not in the table.
    static const NpcRecord& get_data(std::string_view id);
    // The lines of a bark pool; empty for a pool that does not exist.
    static std::span<const std::string_view> barks(std::string_view pool);
    // The pool a role barks from: its own, or talk for a role without one.
    static std::string_view pool_for_role(std::string_view role);
    // Night hours: before 5 or from 20 on.
    static bool is_night_hour(double hour);
    // One bark of an NPC of that role at that in-game hour: at night the
    // night pool with chance 0.5, else the role's pool; one line uniformly.
    static std::string_view choose_bark(std::string_view role, double hour,
                                        engine::Rng& rng = engine::global_rng());
};

}  // namespace lomavia
