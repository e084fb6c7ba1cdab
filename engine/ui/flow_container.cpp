/*
 * Packs the children greedily into rows, then places the rows one below the other. The packing
 * needs the width the container already has, so the height it yields is stored and handed out
 * later by get_minimum_size. The setters only queue a new sort; the stored height stays as it was
 * until that sort runs.
 */
#include "engine/ui/flow_container.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

FlowContainer::FlowContainer(std::string name) : Container(std::move(name)) {}

void FlowContainer::set_h_separation(int pixels) {
    h_sep_ = pixels;
    queue_sort();
}

void FlowContainer::set_v_separation(int pixels) {
    v_sep_ = pixels;
    queue_sort();
}

void FlowContainer::set_alignment(BoxAlignment alignment) {
    alignment_ = alignment;
    queue_sort();
}

Vector2 FlowContainer::get_minimum_size() const {
    Vector2 widest = largest_child_minimum();
    return {widest.x, std::max(height_, widest.y)};
}

void FlowContainer::_sort_children() {
    auto children = sortable_children();
    float width = get_size().x;
    float hs = static_cast<float>(h_sep_), vs = static_cast<float>(v_sep_);

    struct Row {
        size_t first, last;  // [first, last)
        float width, height;
    };
    std::vector<Row> rows;
    for (size_t i = 0; i < children.size(); ++i) {
        Vector2 m = children[i]->get_combined_minimum_size();
        // A row takes its first child without a width test, so a child wider than the container
        // still gets a row. At width 100, separation 4 and minimums 40, 50, 30: 40 + 4 + 50 = 94
        // fits, 94 + 4 + 30 = 128 wraps.
        if (rows.empty() || (rows.back().width + hs + m.x > width && rows.back().last > rows.back().first)) {
            rows.push_back({i, i + 1, m.x, m.y});
            continue;
        }
        Row& r = rows.back();
        r.width += hs + m.x;
        r.height = std::max(r.height, m.y);
        r.last = i + 1;
    }
    float y = 0.0f;
    for (const Row& r : rows) {
        float x = 0.0f;
        float spare = std::max(0.0f, width - r.width);
        if (alignment_ == BoxAlignment::center) x = std::floor(spare * 0.5f);
        if (alignment_ == BoxAlignment::end) x = spare;
        for (size_t i = r.first; i < r.last; ++i) {
            Vector2 m = children[i]->get_combined_minimum_size();
            fit_child_in_rect(children[i], Rect2(x, y, m.x, r.height));
            x += m.x + hs;
        }
        y += r.height + vs;
    }
    float height = rows.empty() ? 0.0f : y - vs;
    lines_ = static_cast<int>(rows.size());
    // Only a change is reported, so a sort that gives the same height asks for no further layout.
    if (height != height_) {
        height_ = height;
        update_minimum_size();
    }
}

}  // namespace engine
