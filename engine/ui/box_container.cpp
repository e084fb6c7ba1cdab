/*
 * Lays children out in a line, with one code path for rows and columns that maps sizes to a main
 * and a cross axis. The minimum size adds up the children's minimums and gaps along the box and
 * takes the largest minimum across it. Sorting first settles each child's length, sharing the room
 * among expanding children, then places them with a running cursor. Setters queue a sort instead
 * of moving children themselves.
 */
#include "engine/ui/box_container.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {
float along(Vector2 v, bool vertical) {
    return vertical ? v.y : v.x;
}
float across(Vector2 v, bool vertical) {
    return vertical ? v.x : v.y;
}
}  // namespace

BoxContainer::BoxContainer(bool vertical, std::string name)
    : Container(std::move(name)), vertical_(vertical) {}

void BoxContainer::set_separation(int pixels) {
    if (pixels == separation_) return;
    separation_ = pixels;
    // Gaps count towards the minimum size. Alignment moves children only within spare room, so its
    // setter needs just the sort.
    update_minimum_size();
    queue_sort();
}

void BoxContainer::set_alignment(BoxAlignment alignment) {
    alignment_ = alignment;
    queue_sort();
}

Vector2 BoxContainer::get_minimum_size() const {
    float main = 0.0f, cross = 0.0f;
    auto children = sortable_children();
    for (Control* c : children) {
        Vector2 m = c->get_combined_minimum_size();
        main += along(m, vertical_);
        cross = std::max(cross, across(m, vertical_));
    }
    // Three children have two gaps. The check for an empty list keeps the unsigned size() - 1 from
    // wrapping round.
    if (!children.empty()) main += static_cast<float>(separation_) * static_cast<float>(children.size() - 1);
    return vertical_ ? Vector2(cross, main) : Vector2(main, cross);
}

void BoxContainer::_sort_children() {
    auto children = sortable_children();
    if (children.empty()) return;
    Vector2 size = get_size();
    float total = along(size, vertical_);
    float cross = across(size, vertical_);
    size_t n = children.size();
    float sep = static_cast<float>(separation_);

    std::vector<float> mins(n), finals(n);
    std::vector<bool> expands(n);
    float min_total = sep * static_cast<float>(n - 1);
    for (size_t i = 0; i < n; ++i) {
        mins[i] = along(children[i]->get_combined_minimum_size(), vertical_);
        int flags = vertical_ ? children[i]->v_size_flags() : children[i]->h_size_flags();
        expands[i] = (flags & SizeFlags::expand) != 0;
        finals[i] = mins[i];
        min_total += mins[i];
    }

    // Share the room among the expanding children by ratio; one whose share
    // falls below its minimum keeps the minimum and leaves the sharing.
    float room = total - sep * static_cast<float>(n - 1);
    // Children that do not expand take their minimums out of the room before it is shared.
    for (size_t i = 0; i < n; ++i)
        if (!expands[i]) room -= mins[i];
    std::vector<bool> sharing = expands;
    bool any_expand = std::find(expands.begin(), expands.end(), true) != expands.end();
    // A child that drops out changes both the room and the ratio sum, so sharing starts again.
    // With room 100, equal ratios and minimums 70 and 10, the first share of 50 is below 70; that
    // child keeps 70 and the other gets 30. Each restart removes one child, so the loop ends.
    for (bool settled = false; !settled && any_expand;) {
        settled = true;
        float ratio_sum = 0.0f;
        for (size_t i = 0; i < n; ++i)
            if (sharing[i]) ratio_sum += std::max(0.0f, children[i]->stretch_ratio());
        // Reached when the ratios are all zero or every child has dropped out; it also prevents a
        // division by zero below.
        if (ratio_sum <= 0.0f) break;
        for (size_t i = 0; i < n; ++i) {
            if (!sharing[i]) continue;
            float share = room * std::max(0.0f, children[i]->stretch_ratio()) / ratio_sum;
            if (share < mins[i]) {
                sharing[i] = false;
                finals[i] = mins[i];
                room -= mins[i];
                settled = false;
                break;
            }
            finals[i] = share;
        }
    }

    float cursor = 0.0f;
    // Alignment counts only when no child expands. Spare is clamped at 0, so an overfull box
    // starts at its beginning and runs over the end.
    if (!any_expand) {
        float spare = std::max(0.0f, total - min_total);
        if (alignment_ == BoxAlignment::center) cursor = std::floor(spare * 0.5f);
        if (alignment_ == BoxAlignment::end) cursor = spare;
    }
    for (size_t i = 0; i < n; ++i) {
        // Both edges are floored from the unrounded cursor, so rounding does not add up: without
        // separation, two lengths of 33.5 become 33 and 34, together 67.
        float from = std::floor(cursor);
        float to = std::floor(cursor + finals[i]);
        Rect2 r = vertical_ ? Rect2(0, from, cross, to - from) : Rect2(from, 0, to - from, cross);
        fit_child_in_rect(children[i], r);
        cursor += finals[i] + sep;
    }
}

}  // namespace engine
