/*
 * Tints the whole area through the modulate alpha alone, which rests at 0 and jumps to the peak on
 * each flash.
 */
#include "game/ui/crit_flash.hpp"

namespace lomavia {

CritFlash::CritFlash() : ColorRect(COLOR, "CritFlash") {
    mouse_filter = engine::MouseFilter::ignore;
    set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    set_modulate(engine::Color::white().with_alpha(0.0f));
}

void CritFlash::flash() {
    set_modulate(modulate.with_alpha(PEAK));
    // Two fades running at once would both write the alpha.
    if (tween_) tween_->kill();
    if (!is_inside_tree()) return;
    tween_ = create_tween();
    tween_->tween_property<float>([this] { return modulate.a; },
                                  [this](const float& a) { set_modulate(modulate.with_alpha(a)); }, 0.0f,
                                  FADE);
}

}  // namespace lomavia
