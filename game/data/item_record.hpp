#pragma once
// One piece of equipment. Inside the game an item is this typed record; the
// save file holds it as a JSON object, converted only at that edge, where
// everything read back is checked (unknown slots refuse the item, numbers are
// clamped to their ranges, unknown stats and gems are dropped).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/data/stat_list.hpp"

namespace lomavia {

enum class ItemSlot : uint8_t {
    head,
    shoulders,
    chest,
    gloves,
    boots,
    weapon,
    off_hand,
    tiara,
    necklace,
    ring,
    bracelet
};
inline constexpr size_t SLOT_COUNT = 11;
inline constexpr std::array<std::string_view, SLOT_COUNT> SLOT_IDS = {
    "head",     "shoulders", "chest",    "gloves", "boots",   "weapon",
    "off_hand", "tiara",     "necklace", "ring",   "bracelet"};

enum class ItemKind : uint8_t {
    sword,
    bow,
    staff,
    mace,
    shield,
    head,
    shoulders,
    chest,
    gloves,
    boots,
    tiara,
    necklace,
    ring,
    bracelet,
};
inline constexpr size_t KIND_COUNT = 14;
inline constexpr std::array<std::string_view, KIND_COUNT> KIND_IDS = {
    "sword", "bow",    "staff", "mace",  "shield",   "head", "shoulders",
    "chest", "gloves", "boots", "tiara", "necklace", "ring", "bracelet"};

constexpr std::string_view slot_id(ItemSlot s) {
    return SLOT_IDS[static_cast<size_t>(s)];
}
constexpr std::string_view kind_id(ItemKind k) {
    return KIND_IDS[static_cast<size_t>(k)];
}
std::optional<ItemSlot> slot_from_id(std::string_view id);
std::optional<ItemKind> kind_from_id(std::string_view id);
// The kind an item of a slot has outside the weapon slot (the slot's own
// kind, a shield in the off-hand); a sword stands in for the weapon slot.
ItemKind default_kind(ItemSlot slot);
bool is_weapon_kind(ItemKind k);

// A special line: an effect id and its quality (0.8 to 1.2).
struct SpecialLine {
    std::string id;
    double q = 1.0;
    bool operator==(const SpecialLine&) const = default;
};

struct ItemRecord {
    static constexpr int MAX_RARITY = 11;
    static constexpr int MAX_ENHANCE = 15;
    static constexpr int MAX_TEMPER = 10;
    static constexpr int MAX_LEVEL = 9999;

    ItemSlot slot = ItemSlot::weapon;
    ItemKind kind = ItemKind::sword;
    std::string name = "?";
    int rarity = 0;
    int level = 1;
    StatList stats;  // the item's own stats, before enhancement, tempering and gems
    bool two_handed = false;
    int64_t value = 10;
    std::vector<SpecialLine> specials;  // none below rarity 3
    std::vector<std::string> gems;      // socketed gem ids
    int enhance = 0;
    int temper = 0;
    int64_t temper_exp = 0;
    bool locked = false;

    bool operator==(const ItemRecord&) const = default;
};

// The save form: the keys in the order the game writes them; specials, gems,
// enhancement, tempering and the lock only when present.
nlohmann::json item_to_json(const ItemRecord& item);
// Reads a saved item; nothing for a value that is not an object or whose
// slot is not one of the eleven. Missing keys take their defaults.
std::optional<ItemRecord> item_from_json(const nlohmann::json& value);

}  // namespace lomavia
