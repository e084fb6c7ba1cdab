/*
 * Draws one style box over its whole rectangle and redraws whenever that style reports a change.
 */
#include "engine/ui/panel.hpp"

#include "engine/ui/panel_container.hpp"

namespace engine {

Panel::Panel(std::string name) : Control(std::move(name)) {
    set_style(PanelContainer::default_style());
}

void Panel::set_style(StyleBoxPtr style) {
    // Unlink from the old style first, or its later changes would still queue redraws here.
    if (style_) style_->changed.disconnect(link_);
    style_ = std::move(style);
    if (style_) link_ = style_->changed.connect(this, [this] { queue_redraw(); });
    queue_redraw();
}

void Panel::_draw_control(Canvas& canvas) {
    if (style_) style_->draw(canvas, Rect2({}, size_now()));
}

}  // namespace engine
