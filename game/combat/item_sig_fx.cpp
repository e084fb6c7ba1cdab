/*
 * Paints short-lived effects from canvas primitives, with elapsed time as the only state that
 * changes from frame to frame. A spawned node goes to the effects layer, where _process advances
 * its clock and asks for a redraw until the duration is reached. _draw turns that clock into a
 * progress p from 0 to 1 and a closing fade, then hands both to the painter chosen by kind. The
 * painters are const and work from p, the clock in seconds, the size and the colour, so nothing
 * carries over between frames.
 */
#include "game/combat/item_sig_fx.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/canvas.hpp"
#include "game/combat/fx_layer.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr float PI = std::numbers::pi_v<float>;
// Shared by the rings and the palm's shock rays, so that both lie in the same ground plane.
constexpr float GROUND_SQUASH = 0.45f;
const Color WHITE = Color::white();

Color faded(Color c, float alpha) {
    return c.with_alpha(alpha);
}

// Floor instead of truncation keeps negative input in range too: -0.25 gives 0.75.
float frac(float v) {
    return v - std::floor(v);
}

// A ring lying on the ground: drawn round, then squashed with its line, so
// it is thin across the top and bottom and full on the sides.
void ground_ring(engine::Canvas& canvas, float radius, float width, Color c) {
    canvas.push();
    canvas.scale({1.0f, GROUND_SQUASH});
    // Dividing by 0.9 makes up for part of the squash: width 4 is drawn as 4.44, which stays on
    // the sides and shrinks to 2 at top and bottom.
    canvas.draw_circle_outline({}, radius, 40, c, width / (2.0f * GROUND_SQUASH));
    canvas.pop();
}

}  // namespace

ItemSigFX* ItemSigFX::spawn(Vector2 at, std::string_view kind, Color tint, float size, double time) {
    if (!FxLayer::get()) return nullptr;
    auto fx = std::make_unique<ItemSigFX>();
    fx->kind = std::string(kind);
    fx->color = tint;
    fx->size = size;
    // _draw divides by the duration, so zero or negative times are raised to 0.01. The field is
    // public, and code that sets it directly must keep it above zero.
    fx->duration = std::max(0.01, time);
    fx->set_z_index(Z);
    // The layer takes ownership here, so every field has to be set before the move. The returned
    // pointer is only borrowed and ends with the effect.
    return FxLayer::place(std::move(fx), at);
}

void ItemSigFX::_process(double delta) {
    clock_ += delta;
    if (clock_ >= duration) {
        queue_free();
        return;
    }
    queue_redraw();
}

void ItemSigFX::_draw(engine::Canvas& canvas) {
    const float p = static_cast<float>(std::clamp(clock_ / duration, 0.0, 1.0));
    // Full strength until p reaches two thirds, then a straight drop to zero; p = 0.9 gives 0.3.
    const float fade = std::clamp(3.0f * (1.0f - p), 0.0f, 1.0f);
    if (kind == "ghost")
        draw_ghost(canvas, p, fade);
    else if (kind == "void")
        draw_void(canvas, p, fade);
    else if (kind == "wave")
        draw_wave(canvas, p, fade);
    else if (kind == "palm")
        draw_palm(canvas, p, fade);
}

void ItemSigFX::draw_ghost(engine::Canvas& canvas, float p, float fade) const {
    const float t = static_cast<float>(clock_);
    const float s = size;
    // The flicker is 1.5 units either way whatever the size: at size 18 the body's radius swings
    // between 3.9 and 6.9.
    const float flick = 1.5f * std::sin(30.0f * t);
    canvas.draw_circle({0.0f, -8.0f}, 0.5f * s, faded(color, 0.25f * fade));
    canvas.draw_circle({0.0f, -8.0f}, 0.3f * s + flick, faded(color, 0.8f * fade));
    canvas.draw_circle({0.0f, -10.0f}, 0.15f * s, faded(WHITE, fade));
    for (int i = 0; i < 3; ++i) {
        const float fi = static_cast<float>(i);
        // Three tufts stack upwards (negative y) and get smaller, with radii of 0.2, 0.15 and 0.1
        // of the size. Adding the index to the phase keeps their sway out of step, and p lifts
        // them 10 units over the lifetime.
        const Vector2 at(3.0f * std::sin(9.0f * t + fi), -8.0f - s * (0.4f + 0.25f * fi) - 10.0f * p);
        canvas.draw_circle(at, s * (0.2f - 0.05f * fi), faded(color.lighten(0.3f), 0.7f * fade));
    }
}

