// The skills tab: the header with the purse, the schools and the loadout,
// then one row per skill of the current book.
#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grid_container.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/hero_book.hpp"
#include "game/actors/hero_loadout.hpp"
#include "game/actors/hero_schools.hpp"
#include "game/actors/player.hpp"
#include "game/combat/fx.hpp"
#include "game/core/game.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/skill_texts.hpp"
#include "game/ui/skill_window.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr int TITLE_FONT = 20;
constexpr int LINE_FONT = 13;
constexpr int NAME_FONT = 15;
constexpr int SMALL_FONT = 12;
constexpr int TINY_FONT = 11;
constexpr float TEXT_WIDTH = 540.0f;
constexpr float ICON_LIGHTEN = 0.3f;

// Reads the book's row and not the hero's learned skill, so it also names skills not learned yet.
// Empty when the book has no such index.
std::string_view skill_name(const Player& hero, int index) {
    const SkillRecord* row = SkillDB::skill_at(HeroLoadout::book_key(hero), index);
    return row ? row->name : std::string_view{};
}

// The minimum width gives the wrapped text a line length to break at; the zero height sets no
// minimum, so the text decides it.
std::unique_ptr<engine::Label> wrapped(std::string text, int size, engine::Color color, float width) {
    auto label = UIStyle::label(std::move(text), size, color, true);
    label->set_custom_minimum_size({width, 0.0f});
    return label;
}

// The disabled state gets the colour too: the button of the school in use is disabled, yet has to
// keep that school's colour.
void color_button_text(engine::Button& button, engine::Color color) {
    button.set_font_color(engine::Button::State::normal, color);
    button.set_font_color(engine::Button::State::disabled, color);
}

}  // namespace

// ---- header ------------------------------------------------------------------------

void SkillWindow::build_skills(const Player& hero) {
    // Header parts are appended in the order they are shown: title, purse, place hint, schools,
    // loadout. The figures are a snapshot of the hero at build time, so whatever spends points,
    // gold or stones has to refresh the window afterwards.
    header_line(engine::format("Kỹ Năng — %s", {hero.class_data->name}), TITLE_FONT, UIStyle::ACCENT);
    header_line(
        engine::format("Điểm kỹ năng: %s   •   Vàng: %s   •   Đá Chuyên Tinh: %d   •   %s: %d",
                       {SkillDB::fmt(hero.skill_points), SkillDB::fmt(hero.gold), hero.materials.refine_stone,
                        SkillDB::STAR_CRYSTAL_NAME, hero.materials.star_crystal}),
        LINE_FONT, GOLD);
    const char* place = HeroBook::at_astrology_tower()
                            ? "Bạn đang ở Tháp Chiêm Tinh — có thể chuyên tinh / tăng giai Cấm Chú."
                            : "Chuyên tinh (Lv8+) và Cấm Chú chỉ làm ở Tháp Chiêm Tinh trong làng.";
    header_line(
        engine::format("Nâng kỹ năng lên Lv%d để mở kỹ năng tiếp theo. %s", {SkillDB::NORMAL_MAX, place}),
        SMALL_FONT, UIStyle::MUTED);
    // A class without schools gets neither the school line nor the grid, and build_schools can
    // count on having a school to describe.
    if (!SkillDB::schools_of(hero.class_id).empty()) build_schools(hero);
    build_loadout(hero);
    // Rows are added in index order, so skill_rows_[i] belongs to skill i.
    for (int i = 0; i < SkillDB::COUNT; ++i) list_->add_child(make_skill_row(hero, i));
}

