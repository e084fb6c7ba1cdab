/*
 * Turns shapes, textures and text into triangles: points go through the current transform on the
 * CPU, colours are multiplied by the modulate, and the vertices are written into a block obtained
 * from the sink. Arcs and polylines become lists of points that stroke joins into quads, while
 * text ends up as a textured quad for each glyph that has a texture. Transform, modulate, blend
 * mode and shader are read at each drawing call, so they must be set before it; push and pop save
 * the transform alone.
 */
#include "engine/render/canvas.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/polygon_triangulator.hpp"

namespace engine {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

Color times(Color a, Color b) {
    return a * b;
}

// The root of the determinant is the mean scale of the transform, so the count follows the size on
// the target: radius 40 at scale 1 gives 30 segments, while radius 100 at scale 2 gives 150, cut
// to 96.
int auto_segments(float radius, const Transform2D& t) {
    float scale = std::sqrt(std::max(std::fabs(t.a * t.d - t.b * t.c), 1e-6f));
    return std::clamp(static_cast<int>(radius * scale * 0.75f), 12, 96);
}

}  // namespace

Canvas::Canvas(DrawSink& sink, const Transform2D& base) : sink_(sink), transform_(base) {}

void Canvas::push() {
    stack_.push_back(transform_);
}

void Canvas::pop() {
    // A pop without a matching push leaves the transform as it is.
    if (stack_.empty()) return;
    transform_ = stack_.back();
    stack_.pop_back();
}

void Canvas::translate(Vector2 offset) {
    // Multiplying on the right makes the newest step act first on a point: translate by (10, 0),
    // then scale by 2, takes (1, 0) to (12, 0).
    transform_ = transform_ * Transform2D::translation(offset);
}
void Canvas::rotate(float radians) {
    transform_ = transform_ * Transform2D::rotation(radians);
}
void Canvas::scale(Vector2 factors) {
    transform_ = transform_ * Transform2D::scaling(factors);
}
void Canvas::multiply(const Transform2D& t) {
    transform_ = transform_ * t;
}

// The caller must fill exactly `count` vertices through the returned pointer.
Vertex* Canvas::emit(size_t count, const TexturePtr& texture) {
    return sink_.allocate(count, texture, blend_, shader_);
}

void Canvas::emit_quad(Vector2 p0, Vector2 p1, Vector2 p2, Vector2 p3, Color color) {
    Color c = times(color, modulate_);
    // The return has to come before emit, or six allocated vertices would stay unwritten.
    if (c.a <= 0.0f) return;  // changes no pixel; a software rasteriser would still shade it
    Vertex* v = emit(6, no_texture_);
    Vector2 q0 = transform_.apply(p0), q1 = transform_.apply(p1), q2 = transform_.apply(p2),
            q3 = transform_.apply(p3);
    // Two triangles share the diagonal q0-q2, so the corners must be passed in order around the
    // quad.
    v[0] = {q0, {}, c};
    v[1] = {q1, {}, c};
    v[2] = {q2, {}, c};
    v[3] = {q0, {}, c};
    v[4] = {q2, {}, c};
    v[5] = {q3, {}, c};
}

void Canvas::draw_rect(const Rect2& rect, Color color, bool filled, float width) {
    Vector2 p = rect.position, e = rect.end();
    if (filled) {
        emit_quad(p, {e.x, p.y}, e, {p.x, e.y}, color);
        return;
    }
    // Outline inside the rectangle's edges, as four quads that do not overlap.
    float w = std::min({width, rect.size.x * 0.5f, rect.size.y * 0.5f});
    // The top and bottom bars span the full width and the side bars fit between them, so a
    // translucent colour is not blended twice at the corners. A 10 by 4 rectangle with width 3
    // gets w = 2: the two bars fill it and the sides have no height.
    emit_quad(p, {e.x, p.y}, {e.x, p.y + w}, {p.x, p.y + w}, color);
    emit_quad({p.x, e.y - w}, {e.x, e.y - w}, e, {p.x, e.y}, color);
    emit_quad({p.x, p.y + w}, {p.x + w, p.y + w}, {p.x + w, e.y - w}, {p.x, e.y - w}, color);
    emit_quad({e.x - w, p.y + w}, {e.x, p.y + w}, {e.x, e.y - w}, {e.x - w, e.y - w}, color);
}

void Canvas::draw_ellipse(Vector2 center, Vector2 radii, Color color, int points) {
    points = std::max(3, points);
    Color c = times(color, modulate_);
    if (c.a <= 0.0f) return;
    Vector2 centre = transform_.apply(center);
    // A fan around the centre, written as separate triangles: 18 points take 54 vertices.
    Vertex* v = emit(static_cast<size_t>(points) * 3, no_texture_);
    Vector2 prev = transform_.apply(center + Vector2(radii.x, 0.0f));
    for (int i = 1; i <= points; ++i) {
        // Computed from i rather than summed up, so rounding does not build up and the last point
        // meets the first.
        float angle = kTau * static_cast<float>(i) / static_cast<float>(points);
        Vector2 next =
            transform_.apply(center + Vector2(std::cos(angle) * radii.x, std::sin(angle) * radii.y));
        *v++ = {centre, {}, c};
        *v++ = {prev, {}, c};
        *v++ = {next, {}, c};
        prev = next;
    }
}

