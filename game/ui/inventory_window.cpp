/*
 * Shows the hero's worn items, stat values and bag side by side, and turns clicks on them into
 * equipping, removing, locking or selling. The constructor builds the controls once, with no hero
 * needed; refresh() later fills them from the hero's inventory. Clicks change the inventory, whose
 * changed signal, connected when the window enters the tree, brings the new state back through
 * refresh(). The shop_mode flag decides whether a click on a bag item sells it or puts it on.
 * Hovering only emits signals, which the HUD answers with its tooltip.
 */
#include "game/ui/inventory_window.hpp"

#include <string>

#include "engine/core/input_event.hpp"
#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grid_container.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_container.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/art/pixel_art.hpp"
#include "game/art/rgba_color.hpp"
#include "game/core/game.hpp"
#include "game/data/item_db.hpp"
#include "game/data/stat_defs.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/item_glow.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

using engine::Label;

constexpr int TITLE_FONT = 17;
constexpr int LINE_FONT = 12;
constexpr int CAPTION_FONT = 11;
constexpr int TAG_FONT = 9;
// fill_slot() gives the tag this name and tag_of() looks it up by the same name.
constexpr const char* TAG_NAME = "Tag";
constexpr const char* HINT_SHOP = "Nhấn vào đồ để BÁN";
constexpr const char* HINT_WEAR =
    "Nhấn: mặc đồ  •  Chuột phải: khóa/mở khóa  •  Nhấn ô trang bị: tháo  •  I: đóng\n"
    "Vũ khí hai tay (cung, trượng) khóa ô Tay phụ.";

// What quick sell may take: all four conditions must hold. A rarity 1 item at +0 with no gems and
// no lock qualifies; the same item at +1, with one gem or locked is kept.
bool is_junk(const ItemRecord& item) {
    return item.rarity <= 1 && ItemDB::enhance_level(item) == 0 && item.gems.empty() && !item.locked;
}

// A locked +3 item gives "+3 KHÓA", a locked one without enhancement "KHÓA" with no leading space,
// and a plain one an empty text, for which fill_slot() adds no label.
std::string tag_text(const ItemRecord& item) {
    std::string text;
    if (const int n = ItemDB::enhance_level(item); n > 0) text = engine::format("+%d", {n});
    if (item.locked) text += text.empty() ? "KHÓA" : " KHÓA";
    return text;
}

}  // namespace

// Read left to right, two cells a row, by the two-column grid in build_doll(). The empty entry is
// the left cell of the sixth row and keeps the bracelet in the right column.
const std::array<std::optional<ItemSlot>, 12> InventoryWindow::LAYOUT = {
    ItemSlot::head,  ItemSlot::tiara,  ItemSlot::shoulders, ItemSlot::necklace,
    ItemSlot::chest, ItemSlot::weapon, ItemSlot::gloves,    ItemSlot::off_hand,
    ItemSlot::boots, ItemSlot::ring,   std::nullopt,        ItemSlot::bracelet,
};

// Runs before the creator sets the player, so the handlers connected here look the hero up when
// they fire instead of capturing it.
InventoryWindow::InventoryWindow() : PanelContainer("InventoryWindow") {
    set_style(UIStyle::panel_style());
    auto* columns = add_child(std::make_unique<engine::HBoxContainer>("Columns"));
    columns->set_separation(16);
    columns->add_child(build_doll());
    columns->add_child(build_sheet());
    columns->add_child(build_bag());
}

