// The HUD's window manager: the windows row, the item tooltip, opening and
// closing windows by their keys and the menu grid, and what the open
// windows block. Of the game's windows only the shop and the inventory
// exist so far; requests for the others are ignored.
#include <string_view>

#include "engine/core/scene_tree.hpp"
#include "engine/ui/center_container.hpp"
#include "engine/ui/hbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/inventory_window.hpp"
#include "game/ui/item_tooltip.hpp"
#include "game/ui/menu_grid.hpp"
#include "game/ui/shop_window.hpp"
#include "game/ui/touch_controls.hpp"

namespace lomavia {

// One centred row, 12 px between windows (only shown windows take room),
// under the dialogue layer; the tooltip over the row.
void Hud::build_windows() {
    auto layer = std::make_unique<engine::Control>("WindowLayer");
    layer->mouse_filter = engine::MouseFilter::ignore;
    layer->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    auto* centre = layer->add_child(std::make_unique<engine::CenterContainer>("Centre"));
    centre->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    auto* row = centre->add_child(std::make_unique<engine::HBoxContainer>("WindowRow"));
    row->set_separation(WINDOW_GAP);
    auto shop_window = std::make_unique<ShopWindow>();
    shop_window->player = player;
    shop_window->set_visible(false);
    shop = row->add_child(std::move(shop_window));
    auto window = std::make_unique<InventoryWindow>();
    window->player = player;
    window->set_visible(false);
    inventory = row->add_child(std::move(window));
    tooltip = layer->add_child(std::make_unique<ItemTooltip>());
    root->add_child(std::move(layer));
    inventory->hovered.connect(this, [this](const ItemRecord& item, const ItemRecord* compare) {
        if (const Player* hero = player.get()) tooltip->show_item(item, compare, *hero);
    });
    inventory->hover_ended.connect(this, [this] { tooltip->set_visible(false); });
    shop->hovered.connect(this, [this](const ItemRecord& item, const ItemRecord* compare) {
        if (const Player* hero = player.get()) tooltip->show_item(item, compare, *hero);
    });
    shop->hover_ended.connect(this, [this] { tooltip->set_visible(false); });
    menu->window_requested.connect(this, [this](std::string_view which) { toggle_window(which); });
}

// After the rule that lets the pointer through the HUD.
void Hud::windows_take_pointer() {
    inventory->take_pointer();
    shop->take_pointer();
}

void Hud::show_inventory(bool shop_mode) {
    inventory->shop_mode = shop_mode;
    inventory->set_visible(true);
    inventory->refresh();
}

void Hud::open_shop(std::string_view kind, const std::string& owner_name) {
    if (!shop) return;
    shop->open(kind, owner_name);
    show_inventory(true);
}

void Hud::toggle_window(std::string_view which) {
    if (which != "inventory" || !inventory) return;
    const bool was_open = inventory->is_visible();
    close_windows();
    if (!was_open) show_inventory(false);
}

bool Hud::windows_visible() const {
    return (inventory && inventory->is_visible()) || (shop && shop->is_visible());
}

void Hud::hide_windows() {
    if (!inventory) return;
    inventory->set_visible(false);
    inventory->shop_mode = false;
    shop->set_visible(false);
    tooltip->set_visible(false);
}

// `close` closes the open windows (the pause menu opens only when none is);
// the inventory key opens the inventory beside any open window.
void Hud::handle_window_keys(const engine::InputMap& input) {
    if (!inventory) return;
    if (input.is_action_just_pressed("close") && windows_visible()) {
        close_windows();
        return;
    }
    if (!input.is_action_just_pressed("inventory")) return;
    if (inventory->is_visible()) {
        close_windows();
    } else {
        show_inventory(false);
    }
}

std::vector<engine::Control*> Hud::open_panels() const {
    std::vector<engine::Control*> panels;
    for (engine::Control* panel : {static_cast<engine::Control*>(dialog), static_cast<engine::Control*>(shop),
                                   static_cast<engine::Control*>(inventory)})
        if (panel && panel->is_visible_in_tree()) panels.push_back(panel);
    return panels;
}

bool Hud::outside_open_panels(engine::Vector2 point) const {
    for (const engine::Control* panel : open_panels())
        if (panel->get_global_rect().has_point(point)) return false;
    return true;
}

// A tap (at most TAP_SLOP px of travel) that starts and ends outside every
// open panel closes them through the close action, as the close key would.
void Hud::_unhandled_input(engine::InputEvent& event) {
    if (event.kind != engine::InputKind::touch || !root || !game().touch_mode()) return;
    if (open_panels().empty()) {
        outside_taps_.clear();
        return;
    }
    const engine::Vector2 at{event.x, event.y};
    if (event.pressed) {
        if (outside_open_panels(at)) outside_taps_[event.device] = at;
        return;
    }
    const auto tap = outside_taps_.find(event.device);
    if (tap == outside_taps_.end()) return;
    const engine::Vector2 from = tap->second;
    outside_taps_.erase(tap);
    if ((at - from).length() > TAP_SLOP || !outside_open_panels(at)) return;
    get_tree()->set_input_as_handled();
    TouchControls::send_action("close", true);
    TouchControls::send_action("close", false);
}

}  // namespace lomavia
