/*
 * Builds the monster book from a frame of widgets made once and a grid of cards made anew on each
 * rebuild. The constructor lays out the title, the header line, the scrolling two-column grid and
 * the footer, and keeps raw pointers to the header and the grid, which the widget tree owns.
 * rebuild() empties the grid, walks the species in level order, reads the hero's kills for each
 * and lets make_card() add its panel, then writes the totals into the header. The card list points
 * into those panels, so what it holds is good only until the next rebuild.
 */
#include "game/ui/bestiary_window.hpp"

#include <algorithm>
#include <array>

#include "engine/core/text_format.hpp"
#include "engine/render/sprite_frames.hpp"
#include "engine/ui/grid_container.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_container.hpp"
#include "engine/ui/texture_rect.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/art/actor_sheets.hpp"
#include "game/data/enemy_types.hpp"
#include "game/data/map_db.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr int TITLE_FONT = 20;
constexpr int HEADER_FONT = 13;
constexpr int CARD_TITLE_FONT = 14;
constexpr int CARD_LINE_FONT = 11;
constexpr int FOOTER_FONT = 12;
constexpr float CARD_MARGIN = 8.0f;

// Indexed by Element; none has no name.
constexpr std::array<std::string_view, ELEMENT_COUNT + 1> ELEMENT_NAMES = {"Hỏa", "Băng",  "Độc",   "Ám",
                                                                           "Lôi", "Quang", "Phong", ""};

// The picture cut out of its sheet: a texture of the frame alone, so that
// it scales like any icon (nearest sampling keeps the pixels sharp).
engine::TexturePtr picture_texture(std::string_view type_id) {
    // A null result is a normal case: make_card() then builds the card without an icon.
    const engine::AnimationFrame* frame = ActorSheets::picture(type_id);
    if (!frame || !frame->texture) return nullptr;
    // A region without area means there is nothing to cut, so the frame's whole texture is handed
    // back and keeps its own filter.
    if (frame->region.size.x <= 0.0f || frame->region.size.y <= 0.0f) return frame->texture;
    // The casts drop any fraction, so the cut starts and ends on whole pixels of the sheet.
    const engine::PixelRect cut{.x = static_cast<int>(frame->region.position.x),
                                .y = static_cast<int>(frame->region.position.y),
                                .w = static_cast<int>(frame->region.size.x),
                                .h = static_cast<int>(frame->region.size.y)};
    // The crop runs again for each species with a picture at every rebuild, as nothing here keeps
    // the result.
    return engine::Texture::from_image(frame->texture->image().crop(cut), engine::TextureFilter::nearest);
}

}  // namespace

BestiaryWindow::BestiaryWindow() : GameWindow("BestiaryWindow") {
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    set_visible(false);
    auto* column = add_child(std::make_unique<engine::VBoxContainer>("Column"));
    column->set_separation(6);
    column->add_child(UIStyle::label("Sổ Tay Quái Vật", TITLE_FONT, UIStyle::ACCENT));
    header_ = column->add_child(UIStyle::label("", HEADER_FONT, UIStyle::MUTED));
    auto* scroll = column->add_child(std::make_unique<engine::ScrollContainer>("List"));
    scroll->set_horizontal_mode(engine::ScrollMode::disabled);
    // Two cards of 430 and the gap of 8 take 868 of the 880 pixels, which leaves 12 beside them
    // for the scroll bar.
    scroll->set_custom_minimum_size({LIST_WIDTH, LIST_HEIGHT});
    grid_ = scroll->add_child(std::make_unique<engine::GridContainer>(2, "Cards"));
    grid_->set_h_separation(8);
    grid_->set_v_separation(8);
    column->add_child(UIStyle::label("O / Esc: đóng", FOOTER_FONT, UIStyle::MUTED));
}

int64_t BestiaryWindow::mastery_target(std::string_view type_id) {
    return StatAssembly::mastery_target(type_id);
}

std::string BestiaryWindow::habitat(std::string_view type_id) {
    // The order of the map table decides: a species found on several maps gets the name of the
    // first one only.
    for (const MapDef& map : MapDB::MAPS)
        for (const EnemyEntry& entry : map.enemies)
            if (entry.type == type_id) return map.name;
    // Tested after the maps, so a duelist that some map lists would show that map and not the
    // arena.
    if (type_id.starts_with("duelist_")) return "Đấu Trường";
    return "Phó bản / sự kiện";
}

std::vector<std::string_view> BestiaryWindow::species_by_level() {
    // Pointers are sorted in place of the records, so the enemy table itself keeps its order.
    std::vector<const EnemyTypeRecord*> rows;
    for (const EnemyTypeRecord& row : EnemyTypes::data()) rows.push_back(&row);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const EnemyTypeRecord* a, const EnemyTypeRecord* b) { return a->level < b->level; });
    std::vector<std::string_view> ids;
    // The ids are views that own no text; they stay good only as long as the strings of the enemy
    // table.
    for (const EnemyTypeRecord* row : rows) ids.push_back(row->id);
    return ids;
}

