// The attributes and talents tabs: free points into any stat, a bought
// reset, and the talents held with their grade raises.
#include <algorithm>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grid_container.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/hero_traits.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/data/abyss_db.hpp"
#include "game/data/stat_defs.hpp"
#include "game/data/talent_db.hpp"
#include "game/ui/skill_texts.hpp"
#include "game/ui/skill_window.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr int TITLE_FONT = 20;
constexpr int LINE_FONT = 13;
constexpr int NAME_FONT = 15;
constexpr int SMALL_FONT = 12;
constexpr int BADGE_FONT = 20;
constexpr int LONG_BADGE_FONT = 14;
constexpr float CELL_WIDTH = 425.0f;

// A stat the hero never put a point into has no entry and reads as 0. The lookup uses find, so
// asking about a stat never adds an empty entry to the hero's map.
int64_t points_in(const Player& hero, std::string_view key) {
    auto it = hero.attributes.find(key);
    return it == hero.attributes.end() ? 0 : it->second;
}

// The record pointer refers into TalentDB::TALENTS and is not owned here; the grade is a copy
// taken when the list was made, so a raise needs a new list.
struct HeldTalent {
    const TalentRecord* talent;
    int grade;
};

// Highest grade first; a tie keeps the table's order. Ids the table no
// longer has give nothing and are not listed.
std::vector<HeldTalent> held_talents(const Player& hero) {
    std::vector<HeldTalent> held;
    // Walking the table instead of the hero's map is what gives ties their table order. It also
    // means that each id passed on to make_talent_row is one the table has.
    for (const TalentRecord& t : TalentDB::TALENTS)
        if (auto it = hero.talents.find(t.id); it != hero.talents.end()) held.push_back({&t, it->second});
    // The sort has to be stable: talents A, B, C in table order with grades 2, 5, 2 come out as B,
    // A, C. A plain sort could put C before A.
    std::stable_sort(held.begin(), held.end(),
                     [](const HeldTalent& a, const HeldTalent& b) { return a.grade > b.grade; });
    return held;
}

}  // namespace

// ---- attributes ----------------------------------------------------------------------

void SkillWindow::build_attributes(const Player& hero) {
    // The heading, the point count and the tool buttons go into the header, while the stat cells
    // go into the list. The numbers are written into the texts as they are now, so the press
    // methods call refresh to bring them up to date.
    header_line("Điểm Thuộc Tính Tự Do", TITLE_FONT, UIStyle::ACCENT);
    header_line(
        engine::format("Còn %d / %d điểm  •  +%d điểm mỗi %d cấp. Chỉ số cơ bản vẫn tự tăng khi lên cấp.",
                       {HeroTraits::attr_points_free(hero), HeroTraits::attr_points_total(hero),
                        StatDefs::ATTR_POINTS_PER, StatDefs::ATTR_POINTS_EVERY}),
        LINE_FONT, GOLD);
    auto* tools = header_->add_child(std::make_unique<engine::HBoxContainer>("Tools"));
    tools->set_separation(6);
    // The button for ATTR_STEPS[i] is kept at attr_steps_[i], so the two arrays must stay the same
    // length and in the same order.
    for (size_t i = 0; i < ATTR_STEPS.size(); ++i) {
        const int step = ATTR_STEPS[i];
        engine::Button* b =
            tools->add_child(UIStyle::button(engine::format("+%d mỗi lần", {step}), SMALL_FONT));
        // The chosen step is marked only while the button is being made, which is why
        // press_attr_step refreshes after it stores a new step.
        if (step == attr_step_) b->set_modulate(CHOSEN);
        b->pressed.connect(b, [this, step] { press_attr_step(step); });
        attr_steps_[i] = b;
    }
    reset_ = tools->add_child(UIStyle::button(
        engine::format("Tẩy điểm (%d vàng)", {HeroTraits::attr_reset_gold(hero)}), SMALL_FONT));
    reset_->pressed.connect(reset_, [this] { press_reset(); });

    auto* grid = list_->add_child(std::make_unique<engine::GridContainer>(2, "Attributes"));
    grid->set_h_separation(12);
    grid->set_v_separation(4);
    // A stat whose per_point is 0 gains nothing from a point, so it gets no cell. The cells follow
    // the order of INFO, and stat_index turns each stat into its place in KEYS.
    for (const StatInfo& info : StatDefs::INFO)
        if (info.per_point != 0.0)
            grid->add_child(make_attribute_cell(hero, StatDefs::KEYS[stat_index(info.stat)]));
}

