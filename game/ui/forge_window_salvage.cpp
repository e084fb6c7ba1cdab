// The forge's reworking modes: refining a worn item's affix lines, and
// smelting bag items into materials.
#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/data/item_db.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/forge_window.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr int LINE_FONT = 13;
constexpr int BUTTON_FONT = 12;
constexpr const char* REFINE_HINT =
    "Đổi ngẫu nhiên các dòng chỉ số phụ. Chỉ số chính, cường hóa và ngọc được giữ nguyên.";
constexpr const char* SMELT_HINT =
    "Nung đồ không cần thiết trong túi thành Tinh Thiết (dùng để nâng phẩm), kèm ít Đá Cường Hóa và vàng. Đồ "
    "bị "
    "khóa (chuột phải trong túi) không bị nung; ngọc đã khảm được trả lại.";

}  // namespace

// ---- refine ---------------------------------------------------------------------

// A result belongs to the item it was rolled from, in the slot it was rolled in.
bool ForgeWindow::pending_valid(const ItemRecord* item) const {
    // The roll is compared with the worn record itself, so an item swapped or changed since the
    // roll, by enhancing it for instance, no longer matches and its result cannot be applied.
    return pending_ && item && pending_->slot == slot_ && pending_->rolled_from == *item;
}

void ForgeWindow::show_refine(Player& hero, const ItemRecord* item) {
    if (!item) {
        add_text("Hãy mặc trang bị trước khi tẩy luyện.", LINE_FONT, UIStyle::TEXT);
        return;
    }
    add_item_title(*item);
    if (item->rarity <= 0) {
        add_text("Đồ Phổ thông không có dòng chỉ số phụ để tẩy luyện.", LINE_FONT, UIStyle::MUTED);
        return;
    }
    add_text(REFINE_HINT, LINE_FONT - 1, UIStyle::MUTED);
    // Dropping a stale roll here brings the cost and the roll button back instead of a choice
    // about another item.
    if (!pending_valid(item)) pending_.reset();
    auto* columns = detail_->add_child(std::make_unique<engine::HBoxContainer>("Compare"));
    columns->set_separation(40);
    columns->add_child(stat_column("Hiện tại", UIStyle::ACCENT, *item, UIStyle::TEXT));
    // While a roll waits, only the two keep buttons are offered; the cost line and the roll button
    // come back once one of them is pressed.
    if (pending_) {
        columns->add_child(stat_column("Kết quả mới", REFINED, pending_->result, PREVIEW));
        auto* choice = detail_->add_child(std::make_unique<engine::HBoxContainer>("Choice"));
        choice->set_separation(10);
        engine::Button* keep_new = choice->add_child(UIStyle::button("Giữ chỉ số mới", 14));
        keep_new->pressed.connect(keep_new, [this] { keep_refined(true); });
        engine::Button* keep_old = choice->add_child(UIStyle::button("Giữ chỉ số cũ", 14));
        keep_old->pressed.connect(keep_old, [this] { keep_refined(false); });
        return;
    }
    const CostDict cost = ItemDB::refine_cost(*item);
    add_text(engine::format("Chi phí: %d vàng (có %d)  •  %d Đá Cường Hóa (có %d)",
                            {cost.gold, hero.gold, cost.stones, hero.materials.enhance_stone}),
             LINE_FONT, UIStyle::TEXT);
    add_action("Tẩy luyện", [this] { refine(); });
}

void ForgeWindow::refine() {
    Player* hero = player.get();
    const ItemRecord* item = worn_item(slot_);
    // A valid pending roll has been paid for, so a second one is refused rather than overwriting
    // it.
    if (!hero || !item || item->rarity <= 0 || pending_valid(item)) return refresh();
    const CostDict cost = ItemDB::refine_cost(*item);
    if (hero->gold < cost.gold || hero->materials.enhance_stone < cost.stones) {
        game().message("Không đủ vàng hoặc Đá Cường Hóa.");
        return;
    }
    hero->add_gold(-cost.gold);
    hero->add_stones(-cost.stones);
    // The worn item is left alone: the roll works from its record, and the result is kept beside a
    // copy of it until keep_refined settles the choice.
    pending_ = Pending{.slot = slot_, .rolled_from = *item, .result = ItemDB::reroll_affixes(*item)};
    game().sfx("magic");
    refresh();
}

