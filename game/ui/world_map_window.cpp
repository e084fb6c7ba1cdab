/*
 * Lays the maps out as a grid of buttons, one column per chapter, with lines for the portals
 * between them. rebuild empties the chart and fills positions_, boxes_ and box_labels_ from the
 * map table; the chart's draw callback later derives the links from positions_ and the visited
 * list. Clicks end in travel, which relies on the disabled flag make_box gave the button. What the
 * boxes show and allow is therefore as of the last rebuild.
 */
#include "game/ui/world_map_window.hpp"

#include <algorithm>
#include <set>
#include <utility>

#include "engine/core/text_format.hpp"
#include "engine/render/canvas.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/data/enemy_types.hpp"
#include "game/data/map_db.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {
namespace {

constexpr float MARGIN_X = 10.0f;
constexpr float TOP = 34.0f;
constexpr float CANVAS_EXTRA_H = 20.0f;
constexpr float BOX_MARGIN = 4.0f;
constexpr int BOX_FONT = 11;
constexpr int TITLE_FONT = 11;
constexpr int INFO_FONT = 12;
constexpr float TITLE_Y = 6.0f;

// visited() returns a reference, so the case without a hero needs an empty list that outlives the
// call.
const std::vector<std::string> NO_VISITS;

bool in_instance() {
    return game().instance.get() != nullptr;
}

// Gives the middle of the cell's box because the links are drawn between these points; place_boxes
// subtracts half the size again. Column 2, row 0 thus has its left edge at 10 + 2 * COL_W and its
// top edge at 34.
engine::Vector2 cell_centre(int column, int row) {
    return {MARGIN_X + WorldMapWindow::COL_W * static_cast<float>(column) + WorldMapWindow::NODE_SIZE.x / 2,
            TOP + WorldMapWindow::ROW_H * static_cast<float>(row) + WorldMapWindow::NODE_SIZE.y / 2};
}

void style_box(engine::Button& box, engine::Color bg, engine::Color border) {
    using State = engine::Button::State;
    // Disabled boxes keep the plain look, so unknown maps and the current one show their own
    // colours and do not light up under the pointer.
    const auto plain = UIStyle::panel_style(bg, border, BOX_MARGIN);
    const auto lit = UIStyle::panel_style(bg.lighten(WorldMapWindow::HOVER_LIGHTEN), border, BOX_MARGIN);
    box.set_style(State::normal, plain);
    box.set_style(State::disabled, plain);
    box.set_style(State::hover, lit);
    box.set_style(State::pressed, lit);
}

}  // namespace

WorldMapWindow::WorldMapWindow() : GameWindow("WorldMapWindow") {
    auto column = std::make_unique<engine::VBoxContainer>("Column");
    column->set_separation(6);
    auto chart = std::make_unique<engine::Control>("Chart");
    chart->set_custom_minimum_size({COL_W * COLUMNS + MARGIN_X, ROW_H * ROWS + CANVAS_EXTRA_H});
    // The callback reads positions_ at draw time, so it can be set once here, before any box
    // exists.
    chart->custom_draw = [this](engine::Canvas& canvas) { draw_links(canvas); };
    canvas_ = column->add_child(std::move(chart));
    info_ = column->add_child(UIStyle::label("", INFO_FONT, UIStyle::MUTED));
    add_child(std::move(column));
}

const std::vector<std::string>& WorldMapWindow::visited() const {
    const Player* hero = player.get();
    return hero ? hero->progress.visited : NO_VISITS;
}

// Null for an id without a box, which includes interior maps and every map before the first
// rebuild.
engine::Button* WorldMapWindow::box(std::string_view map_id) const {
    const auto it = boxes_.find(map_id);
    return it == boxes_.end() ? nullptr : it->second;
}

std::string WorldMapWindow::box_text(std::string_view map_id) const {
    const auto it = box_labels_.find(map_id);
    return it == box_labels_.end() ? std::string() : it->second->text();
}

// The box and label maps hold plain pointers to children of the chart, so they are emptied
// together with it; an entry left over would point to a removed control. Call this again after the
// current map, the visited list or the instance changes, since boxes are not updated in place.
void WorldMapWindow::rebuild(Player& hero) {
    canvas_->clear_children();
    positions_.clear();
    boxes_.clear();
    box_labels_.clear();
    place_boxes(hero);
    place_titles();
    const std::string note = in_instance() ? " (không dùng được trong phó bản)" : "";
    info_->set_text(
        engine::format("Ô sáng = đã tới. Bấm vùng đã tới để dịch chuyển nhanh%s.   M / Esc: đóng", {note}));
    canvas_->queue_redraw();
}

// Rows fill from the top in table order within each chapter's column; the
// secret map takes its fixed cell and no row of its chapter.
void WorldMapWindow::place_boxes(const Player& hero) {
    // A chapter's first lookup creates a 0 and the postfix increment returns the old value: its
    // first map gets row 0, the next row 1. Only the chosen arm of the conditional is evaluated,
    // so the secret map does not advance the counter.
    std::map<int, int> rows_used;
    for (const MapDef& def : MapDB::MAPS) {
        // Without a position an interior map also drops out of links(), which skips such ids at
        // either end of a portal.
        if (def.interior) continue;
        const engine::Vector2 centre = def.secret ? cell_centre(SECRET_COLUMN, SECRET_ROW)
                                                  : cell_centre(def.chapter, rows_used[def.chapter]++);
        // The fallback map is open even to a hero whose visited list lacks it, so there is always
        // one known box.
        const bool known = def.id == MapDB::FALLBACK_ID || hero.progress.has_visited(def.id);
        const BoxState state{
            .known = known, .here = def.id == game().current_map, .dark_secret = def.secret && !known};
        positions_[def.id] = centre;
        std::unique_ptr<engine::Button> made = make_box(def, state);
        made->set_position(centre - NODE_SIZE * 0.5f);
        made->set_size(NODE_SIZE);
        boxes_[def.id] = canvas_->add_child(std::move(made));
    }
}