// Header, scroll box and grid outlive the call; only the grid's children and the header's text are
// replaced.
void BestiaryWindow::rebuild(Player& hero) {
    // Nothing here is pressed, so the old cards may go at once.
    for (engine::Node* child : grid_->get_children()) grid_->remove_child(child);
    // Dropped together with the panels, since the old entries point at widgets that have just left
    // the grid.
    cards_.clear();
    const std::vector<std::string_view> species = species_by_level();
    int seen = 0;
    int mastered = 0;
    for (std::string_view id : species) {
        // A species with no kills adds to neither count, one with 40 of 100 counts as met, and one
        // with 100 counts as both met and mastered.
        const int64_t kills = hero.progress.stats.kills_of(id);
        seen += kills > 0 ? 1 : 0;
        mastered += kills >= mastery_target(id) ? 1 : 0;
        cards_.push_back(make_card(EnemyTypes::get_data(id), kills));
    }
    header_->set_text(
        engine::format("Đã gặp %d/%d loài  •  Thông thạo %d (mỗi loài: +0,3%% Tấn công, +0,3%% HP tối đa)  • "
                       " Thông thạo = hạ %d "
                       "con (boss: %d)",
                       {seen, species.size(), mastered, MASTERY_KILLS, MASTERY_BOSS_KILLS}));
    // Has to follow the loop, because the cards are new controls after every rebuild and the
    // setting made on the old ones went with them.
    UIStyle::ignore_mouse(*grid_);
}

std::string BestiaryWindow::stat_line(const EnemyTypeRecord& type) {
    // The enum value is the index, so the name table must keep the enum's order. The empty last
    // name makes the element part of the line vanish, and the casts below cut off fractions: 12.9
    // would read 12.
    const std::string_view element = ELEMENT_NAMES[static_cast<size_t>(type.element)];
    return engine::format(
        "HP %d  •  ATK %d  •  DEF %d%s",
        {static_cast<int64_t>(type.hp), static_cast<int64_t>(type.atk), static_cast<int64_t>(type.def),
         element.empty() ? std::string() : "  •  hệ " + std::string(element)});
}

// Adds the panel to the grid itself, so the order of calls is the order on screen. A species is in
// one of three states: not met (dark picture, hidden name, home only), met (name and stats), or
// mastered (met, with a gold border and a gold last line).
BestiaryWindow::Card BestiaryWindow::make_card(const EnemyTypeRecord& type, int64_t kills) {
    const int64_t target = mastery_target(type.id);
    const bool met = kills > 0;
    const bool done = kills >= target;
    Card card{.type_id = std::string(type.id)};
    card.panel = grid_->add_child(std::make_unique<engine::PanelContainer>("Species"));
    card.panel->set_custom_minimum_size({CARD_WIDTH, 0.0f});
    card.panel->set_style(
        UIStyle::panel_style(UIStyle::PANEL_BG, done ? MASTERED_BORDER : PLAIN_BORDER, CARD_MARGIN));
    auto* line = card.panel->add_child(std::make_unique<engine::HBoxContainer>("Line"));
    line->set_separation(8);
    if (engine::TexturePtr picture = picture_texture(type.id)) {
        card.icon = line->add_child(std::make_unique<engine::TextureRect>(picture, "Icon"));
        card.icon->set_expand(true);
        card.icon->set_stretch_mode(engine::StretchMode::keep_aspect_centered);
        card.icon->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
        // The tint is black at 0.8 alpha, so an unmet species gives away its shape but not its
        // colours.
        if (!met) card.icon->set_tint(SILHOUETTE);
    }
    auto* text = line->add_child(std::make_unique<engine::VBoxContainer>("Text"));
    text->set_h_size_flags(engine::SizeFlags::expand_fill);
    const std::string home = habitat(type.id);
    if (!met) {
        card.title = text->add_child(UIStyle::label("???", CARD_TITLE_FONT, UIStyle::MUTED));
        card.lines.push_back(text->add_child(
            UIStyle::label(engine::format("Chưa gặp. Nơi ở: %s", {home}), CARD_LINE_FONT, UIStyle::MUTED)));
        // An unmet card ends here with one entry in its lines; a met card has two, stats first and
        // then home and kills.
        return card;
    }
    card.title = text->add_child(
        UIStyle::label(engine::format("%s%s  Lv%d", {type.boss ? "[BOSS] " : "", type.name, type.level}),
                       CARD_TITLE_FONT, type.boss ? BOSS_COLOR : UIStyle::TEXT));
    card.lines.push_back(text->add_child(UIStyle::label(stat_line(type), CARD_LINE_FONT, UIStyle::MUTED)));
    // Kills are not capped at the target, so a species killed 130 times reads 130/100.
    card.lines.push_back(text->add_child(UIStyle::label(
        engine::format("Nơi ở: %s  •  Đã hạ: %d/%d%s", {home, kills, target, done ? "  ✔ Thông thạo" : ""}),
        CARD_LINE_FONT, done ? GOLD_COLOR : UIStyle::MUTED)));
    return card;
}

}  // namespace lomavia
