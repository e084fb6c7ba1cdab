/*
 * Software drawing routines that fill shapes pixel by pixel into an Image. Most walk a bounding
 * box and test each pixel's centre, at x + 0.5 and y + 0.5, against the shape. The hard-edged ones
 * overwrite through set_pixel, while the glow and soft ones go through blend_pixel so that they
 * can layer over what is there. Boxes are not clipped to the image, so coordinates outside it are
 * passed on to those calls. outline works from the finished picture and therefore belongs after
 * the other drawing.
 */
#include "tools/art_gen/paint.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/math_util.hpp"

namespace lomavia::art_gen {

namespace {

constexpr float kPi = 3.14159265358979f;
// Ordered dither pattern holding 0 to 15 once each, spread so that neighbours differ strongly.
// Dividing by 15 gives a threshold from 0 to 1.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

// Pixel bounds with both ends included, so loops over it use <=.
struct Box {
    int x0, y0, x1, y1;
};

Box bounds_of(std::span<const Vec2> pts) {
    float minx = 1e9f, miny = 1e9f, maxx = -1e9f, maxy = -1e9f;
    for (Vec2 p : pts) {
        minx = std::min(minx, p.x);
        miny = std::min(miny, p.y);
        maxx = std::max(maxx, p.x);
        maxy = std::max(maxy, p.y);
    }
    return {static_cast<int>(std::floor(minx)) - 1, static_cast<int>(std::floor(miny)) - 1,
            static_cast<int>(std::ceil(maxx)) + 1, static_cast<int>(std::ceil(maxy)) + 1};
}

// Even-odd test: counts the edges crossed by a ray going right from the point, and an odd count
// means inside. Where a polygon overlaps itself, the doubly covered part is therefore a hole.
bool inside(std::span<const Vec2> pts, float x, float y) {
    bool in = false;
    size_t n = pts.size();
    for (size_t i = 0, j = n - 1; i < n; j = i++) {
        Vec2 a = pts[i], b = pts[j];
        // True only when the edge's ends lie on different sides of y. That skips horizontal edges,
        // so the division below never meets a zero, and a vertex exactly on the ray is not counted
        // twice.
        if ((a.y > y) != (b.y > y)) {
            float xc = a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (x <= xc) in = !in;
        }
    }
    return in;
}

float seg_distance(Vec2 a, Vec2 b, float x, float y) {
    float dx = b.x - a.x, dy = b.y - a.y;
    float len2 = dx * dx + dy * dy;
    // Position of the nearest point along the segment, held to its ends. For (0, 0) to (4, 0) and
    // the point (6, 0), t is 1.5 cut to 1, and the distance is 2. A segment of no length falls
    // back to the distance from a.
    float t = len2 > 0.0f ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
    float px = a.x + dx * t - x, py = a.y + dy * t - y;
    return std::sqrt(px * px + py * py);
}

// Tone from a position in a unit shape: k runs from the lit top-left (-1) to
// the shadowed bottom-right (+1); r2 is the squared distance from the centre.
const Color& tone(const Ramp& r, float k, float r2) {
    // The order matters: the rim on the shadowed side turns dark early, before the plain shade
    // test. Light needs r2 below 0.6, so the lit rim stays base: at (-0.4, -0.4) the tone is
    // light, at (-0.6, -0.6) it is base.
    if (k > 0.62f || (r2 > 0.78f && k > 0.28f)) return r.dark;
    if (k > 0.12f) return r.shade;
    if (k < -0.42f && r2 < 0.6f) return r.light;
    return r.base;
}

}  // namespace

// Channels must be 0 to 255; the casts wrap, so 256 would become 0.
Color rgb(int r, int g, int b) {
    return Color::from_rgba8(static_cast<uint8_t>(r), static_cast<uint8_t>(g), static_cast<uint8_t>(b));
}

// Builds four tones from one colour, darkest first. Shadows lean towards a cool violet and the
// highlight towards warm cream, so the tones differ in hue as well as brightness.
Ramp ramp(Color base) {
    Color cool{0.16f, 0.12f, 0.32f};
    Color warm{1.0f, 0.96f, 0.82f};
    return {mix(base.darken(0.5f), cool, 0.22f), mix(base.darken(0.24f), cool, 0.1f), base,
            mix(base.lighten(0.32f), warm, 0.15f)};
}

void put(Image& img, int x, int y, Color c) {
    img.set_pixel(x, y, c);
}

void rect(Image& img, int x, int y, int w, int h, Color c) {
    img.fill_rect(x, y, w, h, c);
}

void ellipse(Image& img, float cx, float cy, float rx, float ry, Color c) {
    if (rx <= 0.0f || ry <= 0.0f) return;
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
            if (nx * nx + ny * ny <= 1.0f) img.set_pixel(x, y, c);
        }
}