// The header over two columns of slots, each captioned with its slot's name.
std::unique_ptr<engine::Control> InventoryWindow::build_doll() {
    auto column = std::make_unique<engine::VBoxContainer>("Doll");
    // Wrapped, so a long title or a big combat power does not widen the
    // window: beside a shop the pair has to fit the screen.
    header_ = column->add_child(UIStyle::label("", TITLE_FONT, UIStyle::ACCENT));
    header_->set_autowrap(true);
    header_->set_custom_minimum_size({HEADER_W, 0.0f});
    auto* grid = column->add_child(std::make_unique<engine::GridContainer>(2, "Slots"));
    grid->set_h_size_flags(engine::SizeFlags::shrink_center);
    for (const auto& slot : LAYOUT) {
        auto* cell = grid->add_child(std::make_unique<engine::VBoxContainer>("Cell"));
        cell->set_custom_minimum_size({DOLL_CELL_W, 0.0f});
        // The bare cell has already joined the grid, so an empty entry still takes its place and
        // the slots after it do not shift.
        if (!slot) continue;
        engine::Button* button = cell->add_child(UIStyle::slot(SLOT_SIZE));
        button->set_h_size_flags(engine::SizeFlags::shrink_center);
        auto* caption = cell->add_child(
            UIStyle::label(std::string(ItemDB::slot_name(*slot)), CAPTION_FONT, UIStyle::MUTED));
        caption->set_h_align(engine::HAlign::center);
        const ItemSlot s = *slot;
        button->pressed.connect(button, [this, s] { click_worn(s); });
        // An empty slot emits nothing. The second argument is null because a worn item has no
        // other item to be compared with.
        button->mouse_entered.connect(button, [this, s] {
            const Player* hero = player.get();
            if (const ItemRecord* item = hero ? hero->inventory->worn(s) : nullptr)
                hovered.emit(*item, nullptr);
        });
        button->mouse_exited.connect(button, [this] { hover_ended.emit(); });
        // Stored by the slot's enum value, not by its place in LAYOUT, so the layout can be
        // rearranged without touching the lookup.
        worn_[static_cast<size_t>(s)] = button;
    }
    return column;
}

// Group headings wherever the group changes; inactive stats are muted.
std::unique_ptr<engine::Control> InventoryWindow::build_sheet() {
    auto column = std::make_unique<engine::VBoxContainer>("Sheet");
    column->add_child(UIStyle::label("Chỉ số", TITLE_FONT, UIStyle::ACCENT));
    auto* scroll = column->add_child(std::make_unique<engine::ScrollContainer>("SheetScroll"));
    sheet_scroll_ = scroll;
    scroll->set_custom_minimum_size(SHEET_SIZE);
    auto* lines = scroll->add_child(std::make_unique<engine::VBoxContainer>("Lines"));
    lines->set_h_size_flags(engine::SizeFlags::expand_fill);
    // Only a change from the previous stat's group adds a heading, so the stats of one group must
    // stand together in StatDefs::INFO; a split group would get its heading twice.
    std::string_view group;
    for (const StatInfo& info : StatDefs::INFO) {
        if (info.group != group) {
            group = info.group;
            lines->add_child(UIStyle::label(std::string(group), 13, UIStyle::ACCENT));
        }
        auto* row = lines->add_child(std::make_unique<engine::HBoxContainer>("Row"));
        const engine::Color name_color = info.inactive ? UIStyle::MUTED : UIStyle::TEXT;
        auto* name = row->add_child(UIStyle::label("  " + std::string(info.name), LINE_FONT, name_color));
        name->set_h_size_flags(engine::SizeFlags::expand_fill);
        // Kept by stat index, not by row, because refresh_stats() walks the indexes from 0 to
        // STAT_COUNT - 1. It writes to each entry, so INFO has to list every stat.
        values_[stat_index(info.stat)] =
            row->add_child(UIStyle::label("", LINE_FONT, info.inactive ? UIStyle::MUTED : VALUE_COLOR));
    }
    return column;
}

std::unique_ptr<engine::Control> InventoryWindow::build_bag() {
    auto column = std::make_unique<engine::VBoxContainer>("Bag");
    bag_title_ = column->add_child(UIStyle::label("", TITLE_FONT, UIStyle::ACCENT));
    auto* grid = column->add_child(std::make_unique<engine::GridContainer>(BAG_COLUMNS, "Cells"));
    grid->set_h_separation(BAG_GAP);
    grid->set_v_separation(BAG_GAP);
    // The cell number doubles as the index into the inventory's items. A handler therefore acts on
    // whatever item holds that position when it fires, also after sorting.
    for (int i = 0; i < BAG_COLUMNS * BAG_ROWS; ++i) {
        engine::Button* cell = grid->add_child(UIStyle::slot(SLOT_SIZE));
        cell->pressed.connect(cell, [this, i] { click_bag(i); });
        // A right click never presses the cell.
        cell->gui_input.connect(cell, [this, cell, i](engine::InputEvent& e) {
            // Left clicks are left to the pressed signal. For the right button both press and
            // release are consumed, but only the press acts, so one click toggles the lock once.
            if (e.kind != engine::InputKind::mouse_button || e.button != engine::MouseButton::right) return;
            cell->accept_event();
            if (e.pressed) right_click_bag(i);
        });
        cell->mouse_entered.connect(cell, [this, i] {
            const Player* hero = player.get();
            // Compares with the item worn in the same slot, or null if that is empty. The hero
            // needs no check of its own: bag_item() returns null without one.
            if (const ItemRecord* item = bag_item(i)) hovered.emit(*item, hero->inventory->worn(item->slot));
        });
        cell->mouse_exited.connect(cell, [this] { hover_ended.emit(); });
        bag_[static_cast<size_t>(i)] = cell;
    }
    hint_ = column->add_child(UIStyle::label("", LINE_FONT, UIStyle::MUTED));
    hint_->set_autowrap(true);
    hint_->set_custom_minimum_size({HINT_MIN_W, 0.0f});
    auto* tools = column->add_child(std::make_unique<engine::HBoxContainer>("Tools"));
    tools->add_child(UIStyle::button("Sắp xếp", LINE_FONT))->pressed.connect(this, [this] { sort(); });
    tools->add_child(UIStyle::button("Mặc đồ tốt nhất", LINE_FONT))->pressed.connect(this, [this] {
        equip_best();
    });
    quick_sell_ = column->add_child(UIStyle::button("Bán nhanh đồ Phổ thông + Không phổ biến", LINE_FONT));
    quick_sell_->pressed.connect(this, [this] { sell_junk(); });
    return column;
}

