/*
 * Keeps one style box and uses it three ways: its margins enlarge the minimum size, its content
 * rectangle places the children, and it paints the background. When the style changes, all three
 * are queued again.
 */
#include "engine/ui/panel_container.hpp"

namespace engine {

PanelContainer::PanelContainer(std::string name) : Container(std::move(name)) {
    mouse_filter = MouseFilter::stop;
    set_style(default_style());
}

StyleBoxPtr PanelContainer::default_style() {
    auto s = std::make_shared<StyleBoxFlat>();
    s->set_bg_color(Color(0.1f, 0.1f, 0.13f, 0.9f));
    s->set_content_margin_all(4);
    return s;
}

void PanelContainer::set_style(StyleBoxPtr style) {
    // The old box may live on in other controls, so its link must go before the pointer is
    // replaced. A null style leaves no margins and no background.
    if (style_) style_->changed.disconnect(style_changed_);
    style_ = std::move(style);
    if (style_) {
        style_changed_ = style_->changed.connect(this, [this] {
            update_minimum_size();
            queue_sort();
            queue_redraw();
        });
    }
    update_minimum_size();
    queue_sort();
    queue_redraw();
}

Vector2 PanelContainer::get_minimum_size() const {
    Vector2 m = largest_child_minimum();
    return style_ ? m + style_->minimum_size() : m;
}

void PanelContainer::_sort_children() {
    Rect2 all({}, get_size());
    Rect2 inner = style_ ? style_->content_rect(all) : all;
    for (Control* c : sortable_children()) fit_child_in_rect(c, inner);
}

void PanelContainer::_draw_control(Canvas& canvas) {
    if (style_) style_->draw(canvas, Rect2({}, get_size()));
}

}  // namespace engine
