/*
 * Adds the margins to the largest child minimum and gives every sortable child the same inner
 * rectangle, so several children overlap. Changing a margin affects both results, so the setters
 * request a new minimum size and a new sort.
 */
#include "engine/ui/margin_container.hpp"

namespace engine {

MarginContainer::MarginContainer(std::string name) : Container(std::move(name)) {}

void MarginContainer::set_margin(Side side, int pixels) {
    margins_[static_cast<int>(side)] = pixels;
    update_minimum_size();
    queue_sort();
}

void MarginContainer::set_margin_all(int pixels) {
    for (int& m : margins_) m = pixels;
    update_minimum_size();
    queue_sort();
}

Vector2 MarginContainer::get_minimum_size() const {
    Vector2 m = largest_child_minimum();
    return m + Vector2(static_cast<float>(margins_[0] + margins_[2]),
                       static_cast<float>(margins_[1] + margins_[3]));
}

// For size 100 by 50 with all margins 10, children get position (10, 10) and size 80 by 30.
void MarginContainer::_sort_children() {
    Vector2 size = get_size();
    Rect2 inner(static_cast<float>(margins_[0]), static_cast<float>(margins_[1]),
                size.x - static_cast<float>(margins_[0] + margins_[2]),
                size.y - static_cast<float>(margins_[1] + margins_[3]));
    for (Control* c : sortable_children()) fit_child_in_rect(c, inner);
}

}  // namespace engine
