/*
 * Draws an animated aura as plain canvas shapes computed from a running clock, with no stored
 * particles: each position, colour and opacity follows from the time and the shape's index.
 * _process() advances the clock and asks for a redraw; _draw() derives a shared pulse and the
 * tier's colour, then paints either the ground or the front layer. The ground layer has a base
 * common to the shown tiers plus extras from tier 5 up. Only the lightning keeps other state, its
 * random generator.
 */
#include "game/actors/aura.hpp"

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/canvas.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr float PI = std::numbers::pi_v<float>;
constexpr float TAU = 2.0f * PI;
// Height over width of circles lying on the ground. Some patterns below write the product out,
// such as 6.8 for a radius of 17, and must change with it.
constexpr float SQUASH = 0.4f;
constexpr float HALO_SQUASH = 0.35f;
const Color GOLD{1.0f, 0.85f, 0.3f};

// Floors instead of truncating, so the result also wraps upwards for negative input: -0.25 gives
// 0.75.
float frac(float v) {
    return v - std::floor(v);
}

float fi(int i) {
    return static_cast<float>(i);
}

// A 17-point polyline along the squashed ground ellipse.
void ground_arc(engine::Canvas& canvas, float r, float a0, float a1, Color c, float width) {
    std::vector<Vector2> points;
    points.reserve(17);
    for (int i = 0; i <= 16; ++i) {
        // The step count is fixed, so a full ring has corners 22.5 degrees apart, and its last
        // point falls on the first and closes it.
        const float a = a0 + (a1 - a0) * fi(i) / 16.0f;
        points.push_back({r * std::cos(a), SQUASH * r * std::sin(a)});
    }
    canvas.draw_polyline(points, c, width);
}

void ground_ring(engine::Canvas& canvas, float r, Color c, float width) {
    ground_arc(canvas, r, 0.0f, TAU, c, width);
}

void halo(engine::Canvas& canvas, Vector2 center, float r, int segments, Color c, float width) {
    std::vector<Vector2> points;
    // One point more than the segments, because the first is repeated at the end to close the
    // ring.
    points.reserve(static_cast<size_t>(segments) + 1);
    for (int i = 0; i <= segments; ++i) {
        const float a = TAU * fi(i) / fi(segments);
        points.push_back(center + Vector2(r * std::cos(a), HALO_SQUASH * r * std::sin(a)));
    }
    canvas.draw_polyline(points, c, width);
}

// Settings for rising_motes(): height and spread are in pixels, speed is in climbs per second.
struct Motes {
    int count;
    float height;
    float spread;
    float speed = 0.6f;
    float size = 1.0f;
};

void rising_motes(engine::Canvas& canvas, const Motes& m, Color c, float t) {
    for (int i = 0; i < m.count; ++i) {
        // The phase runs from 0 at the feet to 1 at full height and wraps. With 6 motes at speed
        // 0.5 a climb takes 2 s and a new mote starts every third of a second.
        const float phi = frac(m.speed * t + fi(i) / fi(m.count));
        // Large index steps inside the sine scatter the motes within the spread on both sides, and
        // the time term lets them sway.
        const float x = m.spread * std::sin(2.39f * fi(i) + 0.7f * t);
        // Negative y is up. The mote is fully faded at the top, which hides its jump back to the
        // feet.
        canvas.draw_rect({x, -phi * m.height, m.size, 1.5f * m.size}, c.with_alpha(1.0f - phi));
    }
}

void square_at(engine::Canvas& canvas, Vector2 center, float side, Color c) {
    canvas.draw_rect({center - Vector2(side, side) * 0.5f, {side, side}}, c);
}

// Three orbs a third of a turn apart, circling in about 3.1 s; the wide faint disc makes a glow
// round the small bright one.
void orbs(engine::Canvas& canvas, Color c, float t) {
    for (int i = 0; i < 3; ++i) {
        const float a = 2.0f * t + TAU * fi(i) / 3.0f;
        const Vector2 at(11.0f * std::cos(a), -10.0f + 4.0f * std::sin(a));
        canvas.draw_circle(at, 1.6f, c.with_alpha(0.95f));
        canvas.draw_circle(at, 3.0f, c.with_alpha(0.25f));
    }
}

}  // namespace

