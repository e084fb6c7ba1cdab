// The shop window: what each shop kind stocks and for how much, buying
// potions and gear (gold spent, bag filled, refusals for short gold and a
// full bag), fresh gear at every opening, the tooltip of offered gear, and
// selling from the inventory window opened beside it.
#include "game/ui/shop_window.hpp"

#include <gtest/gtest.h>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/ui/item_glow.hpp"
#include "game/ui/item_tooltip.hpp"
#include "tests/game/ui/inventory_fixture.hpp"

namespace lomavia {
namespace {

// In these tests "window" is the inventory window that opens with the shop, while shop() is the
// HUD's own shop window.
class ShopWindowTest : public test::InventoryFixture<> {
  protected:
    ShopWindow& shop() { return *hud->shop; }
    // Opens through the HUD, which brings up the bag in shop mode as well; a ShopWindow shown
    // alone would leave nothing to sell from.
    void open(const char* kind) {
        hud->open_shop(kind, "Chủ tiệm");
        step();
    }
    // Lists the slots in row order, so a comparison checks the order of the stock as well as its
    // content. It reads each offer's item and is used on the smith's stock only.
    std::vector<ItemSlot> offered_slots() {
        std::vector<ItemSlot> slots;
        for (const ShopWindow::Offer& o : shop().stock()) slots.push_back(o.item->slot);
        return slots;
    }
};

TEST_F(ShopWindowTest, PotionShopSellsBothPotionsWithoutEnd) {
    open("shop_potion");
    ASSERT_TRUE(shop().is_visible());
    EXPECT_TRUE(window->is_visible() && window->shop_mode) << "the bag opens beside it for selling";
    EXPECT_EQ(shop().title()->text(), "Chủ tiệm");
    ASSERT_EQ(shop().stock().size(), 2u);
    EXPECT_EQ(shop().stock()[0].name, "Bình máu");
    EXPECT_EQ(shop().stock()[1].name, "Bình mana");
    EXPECT_EQ(shop().buy_button(0)->text(), "Mua  15");
    EXPECT_NE(shop().icon_slot(1)->icon(), nullptr);

    // Three potions at 15 each take the 45 gold to exactly 0.
    hero->gold = 45;
    const int64_t hp = hero->hp_potions;
    const int64_t mp = hero->mp_potions;
    click(centre(*shop().buy_button(0)));
    // The second click on the same row works because a bought potion is not taken off the list.
    click(centre(*shop().buy_button(0)));
    click(centre(*shop().buy_button(1)));
    EXPECT_EQ(hero->hp_potions, hp + 2);
    EXPECT_EQ(hero->mp_potions, mp + 1);
    EXPECT_EQ(hero->gold, 0) << "exactly the price is enough";
    EXPECT_EQ(shop().stock().size(), 2u) << "potions stay on offer";
    EXPECT_EQ(shop().gold_label()->text(), "Vàng của bạn: 0");
    EXPECT_EQ(messages.back(), "Đã mua Bình mana  -15 vàng");

    // Cleared so that the refusal must be the one message posted; buy() returns false and the
    // potion count stays as it was.
    messages.clear();
    EXPECT_FALSE(shop().buy(0));
    EXPECT_EQ(messages, std::vector<std::string>{"Không đủ vàng (cần 15)."});
    EXPECT_EQ(hero->hp_potions, hp + 2);
}

TEST_F(ShopWindowTest, SmithStocksEightPiecesForTheClassAtThreeTimesTheirValue) {
    struct Case {
        const char* class_id;
        ItemSlot second;
    };
    // The three melee classes get an off-hand piece in the second row, archer and mage a second
    // weapon; the other seven rows are the same for all.
    const Case cases[] = {{"warrior", ItemSlot::off_hand},
                          {"tank", ItemSlot::off_hand},
                          {"dragon_knight", ItemSlot::off_hand},
                          {"archer", ItemSlot::weapon},
                          {"mage", ItemSlot::weapon}};
    for (const Case& c : cases) {
        // The class is set before opening because the stock is made then. From the second pass on
        // the shop is still open, so opening it again must replace the stock too.
        hero->set_class(c.class_id);
        open("shop_gear");
        EXPECT_EQ(offered_slots(), (std::vector<ItemSlot>{ItemSlot::weapon, c.second, ItemSlot::head,
                                                          ItemSlot::chest, ItemSlot::gloves, ItemSlot::boots,
                                                          ItemSlot::necklace, ItemSlot::ring}))
            << c.class_id;
        for (int i = 0; i < 8; ++i) {
            const ShopWindow::Offer& o = shop().stock()[static_cast<size_t>(i)];
            EXPECT_LE(o.item->level, hero->level) << "made to be worn now";
            // With the check above this leaves two levels: a hero of level 10 is offered pieces of
            // level 9 or 10.
            EXPECT_GE(o.item->level, hero->level - 1);
            EXPECT_LE(o.item->rarity, 1) << "never a glowing rarity";
            EXPECT_EQ(ItemGlow::layer_of(*shop().icon_slot(i), false), nullptr);
            // A piece worth 40 costs 120.
            EXPECT_EQ(o.price, o.item->value * 3);
            EXPECT_EQ(shop().buy_button(i)->text(), engine::format("Mua  %d", {o.price}));
        }
    }
}

TEST_F(ShopWindowTest, BoughtGearLeavesTheListAndFullBagOrShortGoldKeepEverything) {
    open("shop_gear");
    // A copy, not a reference, since the purchase below removes this entry from the stock.
    const ShopWindow::Offer head = shop().stock()[2];
    fill_bag(Inventory::CAPACITY);
    // The gold is exactly enough, so only the full bag can cause the refusal.
    hero->gold = head.price;
    messages.clear();
    click(centre(*shop().buy_button(2)));
    EXPECT_EQ(messages, std::vector<std::string>{"Túi đồ đã đầy."});
    EXPECT_EQ(hero->gold, head.price);
    EXPECT_EQ(shop().stock().size(), 8u);

    inv().items.clear();
    // The items were cleared directly, so the signal is sent by hand to tell listeners about it.
    inv().changed.emit();
    // One gold short with an empty bag, so this time only the price can cause the refusal.
    hero->gold = head.price - 1;
    messages.clear();
    click(centre(*shop().buy_button(2)));
    EXPECT_EQ(messages, std::vector<std::string>{engine::format("Không đủ vàng (cần %d).", {head.price})});
    EXPECT_TRUE(inv().items.empty());

    hero->gold = head.price;
    // Taken before the purchase to show that paying leaves the count of earned gold alone.
    const int64_t earned = hero->progress.stats.gold_earned;
    click(centre(*shop().buy_button(2)));
    ASSERT_EQ(inv().items.size(), 1u);
    EXPECT_EQ(inv().items[0].name, head.name);
    EXPECT_EQ(hero->gold, 0);
    EXPECT_EQ(hero->progress.stats.gold_earned, earned) << "spending is no earning";
    EXPECT_EQ(messages.back(), engine::format("Đã mua %s  -%d vàng", {head.name, head.price}));
    ASSERT_EQ(shop().stock().size(), 7u);
    // Row 3 has become row 2. Seven offers use rows 0 to 6, so row 7 has no button any more.
    EXPECT_EQ(shop().stock()[2].item->slot, ItemSlot::chest) << "the rows moved up";
    EXPECT_EQ(shop().buy_button(7), nullptr);
    // The pointer still rests where the bought row's button was, and no tooltip may be left
    // behind.
    EXPECT_FALSE(hud->tooltip->is_visible());
}

TEST_F(ShopWindowTest, ReopeningTheSmithRestocksEveryOffer) {
    open("shop_gear");
    // Far more than a piece costs, so the purchase cannot fail for want of gold.
    hero->gold = 1'000'000;
    ASSERT_TRUE(shop().buy(0));
    ASSERT_EQ(shop().stock().size(), 7u);
    // One escape closes both windows and ends shop mode, so the bag does not stay in selling mode.
    escape();
    EXPECT_FALSE(shop().is_visible());
    EXPECT_FALSE(window->is_visible());
    EXPECT_FALSE(window->shop_mode);
    open("shop_gear");
    ASSERT_EQ(shop().stock().size(), 8u) << "the bought piece is offered again";
    EXPECT_EQ(shop().stock()[0].item->slot, ItemSlot::weapon);
    EXPECT_NE(shop().buy_button(7), nullptr);
}

TEST_F(ShopWindowTest, HoveringOfferedGearComparesItWithTheWornPiece) {
    // Puts a worn piece in the slot that the smith's row 2 offers, so the hovered piece has
    // something to be compared with.
    inv().equipped[static_cast<size_t>(ItemSlot::head)] = item(ItemSlot::head, 0, 3);
    open("shop_gear");
    move(centre(*shop().icon_slot(2)));
    ASSERT_TRUE(hud->tooltip->is_visible());
    // A corner away from the offers, so the tooltip has to go.
    move({2.0f, 2.0f});
    EXPECT_FALSE(hud->tooltip->is_visible());
}

TEST_F(ShopWindowTest, BagItemsSellBesideTheShop) {
    open("shop_potion");
    inv().add(item(ItemSlot::ring, 0, 1));
    // Starting from 0 makes the 40 gold below the whole price of the ring.
    hero->gold = 0;
    // In shop mode a single click on a bag slot sells the item.
    click(centre(*window->bag_slot(0)));
    EXPECT_TRUE(inv().items.empty());
    EXPECT_EQ(hero->gold, 40);
    EXPECT_TRUE(window->quick_sell_button()->is_visible());
}

}  // namespace
}  // namespace lomavia