void WorldMapWindow::place_titles() {
    auto village = UIStyle::label("Làng", TITLE_FONT, TITLE_COLOR);
    village->set_position({MARGIN_X, TITLE_Y});
    canvas_->add_child(std::move(village));
    for (const ChapterDef& ch : MapDB::CHAPTERS) {
        auto title =
            UIStyle::label(engine::format("Ch.%d %s", {ch.chapter, ch.name}), TITLE_FONT, TITLE_COLOR);
        // Uses the same left edge as the boxes of that column; the village title above stands at
        // column 0.
        title->set_position({MARGIN_X + COL_W * static_cast<float>(ch.chapter), TITLE_Y});
        canvas_->add_child(std::move(title));
    }
}

std::unique_ptr<engine::Button> WorldMapWindow::make_box(const MapDef& def, const BoxState& state) {
    auto box = std::make_unique<engine::Button>("", "Map_" + def.id);
    box->set_custom_minimum_size(NODE_SIZE);
    // The current map is tested before the known ones, so its colours win when both hold.
    const engine::Color border = state.here ? HERE_BORDER : state.known ? UIStyle::ACCENT : DARK_BORDER;
    const engine::Color bg = state.here ? HERE_BG : state.known ? KNOWN_BG : DARK_BG;
    style_box(*box, bg, border);
    // travel refuses a disabled box, so these three conditions are the whole rule for fast travel.
    box->set_disabled(!state.known || state.here || in_instance());
    auto text = UIStyle::label(box_lines(def, state), BOX_FONT, state.known ? KNOWN_TEXT : DARK_TEXT);
    text->set_h_align(engine::HAlign::center);
    text->set_v_align(engine::VAlign::center);
    text->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    // The button's own caption stays empty; the text lives in this label, which box_text reads
    // through the stored pointer.
    box_labels_[def.id] = box->add_child(std::move(text));
    // The id is copied into the callback, so it does not depend on the reference passed to this
    // call.
    box->pressed.connect(box.get(), [this, id = def.id] { travel(id); });
    return box;
}

// A known map with levels "1-3" and a boss reads "Lv 1-3  •  " and the boss name on its second
// line. An unknown map still shows its levels but not its boss, and an unvisited secret one also
// hides its name.
std::string WorldMapWindow::box_lines(const MapDef& def, const BoxState& state) {
    std::string first = state.here ? "◆ " : "";
    first += state.dark_secret ? "???" : def.name;
    std::string second = def.levels.empty() ? "An toàn" : "Lv " + def.levels;
    if (state.known) {
        const std::string boss = boss_name(def);
        if (!boss.empty()) second += "  •  " + boss;
    }
    return first + "\n" + second;
}

// Takes the first entry marked as a boss; further ones are not shown, and a map without one gives
// an empty string.
std::string WorldMapWindow::boss_name(const MapDef& def) {
    const auto it =
        std::find_if(def.enemies.begin(), def.enemies.end(), [](const EnemyEntry& e) { return e.boss; });
    return it == def.enemies.end() ? std::string() : EnemyTypes::get_data(it->type).name;
}

// The village counts as known for its box but lights a link only once it
// is in the visited list itself.
std::vector<WorldMapWindow::Link> WorldMapWindow::links() const {
    const std::vector<std::string>& seen = visited();
    const auto was_visited = [&](std::string_view id) {
        return std::find(seen.begin(), seen.end(), id) != seen.end();
    };
    std::vector<Link> out;
    std::set<std::pair<std::string, std::string>> drawn;
    for (const MapDef& def : MapDB::MAPS) {
        if (!positions_.contains(def.id)) continue;
        for (const PortalEntry& portal : def.portals) {
            if (!positions_.contains(portal.to)) continue;
            // Putting the two ids in order makes a portal from A to B and its way back from B to A
            // the same key, so the pair gives one link. The first portal met in table order
            // decides which end is `from`.
            auto pair = std::minmax(def.id, portal.to);
            if (!drawn.emplace(pair.first, pair.second).second) continue;
            // Lit only when both ends are in the visited list; one visited end leaves the line
            // dark.
            out.push_back({def.id, portal.to, was_visited(def.id) && was_visited(portal.to)});
        }
    }
    return out;
}

void WorldMapWindow::draw_links(engine::Canvas& canvas) const {
    // links() returns only ids that have a position, so at() finds both ends.
    for (const Link& link : links())
        canvas.draw_line(positions_.at(link.from), positions_.at(link.to), link.lit ? LIT_LINK : DARK_LINK,
                         LINK_WIDTH);
}

// Returns false without any effect for an id that has no box or whose box is disabled. The window
// is hidden before the map change starts.
bool WorldMapWindow::travel(const std::string& map_id) {
    const engine::Button* target = box(map_id);
    if (!target || target->is_disabled()) return false;
    set_visible(false);
    game().sfx("spirit", 0.0);
    game().change_map(map_id);
    return true;
}

}  // namespace lomavia
