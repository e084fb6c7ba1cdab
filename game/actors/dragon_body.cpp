#include "game/actors/dragon_body.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr float PI = std::numbers::pi_v<float>;
constexpr Color GOLD{1.0f, 0.85f, 0.35f};

Vector2 unit(Vector2 from, Vector2 to) {
    return (to - from).normalized();
}
Vector2 perp(Vector2 v) {
    return v.orthogonal();
}
Vector2 turned(Vector2 v, float a) {
    return {v.x * std::cos(a) - v.y * std::sin(a), v.x * std::sin(a) + v.y * std::cos(a)};
}
void disc(engine::Canvas& c, Vector2 at, float r, Color color) {
    c.draw_circle(at, std::max(0.0f, r), color);
}

struct Spine {
    engine::Canvas& c;
    const std::vector<Vector2>& pts;
    float thick;
    Color color;
    float alpha;
    float t;

    int n() const { return static_cast<int>(pts.size()); }
    float u(int i) const { return static_cast<float>(i) / static_cast<float>(n() - 1); }
    Color a(Color col, float k = 1.0f) const { return col.with_alpha(alpha * k); }

    void glow() const {
        for (int i = 0; i < n(); i += 2)
            disc(c, pts[i], thick * (2.2f - 1.3f * u(i)), a(color.lighten(0.3f), 0.1f));
    }

    void tail_fins() const {
        const Vector2 e = pts.back();
        const Vector2 d = unit(pts[n() - 2], e);
        const Vector2 s = perp(d);
        for (int k = 0; k < 3; ++k) {
            const float flick = 0.6f * thick * std::sin(14.0f * t + 2.0f * k);
            const Vector2 tip = e + d * (thick * (2.4f + 0.7f * k)) + s * (flick + (k - 1) * 0.9f * thick);
            const Color fin = Color(1.0f, 0.6f + 0.12f * k, 0.25f).lerp(color.lighten(0.4f), 0.3f);
            c.draw_triangle(e + s * (0.5f * thick), tip, e - s * (0.5f * thick), a(fin, 0.85f));
        }
    }

    void segments() const {
        const Color dark = color.darken(0.45f);
        const Color belly = color.lighten(0.55f);
        for (int i = n() - 1; i >= 0; --i) {
            float r = thick * (1.0f - 0.72f * u(i));
            if (i == 0) r *= 0.75f;
            const Vector2 p = pts[i];
            const Vector2 dir = unit(pts[std::min(i + 1, n() - 1)], pts[std::max(i - 1, 0)]);
            const Vector2 side = perp(dir);
            disc(c, p, r + 1.0f, a(dark));
            disc(c, p, r, a(color));
            disc(c, p + side * (0.35f * r), 0.55f * r, a(belly));
            if (i > 1 && i % 2 == 0) {
                const float base = dir.angle();
                c.draw_arc(p - side * (0.25f * r), 0.55f * r, base + 0.6f * PI, base + 1.4f * PI, 5,
                           a(color.lighten(0.35f), 0.8f), 1.0f);
            }
            if (i % 3 == 1 && i > 1 && i < n() - 2) {
                const Vector2 b = p - side * (0.9f * r);
                c.draw_triangle(b + dir * (0.6f * r), b - side * (1.1f * r) - dir * (0.2f * r),
                                b - dir * (0.6f * r), a(GOLD.lerp(color, 0.35f)));
            }
        }
    }

    void legs() const {
        const Color dark = color.darken(0.45f);
        for (float fraction : {0.22f, 0.5f}) {
            const int j = std::clamp(static_cast<int>(fraction * static_cast<float>(n() - 1)), 1, n() - 2);
            const Vector2 p = pts[j];
            const Vector2 d2 = unit(pts[j + 1], pts[j - 1]);
            const float r2 = thick * (1.0f - 0.72f * fraction);
            const Vector2 reach =
                perp(d2) * (1.7f * r2) + d2 * (0.5f * r2 * std::sin(6.0f * t + 9.0f * fraction));
            c.draw_line(p, p + reach, a(dark), std::max(1.0f, 0.45f * r2));
            const Vector2 reach_dir = reach.normalized();
            for (float turn : {-0.5f, 0.0f, 0.5f}) {
                c.draw_line(p + reach, p + reach + turned(reach_dir, turn) * (0.7f * r2), a(GOLD), 1.0f);
            }
        }
    }