void InventoryWindow::take_pointer() {
    mouse_filter = engine::MouseFilter::stop;
    sheet_scroll_->mouse_filter = engine::MouseFilter::stop;
}

// The flag keeps a second entry into the tree from connecting again, which would run refresh()
// twice per change. Without a hero it stays false, so a later entry can still connect.
void InventoryWindow::_enter_tree() {
    PanelContainer::_enter_tree();
    Player* hero = player.get();
    if (!hero || connected_) return;
    connected_ = true;
    hero->inventory->changed.connect(this, [this] { refresh(); });
}

// Buffs and potions show at once while the window is shown.
void InventoryWindow::_process(double /*delta*/) {
    // Only the stat values are renewed each frame; the slots, header and bag count wait for
    // refresh().
    if (is_visible_in_tree()) refresh_stats();
}

// Null without a hero or for a cell past the last item: with 5 items, index 4 is valid and 5 is
// null. The pointer leads into the inventory's own list, so do not keep it across a change to the
// inventory.
const ItemRecord* InventoryWindow::bag_item(int index) const {
    const Player* hero = player.get();
    if (!hero || index < 0 || index >= static_cast<int>(hero->inventory->items.size())) return nullptr;
    return &hero->inventory->items[static_cast<size_t>(index)];
}

// Also has to run after shop_mode changes, since the hint and the quick-sell button are set here;
// Hud::show_inventory() sets the flag first for that reason.
void InventoryWindow::refresh() {
    const Player* hero = player.get();
    if (!hero) return;
    const Inventory& inv = *hero->inventory;
    for (ItemSlot slot : ItemDB::SLOTS) fill_slot(*worn_slot(slot), inv.worn(slot));
    worn_slot(ItemSlot::off_hand)->set_disabled(inv.two_handed_equipped());
    // Visits every cell, not just the filled ones, so cells left over after a sale or an equip are
    // cleared through a null item.
    for (int i = 0; i < BAG_COLUMNS * BAG_ROWS; ++i) fill_slot(*bag_slot(i), bag_item(i));
    header_->set_text(
        engine::format("%s  •  Lv %d  •  Lực chiến %d", {hero->title(), hero->level, hero->combat_power()}));
    bag_title_->set_text(
        engine::format("Túi đồ  %d/%d", {static_cast<int>(inv.items.size()), Inventory::CAPACITY}));
    refresh_stats();
    quick_sell_->set_visible(shop_mode);
    hint_->set_text(shop_mode ? HINT_SHOP : HINT_WEAR);
}

void InventoryWindow::refresh_stats() {
    const Player* hero = player.get();
    if (!hero) return;
    for (size_t i = 0; i < STAT_COUNT; ++i) {
        const Stat s = stat_at(i);
        values_[i]->set_text(StatDefs::format_value(stat_key(s), hero->stats[s]));
    }
}

