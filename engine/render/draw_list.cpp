/*
 * Records vertices in one array, split into runs of equal drawing state, and replays them into
 * another sink.
 */
#include "engine/render/draw_list.hpp"

#include <algorithm>

namespace engine {

Vertex* DrawList::allocate(size_t count, const TexturePtr& texture, BlendMode blend, Shader* shader) {
    // The caller writes the vertices after this returns, so bounds may be asked for only once they
    // are filled.
    bounds_known_ = false;
    size_t first = vertices_.size();
    // Only the last run is compared, which keeps the painting order. Two blocks of 6 with equal
    // state become one run of 12.
    if (runs_.empty() || runs_.back().texture != texture || runs_.back().blend != blend ||
        runs_.back().shader != shader) {
        runs_.push_back({texture, blend, shader, first, 0});
    }
    runs_.back().count += count;
    vertices_.resize(first + count);
    // The next allocate may move the array and leave this pointer dangling.
    return vertices_.data() + first;
}

Rect2 DrawList::bounds() const {
    if (bounds_known_ || vertices_.empty()) return bounds_;
    Vector2 lo = vertices_.front().position, hi = lo;
    for (const Vertex& v : vertices_) {
        lo = {std::min(lo.x, v.position.x), std::min(lo.y, v.position.y)};
        hi = {std::max(hi.x, v.position.x), std::max(hi.y, v.position.y)};
    }
    bounds_ = Rect2(lo, hi - lo);
    bounds_known_ = true;
    return bounds_;
}

void DrawList::clear() {
    bounds_known_ = false;
    bounds_ = {};
    vertices_.clear();
    runs_.clear();
}

void DrawList::replay(DrawSink& sink, const Transform2D& t, Color modulate) const {
    for (const Run& run : runs_) {
        Vertex* out = sink.allocate(run.count, run.texture, run.blend, run.shader);
        const Vertex* in = vertices_.data() + run.first;
        for (size_t i = 0; i < run.count; ++i) {
            out[i].position = t.apply(in[i].position);
            out[i].uv = in[i].uv;
            out[i].color = in[i].color * modulate;
        }
    }
}

}  // namespace engine
