#pragma once
// Base of the layout containers: a control that places its visible
// children itself (their anchors do not count) and whose minimum size comes
// from theirs. Subclasses implement _sort_children and get_minimum_size.
#include <vector>

#include "engine/ui/control.hpp"

namespace engine {

class Container : public Control {
  public:
    explicit Container(std::string name = "Container");

    // Places `child` in `rect` following its size flags: filled, or at its
    // minimum size at the start, centre or end of the rect.
    static void fit_child_in_rect(Control* child, Rect2 rect);

  protected:
    bool sorts_children() const override { return true; }
    bool min_size_from_children() const override { return true; }
    // The children that take room: visible controls not being freed.
    std::vector<Control*> sortable_children() const;
    // The largest combined minimum size among the sortable children.
    Vector2 largest_child_minimum() const;
};

}  // namespace engine
