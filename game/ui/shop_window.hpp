#pragma once
// The buying side of an NPC shop: the owner's name, the hero's gold, and
// rows of goods, each with its icon, name, a line under it and a buy
// button. The potion seller sells health and mana potions without end; the
// smith sells eight pieces of gear made fresh for the hero at every
// opening, each gone once bought. Bag items are sold through the inventory
// window beside it in shop mode.
//
//   auto window = std::make_unique<ShopWindow>();
//   window->player = hero;                      // before it enters the tree
//   shop->open("shop_gear", "Thợ Rèn Hùng");
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/panel_container.hpp"
#include "game/data/item_record.hpp"

namespace engine {
class Button;
class Label;
class VBoxContainer;
}  // namespace engine

namespace lomavia {

class Player;

class ShopWindow : public engine::PanelContainer {
  public:
    struct Offer {
        std::string type;  // potion_hp, potion_mp or item
        std::string name;
        std::string desc;  // potions only
        int64_t price = 0;
        std::optional<ItemRecord> item;  // gear only
    };

    static constexpr float MIN_WIDTH = 360.0f;
    static constexpr float ICON_SIZE = 40.0f;
    static constexpr float SCROLL_RESERVE = 80.0f;
    static constexpr int64_t POTION_PRICE = 15;
    static constexpr int64_t GEAR_PRICE_FACTOR = 3;
    static constexpr double UNCOMMON_CHANCE = 0.3;
    static constexpr engine::Color GOLD_COLOR{1.0f, 0.86f, 0.4f};
    // The smith's slots; the second weapon becomes an off-hand for a
    // class that may hold a shield.
    static constexpr std::array<ItemSlot, 8> GEAR_SLOTS = {
        ItemSlot::weapon, ItemSlot::weapon, ItemSlot::head,     ItemSlot::chest,
        ItemSlot::gloves, ItemSlot::boots,  ItemSlot::necklace, ItemSlot::ring};

    ShopWindow();

    // Set before the window enters the tree.
    engine::NodeRef<Player> player;

    // The pointer entered a gear icon; `compare` is the worn piece of its slot.
    engine::Signal<const ItemRecord&, const ItemRecord*> hovered;
    engine::Signal<> hover_ended;

    // New stock for the shop kind (shop_potion, else gear), rows rebuilt, shown.
    void open(std::string_view kind, const std::string& owner_name);
    // Buys offer `index`: false (with its message) when gold is short or the
    // bag is full.
    bool buy(int index);

    // The goods of a shop kind for this hero, in display order.
    static std::vector<Offer> make_stock(std::string_view kind, const Player& hero);

    const std::vector<Offer>& stock() const { return stock_; }
    engine::Label* title() const { return title_; }
    engine::Label* gold_label() const { return gold_; }
    // The icon slot and the buy button of row `index` (null outside the rows).
    engine::Button* icon_slot(int index) const;
    engine::Button* buy_button(int index) const;

    // After the HUD let the pointer through its controls: the window and
    // its scroll box (for the wheel) take it again.
    void take_pointer();

    void _process(double delta) override;

  private:
    void rebuild();
    std::unique_ptr<engine::Control> make_row(int index);
    void show_gold();

    std::vector<Offer> stock_;
    std::vector<engine::Button*> icons_;
    std::vector<engine::Button*> buttons_;
    engine::Label* title_ = nullptr;
    engine::Label* gold_ = nullptr;
    engine::VBoxContainer* rows_ = nullptr;
    engine::Control* scroll_ = nullptr;
};

}  // namespace lomavia
