/*
 * Builds toast cards, stacks them in a vertical box and takes each one through fade in, hold, fade
 * out and removal. The child list is the only record of what is on screen: toast() adds to it, and
 * cards() reads it back without the cards already on their way out. Both the cap on the number of
 * cards and the end of a card's tween remove it with queue_free().
 */
#include "game/ui/toast_column.hpp"

#include <algorithm>

#include "engine/core/tween.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

ToastColumn::ToastColumn() : VBoxContainer("Toasts") {
    mouse_filter = engine::MouseFilter::ignore;
    set_separation(SEPARATION);
    set_custom_minimum_size({WIDTH, 0.0f});
}

void ToastColumn::place_on_screen() {
    set_anchors_preset(engine::LayoutPreset::top_right);
    set_h_grow_direction(engine::GrowDirection::begin);
    // Both offsets count from the right edge: left is -310 - 14 = -324 and right is -14, which
    // leaves the 310 px width.
    set_offset(engine::Side::left, -WIDTH - RIGHT_MARGIN);
    set_offset(engine::Side::right, -RIGHT_MARGIN);
    set_offset(engine::Side::top, TOP);
    // Top and bottom get the same value, so the offsets add no height and the cards decide it.
    // keep_below() has to move the two together for the same reason.
    set_offset(engine::Side::bottom, TOP);
}

void ToastColumn::keep_below(float bottom) {
    const float top = std::max(TOP, bottom + BELOW_GAP);
    // Skips the writes when nothing moved, so repeated calls are cheap. A bottom of 300 gives 306,
    // while a bottom of 100 gives 106 and stays at TOP, 230.
    if (get_offset(engine::Side::top) == top) return;
    set_offset(engine::Side::top, top);
    set_offset(engine::Side::bottom, top);
}

std::deque<engine::PanelContainer*> ToastColumn::cards() const {
    std::deque<engine::PanelContainer*> out;
    // A card marked by queue_free() can still be among the children, so it is left out here;
    // otherwise the next toast would count it against the cap.
    for (engine::Node* child : get_children())
        if (auto* card = dynamic_cast<engine::PanelContainer*>(child);
            card && !card->is_queued_for_deletion())
            out.push_back(card);
    return out;
}

namespace {

std::unique_ptr<engine::PanelContainer> make_card(const std::string& title, const std::string& text,
                                                  engine::Color color) {
    auto card = std::make_unique<engine::PanelContainer>("Toast");
    card->mouse_filter = engine::MouseFilter::ignore;
    card->set_style(UIStyle::panel_style(ToastColumn::CARD_BG, color, ToastColumn::CARD_MARGIN));
    auto* column = card->add_child(std::make_unique<engine::VBoxContainer>());
    column->mouse_filter = engine::MouseFilter::ignore;
    column->add_child(UIStyle::label(title, ToastColumn::TITLE_FONT, color))->set_name("Title");
    if (!text.empty()) {
        auto* body = column->add_child(UIStyle::label(text, ToastColumn::TEXT_FONT));
        body->set_name("Text");
        body->set_autowrap(true);
        body->set_custom_minimum_size({ToastColumn::TEXT_WIDTH, 0.0f});
    }
    // Starts fully transparent, because the fade-in in toast() raises alpha from here.
    card->set_modulate(engine::Color::white().with_alpha(0.0f));
    return card;
}

void set_alpha(engine::Control* c, float a) {
    c->set_modulate(c->modulate.with_alpha(a));
}

}  // namespace

void ToastColumn::toast(const std::string& title, const std::string& text, engine::Color color) {
    engine::PanelContainer* card = add_child(make_card(title, text, color));
    // Works on a copy of the list, and pop_front() is what ends the loop. With five cards the
    // front one is freed and four remain; the new card is at the back, so it is not the one
    // dropped.
    for (auto all = cards(); static_cast<int>(all.size()) > MAX_CARDS; all.pop_front())
        all.front()->queue_free();
    if (!card->is_inside_tree()) return;
    auto tween = card->create_tween();
    auto get = [card] { return card->modulate.a; };
    auto set = [card](const float& a) { set_alpha(card, a); };
    tween->tween_property<float>(get, set, 1.0f, FADE_IN);
    tween->tween_interval(HOLD);
    tween->tween_property<float>(get, set, 0.0f, FADE_OUT);
    // Comes 0.25 + 4.5 + 0.5 = 5.25 s after the tween starts, unless the cap removes the card
    // sooner.
    tween->tween_callback([card] { card->queue_free(); });
}

}  // namespace lomavia
