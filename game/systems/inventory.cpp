#include "game/systems/inventory.hpp"

#include <algorithm>
#include <span>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/data/item_db.hpp"
#include "game/data/item_effect_db.hpp"

namespace lomavia {

namespace {

constexpr std::pair<std::string_view, std::string_view> OLD_SLOTS[] = {{"helmet", "head"},
                                                                       {"armor", "chest"}};
constexpr std::pair<std::string_view, std::string_view> OLD_STATS[] = {
    {"hp", "max_hp"}, {"mp", "max_mp"}, {"crit", "crit_chance"}};

std::string_view renamed(std::string_view key,
                         std::span<const std::pair<std::string_view, std::string_view>> table) {
    for (const auto& [old_key, new_key] : table)
        if (old_key == key) return new_key;
    return key;
}

size_t slot_index(ItemSlot slot) {
    return static_cast<size_t>(slot);
}

}  // namespace

bool Inventory::add(ItemRecord item) {
    if (is_full()) return false;
    items.push_back(std::move(item));
    changed.emit();
    return true;
}

std::optional<ItemRecord> Inventory::remove_at(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return std::nullopt;
    ItemRecord item = std::move(items[static_cast<size_t>(index)]);
    items.erase(items.begin() + index);
    changed.emit();
    return item;
}

const ItemRecord* Inventory::worn(ItemSlot slot) const {
    const auto& entry = equipped[slot_index(slot)];
    return entry ? &*entry : nullptr;
}

bool Inventory::two_handed_equipped() const {
    const ItemRecord* weapon = worn(ItemSlot::weapon);
    return weapon && weapon->two_handed;
}

std::string Inventory::unequip(ItemSlot slot) {
    auto& entry = equipped[slot_index(slot)];
    if (!entry) return {};
    if (is_full()) return "Túi đồ đã đầy";
    items.push_back(std::move(*entry));
    entry.reset();
    changed.emit();
    return {};
}

bool Inventory::item_usable(const ItemRecord& item, std::string_view class_id) {
    if (item.slot == ItemSlot::weapon) return item.kind == ItemDB::weapon_kind(class_id);
    if (item.slot == ItemSlot::off_hand) return ItemDB::may_hold_shield(class_id);
    return true;
}

std::array<int, Inventory::RARITY_COUNT> Inventory::set_counts() const {
    std::array<int, RARITY_COUNT> counts{};
    for (const auto& entry : equipped) {
        if (!entry || entry->rarity < ItemDB::SET_MIN_RARITY) continue;
        ++counts[static_cast<size_t>(std::clamp(entry->rarity, 0, ItemRecord::MAX_RARITY))];
    }
    return counts;
}

int Inventory::aura_tier() const {
    const auto counts = set_counts();
    for (int rarity = ItemRecord::MAX_RARITY; rarity >= ItemDB::SET_MIN_RARITY; --rarity)
        if (counts[static_cast<size_t>(rarity)] >= ItemDB::AURA_PIECES) return rarity;
    return -1;
}

BonusDict Inventory::bonus(std::string_view class_id) const {
    const auto counts = set_counts();
    BonusDict result;
    for (const auto& entry : equipped) {
        if (!entry || !item_usable(*entry, class_id)) continue;
        const bool full_set = entry->rarity >= ItemDB::SET_MIN_RARITY &&
                              counts[static_cast<size_t>(entry->rarity)] >= ItemEffectDB::FULL_SET;
        const double factor = full_set ? ItemEffectDB::FULL_SET_STAT_MULT : 1.0;
        for (const StatValue& v : ItemDB::effective_stats(*entry))
            result.add(stat_key(v.stat), v.value * factor);
    }
    for (int rarity = ItemDB::SET_MIN_RARITY; rarity <= ItemRecord::MAX_RARITY; ++rarity) {
        const int pieces = counts[static_cast<size_t>(rarity)];
        if (pieces > 0) result.merge(ItemDB::set_bonus(rarity, pieces));
    }
    return result;
}

nlohmann::json Inventory::to_save() const {
    nlohmann::json bag = nlohmann::json::array();
    for (const ItemRecord& item : items) bag.push_back(item_to_json(item));
    nlohmann::json worn_map = nlohmann::json::object();
    for (ItemSlot slot : ItemDB::SLOTS) {
        const auto& entry = equipped[slot_index(slot)];
        worn_map[std::string(slot_id(slot))] = entry ? item_to_json(*entry) : nlohmann::json::object();
    }
    return {{"items", std::move(bag)}, {"equipped", std::move(worn_map)}};
}

void Inventory::load_save(const nlohmann::json& record) {
    items.clear();
    for (auto& entry : equipped) entry.reset();
    if (record.is_object()) {
        if (auto bag = record.find("items"); bag != record.end() && bag->is_array()) {
            for (const auto& value : *bag)
                if (auto item = upgrade_item(value)) items.push_back(std::move(*item));
        }
        if (auto worn_map = record.find("equipped"); worn_map != record.end() && worn_map->is_object()) {
            for (const auto& [key, value] : worn_map->items()) {
                auto item = upgrade_item(value);
                if (!item) continue;
                auto& entry = equipped[slot_index(item->slot)];
                if (!entry)
                    entry = std::move(*item);
                else
                    items.push_back(std::move(*item));
            }
        }
    }
    changed.emit();
}

std::optional<ItemRecord> Inventory::upgrade_item(const nlohmann::json& value) {
    if (!value.is_object() || value.empty()) return std::nullopt;
    nlohmann::json copy = value;
    const auto text = [&](const char* key) {
        auto it = copy.find(key);
        return it != copy.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::string slot(renamed(text("slot"), OLD_SLOTS));
    if (!slot_from_id(slot)) return std::nullopt;
    std::string kind = text("kind");
    if (kind.empty() || kind == "helmet" || kind == "armor") kind = slot;
    if (kind == "shield" && slot == "weapon") return std::nullopt;
    copy["slot"] = slot;
    copy["kind"] = kind;
    if (auto stats = copy.find("stats"); stats != copy.end() && stats->is_object()) {
        nlohmann::json renamed_stats = nlohmann::json::object();
        for (const auto& [key, v] : stats->items()) renamed_stats[std::string(renamed(key, OLD_STATS))] = v;
        *stats = std::move(renamed_stats);
    }
    auto item = item_from_json(copy);
    if (!item) return std::nullopt;
    ItemEffectDB::ensure_specials(*item);
    return item;
}

}  // namespace lomavia
