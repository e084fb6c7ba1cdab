/*
 * Shows one leaderboard at a time, with its standings, the hero's place, daily rewards and server
 * news. rebuild() throws away the controls and makes them anew: it works out the standings and
 * hero_rank_ first, since the header, list and side column read them. Opening, changing tabs,
 * naming the hero and claiming change state and then call refresh(), as does a board_updated
 * signal for the board on show. Online rows are optional: without a client the window works from
 * the hero's ledger alone.
 */
#include "game/ui/rank_window.hpp"

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "engine/core/text_util.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/line_edit.hpp"
#include "engine/ui/panel_container.hpp"
#include "engine/ui/scroll_container.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/core/game.hpp"
#include "game/core/online_rank.hpp"
#include "game/data/hero_classes.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {
namespace {

constexpr int HEADER_FONT = 20;
constexpr int TAB_FONT = 13;
constexpr int STATUS_FONT = 12;
constexpr int SUMMARY_FONT = 13;
constexpr int PLACE_FONT = 14;
constexpr int NAME_FONT = 13;
constexpr int BUILD_FONT = 10;
constexpr int VALUE_FONT = 13;
constexpr int SIDE_TITLE_FONT = 15;
constexpr int SIDE_FONT = 12;
constexpr int NEWS_FONT = 11;
constexpr float PLACE_WIDTH = 44.0f;
constexpr float ROW_MARGIN = 5.0f;
// Looked for inside a row's build text by make_row(), which gives such rows their own colour.
constexpr std::string_view RACING = "đua top";

// May be null, when the game has no online client; every caller here tests for it.
OnlineRank* online() {
    return game().online();
}

// Strips blanks at both ends and keeps those inside: "  An Bình " becomes "An Bình". Text of
// blanks alone gives an empty string, returned early because there is no first character to cut
// from.
std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

// Without a client the list is empty, so standings and claims use the same path online and
// offline.
std::vector<RankRow> online_rows_for(const Player& hero, std::string_view board) {
    OnlineRank* client = online();
    return client ? client->online_rows(board, hero.online_id) : std::vector<RankRow>{};
}

// Places 1 to 3 map to indexes 0 to 2. Testing the range first keeps a place of 0 or less from
// becoming a huge index in the cast.
engine::Color place_color(int place, engine::Color otherwise) {
    return place >= 1 && place <= 3 ? RankWindow::RANK_COLORS[static_cast<size_t>(place - 1)] : otherwise;
}

// The hero's own colour wins even when the row is also marked online.
engine::Color name_color(const RankRow& row) {
    if (row.is_player) return RankWindow::HERO_NAME;
    return row.online ? RankWindow::ONLINE_NAME : UIStyle::TEXT;
}

// The minimum width matters because autowrap is on: it gives the text the full side column to wrap
// in.
std::unique_ptr<engine::Label> side_line(std::string text, int size, engine::Color color) {
    auto line = UIStyle::label(std::move(text), size, color);
    line->set_autowrap(true);
    line->set_custom_minimum_size({RankWindow::RIGHT_WIDTH, 0.0f});
    return line;
}

}  // namespace

RankWindow::RankWindow() : GameWindow("RankWindow") {}

void RankWindow::_enter_tree() {
    GameWindow::_enter_tree();
    OnlineRank* client = online();
    // listening_ keeps a window that enters the tree again from connecting twice. It stays false
    // while there is no client, so a later entry tries again.
    if (listening_ || !client) return;
    listening_ = true;
    client->board_updated.connect(this, [this](const std::string& b) {
        // News of other boards is ignored, as their rows are not on show; show_board() refreshes
        // when one of them is chosen.
        if (b == board) refresh();
    });
    client->status_changed.connect(this, [this] {
        // Only the label's text changes here, without a rebuild. status_ is null until the first
        // rebuild() has made it.
        if (is_visible() && status_) status_->set_text(status_line());
    });
}

void RankWindow::open() {
    set_visible(true);
    if (OnlineRank* client = online()) {
        // The hero's own result is submitted before the board is asked for. The refresh below
        // draws what is known now, and board_updated redraws the window when newer rows arrive.
        if (Player* hero = player.get()) client->submit(*hero);
        client->fetch_board(board, true);
    }
    refresh();
}

std::string RankWindow::status_line() const {
    const OnlineRank* client = online();
    if (!client) return {};
    std::string line = "Online: " + client->status_text();
    const int real = client->online_count(board);
    // The count of real players appears only above zero; otherwise the line ends after the
    // client's status.
    if (real > 0) line += engine::format("  •  %d người chơi thật trên máy chủ", {real});
    return line;
}

