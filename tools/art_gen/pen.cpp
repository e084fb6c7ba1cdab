/*
 * Turns figure units into pixels with px and py, then hands each shape to the drawing calls of
 * paint.hpp or to the image itself. Radii and widths are only scaled, while positions also get the
 * offset. Nothing is kept between calls, so a later hard shape covers an earlier one.
 */
#include "tools/art_gen/pen.hpp"

#include <cmath>
#include <vector>

namespace lomavia::art_gen {

namespace {

std::vector<Vec2> mapped(const Pen& p, std::initializer_list<Vec2> pts) {
    std::vector<Vec2> out;
    out.reserve(pts.size());
    for (Vec2 v : pts) out.push_back({p.px(v.x), p.py(v.y)});
    return out;
}

}  // namespace

void Pen::ball(float x, float y, float rx, float ry, const Ramp& r) {
    shaded_ellipse(img_, px(x), py(y), rx * s_, ry * s_, r);
}

void Pen::oval(float x, float y, float rx, float ry, Color c) {
    ellipse(img_, px(x), py(y), rx * s_, ry * s_, c);
}

void Pen::poly(std::initializer_list<Vec2> pts, Color c) {
    auto m = mapped(*this, pts);
    polygon(img_, std::span<const Vec2>(m), c);
}

void Pen::shaded_poly(std::initializer_list<Vec2> pts, const Ramp& r) {
    auto m = mapped(*this, pts);
    // shade by the pixel's place in the shape's bounding box, lit top-left
    float minx = 1e9f, maxx = -1e9f, miny = 1e9f, maxy = -1e9f;
    for (Vec2 v : m) {
        minx = std::min(minx, v.x), maxx = std::max(maxx, v.x);
        miny = std::min(miny, v.y), maxy = std::max(maxy, v.y);
    }
    // The polygon goes into a mask first, so that the tone can be chosen pixel by pixel while
    // polygon() still decides what is inside.
    Image mask(img_.width(), img_.height());
    polygon(mask, std::span<const Vec2>(m), Color::white());
    float cx = (minx + maxx) * 0.5f, cy = (miny + maxy) * 0.5f;
    // At least one pixel, so a flat shape never divides by zero.
    float hw = std::max(1.0f, (maxx - minx) * 0.5f), hh = std::max(1.0f, (maxy - miny) * 0.5f);
    for (int yy = 0; yy < img_.height(); ++yy)
        for (int xx = 0; xx < img_.width(); ++xx) {
            if (mask.rgba8(xx, yy)[3] == 0) continue;
            float nx = (xx + 0.5f - cx) / hw, ny = (yy + 0.5f - cy) / hh;
            // k is 0 at the centre, which gives base; the bottom right corner (1, 1) gives 1.35,
            // dark; the bottom left 0.25, shade; the top left -1.35, light.
            float k = nx * 0.55f + ny * 0.8f;
            const Color* c = &r.base;
            if (k > 0.62f)
                c = &r.dark;
            else if (k > 0.15f)
                c = &r.shade;
            else if (k < -0.5f)
                c = &r.light;
            img_.set_pixel(xx, yy, *c);
        }
}

void Pen::limb(float x0, float y0, float x1, float y1, float width, Color c) {
    stroke(img_, {px(x0), py(y0)}, {px(x1), py(y1)}, std::max(1.0f, width * s_), c);
}

void Pen::dot(float x, float y, Color c, float size) {
    int n = std::max(1, static_cast<int>(std::lround(size * s_)));
    int x0 = static_cast<int>(std::floor(px(x))), y0 = static_cast<int>(std::floor(py(y)));
    img_.fill_rect(x0, y0, n, n, c);
}

void Pen::box(float x, float y, float w, float h, Color c) {
    int x0 = static_cast<int>(std::lround(px(x))), y0 = static_cast<int>(std::lround(py(y)));
    // Both edges are rounded rather than the width, so touching boxes share an edge: at scale 1.5
    // without offset, x 1 to 2 covers pixel 2 and x 2 to 3 covers pixels 3 and 4.
    int x1 = static_cast<int>(std::lround(px(x + w))), y1 = static_cast<int>(std::lround(py(y + h)));
    img_.fill_rect(x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0), c);
}

void Pen::glow(float x, float y, float r, Color c) {
    glow_disc(img_, px(x), py(y), r * s_, c);
}

}  // namespace lomavia::art_gen