void polygon(Image& img, std::span<const Vec2> pts, Color c) {
    if (pts.size() < 3) return;
    // Fewer than three points have been turned away by now, so the bounds come from real points.
    Box b = bounds_of(pts);
    for (int y = b.y0; y <= b.y1; ++y)
        for (int x = b.x0; x <= b.x1; ++x)
            if (inside(pts, x + 0.5f, y + 0.5f)) img.set_pixel(x, y, c);
}

void polygon(Image& img, std::initializer_list<Vec2> pts, Color c) {
    // The list's array lives until the call ends, so the span over it stays valid.
    polygon(img, std::span<const Vec2>(pts.begin(), pts.size()), c);
}

void line(Image& img, int x0, int y0, int x1, int y1, Color c) {
    // One step per pixel along the longer axis leaves no gaps, and both ends are drawn. From (0,
    // 0) to (6, 2) there are seven pixels with y 0, 0, 1, 1, 1, 2, 2. Equal ends give n = 0 and a
    // single pixel.
    int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; ++i) {
        double t = n == 0 ? 0.0 : static_cast<double>(i) / n;
        int x = static_cast<int>(engine::round_to_int(x0 + (x1 - x0) * t));
        int y = static_cast<int>(engine::round_to_int(y0 + (y1 - y0) * t));
        img.set_pixel(x, y, c);
    }
}

// Ends are round, because coverage is plain distance to the segment. Placement matters for thin
// strokes: a horizontal one of width 1 at y 8.5 fills row 8 alone, but at y 8.0 it fills rows 7
// and 8.
void stroke(Image& img, Vec2 a, Vec2 b, float width, Color c) {
    float h = width * 0.5f;
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - h)) - 1;
    int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + h)) + 1;
    int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - h)) - 1;
    int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + h)) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (seg_distance(a, b, x + 0.5f, y + 0.5f) <= h) img.set_pixel(x, y, c);
}

void shaded_ellipse(Image& img, float cx, float cy, float rx, float ry, const Ramp& r) {
    if (rx <= 0.0f || ry <= 0.0f) return;
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    // Below this radius there are too few pixels to show separate tones, so the shape is filled
    // with base.
    bool tiny = rx < 1.6f || ry < 1.6f;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
            float r2 = nx * nx + ny * ny;
            if (r2 > 1.0f) continue;
            if (tiny) {
                img.set_pixel(x, y, r.base);
                continue;
            }
            // Light falls from the upper left, with height counting more than side.
            float k = nx * 0.55f + ny * 0.8f;
            // large shapes dither across tone borders instead of a hard line
            if (rx >= 6.0f && ry >= 6.0f) k += (kBayer[y & 3][x & 3] / 15.0f - 0.5f) * 0.14f;
            img.set_pixel(x, y, tone(r, k, r2));
        }
}

void outline(Image& img, Color c) {
    // Neighbours are read from an untouched copy. Reading img itself would make each new outline
    // pixel count as solid and spread the outline across the picture.
    Image copy = img;
    auto solid = [&](int x, int y) { return copy.contains(x, y) && copy.rgba8(x, y)[3] > 127; };
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Alpha 26 to 127 is neither empty nor solid: such a pixel keeps its colour and causes
            // no outline beside it, so soft glows are not ringed. Only the four direct neighbours
            // count, which leaves diagonal corners open.
            if (copy.rgba8(x, y)[3] > 25) continue;
            if (solid(x + 1, y) || solid(x - 1, y) || solid(x, y + 1) || solid(x, y - 1))
                img.set_pixel(x, y, c.with_alpha(1.0f));
        }
}

