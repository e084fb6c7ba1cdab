/*
 * Shows the hero's soul as a column of sections and passes button presses to the hero's
 * CompanionState, which answers with an empty text or a reason for refusing. Each redraw empties
 * the column and builds it again from the hero's present state, so the widget pointers kept by the
 * window last only until the next one. Redraws are asked for by the companions' changed signal
 * and, while the window is visible, by a per-frame check of gold and level. The player has to be
 * set before the window enters the tree, since that is where the signal is connected.
 */
#include "game/ui/soul_window.hpp"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/text_format.hpp"
#include "engine/core/text_util.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/art/rgba_color.hpp"
#include "game/combat/soul_apparition.hpp"
#include "game/core/game.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/item_db.hpp"
#include "game/data/soul_skill_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/ui/auto_scroll.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Label;

constexpr int TITLE_FONT = 20;
constexpr int NAME_FONT = 18;
constexpr int HEAD_FONT = 15;
constexpr int LADDER_FONT = 13;
constexpr int BODY_FONT = 13;
constexpr int STONE_FONT = 14;
constexpr int PANEL_TITLE_FONT = 16;
constexpr int LINE_FONT = 13;
constexpr int ROW_TITLE_FONT = 14;
constexpr int ROW_TEXT_FONT = 12;
constexpr int FOOTER_FONT = 12;
constexpr float ROW_MARGIN = 8.0f;
constexpr const char* FOOTER = "Hồn Thạch rơi từ boss, phó bản, ải và cửa hàng bang hội.  V / Esc: đóng";

// Filled stars come first and hollow ones pad the text to the maximum, so its length never
// changes: 3 of 10 gives three filled and seven hollow.
std::string star_text(int stars) {
    std::string out;
    for (int i = 0; i < CompanionDB::SOUL_MAX_STAR; ++i) out += i < stars ? "★" : "☆";
    return out;
}

// The binding is looked up each time a text is built, so a changed key shows up at the next
// rebuild.
std::string soul_skill_key() {
    return Game::key_name(game().main_key("soul_skill"));
}

// The power the skill texts are written at: units weighed by the grade.
double skill_power(const CompanionState& c) {
    return CompanionDB::soul_units(c.soul_star, c.soul_tier) * CompanionDB::soul_grade_mult(c.soul);
}

// Star and tier are passed in instead of being read from the state, so that the same text can
// preview the next star or the first star of the next tier.
std::string bonus_text(const CompanionState& c, int star, int tier) {
    return ItemDB::describe_bonus(CompanionDB::soul_bonus(c.soul, star, tier));
}

}  // namespace

SoulWindow::SoulWindow() : GameWindow("SoulWindow") {
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    set_visible(false);
    auto column = std::make_unique<engine::VBoxContainer>("Content");
    column->set_separation(8);
    column->set_custom_minimum_size({MIN_WIDTH, 0.0f});
    // The plain pointer has to be taken before the column is moved into the scroll wrapper,
    // because the unique_ptr is empty afterwards.
    column_ = column.get();
    scroll_ = add_child(AutoScroll::wrap(std::move(column), SCROLL_RESERVE));
}

