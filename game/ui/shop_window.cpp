/*
 * Builds the shop panel once, then fills it with goods at each opening and carries out purchases.
 * open() makes the stock for the hero, rebuild() turns it into rows through make_row(), and a
 * row's button calls buy(), which hands over the goods, takes the gold and refreshes what is
 * shown. stock_, icons_ and buttons_ run in parallel: an index means the same offer in all three,
 * so a change to the stock needs a rebuild. The player reference must be set before open(), since
 * without a hero no stock is made.
 */
#include "game/ui/shop_window.hpp"

#include "engine/core/rng.hpp"
#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/art/pixel_art.hpp"
#include "game/art/rgba_color.hpp"
#include "game/core/game.hpp"
#include "game/data/item_db.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/auto_scroll.hpp"
#include "game/ui/item_glow.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr std::string_view POTION_KIND = "shop_potion";
constexpr int TITLE_FONT = 18;
constexpr int GOLD_FONT = 14;
constexpr int NAME_FONT = 14;
constexpr int LINE_FONT = 12;
constexpr int BUTTON_FONT = 13;

// The type steers more than the list: buy() picks the potion counter by it and make_row() builds
// the icon key from it, so potion_hp needs a picture named icon_potion_hp.
ShopWindow::Offer potion(std::string type, std::string name, std::string desc) {
    return {.type = std::move(type),
            .name = std::move(name),
            .desc = std::move(desc),
            .price = ShopWindow::POTION_PRICE,
            .item = std::nullopt};
}

}  // namespace

ShopWindow::ShopWindow() : PanelContainer("ShopWindow") {
    set_style(UIStyle::panel_style());
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    // The raw pointers taken from the column stay valid when it is handed to the scroll box,
    // because only the unique_ptr moves, not the nodes.
    auto column = std::make_unique<engine::VBoxContainer>("Column");
    column->set_separation(8);
    title_ = column->add_child(UIStyle::label("", TITLE_FONT, UIStyle::ACCENT));
    gold_ = column->add_child(UIStyle::label("", GOLD_FONT, GOLD_COLOR));
    rows_ = column->add_child(std::make_unique<engine::VBoxContainer>("Rows"));
    rows_->set_separation(6);
    column->add_child(UIStyle::label("Nhấn vào đồ trong túi để bán.  Esc: đóng", LINE_FONT, UIStyle::MUTED));
    scroll_ = add_child(AutoScroll::wrap(std::move(column), SCROLL_RESERVE));
}

void ShopWindow::take_pointer() {
    mouse_filter = engine::MouseFilter::stop;
    scroll_->mouse_filter = engine::MouseFilter::stop;
}

std::vector<ShopWindow::Offer> ShopWindow::make_stock(std::string_view kind, const Player& hero) {
    if (kind == POTION_KIND)
        return {potion("potion_hp", "Bình máu", "Hồi 40% HP  (phím Q)"),
                potion("potion_mp", "Bình mana", "Hồi 50% MP  (phím R)")};
    std::vector<Offer> stock;
    // A copy, as the swap below depends on the hero's class: a shield class gets weapon, off_hand,
    // head and so on, the others two weapons.
    std::array<ItemSlot, GEAR_SLOTS.size()> slots = GEAR_SLOTS;
    if (ItemDB::may_hold_shield(hero.class_id)) slots[1] = ItemSlot::off_hand;
    for (ItemSlot slot : slots) {
        const int rarity = engine::global_rng().randf() < UNCOMMON_CHANCE ? 1 : 0;
        ItemRecord item = ItemDB::generate(hero.level, slot, hero.class_id, rarity);
        const int64_t price = item.value * GEAR_PRICE_FACTOR;
        // Initialisers run in the order written, so the name is copied before the item is moved
        // away. An item worth 20 costs 60.
        stock.push_back(
            {.type = "item", .name = item.name, .desc = {}, .price = price, .item = std::move(item)});
    }
    return stock;
}

void ShopWindow::open(std::string_view kind, const std::string& owner_name) {
    title_->set_text(owner_name);
    // Without a hero the stock from the last opening stays and is listed again.
    if (const Player* hero = player.get()) stock_ = make_stock(kind, *hero);
    rebuild();
    show_gold();
    set_visible(true);
}

engine::Button* ShopWindow::icon_slot(int index) const {
    return index >= 0 && index < static_cast<int>(icons_.size()) ? icons_[static_cast<size_t>(index)]
                                                                 : nullptr;
}

engine::Button* ShopWindow::buy_button(int index) const {
    return index >= 0 && index < static_cast<int>(buttons_.size()) ? buttons_[static_cast<size_t>(index)]
                                                                   : nullptr;
}

