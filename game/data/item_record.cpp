/*
 * Converts equipment between ItemRecord and its JSON save form. Reading goes through small helpers
 * that look up one key each and answer a missing or wrongly typed value with a fallback or an
 * empty result, so item_from_json gives up only on a non-object or an unknown slot. Its order
 * matters: the slot decides which kinds are accepted, the kind decides two_handed, the rarity
 * decides how many gems are kept, and the temper level decides whether temper_exp is kept. Writing
 * leaves out empty or zero extras, which the reader then restores as the same defaults.
 */
#include "game/data/item_record.hpp"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/math_util.hpp"
#include "game/data/gem_db.hpp"

namespace lomavia {

namespace {

template <size_t N>
std::optional<size_t> index_of(const std::array<std::string_view, N>& ids, std::string_view id) {
    for (size_t i = 0; i < N; ++i)
        if (ids[i] == id) return i;
    return std::nullopt;
}

// Stat values beyond this are no longer meaningful and would overflow later
// products; a save holding them was edited.
constexpr double STAT_LIMIT = 1e9;
// Every item stat the game makes is zero or more; a negative one was edited
// in and would drag combat power below zero.
constexpr double STAT_FLOOR = 0.0;
// Well below 2^53, so a whole number up to this limit passes through the double in number_at
// without losing a unit.
constexpr int64_t VALUE_LIMIT = 1'000'000'000'000;

std::optional<double> number_at(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    if (it == obj.end() || !it->is_number()) return std::nullopt;
    const double v = it->get<double>();
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// The fallback is returned as it is when the key is missing or not a finite number, without a
// check against lo and hi, so callers must pass one inside the range.
int64_t whole_at(const nlohmann::json& obj, const char* key, int64_t fallback, int64_t lo, int64_t hi) {
    auto v = number_at(obj, key);
    return v ? engine::real_to_int(engine::round_half_away(*v), fallback, lo, hi) : fallback;
}

// Only a JSON true counts; the number 1 or the text "true" reads as false.
bool flag_at(const nlohmann::json& obj, const char* key) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_boolean() && it->get<bool>();
}

std::string text_at(const nlohmann::json& obj, const char* key, std::string fallback) {
    auto it = obj.find(key);
    return it != obj.end() && it->is_string() ? it->get<std::string>() : fallback;
}

bool kind_fits_slot(ItemKind kind, ItemSlot slot) {
    if (slot == ItemSlot::weapon) return is_weapon_kind(kind);
    return kind == default_kind(slot);
}

StatList read_stats(const nlohmann::json& obj) {
    StatList stats;
    auto it = obj.find("stats");
    if (it == obj.end() || !it->is_object()) return stats;
    for (const auto& [key, value] : it->items()) {
        auto stat = stat_from_key(key);
        if (!stat || !value.is_number()) continue;
        const double v = value.get<double>();
        // Must come before the clamp, because std::clamp hands a NaN back unchanged. Finite values
        // are then pulled into range: -5 becomes 0 and 5e12 becomes 1e9.
        if (!std::isfinite(v)) continue;
        stats.set(*stat, std::clamp(v, STAT_FLOOR, STAT_LIMIT));
    }
    return stats;
}

// Only the shape of a line is checked here. Unknown ids, repeated ids and more lines than the
// rarity grants are all kept, and a missing quality counts as 1.0.
std::vector<SpecialLine> read_specials(const nlohmann::json& obj) {
    std::vector<SpecialLine> lines;
    auto it = obj.find("specials");
    if (it == obj.end() || !it->is_array()) return lines;
    for (const auto& entry : *it) {
        if (!entry.is_object()) continue;
        auto id = entry.find("id");
        if (id == entry.end() || !id->is_string()) continue;
        const double q = number_at(entry, "q").value_or(1.0);
        lines.push_back({id->get<std::string>(), std::clamp(q, 0.8, 1.2)});
    }
    return lines;
}

std::vector<std::string> read_gems(const nlohmann::json& obj, int rarity) {
    std::vector<std::string> gems;
    auto it = obj.find("gems");
    if (it == obj.end() || !it->is_array()) return gems;
    ItemRecord probe;
    probe.rarity = rarity;
    const size_t sockets = static_cast<size_t>(GemDB::socket_count(probe));
    for (const auto& entry : *it) {
        // Counts accepted gems, not entries read. With two sockets, an unknown id followed by
        // three known ones yields the first two known ones.
        if (gems.size() >= sockets) break;
        if (!entry.is_string()) continue;
        if (auto id = GemDB::normalize(entry.get<std::string>())) gems.push_back(*id);
    }
    return gems;
}

}  // namespace

std::optional<ItemSlot> slot_from_id(std::string_view id) {
    auto i = index_of(SLOT_IDS, id);
    // The cast relies on SLOT_IDS and the enum having the same order: "ring" is found at index 9,
    // which is ItemSlot::ring. KIND_IDS and ItemKind are tied together in the same way.
    return i ? std::optional(static_cast<ItemSlot>(*i)) : std::nullopt;
}

std::optional<ItemKind> kind_from_id(std::string_view id) {
    auto i = index_of(KIND_IDS, id);
    return i ? std::optional(static_cast<ItemKind>(*i)) : std::nullopt;
}

ItemKind default_kind(ItemSlot slot) {
    switch (slot) {
        case ItemSlot::weapon:
            return ItemKind::sword;
        case ItemSlot::off_hand:
            return ItemKind::shield;
        case ItemSlot::head:
            return ItemKind::head;
        case ItemSlot::shoulders:
            return ItemKind::shoulders;
        case ItemSlot::chest:
            return ItemKind::chest;
        case ItemSlot::gloves:
            return ItemKind::gloves;
        case ItemSlot::boots:
            return ItemKind::boots;
        case ItemSlot::tiara:
            return ItemKind::tiara;
        case ItemSlot::necklace:
            return ItemKind::necklace;
        case ItemSlot::ring:
            return ItemKind::ring;
        case ItemSlot::bracelet:
            return ItemKind::bracelet;
    }
    // Reached only by a value outside the enumerators. With no default label in the switch,
    // compilers can warn when a new slot lacks a case.
    return ItemKind::sword;
}

bool is_weapon_kind(ItemKind k) {
    return k == ItemKind::sword || k == ItemKind::bow || k == ItemKind::staff || k == ItemKind::mace;
}

nlohmann::json item_to_json(const ItemRecord& item) {
    nlohmann::json stats = nlohmann::json::object();
    for (const StatValue& v : item.stats) stats[std::string(stat_key(v.stat))] = v.value;
    nlohmann::json j = {
        {"slot", slot_id(item.slot)},    {"kind", kind_id(item.kind)}, {"name", item.name},
        {"rarity", item.rarity},         {"level", item.level},        {"stats", std::move(stats)},
        {"two_handed", item.two_handed}, {"value", item.value},
    };
    if (!item.specials.empty()) {
        nlohmann::json lines = nlohmann::json::array();
        for (const SpecialLine& s : item.specials) lines.push_back({{"id", s.id}, {"q", s.q}});
        j["specials"] = std::move(lines);
    }
    if (!item.gems.empty()) j["gems"] = item.gems;
    if (item.enhance != 0) j["enhance"] = item.enhance;
    if (item.temper != 0) j["temper"] = item.temper;
    if (item.temper_exp != 0) j["temper_exp"] = item.temper_exp;
    if (item.locked) j["locked"] = true;
    return j;
}

std::optional<ItemRecord> item_from_json(const nlohmann::json& value) {
    if (!value.is_object()) return std::nullopt;
    auto slot = slot_from_id(text_at(value, "slot", ""));
    if (!slot) return std::nullopt;
    ItemRecord item;
    item.slot = *slot;
    auto kind = kind_from_id(text_at(value, "kind", ""));
    // A known kind that does not suit the slot is replaced, not refused: a ring slot saved with
    // kind "bow" becomes a ring.
    item.kind = kind && kind_fits_slot(*kind, *slot) ? *kind : default_kind(*slot);
    item.name = text_at(value, "name", "?");
    item.rarity = static_cast<int>(whole_at(value, "rarity", 0, 0, ItemRecord::MAX_RARITY));
    item.level = static_cast<int>(whole_at(value, "level", 1, 1, ItemRecord::MAX_LEVEL));
    item.stats = read_stats(value);
    // Derived from the checked kind; the saved two_handed key is written but not read back.
    item.two_handed = item.kind == ItemKind::bow || item.kind == ItemKind::staff;
    item.value = whole_at(value, "value", 10, 0, VALUE_LIMIT);
    item.specials = read_specials(value);
    item.gems = read_gems(value, item.rarity);
    item.enhance = static_cast<int>(whole_at(value, "enhance", 0, 0, ItemRecord::MAX_ENHANCE));
    item.temper = static_cast<int>(whole_at(value, "temper", 0, 0, ItemRecord::MAX_TEMPER));
    // At the top temper level, 10, stored progress is dropped, so this line needs item.temper to
    // be set already.
    item.temper_exp =
        item.temper >= ItemRecord::MAX_TEMPER ? 0 : whole_at(value, "temper_exp", 0, 0, VALUE_LIMIT);
    item.locked = flag_at(value, "locked");
    return item;
}

}  // namespace lomavia
