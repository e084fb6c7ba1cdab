/*
 * Fits a child into the slot a layout gives it, and measures the largest minimum size over the
 * children that take part in the layout.
 */
#include "engine/ui/container.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

Container::Container(std::string name) : Control(std::move(name)) {
    mouse_filter = MouseFilter::pass;
}

void Container::fit_child_in_rect(Control* child, Rect2 rect) {
    Vector2 m = child->get_combined_minimum_size();
    Rect2 r = rect;
    int h = child->h_size_flags(), v = child->v_size_flags();
    // Without fill the child gets its minimum, capped at the slot. With a slot 101 wide and a
    // minimum of 40, centre shifts it by floor(30.5) = 30 and end by 61.
    if (!(h & SizeFlags::fill)) {
        r.size.x = std::min(m.x, rect.size.x);
        if (h & SizeFlags::shrink_center) r.position.x += std::floor((rect.size.x - r.size.x) * 0.5f);
        if (h & SizeFlags::shrink_end) r.position.x += rect.size.x - r.size.x;
    }
    if (!(v & SizeFlags::fill)) {
        r.size.y = std::min(m.y, rect.size.y);
        if (v & SizeFlags::shrink_center) r.position.y += std::floor((rect.size.y - r.size.y) * 0.5f);
        if (v & SizeFlags::shrink_end) r.position.y += rect.size.y - r.size.y;
    }
    set_rect_from_parent(child, r);
}

std::vector<Control*> Container::sortable_children() const {
    std::vector<Control*> out;
    int n = get_child_count();
    out.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        auto* c = dynamic_cast<Control*>(get_child(i));
        // The cast gives null for nodes that are not controls, so those are skipped along with
        // hidden ones.
        if (c && c->visible && !c->top_level && !c->is_queued_for_deletion()) out.push_back(c);
    }
    return out;
}

Vector2 Container::largest_child_minimum() const {
    Vector2 m;
    for (Control* c : sortable_children()) {
        Vector2 cm = c->get_combined_minimum_size();
        m = {std::max(m.x, cm.x), std::max(m.y, cm.y)};
    }
    return m;
}

}  // namespace engine
