/*
 * Fills and places the floating panel that describes one item. show_item does the work once per
 * item: it gathers the hero's set count, builds the left and right texts, adds the coloured
 * special lines and shrinks the panel to fit. From then on _process only moves the panel after the
 * pointer until it is hidden. left_text and right_text just build strings and touch no node.
 */
#include "game/ui/item_tooltip.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/art/rgba_color.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/item_db.hpp"
#include "game/data/item_effect_db.hpp"
#include "game/data/stat_defs.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

// The minimum width gives the text a fixed measure to wrap at; the height is left to the content.
std::unique_ptr<engine::Label> wrapped(int font_size, float width) {
    auto label = UIStyle::label("", font_size);
    label->set_autowrap(true);
    label->set_custom_minimum_size({width, 0.0f});
    return label;
}

// The newline is added only once there is text, so empty strings at the front vanish while later
// ones become blank lines. right_text relies on this: without a set or comparison its list starts
// with an empty string, yet the price lands on the first line.
std::string join(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += (out.empty() ? "" : "\n") + line;
    return out;
}

// Gems fill the sockets from the first one on: three sockets and one gem give the gem's name and
// two empty marks. Gems beyond the socket count are not listed.
std::string sockets_line(const ItemRecord& item) {
    const int sockets = GemDB::socket_count(item);
    std::string line = "Lỗ khảm: ";
    for (int i = 0; i < sockets; ++i) {
        if (i > 0) line += ", ";
        const bool filled = i < static_cast<int>(item.gems.size());
        line += filled ? GemDB::display_name(item.gems[static_cast<size_t>(i)]) : std::string("[trống]");
    }
    return line;
}

// The set line's own text starts with "(pieces) ".
std::string set_line(const SetTooltipLine& line) {
    // Cuts the prefix because the piece count is printed again in this line's own format: "(2)
    // abc" becomes "abc". Text without the marker is used whole.
    const size_t cut = line.text.find(") ");
    const std::string rest = cut == std::string::npos ? line.text : line.text.substr(cut + 2);
    return engine::format("%s %d món: %s", {line.reached ? "✔" : "·", line.pieces, rest});
}

// Differences are the hovered item minus the worn one, so 12 against 15 gives -3, a loss from
// swapping.
std::vector<std::string> comparison(const ItemRecord& item, const ItemRecord& compare) {
    const StatList mine = ItemDB::effective_stats(item);
    const StatList worn = ItemDB::effective_stats(compare);
    std::vector<std::string> lines;
    for (size_t i = 0; i < STAT_COUNT; ++i) {
        const Stat s = stat_at(i);
        const double d = mine.get(s) - worn.get(s);
        // Equal stats add no line; if all are equal the list is empty and right_text leaves out
        // the heading as well.
        if (d == 0.0) continue;
        const std::string_view key = stat_key(s);
        lines.push_back(StatDefs::format_value(key, d, true) + " " +
                        std::string(StatDefs::display_name(key)));
    }
    return lines;
}

}  // namespace

// The children belong to the tree; the members are plain pointers to those that show_item refills.
// The panel ignores the pointer so that it cannot take the hover from the slot under it, and it
// stays hidden until the first item.
ItemTooltip::ItemTooltip() : PanelContainer("ItemTooltip") {
    set_style(UIStyle::panel_style());
    mouse_filter = engine::MouseFilter::ignore;
    auto* column = add_child(std::make_unique<engine::VBoxContainer>("Column"));
    title_ = column->add_child(UIStyle::label("", TITLE_FONT));
    auto* row = column->add_child(std::make_unique<engine::HBoxContainer>("Row"));
    row->set_separation(16);
    left_ = row->add_child(UIStyle::label("", LINE_FONT));
    auto* right_column = row->add_child(std::make_unique<engine::VBoxContainer>("Right"));
    specials_ = right_column->add_child(std::make_unique<engine::VBoxContainer>("Specials"));
    specials_->set_separation(1);
    right_ = right_column->add_child(wrapped(LINE_FONT, RIGHT_WIDTH));
    set_visible(false);
}

