/*
 * Draws the hero's eggs and pets as a column that is thrown away and built anew at each redraw.
 * The buttons call hatch, toggle_follow and train, which hand the decision to the hero's
 * CompanionState; its changed signal then brings the window back to refresh. A check of the gold
 * in each frame covers what that signal does not tell. The label, button and row pointers kept
 * here refer to the latest build only, so clear_content resets them together with the children.
 */
#include "game/ui/pet_window.hpp"

#include "engine/core/math_util.hpp"
#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/art/rgba_color.hpp"
#include "game/core/game.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/item_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/ui/auto_scroll.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Label;

constexpr int TITLE_FONT = 20;
constexpr int RULES_FONT = 12;
constexpr int EGG_FONT = 15;
constexpr int ROW_TITLE_FONT = 15;
constexpr int ROW_TEXT_FONT = 12;
constexpr int BUTTON_FONT = 13;
constexpr int FOOTER_FONT = 12;
constexpr float ROW_MARGIN = 8.0f;
constexpr const char* FOOTER = "Thú sủng nhận 50% EXP bạn kiếm được.  P / Esc: đóng";

// Takes an index into PET_STAGES without checking it; the callers here pass 1 to 3.
int stage_level(size_t stage) {
    return CompanionDB::PET_STAGES[stage].level;
}

}  // namespace

PetWindow::PetWindow() : GameWindow("PetWindow") {
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    set_visible(false);
    auto column = std::make_unique<engine::VBoxContainer>("Content");
    column->set_separation(8);
    column->set_custom_minimum_size({MIN_WIDTH, 0.0f});
    // The raw pointer is taken before the move below, which leaves the local unique_ptr empty. It
    // stays good for rebuilds because they clear the column's children and keep the column.
    column_ = column.get();
    scroll_ = add_child(AutoScroll::wrap(std::move(column), SCROLL_RESERVE));
}

// Names the level at which the next stage begins, so stage 0 looks up stage 1 and so on. Stage 2
// has its own wording because the final form comes next, and later stages have nothing left to
// reach.
std::string PetWindow::stage_text(int level) {
    switch (CompanionDB::pet_stage(level)) {
        case 0:
            return engine::format("Tiến hóa tiếp ở Lv%d", {stage_level(1)});
        case 1:
            return engine::format("Tiến hóa tiếp ở Lv%d", {stage_level(2)});
        case 2:
            return engine::format("Lv%d: Chân Hình", {stage_level(3)});
        default:
            return "Đã đạt Chân Hình";
    }
}

// The result points into rows_, so it must not be kept across a rebuild, which clears that vector.
const PetWindow::PetRow* PetWindow::row_of(std::string_view id) const {
    for (const PetRow& row : rows_)
        if (row.id == id) return &row;
    return nullptr;
}

void PetWindow::take_pointer() {
    GameWindow::take_pointer();
    // Set after the base call, so this value stands whatever the base class chose for the window.
    scroll_->mouse_filter = engine::MouseFilter::stop;
}

void PetWindow::_enter_tree() {
    GameWindow::_enter_tree();
    Player* hero = player.get();
    // A window that enters the tree again still holds its link; the check keeps a second
    // connection from redrawing twice for one change. Without a hero nothing is linked, which is
    // why the player has to be set first.
    if (!hero || hero->companions->changed.is_connected(companions_link_)) return;
    companions_link_ = hero->companions->changed.connect(this, [this] { refresh(); });
}

// Gold has no signal of its own, yet it decides which train buttons work.
void PetWindow::_process(double delta) {
    GameWindow::_process(delta);
    const Player* hero = player.get();
    // rebuild stores the gold it drew with, so the comparison is false again after one redraw. A
    // hidden window is left alone, as its buttons cannot be seen.
    if (hero && is_visible() && hero->gold != shown_gold_) refresh();
}

// ---- actions ---------------------------------------------------------------------

