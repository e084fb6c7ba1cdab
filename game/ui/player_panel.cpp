/*
 * Builds the panel's labels and bars once and then only fills them from the hero. refresh reads
 * the hero's values and passes them through the static text functions, which touch no member and
 * so work without a panel. The four bars share set_bar, which keeps range, value and caption in
 * step.
 */
#include "game/ui/player_panel.hpp"

#include <cmath>

#include "engine/core/text_format.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/data/achievement_db.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/fishing_db.hpp"
#include "game/data/hero_classes.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

// Rounds to the nearest whole number, halves away from zero, and yields the integer that the %d
// fields take: 87.5 becomes 88.
int64_t rounded(double v) {
    return static_cast<int64_t>(std::llround(v));
}

}  // namespace

// With the present widths the margin is (300 - 276) / 2 = 12 on each side. The minimum height of 0
// leaves the height to the column's content.
PlayerPanel::PlayerPanel() {
    set_name("PlayerPanel");
    // The margin leaves the bars their own width inside the panel.
    set_style(UIStyle::panel_style(UIStyle::PANEL_BG, UIStyle::PANEL_BORDER, (WIDTH - BAR_WIDTH) * 0.5f));
    set_custom_minimum_size({WIDTH, 0.0f});
    auto* column = add_child(std::make_unique<engine::VBoxContainer>("Column"));
    column->set_separation(3);
    title_ = column->add_child(UIStyle::label("", TITLE_SIZE, UIStyle::ACCENT));
    hp_ = column->add_child(UIStyle::bar(HP_FILL, BAR_WIDTH, HP_HEIGHT));
    mp_ = column->add_child(UIStyle::bar(MP_FILL, BAR_WIDTH, MP_HEIGHT));
    stamina_ = column->add_child(UIStyle::bar(STAMINA_FILL, BAR_WIDTH, STAMINA_HEIGHT));
    exp_ = column->add_child(UIStyle::bar(EXP_FILL, BAR_WIDTH, EXP_HEIGHT));
    gold_ = column->add_child(UIStyle::label("", GOLD_SIZE));
}

std::string PlayerPanel::title_text(std::string_view worn, std::string_view title, int level, int cap) {
    std::string out = worn.empty() ? std::string() : engine::format("《%s》 ", {worn});
    return out + engine::format("%s  •  Lv %d/%d", {title, level, cap});
}

// Health of 87.6 out of 120 reads "HP  88 / 120"; with an empty title only "88 / 120" is left.
std::string PlayerPanel::bar_caption(std::string_view title, double value, double max) {
    std::string numbers = engine::format("%d / %d", {rounded(value), rounded(max)});
    return title.empty() ? numbers : std::string(title) + "  " + numbers;
}

std::string PlayerPanel::shield_suffix(double shield) {
    return shield > 0.0 ? engine::format("  (+%d khiên)", {rounded(shield)}) : std::string();
}

std::string PlayerPanel::gold_text(int64_t gold, int64_t power, const std::optional<FoodState>& food) {
    std::string out = engine::format("Vàng: %d   •   Lực chiến: %d", {gold, power});
    // A food state with an empty id counts as no dish.
    if (!food || food->id.empty()) return out;
    const DishRecord* dish = FishingDB::dish(food->id);
    // Cut to whole seconds and kept from going below zero: 125.9 seconds left give 125, shown as
    // "2:05". A dish without a record is shown by its id.
    const int64_t seconds = std::max<int64_t>(0, static_cast<int64_t>(food->time_left));
    out += engine::format("\nMón ăn: %s %d:%02d",
                          {dish ? dish->name : std::string_view(food->id), seconds / 60, seconds % 60});
    return out;
}

void PlayerPanel::set_bar(engine::ProgressBar& bar, std::string_view title, double value, double max,
                          std::string_view suffix) {
    // The range is at least 1 wide, so a maximum of 0 still gives a valid bar, while the caption
    // keeps the real numbers. The range is set before the value, so the value meets the new
    // limits.
    const double top = std::max(1.0, max);
    if (bar.max() != top) bar.set_range(0.0, top);
    bar.set_value(value);
    // A bar built without a text label is filled and gets no caption.
    if (engine::Label* text = UIStyle::bar_text(bar))
        text->set_text(bar_caption(title, value, max) + std::string(suffix));
}

void PlayerPanel::refresh(const Player& hero) {
    const std::string_view worn =
        AchievementDB::display_title(hero.progress.title_id, hero.progress.achievements, hero.is_peerless());
    title_->set_text(title_text(worn, ClassAdvancement::title(hero.class_id, hero.advancement), hero.level,
                                hero.level_cap()));
    set_bar(*hp_, "HP", hero.hp, hero.max_hp(), shield_suffix(hero.shield));
    set_bar(*mp_, "MP", hero.mp, hero.max_mp());
    // The empty title leaves bare numbers, should this bar have a caption at all.
    set_bar(*stamina_, "", hero.stamina, hero.max_stamina());
    set_bar(*exp_, "EXP", static_cast<double>(hero.experience),
            static_cast<double>(HeroClasses::exp_to_next(hero.level)));
    gold_->set_text(gold_text(hero.gold, hero.combat_power(), hero.food));
}

}  // namespace lomavia