// Builds one stat's cell and records its widgets in attr_cells_. The recorded pointers refer to
// children of the returned cell, so they are good only as long as the cell the caller takes over.
std::unique_ptr<engine::Control> SkillWindow::make_attribute_cell(const Player& hero, std::string_view key) {
    const int64_t points = points_in(hero, key);
    const bool spent = points > 0;
    auto cell = std::make_unique<engine::HBoxContainer>("Attribute");
    cell->set_custom_minimum_size({CELL_WIDTH, 0.0f});
    cell->set_separation(8);
    AttributeCell out{.key = std::string(key)};
    out.name = cell->add_child(UIStyle::label(std::string(StatDefs::display_name(key)), LINE_FONT,
                                              spent ? engine::Color::white() : UIStyle::MUTED));
    out.name->set_h_size_flags(engine::SizeFlags::expand_fill);
    out.name->set_v_size_flags(engine::SizeFlags::shrink_center);
    const std::string gain = StatDefs::format_value(key, StatDefs::attr_value(key, points, hero.level), true);
    out.gain = cell->add_child(UIStyle::label(engine::format("%d đ · %s", {points, gain}), SMALL_FONT,
                                              spent ? GAIN : UIStyle::MUTED));
    out.gain->set_v_size_flags(engine::SizeFlags::shrink_center);
    out.plus = cell->add_child(UIStyle::button("+", LINE_FONT));
    // One free point is enough to enable the button, even when the chosen step is larger. With 3
    // points free and a step of 10 it can still be pressed, and add_attribute settles the outcome.
    out.plus->set_disabled(HeroTraits::attr_points_free(hero) <= 0);
    // The tooltip gives the worth of a single point at the hero's present level, whatever step is
    // chosen.
    out.plus->tooltip_text = engine::format(
        "1 điểm = %s", {StatDefs::format_value(key, StatDefs::attr_value(key, 1, hero.level), true)});
    // The handler runs long after this call, so it captures its own string instead of the view,
    // whose text might be gone by then.
    const std::string stat(key);
    out.plus->pressed.connect(out.plus, [this, stat] { press_attribute(stat); });
    attr_cells_.push_back(std::move(out));
    return cell;
}

void SkillWindow::press_attr_step(int step) {
    attr_step_ = step;
    refresh();
}

// An empty answer from add_attribute means success. A refusal is posted as a message, and the tab
// is redrawn in both cases.
void SkillWindow::press_attribute(std::string_view key) {
    Player* hero = player.get();
    if (!hero) return;
    if (std::string why = HeroTraits::add_attribute(*hero, key, attr_step_); !why.empty())
        game().message(why);
    refresh();
}

// Unlike press_attribute, this posts a message on success too, because one press takes back the
// points of all stats at once.
void SkillWindow::press_reset() {
    Player* hero = player.get();
    if (!hero) return;
    const std::string why = HeroTraits::reset_attributes(*hero);
    game().message(why.empty() ? std::string("Đã tẩy toàn bộ điểm thuộc tính.") : why);
    refresh();
}

// ---- talents -------------------------------------------------------------------------

void SkillWindow::build_talents(const Player& hero) {
    header_line("Thiên Phú", TITLE_FONT, UIStyle::ACCENT);
    // Both conditions are needed: a hero who has not advanced but already holds a talent must not
    // be told that none has awakened.
    if (hero.advancement <= 0 && hero.talents.empty())
        header_line(
            "Chưa thức tỉnh thiên phú. Chuyển chức lần 1 (cấp 30, Tháp Chiêm Tinh) để nhận thiên phú "
            "ngẫu nhiên đầu tiên.",
            LINE_FONT, UIStyle::MUTED, true);
    // This one flag decides the raise limit, the note about the needed title and the odds line, so
    // the three agree with each other.
    const bool peerless = hero.is_peerless();
    const std::string needs =
        peerless ? std::string() : engine::format(" (Vô Song cần danh hiệu %s)", {AbyssDB::PEERLESS_TITLE});
    header_line(engine::format("Tinh Hoa Thiên Phú: %d   •   Vàng: %d   •   Giới hạn nâng: %s%s",
                               {hero.talent_essence, hero.gold,
                                TalentDB::grade_name(TalentDB::max_grade(peerless)), needs}),
                LINE_FONT, GOLD);
    header_line(SkillTexts::odds_line(peerless), SMALL_FONT, UIStyle::MUTED, true);
    for (const HeldTalent& held : held_talents(hero))
        list_->add_child(make_talent_row(hero, held.talent->id, held.grade));
}

