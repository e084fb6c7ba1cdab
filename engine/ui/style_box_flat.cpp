/*
 * Stores the look of a box and paints it as rectangles and triangles on a canvas. Each setter
 * emits changed, even for an equal value, so controls sharing the box can measure and redraw
 * themselves. The side arrays are read in the order left, top, right, bottom. draw paints the
 * shadow first, then the background and the border, with a plain path for square corners and an
 * outline path for rounded ones.
 */
#include "engine/ui/style_box_flat.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// Corner points of a rounded rectangle, clockwise from the top-left arc,
// `steps` + 1 points per corner (so two outlines with the same steps pair up).
std::vector<Vector2> rounded_outline(const Rect2& r, float radius, int steps) {
    std::vector<Vector2> pts;
    pts.reserve(static_cast<size_t>(4 * (steps + 1)));
    // A radius over half the shorter side would make the arcs cross, so a 40 by 10 box gets at
    // most 5.
    radius = std::max(0.0f, std::min(radius, std::min(r.size.x, r.size.y) * 0.5f));
    const Vector2 centres[4] = {{r.position.x + radius, r.position.y + radius},
                                {r.end().x - radius, r.position.y + radius},
                                {r.end().x - radius, r.end().y - radius},
                                {r.position.x + radius, r.end().y - radius}};
    for (int corner = 0; corner < 4; ++corner) {
        // Angles start at pi, the leftmost point of the top-left arc, and each corner adds a
        // quarter turn. With y pointing down, growing angles run clockwise.
        float start = kPi + corner * kPi * 0.5f;
        for (int i = 0; i <= steps; ++i) {
            // steps must be at least 1, as it is the divisor here.
            float a = start + (kPi * 0.5f) * static_cast<float>(i) / static_cast<float>(steps);
            pts.push_back(centres[corner] + Vector2(std::cos(a), std::sin(a)) * radius);
        }
    }
    return pts;
}

void fill_outline(Canvas& canvas, const std::vector<Vector2>& pts, Color color) {
    // Convex: a fan from the first point.
    for (size_t i = 1; i + 1 < pts.size(); ++i) canvas.draw_triangle(pts[0], pts[i], pts[i + 1], color);
}

int steps_for(float radius) {
    // Larger arcs get more segments: a radius of 1 gives 2, 5 gives 4, and 12 or more gives 8.
    return radius <= 0.0f ? 0 : std::clamp(static_cast<int>(radius / 2.0f) + 2, 2, 8);
}

}  // namespace

// Copies the look only. changed and lifetime_ start fresh, so controls listening to the source do
// not hear the copy.
StyleBoxFlat::StyleBoxFlat(const StyleBoxFlat& o)
    : bg_(o.bg_),
      border_color_(o.border_color_),
      radius_(o.radius_),
      shadow_color_(o.shadow_color_),
      shadow_size_(o.shadow_size_),
      shadow_offset_(o.shadow_offset_) {
    std::copy(std::begin(o.border_), std::end(o.border_), border_);
    std::copy(std::begin(o.margin_), std::end(o.margin_), margin_);
}

void StyleBoxFlat::set_bg_color(Color c) {
    bg_ = c;
    emit_changed();
}

void StyleBoxFlat::set_border_width(Side side, int width) {
    border_[static_cast<int>(side)] = std::max(0, width);
    emit_changed();
}

void StyleBoxFlat::set_border_width_all(int width) {
    for (int& b : border_) b = std::max(0, width);
    emit_changed();
}

void StyleBoxFlat::set_border_color(Color c) {
    border_color_ = c;
    emit_changed();
}

void StyleBoxFlat::set_border(int width, Color color) {
    for (int& b : border_) b = std::max(0, width);
    border_color_ = color;
    emit_changed();
}

void StyleBoxFlat::set_corner_radius(int radius) {
    radius_ = std::max(0, radius);
    emit_changed();
}

void StyleBoxFlat::set_content_margin(Side side, float margin) {
    margin_[static_cast<int>(side)] = margin;
    emit_changed();
}

void StyleBoxFlat::set_content_margin_all(float margin) {
    for (float& m : margin_) m = margin;
    emit_changed();
}

void StyleBoxFlat::set_shadow(Color color, int size, Vector2 offset) {
    shadow_color_ = color;
    shadow_size_ = std::max(0, size);
    shadow_offset_ = offset;
    emit_changed();
}

