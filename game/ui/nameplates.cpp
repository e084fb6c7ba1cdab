/*
 * Holds one label per group member in a map keyed by node address and matches that map to the
 * scene on each update. The pass unmarks the plates, finds or makes one for each eligible member,
 * places it, and then drops those still unmarked. The node reference kept beside the raw key tells
 * a living member from one whose address was reused.
 */
#include "game/ui/nameplates.hpp"

#include <string>

#include "engine/core/scene_tree.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/nameplate_source.hpp"
#include "game/ui/popup_texts.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

Nameplates::Nameplates() : Control("Nameplates"), to_screen(PopupTexts::camera_to_screen) {
    mouse_filter = engine::MouseFilter::ignore;
    set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
}

engine::Label* Nameplates::plate_of(const engine::Node* node) const {
    auto it = plates_.find(node);
    if (it == plates_.end() || it->second.node.get() != node) return nullptr;
    return it->second.label.get();
}

void Nameplates::clear() {
    for (auto& [key, plate] : plates_) {
        if (engine::Label* label = plate.label.get()) label->queue_free();
    }
    plates_.clear();
}

// A node freed and another made at the same address is a new member.
Nameplates::Plate& Nameplates::plate_for(engine::Node& node) {
    // A new key gets an empty plate here; its null references fail the test below, so a label is
    // made.
    Plate& plate = plates_[&node];
    if (plate.node.get() == &node && plate.label.get()) return plate;
    if (engine::Label* old = plate.label.get()) old->queue_free();
    // The reference cast throws on a node of another type; update has already tested for
    // NameplateSource before it calls.
    const auto& source = dynamic_cast<const NameplateSource&>(node);
    auto label = UIStyle::label("", FONT_SIZE, source.plate_color());
    label->set_h_align(engine::HAlign::center);
    label->mouse_filter = engine::MouseFilter::ignore;
    plate.node = &node;
    plate.label = add_child(std::move(label));
    return plate;
}

void Nameplates::update(const engine::Node* talk_target) {
    engine::SceneTree* tree = get_tree();
    if (!tree) return;
    for (auto& [key, plate] : plates_) plate.present = false;
    const engine::Vector2 margin(OFF_SCREEN, OFF_SCREEN);
    // For a control of 1280x720 this runs from (-60, -60) to (1340, 780).
    const engine::Rect2 shown(-margin, get_size() + margin * 2.0f);
    for (engine::Node* n : tree->get_nodes_in_group("nameplate")) {
        auto* item = dynamic_cast<engine::CanvasItem*>(n);
        const auto* source = dynamic_cast<const NameplateSource*>(n);
        if (!item || !source || !item->is_inside_tree()) continue;
        if (const auto* enemy = dynamic_cast<const Enemy*>(n); enemy && !enemy->is_alive()) continue;
        Plate& plate = plate_for(*n);
        plate.present = true;
        engine::Label& label = *plate.label.get();
        std::string text = source->plate_text();
        if (n == talk_target) text = std::string(TALK_PROMPT) + "\n" + text;
        label.set_text(std::move(text));
        const engine::Vector2 lift(0.0f, static_cast<float>(source->plate_offset()));
        const engine::Vector2 point = to_screen(item->get_global_position() - lift);
        // Measured after set_text, since the prompt line changes the size. With the bottom edge
        // fixed, the extra line grows upward and the name stays put.
        const engine::Vector2 size = label.get_combined_minimum_size();
        label.set_size(size);
        // A label of 80x20 for the point (400, 300) lands at (360, 280).
        label.set_position(point - engine::Vector2(size.x * 0.5f, size.y));
        label.set_visible(shown.has_point(point));
    }
    for (auto it = plates_.begin(); it != plates_.end();) {
        if (it->second.present) {
            ++it;
            continue;
        }
        if (engine::Label* label = it->second.label.get()) label->queue_free();
        it = plates_.erase(it);
    }
}

}  // namespace lomavia
