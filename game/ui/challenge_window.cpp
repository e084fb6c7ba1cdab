/*
 * Builds the hub's fixed frame once and refills the list under its tabs on every rebuild. The
 * constructor lays out the title, the tab bar and an empty list inside a scroll box; rebuild then
 * lights the current tab and fills the list from the rows that ChallengeRows gives for it. Those
 * rows are kept in `listed_`, and the buttons carry only an index, so a press is resolved against
 * the latest rows. Entering, buying and rerolling check their conditions again before they change
 * anything, since they are public and can be called without a button.
 */
#include "game/ui/challenge_window.hpp"

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/core/game.hpp"
#include "game/data/arena_db.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/rift_db.hpp"
#include "game/ui/auto_scroll.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr int TITLE_FONT = 20;
constexpr int TAB_FONT = 13;
constexpr int ROW_TITLE_FONT = 15;
constexpr int DETAIL_FONT = 12;
constexpr int INTRO_FONT = 13;
constexpr int HEADING_FONT = 15;
constexpr int BUTTON_FONT = 13;
constexpr float ROW_BORDER_ALPHA = 0.6f;
constexpr engine::Color ROW_BG{0.1f, 0.11f, 0.16f, 0.95f};
constexpr float ROW_MARGIN = 8.0f;
constexpr float ENTER_WIDTH = 110.0f;

engine::Color to_color(Rgba c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}

// Bounds-checked lookup behind the three button getters: an index outside the list gives nullptr,
// so asking for a shop button while another tab is shown is harmless.
template <class T>
T* at(const std::vector<T*>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<size_t>(index)] : nullptr;
}

// Hands the bought goods to the hero's ledger, chosen by the offer's id. A gem offer reads `tier`
// and rolls the gem's type; the other kinds read `amount`. It takes no payment: buy_honor has
// already subtracted the price.
void give(Player& hero, const ShopOffer& offer) {
    PlayerLedger& ledger = hero.ledger();
    if (offer.id == "enhance_stone")
        ledger.add_stones(offer.amount);
    else if (offer.id == "gem")
        ledger.add_gem(GemDB::roll_type_at_tier(offer.tier));
    else if (offer.id == "soul_stones")
        ledger.add_soul_stones(offer.amount);
    else if (offer.id == "skill_point")
        ledger.add_skill_points(offer.amount);
    else if (offer.id == "egg")
        ledger.add_eggs(offer.amount);
}

}  // namespace

ChallengeWindow::ChallengeWindow() : GameWindow("ChallengeWindow") {
    set_visible(false);
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    auto column = std::make_unique<engine::VBoxContainer>("Column");
    column->set_separation(8);
    column->add_child(UIStyle::label("Thử Thách", TITLE_FONT, UIStyle::ACCENT));
    auto* bar = column->add_child(std::make_unique<engine::HBoxContainer>("Tabs"));
    bar->set_separation(4);
    // Buttons are added in the order of TABS, so `tabs_[i]` belongs to `TABS[i]`; dim_tabs relies
    // on this. They sit outside `list_` and therefore survive its clearing.
    for (size_t i = 0; i < TABS.size(); ++i) {
        engine::Button* b = bar->add_child(UIStyle::button(std::string(TAB_NAMES[i]), TAB_FONT));
        b->pressed.connect(b, [this, id = TABS[i]] { show_tab(id); });
        tabs_.push_back(b);
    }
    // The raw pointer is taken while the column is still at hand. Moving the column into the
    // scroll box passes on its ownership but leaves the list where it is, so the pointer stays
    // good.
    list_ = column->add_child(std::make_unique<engine::VBoxContainer>("List"));
    list_->set_separation(6);
    column->add_child(UIStyle::label("Esc: đóng", DETAIL_FONT, UIStyle::MUTED));
    scroll_ = add_child(AutoScroll::wrap(std::move(column), SCROLL_RESERVE));
}

void ChallengeWindow::take_pointer() {
    mouse_filter = engine::MouseFilter::stop;
    scroll_->mouse_filter = engine::MouseFilter::stop;
}

void ChallengeWindow::show_tab(std::string_view id) {
    // Keeps `tab_` one of TABS. Otherwise an unknown id would list the dungeons, the fallback of
    // ChallengeRows, with no tab lit.
    if (std::find(TABS.begin(), TABS.end(), id) == TABS.end()) return;
    tab_ = std::string(id);
    refresh();
}

engine::Button* ChallengeWindow::tab_button(int index) const {
    return at(tabs_, index);
}
engine::Button* ChallengeWindow::enter_button(int index) const {
    return at(enters_, index);
}
engine::Button* ChallengeWindow::shop_button(int index) const {
    return at(shop_, index);
}

void ChallengeWindow::rebuild(Player& hero) {
    dim_tabs();
    build_list(hero);
}

void ChallengeWindow::dim_tabs() {
    for (size_t i = 0; i < tabs_.size(); ++i)
        tabs_[i]->set_modulate(TABS[i] == tab_ ? engine::Color::white() : TAB_DIM);
}

