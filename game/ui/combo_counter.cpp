/*
 * Drives the label from one per-frame call that compares the combo with the last one seen: a new
 * count pops, the same count just stays visible, and a low one fades.
 */
#include "game/ui/combo_counter.hpp"

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "engine/core/tween.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

ComboCounter::ComboCounter() : Label("", "Combo") {
    set_font_size(FONT_SIZE);
    set_outline(OUTLINE_SIZE, UIStyle::OUTLINE);
    set_h_align(engine::HAlign::right);
    set_v_align(engine::VAlign::center);
    set_custom_minimum_size(SIZE);
    set_modulate(engine::Color::white().with_alpha(0.0f));
}

engine::Color ComboCounter::combo_color(int combo) {
    if (combo >= 50) return PINK;
    if (combo >= 20) return ORANGE;
    return GOLD;
}

void ComboCounter::update(int combo) {
    if (combo < MIN_SHOWN) {
        // Takes a step off the current alpha and stops at 0; from full it needs 17 frames at 0.06
        // each.
        set_modulate(modulate.with_alpha(std::max(0.0f, modulate.a - FADE_PER_FRAME)));
        // Recorded during the fade too, so a combo going 5, 0, 5 pops again.
        shown_combo_ = combo;
        return;
    }
    set_modulate(modulate.with_alpha(1.0f));
    if (combo == shown_combo_) return;
    shown_combo_ = combo;
    set_text(engine::format("%d COMBO", {combo}));
    set_font_color(combo_color(combo));
    const engine::Vector2 size = get_size();
    // Pivots on the middle of the right edge, so the right-aligned text grows leftwards.
    set_pivot_offset({size.x, size.y * 0.5f});
    set_scale({POP_SCALE, POP_SCALE});
    if (!is_inside_tree()) return;
    create_tween()->tween_property<engine::Vector2>([this] { return get_scale(); },
                                                    [this](const engine::Vector2& s) { set_scale(s); },
                                                    {1.0f, 1.0f}, SETTLE);
}

}  // namespace lomavia
