#pragma once
// The hero's equipment and bag: a paper doll of the eleven worn slots under
// a header (title, level, combat power), the sheet of all stats, and the
// 30-cell bag with its tools. A click on a bag item wears it, or sells it in
// shop mode; a right click locks it; a click on a worn slot takes it off.
// Hovering an item asks for its tooltip. The HUD shows it, sets shop_mode
// and calls refresh; it redraws itself whenever the inventory changes.
//
//   auto window = std::make_unique<InventoryWindow>();
//   window->player = hero;          // before it enters the tree
//   window->set_visible(false);
#include <array>
#include <map>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/ui/panel_container.hpp"
#include "game/data/item_record.hpp"
#include "game/data/stat_list.hpp"

namespace engine {
class Button;
class Label;
class ScrollContainer;
}  // namespace engine

namespace lomavia {

class Player;

class InventoryWindow : public engine::PanelContainer {
  public:
    static constexpr int BAG_COLUMNS = 6;
    static constexpr int BAG_ROWS = 5;
    static constexpr float SLOT_SIZE = 44.0f;
    static constexpr int BAG_GAP = 4;
    static constexpr float DOLL_CELL_W = 76.0f;
    static constexpr float HINT_MIN_W = 290.0f;
    // The header's width over the paper doll; longer lines wrap.
    static constexpr float HEADER_W = 220.0f;
    static constexpr engine::Vector2 SHEET_SIZE{270.0f, 430.0f};
    static constexpr engine::Color EMPTY_BORDER{0.3f, 0.31f, 0.4f};
    static constexpr engine::Color TAG_COLOR{1.0f, 0.85f, 0.4f};
    static constexpr engine::Color VALUE_COLOR{1.0f, 0.92f, 0.7f};
    // Two columns of six rows; nothing in the left cell of the last row.
    static const std::array<std::optional<ItemSlot>, 12> LAYOUT;

    InventoryWindow();

    // Set before the window enters the tree.
    engine::NodeRef<Player> player;
    // Beside an open shop: a click sells and the quick-sell button shows.
    bool shop_mode = false;

    // The pointer entered a slot holding `item`; `compare` is the worn piece
    // of its slot for a bag item (null when none, or for a worn item).
    engine::Signal<const ItemRecord&, const ItemRecord*> hovered;
    // The pointer left a slot, or a click changed what the slots hold.
    engine::Signal<> hover_ended;

    // Redraws everything from the hero; nothing when there is no hero.
    void refresh();
    // Sells every unlocked bag item of rarity 0 or 1 without enhancement or
    // gems; the number sold.
    int sell_junk();

    // What the pointer does (also reached by the slots' own input).
    void click_bag(int index);
    void right_click_bag(int index);
    void click_worn(ItemSlot slot);
    void sort();
    void equip_best();

    engine::Button* bag_slot(int index) const { return bag_[static_cast<size_t>(index)]; }
    engine::Button* worn_slot(ItemSlot slot) const { return worn_[static_cast<size_t>(slot)]; }
    engine::Label* header() const { return header_; }
    engine::Label* bag_title() const { return bag_title_; }
    engine::Label* hint() const { return hint_; }
    engine::Button* quick_sell_button() const { return quick_sell_; }
    engine::Label* stat_value(Stat stat) const { return values_[stat_index(stat)]; }
    // The tag of a filled slot ("+3", "KHÓA", "+3 KHÓA"), or null when it has none.
    static engine::Label* tag_of(const engine::Button& slot);

    // After the HUD let the pointer through its controls: the window and its
    // stat sheet's scroll box take it again (the box for the wheel).
    void take_pointer();
    engine::ScrollContainer* sheet_scroll() const { return sheet_scroll_; }

    void _enter_tree() override;
    void _process(double delta) override;

  private:
    std::unique_ptr<engine::Control> build_doll();
    std::unique_ptr<engine::Control> build_sheet();
    std::unique_ptr<engine::Control> build_bag();
    void fill_slot(engine::Button& slot, const ItemRecord* item);
    void refresh_stats();
    void sell_at(int index);
    const ItemRecord* bag_item(int index) const;

    std::array<engine::Button*, SLOT_COUNT> worn_{};
    std::array<engine::Button*, BAG_COLUMNS * BAG_ROWS> bag_{};
    std::array<engine::Label*, STAT_COUNT> values_{};
    engine::Label* header_ = nullptr;
    engine::Label* bag_title_ = nullptr;
    engine::Label* hint_ = nullptr;
    engine::Button* quick_sell_ = nullptr;
    engine::ScrollContainer* sheet_scroll_ = nullptr;
    bool connected_ = false;
};

}  // namespace lomavia
