/*
 * Keeps a list of texts and shows the selected one as the button's own text. The popup is created
 * on first opening, lives in the overlay, and is refilled from items_ each time it opens. Picking
 * a row calls back into choose(), which closes the popup, selects and emits; select() alone stays
 * silent.
 */
#include "engine/ui/option_button.hpp"

#include <algorithm>

#include "engine/ui/gui.hpp"
#include "engine/ui/popup_list.hpp"

namespace engine {

namespace {
constexpr float kArrowRoom = 18.0f;
}

OptionButton::OptionButton(std::string name) : Button({}, std::move(name)) {
    set_text_align(HAlign::left);
}

OptionButton::~OptionButton() {
    // The popup is the overlay's child, so it would outlive this button and keep a callback
    // holding its pointer.
    if (PopupList* p = popup_.get()) p->queue_free();
}

void OptionButton::add_item(std::string text) {
    items_.push_back(std::move(text));
    // The first item added becomes the selection, so a filled button is not blank.
    if (selected_ < 0) select(0);
    update_minimum_size();
}

void OptionButton::set_item_text(int index, std::string text) {
    if (index < 0 || index >= item_count()) return;
    items_[static_cast<size_t>(index)] = std::move(text);
    if (index == selected_) set_text(items_[static_cast<size_t>(index)]);
    update_minimum_size();
}

std::string OptionButton::item_text(int index) const {
    return index >= 0 && index < item_count() ? items_[static_cast<size_t>(index)] : std::string();
}

void OptionButton::clear() {
    items_.clear();
    selected_ = -1;
    set_text({});
}

void OptionButton::select(int index) {
    if (index < -1 || index >= item_count()) return;
    selected_ = index;
    set_text(index >= 0 ? items_[static_cast<size_t>(index)] : std::string());
}

bool OptionButton::is_open() const {
    PopupList* p = popup_.get();
    return p && p->is_visible();
}

void OptionButton::choose(int index) {
    // Closing comes before the signal, so handlers already see the list closed.
    if (Gui* g = gui()) g->close_popup();
    select(index);
    item_selected.emit(index);
}

void OptionButton::show_popup() {
    Gui* g = gui();
    if (!g || items_.empty()) return;
    PopupList* popup = popup_.get();
    if (!popup) {
        popup = g->overlay()->add_child(std::make_unique<PopupList>());
        popup->hide();
        popup->chosen = [this](int index) { choose(index); };
        popup_ = NodeRef<PopupList>(popup);
    }
    popup->set_items(items_, selected_, font_size());
    // Under the button, in the overlay's coordinates; above it when the
    // list would run off the screen.
    Transform2D to_window = Gui::canvas_to_window(this) * get_global_transform();
    Transform2D from_window = Gui::canvas_to_window(popup).inverse();
    Vector2 size = get_size();
    Vector2 below = from_window.apply(to_window.apply({0, size.y}));
    Vector2 above = from_window.apply(to_window.apply({0, 0}));
    popup->set_custom_minimum_size({size.x, 0});
    // A zero size lets the popup shrink to its minimum, so a shorter list does not keep the
    // previous height.
    popup->set_size({0, 0});
    Vector2 psize = popup->get_size();
    Vector2 at = below;
    // On a 600-high screen, with the button from 550 to 580 and a list 100 high, 680 overflows and
    // 450 fits, so it opens above. If neither side fits it stays below.
    if (below.y + psize.y > g->screen_size().y && above.y - psize.y >= 0.0f)
        at = {above.x, above.y - psize.y};
    // The inner max keeps the upper bound from going below 0, which std::clamp does not allow.
    at.x = std::clamp(at.x, 0.0f, std::max(0.0f, g->screen_size().x - psize.x));
    popup->set_position(at);
    g->open_popup(popup);
}

// Swaps the current text's width for the widest item's, so selecting does not change the size: 60
// - 40 + 70 + 18 gives 108.
Vector2 OptionButton::get_minimum_size() const {
    Vector2 m = Button::get_minimum_size();
    float widest = 0.0f;
    if (font_)
        for (const std::string& item : items_) widest = std::max(widest, font_->measure(item, font_size()).x);
    float text_w = font_ && !text().empty() ? font_->measure(text(), font_size()).x : 0.0f;
    return {m.x - text_w + widest + kArrowRoom, m.y};
}

void OptionButton::_draw_control(Canvas& canvas) {
    Button::_draw_control(canvas);
    Vector2 s = size_now();
    Vector2 c(s.x - 11.0f, s.y * 0.5f);
    canvas.draw_triangle(c + Vector2(-4, -2), c + Vector2(4, -2), c + Vector2(0, 3),
                         font_color(draw_state()));
}

}  // namespace engine
