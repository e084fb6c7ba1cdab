#include "game/systems/inventory.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/item_db.hpp"

namespace lomavia {
namespace {

using nlohmann::json;

ItemRecord piece(ItemSlot slot, int rarity, double atk) {
    ItemRecord item;
    item.slot = slot;
    item.kind = slot == ItemSlot::weapon ? ItemKind::sword : default_kind(slot);
    item.rarity = rarity;
    item.stats.set(Stat::atk, atk);
    return item;
}

void wear(Inventory& inv, ItemRecord item) {
    inv.equipped[static_cast<size_t>(item.slot)] = std::move(item);
}

TEST(InventoryLoad, UpgradesOldItemsAndDropsWhatNoSlotTakes) {
    const json saved = json::parse(R"({
        "items": [
            {"slot": "weapon", "kind": "shield", "name": "bad"},
            {"slot": "belt", "name": "no such slot"},
            7, {},
            {"slot": "ring", "name": "Nhẫn", "rarity": 2, "stats": {"crit": 3, "bogus": 1}}
        ],
        "equipped": {
            "helmet": {"slot": "helmet", "kind": "helmet", "name": "Mũ cũ", "stats": {"hp": 50}},
            "spare": {"slot": "head", "name": "Mũ thứ hai"},
            "chest": {}
        }
    })");
    Inventory inv;
    int changes = 0;
    inv.changed.connect([&] { ++changes; });
    inv.load_save(saved);

    EXPECT_EQ(changes, 1);
    const ItemRecord* head = inv.worn(ItemSlot::head);
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->kind, ItemKind::head);
    EXPECT_DOUBLE_EQ(head->stats.get(Stat::max_hp), 50.0);
    EXPECT_EQ(inv.worn(ItemSlot::chest), nullptr);
    // The ring, then the second head item that found its slot taken.
    ASSERT_EQ(inv.items.size(), 2u);
    EXPECT_DOUBLE_EQ(inv.items[0].stats.get(Stat::crit_chance), 3.0);
    EXPECT_EQ(inv.items[0].stats.size(), 1u);
    EXPECT_EQ(inv.items[1].slot, ItemSlot::head);
}

TEST(InventoryLoad, SaveRoundTripKeepsBagAndSlots) {
    Inventory inv;
    wear(inv, piece(ItemSlot::weapon, 4, 30));
    inv.items.push_back(piece(ItemSlot::boots, 1, 2));
    Inventory loaded;
    loaded.load_save(inv.to_save());
    // Loading completes the weapon's special lines; from then on the record is stable.
    ASSERT_EQ(loaded.worn(ItemSlot::weapon)->specials.size(), 1u);
    Inventory again;
    again.load_save(loaded.to_save());
    EXPECT_EQ(again.to_save(), loaded.to_save());
    EXPECT_EQ(again.to_save()["equipped"]["head"], json::object());
    EXPECT_EQ(again.items, inv.items);
}

TEST(InventoryBonus, FullSetMultipliesOnlyAtTenPieces) {
    // Ten armour slots besides the weapon (and off-hand for a warrior).
    const ItemSlot slots[] = {ItemSlot::head,     ItemSlot::shoulders, ItemSlot::chest,    ItemSlot::gloves,
                              ItemSlot::boots,    ItemSlot::weapon,    ItemSlot::off_hand, ItemSlot::tiara,
                              ItemSlot::necklace, ItemSlot::ring};
    for (int pieces : {9, 10}) {
        Inventory inv;
        for (int i = 0; i < pieces; ++i) wear(inv, piece(slots[i], 3, 10));
        const BonusDict bonus = inv.bonus("warrior");
        const double per_piece = pieces == 10 ? 13.0 : 10.0;
        EXPECT_DOUBLE_EQ(bonus.get("atk"), per_piece * pieces) << pieces;
        EXPECT_DOUBLE_EQ(bonus.get("atk_pct"), ItemDB::set_bonus(3, pieces).get("atk_pct")) << pieces;
    }
}

TEST(InventoryBonus, UnusablePiecesGiveNothingButStillCountForSets) {
    Inventory inv;
    wear(inv, piece(ItemSlot::weapon, 3, 40));    // a sword: not an archer's weapon
    wear(inv, piece(ItemSlot::off_hand, 3, 20));  // archers hold no shield
    wear(inv, piece(ItemSlot::ring, 3, 5));
    const BonusDict bonus = inv.bonus("archer");
    EXPECT_DOUBLE_EQ(bonus.get("atk"), 5.0);
    EXPECT_EQ(inv.set_counts()[3], 3);
    EXPECT_DOUBLE_EQ(bonus.get("max_hp_pct"), ItemDB::set_bonus(3, 3).get("max_hp_pct"));
}

TEST(InventoryAura, HighestRarityWithFourPieces) {
    Inventory inv;
    const ItemSlot slots[] = {ItemSlot::head,  ItemSlot::shoulders, ItemSlot::chest, ItemSlot::gloves,
                              ItemSlot::boots, ItemSlot::tiara,     ItemSlot::ring,  ItemSlot::bracelet};
    for (int i = 0; i < 8; ++i) wear(inv, piece(slots[i], i < 4 ? 5 : 7, 1));
    EXPECT_EQ(inv.aura_tier(), 7);
    inv.equipped[static_cast<size_t>(ItemSlot::bracelet)].reset();
    EXPECT_EQ(inv.aura_tier(), 5);
}

TEST(InventoryUnequip, RefusedWithAFullBag) {
    Inventory inv;
    wear(inv, piece(ItemSlot::weapon, 0, 1));
    for (int i = 0; i < Inventory::CAPACITY; ++i) inv.items.push_back(piece(ItemSlot::ring, 0, 1));
    EXPECT_EQ(inv.unequip(ItemSlot::weapon), "Túi đồ đã đầy");
    EXPECT_NE(inv.worn(ItemSlot::weapon), nullptr);
    inv.items.pop_back();
    EXPECT_EQ(inv.unequip(ItemSlot::weapon), "");
    EXPECT_EQ(inv.worn(ItemSlot::weapon), nullptr);
    EXPECT_EQ(inv.items.size(), 30u);
}

}  // namespace
}  // namespace lomavia