std::string PetWindow::hatch() {
    // Does not redraw by itself, unlike train; that is left to the companions' changed signal.
    Player* hero = player.get();
    return hero ? hero->companions->hatch_egg() : std::string();
}

void PetWindow::toggle_follow(std::string_view id) {
    Player* hero = player.get();
    if (!hero) return;
    CompanionState& c = *hero->companions;
    // An empty id stands for no follower. Pressing the button of the pet that already follows
    // therefore sends it away, while the button of another pet puts that one in its place.
    c.set_active_pet(c.active_pet == id ? std::string_view() : id);
}

std::string PetWindow::train(std::string_view id) {
    Player* hero = player.get();
    if (!hero) return {};
    // An empty refusal means the training went through; otherwise the text is the reason and goes
    // to the player as a message. Without a hero the result is empty too, with neither sound nor
    // message.
    std::string refusal = hero->companions->train_pet(id, hero->gold);
    if (refusal.empty())
        game().sfx("powerup");
    else
        game().message(refusal);
    // Runs after a refusal as well, so the rows and buttons match the present state either way.
    refresh();
    return refusal;
}

// ---- drawing -----------------------------------------------------------------------

void PetWindow::clear_content() {
    // The pointers below refer to children removed here. hint_ in particular has to return to
    // null, because rebuild sets it only while the hero owns no pet.
    column_->clear_children();
    eggs_ = nullptr;
    hatch_button_ = nullptr;
    hint_ = nullptr;
    rows_.clear();
}

void PetWindow::rebuild(Player& hero) {
    clear_content();
    // The train buttons further down are judged against this same amount; _process compares it
    // with the hero's gold to notice that they are out of date.
    shown_gold_ = hero.gold;
    const CompanionState& c = *hero.companions;
    column_->add_child(UIStyle::label("Thú Sủng", TITLE_FONT, UIStyle::ACCENT));
    UIStyle::add_wrapped(
        *column_,
        engine::format("Phẩm: Phàm → Linh → Huyền → Địa → Thiên → Thánh → Chí Tôn → Vô Song. Cấp %d = Chân "
                       "Hình (bay lơ lửng, cộng rất nhiều chỉ số).",
                       {CompanionDB::PET_MAX_LEVEL}),
        RULES_FONT, UIStyle::MUTED, HINT_WIDTH);
    add_egg_row(c.eggs);
    if (c.pets.empty())
        hint_ = UIStyle::add_wrapped(
            *column_,
            engine::format("Chưa có thú sủng. Mua Trứng Thú ở Người Nuôi Thú trong làng (%d vàng), "
                           "hoặc nhặt từ boss và phó bản.",
                           {CompanionDB::EGG_PRICE}),
            RULES_FONT, UIStyle::MUTED, HINT_WIDTH);
    // Walks the species table and looks each one up among the owned pets, so the rows keep the
    // table's order and do not move about as pets are gained.
    for (const PetRecord& species : CompanionDB::PETS)
        if (auto it = c.pets.find(species.id); it != c.pets.end()) add_pet_row(hero, species.id, it->second);
    column_->add_child(UIStyle::label(FOOTER, FOOTER_FONT, UIStyle::MUTED));
    // Comes last, when the labels, rows and buttons are all in the column.
    UIStyle::ignore_mouse(*column_);
}

void PetWindow::add_egg_row(int64_t eggs) {
    auto* row = column_->add_child(std::make_unique<engine::HBoxContainer>("Eggs"));
    row->set_separation(12);
    eggs_ = row->add_child(UIStyle::label(engine::format("Trứng Thú: %d", {eggs}), EGG_FONT, EGG_COLOR));
    hatch_button_ = row->add_child(UIStyle::button("Ấp trứng"));
    hatch_button_->set_disabled(eggs <= 0);
    // The connection is tied to the button and not to the window, because the button goes with the
    // next clear_content while the window lives on.
    hatch_button_->pressed.connect(hatch_button_, [this] { hatch(); });
}