std::string ItemTooltip::left_text(const ItemRecord& item) {
    std::vector<std::string> lines{engine::format(
        "%s  •  %s  •  Cấp %d", {ItemDB::slot_name(item.slot), ItemDB::rarity_name(item), item.level})};
    if (item.slot == ItemSlot::weapon) {
        const std::string_view owner = ItemDB::class_for_weapon(item.kind);
        lines.push_back(engine::format("Dành cho: %s%s", {owner.empty() ? std::string_view("?") : owner,
                                                          item.two_handed ? "  (hai tay)" : ""}));
    } else if (item.slot == ItemSlot::off_hand) {
        lines.emplace_back("Dành cho: Chiến Binh, Hộ Vệ");
    }
    lines.emplace_back("");
    lines.push_back(ItemDB::describe_stats(item));
    if (const int n = ItemDB::enhance_level(item); n > 0) {
        // Rounded rather than cut off, since a product such as 28.9999 would otherwise print as
        // 28.
        const int pct = static_cast<int>(std::lround(ItemDB::ENHANCE_STAT_PER_LEVEL * 100.0 * n));
        lines.push_back(engine::format("(Cường hóa +%d: +%d%% chỉ số gốc)", {n, pct}));
    }
    if (GemDB::socket_count(item) > 0) lines.push_back(sockets_line(item));
    return join(lines);
}

std::string ItemTooltip::right_text(const ItemRecord& item, const ItemRecord* compare, int pieces_worn,
                                    int hero_level) {
    std::vector<std::string> lines;
    if (item.rarity >= ItemDB::SET_MIN_RARITY) {
        lines.push_back(ItemDB::set_tooltip_header(item.rarity, pieces_worn));
        for (const SetTooltipLine& line : ItemDB::set_tooltip_lines(item.rarity, pieces_worn))
            lines.push_back(set_line(line));
    }
    // Null means there is nothing to compare with; an equal record is skipped because its
    // differences would all be zero.
    if (compare && !(*compare == item)) {
        const std::vector<std::string> diff = comparison(item, *compare);
        if (!diff.empty()) {
            lines.emplace_back("");
            lines.emplace_back("So với đồ đang mặc:");
            lines.insert(lines.end(), diff.begin(), diff.end());
        }
    }
    lines.emplace_back("");
    lines.push_back(engine::format("Giá bán: %d vàng", {item.value}));
    // Appears only while the hero is below the item's level; at the exact level there is no
    // warning.
    if (hero_level < item.level) lines.push_back(engine::format("Cần cấp %d!", {item.level}));
    return join(lines);
}

// Neither the item nor the compared piece is remembered, so a change to either needs another call.
// The texts must be set before the final resize, which measures them. The position is left to
// _process.
void ItemTooltip::show_item(const ItemRecord& item, const ItemRecord* compare, const Player& hero) {
    title_->set_text(ItemDB::display_name(item));
    title_->set_font_color(to_color(ItemDB::rarity_color(item)));
    left_->set_text(left_text(item));
    // The rarity is the index into the set counts, clamped to 0 to 11. The same count feeds the
    // special lines and the set lines, so both describe the same number of worn pieces.
    const int pieces = hero.inventory->set_counts()[static_cast<size_t>(std::clamp(item.rarity, 0, 11))];
    for (engine::Node* child : specials_->get_children()) specials_->remove_child(child);
    for (const TooltipLine& line : ItemEffectDB::tooltip_lines(item, pieces)) {
        engine::Label* label = specials_->add_child(wrapped(LINE_FONT, RIGHT_WIDTH));
        label->set_text(line.text);
        label->set_font_color(to_color(line.color));
    }
    specials_->set_visible(specials_->get_child_count() > 0);
    right_->set_text(right_text(item, compare, pieces, hero.level));
    set_visible(true);
    // Shrunk to the new content.
    set_size(get_combined_minimum_size());
}

// Sits below and right of the pointer unless that would cross the screen's far edge. For example,
// with a pointer gap of 16, an edge gap of 8, a 1280 wide screen and a 300 wide panel, a pointer
// at 1000 gives the smaller of 1016 and 972. It uses the current size, so show_item has to resize
// first.
void ItemTooltip::follow(engine::Vector2 pointer, engine::Vector2 screen) {
    const engine::Vector2 size = get_size();
    set_position({std::min(pointer.x + POINTER_GAP, screen.x - size.x - EDGE_GAP),
                  std::min(pointer.y + POINTER_GAP, screen.y - size.y - EDGE_GAP)});
}

// Every frame while shown, so it keeps up with the pointer (which moves in
// window pixels, while the panel is placed in interface units).
void ItemTooltip::_process(double /*delta*/) {
    if (!is_visible()) return;
    const engine::InputVector p = get_tree()->input().mouse_position();
    // The limits are the HUD's own constants, in the same interface units as the converted
    // pointer.
    follow(engine::CanvasRenderer::screen_to_interface({p.x, p.y}), {Hud::SCREEN_W, Hud::SCREEN_H});
}

}  // namespace lomavia