// Works by position: add_tabs() fills tabs_ in BOARD_ORDER order, so both share an index. The
// second bound covers the time before the tabs exist, when the result is null.
engine::Button* RankWindow::tab(std::string_view board_id) const {
    for (size_t i = 0; i < RankDB::BOARD_ORDER.size() && i < tabs_.size(); ++i)
        if (RankDB::BOARD_ORDER[i] == board_id) return tabs_[i];
    return nullptr;
}

// An id without a record falls back to the first board, so callers always get a valid reference.
const BoardRecord& RankWindow::shown_board() const {
    const BoardRecord* record = RankDB::board(board);
    return record ? *record : RankDB::BOARDS.front();
}

void RankWindow::show_board(std::string_view board_id) {
    // An unknown id changes nothing: the current board stays and nothing is fetched.
    if (!RankDB::board(board_id)) return;
    // Set before the fetch, so that a board_updated signal for the new board passes the comparison
    // in _enter_tree().
    board = std::string(board_id);
    if (OnlineRank* client = online()) client->fetch_board(board);
    refresh();
}

// Returns false and changes nothing without a hero, or when the trimmed name is too short, too
// long or reserved. An accepted name is stored and saved before it is submitted, and the refresh
// then drops the name row if the name was all that was missing.
bool RankWindow::save_name(const std::string& text) {
    Player* hero = player.get();
    const std::string name = trimmed(text);
    // Measured after trimming, so blanks at the ends do not count, and not with size(), since
    // accented Vietnamese letters take more than one byte in UTF-8.
    const size_t length = engine::TextUtil::length(name);
    if (!hero || length < OnlineRank::MIN_NAME_CHARS || length > static_cast<size_t>(NAME_MAX_CHARS) ||
        Game::is_reserved_name(name))
        return false;
    hero->hero_name = name;
    game().save_game();
    if (OnlineRank* client = online()) client->submit(*hero);
    refresh();
    return true;
}

bool RankWindow::claim() {
    Player* hero = player.get();
    if (!hero) return false;
    // The place last worked out by rebuild(), the one the button shows, which the reward message
    // below quotes.
    const int rank = hero_rank_;
    const std::vector<RankRow> real = online_rows_for(*hero, board);
    const RewardRecord reward = RankDB::claim(hero->ledger(), board, real);
    // An empty reward means nothing was granted: no sound, message or save, and the result is
    // false. The window is refreshed either way.
    const bool granted = !reward.empty();
    if (granted) {
        game().sfx("powerup", 0.0);
        game().reward(
            engine::format("Quà %s hạng #%d: %s", {shown_board().name, rank, RankDB::describe(reward)}),
            GOLD);
        // Saved only once the claim has gone through the ledger, so the saved game includes it.
        game().save_game();
    }
    refresh();
    return granted;
}

// Every pointer here refers to a child that clear_children() removes, so all are dropped together.
// A new control kept as a member needs its reset here too, or it would dangle when rebuild() adds
// its row only sometimes, as with the name field.
void RankWindow::forget_controls() {
    clear_children();
    header_ = status_ = summary_ = nullptr;
    name_field_ = nullptr;
    name_button_ = claim_button_ = nullptr;
    list_ = nullptr;
    tabs_.clear();
    row_lines_.clear();
    tier_lines_.clear();
    news_lines_.clear();
    hero_line_ = {};
}

// The standings come first: they open the hero's server on its first look,
// so the header can name the server's day from the very first opening.
void RankWindow::rebuild(Player& hero) {
    forget_controls();
    list_rows_ = RankDB::standings(hero.ledger(), board, online_rows_for(hero, board));
    const auto mine =
        std::find_if(list_rows_.begin(), list_rows_.end(), [](const RankRow& r) { return r.is_player; });
    // Places count from 1: a hero at index 4 of the standings is #5. Without a row for the hero
    // the place is 1.
    hero_rank_ = mine == list_rows_.end() ? 1 : static_cast<int>(mine - list_rows_.begin()) + 1;

    auto column = std::make_unique<engine::VBoxContainer>("Column");
    column->set_separation(6);
    // The day is named only when the hero has a rank record with an epoch above zero. server_day()
    // counts from 0, so its first day reads "ngày 1".
    const bool opened = hero.progress.rank && hero.progress.rank->epoch > 0;
    const std::string title = opened ? engine::format("Bảng Xếp Hạng — Máy chủ ngày %d",
                                                      {RankDB::server_day(*hero.progress.rank) + 1})
                                     : "Bảng Xếp Hạng";
    header_ = column->add_child(UIStyle::label(title, HEADER_FONT, UIStyle::ACCENT));
    add_tabs(*column);
    status_ = column->add_child(UIStyle::label(status_line(), STATUS_FONT, STATUS_COLOR));
    // The name row exists only while a missing name is the reason given; otherwise name_field_ and
    // name_button_ stay null.
    if (OnlineRank::block_reason(hero) == "noname") add_name_row(*column);
    const std::string own = RankDB::format_value(board, RankDB::player_value(hero.ledger(), board));
    summary_ = column->add_child(UIStyle::label(
        engine::format(
            "Hạng của bạn: #%d  •  %s  •  Bot tự cày cấp, cường hóa, nâng phẩm, leo tháp mỗi ngày như "
            "người chơi thật.",
            {hero_rank_, own}),
        SUMMARY_FONT, GOLD));
    auto body = std::make_unique<engine::HBoxContainer>("Body");
    body->set_separation(12);
    body->add_child(make_list());
    body->add_child(make_side(hero));
    column->add_child(std::move(body));
    add_child(std::move(column));
    // Deferred because scroll_to_hero() reads sizes and positions, and the rows added just now
    // still have to be laid out.
    call_deferred([this] { scroll_to_hero(); });
}

