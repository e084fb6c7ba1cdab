#include "game/ui/auto_scroll.hpp"

#include <algorithm>

#include "engine/ui/gui.hpp"

namespace lomavia {

AutoScroll::AutoScroll() : ScrollContainer("AutoScroll") {
    set_horizontal_mode(engine::ScrollMode::disabled);
    set_vertical_mode(engine::ScrollMode::automatic);
}

std::unique_ptr<AutoScroll> AutoScroll::wrap(std::unique_ptr<engine::Control> content, float reserve_px) {
    auto box = std::make_unique<AutoScroll>();
    box->reserve = reserve_px;
    if (!content) return box;
    content->set_h_size_flags(engine::SizeFlags::expand_fill);
    engine::Control* raw = box->add_child(std::move(content));
    box->content_ = raw;
    return box;
}

float AutoScroll::screen_height() const {
    const engine::Gui* gui = engine::Gui::of(get_tree());
    return gui ? gui->screen_size().y : get_parent_area_size().y;
}

void AutoScroll::fit() {
    engine::Control* content = content_.get();
    if (!content || !is_inside_tree()) return;
    const engine::Vector2 want = content->get_combined_minimum_size();
    fitted_screen_h_ = screen_height();
    const float max_h = std::max(MIN_HEIGHT, fitted_screen_h_ - reserve);
    scrolls_ = want.y > max_h;
    const float width = want.x + (scrolls_ ? scroll_bar_width() + BAR_GAP : 0.0f);
    set_custom_minimum_size({width, std::min(want.y, max_h)});
}

// Every layout of the box passes here: its first one, the first after the
// window holding it is shown (hidden controls are not laid out, so a window
// filled while hidden is measured only now), and every one that a change of
// the content's minimum size asks for. A changed fit lays the window out
// again within the same frame.
void AutoScroll::_sort_children() {
    ScrollContainer::_sort_children();
    fit();
}

void AutoScroll::_process(double /*delta*/) {
    if (screen_height() != fitted_screen_h_) fit();
}

void AutoScroll::_gui_input(engine::InputEvent& event) {
    if (event.kind != engine::InputKind::mouse_button) return ScrollContainer::_gui_input(event);
    const bool up = event.button == engine::MouseButton::wheel_up;
    if (!up && event.button != engine::MouseButton::wheel_down) return ScrollContainer::_gui_input(event);
    accept_event();
    if (!event.pressed) return;
    const int step = static_cast<int>(WHEEL_STEP * std::max(event.value, 1.0f));
    set_scroll_vertical(scroll_vertical() + (up ? -step : step));
}

}  // namespace lomavia