std::string SoulWindow::multiplier_text(double mult) {
    // Two decimals are always written, so stripping zeros stops at the point at the latest: 2.50
    // becomes 2.5, and 1.00 becomes "1." and then 1. A value of 10.00 keeps the zero before the
    // point and gives 10.
    std::string text = engine::fixed(mult, 2);
    while (text.ends_with('0')) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

// A stored choice counts only while it lies inside the unlocked range. With 2 skills unlocked, a
// choice of 3 or of -1 falls back to 0, and so does any choice when none is unlocked.
int SoulWindow::active_skill(const CompanionState& companions) {
    const int unlocked = companions.soul_skills_unlocked();
    return companions.soul_skill >= 0 && companions.soul_skill < unlocked ? companions.soul_skill : 0;
}

void SoulWindow::take_pointer() {
    GameWindow::take_pointer();
    scroll_->mouse_filter = engine::MouseFilter::stop;
}

void SoulWindow::_enter_tree() {
    GameWindow::_enter_tree();
    Player* hero = player.get();
    // A window that enters the tree again keeps its existing link; a second one would refresh
    // twice for each change. Without a hero nothing is connected until the next entry.
    if (!hero || hero->companions->changed.is_connected(companions_link_)) return;
    companions_link_ = hero->companions->changed.connect(this, [this] { refresh(); });
}

// Gold and level have no signal of their own, yet the stone row and the
// evolution's requirements show them.
void SoulWindow::_process(double delta) {
    GameWindow::_process(delta);
    const Player* hero = player.get();
    // A hidden window skips the refresh. The shown values start at -1 and are updated by rebuild,
    // so one change of gold or level leads to one redraw and not to one in every frame.
    if (hero && is_visible() && (hero->gold != shown_gold_ || hero->level != shown_level_)) refresh();
}

// ---- actions ---------------------------------------------------------------------

std::string SoulWindow::upgrade_star() {
    Player* hero = player.get();
    // Without a hero the answer is the same empty text as on success, so an empty result alone
    // does not prove that a star was gained.
    if (!hero) return {};
    CompanionState& c = *hero->companions;
    std::string refusal = c.upgrade_soul();
    if (!refusal.empty()) {
        game().message(refusal);
        return refusal;
    }
    // The state is held by reference, so the message reads the star count after the upgrade. If
    // the table has no record for the soul, its id stands in for the name.
    const SoulRecord* soul = CompanionDB::soul(c.soul);
    game().sfx("powerup");
    game().message(engine::format("%s đạt %d sao!", {soul ? soul->name : c.soul, c.soul_star}));
    return {};
}

std::string SoulWindow::evolve() {
    Player* hero = player.get();
    if (!hero) return {};
    // Level and gold belong to the hero and not to the companion state, so they are handed over
    // for the rules to check.
    std::string refusal = hero->companions->evolve_soul(hero->level, hero->gold);
    if (!refusal.empty()) {
        game().message(refusal);
        return refusal;
    }
    celebrate_evolution(*hero);
    return {};
}

// Must run after evolve_soul has succeeded, because the name and colour of the tier are read from
// the state and should be those of the tier just reached.
void SoulWindow::celebrate_evolution(Player& hero) {
    const CompanionState& c = *hero.companions;
    const SoulRecord* soul = CompanionDB::soul(c.soul);
    const std::string tier_name(CompanionDB::soul_tier_name(c.soul_tier));
    const Color tier_color = to_color(CompanionDB::soul_tier_color(c.soul_tier));
    const engine::Vector2 at = hero.get_global_position();
    game().sfx("levelup");
    game().shake(EVOLVE_SHAKE);
    SoulApparition::spawn(at, c.soul);
    soul_evolved.emit(c.soul, at);
    // Subtracting the rise lifts the text above the hero: at y 300 it appears at y 254.
    game().popup(at - engine::Vector2(0.0f, POPUP_RISE),
                 engine::format("TIẾN HÓA: %s", {engine::TextUtil::upper(tier_name)}), tier_color, true);
    game().toast("Võ hồn tiến hóa!", engine::format("%s đạt %s", {soul ? soul->name : c.soul, tier_name}),
                 tier_color);
}

// The index counts from 0, while the row titles count from 1, so the row titled 3 passes 2.
std::string SoulWindow::choose_skill(int index) {
    Player* hero = player.get();
    if (!hero) return {};
    std::string refusal = hero->companions->set_soul_skill(index);
    if (!refusal.empty()) game().message(refusal);
    return refusal;
}

// ---- drawing -----------------------------------------------------------------------

void SoulWindow::clear_content() {
    // Clearing the column removes the widgets that the members below point to, so each member is
    // reset with it. A section that is not drawn next time then reads as null or empty and not as
    // a stale pointer.
    column_->clear_children();
    stars_ = nullptr;
    summary_ = nullptr;
    star_button_ = nullptr;
    evolution_ = nullptr;
    evolve_button_ = nullptr;
    requirements_ = {};
    ladder_.clear();
    rows_.clear();
}

void SoulWindow::rebuild(Player& hero) {
    clear_content();
    shown_gold_ = hero.gold;
    shown_level_ = hero.level;
    column_->add_child(UIStyle::label("Võ Hồn", TITLE_FONT, UIStyle::ACCENT));
    const CompanionState& c = *hero.companions;
    // The hint appears both when the hero has no soul and when the soul's id is not in the table,
    // so the sections below can rely on a valid record.
    if (const SoulRecord* soul = c.soul.empty() ? nullptr : CompanionDB::soul(c.soul)) {
        add_soul_sections(hero, *soul);
    } else {
        UIStyle::add_wrapped(
            *column_,
            engine::format("Chưa thức tỉnh võ hồn.\nĐạt cấp %d rồi gặp Nhà Chiêm Tinh (Tháp Chiêm "
                           "Tinh) để thức tỉnh: Bạch Hổ, Huyền Vũ, Chu Tước (Thiên phẩm), Kỳ Lân "
                           "(Thánh phẩm), Tề Thiên Đại Thánh (Chí Tôn) hoặc Chân Long (Vô Song — cực "
                           "hiếm).",
                           {CompanionDB::SOUL_MIN_LEVEL}),
            BODY_FONT, UIStyle::TEXT, TEXT_WIDTH);
    }
    column_->add_child(UIStyle::label(FOOTER, FOOTER_FONT, UIStyle::MUTED));
    UIStyle::ignore_mouse(*column_);
}

void SoulWindow::add_soul_sections(const Player& hero, const SoulRecord& soul) {
    const CompanionState& c = *hero.companions;
    add_head_row(c, soul);
    add_tier_ladder(c.soul_tier);
    add_summary(c, soul);
    add_star_row(hero);
    // At the top star count this panel takes over from the star button, which add_star_row leaves
    // out under the same condition.
    if (c.soul_star >= CompanionDB::SOUL_MAX_STAR) add_evolution_panel(hero);
    add_skills(c, soul);
}

void SoulWindow::add_head_row(const CompanionState& c, const SoulRecord& soul) {
    auto* row = column_->add_child(std::make_unique<engine::HBoxContainer>("Head"));
    row->set_separation(10);
    row->add_child(UIStyle::label(std::string(soul.name), NAME_FONT, to_color(soul.color)));
    // Grade and tier are separate scales: the grade is looked up from the soul's id, while the
    // tier is part of the state and rises by evolution.
    const int grade = CompanionDB::soul_grade(c.soul);
    row->add_child(UIStyle::label(engine::format("〈%s〉", {CompanionDB::grade_name(grade)}), HEAD_FONT,
                                  to_color(CompanionDB::grade_color(grade))));
    row->add_child(UIStyle::label(engine::format("[%s]", {CompanionDB::soul_tier_name(c.soul_tier)}),
                                  HEAD_FONT, to_color(CompanionDB::soul_tier_color(c.soul_tier))));
    stars_ = row->add_child(UIStyle::label(star_text(c.soul_star), HEAD_FONT, STAR_COLOR));
}

void SoulWindow::add_tier_ladder(int tier) {
    auto* row = column_->add_child(std::make_unique<engine::HBoxContainer>("Ladder"));
    row->set_separation(6);
    // The loop includes the maximum tier, so there is one label more than SOUL_MAX_TIER. The
    // separators are not stored, which keeps ladder_[t] the label of tier t.
    for (int t = 0; t <= CompanionDB::SOUL_MAX_TIER; ++t) {
        if (t > 0) row->add_child(UIStyle::label("›", LADDER_FONT, UIStyle::MUTED));
        const std::string name(CompanionDB::soul_tier_name(t));
        Label* label = row->add_child(UIStyle::label(t == tier ? "▶ " + name : name, LADDER_FONT,
                                                     to_color(CompanionDB::soul_tier_color(t))));
        if (t > tier) label->modulate = Color(1.0f, 1.0f, 1.0f, FUTURE_TIER_ALPHA);
        ladder_.push_back(label);
    }
}

void SoulWindow::add_summary(const CompanionState& c, const SoulRecord& soul) {
    // The power line sets the units at the present star and tier against those at the highest star
    // and tier, and gives the grade multiplier separately.
    std::string text = engine::format(
        "%s\n\nChỉ số hiện tại: %s\nHồn lực %.1f / %.0f × phẩm %s (tăng theo sao và giai; quyết định chỉ số "
        "và "
        "sức mạnh Hồn Kỹ).",
        {soul.desc, bonus_text(c, c.soul_star, c.soul_tier),
         CompanionDB::soul_units(c.soul_star, c.soul_tier),
         CompanionDB::soul_units(CompanionDB::SOUL_MAX_STAR, CompanionDB::SOUL_MAX_TIER),
         multiplier_text(CompanionDB::soul_grade_mult(c.soul))});
    if (c.soul_star < CompanionDB::SOUL_MAX_STAR)
        text += engine::format("\n\nSao tiếp theo: %s", {bonus_text(c, c.soul_star + 1, c.soul_tier)});
    summary_ = UIStyle::add_wrapped(*column_, std::move(text), BODY_FONT, UIStyle::TEXT, TEXT_WIDTH);
}

void SoulWindow::add_star_row(const Player& hero) {
    const CompanionState& c = *hero.companions;
    auto* row = column_->add_child(std::make_unique<engine::HBoxContainer>("Stones"));
    row->set_separation(12);
    row->add_child(UIStyle::label(engine::format("Hồn Thạch: %d   •   Vàng: %d", {c.soul_stones, hero.gold}),
                                  STONE_FONT, STONE_COLOR));
    // The stones and gold stay visible at the top star count, but no cost is asked for and
    // star_button_ stays null. Below it the button is enabled even with too few stones; a press
    // then brings the refusal as a message.
    if (c.soul_star >= CompanionDB::SOUL_MAX_STAR) return;
    const int64_t cost = CompanionDB::soul_upgrade_cost(c.soul_star, c.soul_tier, c.soul);
    star_button_ = row->add_child(UIStyle::button(engine::format("Nâng sao (%d Hồn Thạch)", {cost})));
    star_button_->pressed.connect(star_button_, [this] { upgrade_star(); });
}

void SoulWindow::add_evolution_panel(const Player& hero) {
    const CompanionState& c = *hero.companions;
    const bool last = c.soul_tier >= CompanionDB::SOUL_MAX_TIER;
    // The border takes the colour of the tier being aimed at. At the last tier there is no next
    // one, so the present colour is used.
    const Color border = to_color(CompanionDB::soul_tier_color(last ? c.soul_tier : c.soul_tier + 1));
    evolution_ = column_->add_child(std::make_unique<engine::PanelContainer>("Evolution"));
    evolution_->set_style(UIStyle::panel_style(UIStyle::PANEL_BG, border));
    auto* box = evolution_->add_child(std::make_unique<engine::VBoxContainer>("Steps"));
    box->set_separation(6);
    if (last) {
        box->add_child(UIStyle::label(engine::format("Võ hồn đã đạt giai cao nhất — %s 10★.",
                                                     {CompanionDB::soul_tier_name(c.soul_tier)}),
                                      LINE_FONT, border));
        return;
    }
    add_evolution_steps(*box, hero);
}

void SoulWindow::add_evolution_steps(engine::VBoxContainer& box, const Player& hero) {
    const CompanionState& c = *hero.companions;
    const std::optional<CostDict> cost = CompanionDB::soul_evolve_cost(c.soul_tier, c.soul);
    // The cost is optional, and without one the steps box stays empty and evolve_button_ stays
    // null.
    if (!cost) return;
    const int next = c.soul_tier + 1;
    box.add_child(UIStyle::label(engine::format("Tiến hóa lên %s", {CompanionDB::soul_tier_name(next)}),
                                 PANEL_TITLE_FONT, to_color(CompanionDB::soul_tier_color(next))));
    auto* needs = box.add_child(std::make_unique<engine::HBoxContainer>("Needs"));
    needs->set_separation(16);
    // The order is level, stones, gold, which requirement_labels promises to callers. The count
    // must match requirements_, because the loop writes to it by the same index.
    const std::array<std::pair<std::string, bool>, 3> asks = {{
        {engine::format("Cấp %d", {cost->level}), hero.level >= cost->level},
        {engine::format("%d Hồn Thạch", {cost->stones}), c.soul_stones >= cost->stones},
        {engine::format("%d vàng", {cost->gold}), hero.gold >= cost->gold},
    }};
    // One unmet demand is enough to disable the button: with the level and gold reached but 90 of
    // 100 stones, two labels show the met colour, one the unmet colour, and the button is off.
    bool all_met = true;
    for (size_t i = 0; i < asks.size(); ++i) {
        const auto& [text, met] = asks[i];
        requirements_[i] = needs->add_child(UIStyle::label(text, LINE_FONT, met ? MET_COLOR : UNMET_COLOR));
        all_met = all_met && met;
    }
    // The preview is worked out at one star of the next tier, not at the present star count.
    box.add_child(UIStyle::label(engine::format("Sau tiến hóa (1★ %s): %s",
                                                {CompanionDB::soul_tier_name(next), bonus_text(c, 1, next)}),
                                 LINE_FONT, UIStyle::MUTED));
    evolve_button_ = box.add_child(UIStyle::button("Tiến hóa"));
    evolve_button_->set_disabled(!all_met);
    evolve_button_->pressed.connect(evolve_button_, [this] { evolve(); });
}

void SoulWindow::add_skills(const CompanionState& c, const SoulRecord& soul) {
    const int unlocked = c.soul_skills_unlocked();
    column_->add_child(
        UIStyle::label(engine::format("Hồn Kỹ (%d/%d) — phím %s dùng kỹ năng đang gắn; mỗi kỹ năng đã mở %s",
                                      {unlocked, SoulSkillDB::COUNT, soul_skill_key(),
                                       ItemDB::describe_bonus(SoulSkillDB::passive_bonus(1))}),
                       HEAD_FONT, UIStyle::ACCENT));
    if (SoulSkillDB::is_max(c.soul_star, c.soul_tier)) {
        UIStyle::add_wrapped(
            *column_,
            engine::format("✦ VÕ HỒN CHÂN THÂN — đạt cực hạn: Hồn Kỹ mạnh ×%.1f, kèm cảnh xuất chiêu và "
                           "hiệu ứng đặc biệt.",
                           {SoulSkillDB::MAX_FORM_POWER}),
            LINE_FONT, TRUE_FORM_COLOR, TEXT_WIDTH);
    } else {
        UIStyle::add_wrapped(
            *column_,
            engine::format("Đạt %s để thức tỉnh Võ Hồn Chân Thân (hiệu ứng đặc biệt khi dùng chiêu).",
                           {SoulSkillDB::stage_label(SoulSkillDB::MAX_STAGE)}),
            LINE_FONT, UIStyle::MUTED, TEXT_WIDTH);
    }
    const int active = active_skill(c);
    // The rows come from the soul's own skill list, so an index handed to add_skill_row is always
    // inside it.
    const int count = static_cast<int>(SoulSkillDB::skills_of(c.soul).size());
    for (int i = 0; i < count; ++i) add_skill_row(c, soul, i, active);
}

void SoulWindow::add_skill_row(const CompanionState& c, const SoulRecord& soul, int index, int active) {
    const SoulSkillRecord& skill = SoulSkillDB::skills_of(c.soul)[static_cast<size_t>(index)];
    // Skills open in list order: with 3 unlocked, indexes 0 to 2 are open and index 3 is still
    // locked.
    const bool open = index < c.soul_skills_unlocked();
    const bool is_active = index == active;
    // The active test comes first, so the active row gets the strongest border and not the one for
    // merely open skills.
    const float alpha = is_active ? ACTIVE_ROW_ALPHA : open ? OPEN_ROW_ALPHA : LOCKED_ROW_ALPHA;
    SkillRow row;
    row.panel = column_->add_child(std::make_unique<engine::PanelContainer>("SoulSkill"));
    row.panel->set_style(UIStyle::panel_style(ROW_BG, to_color(soul.color).with_alpha(alpha), ROW_MARGIN));
    auto* line = row.panel->add_child(std::make_unique<engine::HBoxContainer>("Line"));
    auto* text = line->add_child(std::make_unique<engine::VBoxContainer>("Text"));
    text->set_h_size_flags(engine::SizeFlags::expand_fill);
    row.title = text->add_child(
        UIStyle::label(engine::format("%d. %s%s", {index + 1, skill.name, is_active ? "   (đang gắn)" : ""}),
                       ROW_TITLE_FONT, open ? to_color(soul.color) : UIStyle::MUTED));
    // An open skill is described at the soul's present power; a locked one names the stage that
    // opens it instead.
    row.text = UIStyle::add_wrapped(
        *text,
        open ? SoulSkillDB::describe(skill, skill_power(c))
             : engine::format("🔒 Mở ở %s", {SoulSkillDB::stage_label(
                                               SoulSkillDB::UNLOCK_STAGE[static_cast<size_t>(index)])}),
        ROW_TEXT_FONT, UIStyle::MUTED, TEXT_WIDTH);
    if (open && !is_active) {
        row.equip = line->add_child(UIStyle::button(engine::format("Gắn %s", {soul_skill_key()})));
        // The index is captured by value because the handler runs after this call has ended.
        row.equip->pressed.connect(row.equip, [this, index] { choose_skill(index); });
    }
    rows_.push_back(row);
}

}  // namespace lomavia
