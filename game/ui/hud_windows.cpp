// The HUD's window manager: the windows row, the item tooltip, opening and
// closing windows by their keys and the menu grid, and what the open
// windows block. Windows of the table not built yet are left out; requests
// for them are ignored.
#include <string_view>

#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/ui/center_container.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/hbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/ui/admin_panel.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/inventory_window.hpp"
#include "game/ui/item_tooltip.hpp"
#include "game/ui/menu_grid.hpp"
#include "game/ui/shop_window.hpp"
#include "game/ui/touch_controls.hpp"

namespace lomavia {

// clang-format off
const std::array<Hud::WindowEntry, 12> Hud::WINDOWS = {{
    {.field = "challenges",    .takes_pointer = true, .blocks_input = true},
    {.field = "pets",          .toggle_id = "pets",         .action = "pets",          .takes_pointer = true},
    {.field = "souls",         .toggle_id = "soul",         .action = "soul",          .takes_pointer = true},
    {.field = "guild",         .toggle_id = "guild",        .action = "guild",         .takes_pointer = true, .blocks_input = true},
    {.field = "world_map",     .toggle_id = "world_map",    .action = "world_map"},
    {.field = "achievements",  .toggle_id = "achievements", .action = "achievements"},
    {.field = "forge"},
    {.field = "daily_window",  .toggle_id = "daily",        .action = "daily"},
    {.field = "skill_window",  .toggle_id = "skills",       .action = "skills_window"},
    {.field = "bestiary",      .toggle_id = "bestiary",     .action = "bestiary"},
    {.field = "season_window", .toggle_id = "season",       .action = "season"},
    {.field = "rank_window",   .toggle_id = "ranking",      .action = "ranking"},
}};
// clang-format on

GameWindow* Hud::window(std::string_view field) const {
    const auto it = windows_.find(field);
    return it == windows_.end() ? nullptr : it->second;
}

const Hud::WindowEntry* Hud::entry_for_toggle(std::string_view toggle_id) const {
    for (const WindowEntry& e : WINDOWS)
        if (!e.toggle_id.empty() && e.toggle_id == toggle_id) return &e;
    return nullptr;
}

// One centred row, 12 px between windows (only shown windows take room),
// under the dialogue layer.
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
    for (const WindowEntry& entry : WINDOWS) {
        std::unique_ptr<GameWindow> made = make_window(entry.field);
        if (!made) continue;
        made->player = player;
        made->set_visible(false);
        windows_.emplace(std::string(entry.field), row->add_child(std::move(made)));
    }
    root->add_child(std::move(layer));
    menu->window_requested.connect(this, [this](std::string_view which) { toggle_window(which); });
}

// Over the dialogue box too, so the item it explains is never hidden.
void Hud::build_tooltip() {
    tooltip = root->add_child(std::make_unique<ItemTooltip>());
    inventory->hovered.connect(this, [this](const ItemRecord& item, const ItemRecord* compare) {
        if (const Player* hero = player.get()) tooltip->show_item(item, compare, *hero);
    });
    inventory->hover_ended.connect(this, [this] { tooltip->set_visible(false); });
    shop->hovered.connect(this, [this](const ItemRecord& item, const ItemRecord* compare) {
        if (const Player* hero = player.get()) tooltip->show_item(item, compare, *hero);
    });
    shop->hover_ended.connect(this, [this] { tooltip->set_visible(false); });
}

// After the rule that lets the pointer through the HUD.
void Hud::windows_take_pointer() {
    inventory->take_pointer();
    shop->take_pointer();
    for (const WindowEntry& entry : WINDOWS)
        if (GameWindow* w = window(entry.field); w && entry.takes_pointer) w->take_pointer();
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
    if (which == "inventory") {
        if (!inventory) return;
        const bool was_open = inventory->is_visible();
        close_windows();
        if (!was_open) show_inventory(false);
        return;
    }
    const WindowEntry* entry = entry_for_toggle(which);
    GameWindow* target = entry ? window(entry->field) : nullptr;
    if (!target) return;
    const bool was_open = target->is_visible();
    close_windows();
    if (!was_open) target->open();
}

void Hud::open_window(std::string_view field) {
    GameWindow* target = window(field);
    if (!target) return;
    close_windows();
    target->open();
}

bool Hud::windows_visible() const {
    if ((inventory && inventory->is_visible()) || (shop && shop->is_visible())) return true;
    for (const auto& [field, w] : windows_)
        if (w->is_visible()) return true;
    return false;
}

bool Hud::input_blocking_window_visible() const {
    if (shop && shop->is_visible()) return true;
    for (const WindowEntry& entry : WINDOWS)
        if (GameWindow* w = window(entry.field); w && entry.blocks_input && w->is_visible()) return true;
    return false;
}

void Hud::hide_windows() {
    if (!inventory) return;
    inventory->set_visible(false);
    inventory->shop_mode = false;
    shop->set_visible(false);
    for (const auto& [field, w] : windows_) w->set_visible(false);
    tooltip->set_visible(false);
}

// While a text entry anywhere has the keyboard, letters are text, not
// hotkeys (the tree keeps its keys from the actions as well).
bool Hud::typing() const {
    const engine::Gui* g = engine::Gui::of(const_cast<Hud*>(this)->get_tree());
    return g && g->typing_focus();
}

// `close` closes the open windows (the pause menu opens only when none is);
// the window keys toggle their windows; the inventory key opens the
// inventory beside any open window, selling while a shop is open.
void Hud::handle_window_keys(const engine::InputMap& input) {
    if (!inventory) return;
    if (input.is_action_just_pressed("close") && windows_visible()) {
        close_windows();
        return;
    }
    if (typing()) return;
    for (const WindowEntry& entry : WINDOWS) {
        if (entry.action.empty() || !input.is_action_just_pressed(entry.action)) continue;
        toggle_window(entry.toggle_id);
        return;
    }
    if (!input.is_action_just_pressed("inventory")) return;
    if (inventory->is_visible()) {
        close_windows();
    } else {
        show_inventory(shop->is_visible());
    }
}

std::vector<engine::Control*> Hud::open_panels() const {
    std::vector<engine::Control*> panels;
    for (engine::Control* panel : {static_cast<engine::Control*>(dialog), static_cast<engine::Control*>(shop),
                                   static_cast<engine::Control*>(inventory)})
        if (panel && panel->is_visible_in_tree()) panels.push_back(panel);
    for (const WindowEntry& entry : WINDOWS)
        if (GameWindow* w = window(entry.field); w && w->is_visible_in_tree()) panels.push_back(w);
    if (admin && admin->is_visible_in_tree()) panels.push_back(admin);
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
    // Touches come in window pixels; the panels are placed in interface units.
    const engine::Vector2 at = engine::CanvasRenderer::screen_to_interface({event.x, event.y});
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
    if (admin->is_visible()) {
        toggle_admin();
        return;
    }
    TouchControls::send_action("close", true);
    TouchControls::send_action("close", false);
}

}  // namespace lomavia
