// The rarity glow of item slots: which items get its two layers, that a new
// item replaces them, that each layer has its own phase, that a hidden one
// keeps its time, and that the inventory's slots carry it.
#include <gtest/gtest.h>

#include "game/data/item_effect_db.hpp"
#include "game/ui/item_glow.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/inventory_fixture.hpp"

namespace lomavia {
namespace {

// Only the rarity is set, and it alone decides here whether an item glows.
ItemRecord of_rarity(int rarity) {
    ItemRecord item;
    item.rarity = rarity;
    return item;
}

class ItemGlowTest : public test::UiFixture {
  protected:
    // Each call adds another slot to the layer, which owns it, so one test can hold several side
    // by side.
    engine::Button& new_slot() { return *layer->add_child(UIStyle::slot()); }
};

TEST_F(ItemGlowTest, FromEpicUpASlotGetsABackAndAFrontLayerThatIgnoreThePointer) {
    // The range runs across the threshold: below MIN_RARITY a slot must get neither layer, and
    // from it upwards both.
    for (int rarity = 0; rarity <= 11; ++rarity) {
        engine::Button& slot = new_slot();
        const ItemRecord item = of_rarity(rarity);
        ItemGlow::attach(slot, &item);
        ItemGlow* back = ItemGlow::layer_of(slot, true);
        ItemGlow* front = ItemGlow::layer_of(slot, false);
        if (rarity < ItemEffectDB::MIN_RARITY) {
            EXPECT_EQ(back, nullptr) << rarity;
            EXPECT_EQ(front, nullptr) << rarity;
            continue;
        }
        ASSERT_NE(back, nullptr) << rarity;
        ASSERT_NE(front, nullptr) << rarity;
        EXPECT_EQ(back->rarity(), rarity);
        // One layer is drawn behind the slot and the other over it; the flag passed to layer_of()
        // picks between them.
        EXPECT_TRUE(back->draw_behind_parent());
        EXPECT_FALSE(front->draw_behind_parent());
        // Both layers let the pointer through, otherwise hovering and clicking would stop at the
        // glow and never reach the slot.
        EXPECT_EQ(front->mouse_filter, engine::MouseFilter::ignore);
        EXPECT_EQ(back->mouse_filter, engine::MouseFilter::ignore);
        // The seed may be 0 but must stay below SEED_RANGE.
        EXPECT_GE(back->seed(), 0.0);
        EXPECT_LT(back->seed(), ItemGlow::SEED_RANGE);
    }
    step();
}

TEST_F(ItemGlowTest, ALowOrEmptyItemTakesTheOldGlowAwayAndANewOneReplacesIt) {
    engine::Button& slot = new_slot();
    const ItemRecord mythic = of_rarity(5), rare = of_rarity(2), divine = of_rarity(6);
    ItemGlow::attach(slot, &mythic);
    ItemGlow::attach(slot, &divine);
    // No frame runs between the two calls, so the old layers have to leave at once: 2 children
    // remain, not 4.
    EXPECT_EQ(slot.get_child_count(), 2);
    EXPECT_EQ(ItemGlow::layer_of(slot, false)->rarity(), 6);
    ItemGlow::attach(slot, &rare);
    EXPECT_EQ(ItemGlow::layer_of(slot, true), nullptr);
    EXPECT_EQ(ItemGlow::layer_of(slot, false), nullptr);
    ItemGlow::attach(slot, &mythic);
    // A null item stands for an empty slot and clears the glow just as a low rarity does.
    ItemGlow::attach(slot, nullptr);
    EXPECT_EQ(slot.get_child_count(), 0);
}

TEST_F(ItemGlowTest, EachLayerHasItsOwnPhaseAndAHiddenOneKeepsItsTime) {
    engine::Button& a = new_slot();
    engine::Button& b = new_slot();
    const ItemRecord item = of_rarity(4);
    ItemGlow::attach(a, &item);
    ItemGlow::attach(b, &item);
    // Both slots hold the same item, so the difference cannot come from the item; equal seeds
    // would make the slots pulse in step.
    EXPECT_NE(ItemGlow::layer_of(a, false)->seed(), ItemGlow::layer_of(b, false)->seed());
    EXPECT_NE(ItemGlow::layer_of(a, true)->seed(), ItemGlow::layer_of(a, false)->seed());
    for (int i = 0; i < 30; ++i) step(1.0 / 60.0);
    // 30 frames of 1/60 second add up to 0.5; the tolerance takes up the rounding of the sum.
    EXPECT_NEAR(ItemGlow::layer_of(a, false)->time(), 0.5, 1e-6);
    // The slot is hidden, not its layers, and their time has to stop all the same.
    b.hide();
    step();
    EXPECT_NEAR(ItemGlow::layer_of(b, false)->time(), 0.5, 1e-6) << "a hidden slot stands still";
}

using InventoryGlowTest = test::InventoryFixture<>;

TEST_F(InventoryGlowTest, TheBagsSlotsCarryTheGlowOfTheirItems) {
    // The window is never opened in this test, so the slots must take up their items while it is
    // hidden.
    inv().add(item(ItemSlot::ring, 7, 1));
    inv().add(item(ItemSlot::ring, 1, 1));
    ASSERT_NE(ItemGlow::layer_of(*window->bag_slot(0), true), nullptr);
    EXPECT_EQ(ItemGlow::layer_of(*window->bag_slot(0), true)->rarity(), 7);
    EXPECT_EQ(ItemGlow::layer_of(*window->bag_slot(1), true), nullptr);
    // With the first ring gone, the one of rarity 1 moves into cell 0, and the glow left there by
    // rarity 7 has to go.
    inv().items.erase(inv().items.begin());
    inv().changed.emit();
    EXPECT_EQ(ItemGlow::layer_of(*window->bag_slot(0), true), nullptr) << "the plain item moved up";
}

}  // namespace
}  // namespace lomavia
