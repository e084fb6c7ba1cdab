// The inventory window: clicks wear, take off, lock and sell items, the
// slots show icons, rarity borders and tags, the off-hand closes under a
// two-handed weapon, and refusals reach the message log.
#include <gtest/gtest.h>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_container.hpp"
#include "game/data/stat_defs.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/inventory_fixture.hpp"

namespace lomavia {
namespace {

class InventoryWindowTest : public test::InventoryFixture<> {
  protected:
    // Each test starts with the window already open, and the assertion reports it here if the key
    // failed to open it.
    void SetUp() override {
        InventoryFixture::SetUp();
        inventory_key();
        ASSERT_TRUE(window->is_visible());
    }
    // Press and release are pushed together and handled by a single step, at the same point.
    void right_click(engine::Vector2 p) {
        tree->push_input(engine::InputEvent::mouse_button(engine::MouseButton::right, true, p.x, p.y));
        tree->push_input(engine::InputEvent::mouse_button(engine::MouseButton::right, false, p.x, p.y));
        step();
    }
    // A slot may have no tag label at all, which reads as an empty string here, so "" covers both
    // a missing and a blank tag.
    std::string tag(const engine::Button* slot) const {
        const engine::Label* label = InventoryWindow::tag_of(*slot);
        return label ? label->text() : std::string();
    }
};

TEST_F(InventoryWindowTest, ClickingABagItemWearsItAndRaisesTheStats) {
    const double atk_before = hero->atk();
    // Unlike a write to the vector, add() brings the window up to date by itself: the title below
    // already counts 2 without a signal from the test.
    inv().add(item(ItemSlot::weapon, 5, 120));
    inv().add(item(ItemSlot::ring, 0, 1));
    EXPECT_EQ(window->bag_title()->text(), "Túi đồ  2/30");
    ASSERT_NE(window->bag_slot(0)->icon(), nullptr);

    // Wearing takes the weapon out of the bag, so the ring slides from cell 1 to cell 0 and cell 1
    // loses its icon.
    click(centre(*window->bag_slot(0)));
    ASSERT_NE(inv().worn(ItemSlot::weapon), nullptr);
    EXPECT_DOUBLE_EQ(inv().worn(ItemSlot::weapon)->stats.get(Stat::atk), 120.0);
    EXPECT_NE(window->worn_slot(ItemSlot::weapon)->icon(), nullptr);
    EXPECT_EQ(window->bag_slot(1)->icon(), nullptr) << "the ring moved up a cell";
    EXPECT_EQ(window->bag_title()->text(), "Túi đồ  1/30");
    EXPECT_GT(hero->atk(), atk_before + 100.0);
    // The expected text is formatted from the hero's present value, so a sheet that was not
    // refreshed after the change would still show the old number.
    EXPECT_EQ(window->stat_value(Stat::atk)->text(), StatDefs::format_value("atk", hero->atk()));
    EXPECT_EQ(window->header()->text(),
              engine::format("%s  •  Lv 10  •  Lực chiến %d", {hero->title(), hero->combat_power()}));

    // Clicking the worn slot takes it off again.
    click(centre(*window->worn_slot(ItemSlot::weapon)));
    EXPECT_EQ(inv().worn(ItemSlot::weapon), nullptr);
    // A piece taken off goes to the end of the bag, not back to the cell it came from.
    EXPECT_EQ(inv().items.back().slot, ItemSlot::weapon);
    EXPECT_DOUBLE_EQ(hero->atk(), atk_before);
}

TEST_F(InventoryWindowTest, RefusalsArePostedAndChangeNothing) {
    struct Case {
        const char* what;
        ItemRecord bag_item;
        std::string message;
    };
    ItemRecord bow = item(ItemSlot::weapon, 0, 5);
    // Only the kind is changed, and the item stays at level 1, so the warrior is refused for the
    // weapon's kind and not for its level.
    bow.kind = ItemKind::bow;
    const Case cases[] = {
        {"level", item(ItemSlot::head, 0, 5, 40), "Cần đạt cấp 40"},
        {"weapon kind", bow, "Chỉ Xạ Thủ dùng được"},
    };
    for (const Case& c : cases) {
        // The whole bag is replaced for each case, so cell 0 is sure to hold the item under test;
        // the signal then redraws the slots before the click.
        inv().items = {c.bag_item};
        inv().changed.emit();
        // Cleared for each case, so a size of 1 below means exactly one message per click.
        messages.clear();
        click(centre(*window->bag_slot(0)));
        EXPECT_EQ(inv().items.size(), 1u) << c.what;
        ASSERT_EQ(messages.size(), 1u) << c.what;
        EXPECT_EQ(messages[0], c.message);
    }
    // A worn piece stays on when the bag is full.
    inv().equipped[static_cast<size_t>(ItemSlot::head)] = item(ItemSlot::head, 0, 1);
    // Taking a piece off needs a free cell. The bow of the last case is still in the bag and rings
    // fill the rest up to the capacity; the signal sent at the end also shows the helmet written
    // above.
    fill_bag(Inventory::CAPACITY);
    messages.clear();
    click(centre(*window->worn_slot(ItemSlot::head)));
    EXPECT_NE(inv().worn(ItemSlot::head), nullptr);
    EXPECT_EQ(messages, std::vector<std::string>{"Túi đồ đã đầy"});
}

TEST_F(InventoryWindowTest, SlotsShowRarityBorderAndTags) {
    ItemRecord enhanced = item(ItemSlot::boots, 6, 1);
    enhanced.enhance = 3;
    enhanced.locked = true;
    inv().add(enhanced);
    inv().add(item(ItemSlot::ring, 2, 1));
    // The enhancement comes first and the lock word after it, joined by a space; an item with
    // neither gets no text.
    EXPECT_EQ(tag(window->bag_slot(0)), "+3 KHÓA");
    EXPECT_EQ(tag(window->bag_slot(1)), "");

    // The result is dropped on purpose: the call clears the sounds played so far, so the list
    // checked below holds only that of the lock.
    sounds_played();
    right_click(centre(*window->bag_slot(1)));
    EXPECT_TRUE(inv().items[1].locked);
    EXPECT_EQ(sounds_played(), std::vector<std::string>{"ui_move"});
    EXPECT_EQ(tag(window->bag_slot(1)), "KHÓA");
    EXPECT_TRUE(inv().worn(ItemSlot::ring) == nullptr) << "a right click never presses the cell";
    // The same click unlocks the item again, so its tag disappears.
    right_click(centre(*window->bag_slot(1)));
    EXPECT_EQ(tag(window->bag_slot(1)), "");
    right_click(centre(*window->bag_slot(5)));  // empty: nothing happens
    EXPECT_EQ(inv().items.size(), 2u);
}

TEST_F(InventoryWindowTest, TwoHandedWeaponDisablesTheOffHandSlot) {
    // The class has to change before the click, since a warrior is refused a bow.
    hero->set_class("archer");
    ItemRecord bow = item(ItemSlot::weapon, 0, 5);
    bow.kind = ItemKind::bow;
    // item() worked this flag out for a sword, so it is set by hand along with the new kind.
    bow.two_handed = true;
    inv().add(bow);
    EXPECT_FALSE(window->worn_slot(ItemSlot::off_hand)->is_disabled());
    click(centre(*window->bag_slot(0)));
    ASSERT_TRUE(inv().two_handed_equipped());
    EXPECT_TRUE(window->worn_slot(ItemSlot::off_hand)->is_disabled());
}

TEST_F(InventoryWindowTest, ShopModeSellsForTheItemsValue) {
    // shop_mode is a plain field and changes nothing on screen by itself; refresh() brings in the
    // hint and the quick-sell button.
    window->shop_mode = true;
    window->refresh();
    EXPECT_EQ(window->hint()->text(), "Nhấn vào đồ để BÁN");
    EXPECT_TRUE(window->quick_sell_button()->is_visible());
    ItemRecord locked = item(ItemSlot::ring, 0, 1);
    locked.locked = true;
    inv().add(locked);
    inv().add(item(ItemSlot::necklace, 3, 1));
    const int64_t gold = hero->gold;

    // In shop mode the same click that would wear an item sells it, and the lock is what holds
    // this one back: the bag keeps both items.
    click(centre(*window->bag_slot(0)));
    EXPECT_EQ(inv().items.size(), 2u);
    EXPECT_EQ(messages.back(), "Món đồ đang bị khóa (chuột phải để mở khóa).");
    click(centre(*window->bag_slot(1)));
    EXPECT_EQ(inv().items.size(), 1u);
    EXPECT_EQ(hero->gold, gold + 40);
    // The sale is also added to the running total of gold earned, not only to the purse.
    EXPECT_EQ(hero->progress.stats.gold_earned, 40);
    EXPECT_EQ(messages.back(), "Đã bán Đồ thử  +40 vàng");

    window->shop_mode = false;
    window->refresh();
    EXPECT_FALSE(window->quick_sell_button()->is_visible());
    // rfind with position 0 can match only at the start, so this checks how the hint begins and
    // leaves the rest free.
    EXPECT_EQ(window->hint()->text().rfind("Nhấn: mặc đồ", 0), 0u);
}

TEST_F(InventoryWindowTest, QuickSellTakesOnlyPlainLowRarityItems) {
    ItemRecord enhanced = item(ItemSlot::ring, 1, 1);
    enhanced.enhance = 1;
    ItemRecord gemmed = item(ItemSlot::ring, 0, 1);
    gemmed.gems = {"ruby_1"};
    ItemRecord locked = item(ItemSlot::ring, 0, 1);
    locked.locked = true;
    // Of these six, only the plain ring of rarity 0 and the boots of rarity 1 are sold, for 2 x 40
    // = 80 gold. An enhancement, a gem, a lock or rarity 2 is each enough to keep an item.
    inv().items = {item(ItemSlot::ring, 0, 1), enhanced, gemmed, locked, item(ItemSlot::ring, 2, 1),
                   item(ItemSlot::boots, 1, 1)};
    const int64_t gold = hero->gold;
    EXPECT_EQ(window->sell_junk(), 2);
    EXPECT_EQ(hero->gold, gold + 80);
    EXPECT_EQ(messages.back(), "Đã bán 2 món đồ rác  +80 vàng");
    ASSERT_EQ(inv().items.size(), 4u);
    // The items left keep their order: the enhanced ring moves from index 1 to 0 and the one of
    // rarity 2 from index 4 to 3.
    EXPECT_EQ(inv().items[0].enhance, 1);
    EXPECT_EQ(inv().items[3].rarity, 2);
    // With nothing left to sell the call returns 0 and still posts a message.
    EXPECT_EQ(window->sell_junk(), 0);
    EXPECT_EQ(messages.back(), "Không có đồ rác để bán.");
}

TEST_F(InventoryWindowTest, BestGearButtonReportsWhatChanged) {
    inv().add(item(ItemSlot::weapon, 2, 30));
    window->equip_best();
    EXPECT_NE(inv().worn(ItemSlot::weapon), nullptr);
    // The message ends in the new combat power, so only its beginning is compared.
    EXPECT_EQ(messages.back().rfind("Đã thay 1 món tốt hơn. Lực chiến: ", 0), 0u) << messages.back();
    // A second run finds nothing better and must say so instead of reporting a change.
    window->equip_best();
    EXPECT_EQ(messages.back(), "Đang mặc đồ tốt nhất rồi.");
}

TEST_F(InventoryWindowTest, WheelOverTheStatSheetScrollsIt) {
    engine::ScrollContainer* sheet = window->sheet_scroll();
    // The sheet has to be taller than its view, or the wheel would have nothing to scroll and the
    // last check could not hold.
    ASSERT_GT(sheet->max_scroll_vertical(), 0);
    const engine::Vector2 at = centre(*sheet);
    // One notch of the wheel arrives as a press and a release of a wheel button at the same point,
    // both ahead of the one step.
    for (bool down : {true, false}) {
        auto e = engine::InputEvent::mouse_button(engine::MouseButton::wheel_down, down, at.x, at.y);
        tree->push_input(e);
    }
    step();
    EXPECT_GT(sheet->scroll_vertical(), 0);
}

}  // namespace
}  // namespace lomavia