// The id must be in the talent table, because the name is read straight from the record that find
// returns. Rows made from held_talents meet this.
std::unique_ptr<engine::Control> SkillWindow::make_talent_row(const Player& hero, std::string_view id,
                                                              int grade) {
    const engine::Color color = color_of(TalentDB::grade_color(grade));
    auto panel = std::make_unique<engine::PanelContainer>("TalentRow");
    panel->set_style(UIStyle::panel_style(UIStyle::PANEL_BG, color, 6.0f));
    auto* line = panel->add_child(std::make_unique<engine::HBoxContainer>("Line"));
    line->set_separation(10);
    TalentRow row{.id = std::string(id)};
    const bool long_name = TalentDB::clamp_grade(grade) == TalentDB::VO_SONG;
    row.badge = line->add_child(UIStyle::label(std::string(TalentDB::grade_name(grade)),
                                               long_name ? LONG_BADGE_FONT : BADGE_FONT, color));
    row.badge->set_custom_minimum_size({BADGE_WIDTH, 0.0f});
    row.badge->set_h_align(engine::HAlign::center);
    auto* text = line->add_child(std::make_unique<engine::VBoxContainer>("Text"));
    text->set_h_size_flags(engine::SizeFlags::expand_fill);
    text->add_child(UIStyle::label(std::string(TalentDB::find(id)->name), NAME_FONT));
    row.bonus = text->add_child(UIStyle::label(TalentDB::describe(id, grade), SMALL_FONT, GAIN));

    auto* action = line->add_child(std::make_unique<engine::VBoxContainer>("Action"));
    action->set_custom_minimum_size({ACTION_WIDTH, 0.0f});
    // The limit depends on the hero as well as on the talent. Testing it first means that a talent
    // at its limit is never asked for a next grade or a cost; its row gets the top label and no
    // upgrade button.
    if (grade >= TalentDB::max_grade(hero.is_peerless())) {
        row.top = action->add_child(UIStyle::label("TỐI ĐA", NAME_FONT, GOLD));
    } else {
        const TalentCost cost = TalentDB::upgrade_cost(grade);
        row.preview = action->add_child(UIStyle::label(
            engine::format("→ %s: %s", {TalentDB::grade_name(grade + 1), TalentDB::describe(id, grade + 1)}),
            SMALL_FONT, UIStyle::MUTED));
        row.upgrade = action->add_child(
            UIStyle::button(engine::format("Nâng: %d Tinh Hoa · %s vàng",
                                           {cost.essence, SkillTexts::short_number(cost.gold)}),
                            SMALL_FONT));
        // One text does two jobs: when it is not empty it disables the button, and as the tooltip
        // it tells the player why.
        const std::string why = HeroTraits::talent_upgrade_blocker(hero, id);
        row.upgrade->set_disabled(!why.empty());
        row.upgrade->tooltip_text = why;
        const std::string talent(id);
        row.upgrade->pressed.connect(row.upgrade, [this, talent] { press_talent(talent); });
    }
    talent_rows_.push_back(std::move(row));
    return panel;
}

void SkillWindow::press_talent(std::string_view id) {
    Player* hero = player.get();
    if (!hero) return;
    // A refused raise leaves early, so the sound, the reward notice and the save happen only after
    // a real one. The refresh still runs, in case the row was out of date.
    if (std::string why = HeroTraits::upgrade_talent(*hero, id); !why.empty()) {
        game().message(why);
        refresh();
        return;
    }
    // The grade is read back after the raise so that the notice names the new one. The entry can
    // be used unchecked because upgrade_talent has just succeeded for this id.
    const int grade = hero->talents.find(id)->second;
    const TalentRecord* talent = TalentDB::find(id);
    game().sfx("powerup");
    game().reward(
        engine::format("Thiên phú %s lên cấp %s", {talent ? talent->name : id, TalentDB::grade_name(grade)}),
        color_of(TalentDB::grade_color(grade)));
    game().save_game();
    refresh();
}

}  // namespace lomavia
