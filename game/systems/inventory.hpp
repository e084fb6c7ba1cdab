#pragma once
// The hero's bag (at most 30 items filled through add) and the eleven worn
// slots. It knows which worn pieces count for a class, the set counts per
// rarity, the aura tier and the bonus the worn gear gives; it writes and
// reads the save's "inventory" record, upgrading items of older saves.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/signal.hpp"
#include "game/data/bonus_dict.hpp"
#include "game/data/item_record.hpp"

namespace lomavia {

class Inventory {
  public:
    static constexpr int CAPACITY = 30;
    static constexpr int RARITY_COUNT = ItemRecord::MAX_RARITY + 1;

    // The bag in cell order.
    std::vector<ItemRecord> items;
    // One entry per slot of ItemDB::SLOTS order (slot index); nothing for an empty slot.
    std::array<std::optional<ItemRecord>, SLOT_COUNT> equipped;
    // After every change made through the operations below (and the forge's).
    engine::Signal<> changed;

    bool is_full() const { return static_cast<int>(items.size()) >= CAPACITY; }
    int free_space() const { return CAPACITY - static_cast<int>(items.size()); }
    // Appends to the bag; false when it is full.
    bool add(ItemRecord item);
    // Removes and returns the bag item; nothing for an index outside the bag.
    std::optional<ItemRecord> remove_at(int index);
    // Flips the bag item's lock; nothing for an index outside the bag.
    void toggle_lock(int index);
    // By slot order, then rarity, enhancement and item level, the higher first.
    void sort_items();

    const ItemRecord* worn(ItemSlot slot) const;
    bool two_handed_equipped() const;
    // Moves the worn item to the end of the bag: empty text on success or for
    // an empty slot, the reason when the bag is full.
    std::string unequip(ItemSlot slot);

    // Empty text when a hero of that level and class may wear the item now,
    // else the first reason: level, weapon kind, shield class, two-handed weapon.
    std::string can_equip(const ItemRecord& item, int hero_level, std::string_view class_id) const;
    // Wears the bag item; the piece it replaces takes its bag cell and an
    // off-hand item that a two-handed weapon drops goes to the bag's end.
    // Empty text on success, else the reason (nothing changes then).
    std::string equip(int index, int hero_level, std::string_view class_id);
    // Wears, slot by slot, the first best usable bag item that scores above
    // the worn one; the number of items put on.
    int auto_equip(int hero_level, std::string_view class_id);

    // Whether a worn item counts for the class (whatever the hero's level).
    static bool item_usable(const ItemRecord& item, std::string_view class_id);
    // Worn pieces per rarity, rarities 3 and up (usable or not).
    std::array<int, RARITY_COUNT> set_counts() const;
    // The highest rarity with at least four worn pieces, -1 for none.
    int aura_tier() const;
    // The usable worn pieces' effective stats (×1.3 at a full set) plus the set bonuses.
    BonusDict bonus(std::string_view class_id) const;

    nlohmann::json to_save() const;
    // Replaces bag and slots with the saved ones (the bag is not cut at 30),
    // then emits changed once. Anything unreadable is dropped.
    void load_save(const nlohmann::json& record);
    // An item of the save, upgraded from older saves: old slot, kind and stat
    // names mapped, shields in the weapon slot and unknown slots refused,
    // special lines completed.
    static std::optional<ItemRecord> upgrade_item(const nlohmann::json& value);
};

}  // namespace lomavia