void ItemSigFX::draw_void(engine::Canvas& canvas, float p, float fade) const {
    const float t = static_cast<float>(clock_);
    // The hole opens during the first fifth of the lifetime, so p = 0.1 gives half the radius. It
    // never closes again, it only fades.
    const float r = size * std::min(1.0f, 5.0f * p);
    canvas.push();
    canvas.scale({1.0f, 0.55f});
    canvas.draw_circle({}, 1.25f * r, faded(color, 0.18f * fade));
    canvas.draw_circle({}, r, Color(0.05f, 0.0f, 0.1f, 0.85f * fade));
    for (int i = 0; i < 5; ++i) {
        const float fi = static_cast<float>(i);
        // The arcs start 72 degrees apart but turn at 5 to 9 radians a second, the outer ones
        // faster, so their spacing keeps shifting. Their radii end at 0.95 r, just inside the rim.
        const float a = -t * (5.0f + fi) + 2.0f * PI * fi / 5.0f;
        const Color c = color.lerp(Color(0.7f, 0.4f, 1.0f), fi / 5.0f);
        canvas.draw_arc({}, r * (0.35f + 0.15f * fi), a, a + 2.2f, 16, faded(c, 0.85f * fade), 2.0f);
    }
    canvas.draw_circle_outline({}, r, 40, faded(WHITE, 0.9f * fade), 2.0f);
    for (int i = 0; i < 14; ++i) {
        const float fi = static_cast<float>(i);
        // Each speck repeats a fall to the centre 1.2 times a second, staggered by a fourteenth of
        // a cycle. Its alpha follows phi, so it restarts invisible at 1.8 r; at phi = 0.25 it is
        // at 1.35 r with a quarter of the alpha.
        const float phi = frac(1.2f * t + fi / 14.0f);
        const float a = 2.4f * fi - 3.0f * t;
        const float d = 1.8f * r * (1.0f - phi);
        const Vector2 at(d * std::cos(a), d * std::sin(a));
        canvas.draw_rect({at - Vector2(1.0f, 1.0f), {2.0f, 2.0f}}, faded(color, phi * fade));
    }
    canvas.pop();
}

void ItemSigFX::draw_wave(engine::Canvas& canvas, float p, float fade) const {
    const float t = static_cast<float>(clock_);
    for (int k = 0; k < 3; ++k) {
        const float fk = static_cast<float>(k);
        // Each ring starts 0.15 of q after the one before: the second at p = 0.107, the third at p
        // = 0.214. All reach full size before p = 1, where 1 - q has already made them
        // transparent.
        const float q = std::clamp(1.4f * p - 0.15f * fk, 0.0f, 1.0f);
        if (q <= 0.0f) continue;
        ground_ring(canvas, size * q, 4.0f - fk, faded(color.lerp(WHITE, 0.3f * fk), (1.0f - q) * fade));
    }
    const Vector2 face(0.0f, -30.0f);
    const float f = 0.35f * size;
    canvas.draw_circle_outline(face, f, 32, faded(color, fade), 2.0f);
    for (int i = 0; i < 12; ++i) {
        const float a = 2.0f * PI * static_cast<float>(i) / 12.0f;
        const Vector2 dir(std::cos(a), std::sin(a));
        canvas.draw_line(face + dir * (0.85f * f), face + dir * f, faded(WHITE, fade), 1.0f);
    }
    auto hand = [&](float angle, float length, Color c, float width) {
        canvas.draw_line(face, face + Vector2(std::cos(angle), std::sin(angle)) * length, c, width);
    };
    // With y pointing down, the negative angles turn both hands backwards. They run on seconds,
    // not on p, so a longer duration gives more turns instead of slower ones.
    hand(-14.0f * t, 0.8f * f, faded(WHITE, fade), 2.0f);
    hand(-3.0f * t, 0.55f * f, faded(color.lighten(0.4f), fade), 2.5f);
}