void Canvas::draw_circle(Vector2 center, float radius, Color color, int segments) {
    if (segments <= 0) segments = auto_segments(radius, transform_);
    draw_ellipse(center, {radius, radius}, color, segments);
}

void Canvas::draw_arc(Vector2 center, float radius, float start_angle, float end_angle, int segments,
                      Color color, float width) {
    // At least one segment, as t below divides by this number.
    segments = std::max(1, segments);
    bool full = std::fabs(end_angle - start_angle) >= kTau - 1e-4f;
    std::vector<Vector2> points;
    // A full turn leaves out the end point, which would repeat the first, and lets stroke close
    // the ring. With 24 segments that is 24 points closed or 25 open, and 24 quads either way.
    int count = full ? segments : segments + 1;
    for (int i = 0; i < count; ++i) {
        float t = static_cast<float>(i) / static_cast<float>(segments);
        float angle = start_angle + (end_angle - start_angle) * t;
        points.push_back(center + Vector2::from_angle(angle) * radius);
    }
    stroke(points, color, width, full);
}

void Canvas::draw_circle_outline(Vector2 center, float radius, int segments, Color color, float width) {
    draw_arc(center, radius, 0.0f, kTau, segments, color, width);
}

void Canvas::draw_line(Vector2 from, Vector2 to, Color color, float width) {
    Vector2 d = (to - from).normalized();
    // Without a direction there is no sideways normal to give the line its width, so nothing is
    // drawn.
    if (d == Vector2{}) return;
    Vector2 n = d.orthogonal() * (width * 0.5f);
    emit_quad(from + n, to + n, to - n, from - n, color);
}

void Canvas::draw_polyline(const std::vector<Vector2>& points, Color color, float width, bool closed) {
    stroke(points, color, width, closed);
}

// Each point gets one offset, shared by the quads on both sides of it, so neighbouring quads meet
// without a gap except where the mitre is given up.
void Canvas::stroke(const std::vector<Vector2>& points, Color color, float width, bool closed) {
    size_t n = points.size();
    if (n < 2) return;
    float half = width * 0.5f;
    // Offset of each point: the mitred normal, capped so sharp corners do not spike.
    std::vector<Vector2> offsets(n);
    auto segment_normal = [&](size_t i) {
        Vector2 d = (points[(i + 1) % n] - points[i]).normalized();
        return d.orthogonal();
    };
    for (size_t i = 0; i < n; ++i) {
        bool has_prev = closed || i > 0;
        bool has_next = closed || i + 1 < n;
        // Adding n before subtracting 1 keeps the unsigned index from wrapping below zero at the
        // first point.
        Vector2 n_prev = has_prev ? segment_normal((i + n - 1) % n) : Vector2{};
        Vector2 n_next = has_next ? segment_normal(i) : Vector2{};
        // The ends of an open line have one neighbour and use its normal, which cuts them off
        // square.
        if (!has_prev) n_prev = n_next;
        if (!has_next) n_next = n_prev;
        Vector2 miter = (n_prev + n_next).normalized();
        float cos_half = miter.dot(n_next);
        // Dividing by the cosine keeps both edges half a width from the line: at a right angle
        // with width 2 the cosine is 0.707 and the offset 1.414. Below 0.25 it would exceed four
        // half widths, so a sharp turn takes the plain normal of the next segment.
        if (miter == Vector2{} || cos_half < 0.25f) {
            offsets[i] = n_next * half;
        } else {
            offsets[i] = miter * (half / cos_half);
        }
    }
    size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        size_t j = (i + 1) % n;
        emit_quad(points[i] + offsets[i], points[j] + offsets[j], points[j] - offsets[j],
                  points[i] - offsets[i], color);
    }
}

void Canvas::draw_polygon(const std::vector<Vector2>& points, Color color) {
    // Triangulation sees the untransformed points; the indices then pick which of them to
    // transform and emit.
    auto indices = PolygonTriangulator::triangulate(points);
    if (indices.empty()) return;
    Color c = times(color, modulate_);
    if (c.a <= 0.0f) return;
    Vertex* v = emit(indices.size(), no_texture_);
    for (uint32_t index : indices) *v++ = {transform_.apply(points[index]), {}, c};
}

void Canvas::draw_triangle(Vector2 a, Vector2 b, Vector2 c, Color color) {
    Color col = times(color, modulate_);
    if (col.a <= 0.0f) return;
    Vertex* v = emit(3, no_texture_);
    v[0] = {transform_.apply(a), {}, col};
    v[1] = {transform_.apply(b), {}, col};
    v[2] = {transform_.apply(c), {}, col};
}