// tier_color() indexes this table by tier minus MIN_TIER, so the rows must run from 3 to 11 in
// order without gaps; tier 7 reads row 4.
const std::array<AuraStyle, 9> Aura::STYLES = {{
    {.tier = 3, .color = {0.659f, 0.302f, 0.898f}},
    {.tier = 4, .color = {1.0f, 0.675f, 0.075f}},
    {.tier = 5, .color = {1.0f, 0.216f, 0.373f}},
    {.tier = 6, .color = {1.0f, 0.878f, 0.416f}},
    {.tier = 7, .color = {0.157f, 0.851f, 0.91f}},
    {.tier = 8, .color = {0.91f, 0.922f, 0.949f}},
    {.tier = 9, .color = {0.957f, 0.298f, 0.733f}},
    {.tier = 10, .color = {1.0f, 0.761f, 0.102f}},
    {.tier = 11, .color = {1.0f, 0.302f, 0.122f}},
}};

// The range check comes before the index is formed, so tier -1 gives white and does not read
// outside the table.
Color Aura::tier_color(int t) {
    return shows(t) ? STYLES[static_cast<size_t>(t - MIN_TIER)].color : Color::white();
}

void Aura::_process(double delta) {
    clock_ += delta;
    queue_redraw();  // both layers redraw every frame, also when nothing shows
}

void Aura::_draw(engine::Canvas& canvas) {
    if (!shows(tier)) return;
    const float t = static_cast<float>(clock_);
    // Swings between 0 and 1 about once every 2.1 s.
    const float pulse = 0.5f + 0.5f * std::sin(3.0f * t);
    const Color c = tier_color(tier);
    if (front)
        draw_front(canvas, c, t, pulse);
    else
        draw_ground(canvas, c, t, pulse);
}

void Aura::draw_ground(engine::Canvas& canvas, Color c, float t, float pulse) {
    // Grows with the tier, from 14.4 px at tier 3 to 20.8 at tier 11, so the ring of 11 to 12 px
    // below stays inside the disc.
    const float r = 12.0f + 0.8f * fi(tier);
    canvas.draw_ellipse({}, {r, SQUASH * r}, c.with_alpha(0.12f + 0.08f * pulse), 24);
    ground_ring(canvas, 11.0f + pulse, c.with_alpha(0.7f), 1.0f);
    draw_ground_extra(canvas, c, t, pulse);
}