void ShopWindow::_process(double /*delta*/) {
    // Bag sales change the gold without passing through buy(), so the label is written anew each
    // frame while shown.
    if (is_visible_in_tree()) show_gold();
}

void ShopWindow::show_gold() {
    if (const Player* hero = player.get()) gold_->set_text(engine::format("Vàng của bạn: %d", {hero->gold}));
}

// The old rows may be mid-press (a buy rebuilds them): they are kept alive
// until the next frame.
void ShopWindow::rebuild() {
    rows_->clear_children();
    // These point at widgets of the rows just cleared, so they are emptied too and refilled by
    // make_row() in stock order.
    icons_.clear();
    buttons_.clear();
    for (int i = 0; i < static_cast<int>(stock_.size()); ++i) rows_->add_child(make_row(i));
}

std::unique_ptr<engine::Control> ShopWindow::make_row(int index) {
    const Offer& offer = stock_[static_cast<size_t>(index)];
    auto row = std::make_unique<engine::HBoxContainer>("Offer");
    row->set_separation(10);
    engine::Button* icon = row->add_child(UIStyle::slot(ICON_SIZE));
    auto* text = row->add_child(std::make_unique<engine::VBoxContainer>("Text"));
    text->set_h_size_flags(engine::SizeFlags::expand_fill);
    if (const ItemRecord* item = offer.item ? &*offer.item : nullptr) {
        icon->set_icon(PixelArt::texture(ItemDB::icon_key(*item)));
        UIStyle::set_slot_color(*icon, to_color(ItemDB::rarity_color(*item)));
        ItemGlow::attach(*icon, item);
        text->add_child(UIStyle::label(offer.name, NAME_FONT, to_color(ItemDB::rarity_color(*item))));
        text->add_child(
            UIStyle::label(engine::format("%s • Cấp %d", {ItemDB::slot_name(item->slot), item->level}),
                           LINE_FONT, UIStyle::MUTED));
        // The index is captured, not the offer, because an erase moves the offers in the vector.
        // An old row can outlive its offer for a moment, so hero, index and item are checked again
        // on each hover.
        icon->mouse_entered.connect(icon, [this, index] {
            const Player* hero = player.get();
            if (!hero || index >= static_cast<int>(stock_.size()) || !stock_[static_cast<size_t>(index)].item)
                return;
            const ItemRecord& item = *stock_[static_cast<size_t>(index)].item;
            hovered.emit(item, hero->inventory->worn(item.slot));
        });
        icon->mouse_exited.connect(icon, [this] { hover_ended.emit(); });
    } else {
        icon->set_icon(PixelArt::texture("icon_" + offer.type));
        text->add_child(UIStyle::label(offer.name, NAME_FONT));
        text->add_child(UIStyle::label(offer.desc, LINE_FONT, UIStyle::MUTED));
    }
    engine::Button* buy_btn =
        row->add_child(UIStyle::button(engine::format("Mua  %d", {offer.price}), BUTTON_FONT));
    buy_btn->pressed.connect(buy_btn, [this, index] { buy(index); });
    icons_.push_back(icon);
    buttons_.push_back(buy_btn);
    return row;
}

bool ShopWindow::buy(int index) {
    Player* hero = player.get();
    if (!hero || index < 0 || index >= static_cast<int>(stock_.size())) return false;
    // A copy, since after the erase below a reference would no longer name this offer, while its
    // price and name are still needed.
    const Offer offer = stock_[static_cast<size_t>(index)];
    if (hero->gold < offer.price) {
        game().message(engine::format("Không đủ vàng (cần %d).", {offer.price}));
        return false;
    }
    if (offer.type == "potion_hp") {
        ++hero->hp_potions;
    } else if (offer.type == "potion_mp") {
        ++hero->mp_potions;
    } else {
        // The bag takes the item before any gold is paid, so a full bag costs nothing and the
        // offer stays in the shop.
        if (!offer.item || !hero->inventory->add(*offer.item)) {
            game().message("Túi đồ đã đầy.");
            return false;
        }
        stock_.erase(stock_.begin() + index);
        rebuild();
        // The hovered row is being replaced, so the end of the hover is sent here rather than left
        // to the icon's own exit signal.
        hover_ended.emit();
    }
    // A purchase is spending, not earning: the earned-gold records stay.
    hero->gold -= offer.price;
    show_gold();
    game().message(engine::format("Đã mua %s  -%d vàng", {offer.name, offer.price}));
    return true;
}

}  // namespace lomavia
