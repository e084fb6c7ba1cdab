/*
 * Keeps a name line and a health bar in step with the hero's current target. refresh() asks
 * shown_target() which enemy qualifies, hides the whole frame when there is none, and otherwise
 * rewrites both children. Nothing here listens for changes, so refresh() has to be called again
 * for a new target or new health to appear.
 */
#include "game/ui/target_frame.hpp"

#include "engine/core/text_format.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/player.hpp"
#include "game/ui/player_panel.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

TargetFrame::TargetFrame() {
    set_name("TargetFrame");
    set_style(UIStyle::panel_style());
    set_custom_minimum_size({WIDTH, 0.0f});
    auto* column = add_child(std::make_unique<engine::VBoxContainer>("Column"));
    column->set_separation(3);
    name_ = column->add_child(UIStyle::label("", NAME_SIZE));
    name_->set_h_align(engine::HAlign::center);
    hp_ = column->add_child(UIStyle::bar(HP_FILL, BAR_WIDTH, BAR_HEIGHT));
    set_visible(false);
}

const Enemy* TargetFrame::shown_target(const Player& hero, const engine::Node* boss_in_bar) {
    // The cast gives null both for no target and for a target that is not an Enemy, so one test
    // below covers both.
    const auto* enemy = dynamic_cast<const Enemy*>(hero.target.get());
    if (!enemy || !enemy->is_inside_tree() || !enemy->is_alive() || enemy == boss_in_bar) return nullptr;
    return enemy;
}

std::string TargetFrame::name_text(const Enemy& enemy) {
    return engine::format("%s%s  Lv %d", {enemy.is_boss ? "[BOSS] " : "", enemy.display_name, enemy.level});
}

void TargetFrame::refresh(const Player& hero, const engine::Node* boss_in_bar) {
    const Enemy* enemy = shown_target(hero, boss_in_bar);
    set_visible(enemy != nullptr);
    if (!enemy) return;
    name_->set_text(name_text(*enemy));
    PlayerPanel::set_bar(*hp_, "", enemy->hp, enemy->max_hp);
}

}  // namespace lomavia
