#pragma once
// Gems: six types in five tiers, socketed into equipment for fixed stats.
// A gem id is the type, "_" and the tier digit ("ruby_1").
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "game/data/rgba.hpp"
#include "game/data/stat_list.hpp"

namespace lomavia {

struct ItemRecord;

struct GemType {
    std::string_view id;
    std::string_view name;
    Rgba color;
    std::array<Stat, 4> stats{};  // the first `stat_count` are used
    int stat_count = 1;
    std::array<double, 5> values{};  // by tier 1 to 5
};

struct GemParts {
    std::string type;
    int tier = 1;
    bool operator==(const GemParts&) const = default;
};

struct GemDB {
    GemDB() = delete;

    static constexpr int MAX_TIER = 5;
    static constexpr int FUSE_COUNT = 3;
    static const std::array<std::string_view, 5> TIERS;  // names of tiers 1 to 5
    static const std::array<GemType, 6> TYPES;
    static constexpr std::array<int, 12> SOCKETS = {0, 0, 1, 2, 2, 3, 3, 4, 4, 4, 4, 4};

    static const GemType* type(std::string_view id);
    static std::string make_id(std::string_view type, int tier);
    // The text before the last "_" and the tier after it (1 without "_").
    // Nothing when the tier part is not a whole number.
    static std::optional<GemParts> parse(std::string_view id);
    // The canonical id of a gem read from a save: a known type with its tier
    // clamped to 1..5 ("ruby_9" -> "ruby_5"); nothing for an unknown gem.
    static std::optional<std::string> normalize(std::string_view id);
    static std::string tier_name(int tier);
    static std::string display_name(std::string_view id);
    static Rgba color(std::string_view id);
    static StatList stats(std::string_view id);
    // 0 for no item.
    static int socket_count(const ItemRecord* item);
    static int socket_count(const ItemRecord& item) { return socket_count(&item); }
    // The gold a fusion of FUSE_COUNT gems of this tier costs; nothing at the top tier.
    static std::optional<int64_t> fuse_gold(int tier);
    // The id three gems of `id` fuse into; nothing at the top tier or for an unknown gem.
    static std::optional<std::string> fused_id(std::string_view id);
    // A dropped gem: tier by level, with a boss bonus and a lucky bonus.
    static std::string roll(int level, bool boss = false);
    // A gem of a type drawn uniformly, at the given tier (rewards and shops).
    static std::string roll_type_at_tier(int tier);
};

}  // namespace lomavia
