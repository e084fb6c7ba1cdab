/*
 * Draws the hero's DailyState and passes claims back to it, holding no daily progress of its own.
 * The constructor makes a single scrolled column, and each rebuild empties it and adds the tasks,
 * points, chests and login track again. Claims go through DailyState, which decides whether they
 * are allowed and pays into the hero's ledger. The redraw comes from the state's `changed` signal,
 * connected when the window enters the tree, so the player must be set before that.
 */
#include "game/ui/daily_window.hpp"

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/flow_container.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/core/game.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/daily_state.hpp"
#include "game/ui/auto_scroll.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr int TITLE_FONT = 20;
constexpr int RULES_FONT = 12;
constexpr int TASK_FONT = 14;
constexpr int BUTTON_FONT = 13;
constexpr int SECTION_FONT = 15;
constexpr int CELL_FONT = 11;
constexpr int FOOTER_FONT = 12;
constexpr float CELL_MIN_WIDTH = 130.0f;
constexpr float CELL_MARGIN = 6.0f;
constexpr int TRACK_GAP = 6;

}  // namespace

DailyWindow::DailyWindow() : GameWindow("DailyWindow") {
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    set_visible(false);
    auto column = std::make_unique<engine::VBoxContainer>("Content");
    column->set_separation(8);
    // Kept before the column is moved into the scroll box; the box takes over ownership, while
    // this pointer serves every later rebuild.
    column_ = column.get();
    add_child(AutoScroll::wrap(std::move(column), SCROLL_RESERVE));
}

// Turns a streak counted from 1 into a position counted from 0 that starts over each week. A
// streak of 7 gives (7 - 1) % 7 = 6, the last cell, and 8 gives 0, the first again. Raising the
// streak to at least 1 keeps 0 from turning into -1, which would match no cell.
int DailyWindow::cycle_day(int login_streak) {
    return (std::max(1, login_streak) - 1) % LOGIN_DAYS;
}

void DailyWindow::_enter_tree() {
    GameWindow::_enter_tree();
    Player* hero = player.get();
    // A window can enter the tree more than once. Checking the stored connection keeps a second
    // entry from linking again, which would refresh twice for each change.
    if (!hero || hero->daily->changed.is_connected(daily_link_)) return;
    daily_link_ = hero->daily->changed.connect(this, [this] { refresh(); });
}

void DailyWindow::open() {
    // The day is rolled before the base class shows the window, so the first drawing already has
    // today's tasks. Whether the hero has a companion soul goes into the choice of excluded task
    // kinds.
    if (Player* hero = player.get())
        hero->daily->refresh_day(hero->level,
                                 DailyState::excluded_for(hero->level, !hero->companions->soul.empty()));
    GameWindow::open();
}

bool DailyWindow::claim_task(int index) {
    Player* hero = player.get();
    // Negative indices must be stopped here, because the cast below would turn -1 into a huge
    // unsigned number. The upper bound is left to DailyState.
    if (!hero || index < 0) return false;
    if (!hero->daily->claim_task(static_cast<size_t>(index), hero->ledger())) return false;
    // Reached only after the claim succeeded, so a repeated or early press earns no season
    // experience. There is no refresh call here; redrawing is left to the `changed` connection.
    hero->add_season_xp("daily");
    game().sfx("coin", 0.0);
    return true;
}

bool DailyWindow::claim_chest(int chest) {
    Player* hero = player.get();
    if (!hero || !hero->daily->claim_chest(chest, hero->ledger())) return false;
    game().sfx("powerup", 0.0);
    return true;
}

// The lists hold plain pointers to the column's children and must be emptied with it. The title,
// points and login pointers are not reset here, since rebuild, the only caller, assigns them anew.
void DailyWindow::clear_content() {
    column_->clear_children();
    task_labels_.clear();
    task_buttons_.clear();
    chest_buttons_.clear();
    login_cells_.clear();
}

