/*
 * Moves items between a bag and the worn slots, sums the bonuses of the worn gear and converts
 * both to and from the save. Equipping asks can_equip first and then checks the room for
 * everything that comes off, so a refusal leaves bag and slots untouched. Operations that change
 * something emit changed once, after the data is consistent again. Worn pieces are indexed
 * directly by the ItemSlot value, which ties the array to the enum's order. Loading passes each
 * record through upgrade_item, which maps old names before the item is parsed.
 */
#include "game/systems/inventory.hpp"

#include <algorithm>
#include <span>
#include <string_view>
#include <tuple>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/text_format.hpp"
#include "game/data/item_db.hpp"
#include "game/data/item_effect_db.hpp"

namespace lomavia {

namespace {

// Pairs of old name and current name, read by renamed(); the stat table below has the same layout.
constexpr std::pair<std::string_view, std::string_view> OLD_SLOTS[] = {{"helmet", "head"},
                                                                       {"armor", "chest"}};
constexpr std::pair<std::string_view, std::string_view> OLD_STATS[] = {
    {"hp", "max_hp"}, {"mp", "max_mp"}, {"crit", "crit_chance"}};

// A key that isn't in the table comes back unchanged, so current names pass straight through. The
// result may view the caller's own text, so it must be copied before that text goes away, as
// upgrade_item does.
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

// The item is moved out before its cell is erased. Later items then shift down by one, so indices
// held from before the call no longer match.
std::optional<ItemRecord> Inventory::remove_at(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return std::nullopt;
    ItemRecord item = std::move(items[static_cast<size_t>(index)]);
    items.erase(items.begin() + index);
    changed.emit();
    return item;
}

void Inventory::toggle_lock(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) return;
    ItemRecord& item = items[static_cast<size_t>(index)];
    item.locked = !item.locked;
    changed.emit();
}

void Inventory::sort_items() {
    // ItemSlot follows the SLOTS order, so the enum value is the slot's place.
    const auto key = [](const ItemRecord& item) {
        // Tuples compare from left to right, and negating a number puts the higher one first:
        // within a slot, rarity 4 becomes -4 and sorts before rarity 2 as -2. Items equal in all
        // four keep their bag order through the stable sort.
        return std::tuple(static_cast<int>(item.slot), -item.rarity, -ItemDB::enhance_level(item),
                          -item.level);
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const ItemRecord& a, const ItemRecord& b) { return key(a) < key(b); });
    changed.emit();
}

// Points into the equipped array, so the result describes the slot only until its content is
// replaced or removed.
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
    // A moved-from optional still counts as filled, so the slot has to be emptied explicitly.
    entry.reset();
    changed.emit();
    return {};
}

// The checks run in a fixed order and the first failure supplies the text. It only judges whether
// the item may be worn; whether the bag has room for the displaced pieces is decided in equip.
std::string Inventory::can_equip(const ItemRecord& item, int hero_level, std::string_view class_id) const {
    if (hero_level < item.level) return engine::format("Cần đạt cấp %d", {item.level});
    if (item.slot == ItemSlot::weapon && item.kind != ItemDB::weapon_kind(class_id)) {
        const std::string_view owner = ItemDB::class_for_weapon(item.kind);
        return engine::format("Chỉ %s dùng được", {owner.empty() ? std::string_view("class khác") : owner});
    }
    if (item.slot == ItemSlot::off_hand) {
        if (!ItemDB::may_hold_shield(class_id)) return "Chỉ Chiến Binh và Hộ Vệ dùng được khiên";
        // Refuses an off-hand item while a two-handed weapon is worn. The opposite case, a
        // two-handed weapon over a worn off-hand item, is allowed, and equip moves that item to
        // the bag.
        if (two_handed_equipped()) return "Đang cầm vũ khí hai tay — không dùng được tay phụ";
    }
    return {};
}

std::string Inventory::equip(int index, int hero_level, std::string_view class_id) {
    if (index < 0 || index >= static_cast<int>(items.size())) return "Không có vật phẩm";
    const size_t cell = static_cast<size_t>(index);
    if (std::string reason = can_equip(items[cell], hero_level, class_id); !reason.empty()) return reason;
    auto& slot = equipped[slot_index(items[cell].slot)];
    auto& off_hand = equipped[slot_index(ItemSlot::off_hand)];
    // Has to be settled before the exchange below, which moves the item out of its cell.
    const bool drop_off_hand = items[cell].slot == ItemSlot::weapon && items[cell].two_handed && off_hand;
    // The item itself leaves the bag, freeing one cell.
    const int places = (slot ? 1 : 0) + (drop_off_hand ? 1 : 0) - 1;
    if (places > free_space()) return "Túi đồ đầy — không tháo được đồ đang mặc";
    // The old piece goes into the cell just emptied, so the other items keep their indices. If the
    // slot was empty, the cell is erased instead.
    std::optional<ItemRecord> taken_off = std::exchange(slot, std::move(items[cell]));
    if (taken_off)
        items[cell] = std::move(*taken_off);
    else
        items.erase(items.begin() + index);
    if (drop_off_hand) {
        // Runs after the cell has been refilled or erased, so the push can't disturb the index
        // used above. The slot references stay valid because equipped is a fixed array.
        items.push_back(std::move(*off_hand));
        off_hand.reset();
    }
    changed.emit();
    return {};
}

