/*
 * Builds a hidden label and a hidden row of two buttons once, then only switches and rewords them.
 * refresh() stores the hero, shows the parts that fit his state and returns early while he lives.
 * The button handlers act on that stored hero, so a press depends on an earlier refresh().
 */
#include "game/ui/death_screen.hpp"

#include <cmath>

#include "engine/core/text_format.hpp"
#include "engine/ui/hbox_container.hpp"
#include "game/actors/hero_defence.hpp"
#include "game/actors/player.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

DeathScreen::DeathScreen() : VBoxContainer("DeathScreen") {
    set_alignment(engine::BoxAlignment::center);
    label_ = add_child(UIStyle::label("", LABEL_SIZE, LABEL_COLOR));
    label_->set_h_align(engine::HAlign::center);
    label_->set_h_size_flags(engine::SizeFlags::shrink_center);
    auto* row = add_child(std::make_unique<engine::HBoxContainer>("DeathButtons"));
    row->set_separation(BUTTON_GAP);
    row->set_alignment(engine::BoxAlignment::center);
    row->set_h_size_flags(engine::SizeFlags::shrink_center);
    buttons_ = row;
    village_ = row->add_child(UIStyle::button("Hồi sinh tại làng", BUTTON_SIZE));
    here_ = row->add_child(UIStyle::button("", BUTTON_SIZE));
    village_->pressed.connect(village_, [this] {
        // The hero is looked up at press time; a null reference makes the press do nothing.
        if (Player* hero = hero_.get()) hero->revive(false);
    });
    here_->pressed.connect(here_, [this] {
        if (Player* hero = hero_.get()) hero->revive(true);
    });
    label_->set_visible(false);
    buttons_->set_visible(false);
}

std::string DeathScreen::label_text(double revive_wait) {
    // A negative wait is clamped to 0 before rounding, and 4.2 shows as 5.
    const auto seconds = static_cast<int64_t>(std::ceil(std::max(0.0, revive_wait)));
    return engine::format("BẠN ĐÃ GỤC NGÃ\nTự về làng sau %d giây", {seconds});
}

// The countdown moves only as often as this is called. Visibility is set before the early return,
// so a revived hero clears the screen.
void DeathScreen::refresh(Player& hero, bool in_run) {
    hero_ = &hero;
    const bool dead = !hero.is_alive();
    label_->set_visible(dead);
    buttons_->set_visible(dead && !in_run);
    if (!dead) return;
    label_->set_text(label_text(hero.defence().revive_wait));
    here_->set_text(engine::format("Hồi sinh tại chỗ (%d vàng)", {hero.revive_here_cost()}));
}

}  // namespace lomavia
