/*
 * Derives one width per column and one height per row from the children's minimum sizes, and gives
 * each child the cell where its column and row cross. The same measure() serves both the reported
 * minimum size and the sort, so the two agree; the sort then adds the spare room. Cells follow
 * from a child's position in sortable_children(), with no stored assignment.
 */
#include "engine/ui/grid_container.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

GridContainer::GridContainer(int columns, std::string name)
    : Container(std::move(name)), columns_(std::max(1, columns)) {}

void GridContainer::set_columns(int columns) {
    // The count is a divisor in measure() and _sort_children(), so it must stay at least 1.
    columns_ = std::max(1, columns);
    update_minimum_size();
    queue_sort();
}

void GridContainer::set_h_separation(int pixels) {
    h_sep_ = pixels;
    update_minimum_size();
    queue_sort();
}

void GridContainer::set_v_separation(int pixels) {
    v_sep_ = pixels;
    update_minimum_size();
    queue_sort();
}

GridContainer::Tracks GridContainer::measure(const std::vector<Control*>& children) const {
    Tracks t;
    // With fewer children than columns, only the used columns become tracks: 2 children in 4
    // columns give 2 widths and one separation.
    size_t cols = std::min(children.size(), static_cast<size_t>(columns_));
    // Division rounded up, so a part-filled last row counts: 7 children in 3 columns give (7 + 2)
    // / 3 = 3 rows.
    size_t rows = children.empty()
                      ? 0
                      : (children.size() + static_cast<size_t>(columns_) - 1) / static_cast<size_t>(columns_);
    t.widths.assign(cols, 0.0f);
    t.heights.assign(rows, 0.0f);
    t.expand_cols.assign(cols, false);
    t.expand_rows.assign(rows, false);
    for (size_t i = 0; i < children.size(); ++i) {
        size_t c = i % static_cast<size_t>(columns_), r = i / static_cast<size_t>(columns_);
        Vector2 m = children[i]->get_combined_minimum_size();
        t.widths[c] = std::max(t.widths[c], m.x);
        t.heights[r] = std::max(t.heights[r], m.y);
        if (children[i]->h_size_flags() & SizeFlags::expand) t.expand_cols[c] = true;
        if (children[i]->v_size_flags() & SizeFlags::expand) t.expand_rows[r] = true;
    }
    return t;
}

Vector2 GridContainer::get_minimum_size() const {
    Tracks t = measure(sortable_children());
    // Without this return, size() - 1 below would wrap around for an empty grid.
    if (t.widths.empty()) return {};
    float w = std::accumulate(t.widths.begin(), t.widths.end(), 0.0f) +
              static_cast<float>(h_sep_) * static_cast<float>(t.widths.size() - 1);
    float h = std::accumulate(t.heights.begin(), t.heights.end(), 0.0f) +
              static_cast<float>(v_sep_) * static_cast<float>(t.heights.size() - 1);
    return {w, h};
}

namespace {
// Grows the expanding tracks equally by the room left over.
void spread(std::vector<float>& tracks, const std::vector<bool>& expands, float total, float sep) {
    if (tracks.empty()) return;
    float used =
        std::accumulate(tracks.begin(), tracks.end(), 0.0f) + sep * static_cast<float>(tracks.size() - 1);
    auto count = static_cast<float>(std::count(expands.begin(), expands.end(), true));
    if (count <= 0.0f || total <= used) return;
    // Widths 50 and 30 with separation 4 use 84; a total of 100 leaves 16, so two expanding tracks
    // gain 8 each, and a single one gains all 16.
    float extra = (total - used) / count;
    for (size_t i = 0; i < tracks.size(); ++i)
        if (expands[i]) tracks[i] += extra;
}
}  // namespace

void GridContainer::_sort_children() {
    auto children = sortable_children();
    if (children.empty()) return;
    Tracks t = measure(children);
    Vector2 size = get_size();
    spread(t.widths, t.expand_cols, size.x, static_cast<float>(h_sep_));
    spread(t.heights, t.expand_rows, size.y, static_cast<float>(v_sep_));
    std::vector<float> xs(t.widths.size()), ys(t.heights.size());
    float x = 0.0f, y = 0.0f;
    for (size_t c = 0; c < xs.size(); ++c) {
        xs[c] = x;
        x += t.widths[c] + static_cast<float>(h_sep_);
    }
    for (size_t r = 0; r < ys.size(); ++r) {
        ys[r] = y;
        y += t.heights[r] + static_cast<float>(v_sep_);
    }
    for (size_t i = 0; i < children.size(); ++i) {
        size_t c = i % static_cast<size_t>(columns_), r = i / static_cast<size_t>(columns_);
        // Both edges are rounded down and the size is their difference, so cells lie on whole
        // pixels and rounding errors do not add up. Two columns of 33.5 with separation 4 cover 0
        // to 33 and 37 to 71.
        float x0 = std::floor(xs[c]), y0 = std::floor(ys[r]);
        Rect2 cell(x0, y0, std::floor(xs[c] + t.widths[c]) - x0, std::floor(ys[r] + t.heights[r]) - y0);
        fit_child_in_rect(children[i], cell);
    }
}

}  // namespace engine