// Tiers 3 and 4 have no case here and keep the plain disc and ring.
void Aura::draw_ground_extra(engine::Canvas& canvas, Color c, float t, float pulse) {
    switch (tier) {
        case 5:
            ground_arc(canvas, 14.0f, 2.0f * t, 2.0f * t + 2.0f, c.with_alpha(0.9f), 1.5f);
            // Time is subtracted here, so this arc turns against the first one.
            ground_arc(canvas, 14.0f, PI - 2.0f * t, PI - 2.0f * t + 2.0f, c.with_alpha(0.9f), 1.5f);
            break;
        case 6:
            for (int i = 0; i < 8; ++i) {
                const float a = TAU * fi(i) / 8.0f + 0.3f * t;
                // Spokes from the feet; their opacity follows the pulse from nothing to a quarter.
                canvas.draw_line({}, {18.0f * std::cos(a), 7.0f * std::sin(a)}, c.with_alpha(0.25f * pulse),
                                 1.0f);
            }
            break;
        case 7:
            for (int i = 0; i < 8; ++i) {
                const float a = 0.8f * t + TAU * fi(i) / 8.0f;
                // 6 is SQUASH times 15, so the squares ride exactly on the ring drawn after them.
                square_at(canvas, {15.0f * std::cos(a), 6.0f * std::sin(a)}, 2.0f, c.with_alpha(0.9f));
            }
            ground_ring(canvas, 15.0f, c.with_alpha(0.5f), 1.0f);
            break;
        case 8:
        case 9:
            for (int i = 0; i < 3; ++i) {
                const float a = 2.5f * t + TAU * fi(i) / 3.0f;
                // Nested arcs with radii of 9, 12 and 15 px, each starting a third of a turn after
                // the last.
                ground_arc(canvas, 9.0f + 3.0f * fi(i), a, a + 1.6f, c.with_alpha(0.8f), 1.2f);
            }
            break;
        case 10:
            ground_ring(canvas, 17.0f, c.with_alpha(0.85f), 1.5f);
            ground_arc(canvas, 20.0f, t, t + PI, {1.0f, 0.45f, 0.1f, 0.7f}, 1.0f);
            for (int i = 0; i < 4; ++i) {
                const float a = 0.9f * t + TAU * fi(i) / 4.0f;
                const Vector2 at(17.0f * std::cos(a), 6.8f * std::sin(a));
                // The small red square is drawn second, as the core of the pale one.
                square_at(canvas, at, 4.0f, {1.0f, 0.95f, 0.6f, 0.95f});
                square_at(canvas, at, 2.0f, {1.0f, 0.35f, 0.1f});
            }
            break;
        case 11:
            for (int i = 0; i < 3; ++i) {
                const float a = 3.0f * t + TAU * fi(i) / 3.0f;
                // The hue is in degrees; the offset of 0.33 per arc keeps the three colours about
                // a third of the wheel apart.
                const Color hue = Color::from_hsv(360.0f * frac(0.3f * t + 0.33f * fi(i)), 0.7f, 1.0f, 0.9f);
                ground_arc(canvas, 12.0f + 3.5f * fi(i), a, a + 1.8f, hue, 1.5f);
                // The negated angle sends these outer arcs round the other way.
                ground_arc(canvas, 20.0f, -a, -a + 0.9f, c.with_alpha(0.8f), 1.2f);
            }
            // A burst fills the first 0.12 s of each half second, about 7 frames at 60 per second.
            if (std::fmod(t, 0.5f) < 0.12f) draw_lightning(canvas);
            break;
        default:
            break;
    }
}

// One bolt at a new random angle each frame of a burst.
void Aura::draw_lightning(engine::Canvas& canvas) {
    const float b = static_cast<float>(bolt_rng_.randf_range(0.0, TAU));
    // Both ends lie on squashed ground ellipses, of radius 8 and 21, so they cannot meet and the
    // direction below has a length.
    const Vector2 p0(8.0f * std::cos(b), 3.2f * std::sin(b));
    const Vector2 p1(21.0f * std::cos(b + 0.6f), 8.4f * std::sin(b + 0.6f));
    const Vector2 dir = (p1 - p0).normalized();
    const Vector2 across(-dir.y, dir.x);
    const float side = static_cast<float>(bolt_rng_.randf_range(-3.0, 3.0));
    const float up = static_cast<float>(bolt_rng_.randf_range(-2.0, 2.0));
    // The midpoint is pushed up to 3 px sideways and 2 px up or down, which gives the bolt its
    // kink.
    const Vector2 m = (p0 + p1) * 0.5f + across * side + Vector2(0.0f, up);
    const Color bolt{1.0f, 0.95f, 0.8f};
    canvas.draw_line(p0, m, bolt, 1.0f);
    canvas.draw_line(m, p1, bolt, 1.0f);
}