// The three button members point at children of `list_` that they don't own, so they are reset
// together with it. Afterwards `enters_[i]` matches `listed_.rows[i]`, `shop_` is filled only on
// the arena tab and `reroll_` is set only on the rift tab.
void ChallengeWindow::build_list(Player& hero) {
    list_->clear_children();
    enters_.clear();
    shop_.clear();
    reroll_ = nullptr;
    // Rolls only when there are no modifiers yet. Rolling on every rebuild would hand out a free
    // reroll each time the tab is shown again.
    if (tab_ == "rift" && rift_mods_.empty()) rift_mods_ = RiftDB::roll_mods();
    listed_ = ChallengeRows::tab(tab_, hero, rift_mods_);
    for (const std::string& line : listed_.intro)
        list_->add_child(UIStyle::label(line, INTRO_FONT, UIStyle::MUTED, true));
    for (size_t i = 0; i < listed_.rows.size(); ++i)
        list_->add_child(make_row(listed_.rows[i], static_cast<int>(i)));
    if (tab_ == "arena") add_honor_shop(hero);
    if (tab_ == "rift") add_reroll();
}

std::unique_ptr<engine::Control> ChallengeWindow::make_row(const ChallengeRow& row, int index) {
    auto panel = std::make_unique<engine::PanelContainer>("Challenge");
    panel->set_style(UIStyle::panel_style(ROW_BG, to_color(row.color, ROW_BORDER_ALPHA), ROW_MARGIN));
    auto* line = panel->add_child(std::make_unique<engine::HBoxContainer>("Line"));
    line->set_separation(10);
    auto* text = line->add_child(std::make_unique<engine::VBoxContainer>("Text"));
    text->set_h_size_flags(engine::SizeFlags::expand_fill);
    text->add_child(UIStyle::label(row.title, ROW_TITLE_FONT, to_color(row.color, 1.0f)));
    text->add_child(UIStyle::label(row.detail, DETAIL_FONT, UIStyle::MUTED));
    // An empty lock means open. A locked row shows its lock text as the caption of a disabled
    // button, so the reason stands where the way in would be.
    const bool open = row.lock.empty();
    engine::Button* b = line->add_child(UIStyle::button(open ? std::string("Vào") : row.lock, BUTTON_FONT));
    b->set_custom_minimum_size({ENTER_WIDTH, 0.0f});
    b->set_v_size_flags(engine::SizeFlags::shrink_center);
    b->set_disabled(!open);
    // Captures the index and not the row: `row` is a reference into `listed_`, which the next
    // rebuild replaces.
    b->pressed.connect(b, [this, index] { enter(index); });
    enters_.push_back(b);
    return panel;
}

void ChallengeWindow::add_honor_shop(const Player& hero) {
    list_->add_child(UIStyle::label("Cửa hàng Danh Dự", HEADING_FONT, UIStyle::ACCENT));
    for (size_t i = 0; i < ArenaDB::SHOP.size(); ++i) {
        const ShopOffer& offer = ArenaDB::SHOP[i];
        engine::Button* b = list_->add_child(
            UIStyle::button(engine::format("%s — %d", {offer.name, offer.price}), BUTTON_FONT));
        // Honor equal to the price is enough: with a price of 100, 100 honor enables the button
        // and 99 does not. buy_honor applies the same test.
        b->set_disabled(hero.progress.honor < offer.price);
        b->pressed.connect(b, [this, index = static_cast<int>(i)] { buy_honor(index); });
        shop_.push_back(b);
    }
}

void ChallengeWindow::add_reroll() {
    reroll_ = list_->add_child(
        UIStyle::button(engine::format("Đổi hiệu ứng (%d vàng)", {RiftDB::REROLL_GOLD}), BUTTON_FONT));
    reroll_->pressed.connect(reroll_, [this] { reroll_rift(); });
}

std::string ChallengeWindow::enter(int index) {
    Player* hero = player.get();
    if (!hero || index < 0 || index >= static_cast<int>(listed_.rows.size()))
        return "Không có thử thách này.";
    // A copy, so the row stays usable below even if hiding the window or a listener leads to
    // `listed_` being replaced.
    const ChallengeRow row = listed_.rows[static_cast<size_t>(index)];
    if (!row.lock.empty()) return row.lock;
    // The run is built before the window hides and before the rift modifiers are cleared. A failed
    // build therefore leaves the window open, and a rift run is built from the modifiers the
    // player saw.
    std::optional<RunRecord> run = ChallengeRows::build(row, hero->level, rift_mods_);
    if (!run) return "Không có thử thách này.";
    set_visible(false);
    // Every rift entry brings two new modifiers.
    if (row.kind == "rift") rift_mods_.clear();
    game().challenge_requested.emit(*run);
    return {};
}

bool ChallengeWindow::buy_honor(int index) {
    Player* hero = player.get();
    if (!hero || index < 0 || index >= static_cast<int>(ArenaDB::SHOP.size())) return false;
    const ShopOffer& offer = ArenaDB::SHOP[static_cast<size_t>(index)];
    if (hero->progress.honor < offer.price) return false;
    // Payment comes first, then the goods, then the refresh, so the redrawn shop is judged by the
    // honor that is left: 120 honor less a price of 100 leaves 20, and offers above 20 turn
    // disabled.
    hero->progress.honor -= offer.price;
    give(*hero, offer);
    game().sfx("coin");
    game().message(engine::format("Đổi Danh Dự: %s", {offer.name}));
    refresh();
    return true;
}

bool ChallengeWindow::reroll_rift() {
    Player* hero = player.get();
    if (!hero) return false;
    if (hero->gold < RiftDB::REROLL_GOLD) {
        game().message("Không đủ vàng.");
        return false;
    }
    // Replaces the modifiers directly, so the rebuild finds a filled list and keeps them. At a
    // price of 200, 250 gold leaves 50, while 199 is refused with nothing changed.
    hero->gold -= RiftDB::REROLL_GOLD;
    rift_mods_ = RiftDB::roll_mods();
    refresh();
    return true;
}

}  // namespace lomavia