// Scans the bag afresh for every slot, since each equip can move items or add displaced ones. Only
// successful equips are counted; a best item that can't go on for lack of room is left in the bag.
int Inventory::auto_equip(int hero_level, std::string_view class_id) {
    int put_on = 0;
    for (ItemSlot slot : ItemDB::SLOTS) {
        double best_score = ItemDB::item_score(worn(slot));
        int best = -1;
        for (size_t i = 0; i < items.size(); ++i) {
            const ItemRecord& item = items[i];
            if (item.slot != slot || !can_equip(item, hero_level, class_id).empty()) continue;
            const double score = ItemDB::item_score(item);
            // The strict comparison keeps the worn piece on a tie and, among equal bag items, the
            // earliest one.
            if (score > best_score) {
                best_score = score;
                best = static_cast<int>(i);
            }
        }
        if (best >= 0 && equip(best, hero_level, class_id).empty()) ++put_on;
    }
    return put_on;
}

// Looser than can_equip: hero level and a two-handed weapon in hand play no part. Slots other than
// weapon and off-hand count for every class.
bool Inventory::item_usable(const ItemRecord& item, std::string_view class_id) {
    if (item.slot == ItemSlot::weapon) return item.kind == ItemDB::weapon_kind(class_id);
    if (item.slot == ItemSlot::off_hand) return ItemDB::may_hold_shield(class_id);
    return true;
}

std::array<int, Inventory::RARITY_COUNT> Inventory::set_counts() const {
    std::array<int, RARITY_COUNT> counts{};
    for (const auto& entry : equipped) {
        if (!entry || entry->rarity < ItemDB::SET_MIN_RARITY) continue;
        // The clamp keeps the index inside the array; a rarity above the maximum is counted as the
        // maximum.
        ++counts[static_cast<size_t>(std::clamp(entry->rarity, 0, ItemRecord::MAX_RARITY))];
    }
    return counts;
}

int Inventory::aura_tier() const {
    const auto counts = set_counts();
    // Searching downwards makes the first match the highest. Pieces of different rarities are not
    // pooled to reach the threshold.
    for (int rarity = ItemRecord::MAX_RARITY; rarity >= ItemDB::SET_MIN_RARITY; --rarity)
        if (counts[static_cast<size_t>(rarity)] >= ItemDB::AURA_PIECES) return rarity;
    return -1;
}

// A piece the class can't use adds no stats of its own but still counts towards its set, because
// set_counts looks at every worn piece.
BonusDict Inventory::bonus(std::string_view class_id) const {
    const auto counts = set_counts();
    BonusDict result;
    for (const auto& entry : equipped) {
        if (!entry || !item_usable(*entry, class_id)) continue;
        const bool full_set = entry->rarity >= ItemDB::SET_MIN_RARITY &&
                              counts[static_cast<size_t>(entry->rarity)] >= ItemEffectDB::FULL_SET;
        // The multiplier applies only to pieces of the rarity whose set is full; at 1.3 a stat of
        // 100 counts as 130.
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
        // Every slot gets a key. An empty one is written as an empty object, which upgrade_item
        // turns into nothing on loading.
        worn_map[std::string(slot_id(slot))] = entry ? item_to_json(*entry) : nlohmann::json::object();
    }
    return {{"items", std::move(bag)}, {"equipped", std::move(worn_map)}};
}

void Inventory::load_save(const nlohmann::json& record) {
    // Bag and slots are emptied before the record is looked at, so a record that isn't an object
    // leaves an empty inventory rather than the previous one.
    items.clear();
    for (auto& entry : equipped) entry.reset();
    if (record.is_object()) {
        if (auto bag = record.find("items"); bag != record.end() && bag->is_array()) {
            for (const auto& value : *bag)
                if (auto item = upgrade_item(value)) items.push_back(std::move(*item));
        }
        if (auto worn_map = record.find("equipped"); worn_map != record.end() && worn_map->is_object()) {
            // The saved key is ignored and the item's own slot decides where it goes. If two
            // entries claim the same slot, the first one read is worn and the other goes to the
            // bag.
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
    // A missing field or one that isn't text reads as empty. An empty slot name is then tested by
    // slot_from_id, and an empty kind takes the slot's name.
    const auto text = [&](const char* key) {
        auto it = copy.find(key);
        return it != copy.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::string slot(renamed(text("slot"), OLD_SLOTS));
    if (!slot_from_id(slot)) return std::nullopt;
    std::string kind = text("kind");
    // Runs after the slot was renamed, so a record with slot and kind "armor" ends up with "chest"
    // for both.
    if (kind.empty() || kind == "helmet" || kind == "armor") kind = slot;
    if (kind == "shield" && slot == "weapon") return std::nullopt;
    copy["slot"] = slot;
    copy["kind"] = kind;
    if (auto stats = copy.find("stats"); stats != copy.end() && stats->is_object()) {
        // Renaming changes keys, so the stats are rebuilt in a new object: "hp" is stored as
        // "max_hp", while a key not in the table stays as it is.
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
