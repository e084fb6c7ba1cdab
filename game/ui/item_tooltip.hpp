#pragma once
// The panel that explains an item under the pointer: its name in its rarity
// colour, its slot, rarity, level, class and stats on the left, its special
// lines and set lines, the difference to the worn piece of its slot, its
// selling price and a level warning on the right. The HUD fills it when an
// item window reports a hovered item and keeps it beside the pointer.
#include <string>

#include "engine/ui/panel_container.hpp"
#include "game/data/item_record.hpp"

namespace engine {
class Label;
class VBoxContainer;
}  // namespace engine

namespace lomavia {

class Player;

class ItemTooltip : public engine::PanelContainer {
  public:
    static constexpr int TITLE_FONT = 16;
    static constexpr int LINE_FONT = 13;
    static constexpr float RIGHT_WIDTH = 430.0f;
    static constexpr float POINTER_GAP = 18.0f;
    static constexpr float EDGE_GAP = 4.0f;

    ItemTooltip();

    // Fills the panel for `item` worn or carried by `hero` and shows it;
    // `compare` is the worn piece of the item's slot (null: no comparison).
    void show_item(const ItemRecord& item, const ItemRecord* compare, const Player& hero);
    // Beside the pointer, kept EDGE_GAP px inside a screen of `screen` size.
    void follow(engine::Vector2 pointer, engine::Vector2 screen);

    static std::string left_text(const ItemRecord& item);
    static std::string right_text(const ItemRecord& item, const ItemRecord* compare, int pieces_worn,
                                  int hero_level);

    engine::Label* title() const { return title_; }
    engine::Label* left() const { return left_; }
    engine::Label* right() const { return right_; }
    engine::VBoxContainer* specials() const { return specials_; }

    void _process(double delta) override;

  private:
    engine::Label* title_ = nullptr;
    engine::Label* left_ = nullptr;
    engine::Label* right_ = nullptr;
    engine::VBoxContainer* specials_ = nullptr;
};

}  // namespace lomavia