// Only the margins count; border widths are not added. With a border of 1 and a margin of 10,
// content starts 10 from the outer edge.
Vector2 StyleBoxFlat::minimum_size() const {
    return {margin_[0] + margin_[2], margin_[1] + margin_[3]};
}

Rect2 StyleBoxFlat::content_rect(const Rect2& r) const {
    Vector2 pos = r.position + Vector2(margin_[0], margin_[1]);
    Vector2 size = r.size - minimum_size();
    // Margins larger than the box give an empty rectangle, not a negative size.
    return Rect2(pos, Vector2(std::max(0.0f, size.x), std::max(0.0f, size.y)));
}

void StyleBoxFlat::draw(Canvas& canvas, const Rect2& r) const {
    if (r.size.x <= 0.0f || r.size.y <= 0.0f) return;
    float radius = static_cast<float>(radius_);
    if (shadow_size_ > 0 && shadow_color_.a > 0.0f) {
        // Softness comes from up to four stacked outlines, largest first, that overlap towards the
        // middle. A size of 8 draws growths of 8, 6, 4 and 2, each with a fifth of the shadow's
        // alpha.
        int layers = std::min(shadow_size_, 4);
        Color layer_color = shadow_color_.with_alpha(shadow_color_.a / static_cast<float>(layers + 1));
        for (int k = layers; k >= 1; --k) {
            float grow =
                static_cast<float>(shadow_size_) * static_cast<float>(k) / static_cast<float>(layers);
            Rect2 s(r.position + shadow_offset_ - Vector2(grow, grow), r.size + Vector2(grow * 2, grow * 2));
            fill_outline(canvas, rounded_outline(s, radius + grow, std::max(2, steps_for(radius + grow))),
                         layer_color);
        }
    }
    // The setters keep widths at zero or more, so the combined bits are zero only when every width
    // is.
    bool has_border = border_color_.a > 0.0f && (border_[0] | border_[1] | border_[2] | border_[3]) != 0;
    Rect2 inner(r.position + Vector2(static_cast<float>(border_[0]), static_cast<float>(border_[1])),
                r.size - Vector2(static_cast<float>(border_[0] + border_[2]),
                                 static_cast<float>(border_[1] + border_[3])));
    inner.size = {std::max(0.0f, inner.size.x), std::max(0.0f, inner.size.y)};
    // With a fully transparent border colour the background fills the whole box, even if widths
    // are set.
    if (!has_border) inner = r;

    if (radius_ == 0) {
        if (bg_.a > 0.0f) canvas.draw_rect(inner, bg_);
        if (has_border) {
            float l = static_cast<float>(border_[0]), t = static_cast<float>(border_[1]);
            float rt = static_cast<float>(border_[2]), b = static_cast<float>(border_[3]);
            // Top and bottom strips span the full width and the side strips fit between them, so a
            // translucent border is not blended twice at the corners.
            if (t > 0) canvas.draw_rect(Rect2(r.position, {r.size.x, t}), border_color_);
            if (b > 0) canvas.draw_rect(Rect2({r.position.x, r.end().y - b}, {r.size.x, b}), border_color_);
            if (l > 0)
                canvas.draw_rect(Rect2({r.position.x, r.position.y + t}, {l, r.size.y - t - b}),
                                 border_color_);
            if (rt > 0)
                canvas.draw_rect(Rect2({r.end().x - rt, r.position.y + t}, {rt, r.size.y - t - b}),
                                 border_color_);
        }
        return;
    }
    int steps = steps_for(radius);
    // The inner arc shrinks by the widest border: radius 5 with a border of 1 gives 4, and radius
    // 3 with a border of 5 gives 0.
    float inner_radius = std::max(
        0.0f, radius - static_cast<float>(std::max({border_[0], border_[1], border_[2], border_[3]})));
    std::vector<Vector2> inner_pts = rounded_outline(inner, inner_radius, steps);
    if (bg_.a > 0.0f) fill_outline(canvas, inner_pts, bg_);
    if (!has_border) return;
    // Uses the same steps as the inner outline so that points with equal indices face each other.
    // Each pair of neighbours forms a quad of two triangles, and the modulo closes the ring.
    std::vector<Vector2> outer_pts = rounded_outline(r, radius, steps);
    size_t n = outer_pts.size();
    for (size_t i = 0; i < n; ++i) {
        size_t j = (i + 1) % n;
        canvas.draw_triangle(outer_pts[i], outer_pts[j], inner_pts[j], border_color_);
        canvas.draw_triangle(outer_pts[i], inner_pts[j], inner_pts[i], border_color_);
    }
}

}  // namespace engine