void SkillWindow::build_schools(const Player& hero) {
    // The school in use gives the header line its name, text and colour, and is compared with each
    // id below to mark and disable its own button.
    const std::string current = HeroLoadout::school(hero);
    const SchoolRecord& now = SkillDB::school_info(current);
    std::string_view title = SkillDB::school_title(hero.class_id);
    header_line(engine::format("%s — đang dùng: %s — %s", {title.empty() ? "Hệ" : title, now.name, now.desc}),
                LINE_FONT, color_of(now.color), true);
    auto* grid = header_->add_child(std::make_unique<engine::GridContainer>(SCHOOL_COLUMNS, "Schools"));
    grid->set_h_separation(6);
    grid->set_v_separation(4);
    for (std::string_view id : SkillDB::schools_of(hero.class_id)) {
        const SchoolRecord& info = SkillDB::school_info(id);
        const bool learned = hero.school_unlocked(id);
        const int64_t tomes = HeroSchools::tome_count(hero, id);
        std::string text = std::string(id == current ? "▶ " : "") + std::string(info.name);
        // Only a school not yet learned gets a suffix: with 2 tomes "(Học: 2 sách)", with none
        // "(khóa)".
        if (!learned)
            text += tomes > 0 ? engine::format("  (Học: %d sách)", {tomes}) : std::string("  (khóa)");
        engine::Button* b = grid->add_child(UIStyle::button(std::move(text), SMALL_FONT));
        b->set_custom_minimum_size({SCHOOL_WIDTH, SCHOOL_HEIGHT});
        color_button_text(*b, learned ? color_of(info.color) : UIStyle::MUTED);
        b->tooltip_text = std::string(info.desc) + "\n" +
                          (learned ? std::string("Bấm để dùng hệ này.")
                                   : engine::format("Cần %s (có %d). Rơi từ Boss Thế Giới, Giáng Uyên, Thử "
                                                    "Thách Vô Song, Bí Cảnh 15+, Ải Địa Ngục.",
                                                    {SkillDB::tome_name(id), tomes}));
        // Two cases have nothing to press for: the school already in use, and one neither learned
        // nor backed by a tome. An unlearned school with a tome stays enabled, since the press is
        // what learns it.
        b->set_disabled(id == current || (!learned && tomes <= 0));
        // The handler outlives this loop, so it captures a string of its own instead of the view.
        const std::string school(id);
        b->pressed.connect(b, [this, school] { press_school(school); });
        school_buttons_.push_back({school, b});
    }
}

void SkillWindow::build_loadout(const Player& hero) {
    auto* bar = header_->add_child(std::make_unique<engine::HBoxContainer>("Loadout"));
    bar->set_separation(6);
    bar->add_child(UIStyle::label("Đang gắn:", LINE_FONT));
    const HeroLoadout::Slots slots = HeroLoadout::loadout(hero);
    for (int s = 0; s < SkillDB::LOADOUT_SIZE; ++s) {
        // Slots count from 0 but the input actions from 1: slot 0 shows the key bound to
        // "skill_1".
        const std::string key = Game::key_name(game().main_key(engine::format("skill_%d", {s + 1})));
        // A slot holds a skill index, and a negative value means it is empty. Skill 0 is a real
        // skill, hence the test for >= 0.
        const int held = slots[static_cast<size_t>(s)];
        const std::string_view name = held >= 0 ? skill_name(hero, held) : std::string_view{};
        engine::Button* b = bar->add_child(
            UIStyle::button(engine::format("[%s] %s", {key, name.empty() ? "—" : name}), SMALL_FONT));
        b->tooltip_text = "Bấm để gỡ khỏi ô";
        b->pressed.connect(b, [this, s] { press_unequip(s); });
        loadout_[static_cast<size_t>(s)] = b;
    }
}

// ---- rows --------------------------------------------------------------------------

