/*
 * Floats short texts up from points in the world and fades them out. popup creates a hidden label
 * and records where it belongs; update ages each record, projects its place to the screen and
 * drops it when its life is over. floats_ and the child labels go in pairs, so both are removed
 * together.
 */
#include "game/ui/popup_texts.hpp"

#include <algorithm>

#include "engine/core/rng.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "game/core/game.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

// to_screen starts as the camera's projection but is a member that update calls, so another
// mapping can be put in its place.
PopupTexts::PopupTexts() : Control("PopupTexts"), to_screen(camera_to_screen) {
    mouse_filter = engine::MouseFilter::ignore;
    set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
}

engine::Vector2 PopupTexts::camera_to_screen(engine::Vector2 world) {
    const engine::Vector2 viewport = engine::CanvasRenderer::viewport_size();
    const engine::Vector2 target = engine::CanvasRenderer::world_transform(viewport).apply(world);
    return engine::CanvasRenderer::screen_to_interface(target);
}

// Strips at most one closing "!" and one leading sign, then wants digits alone: "-125!" and "+30"
// are numbers, while "+", "!" and "12 HP" are not.
bool PopupTexts::is_number_text(std::string_view text) {
    if (!text.empty() && text.back() == '!') text.remove_suffix(1);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void PopupTexts::popup(engine::Vector2 world_position, const std::string& text, engine::Color color,
                       bool big) {
    // The setting silences numbers only; worded popups still appear.
    if (!game().settings.damage_numbers && is_number_text(text)) return;
    auto label = UIStyle::label(text, big ? BIG_FONT_SIZE : FONT_SIZE, color);
    label->set_outline(OUTLINE_SIZE, UIStyle::OUTLINE);
    // The sideways scatter keeps texts raised at the same spot from covering each other exactly.
    world_position.x += static_cast<float>(engine::global_rng().randf_range(-JITTER, JITTER));
    floats_.push_back({.label = add_child(std::move(label)),
                       .world_position = world_position,
                       .life = big ? BIG_LIFE : LIFE});
    floats_.back().label->hide();  // placed by the next update
}

void PopupTexts::update(double delta) {
    // Runs backwards so that an erase shifts only entries already updated. The test comes before
    // the decrement, so the unsigned index does not wrap on an empty list.
    for (size_t i = floats_.size(); i-- > 0;) {
        Float& f = floats_[i];
        f.t += delta;
        if (f.t >= f.life) {
            if (is_inside_tree())
                f.label->queue_free();
            else
                remove_child(f.label);
            floats_.erase(floats_.begin() + static_cast<std::ptrdiff_t>(i));
            // The erase has ended the life of the reference f, so nothing below may run for this
            // entry.
            continue;
        }
        // The rise is added in world space and projected anew at each update, so the text stays
        // with its place when the camera moves.
        const engine::Vector2 risen =
            f.world_position + engine::Vector2(0.0f, -RISE_SPEED * static_cast<float>(f.t));
        const engine::Vector2 size = f.label->get_combined_minimum_size();
        f.label->set_size(size);
        f.label->set_position(to_screen(risen) - size * 0.5f);
        // Opaque until FADE_TIME is left, then falling evenly to 0: with half of FADE_TIME left
        // the alpha is 0.5.
        const float alpha = static_cast<float>(std::clamp((f.life - f.t) / FADE_TIME, 0.0, 1.0));
        f.label->set_modulate({1.0f, 1.0f, 1.0f, alpha});
        f.label->show();
    }
}

}  // namespace lomavia