    void head() const {
        const Color dark = color.darken(0.45f);
        const Color belly = color.lighten(0.55f);
        const Vector2 h = pts[0];
        const Vector2 f = unit(pts[1], h);
        Vector2 up = perp(f);
        if (up.y > 0.0f) up = -up;
        const float hr = 1.05f * thick;
        const Vector2 snout = h + f * (1.5f * hr);
        const Color mane = color.luminance() < 0.6f ? Color(1.0f, 0.95f, 0.85f) : Color(1.0f, 0.55f, 0.3f);
        for (int k = 0; k < 5; ++k) {
            const float turn = static_cast<float>(k - 2) * 0.45f;
            c.draw_triangle(h - f * (0.2f * hr) + up * (0.2f * hr),
                            h - f * (hr * (1.4f + 0.2f * k)) + turned(up, turn) * (1.1f * hr),
                            h - f * (0.4f * hr) - up * (0.3f * hr), a(mane, 0.9f));
        }
        disc(c, h, hr + 1.0f, a(dark));
        disc(c, h, hr, a(color));
        c.draw_polygon({h + up * (0.6f * hr), snout + up * (0.25f * hr), snout - up * (0.15f * hr),
                        h - up * (0.5f * hr)},
                       a(color));
        const float m = 0.2f + 0.15f * std::sin(5.0f * t);
        c.draw_triangle(h - up * (0.3f * hr), snout - up * ((0.3f + m) * hr), h - up * (0.8f * hr), a(belly));
        disc(c, snout, 0.32f * hr, a(color.darken(0.2f)));
        for (float s : {1.0f, 0.7f}) {
            const Vector2 root = h - f * (0.2f * hr) + up * (0.8f * hr);
            const Vector2 tip = root - f * (1.6f * s * hr) + up * (1.4f * s * hr);
            c.draw_line(root, tip, a(GOLD), s == 1.0f ? 2.0f : 1.5f);
            const Vector2 mid = (root + tip) * 0.5f;
            c.draw_line(mid, mid + up * (0.6f * hr) + f * (0.2f * hr), a(GOLD), 1.5f);
        }
        for (float s : {1.0f, -1.0f}) {
            std::vector<Vector2> whisker;
            for (int k = 0; k < 8; ++k) {
                const float q = static_cast<float>(k) / 7.0f;
                whisker.push_back(snout + up * (0.1f * s * hr) - f * (2.6f * q * hr) +
                                  up * (0.5f * hr * std::sin(5.0f * q + 7.0f * t) + 0.6f * s * hr * q));
            }
            c.draw_polyline(whisker, a(GOLD.lighten(0.3f), 0.9f), 1.0f);
        }
        const Vector2 eye = h + f * (0.35f * hr) + up * (0.35f * hr);
        disc(c, eye, 0.28f * hr, a(Color(1.0f, 0.95f, 0.4f)));
        disc(c, eye + f * (0.08f * hr), 0.12f * hr, a(Color(0.6f, 0.0f, 0.0f)));
    }
};

}  // namespace

void DragonBody::draw_spine(engine::Canvas& canvas, const std::vector<engine::Vector2>& spine, float thick,
                            engine::Color color, float alpha, float t, bool glow) {
    if (spine.size() < 3) return;
    const Spine s{canvas, spine, thick, color, alpha, t};
    if (glow) s.glow();
    s.tail_fins();
    s.segments();
    s.legs();
    s.head();
}

}  // namespace lomavia