void RankWindow::add_tabs(engine::VBoxContainer& column) {
    auto row = std::make_unique<engine::HBoxContainer>("Tabs");
    row->set_separation(4);
    for (std::string_view id : RankDB::BOARD_ORDER) {
        const BoardRecord* record = RankDB::board(id);
        auto button = UIStyle::button(std::string(record ? record->name : id), TAB_FONT);
        button->set_custom_minimum_size(TAB_SIZE);
        button->set_toggle_mode(true);
        // Marks the current tab without a signal, so building the tabs does not act like a click
        // on one.
        button->set_pressed_no_signal(id == board);
        button->pressed.connect(button.get(), [this, id] { show_board(id); });
        // Pushed in BOARD_ORDER order, which tab() depends on.
        tabs_.push_back(row->add_child(std::move(button)));
    }
    column.add_child(std::move(row));
}

void RankWindow::add_name_row(engine::VBoxContainer& column) {
    auto row = std::make_unique<engine::HBoxContainer>("NameRow");
    row->set_separation(8);
    row->add_child(UIStyle::label("Tên nhân vật:", SIDE_FONT));
    auto field = std::make_unique<engine::LineEdit>("", "NameField");
    // Limits typing only; save_name() checks the length again after trimming, along with the
    // minimum and reserved names.
    field->set_max_length(NAME_MAX_CHARS);
    field->set_placeholder("2–16 ký tự");
    field->set_font_size(SIDE_FONT);
    field->set_custom_minimum_size({180.0f, 0.0f});
    name_field_ = row->add_child(std::move(field));
    name_button_ = row->add_child(UIStyle::button("Lưu tên", TAB_FONT));
    name_button_->pressed.connect(name_button_, [this] {
        // After a success save_name() has already refreshed the window, so nothing is left to do.
        // A refusal writes its message into the status line, where it stays until a refresh or
        // status change replaces it.
        if (!name_field_ || save_name(name_field_->text())) return;
        if (status_) status_->set_text(std::string(NAME_REFUSED));
    });
    column.add_child(std::move(row));
}

std::unique_ptr<engine::Control> RankWindow::make_list() {
    auto scroll = std::make_unique<engine::ScrollContainer>("List");
    // With no sideways scrolling, long rows have to fit the list's width.
    scroll->set_horizontal_mode(engine::ScrollMode::disabled);
    scroll->set_custom_minimum_size(LIST_SIZE);
    auto lines = std::make_unique<engine::VBoxContainer>("Rows");
    lines->set_separation(2);
    lines->set_h_size_flags(engine::SizeFlags::expand_fill);
    // The standings are already in order, so the index plus one is the place shown. The hero's row
    // is also kept as a NodeRef, because the deferred scroll uses it later.
    for (size_t i = 0; i < list_rows_.size(); ++i) {
        engine::Control* line = lines->add_child(make_row(list_rows_[i], static_cast<int>(i) + 1));
        row_lines_.push_back(line);
        if (list_rows_[i].is_player) hero_line_ = engine::NodeRef<engine::Control>(line);
    }
    scroll->add_child(std::move(lines));
    // Taken before the return hands over ownership; the control itself does not move, so the
    // pointer stays good.
    list_ = scroll.get();
    return scroll;
}

