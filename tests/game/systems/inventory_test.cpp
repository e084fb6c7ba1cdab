/*
 * Builds inventories in memory and checks their loading, bonus, equip and bag rules through the
 * public calls. The helpers at the top make plain records and put them on a slot without asking
 * the equip rules, so a test can start from a state that equip() would refuse, such as a mage
 * wearing a sword. Tests about equipping, sorting and loading connect a counter to the changed
 * signal just before the call under test, because one signal for one action is part of what they
 * check. Refusal texts are compared word for word, so rewording a reason in the inventory means
 * editing the expectations here.
 */
#include "game/systems/inventory.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "game/data/item_db.hpp"

namespace lomavia {
namespace {

using nlohmann::json;

// A weapon made here is a sword, so the class rules see it as a warrior's weapon; any other slot
// gets the default kind for that slot. Level, enhancement, specials and the two-handed flag keep
// the record's defaults, which leaves atk as the one stat set.
ItemRecord piece(ItemSlot slot, int rarity, double atk) {
    ItemRecord item;
    item.slot = slot;
    item.kind = slot == ItemSlot::weapon ? ItemKind::sword : default_kind(slot);
    item.rarity = rarity;
    item.stats.set(Stat::atk, atk);
    return item;
}

// Writes straight into the slot array and replaces what was there. No level, class or hand rule is
// asked and nothing goes back to the bag.
void wear(Inventory& inv, ItemRecord item) {
    inv.equipped[static_cast<size_t>(item.slot)] = std::move(item);
}

TEST(InventoryLoad, UpgradesOldItemsAndDropsWhatNoSlotTakes) {
    // Four bag entries must vanish: a shield in the weapon slot, an unknown slot, a bare number
    // and an empty object. Of the equipped entries two name the head, one of them by the old word
    // "helmet". The JSON library keeps object keys sorted, so "helmet" comes before "spare"
    // whatever order the text has.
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

    // One signal for the whole load, not one for each item or slot.
    EXPECT_EQ(changes, 1);
    const ItemRecord* head = inv.worn(ItemSlot::head);
    ASSERT_NE(head, nullptr);
    // The old words are translated on load: slot and kind "helmet" become head, and the stat "hp"
    // becomes max_hp.
    EXPECT_EQ(head->kind, ItemKind::head);
    EXPECT_DOUBLE_EQ(head->stats.get(Stat::max_hp), 50.0);
    EXPECT_EQ(inv.worn(ItemSlot::chest), nullptr);
    // The ring, then the second head item that found its slot taken.
    ASSERT_EQ(inv.items.size(), 2u);
    // "crit" arrives as crit_chance, while the unknown stat "bogus" is left out, so a single stat
    // remains.
    EXPECT_DOUBLE_EQ(inv.items[0].stats.get(Stat::crit_chance), 3.0);
    EXPECT_EQ(inv.items[0].stats.size(), 1u);
    EXPECT_EQ(inv.items[1].slot, ItemSlot::head);
}

// The handmade weapon has no special lines, so the first loaded copy differs from the original.
// The comparison therefore runs between the first and the second loaded copy, which must save to
// the same record.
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
    // A slot with nothing in it is saved as an empty object instead of being left out, which is
    // the same form as "chest" in the test above.
    EXPECT_EQ(again.to_save()["equipped"]["head"], json::object());
    // The rarity 1 boots gain nothing on load, so after two round trips they can be compared with
    // the handmade ones directly.
    EXPECT_EQ(again.items, inv.items);
}

TEST(InventoryBonus, FullSetMultipliesOnlyAtTenPieces) {
    // Ten armour slots besides the weapon (and off-hand for a warrior).
    const ItemSlot slots[] = {ItemSlot::head,     ItemSlot::shoulders, ItemSlot::chest,    ItemSlot::gloves,
                              ItemSlot::boots,    ItemSlot::weapon,    ItemSlot::off_hand, ItemSlot::tiara,
                              ItemSlot::necklace, ItemSlot::ring};
    // Nine pieces stop just short of the full set and ten complete it. The slot list includes the
    // weapon and the off-hand, so the class must be one that may use both a sword and a shield.
    for (int pieces : {9, 10}) {
        Inventory inv;
        for (int i = 0; i < pieces; ++i) wear(inv, piece(slots[i], 3, 10));
        const BonusDict bonus = inv.bonus("warrior");
        // The full set multiplies the pieces' own stats by 1.3. Ten pieces of 10 atk give 130,
        // while nine give a plain 90.
        const double per_piece = pieces == 10 ? 13.0 : 10.0;
        EXPECT_DOUBLE_EQ(bonus.get("atk"), per_piece * pieces) << pieces;
        // The percentage part is read from the set table, so retuning that table needs no edit
        // here; the factor of 1.3 is written out above and does.
        EXPECT_DOUBLE_EQ(bonus.get("atk_pct"), ItemDB::set_bonus(3, pieces).get("atk_pct")) << pieces;
    }
}

TEST(InventoryBonus, UnusablePiecesGiveNothingButStillCountForSets) {
    Inventory inv;
    wear(inv, piece(ItemSlot::weapon, 3, 40));    // a sword: not an archer's weapon
    wear(inv, piece(ItemSlot::off_hand, 3, 20));  // archers hold no shield
    wear(inv, piece(ItemSlot::ring, 3, 5));
    // For an archer the sword's 40 and the shield's 20 are left out, and the ring's 5 is all that
    // remains.
    const BonusDict bonus = inv.bonus("archer");
    EXPECT_DOUBLE_EQ(bonus.get("atk"), 5.0);
    // The counts are indexed by rarity and take no class, so the two unusable pieces count beside
    // the ring. That makes three of rarity 3 and earns the three-piece bonus checked next.
    EXPECT_EQ(inv.set_counts()[3], 3);
    EXPECT_DOUBLE_EQ(bonus.get("max_hp_pct"), ItemDB::set_bonus(3, 3).get("max_hp_pct"));
}

TEST(InventoryAura, HighestRarityWithFourPieces) {
    Inventory inv;
    const ItemSlot slots[] = {ItemSlot::head,  ItemSlot::shoulders, ItemSlot::chest, ItemSlot::gloves,
                              ItemSlot::boots, ItemSlot::tiara,     ItemSlot::ring,  ItemSlot::bracelet};
    // The first four pieces have rarity 5 and the last four rarity 7. Both groups reach four
    // pieces, and the higher rarity wins.
    for (int i = 0; i < 8; ++i) wear(inv, piece(slots[i], i < 4 ? 5 : 7, 1));
    EXPECT_EQ(inv.aura_tier(), 7);
    // The bracelet belongs to the rarity 7 half. Without it that group has three pieces, so the
    // aura falls back to the complete group of rarity 5.
    inv.equipped[static_cast<size_t>(ItemSlot::bracelet)].reset();
    EXPECT_EQ(inv.aura_tier(), 5);
}

TEST(InventoryUnequip, RefusedWithAFullBag) {
    Inventory inv;
    wear(inv, piece(ItemSlot::weapon, 0, 1));
    // Pushing into the list directly fills the bag to its limit without going through add().
    for (int i = 0; i < Inventory::CAPACITY; ++i) inv.items.push_back(piece(ItemSlot::ring, 0, 1));
    EXPECT_EQ(inv.unequip(ItemSlot::weapon), "Túi đồ đã đầy");
    EXPECT_NE(inv.worn(ItemSlot::weapon), nullptr);
    inv.items.pop_back();
    EXPECT_EQ(inv.unequip(ItemSlot::weapon), "");
    EXPECT_EQ(inv.worn(ItemSlot::weapon), nullptr);
    // One ring was removed and the weapon took its place: 30 - 1 + 1 = 30, so the bag is full
    // again.
    EXPECT_EQ(inv.items.size(), 30u);
}

// Starts from piece() and replaces the sword by the wanted kind. The two-handed flag has to follow
// from ItemDB, because piece() leaves it at its default and a bow or staff would otherwise not
// carry it.
ItemRecord weapon(ItemKind kind, int level = 1, double atk = 10) {
    ItemRecord item = piece(ItemSlot::weapon, 0, atk);
    item.kind = kind;
    item.two_handed = ItemDB::is_two_handed(kind);
    item.level = level;
    return item;
}

// The stats are emptied before def is set, so no atk entry from piece() remains on the shield.
ItemRecord shield(double def = 5) {
    ItemRecord item = piece(ItemSlot::off_hand, 0, 0);
    item.stats = {};
    item.stats.set(Stat::def, def);
    return item;
}

// The count is the size to reach, not the number to add: items already in the bag are included,
// and a bag that is large enough is left alone.
void fill_bag(Inventory& inv, size_t count) {
    while (inv.items.size() < count) inv.items.push_back(piece(ItemSlot::ring, 0, 1));
}

TEST(InventoryEquip, CheckGivesTheFirstFailingRule) {
    struct Case {
        const char* what;
        ItemRecord item;
        const char* class_id;
        bool bow_worn;
        std::string reason;
    };
    // The hero is level 10 in all cases. The first bow breaks both the level and the class rule,
    // and the level is what gets reported. The shield beside a bow is tried as a tank, who may use
    // shields, so the answer can come from the hand rule alone.
    const Case cases[] = {
        {"level before kind", weapon(ItemKind::bow, 20), "warrior", false, "Cần đạt cấp 20"},
        {"own weapon", weapon(ItemKind::sword), "warrior", false, ""},
        {"bow for a warrior", weapon(ItemKind::bow), "warrior", false, "Chỉ Xạ Thủ dùng được"},
        {"sword for a mage", weapon(ItemKind::sword), "mage", false, "Chỉ Chiến Binh dùng được"},
        {"staff for a tank", weapon(ItemKind::staff), "tank", false, "Chỉ Pháp Sư dùng được"},
        {"mace for an archer", weapon(ItemKind::mace), "archer", false, "Chỉ Hộ Vệ dùng được"},
        {"shield for a warrior", shield(), "warrior", false, ""},
        {"shield for an archer", shield(), "archer", false, "Chỉ Chiến Binh và Hộ Vệ dùng được khiên"},
        {"shield for a mage", shield(), "mage", false, "Chỉ Chiến Binh và Hộ Vệ dùng được khiên"},
        {"shield beside a bow", shield(), "tank", true, "Đang cầm vũ khí hai tay — không dùng được tay phụ"},
        {"ring has no class rule", piece(ItemSlot::ring, 0, 1), "mage", true, ""},
    };
    for (const Case& c : cases) {
        Inventory inv;
        if (c.bow_worn) wear(inv, weapon(ItemKind::bow));
        EXPECT_EQ(inv.can_equip(c.item, 10, c.class_id), c.reason) << c.what;
    }
}

TEST(InventoryEquip, SwapsWithTheWornPieceInTheSameCell) {
    Inventory inv;
    wear(inv, weapon(ItemKind::sword, 1, 5));
    // The new sword sits between two other items, so the test can see that the swap uses its own
    // cell and does not append at the end.
    inv.items = {piece(ItemSlot::ring, 0, 1), weapon(ItemKind::sword, 1, 20), piece(ItemSlot::boots, 0, 1)};
    int changes = 0;
    inv.changed.connect([&] { ++changes; });
    EXPECT_EQ(inv.equip(1, 10, "warrior"), "");
    EXPECT_EQ(changes, 1);
    EXPECT_DOUBLE_EQ(inv.worn(ItemSlot::weapon)->stats.get(Stat::atk), 20.0);
    ASSERT_EQ(inv.items.size(), 3u);
    // The sword taken off, with atk 5, now lies in cell 1, where the new one was.
    EXPECT_DOUBLE_EQ(inv.items[1].stats.get(Stat::atk), 5.0);
    // Into an empty slot the item just leaves the bag.
    EXPECT_EQ(inv.equip(0, 10, "warrior"), "");
    // No ring was worn, so nothing comes back. The bag shrinks from three to two and the old sword
    // moves from cell 1 to cell 0.
    EXPECT_EQ(inv.items.size(), 2u);
    EXPECT_EQ(inv.items[0].slot, ItemSlot::weapon);
    // With two items left, 5 is past the end and -1 before the start. Both are refused without a
    // signal, so the count stays at the two successful calls.
    EXPECT_EQ(inv.equip(5, 10, "warrior"), "Không có vật phẩm");
    EXPECT_EQ(inv.equip(-1, 10, "warrior"), "Không có vật phẩm");
    EXPECT_EQ(changes, 2);
}

TEST(InventoryEquip, FullBagStillSwapsButRefusesAdd) {
    Inventory inv;
    wear(inv, piece(ItemSlot::head, 0, 1));
    // 29 rings and one head item make the bag exactly full, with the head item in the last cell.
    fill_bag(inv, Inventory::CAPACITY - 1);
    inv.items.push_back(piece(ItemSlot::head, 1, 9));
    EXPECT_FALSE(inv.add(piece(ItemSlot::ring, 0, 1)));
    // A swap needs no spare cell, because the piece taken off goes where the new one came from. A
    // fullness check ahead of the swap would break this.
    EXPECT_EQ(inv.equip(Inventory::CAPACITY - 1, 1, "mage"), "");
    EXPECT_DOUBLE_EQ(inv.worn(ItemSlot::head)->stats.get(Stat::atk), 9.0);
    EXPECT_EQ(inv.items.back().rarity, 0);
    EXPECT_EQ(inv.items.back().slot, ItemSlot::head);
    EXPECT_TRUE(inv.is_full());
}

TEST(InventoryEquip, TwoHandedWeaponDropsTheOffHandWhenTheBagHasRoom) {
    // A mage who still wears a sword and a shield from before a class change.
    Inventory inv;
    wear(inv, weapon(ItemKind::sword, 1, 5));
    wear(inv, shield(7));
    fill_bag(inv, Inventory::CAPACITY - 1);
    // The staff goes into cell 3 and fills the bag to 30. Its place away from the end separates
    // the cell where the sword lands from the end of the bag, where the shield lands.
    inv.items.insert(inv.items.begin() + 3, weapon(ItemKind::staff, 1, 30));
    int changes = 0;
    inv.changed.connect([&] { ++changes; });
    // The sword could take the staff's cell, but the shield would need one more and there is none.
    // The refusal has to come before anything moves, so the sword is still worn and no signal was
    // sent.
    EXPECT_EQ(inv.equip(3, 10, "mage"), "Túi đồ đầy — không tháo được đồ đang mặc");
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(inv.worn(ItemSlot::weapon)->kind, ItemKind::sword);

    inv.items.pop_back();
    EXPECT_EQ(inv.equip(3, 10, "mage"), "");
    // Two pieces left their slots, yet listeners hear of it once.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(inv.two_handed_equipped());
    EXPECT_EQ(inv.worn(ItemSlot::off_hand), nullptr);
    EXPECT_EQ(inv.items[3].kind, ItemKind::sword);
    EXPECT_DOUBLE_EQ(inv.items.back().stats.get(Stat::def), 7.0);
    // 29 items, minus the staff, plus the sword in cell 3 and the shield at the end, make 30.
    EXPECT_EQ(inv.items.size(), 30u);
}

TEST(InventoryAutoEquip, WearsTheFirstBestUsablePieceOfEachSlot) {
    Inventory inv;
    wear(inv, piece(ItemSlot::ring, 0, 10));
    inv.items = {
        piece(ItemSlot::ring, 0, 8),      // worse than the worn ring
        weapon(ItemKind::bow, 1, 90),     // not a warrior's
        weapon(ItemKind::sword, 50, 80),  // too high a level
        weapon(ItemKind::sword, 1, 20),   // the first of the two best
        weapon(ItemKind::sword, 1, 20),  shield(4),
    };
    // The two best swords are alike except for this name, which shows which of them was picked.
    inv.items[4].name = "second";
    // The result counts the slots that changed: the weapon and the off-hand. The ring in the bag
    // has 8 against the worn 10 and stays there.
    EXPECT_EQ(inv.auto_equip(10, "warrior"), 2);
    EXPECT_DOUBLE_EQ(inv.worn(ItemSlot::weapon)->stats.get(Stat::atk), 20.0);
    EXPECT_NE(inv.worn(ItemSlot::weapon)->name, "second");
    EXPECT_NE(inv.worn(ItemSlot::off_hand), nullptr);
    EXPECT_DOUBLE_EQ(inv.worn(ItemSlot::ring)->stats.get(Stat::atk), 10.0);

    int changes = 0;
    inv.changed.connect([&] { ++changes; });
    // The second sword is still in the bag and equals the worn one. An equal piece must not
    // replace it, or repeated calls would keep swapping and signalling.
    EXPECT_EQ(inv.auto_equip(10, "warrior"), 0);
    EXPECT_EQ(changes, 0);
}

TEST(InventoryAutoEquip, KeptTwoHandedWeaponLeavesTheShieldInTheBag) {
    // A tank still holding the bow of its former class.
    Inventory inv;
    wear(inv, weapon(ItemKind::bow, 1, 50));
    inv.items = {shield(4), weapon(ItemKind::bow, 1, 90)};
    // The bow in the bag is stronger, but a tank may not use it, so the old one stays in hand. As
    // it takes both hands, the shield cannot be worn either and nothing changes.
    EXPECT_EQ(inv.auto_equip(10, "tank"), 0);
    EXPECT_EQ(inv.worn(ItemSlot::off_hand), nullptr);
    EXPECT_EQ(inv.items.size(), 2u);
}

TEST(InventoryBag, SortAndLock) {
    Inventory inv;
    // This item and the next share slot and rarity, so enhancement and level alone decide between
    // them.
    ItemRecord enhanced = piece(ItemSlot::head, 2, 1);
    enhanced.enhance = 3;
    ItemRecord high = piece(ItemSlot::head, 2, 1);
    high.level = 40;
    inv.items = {piece(ItemSlot::bracelet, 5, 1), high, piece(ItemSlot::head, 4, 1), enhanced,
                 piece(ItemSlot::weapon, 0, 1)};
    int changes = 0;
    inv.changed.connect([&] { ++changes; });
    inv.sort_items();
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(inv.items.size(), 5u);
    // Slot order comes first, then the higher rarity, then the higher enhancement: +3 goes ahead
    // of level 40. The bracelet has the highest rarity of all and still ends up last because of
    // its slot.
    EXPECT_EQ(inv.items[0].rarity, 4);
    EXPECT_EQ(inv.items[1].enhance, 3);
    EXPECT_EQ(inv.items[2].level, 40);
    EXPECT_EQ(inv.items[3].slot, ItemSlot::weapon);
    EXPECT_EQ(inv.items[4].slot, ItemSlot::bracelet);

    inv.toggle_lock(4);
    EXPECT_TRUE(inv.items[4].locked);
    inv.toggle_lock(4);
    EXPECT_FALSE(inv.items[4].locked);
    inv.toggle_lock(5);
    inv.toggle_lock(-1);
    // One signal from the sort and two from the valid toggles. Index 5 is one past the end and -1
    // is negative, and both are ignored silently.
    EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace lomavia