std::unique_ptr<engine::Control> SkillWindow::make_skill_row(const Player& hero, int index) {
    // Builds a detached panel that the caller adds to the list, and records its controls in
    // skill_rows_ on the way. A level of 0 means not learned.
    const int lv = HeroLoadout::skill_level(hero, index);
    const bool refined = HeroLoadout::skill_is_refined(hero, index);
    const bool learned = lv > 0;
    // The first skill is open from the start; each later one needs the skill before it at
    // NORMAL_MAX. This only decides the dimming, while the button follows HeroBook::skill_blocker.
    const bool unlockable = index == 0 || HeroLoadout::skill_level(hero, index - 1) >= SkillDB::NORMAL_MAX;
    const bool tiered = lv >= SkillDB::NORMAL_MAX;
    const engine::Color tier = color_of(SkillDB::tier_color(lv, refined));
    // May hold nothing, so the icon, title and description below each fall back to an empty text.
    const std::optional<SkillRecord> skill = HeroLoadout::book_skill(hero, index);

    auto panel = std::make_unique<engine::PanelContainer>("SkillRow");
    panel->set_style(UIStyle::panel_style(UIStyle::PANEL_BG, tiered ? tier : SLATE, 6.0f));
    if (!learned && !unlockable) panel->set_modulate(DIMMED);
    SkillRow row;
    row.panel = panel.get();
    auto* line = panel->add_child(std::make_unique<engine::HBoxContainer>("Line"));
    line->set_separation(10);

    auto* icon =
        line->add_child(std::make_unique<engine::TextureRect>(Hud::skill_icon(skill ? skill->icon : "")));
    icon->set_custom_minimum_size({ICON_SIZE, ICON_SIZE});
    icon->set_expand(true);
    icon->set_stretch_mode(engine::StretchMode::keep_aspect_centered);
    // At exactly NORMAL_MAX and unrefined, the border and title already take the tier colour but
    // the icon keeps its own; the tint starts with the first refinement or the next level.
    if (tiered && (refined || lv > SkillDB::NORMAL_MAX)) icon->set_tint(tier.lighten(ICON_LIGHTEN));

    auto* text = line->add_child(std::make_unique<engine::VBoxContainer>("Text"));
    text->set_h_size_flags(engine::SizeFlags::expand_fill);
    std::string title = engine::format("%d. %s", {index + 1, skill ? skill->name : std::string_view{}});
    if (learned) {
        title += engine::format("   Lv %d/%d", {lv, SkillDB::MAX_LEVEL});
        if (std::string_view name = SkillDB::tier_name(lv, refined); !name.empty())
            title += engine::format("   ✦ %s", {name});
    } else {
        title += "   (chưa học)";
    }
    row.title =
        text->add_child(UIStyle::label(std::move(title), NAME_FONT, tiered ? tier : engine::Color::white()));
    row.state = text->add_child(wrapped(skill ? SkillTexts::describe(*skill) : std::string(), SMALL_FONT,
                                        UIStyle::MUTED, TEXT_WIDTH));
    // With no preview text the pointer stays null and no empty label takes up room in the row.
    if (std::string next = SkillTexts::preview(hero, index); !next.empty())
        row.preview = text->add_child(wrapped(std::move(next), SMALL_FONT, GAIN, TEXT_WIDTH));

    // The action column writes its buttons into row, so this has to run before push_back, which
    // stores a copy; the other way round the stored row would lack them.
    line->add_child(make_action_column(hero, index, row));
    skill_rows_.push_back(row);
    return panel;
}

std::unique_ptr<engine::Control> SkillWindow::make_action_column(const Player& hero, int index,
                                                                 SkillRow& row) {
    // Fills two parts: the next step, or the top label in its place, and below it the equip
    // buttons. Whatever is not built stays null in row, which is how readers of skill_rows_ tell
    // the cases apart.
    auto column = std::make_unique<engine::VBoxContainer>("Action");
    column->set_custom_minimum_size({ACTION_WIDTH, 0.0f});
    column->set_separation(4);
    const std::string_view step = HeroBook::skill_next_step(hero, index);
    const bool learned = HeroLoadout::skill_level(hero, index) > 0;
    if (step == "max") {
        row.top = column->add_child(UIStyle::label("TỐI THƯỢNG", NAME_FONT, TOP));
    } else {
        // An empty text means the step is allowed; otherwise the same text disables the button and
        // explains why in the tooltip.
        const std::string why = HeroBook::skill_blocker(hero, index);
        row.step = column->add_child(UIStyle::button(SkillTexts::step_label(hero, index), TINY_FONT));
        row.step->set_disabled(!why.empty());
        row.step->tooltip_text = why;
        // Captures the index alone, and press_step fetches the hero again, so no reference to this
        // hero is kept in the handler.
        row.step->pressed.connect(row.step, [this, index] { press_step(index); });
        // The refusal is also written out for learning, refining and ascending. A blocked plain
        // upgrade shows it in the tooltip only, which keeps those rows shorter.
        if (!why.empty() && (!learned || step == "refine" || step == "ascend"))
            row.blocker = column->add_child(wrapped(why, TINY_FONT, BLOCKED, ACTION_WIDTH));
    }
    // An unlearned skill cannot be equipped, so its row ends here and row.equip stays all null.
    if (!learned) return column;
    auto* equip = column->add_child(std::make_unique<engine::HBoxContainer>("Equip"));
    equip->set_separation(3);
    equip->add_child(UIStyle::label("Gắn:", SMALL_FONT));
    const HeroLoadout::Slots slots = HeroLoadout::loadout(hero);
    for (int s = 0; s < SkillDB::LOADOUT_SIZE; ++s) {
        engine::Button* b = equip->add_child(UIStyle::button(engine::format("%d", {s + 1}), SMALL_FONT));
        // Marks the slot that holds this skill now. The button stays enabled, and a press still
        // goes through HeroBook::equip_skill.
        if (slots[static_cast<size_t>(s)] == index) b->set_modulate(CHOSEN);
        b->pressed.connect(b, [this, index, s] { press_equip(index, s); });
        row.equip[static_cast<size_t>(s)] = b;
    }
    return column;
}