void Aura::draw_front(engine::Canvas& canvas, Color c, float t, float pulse) const {
    switch (tier) {
        case 3:
            rising_motes(canvas, {.count = 6, .height = 24.0f, .spread = 7.0f, .speed = 0.5f}, c, t);
            break;
        case 4:
            for (int i = 0; i < 7; ++i) {
                const float phi = frac(1.4f * t + fi(i) / 7.0f);
                const float x = 7.0f * std::sin(2.1f * fi(i));
                // The flame shrinks as it climbs. Halfway up it is 2 px tall, spans y from -13 to
                // -11 and is half faded.
                const float h = 4.0f * (1.0f - phi);
                const Color flame = c.lerp({1.0f, 0.3f, 0.1f}, phi).with_alpha(1.0f - phi);
                canvas.draw_rect({x - 1.0f, -22.0f * phi - h, 2.0f, h}, flame);
            }
            break;
        case 5:
            rising_motes(canvas, {.count = 10, .height = 26.0f, .spread = 8.0f, .speed = 0.8f}, c, t);
            break;
        case 6:
            // The pulse in the centre's height makes the halo bob by 1 px.
            halo(canvas, {0.0f, -27.0f + pulse}, 6.0f, 20, c.with_alpha(0.95f), 1.5f);
            rising_motes(canvas, {.count = 6, .height = 28.0f, .spread = 7.0f, .speed = 0.4f}, c, t);
            break;
        case 7:
            rising_motes(canvas, {.count = 10, .height = 30.0f, .spread = 9.0f, .speed = 0.7f}, c, t);
            break;
        case 8:
            orbs(canvas, c, t);
            break;
        case 9:
            orbs(canvas, c, t);
            halo(canvas, {0.0f, -27.0f + pulse}, 6.5f, 20, {1.0f, 0.85f, 0.95f, 0.95f}, 1.5f);
            for (int i = 0; i < 6; ++i) {
                // The places depend on the index alone, so these sparks stay put and only twinkle;
                // fmod keeps them 6 to 30 px above the feet.
                const Vector2 at(13.0f * std::sin(2.7f * fi(i)), -6.0f - std::fmod(7.3f * fi(i), 24.0f));
                const float alpha = 0.5f + 0.5f * std::sin(5.0f * t + 1.7f * fi(i));
                canvas.draw_rect({at, {1.0f, 1.0f}}, {1.0f, 0.9f, 1.0f, alpha});
            }
            break;
        case 10:
            halo(canvas, {0.0f, -28.0f + pulse}, 7.0f, 20, c.with_alpha(0.95f), 2.0f);
            for (int i = 0; i < 5; ++i) {
                const float h = i % 2 == 0 ? 5.0f : 3.0f;
                // Crown spikes, 5 and 3 px tall in turn. Subtracting the height puts their bases
                // on one line, and the pulse moves them with the halo.
                canvas.draw_rect({-6.0f + 3.0f * fi(i), -31.0f + pulse - h, 1.5f, h}, GOLD);
            }
            for (int i = 0; i < 9; ++i) {
                const float phi = frac(1.1f * t + fi(i) / 9.0f);
                const float x = 10.0f * std::sin(2.3f * fi(i) + t);
                const Color ember = GOLD.lerp({1.0f, 0.3f, 0.05f}, phi).with_alpha(1.0f - phi);
                canvas.draw_rect({x, -30.0f * phi, 1.5f, 2.0f}, ember);
            }
            break;
        case 11:
            halo(canvas, {0.0f, -28.0f + pulse}, 7.5f, 24,
                 Color::from_hsv(360.0f * frac(0.4f * t), 0.5f, 1.0f), 2.0f);
            for (int i = 0; i < 5; ++i) {
                const float a = 2.4f * t + TAU * fi(i) / 5.0f;
                const Vector2 at(13.0f * std::cos(a), -11.0f + 5.0f * std::sin(a));
                // Neighbouring orbs are a fifth of the colour wheel apart, so the five cover it
                // evenly while it turns.
                const Color hue = Color::from_hsv(360.0f * frac(0.3f * t + 0.2f * fi(i)), 0.65f, 1.0f);
                canvas.draw_circle(at, 3.4f, hue.with_alpha(0.3f));
                canvas.draw_circle(at, 1.7f, hue);
            }
            rising_motes(canvas, {.count = 12, .height = 34.0f, .spread = 10.0f, .speed = 0.9f, .size = 1.5f},
                         {1.0f, 0.6f, 0.3f}, t);
            break;
        default:
            break;
    }
}

}  // namespace lomavia
