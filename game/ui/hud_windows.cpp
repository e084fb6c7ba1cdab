// The HUD's window manager: the windows row, the item tooltip, opening and
// closing windows by their keys and the menu grid, and what the open
// windows block. Of the game's windows only the inventory exists so far;
// requests for the others are ignored.
#include <string_view>

#include "engine/core/scene_tree.hpp"
#include "engine/ui/center_container.hpp"
#include "engine/ui/hbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/inventory_window.hpp"
#include "game/ui/item_tooltip.hpp"
#include "game/ui/menu_grid.hpp"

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
    menu->window_requested.connect(this, [this](std::string_view which) { toggle_window(which); });
}

// After the rule that lets the pointer through the HUD.
void Hud::windows_take_pointer() {
    inventory->mouse_filter = engine::MouseFilter::stop;
}

void Hud::show_inventory(bool shop_mode) {
    inventory->shop_mode = shop_mode;
    inventory->set_visible(true);
    inventory->refresh();
}

void Hud::toggle_window(std::string_view which) {
    if (which != "inventory" || !inventory) return;
    const bool was_open = inventory->is_visible();
    close_windows();
    if (!was_open) show_inventory(false);
}

bool Hud::windows_visible() const {
    return inventory && inventory->is_visible();
}

void Hud::hide_windows() {
    if (!inventory) return;
    inventory->set_visible(false);
    inventory->shop_mode = false;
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

}  // namespace lomavia