void Canvas::draw_texture(const TexturePtr& texture, Vector2 position, Color modulate) {
    if (!texture) return;
    Vector2 size(static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    draw_texture_rect_region(texture, Rect2(position, size), Rect2({}, size), modulate);
}

void Canvas::draw_texture_rect_region(const TexturePtr& texture, const Rect2& dest, const Rect2& region,
                                      Color modulate, bool flip_h, bool flip_v) {
    // Also guards the divisions by the texture size below.
    if (!texture || texture->width() <= 0 || texture->height() <= 0) return;
    float tw = static_cast<float>(texture->width());
    float th = static_cast<float>(texture->height());
    Rect2 src = region.size == Vector2{} ? Rect2(0, 0, tw, th) : region;
    // Pixels to texture fractions: a 16 by 16 region at (16, 0) of a 64 by 32 texture spans u 0.25
    // to 0.5 and v 0 to 0.5.
    float u0 = src.position.x / tw, v0 = src.position.y / th;
    float u1 = (src.position.x + src.size.x) / tw, v1 = (src.position.y + src.size.y) / th;
    // Flipping swaps texture coordinates only, so the destination corners stay where they are.
    if (flip_h) std::swap(u0, u1);
    if (flip_v) std::swap(v0, v1);
    Color c = times(modulate, modulate_);
    if (c.a <= 0.0f) return;
    Vector2 p = dest.position, e = dest.end();
    Vector2 q0 = transform_.apply(p), q1 = transform_.apply({e.x, p.y});
    Vector2 q2 = transform_.apply(e), q3 = transform_.apply({p.x, e.y});
    Vertex* v = emit(6, texture);
    v[0] = {q0, {u0, v0}, c};
    v[1] = {q1, {u1, v0}, c};
    v[2] = {q2, {u1, v1}, c};
    v[3] = {q0, {u0, v0}, c};
    v[4] = {q2, {u1, v1}, c};
    v[5] = {q3, {u0, v1}, c};
}

void Canvas::draw_glyph_run(Font& font, const std::u32string& text, Vector2 pen, int size, int outline,
                            Color color) {
    for (char32_t cp : text) {
        const Glyph& g = font.glyph(cp, size, outline);
        if (g.slot.texture) {
            Rect2 dest(pen + g.offset, g.slot.region.size);
            draw_texture_rect_region(g.slot.texture, dest, g.slot.region, color);
        }
        // The pen moves on even when a glyph has no texture to draw.
        pen.x += g.advance;
    }
}

void Canvas::draw_text(Font& font, Vector2 position, std::string_view text, const TextStyle& style) {
    auto lines = font.layout(text, style);
    float line_h = font.line_height(style.size);
    float n = static_cast<float>(lines.size());
    // Spacing counts between lines only: three lines of 20 with spacing 4 make 68. The max keeps
    // an empty text from getting a negative gap.
    float block_h = n * line_h + std::max(0.0f, n - 1.0f) * style.line_spacing;
    float y = position.y;
    if (style.box_height > 0.0f && style.valign != VAlign::top) {
        // Text taller than the box makes this negative, and the block then starts above the box.
        float room = style.box_height - block_h;
        y += style.valign == VAlign::center ? std::floor(room * 0.5f) : room;
    }
    float block_w = style.box_width;
    // Without a box the widest line sets the width that the others are aligned in.
    if (block_w <= 0.0f) {
        for (const auto& line : lines) block_w = std::max(block_w, line.width);
    }
    // Shadow, then outline, then fill, each for every line, so a line's
    // outline never covers the previous line's letters.
    struct Placed {
        // Points into `lines`, which must stay alive and unchanged until the last pass.
        const std::u32string* text;
        Vector2 pen;
    };
    std::vector<Placed> placed;
    placed.reserve(lines.size());
    for (const auto& line : lines) {
        float x = position.x;
        if (style.align == HAlign::center) x += std::floor((block_w - line.width) * 0.5f);
        if (style.align == HAlign::right) x += block_w - line.width;
        placed.push_back({&line.text, {x, y}});
        y += line_h + style.line_spacing;
    }
    // The shadow uses the outline size too, so it matches the outlined shape of the letters.
    if (style.shadow_color.a > 0.0f) {
        for (const auto& p : placed)
            draw_glyph_run(font, *p.text, p.pen + style.shadow_offset, style.size, style.outline_size,
                           style.shadow_color);
    }
    if (style.outline_size > 0 && style.outline_color.a > 0.0f) {
        for (const auto& p : placed)
            draw_glyph_run(font, *p.text, p.pen, style.size, style.outline_size, style.outline_color);
    }
    for (const auto& p : placed) draw_glyph_run(font, *p.text, p.pen, style.size, 0, style.color);
}

}  // namespace engine
