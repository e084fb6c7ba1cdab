/*
 * Shows one row for every entry of the achievement list and lets the hero choose which earned
 * title to wear. The constructor lays out the fixed frame once: heading, summary line, scrolling
 * list and key hint. Each rebuild then empties the list and fills it again from the hero's
 * progress record. The buttons lead to wear and take_off, which change the title id in that record
 * and then refresh the window. Rows and buttons are held as plain pointers into the list, so they
 * are good only until the next rebuild.
 */
#include "game/ui/achievement_window.hpp"

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_container.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/core/game.hpp"
#include "game/data/achievement_db.hpp"
#include "game/data/item_db.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr int TITLE_FONT = 20;
constexpr int HEADER_FONT = 13;
constexpr int NAME_FONT = 14;
constexpr int DETAIL_FONT = 11;
constexpr int BUTTON_FONT = 12;
constexpr int FOOTER_FONT = 12;
constexpr float ROW_MARGIN = 6.0f;

}  // namespace

AchievementWindow::AchievementWindow() : GameWindow("AchievementWindow") {
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    set_visible(false);
    auto* column = add_child(std::make_unique<engine::VBoxContainer>("Column"));
    column->set_separation(6);
    column->add_child(UIStyle::label("Thành Tựu & Danh Hiệu", TITLE_FONT, UIStyle::ACCENT));
    header_ = column->add_child(UIStyle::label("", HEADER_FONT, UIStyle::MUTED));
    scroll_ = column->add_child(std::make_unique<engine::ScrollContainer>("List"));
    engine::ScrollContainer* scroll = scroll_;
    // Rows have a fixed width to fill and scroll only up and down; the list inside expands to that
    // width.
    scroll->set_horizontal_mode(engine::ScrollMode::disabled);
    scroll->set_custom_minimum_size({LIST_WIDTH, LIST_HEIGHT});
    list_ = scroll->add_child(std::make_unique<engine::VBoxContainer>("Rows"));
    list_->set_separation(4);
    list_->set_h_size_flags(engine::SizeFlags::expand_fill);
    column->add_child(UIStyle::label("H / Esc: đóng", FOOTER_FONT, UIStyle::MUTED));
}

bool AchievementWindow::wear(std::string_view achievement_id) {
    Player* hero = player.get();
    const AchievementEntry* entry = AchievementDB::get_entry(achievement_id);
    // Everything is checked before the first write, so a refused id leaves the hero untouched. An
    // achievement can be earned and still grant no title, hence the separate test for an empty
    // one.
    if (!hero || !entry || entry->title.empty() || !hero->progress.has_achievement(achievement_id))
        return false;
    hero->progress.title_id = std::string(achievement_id);
    game().message(engine::format("Đã đổi danh hiệu: 《%s》", {entry->title}));
    refresh();
    return true;
}

void AchievementWindow::take_off() {
    Player* hero = player.get();
    if (!hero) return;
    hero->progress.title_id.clear();
    refresh();
}

void AchievementWindow::rebuild(Player& hero) {
    // The widgets of the previous rebuild go away here, so the row records and the button pointer
    // that refer to them are dropped in the same step.
    list_->clear_children();
    rows_.clear();
    take_off_ = nullptr;
    const ProgressRecord& p = hero.progress;
    const std::string shown = hero.display_title();
    header_->set_text(engine::format("Đã mở %d/%d thành tựu. Kills: %d. Danh hiệu đang dùng: %s",
                                     {p.achievements.size(), AchievementDB::LIST.size(), p.stats.kills,
                                      shown.empty() ? std::string("(không)") : shown}));
    for (const AchievementEntry& entry : AchievementDB::LIST) add_row(entry, hero);
    // Decided by the stored id, not by the text shown in the header.
    if (!p.title_id.empty()) {
        take_off_ = list_->add_child(UIStyle::button("Bỏ danh hiệu", BUTTON_FONT));
        take_off_->set_h_size_flags(engine::SizeFlags::shrink_begin);
        take_off_->pressed.connect(take_off_, [this] { take_off(); });
    }
    UIStyle::ignore_mouse(*list_);
}

std::string AchievementWindow::detail_text(const AchievementEntry& entry, const Player& hero) {
    const int64_t target = AchievementDB::target(entry);
    // Progress is capped at the target, so a count of 130 towards 100 reads 100/100.
    const int64_t progress = std::min(AchievementDB::progress(entry, hero.ledger()), target);
    const std::string bonus = ItemDB::describe_bonus(entry.bonus);
    return engine::format("%s  (%d/%d)   Thưởng vĩnh viễn: %s",
                          {entry.desc, progress, target, bonus.empty() ? std::string("—") : bonus});
}

void AchievementWindow::add_row(const AchievementEntry& entry, const Player& hero) {
    const bool earned = hero.progress.has_achievement(entry.id);
    Row row;
    row.panel = list_->add_child(std::make_unique<engine::PanelContainer>("Achievement"));
    row.panel->set_style(
        UIStyle::panel_style(earned ? EARNED_BG : OPEN_BG, earned ? EARNED_BORDER : OPEN_BORDER, ROW_MARGIN));
    auto* line = row.panel->add_child(std::make_unique<engine::HBoxContainer>("Line"));
    auto* text = line->add_child(std::make_unique<engine::VBoxContainer>("Text"));
    text->set_h_size_flags(engine::SizeFlags::expand_fill);
    std::string name = (earned ? "✔ " : "") + std::string(entry.name);
    if (!entry.title.empty()) name += engine::format("   — danh hiệu 《%s》", {entry.title});
    row.name = text->add_child(UIStyle::label(name, NAME_FONT, earned ? GOLD_COLOR : UIStyle::TEXT));
    row.detail = text->add_child(UIStyle::label(detail_text(entry, hero), DETAIL_FONT, UIStyle::MUTED));
    // An unearned achievement, or one without a title, gets no button. The title being worn gets a
    // disabled button, and any other earned title gets one that can be pressed.
    if (earned && !entry.title.empty()) {
        const bool worn = hero.progress.title_id == entry.id;
        row.title_button = line->add_child(UIStyle::button(worn ? "Đang dùng" : "Dùng", BUTTON_FONT));
        row.title_button->set_disabled(worn);
        // The handler keeps its own copy of the id, so it does not depend on the entry reference
        // passed to this call.
        const std::string id(entry.id);
        row.title_button->pressed.connect(row.title_button, [this, id] { wear(id); });
    }
    rows_.push_back(row);
}

}  // namespace lomavia
