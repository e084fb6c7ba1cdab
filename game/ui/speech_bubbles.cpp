/*
 * Shows short-lived lines of text that follow nodes across the screen. bark() builds a panel with
 * a label, adds it as a child and records it in bubbles_. From then on update() has to be called
 * with the elapsed seconds, since that is where a bubble ages, moves, fades and expires. A record
 * refers to both its panel and its speaker through node references, so each is checked before use.
 */
#include "game/ui/speech_bubbles.hpp"

#include <algorithm>

#include "engine/core/text_util.hpp"
#include "engine/render/canvas_item.hpp"
#include "game/ui/popup_texts.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

SpeechBubbles::SpeechBubbles() : Control("SpeechBubbles"), to_screen(PopupTexts::camera_to_screen) {
    mouse_filter = engine::MouseFilter::ignore;
    set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
}

const SpeechBubbles::Bubble* SpeechBubbles::bubble_of(const engine::Node* node) const {
    for (const Bubble& b : bubbles_) {
        if (node && b.node.get() == node) return &b;
    }
    return nullptr;
}

// The lower of two ramps wins: at t = 0.1 the fade-in gives 0.5, at t = 2 both exceed 1 and are
// clamped to it, and at t = 3.6 the fade-out gives 3 * 0.2 = 0.6.
float SpeechBubbles::alpha_at(double t) {
    return static_cast<float>(std::clamp(std::min(FADE_IN_RATE * t, FADE_OUT_RATE * (LIFE - t)), 0.0, 1.0));
}

void SpeechBubbles::bark(engine::Node* node, const std::string& text) {
    // A line that arrives while the node's bubble is still up is dropped, not queued.
    if (!node || bubble_of(node)) return;
    auto panel = std::make_unique<engine::PanelContainer>("Bubble");
    panel->set_style(UIStyle::panel_style(BACKGROUND, BORDER, MARGIN));
    panel->mouse_filter = engine::MouseFilter::ignore;
    auto label = std::make_unique<engine::Label>(text);
    label->set_font_size(FONT_SIZE);
    label->set_font_color(TEXT);
    if (engine::TextUtil::length(text) > WRAP_AFTER) {
        label->set_autowrap(true);
        label->set_custom_minimum_size({WRAP_WIDTH, 0.0f});
    }
    Bubble bubble;
    bubble.node = node;
    bubble.label = panel->add_child(std::move(label));
    // Starts fully transparent because the panel has no size or position until the next update().
    panel->set_modulate(engine::Color(1.0f, 1.0f, 1.0f, 0.0f));
    bubble.panel = add_child(std::move(panel));
    bubbles_.push_back(bubble);
}

// A bubble over an NPC near the screen's edge slides in to stay whole.
engine::Vector2 SpeechBubbles::on_screen(engine::Vector2 top_left, engine::Vector2 size) const {
    const engine::Vector2 screen = size_now();
    // The inner max keeps the upper bound from falling below EDGE_GAP, which std::clamp does not
    // allow. A 300 wide bubble on a 200 wide screen would give -104, so it sits at 4.
    return {std::clamp(top_left.x, EDGE_GAP, std::max(EDGE_GAP, screen.x - size.x - EDGE_GAP)),
            std::clamp(top_left.y, EDGE_GAP, std::max(EDGE_GAP, screen.y - size.y - EDGE_GAP))};
}

void SpeechBubbles::update(double delta) {
    // The predicate does the whole frame's work: it returns true to drop a record, after queueing
    // any remaining panel to be freed, and otherwise places the panel and keeps the record.
    std::erase_if(bubbles_, [&](Bubble& b) {
        b.t += delta;
        engine::PanelContainer* panel = b.panel.get();
        const auto* item = dynamic_cast<const engine::CanvasItem*>(b.node.get());
        if (!panel || !item || !item->is_inside_tree() || b.t > LIFE) {
            if (panel) panel->queue_free();
            return true;
        }
        const engine::Vector2 size = panel->get_combined_minimum_size();
        panel->set_size(size);
        const engine::Vector2 point = to_screen(item->get_global_position() - engine::Vector2(0.0f, LIFT));
        // The point marks the bubble's bottom centre, so a 100 by 20 panel moves 50 left and 20
        // up.
        panel->set_position(on_screen(point - engine::Vector2(size.x * 0.5f, size.y), size));
        panel->set_modulate(engine::Color(1.0f, 1.0f, 1.0f, alpha_at(b.t)));
        return false;
    });
}

void SpeechBubbles::clear() {
    for (Bubble& b : bubbles_) {
        if (engine::PanelContainer* panel = b.panel.get()) panel->queue_free();
    }
    bubbles_.clear();
}

}  // namespace lomavia