// ---- actions -----------------------------------------------------------------------

void SkillWindow::press_step(int index) {
    // The player may be gone by the time of a press; each action checks this before touching the
    // hero.
    Player* hero = player.get();
    if (!hero) return;
    // Taken before the upgrade, since afterwards skill_next_step names the step that follows.
    // Asked too late, the first learning of a skill would no longer be reported as "learn".
    const std::string step(HeroBook::skill_next_step(*hero, index));
    // An empty string means success. On a refusal the method only posts the reason: no sound, no
    // save and no rebuild.
    if (std::string why = HeroBook::upgrade_skill(*hero, index); !why.empty()) {
        game().message(why);
        return;
    }
    // Runs after the upgrade because it reads the new level from the hero, and the step name
    // passed in tells it which change that was.
    announce_step(*hero, index, step);
    game().save_game();
    refresh();
}

// Learning and upgrading return early with a modest notice; what falls through is a refinement or
// an ascension, which gets the shake, toast and ring.
void SkillWindow::announce_step(const Player& hero, int index, std::string_view step) {
    const std::string_view name = skill_name(hero, index);
    const int lv = HeroLoadout::skill_level(hero, index);
    if (step == "learn") {
        game().sfx("powerup");
        game().reward(engine::format("Học được kỹ năng mới: %s", {name}), NEWS);
        return;
    }
    if (step == "upgrade") {
        game().sfx("powerup");
        game().message(engine::format("%s đạt cấp %d!", {name, lv}));
        // Testing for equality makes the unlock news come once, on the upgrade that reaches
        // NORMAL_MAX. The index check keeps the last skill out, as index + 1 would lie past the
        // end of the book.
        if (lv == SkillDB::NORMAL_MAX && index < SkillDB::COUNT - 1)
            game().reward(engine::format("Mở khóa kỹ năng: %s", {skill_name(hero, index + 1)}), NEWS);
        return;
    }
    // Level and refined flag are both read after the step, so the toast and the ring carry the
    // name and colour of the tier just reached.
    const bool refined = HeroLoadout::skill_is_refined(hero, index);
    const engine::Color color = color_of(SkillDB::tier_color(lv, refined));
    game().sfx("success");
    game().shake(STEP_SHAKE);
    game().toast(engine::format("✦ %s", {SkillDB::tier_name(lv, refined)}),
                 engine::format("%s — Lv%d", {name, lv}), color);
    FX::spawn(hero.get_global_position() - engine::Vector2{0.0f, RING_RISE}, "ring", RING_RADIUS, color,
              RING_TIME);
}

void SkillWindow::press_equip(int index, int slot) {
    Player* hero = player.get();
    if (!hero) return;
    // The window is refreshed whether or not the skill went in, so the loadout bar and the marked
    // slot buttons show what the hero really holds.
    if (std::string why = HeroBook::equip_skill(*hero, index, slot); !why.empty()) game().message(why);
    refresh();
}

void SkillWindow::press_unequip(int slot) {
    Player* hero = player.get();
    if (!hero) return;
    HeroBook::unequip_skill(*hero, slot);
    refresh();
}

// A school learnt from a tome is put to use at once.
void SkillWindow::press_school(std::string_view school) {
    Player* hero = player.get();
    if (!hero) return;
    std::string why;
    // One button serves both cases: a learned school is switched to, an unlearned one is learned
    // first. Either call leaves its refusal in why, and an empty why means it worked.
    if (hero->school_unlocked(school)) {
        why = HeroSchools::set_school(*hero, school);
    } else {
        why = HeroSchools::learn_school(*hero, school);
        // Switches only if the school was learned and is not in use already, so a learn_school
        // that selected it itself is not followed by a second set_school.
        if (why.empty() && hero->school_unlocked(school) && HeroLoadout::school(*hero) != school)
            why = HeroSchools::set_school(*hero, school);
    }
    if (!why.empty()) {
        game().message(why);
    } else {
        game().sfx("powerup");
        game().save_game();
    }
    // Kept last: school can be a view of the string held by the pressed button's handler, and the
    // rebuild removes that button, so school must not be read after this call.
    refresh();
}

}  // namespace lomavia
