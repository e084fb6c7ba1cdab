#pragma once
// The catalogue of the 37 combat stats: display names, units and groups, the
// caps, the free attribute-point rules and the formatting of stat values.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/data/element.hpp"
#include "game/data/stat_block.hpp"

namespace lomavia {

// How a stat's value is shown and rounded.
enum class StatUnit : uint8_t {
    flat,   // a whole amount
    flat1,  // an amount per second, one decimal
    pct,    // percentage points, shown with "%"
    mult,   // a multiplier or speed factor, two decimals
};

struct StatInfo {
    Stat stat = Stat::max_hp;
    std::string_view name;
    StatUnit unit = StatUnit::flat;
    std::string_view group;
    double per_point = 0.0;  // what one free attribute point adds (before growth)
    bool inactive = false;   // shown and raisable, but no formula reads it
};

struct StatCap {
    Stat stat;
    double cap;
};

struct StatDefs {
    StatDefs() = delete;

    static constexpr const std::array<std::string_view, STAT_COUNT>& KEYS = STAT_KEYS;
    static const std::array<StatInfo, STAT_COUNT> INFO;  // in catalogue order
    static const std::array<std::string_view, 7> GROUPS;
    // The seven elements in the order of the resistance rows.
    // clang-format off
    static constexpr std::array<Element, ELEMENT_COUNT> ELEMENTS = {
        Element::poison, Element::fire, Element::ice, Element::lightning,
        Element::wind, Element::light, Element::dark};
    // clang-format on

    static constexpr std::array<StatCap, 2> CAPS = {StatCap{Stat::damage_reduction_pct, 85.0},
                                                    StatCap{Stat::cooldown_reduction, 60.0}};
    static constexpr double DAMAGE_REDUCTION_CAP = 85.0;
    static constexpr double COOLDOWN_REDUCTION_CAP = 60.0;
    static constexpr double ELEMENT_RES_CAP = 60.0;

    static constexpr int ATTR_POINTS_EVERY = 10;
    static constexpr int ATTR_POINTS_PER = 10;

    static const StatInfo& info(Stat s) { return INFO[stat_index(s)]; }
    // The row of a key text, or nullptr for a key outside the catalogue.
    static const StatInfo* find_info(std::string_view key);
    // The cap of a capped stat (0 to cap applies where the value is used);
    // negative when the stat has none.
    static double cap_of(Stat s);
    // The resistance stat of an element; none has no resistance (nullopt).
    static std::optional<Stat> res_stat(Element e);

    static StatBlock empty() { return StatBlock{}; }
    // The stat gained from that many attribute points at that hero level.
    static double attr_value(std::string_view key, int64_t points, int level);
    // Free attribute points earned by levels, plus the granted bonus points.
    static int64_t attr_points(int level, int64_t bonus_points = 0);
    static std::string_view display_name(std::string_view key);
    static std::string format_value(std::string_view key, double value, bool is_signed = false);
    static double round_value(std::string_view key, double value);
    static StatUnit unit_of(std::string_view key);
};

}  // namespace lomavia