std::unique_ptr<engine::Control> RankWindow::make_row(const RankRow& row, int place) {
    auto line = std::make_unique<engine::PanelContainer>("Row");
    if (row.is_player)
        line->set_style(UIStyle::panel_style(HERO_BG, HERO_BORDER, ROW_MARGIN));
    else
        line->set_style(UIStyle::panel_style(place % 2 == 1 ? EVEN_BG : ODD_BG, engine::Color::transparent(),
                                             ROW_MARGIN));
    auto cells = std::make_unique<engine::HBoxContainer>("Cells");
    cells->set_separation(8);
    auto number =
        UIStyle::label(engine::format("#%d", {place}), PLACE_FONT, place_color(place, UIStyle::MUTED));
    // A fixed minimum width keeps names lined up, whether the place reads #1 or #100.
    number->set_custom_minimum_size({PLACE_WIDTH, 0.0f});
    cells->add_child(std::move(number));
    auto text = std::make_unique<engine::VBoxContainer>("Text");
    text->set_separation(0);
    text->set_h_size_flags(engine::SizeFlags::expand_fill);
    const std::string tag = row.online ? "  ● Online" : "";
    text->add_child(UIStyle::label(
        engine::format("%s  ·  %s%s", {row.name, HeroClasses::get_data(row.class_id).name, tag}), NAME_FONT,
        name_color(row)));
    // A plain substring search, so the marker may stand anywhere in the build text.
    const bool racing = row.build.find(RACING) != std::string::npos;
    text->add_child(UIStyle::label(row.build, BUILD_FONT, racing ? RACER_BUILD : UIStyle::MUTED));
    cells->add_child(std::move(text));
    // The value shares the medal colour of places 1 to 3, but falls back to the normal text colour
    // where the place number falls back to the muted one.
    cells->add_child(UIStyle::label(RankDB::format_value(board, row.value), VALUE_FONT,
                                    place_color(place, UIStyle::TEXT)));
    line->add_child(std::move(cells));
    return line;
}

// Needs hero_rank_ to be set already, since both the highlighted tier and the claim button depend
// on it.
std::unique_ptr<engine::Control> RankWindow::make_side(Player& hero) {
    auto side = std::make_unique<engine::VBoxContainer>("Side");
    side->set_separation(4);
    side->set_custom_minimum_size({RIGHT_WIDTH, 0.0f});
    side->add_child(side_line(engine::format("Quà xếp hạng hằng ngày — %s", {shown_board().name}),
                              SIDE_TITLE_FONT, UIStyle::ACCENT));
    for (const RankTier& tier : RankDB::REWARD_TIERS) {
        // Both ends count: a tier with first 4 and last 10 is lit for places 4, 7 and 10, but not
        // 11.
        const bool held = hero_rank_ >= tier.first && hero_rank_ <= tier.last;
        tier_lines_.push_back(side->add_child(
            side_line(engine::format("%s: %s", {RankDB::tier_label(tier), RankDB::describe(tier.reward)}),
                      SIDE_FONT, held ? TIER_HELD : UIStyle::MUTED)));
    }
    // Read again on each rebuild, so the refresh at the end of claim() is what turns the button
    // into its disabled, already received form.
    const bool claimed = RankDB::claimed_today(hero.ledger(), board);
    claim_button_ = side->add_child(UIStyle::button(
        claimed ? "Đã nhận hôm nay" : engine::format("Nhận quà hạng #%d", {hero_rank_}), TAB_FONT));
    claim_button_->set_disabled(claimed);
    claim_button_->pressed.connect(claim_button_, [this] { claim(); });
    side->add_child(
        side_line("Mỗi bảng nhận 1 lần/ngày theo hạng hiện tại.\nX / Esc: đóng", SIDE_FONT, UIStyle::MUTED));
    side->add_child(side_line("Tin tức máy chủ", SIDE_TITLE_FONT, UIStyle::ACCENT));
    const std::vector<std::string> news = RankDB::news(hero.ledger());
    // Takes entries from the front, at most NEWS_SHOWN; with no news only the heading remains.
    for (size_t i = 0; i < news.size() && i < NEWS_SHOWN; ++i)
        news_lines_.push_back(side->add_child(side_line("• " + news[i], NEWS_FONT, UIStyle::MUTED)));
    return side;
}

// Centres the hero's line in the list when the list is taller than its box.
void RankWindow::scroll_to_hero() {
    engine::Control* line = hero_line_.get();
    // Nothing to do when the standings hold no hero row, or when the row or list has gone before
    // the deferred call runs.
    if (!line || !list_) return;
    const float page = list_->get_size().y;
    const float top = line->get_position().y;
    // Half the space left over goes above the row. With a page of 300, a row 40 high and its top
    // at 500, the scroll is 500 - 130 = 370, so the row shows from 130 to 170, around the middle
    // at 150.
    list_->set_scroll_vertical(static_cast<int>(top - (page - line->get_size().y) * 0.5f));
}

}  // namespace lomavia
