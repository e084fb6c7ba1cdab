/*
 * Places each child without regard to the others, so several children overlap around one centre.
 */
#include "engine/ui/center_container.hpp"

#include <cmath>

namespace engine {

CenterContainer::CenterContainer(std::string name) : Container(std::move(name)) {}

void CenterContainer::_sort_children() {
    Vector2 size = get_size();
    for (Control* c : sortable_children()) {
        Vector2 m = c->get_combined_minimum_size();
        // Floored to whole pixels: 101 wide with a 50-wide child gives 25. A larger child gets a
        // negative offset.
        Vector2 at(std::floor((size.x - m.x) * 0.5f), std::floor((size.y - m.y) * 0.5f));
        set_rect_from_parent(c, Rect2(at, m));
    }
}

}  // namespace engine
