/*
 * Shows the hero's season record as a grid of reward tiers and lets a reached tier be claimed
 * once. The constructor builds the fixed frame, and rebuild() fills in the texts, the bar and a
 * new set of cells from the record. A cell's button calls claim(), which marks the tier in the
 * record, grants the reward and refreshes the window. The record alone holds the state; the cells
 * are a picture of it.
 */
#include "game/ui/season_window.hpp"

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grid_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_container.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/core/game.hpp"
#include "game/data/season_db.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr int HEADING_FONT = 20;
constexpr int SUMMARY_FONT = 13;
constexpr int CELL_FONT = 13;
constexpr int BUTTON_FONT = 13;
constexpr int FOOTER_FONT = 12;
constexpr int GRID_SEPARATION = 6;
constexpr float CELL_MARGIN = 8.0f;
// Tiers 5, 10, 15 and so on get the gold border and the bigger claim sound.
constexpr int MILESTONE_EVERY = 5;

bool is_claimed(const SeasonRecord& s, int tier) {
    return std::find(s.claimed.begin(), s.claimed.end(), tier) != s.claimed.end();
}

template <class T>
T* at_tier(const std::vector<T*>& list, int tier) {
    // Tiers count from 1 and the lists from 0, so tier 1 is entry 0. Tier 0, a tier past the end,
    // or any tier before the first rebuild gives null.
    return tier >= 1 && tier <= static_cast<int>(list.size()) ? list[static_cast<size_t>(tier - 1)] : nullptr;
}

}  // namespace

SeasonWindow::SeasonWindow() : GameWindow("SeasonWindow") {
    set_visible(false);
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    auto* column = add_child(std::make_unique<engine::VBoxContainer>("Column"));
    column->set_separation(8);
    heading_ = column->add_child(UIStyle::label("", HEADING_FONT, UIStyle::ACCENT));
    summary_ = column->add_child(UIStyle::label("", SUMMARY_FONT, UIStyle::MUTED));
    bar_ = column->add_child(UIStyle::bar(BAR_FILL, BAR_WIDTH, BAR_HEIGHT));
    bar_->set_range(0.0, static_cast<double>(SeasonDB::MAX_XP));
    scroll_ = column->add_child(std::make_unique<engine::ScrollContainer>("Tiers"));
    scroll_->set_custom_minimum_size({SCROLL_WIDTH, SCROLL_HEIGHT});
    scroll_->set_horizontal_mode(engine::ScrollMode::disabled);
    // Three cells of 272 with two gaps of 6 take 828 of the box's 840 px. Sideways scrolling is
    // off, so check this sum before widening a cell or a gap.
    grid_ = scroll_->add_child(std::make_unique<engine::GridContainer>(COLUMNS, "Grid"));
    grid_->set_h_separation(GRID_SEPARATION);
    grid_->set_v_separation(GRID_SEPARATION);
    column->add_child(
        UIStyle::label("Nhận đủ 30 bậc sẽ mở Mùa tiếp theo.  Y / Esc: đóng", FOOTER_FONT, UIStyle::MUTED));
}

engine::PanelContainer* SeasonWindow::cell(int tier) const {
    return at_tier(cells_, tier);
}
engine::Label* SeasonWindow::cell_text(int tier) const {
    return at_tier(texts_, tier);
}
engine::Button* SeasonWindow::claim_button(int tier) const {
    return at_tier(buttons_, tier);
}

void SeasonWindow::rebuild(Player& hero) {
    const SeasonRecord& s = hero.season();
    const int reached = SeasonDB::tier_of(s.xp);
    heading_->set_text(engine::format("Hành Trình Mùa %d", {s.num}));
    summary_->set_text(engine::format(
        "Bậc %d/%d  •  %d điểm  •  Kiếm điểm: hạ quái 1, boss 15, vượt phó bản/ải/đấu trường 25, mở rương 5, "
        "nhận nhiệm vụ ngày 20",
        {reached, SeasonDB::TIERS, s.xp}));
    bar_->set_value(static_cast<double>(s.xp));
    if (engine::Label* caption = UIStyle::bar_text(*bar_))
        caption->set_text(engine::format("%d / %d", {s.xp, SeasonDB::MAX_XP}));
    // The three lists hold plain pointers into the grid, so they must be emptied together with it.
    // Pointers obtained earlier from cell(), cell_text() or claim_button() do not outlast a
    // rebuild.
    grid_->clear_children();
    cells_.clear();
    texts_.clear();
    buttons_.clear();
    for (int t = 1; t <= SeasonDB::TIERS; ++t) grid_->add_child(make_cell(hero, t));
    UIStyle::ignore_mouse(*grid_);
    // The window lets the pointer through to the game, but thirty tiers do
    // not fit: the tier box keeps the wheel, and clicks it does not use
    // still fall through.
    scroll_->mouse_filter = engine::MouseFilter::pass;
}

// Must be called for tiers 1, 2, 3... in turn after the lists are cleared: it appends to them, and
// at_tier() finds a tier by its position alone.
std::unique_ptr<engine::Control> SeasonWindow::make_cell(const Player& hero, int tier) {
    const SeasonRecord& s = hero.progress.season;
    const bool reached = SeasonDB::tier_of(s.xp) >= tier;
    const bool claimed = is_claimed(s, tier);
    auto cell = std::make_unique<engine::PanelContainer>("Tier");
    cell->set_custom_minimum_size({CELL_WIDTH, 0.0f});
    cell->set_style(UIStyle::panel_style(reached ? REACHED_BG : LOCKED_BG,
                                         tier % MILESTONE_EVERY == 0 ? GOLD_BORDER : GREY_BORDER,
                                         CELL_MARGIN));
    auto* box = cell->add_child(std::make_unique<engine::VBoxContainer>("Box"));
    box->set_separation(6);
    engine::Label* text = box->add_child(
        UIStyle::label(engine::format("Bậc %d\n%s", {tier, SeasonDB::describe(SeasonDB::reward(tier))}),
                       CELL_FONT, reached ? WHITE : UIStyle::MUTED));
    engine::Button* b = box->add_child(UIStyle::button(claimed ? "✔" : "Nhận", BUTTON_FONT));
    // Only a tier that is reached and still unclaimed can be pressed. At tier 7 reached with 1 to
    // 6 claimed, only the button of tier 7 is live.
    b->set_disabled(claimed || !reached);
    b->pressed.connect(b, [this, tier] { claim(tier); });
    // The plain pointer stays good after the return, because handing over the unique_ptr does not
    // move the cell itself.
    cells_.push_back(cell.get());
    texts_.push_back(text);
    buttons_.push_back(b);
    return cell;
}

bool SeasonWindow::claim(int tier) {
    Player* hero = player.get();
    // Checked again here although the button is disabled in these cases, since claim() is public
    // and can be called without a button.
    if (!hero || !SeasonDB::can_claim(hero->season(), tier)) return false;
    // The tier is marked before the season may roll over, so that claiming the last open tier
    // counts towards finishing it.
    hero->season().claimed.push_back(tier);
    const RewardRecord reward = SeasonDB::reward(tier);
    SeasonDB::grant(hero->ledger(), reward);
    game().sfx(tier % MILESTONE_EVERY == 0 ? "powerup" : "coin");
    game().reward(engine::format("Hành Trình Mùa bậc %d: %s", {tier, SeasonDB::describe(reward)}));
    hero->next_season_if_done();
    // Comes after the possible change of season, so the window shows the record as it then stands.
    refresh();
    return true;
}

}  // namespace lomavia
