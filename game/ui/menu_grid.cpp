/*
 * Builds one button per row of a fixed table and turns a press into a window_requested signal
 * carrying that row's window id; opening the window is left to the listener. The captions include
 * the current key names, so they are written once during construction and again on each
 * keys_changed from the game.
 */
#include "game/ui/menu_grid.hpp"

#include <algorithm>
#include <string>

#include "engine/core/text_format.hpp"
#include "game/core/game.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

// The order here is the order on screen: eleven entries in five columns fill rows of 5, 5 and 1.
// It is also the order of buttons_, which refresh_keys relies on.
const std::array<MenuEntry, 11> MenuGrid::ENTRIES = {{
    {.caption = "Túi đồ", .window = "inventory", .hover = "Túi đồ & trang bị", .action = "inventory"},
    {.caption = "Kỹ năng", .window = "skills", .hover = "Nâng cấp kỹ năng", .action = "skills_window"},
    {.caption = "Bản đồ", .window = "world_map", .hover = "Bản đồ thế giới", .action = "world_map"},
    {.caption = "Ngày", .window = "daily", .hover = "Nhiệm vụ hằng ngày", .action = "daily"},
    {.caption = "Mùa", .window = "season", .hover = "Hành Trình Mùa", .action = "season"},
    {.caption = "Thú", .window = "pets", .hover = "Thú sủng", .action = "pets"},
    {.caption = "Võ hồn", .window = "soul", .hover = "Võ hồn", .action = "soul"},
    {.caption = "Bang", .window = "guild", .hover = "Bang hội", .action = "guild"},
    {.caption = "Thành tựu",
     .window = "achievements",
     .hover = "Thành tựu & danh hiệu",
     .action = "achievements"},
    {.caption = "Sổ tay", .window = "bestiary", .hover = "Sổ tay quái vật", .action = "bestiary"},
    {.caption = "BXH", .window = "ranking", .hover = "Bảng xếp hạng", .action = "ranking"},
}};

MenuGrid::MenuGrid() : Control("MenuGrid") {
    set_custom_minimum_size({COLUMN_WIDTH, 0.0f});
    grid_ = add_child(std::make_unique<engine::GridContainer>(COLUMNS, "Grid"));
    grid_->set_h_separation(GAP);
    grid_->set_v_separation(GAP);
    for (const MenuEntry& entry : ENTRIES) {
        engine::Button* button = grid_->add_child(UIStyle::button(std::string(entry.caption), FONT_SIZE));
        button->set_custom_minimum_size({BUTTON_W, BUTTON_H});
        button->tooltip_text = std::string(entry.hover);
        // The view points at a string literal from the table, so the lambda may keep it without
        // copying the text.
        const std::string_view window = entry.window;
        button->pressed.connect(button, [this, window] { window_requested.emit(window); });
        buttons_.push_back(button);
    }
    // Has to come before the grid is measured, as the key names can make buttons wider than
    // BUTTON_W.
    refresh_keys();
    // The grid stands against the right edge of its column, on the bottom.
    const engine::Vector2 size = grid_->get_combined_minimum_size();
    // Five buttons of 70 with four gaps of 4 need at least 366, so the grid's width wins over the
    // 320 of COLUMN_WIDTH.
    set_custom_minimum_size({std::max(COLUMN_WIDTH, size.x), size.y});
    grid_->set_anchors_and_offsets_preset(engine::LayoutPreset::bottom_right);
    // Longer key names after a rebind widen the grid to the left and keep its right edge in place.
    grid_->set_h_grow_direction(engine::GrowDirection::begin);
    grid_->set_v_grow_direction(engine::GrowDirection::begin);
    game().keys_changed.connect(this, [this] { refresh_keys(); });
}

// Pairs buttons_[i] with ENTRIES[i], so buttons must be added in table order, one for each entry.
void MenuGrid::refresh_keys() {
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->set_text(engine::format(
            "%s %s", {ENTRIES[i].caption, Game::key_name(game().main_key(ENTRIES[i].action))}));
}

}  // namespace lomavia
