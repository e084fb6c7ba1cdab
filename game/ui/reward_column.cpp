/*
 * Shows reward texts as a stack of labels that fade in and out. reward() appends a label at zero
 * alpha, and update() then ages it by the seconds passed, sets its alpha and finally frees it.
 * Both work on one queue kept oldest first, so the front line is the one to drop.
 */
#include "game/ui/reward_column.hpp"

#include <algorithm>

#include "game/ui/ui_style.hpp"

namespace lomavia {

RewardColumn::RewardColumn() : VBoxContainer("Rewards") {
    mouse_filter = engine::MouseFilter::ignore;
    set_separation(2);
    set_anchors_preset(engine::LayoutPreset::top_wide, true);
    set_offset(engine::Side::left, 0.0f);
    set_offset(engine::Side::right, 0.0f);
    set_offset(engine::Side::top, REWARD_TOP);
    set_offset(engine::Side::bottom, REWARD_TOP);
}

void RewardColumn::reward(const std::string& text, engine::Color color) {
    auto label = UIStyle::label(text, FONT_SIZE, color);
    label->set_outline(OUTLINE_SIZE, OUTLINE);
    label->set_h_align(engine::HAlign::center);
    label->set_modulate(engine::Color::white().with_alpha(0.0f));
    lines_.push_back({.label = add_child(std::move(label))});
    while (static_cast<int>(lines_.size()) > REWARD_MAX) remove_oldest();
}

float RewardColumn::top() const {
    float top = REWARD_TOP;
    // The lowest visible bar decides: one that ends at y = 50 puts the column at 56, while hidden
    // or vanished bars leave it at 14.
    for (const auto& ref : keep_below) {
        const engine::Control* bar = ref.get();
        if (bar && bar->is_visible_in_tree()) top = std::max(top, bar->get_global_rect().end().y + BELOW_GAP);
    }
    return top;
}

void RewardColumn::update(double delta) {
    const float y = top();
    if (get_offset(engine::Side::top) != y) {
        set_offset(engine::Side::top, y);
        set_offset(engine::Side::bottom, y);
    }
    for (auto it = lines_.begin(); it != lines_.end();) {
        it->age += delta;
        if (it->age > REWARD_LIFE) {
            it->label->queue_free();
            if (!is_inside_tree()) remove_child(it->label);
            it = lines_.erase(it);
            update_minimum_size();
            continue;
        }
        // The smaller ramp rules: age 0.075 gives 0.075 / 0.15 = 0.5, age 3.7 gives 0.3 / 0.6 =
        // 0.5, and from 0.15 to 3.4 the clamp holds it at 1.
        const double alpha =
            std::clamp(std::min(it->age / FADE_IN, (REWARD_LIFE - it->age) / FADE_OUT), 0.0, 1.0);
        it->label->set_modulate(engine::Color::white().with_alpha(static_cast<float>(alpha)));
        ++it;
    }
}

// Needs at least one line; reward() calls it only above the limit.
void RewardColumn::remove_oldest() {
    engine::Label* oldest = lines_.front().label;
    lines_.pop_front();
    oldest->queue_free();
    if (!is_inside_tree()) remove_child(oldest);
    update_minimum_size();
}

}  // namespace lomavia
