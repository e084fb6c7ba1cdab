/*
 * Draws a pet from plain ellipses, circles and triangles, with its movement worked out from the
 * look's time, so nothing is kept between frames. The origin is the pet's spot on the ground and
 * negative y is up. The dragon goes to its own routine, which leans on ChanLong for the body. The
 * other species are drawn five times: four passes in one ink colour, each a unit off centre, and a
 * last pass in real colours on top, which leaves a thin outline. The species functions draw
 * through a brush holding offset, mirroring and ink, so the same code serves both kinds of pass.
 */
#include "game/actors/pet_painter.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "game/combat/chan_long.hpp"

namespace lomavia {

namespace {
using engine::Color;
using engine::Vector2;

constexpr float TAU = 2.0f * std::numbers::pi_v<float>;
constexpr int RING_POINTS = 20;
constexpr int MOTES = 5;
constexpr float MOTE_RISE = 30.0f;
constexpr float MOTE_SPEED = 14.0f;
constexpr float LUNGE_SHIFT = 3.0f;
// Indexed by the pet's stage, as is SERPENT_THICK; draw_serpent clamps the stage to 0..2 to fit
// both.
constexpr std::array<float, 3> SERPENT_LENGTH = {18.0f, 22.0f, 26.0f};
constexpr std::array<float, 3> SERPENT_THICK = {2.2f, 2.6f, 3.0f};

// Moves each channel the share k of its way to 1 and keeps the alpha: 0.2 with k = 0.5 becomes
// 0.6.
Color lightened(Color c, float k) {
    return {c.r + (1.0f - c.r) * k, c.g + (1.0f - c.g) * k, c.b + (1.0f - c.b) * k, c.a};
}
Color darkened(Color c, float k) {
    return {c.r * (1.0f - k), c.g * (1.0f - k), c.b * (1.0f - k), c.a};
}
Color with_alpha(Color c, float a) {
    c.a = a;
    return c;
}

// Draws parts in figure coordinates: x mirrored by the facing, all colours
// swapped for the ink in an outline pass.
struct Brush {
    engine::Canvas& canvas;
    Vector2 origin;
    float face;
    // Null for the coloured pass. The brush owns neither the ink nor the canvas, so both must
    // outlive it.
    const Color* ink;