void glow_disc(Image& img, float cx, float cy, float r, Color c, float hardness) {
    if (r <= 0.0f) return;
    int x0 = static_cast<int>(std::floor(cx - r)), x1 = static_cast<int>(std::ceil(cx + r));
    int y0 = static_cast<int>(std::floor(cy - r)), y1 = static_cast<int>(std::ceil(cy + r));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / r;
            if (d >= 1.0f) continue;
            // Full strength inside the hardness fraction, then a straight fade to nothing at the
            // rim. With hardness 0.5, a pixel at d = 0.75 gets half. The 0.001 floor limits the
            // divisor when hardness is close to 1.
            float a = d < hardness ? 1.0f : (1.0f - d) / std::max(0.001f, 1.0f - hardness);
            img.blend_pixel(x, y, c.with_alpha(c.a * a));
        }
}

void soft_ring(Image& img, float cx, float cy, float r, float width, Color c) {
    soft_arc(img, cx, cy, r, width, 0.0f, 2.0f * kPi, c);
}

// Angles are in radians from the right and grow clockwise on screen, since y points down. a1 must
// not be below a0, as a negative span rejects every pixel.
void soft_arc(Image& img, float cx, float cy, float r, float width, float a0, float a1, Color c) {
    if (r <= 0.0f || width <= 0.0f) return;
    float h = width * 0.5f;
    float span = a1 - a0;
    int x0 = static_cast<int>(std::floor(cx - r - h)) - 1, x1 = static_cast<int>(std::ceil(cx + r + h)) + 1;
    int y0 = static_cast<int>(std::floor(cy - r - h)) - 1, y1 = static_cast<int>(std::ceil(cy + r + h)) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float dx = x + 0.5f - cx, dy = y + 0.5f - cy;
            float d = std::hypot(dx, dy);
            float edge = 1.0f - std::fabs(d - r) / h;
            if (edge <= 0.0f) continue;
            // A full circle skips the angle test, so soft_ring has no seam where the angle wraps.
            if (span < 2.0f * kPi - 1e-3f) {
                float a = std::atan2(dy, dx) - a0;
                // fmod keeps the sign, so negative results are moved up a turn. This lets an arc
                // cross angle 0: with a0 = 5.5 and span 1, a pixel at 0.1 gives -5.4, then about
                // 0.88, and is kept.
                a = std::fmod(a, 2.0f * kPi);
                if (a < 0.0f) a += 2.0f * kPi;
                if (a > span) continue;
            }
            // The factor 1.6 holds full strength near the centre line, up to 0.375 of the half
            // width, and fades from there.
            img.blend_pixel(x, y, c.with_alpha(c.a * std::min(1.0f, edge * 1.6f)));
        }
}

void soft_stroke(Image& img, Vec2 a, Vec2 b, float width, Color c) {
    float h = width * 0.5f;
    int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) - h)) - 1;
    int x1 = static_cast<int>(std::ceil(std::max(a.x, b.x) + h)) + 1;
    int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) - h)) - 1;
    int y1 = static_cast<int>(std::ceil(std::max(a.y, b.y) + h)) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float e = 1.0f - seg_distance(a, b, x + 0.5f, y + 0.5f) / h;
            if (e > 0.0f) img.blend_pixel(x, y, c.with_alpha(c.a * std::min(1.0f, e * 1.6f)));
        }
}

// Covers the same pixels as ellipse, with no fade at the rim; the difference is that c is blended
// by its alpha instead of replacing what is there.
void soft_ellipse(Image& img, float cx, float cy, float rx, float ry, Color c) {
    if (rx <= 0.0f || ry <= 0.0f) return;
    int x0 = static_cast<int>(std::floor(cx - rx)), x1 = static_cast<int>(std::ceil(cx + rx));
    int y0 = static_cast<int>(std::floor(cy - ry)), y1 = static_cast<int>(std::ceil(cy + ry));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
            if (nx * nx + ny * ny <= 1.0f) img.blend_pixel(x, y, c);
        }
}

}  // namespace lomavia::art_gen