// The old tag goes first; an item shows its icon, rarity border and tag.
void InventoryWindow::fill_slot(engine::Button& slot, const ItemRecord* item) {
    // Removes every child, not only the tag, so nothing attached for the previous item remains
    // when the slot is filled again or emptied.
    for (engine::Node* child : slot.get_children()) slot.remove_child(child);
    if (!item) {
        slot.set_icon(nullptr);
        UIStyle::set_slot_color(slot, EMPTY_BORDER);
        return;
    }
    slot.set_icon(PixelArt::texture(ItemDB::icon_key(*item)));
    UIStyle::set_slot_color(slot, to_color(ItemDB::rarity_color(*item)));
    ItemGlow::attach(slot, item);
    const std::string text = tag_text(*item);
    if (text.empty()) return;
    auto* tag = slot.add_child(UIStyle::label(text, TAG_FONT, TAG_COLOR));
    tag->set_name(TAG_NAME);
    tag->set_outline(4, engine::Color::black());
    // Lets the pointer through to the slot button, so the tag's corner still hovers and clicks
    // like the rest of the slot.
    tag->mouse_filter = engine::MouseFilter::ignore;
    tag->set_anchors_and_offsets_preset(engine::LayoutPreset::bottom_left);
    // Grows upward from the bottom edge, which keeps the text inside the slot.
    tag->set_v_grow_direction(engine::GrowDirection::begin);
}

// Null when the slot is empty or its item has neither an enhancement nor a lock.
engine::Label* InventoryWindow::tag_of(const engine::Button& slot) {
    return dynamic_cast<engine::Label*>(slot.find_child(TAG_NAME, false));
}

// equip() answers with the reason for a refusal, and an empty text means success. The hover is
// ended in either case, because the cell may now hold another item than the one the tooltip
// describes.
void InventoryWindow::click_bag(int index) {
    Player* hero = player.get();
    if (!hero || !bag_item(index)) return;
    if (shop_mode) {
        sell_at(index);
    } else if (std::string reason = hero->inventory->equip(index, hero->level, hero->class_id);
               !reason.empty()) {
        game().message(reason);
    }
    hover_ended.emit();
}

// The shop pays the item's own value, not its buying price.
void InventoryWindow::sell_at(int index) {
    // Relies on click_bag() having checked both the hero and the index; neither is checked again
    // here.
    Player& hero = *player.get();
    if (bag_item(index)->locked) {
        game().message("Món đồ đang bị khóa (chuột phải để mở khóa).");
        return;
    }
    // Takes the record out of the bag first and keeps it, because the price and the name are still
    // needed once the entry is gone.
    const std::optional<ItemRecord> item = hero.inventory->remove_at(index);
    hero.add_gold(item->value);
    game().message(engine::format("Đã bán %s  +%d vàng", {ItemDB::display_name(*item), item->value}));
}

// A locked item is refused by sell_at() and passed over by sell_junk().
void InventoryWindow::right_click_bag(int index) {
    Player* hero = player.get();
    if (!hero || !bag_item(index)) return;
    hero->inventory->toggle_lock(index);
    game().sfx("ui_move", 0.0);
}

void InventoryWindow::click_worn(ItemSlot slot) {
    Player* hero = player.get();
    if (!hero) return;
    if (std::string reason = hero->inventory->unequip(slot); !reason.empty()) game().message(reason);
    hover_ended.emit();
}

void InventoryWindow::sort() {
    if (Player* hero = player.get()) hero->inventory->sort_items();
}

void InventoryWindow::equip_best() {
    Player* hero = player.get();
    if (!hero) return;
    // Returns how many pieces were changed, which picks the message. The combat power shown is
    // read afterwards, so it already counts the new items.
    const int n = hero->inventory->auto_equip(hero->level, hero->class_id);
    if (n > 0) {
        game().message(engine::format("Đã thay %d món tốt hơn. Lực chiến: %d", {n, hero->combat_power()}));
        game().sfx("item", 0.0);
    } else {
        game().message("Đang mặc đồ tốt nhất rồi.");
        game().sfx("ui_cancel", 0.0);
    }
}

// From the last item to the first, so the indexes ahead stay valid.
int InventoryWindow::sell_junk() {
    Player* hero = player.get();
    if (!hero) return 0;
    Inventory& inv = *hero->inventory;
    int sold = 0;
    int64_t total = 0;
    // With junk at 2 and 5, removing 5 first leaves 2 where it was; removing 2 first would move
    // the other to 4.
    for (int i = static_cast<int>(inv.items.size()) - 1; i >= 0; --i) {
        if (!is_junk(inv.items[static_cast<size_t>(i)])) continue;
        total += inv.remove_at(i)->value;
        ++sold;
    }
    if (sold == 0) {
        game().message("Không có đồ rác để bán.");
        return 0;
    }
    // Paid once for the whole batch, so there is one gold change, one sound and one message
    // however many items went.
    hero->add_gold(total);
    game().sfx("coin", 0.0);
    game().message(engine::format("Đã bán %d món đồ rác  +%d vàng", {sold, total}));
    return sold;
}

}  // namespace lomavia