// The final form mark and the follower mark are independent: either, both or neither may end the
// line.
std::string PetWindow::pet_title(std::string_view id, int level, bool follows) {
    return engine::format(
        "%s  〈%s〉  •  Cấp %d/%d%s%s",
        {CompanionDB::pet_name(id, level), CompanionDB::grade_name(CompanionDB::pet_grade(id)), level,
         CompanionDB::PET_MAX_LEVEL, CompanionDB::pet_is_max(level) ? "  ✦ CHÂN HÌNH" : "",
         follows ? "   (đang theo)" : ""});
}

// A species without a record gets an empty description, and one without a skill shows a dash. The
// bite is stored as a fraction of the owner's attack, so 0.35 is shown as 35%.
std::string PetWindow::pet_details(std::string_view id, const PetProgress& pet) {
    const PetRecord* species = CompanionDB::pet(id);
    const PetSkill* skill = CompanionDB::pet_skill(id);
    return engine::format(
        "%s\nChỉ số: %s\nEXP %d/%d  •  Cắn: %d%% Tấn công của chủ\nKỹ năng: %s (mỗi %d giây)  •  %s",
        {species ? species->desc : std::string_view(),
         ItemDB::describe_bonus(CompanionDB::pet_bonus(id, pet.level)), pet.exp,
         CompanionDB::pet_exp_to_next(pet.level),
         engine::round_to_int(CompanionDB::pet_power(pet.level, id) * 100.0),
         skill ? skill->name : std::string_view("—"), engine::round_to_int(CompanionDB::PET_SKILL_COOLDOWN),
         stage_text(pet.level)});
}

void PetWindow::add_pet_row(const Player& hero, std::string_view id, const PetProgress& pet) {
    const bool follows = hero.companions->active_pet == id;
    const Color grade_color = to_color(CompanionDB::grade_color(CompanionDB::pet_grade(id)));
    PetRow row{.id = std::string(id)};
    row.panel = column_->add_child(std::make_unique<engine::PanelContainer>("Pet"));
    // The border has the colour of the pet's grade; only its opacity tells the follower (0.95)
    // from the others (0.45).
    row.panel->set_style(UIStyle::panel_style(
        ROW_BG, grade_color.with_alpha(follows ? FOLLOWER_ALPHA : OTHER_ALPHA), ROW_MARGIN));
    auto* line = row.panel->add_child(std::make_unique<engine::HBoxContainer>("Line"));
    line->set_separation(10);
    auto* text = line->add_child(std::make_unique<engine::VBoxContainer>("Text"));
    text->set_h_size_flags(engine::SizeFlags::expand_fill);
    row.title =
        text->add_child(UIStyle::label(pet_title(id, pet.level, follows), ROW_TITLE_FONT, grade_color));
    row.text = UIStyle::add_wrapped(*text, pet_details(id, pet), ROW_TEXT_FONT, UIStyle::MUTED, TEXT_WIDTH);
    auto* buttons = line->add_child(std::make_unique<engine::VBoxContainer>("Buttons"));
    row.follow = buttons->add_child(UIStyle::button(follows ? "Cất đi" : "Cho theo", BUTTON_FONT));
    // The handler holds its own copy of the id, because the local row is moved into rows_ below
    // and that vector is emptied at each rebuild.
    row.follow->pressed.connect(row.follow, [this, key = row.id] { toggle_follow(key); });
    // At the last level there is nothing to buy, so row.train stays null and users of PetRow have
    // to check it.
    if (!CompanionDB::pet_is_max(pet.level)) {
        const int64_t price = CompanionDB::pet_train_gold(id, pet.level);
        row.train = buttons->add_child(
            UIStyle::button(engine::format("Bồi dưỡng +1 cấp\n(%d vàng)", {price}), BUTTON_FONT));
        // Gold equal to the price is enough: at a price of 500 the button is off with 499 and on
        // with 500.
        row.train->set_disabled(hero.gold < price);
        row.train->pressed.connect(row.train, [this, key = row.id] { train(key); });
    }
    rows_.push_back(std::move(row));
}

}  // namespace lomavia