void DailyWindow::rebuild(Player& hero) {
    clear_content();
    const DailyState& daily = *hero.daily;
    title_ = column_->add_child(
        UIStyle::label(engine::format("Hằng Ngày — %s", {daily.date}), TITLE_FONT, UIStyle::ACCENT));
    column_->add_child(UIStyle::label(
        engine::format(
            "Nhiệm vụ đổi mới mỗi ngày (theo đồng hồ máy). Mỗi nhiệm vụ: %s và %d điểm năng động.",
            {DailyState::describe(DailyState::task_reward(hero.level)), DailyState::POINTS_PER_TASK}),
        RULES_FONT, UIStyle::MUTED));
    for (size_t i = 0; i < daily.tasks.size(); ++i) add_task_row(daily.tasks[i], static_cast<int>(i));
    // The total shown is the threshold of the last chest, so the line reads as progress towards
    // it.
    points_ = column_->add_child(UIStyle::label(
        engine::format("Điểm năng động: %d / %d", {daily.points(), DailyState::CHEST_POINTS.back()}),
        SECTION_FONT, GOLD_COLOR));
    add_chest_row(daily, hero.level);
    // Shows the streak itself, not its place in the week: at a streak of 9 the line says 9 while
    // the track below marks day 2.
    login_ = column_->add_child(UIStyle::label(
        engine::format("Quà đăng nhập liên tục — đang ở ngày %d", {std::max(1, daily.login_streak)}),
        SECTION_FONT, UIStyle::ACCENT));
    add_login_track(daily);
    column_->add_child(UIStyle::label("N / Esc: đóng", FOOTER_FONT, UIStyle::MUTED));
    UIStyle::ignore_mouse(*column_);
}

void DailyWindow::add_task_row(const DailyTask& task, int index) {
    // Done and claimed are separate states. At 3/5 the button is disabled; at 5/5 the text turns
    // to the done colour and the button opens; once claimed, the colour stays but the button is
    // disabled with its other caption.
    const bool done = task.progress >= task.target;
    auto* row = column_->add_child(std::make_unique<engine::HBoxContainer>("Task"));
    engine::Label* text = row->add_child(UIStyle::label(
        engine::format("%s   %d/%d", {DailyState::task_text(task), task.progress, task.target}), TASK_FONT,
        done ? DONE_COLOR : UIStyle::TEXT));
    text->set_h_size_flags(engine::SizeFlags::expand_fill);
    engine::Button* claim = row->add_child(UIStyle::button(task.claimed ? "Đã nhận" : "Nhận", BUTTON_FONT));
    claim->set_disabled(!done || task.claimed);
    claim->pressed.connect(claim, [this, index] { claim_task(index); });
    task_labels_.push_back(text);
    task_buttons_.push_back(claim);
}

void DailyWindow::add_chest_row(const DailyState& daily, int level) {
    auto* row = column_->add_child(std::make_unique<engine::HBoxContainer>("Chests"));
    row->set_separation(8);
    for (int i = 0; i < static_cast<int>(DailyState::CHEST_POINTS.size()); ++i) {
        const int threshold = DailyState::CHEST_POINTS[static_cast<size_t>(i)];
        // `chests_claimed` holds chest positions, not point thresholds, so the search is for `i`.
        const bool claimed = std::find(daily.chests_claimed.begin(), daily.chests_claimed.end(), i) !=
                             daily.chests_claimed.end();
        engine::Button* chest = row->add_child(UIStyle::button(
            engine::format("Rương %d điểm%s", {threshold, claimed ? " ✔" : ""}), BUTTON_FONT));
        chest->tooltip_text = DailyState::describe(DailyState::chest_reward(i, level));
        // Reaching the threshold exactly is enough: for a chest at 40 points, 40 opens it and 39
        // does not.
        chest->set_disabled(claimed || daily.points() < threshold);
        chest->pressed.connect(chest, [this, i] { claim_chest(i); });
        chest_buttons_.push_back(chest);
    }
}

void DailyWindow::add_login_track(const DailyState& daily) {
    auto* track = column_->add_child(std::make_unique<engine::FlowContainer>("LoginTrack"));
    track->set_h_separation(TRACK_GAP);
    track->set_v_separation(TRACK_GAP);
    // Counted from 0 like `d`, while the caption adds 1. A streak of 9 gives 1, so days 1 and 2
    // get the reached background and the tick, and only day 2 gets the current border.
    const int reached = cycle_day(daily.login_streak);
    for (int d = 0; d < LOGIN_DAYS; ++d) {
        auto* cell = track->add_child(std::make_unique<engine::PanelContainer>("Day"));
        cell->set_style(UIStyle::panel_style(d <= reached ? REACHED_BG : AHEAD_BG,
                                             d == reached ? CURRENT_BORDER : OTHER_BORDER, CELL_MARGIN));
        engine::Label* text = cell->add_child(UIStyle::label(
            engine::format("Ngày %d%s\n%s",
                           {d + 1, d <= reached ? " ✔" : "",
                            DailyState::describe(DailyState::LOGIN_REWARDS[static_cast<size_t>(d)])}),
            CELL_FONT));
        // Wrapped text needs a width to wrap at; the minimum set next provides it and keeps long
        // rewards from stretching a cell.
        text->set_autowrap(true);
        text->set_custom_minimum_size({CELL_MIN_WIDTH, 0.0f});
        login_cells_.push_back(cell);
    }
}

}  // namespace lomavia
