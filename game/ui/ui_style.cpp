/*
 * Builds the shared controls and hands each over as a unique_ptr, fully styled, for the caller to
 * place in a tree. Boxes for panels and buttons come from panel_style, while bars and slots have
 * small local builders of their own. Two lookups depend on what the builders set: bar_text relies
 * on the child name given in bar, and find_button on the caption.
 */
#include "game/ui/ui_style.hpp"

#include <utility>

#include "game/core/game.hpp"

namespace lomavia {

using engine::Button;
using engine::Color;

// Makes a new box on every call, so changing one returned style does not alter controls built
// earlier.
engine::StyleBoxPtr UIStyle::panel_style(Color bg, Color border, float margin) {
    auto style = std::make_shared<engine::StyleBoxFlat>();
    style->set_bg_color(bg);
    style->set_border(1, border);
    style->set_corner_radius(PANEL_RADIUS);
    style->set_content_margin_all(margin);
    return style;
}

std::unique_ptr<engine::PanelContainer> UIStyle::panel() {
    auto panel = std::make_unique<engine::PanelContainer>("Panel");
    panel->set_style(panel_style());
    return panel;
}

std::unique_ptr<engine::Label> UIStyle::label(std::string text, int font_size, Color color, bool wrap) {
    auto label = std::make_unique<engine::Label>(std::move(text));
    label->set_font_size(font_size);
    label->set_font_color(color);
    label->set_outline(OUTLINE_SIZE, OUTLINE);
    if (wrap) {
        label->set_autowrap(true);
        label->set_custom_minimum_size({WRAP_MIN_WIDTH, 0.0f});
    }
    return label;
}

// The parent takes ownership; the returned pointer is only for further changes and must not be
// deleted.
engine::Label* UIStyle::add_wrapped(engine::Control& parent, std::string text, int font_size, Color color,
                                    float width) {
    engine::Label* label = parent.add_child(UIStyle::label(std::move(text), font_size, color));
    label->set_autowrap(true);
    label->set_custom_minimum_size({width, 0.0f});
    return label;
}

namespace {

engine::StyleBoxPtr bar_box(Color color) {
    auto style = std::make_shared<engine::StyleBoxFlat>();
    style->set_bg_color(color);
    style->set_corner_radius(UIStyle::BAR_RADIUS);
    return style;
}

}  // namespace

std::unique_ptr<engine::ProgressBar> UIStyle::bar(Color fill, float width, float height) {
    auto bar = std::make_unique<engine::ProgressBar>("Bar");
    bar->set_show_percentage(false);
    bar->set_custom_minimum_size({width, height});
    bar->set_background_style(bar_box(BAR_BG));
    bar->set_fill_style(bar_box(fill));
    // The limit is inclusive: a bar 14 high gets a caption, one 13 high does not, and bar_text
    // then returns null for it.
    if (height >= BAR_TEXT_MIN_HEIGHT) {
        auto text = label("", BAR_TEXT_SIZE);
        text->set_name("Text");
        text->set_h_align(engine::HAlign::center);
        text->set_v_align(engine::VAlign::center);
        bar->add_child(std::move(text))->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    }
    return bar;
}

engine::Label* UIStyle::bar_text(const engine::ProgressBar& bar) {
    // The name has to match the one set in bar(). The cast turns both a missing child and one that
    // is not a label into null.
    return dynamic_cast<engine::Label*>(bar.find_child("Text", false));
}

std::unique_ptr<Button> UIStyle::button(std::string text, int font_size) {
    auto button = std::make_unique<Button>(std::move(text));
    button->set_font_size(font_size);
    button->set_font_color(Button::State::normal, TEXT);
    button->set_font_color(Button::State::pressed, TEXT);
    button->set_font_color(Button::State::hover, ACCENT);
    button->set_style(Button::State::normal, panel_style(BUTTON_BG, BUTTON_BORDER, BUTTON_MARGIN));
    button->set_style(Button::State::hover, panel_style(BUTTON_HOVER_BG, ACCENT, BUTTON_MARGIN));
    button->set_style(Button::State::pressed, panel_style(BUTTON_PRESSED_BG, ACCENT, BUTTON_MARGIN));
    // The connections need the object itself, and its address stays the same when the unique_ptr
    // is returned. The sounds are tied to the button, not to its owner.
    Button* raw = button.get();
    raw->pressed.connect(raw, [] { game().sfx("ui_accept", SOUND_JITTER); });
    raw->mouse_entered.connect(raw, [] { game().sfx("ui_move", SOUND_JITTER); });
    return button;
}

std::unique_ptr<Button> UIStyle::slot(float slot_size) {
    auto slot = std::make_unique<Button>("", "Slot");
    slot->set_custom_minimum_size({slot_size, slot_size});
    slot->set_expand_icon(true);
    // Goes through the public restyling call, so a fresh slot and one recoloured later get their
    // boxes the same way.
    set_slot_color(*slot, SLOT_BORDER);
    return slot;
}

namespace {

engine::StyleBoxPtr slot_box(Color bg, Color border) {
    auto style = std::make_shared<engine::StyleBoxFlat>();
    style->set_bg_color(bg);
    style->set_border(UIStyle::SLOT_BORDER_WIDTH, border);
    style->set_corner_radius(UIStyle::PANEL_RADIUS);
    style->set_content_margin_all(UIStyle::SLOT_MARGIN);
    return style;
}

}  // namespace

void UIStyle::set_slot_color(Button& slot, Color border) {
    slot.set_style(Button::State::normal, slot_box(SLOT_BG, border));
    // Hover and pressed share this one box, so pressing a hovered slot changes nothing in its
    // look.
    auto lit = slot_box(SLOT_HOVER_BG, border.lighten(SLOT_HOVER_LIGHTEN));
    slot.set_style(Button::State::hover, lit);
    slot.set_style(Button::State::pressed, lit);
}

void UIStyle::ignore_mouse(engine::Node& node) {
    // A node that is not a control gives null here and is left as it is, but its children are
    // still visited. Children of buttons are visited too, so a label lying on a button does not
    // catch the pointer in its place.
    auto* control = dynamic_cast<engine::Control*>(&node);
    if (control && !dynamic_cast<Button*>(control)) control->mouse_filter = engine::MouseFilter::ignore;
    for (engine::Node* child : node.get_children()) ignore_mouse(*child);
}

// Searches depth first in child order, testing each button before going into it. The start node
// itself is never tested, the caption has to match exactly, and with duplicates the first one
// found wins.
engine::Button* UIStyle::find_button(const engine::Node& node, std::string_view text) {
    for (int i = 0; i < node.get_child_count(); ++i) {
        engine::Node* child = node.get_child(i);
        if (auto* b = dynamic_cast<engine::Button*>(child); b && b->text() == text) return b;
        if (engine::Button* inner = find_button(*child, text)) return inner;
    }
    return nullptr;
}

}  // namespace lomavia