void ForgeWindow::keep_refined(bool keep_new) {
    Player* hero = player.get();
    ItemRecord* item = worn_item(slot_);
    if (!hero) return;
    if (keep_new && pending_valid(item)) {
        // Only the stats are taken from the rolled record; everything else stays as the worn item
        // has it.
        item->stats = pending_->result.stats;
        pending_.reset();
        changed(*hero);
        game().sfx("powerup");
    }
    // Reached for both answers, so declining, or accepting a roll gone stale, discards it without
    // touching the item. The price is not given back.
    pending_.reset();
    refresh();
}

// ---- smelt ----------------------------------------------------------------------

void ForgeWindow::show_smelt(Player& hero) {
    add_text(SMELT_HINT, LINE_FONT - 1, UIStyle::MUTED, true);
    auto* bulk = detail_->add_child(std::make_unique<engine::HBoxContainer>("Bulk"));
    bulk->set_separation(6);
    // One button per rarity from 0 up to the limit; each takes its own m and everything below it,
    // so the button for 2 smelts rarities 0, 1 and 2.
    for (int m = 0; m <= SMELT_BULK_MAX_RARITY; ++m) {
        const RarityRecord& rarity = ItemDB::RARITIES[static_cast<size_t>(m)];
        engine::Button* button =
            bulk->add_child(UIStyle::button(engine::format("Nung hết ≤ %s", {rarity.name}), BUTTON_FONT));
        for (auto state : {engine::Button::State::normal, engine::Button::State::hover})
            button->set_font_color(state, color_of(rarity.color));
        button->pressed.connect(button, [this, m] { smelt_all(m); });
    }
    add_bag_list(
        hero,
        [](const ItemRecord& item) {
            return engine::format("Nung (+%d Tinh Thiết)", {ItemDB::smelt_yield(item).iron});
        },
        [this](int index) { smelt_one(index); });
}

// Gold goes straight onto the purse: smelting is no earning.
void ForgeWindow::smelt_at(Player& hero, int index, SmeltTotal& total) {
    // The result of remove_at is used without a check, so callers must pass an index inside the
    // bag and have ruled out a locked item. The record is copied out, as its yield and its gems
    // are still needed once it has left the bag.
    const ItemRecord item = *hero.inventory->remove_at(index);
    return_gems(hero, item);
    const CostDict yield = ItemDB::smelt_yield(item);
    hero.materials.iron += yield.iron;
    hero.add_stones(yield.stones);
    hero.gold += yield.gold;
    total.iron += yield.iron;
    total.stones += yield.stones;
    total.gold += yield.gold;
    ++total.count;
}

// A bad index or a locked item leaves the total at zero, and the report then says that nothing was
// smelted.
void ForgeWindow::smelt_one(int index) {
    Player* hero = player.get();
    if (!hero) return;
    SmeltTotal total;
    const std::vector<ItemRecord>& bag = hero->inventory->items;
    if (index >= 0 && index < static_cast<int>(bag.size()) && !bag[static_cast<size_t>(index)].locked)
        smelt_at(*hero, index, total);
    smelt_report(*hero, total);
}

int ForgeWindow::smelt_all(int max_rarity) {
    Player* hero = player.get();
    if (!hero) return 0;
    SmeltTotal total;
    // Walks backwards, since removing an entry shifts those after it. In a bag of three, smelting
    // 2 leaves 0 and 1 in place; going forwards, smelting 0 would move 1 to 0 and the loop would
    // step over it.
    for (int i = static_cast<int>(hero->inventory->items.size()) - 1; i >= 0; --i) {
        const ItemRecord& item = hero->inventory->items[static_cast<size_t>(i)];
        if (!item.locked && item.rarity <= max_rarity) smelt_at(*hero, i, total);
    }
    smelt_report(*hero, total);
    return total.count;
}

// Ends a smelt, single or bulk, so a bulk run gives one sound and one summed line. The calls to
// changed and refresh run even when nothing was smelted.
void ForgeWindow::smelt_report(Player& hero, const SmeltTotal& total) {
    changed(hero);
    if (total.count == 0) {
        game().message("Không có đồ phù hợp để nung (đồ bị khóa được bỏ qua).");
    } else {
        game().sfx("explosion");
        game().reward(engine::format("Nung %d món: +%d Tinh Thiết, +%d Đá Cường Hóa, +%d vàng",
                                     {total.count, total.iron, total.stones, total.gold}),
                      SMELTED);
    }
    refresh();
}

}  // namespace lomavia