    Color pick(Color c) const { return ink ? *ink : c; }
    // Only x is mirrored: a part at x = 4.5 lands at -4.5 when the face is -1. The species
    // functions can therefore be written as if the pet always looked right.
    Vector2 at(float x, float y) const { return origin + Vector2(x * face, y); }
    void oval(float x, float y, float rx, float ry, Color c) const {
        canvas.draw_ellipse(at(x, y), {rx, ry}, pick(c));
    }
    void dot(float x, float y, float r, Color c) const { canvas.draw_circle(at(x, y), r, pick(c)); }
    void tri(Vector2 a, Vector2 b, Vector2 c, Color col) const {
        canvas.draw_triangle(at(a.x, a.y), at(b.x, b.y), at(c.x, c.y), pick(col));
    }
};

void fox(const Brush& b, const PetLook& look) {
    // The absolute value keeps the hop between 0 and 1.5 units upward, so the body never sinks
    // below its resting height. Every part adds the same hop, or the figure would come apart.
    const float hop = -std::abs(std::sin(look.time * 8.0f)) * 1.5f;
    b.oval(-5.0f, -4.0f + hop, 3.0f, 1.6f, lightened(look.color, 0.6f));  // tail
    b.oval(0.0f, -4.0f + hop, 4.0f, 2.8f, look.color);
    b.oval(3.5f, -7.0f + hop, 2.6f, 2.2f, look.color);
    const Color ear = darkened(look.color, 0.45f);
    b.tri({2.0f, -8.5f + hop}, {3.0f, -11.5f + hop}, {4.0f, -8.5f + hop}, ear);
    b.tri({4.0f, -8.5f + hop}, {5.0f, -11.0f + hop}, {5.8f, -8.0f + hop}, ear);
    b.dot(4.6f, -7.2f + hop, 0.6f, Color(0.0f, 0.0f, 0.0f));
}

void turtle(const Brush& b, const PetLook& look) {
    b.oval(4.5f, -3.5f, 1.8f, 1.6f, lightened(look.color, 0.5f));
    // Drawn before the shell so that only its rim shows below the coloured ellipse.
    b.oval(0.0f, -3.0f, 5.0f, 2.4f, Color(0.45f, 0.3f, 0.15f));
    b.oval(0.0f, -4.0f, 4.0f, 2.6f, look.color);
    b.dot(5.2f, -3.8f, 0.5f, Color(0.0f, 0.0f, 0.0f));
}

void bird(const Brush& b, const PetLook& look) {
    // Moves just the wing's outer corner, between y = -14.5 and -9.5; the two corners at the body
    // stay put.
    const float flap = std::sin(look.time * 14.0f) * 2.5f;
    b.oval(0.0f, -10.0f, 3.4f, 2.4f, look.color);
    b.tri({-1.0f, -10.5f}, {-5.0f, -12.0f - flap}, {1.0f, -9.5f}, darkened(look.color, 0.35f));
    b.oval(3.0f, -12.0f, 1.9f, 1.8f, lightened(look.color, 0.5f));
    b.tri({4.5f, -12.5f}, {6.8f, -11.8f}, {4.5f, -11.2f}, Color(1.0f, 0.85f, 0.2f));
}

void rabbit(const Brush& b, const PetLook& look) {
    const float bounce = -std::abs(std::sin(look.time * 6.0f)) * 1.2f;
    b.oval(0.0f, -3.5f + bounce, 3.8f, 3.0f, look.color);
    b.oval(2.5f, -7.5f + bounce, 2.4f, 2.2f, look.color);
    b.oval(1.6f, -11.0f + bounce, 0.8f, 2.4f, look.color);
    b.oval(3.2f, -11.0f + bounce, 0.8f, 2.4f, look.color);
    b.dot(3.6f, -7.8f + bounce, 0.55f, Color(0.9f, 0.1f, 0.15f));
}
}  // namespace

void PetPainter::draw_aura(engine::Canvas& canvas, const PetLook& look) {
    const float pulse = 0.5f + 0.5f * std::sin(3.0f * look.time);
    for (int i = 0; i < 3; ++i) {
        const float rx = 9.0f + 3.0f * static_cast<float>(i);
        const float ry = 3.0f + static_cast<float>(i);
        // Outer rings are fainter: the first swings between 0.108 and 0.18, the third between
        // 0.048 and 0.08.
        const float alpha = (0.18f - 0.05f * static_cast<float>(i)) * (0.6f + 0.4f * pulse);
        std::vector<Vector2> ring;
        // The last step, k = RING_POINTS, comes back to the starting angle, so 21 points close the
        // ring.
        for (int k = 0; k <= RING_POINTS; ++k) {
            const float a = TAU * static_cast<float>(k) / RING_POINTS;
            ring.emplace_back(rx * std::cos(a), 1.0f + ry * std::sin(a));
        }
        canvas.draw_polyline(ring, with_alpha(look.grade_color, alpha));
    }
    const Color mote = lightened(look.grade_color, 0.4f);
    for (int i = 0; i < MOTES; ++i) {
        // Motes start 30 / 5 = 6 units apart and wrap at the top. After 2 seconds mote 0 is at 28,
        // while mote 1 has reached 34 and wrapped to 4.
        const float rise =
            std::fmod(look.time * MOTE_SPEED + static_cast<float>(i) * MOTE_RISE / MOTES, MOTE_RISE);
        const float x = 7.0f * std::sin(static_cast<float>(i) * 2.1f + look.time);
        // The alpha falls to 0 as a mote nears the top, which hides its jump back to the ground.
        canvas.draw_circle({x, -rise}, 0.9f, with_alpha(mote, 1.0f - rise / MOTE_RISE));
    }
}

void PetPainter::draw(engine::Canvas& canvas, const PetLook& look) {
    if (look.shape == "chanlong") {
        draw_serpent(canvas, look);
        return;
    }
    // Stays at the origin while the figure lunges, and is drawn first so that the figure covers
    // it.
    canvas.draw_ellipse({0.0f, 0.0f}, {5.0f, 1.8f}, SHADOW);
    const Vector2 base(LUNGE_SHIFT * look.lunge * look.facing, 0.0f);
    // The ink passes must come before the coloured one, which covers all but their outer edge.
    for (Vector2 shift : {Vector2(-1, 0), Vector2(1, 0), Vector2(0, -1), Vector2(0, 1)})
        draw_shape(canvas, look, base + shift, &OUTLINE);
    draw_shape(canvas, look, base, nullptr);
}

void PetPainter::draw_shape(engine::Canvas& canvas, const PetLook& look, Vector2 at, const Color* ink) {
    const Brush brush{.canvas = canvas, .origin = at, .face = look.facing, .ink = ink};
    // A shape that matches none of these names is drawn as the fox.
    if (look.shape == "turtle")
        turtle(brush, look);
    else if (look.shape == "bird")
        bird(brush, look);
    else if (look.shape == "rabbit")
        rabbit(brush, look);
    else
        fox(brush, look);
}

void PetPainter::draw_serpent(engine::Canvas& canvas, const PetLook& look) {
    const float t = look.time;
    if (!look.max) {
        const size_t s = static_cast<size_t>(std::clamp(look.stage, 0, 2));
        canvas.draw_ellipse({0.0f, 0.0f}, {6.0f, 2.0f}, SHADOW);
        const Vector2 head(4.0f * look.lunge * look.facing, -11.0f + 1.5f * std::sin(2.0f * t));
        ChanLong::draw_wave(canvas, head, t, SERPENT_LENGTH[s], SERPENT_THICK[s], look.color, look.facing,
                            1.0f, 16);
        return;
    }
    canvas.draw_ellipse({0.0f, 0.0f}, {9.0f, 2.5f}, Color(0.0f, 0.0f, 0.0f, 0.18f));
    // The maximum form glides between 35 and 45 units above the ground and swings 14 to either
    // side; the lunge is not used here.
    const Vector2 head(14.0f * std::sin(0.9f * t), -40.0f + 5.0f * std::sin(1.7f * t));
    // Puffs trail behind the head, each smaller and fainter: k = 1 has radius 2.65 and alpha 0.30,
    // k = 6 has 0.9 and 0.05. At k = 7 the alpha would already be 0, so a longer trail needs a
    // gentler falloff.
    for (int i = 0; i < 6; ++i) {
        const float k = static_cast<float>(i + 1);
        canvas.draw_circle(head + Vector2(-7.0f * k * look.facing, 1.5f * std::sin(t * 2.0f + k)),
                           3.0f - 0.35f * k, Color(1.0f, 1.0f, 1.0f, 0.35f - 0.05f * k));
    }
    ChanLong::draw_wave(canvas, head, t, 46.0f, 4.2f, lightened(look.color, 0.25f), look.facing, 1.0f, 24);
}

}  // namespace lomavia