// The hand lands at p = 0.35 and rests until 0.75, while the shock spreads from the landing to the
// end, so both show in between.
void ItemSigFX::draw_palm(engine::Canvas& canvas, float p, float fade) const {
    const float fall = std::clamp(p / 0.35f, 0.0f, 1.0f);
    if (p < 0.75f) {
        // The hand's coordinates are laid out for size 40 and scaled from there.
        const float k = size / 40.0f;
        const Color dark = faded(color.darken(0.45f), fade);
        const Color body = faded(color, fade);
        const Color light = faded(color.lighten(0.15f), fade);
        const Color seal(1.0f, 0.3f, 0.15f, fade);
        canvas.push();
        // Squaring the fall makes the hand speed up: halfway through the fall it is still 165 of
        // the 220 units up. The drop is the same for every size because it is applied outside the
        // scale, which is why the 10 is multiplied by k itself.
        canvas.translate({0.0f, -220.0f * (1.0f - fall * fall) - 10.0f * k});
        canvas.scale({k, k});
        canvas.draw_circle({0.0f, 8.0f}, 34.0f, faded(color, 0.18f * fade));
        canvas.draw_rect({-18.0f, -6.0f, 36.0f, 30.0f}, dark);
        canvas.draw_rect({-16.0f, -4.0f, 32.0f, 26.0f}, body);
        for (int i = 0; i < 4; ++i) {
            const float x = -16.0f + 8.5f * static_cast<float>(i);
            const float h = (i == 1 || i == 2) ? 32.0f : 26.0f;
            canvas.draw_rect({x, -4.0f - h, 7.0f, h}, dark);
            canvas.draw_rect({x + 1.0f, -3.0f - h, 5.0f, h - 1.0f}, light);
        }
        canvas.draw_rect({16.0f, 4.0f, 14.0f, 7.0f}, dark);
        canvas.draw_rect({17.0f, 5.0f, 12.0f, 5.0f}, light);
        canvas.draw_circle_outline({0.0f, 9.0f}, 7.0f, 24, seal, 2.0f);
        canvas.draw_line({-5.0f, 9.0f}, {5.0f, 9.0f}, seal, 2.0f);
        canvas.draw_line({0.0f, 4.0f}, {0.0f, 14.0f}, seal, 2.0f);
        canvas.pop();
    }
    if (fall < 1.0f) return;
    // The shock of the landing is drawn unfaded.
    const float q = (p - 0.35f) / 0.65f;
    // q restarts at zero on landing and reaches 1 together with p, so 1 - q alone brings the shock
    // to nothing at the end.
    ground_ring(canvas, size * (0.6f + 2.2f * q), 5.0f, faded(color, 1.0f - q));
    ground_ring(canvas, size * (0.4f + 1.4f * q), 2.5f, faded(WHITE, 0.8f * (1.0f - q)));
    const float d = size * (0.5f + 1.8f * q);
    for (int i = 0; i < 10; ++i) {
        const float b = 2.0f * PI * static_cast<float>(i) / 10.0f;
        const Vector2 dir(std::cos(b), GROUND_SQUASH * std::sin(b));
        canvas.draw_line(dir * (0.6f * d), dir * d, faded(color.lighten(0.3f), 1.0f - q), 2.0f);
    }
}

}  // namespace lomavia
