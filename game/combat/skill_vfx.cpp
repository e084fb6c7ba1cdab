/*
 * Plays a timed burst of layered ground circles and light around one spot. spawn takes the look
 * from make, records where enemies stand if the top tier is reached, then hands the node to
 * FxLayer. From then on _process advances clock_, and _draw reduces that clock to one Frame of
 * shared radius, fade and colours that it passes to the layers, which keeps them in step. Tiers
 * are cumulative: each threshold in _draw adds layers to those of the tier below.
 */
#include "game/combat/skill_vfx.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/node.hpp"
#include "engine/render/canvas.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/fx_layer.hpp"
#include "game/combat/hittable.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr float PI = std::numbers::pi_v<float>;
constexpr float CIRCLE_SQUASH = 0.5f;  // the circle lies on the ground, seen at a slant
constexpr float SIZE_PER_TIER = 0.12f;
constexpr double BASE_DURATION = 1.1;
constexpr double DURATION_PER_TIER = 0.15;
constexpr float PILLAR_HEIGHT = 140.0f;
constexpr float BEAM_HEIGHT = 320.0f;
constexpr float SHOCK_RADIUS = 420.0f;
const Color WHITE = Color::white();

// The refined second colour: the tint's channels turned one step (blue
// into red, red into green, green into blue), so it differs in hue.
Color rotated(Color c) {
    // Orange (1, 0.5, 0) becomes (0, 1, 0.5); a grey is unchanged, so for it only the lightening
    // in second_color shows.
    return {c.b, c.r, c.g, c.a};
}

Color second_color(Color tint, bool refined) {
    return refined ? rotated(tint).lighten(0.3f) : tint.lighten(0.5f);
}

// Runs draw with y halved about the node's origin, so a circle of radius 40 covers 80 by 40; push
// and pop keep the squash from reaching later layers.
void squashed(engine::Canvas& canvas, auto&& draw) {
    canvas.push();
    canvas.scale({1.0f, CIRCLE_SQUASH});
    draw();
    canvas.pop();
}

// Two circle lines with tick squares between them, on the ground.
void rune_ring(engine::Canvas& canvas, float radius, float start, int ticks, Color c, float width) {
    squashed(canvas, [&] {
        canvas.draw_circle_outline({}, radius, 64, c, width);
        canvas.draw_circle_outline({}, 0.86f * radius, 64, c.with_alpha(0.6f * c.a), 1.0f);
        for (int i = 0; i < ticks; ++i) {
            const float a = start + 2.0f * PI * static_cast<float>(i) / static_cast<float>(ticks);
            const Vector2 at = Vector2(std::cos(a), std::sin(a)) * (0.93f * radius);
            canvas.draw_rect({at - Vector2(1.5f, 1.5f), {3.0f, 3.0f}}, c);
        }
    });
}

// Points on a circle, each joined to the one two further on.
void star(engine::Canvas& canvas, float radius, float start, int points, Color c) {
    squashed(canvas, [&] {
        auto corner = [&](int i) {
            const float a = start + 2.0f * PI * static_cast<float>(i) / static_cast<float>(points);
            return Vector2(std::cos(a), std::sin(a)) * radius;
        };
        // Five points give one unbroken star (0-2-4-1-3-0); six give two separate triangles (0-2-4
        // and 1-3-5).
        for (int i = 0; i < points; ++i) canvas.draw_line(corner(i), corner((i + 2) % points), c, 1.5f);
    });
}

void ground_ring(engine::Canvas& canvas, float radius, int segments, Color c, float width) {
    squashed(canvas, [&] { canvas.draw_circle_outline({}, radius, segments, c, width); });
}

}  // namespace

std::unique_ptr<SkillVFX> SkillVFX::make(int skill_level, bool refined, Color tint, float radius) {
    auto fx = std::make_unique<SkillVFX>();
    fx->tier = std::clamp(skill_level, MIN_TIER, MAX_TIER);
    const auto steps = static_cast<float>(fx->tier - MIN_TIER);
    fx->color = tint;
    fx->color2 = second_color(tint, refined);
    // Level 10 with radius 40 has 2 steps: size 40 * 1.24 = 49.6 and duration 1.1 + 0.3 = 1.4
    // seconds. Radii below 36 count as 36.
    fx->size = std::max(MIN_SIZE, radius) * (1.0f + SIZE_PER_TIER * steps);
    fx->duration = BASE_DURATION + DURATION_PER_TIER * steps;
    fx->set_z_index(Z);
    return fx;
}

void SkillVFX::spawn(Vector2 at, int skill_level, bool refined, Color tint, float radius) {
    engine::Node* layer = FxLayer::get();
    if (!layer) return;
    std::unique_ptr<SkillVFX> fx = make(skill_level, refined, tint, radius);
    // The search goes through the layer's tree, since fx is in no tree until it is placed.
    if (fx->tier == MAX_TIER) {
        // Where the enemies stand now: the beams do not follow them.
        for (Hittable* enemy : Combat::enemies_in_radius(layer->get_tree(), at, BEAM_RANGE)) {
            if (fx->beams.size() >= MAX_BEAMS) break;
            // Stored relative to the burst, because draw_beams works in the node's own space.
            fx->beams.push_back(enemy->hit_position() - at);
        }
    }
    FxLayer::place(std::move(fx), at);
}

void SkillVFX::_process(double delta) {
    clock_ += delta;
    if (clock_ >= duration) {
        queue_free();
        return;
    }
    queue_redraw();
}

SkillVFX::Frame SkillVFX::frame() const {
    Frame f{};
    f.t = static_cast<float>(clock_);
    f.p = static_cast<float>(std::clamp(clock_ / duration, 0.0, 1.0));
    // Rises fast and is full at a third of the duration: p = 0.1 gives 1 - 0.7^2.5, about 0.59.
    // The min keeps the base from going negative, where a fractional power would be NaN.
    f.grow = 1.0f - std::pow(1.0f - std::min(1.0f, 3.0f * f.p), 2.5f);
    // Stays at 1 until p = 0.6, then falls evenly to 0; p = 0.8 gives 0.5.
    f.fade = std::clamp(2.5f * (1.0f - f.p), 0.0f, 1.0f);
    f.r = size * f.grow;
    f.c1 = color.with_alpha(0.85f * f.fade);
    f.c2 = color2.with_alpha(0.75f * f.fade);
    return f;
}

void SkillVFX::_draw(engine::Canvas& canvas) {
    const Frame f = frame();
    draw_circle_layers(canvas, f);
    if (tier >= 9) {
        star(canvas, 0.62f * f.r, 2.0f * f.t, 6, f.c1);
        draw_pillar(canvas, f);
    }
    if (tier >= 10) {
        rune_ring(canvas, 1.35f * f.r, -0.9f * f.t, 24, f.c2, 1.5f);
        draw_rays(canvas, f);
    }
    if (tier >= 11) draw_orbs(canvas, f);
    if (tier >= MAX_TIER) draw_beams(canvas, f);
    // Uses its own fade, which starts at once, while the radius runs from the circle's edge to 2.8
    // times it.
    ground_ring(canvas, f.r * (1.0f + 1.8f * f.p), 64, color2.with_alpha(0.6f * (1.0f - f.p)), 3.0f);
}

void SkillVFX::draw_circle_layers(engine::Canvas& canvas, const Frame& f) const {
    squashed(canvas, [&] { canvas.draw_circle({}, 1.05f * f.r, color.with_alpha(0.18f * f.fade)); });
    rune_ring(canvas, f.r, 1.6f * f.t, 12, f.c1, 2.0f);
    star(canvas, 0.8f * f.r, -1.2f * f.t, 5, f.c2);
}

void SkillVFX::draw_pillar(engine::Canvas& canvas, const Frame& f) const {
    const float height = PILLAR_HEIGHT * f.grow;
    const float widen = 1.0f + 0.2f * static_cast<float>(tier - 9);
    const Color light = color2.lighten(0.3f);
    for (int k = 0; k < 4; ++k) {
        // Half widths 10, 8, 6 and 4 (before widening) overlap with rising alpha, which builds a
        // bright core.
        const float half = (10.0f - 2.0f * static_cast<float>(k)) * widen;
        canvas.draw_rect({-half, -height, 2.0f * half, height},
                         light.with_alpha((0.1f + 0.08f * static_cast<float>(k)) * f.fade));
    }
}

void SkillVFX::draw_rays(engine::Canvas& canvas, const Frame& f) const {
    const Color c = color.with_alpha(0.35f * f.fade);
    for (int i = 0; i < 12; ++i) {
        const float fi = static_cast<float>(i);
        const float a = 2.0f * PI * fi / 12.0f + 0.5f * f.t;
        // y is squashed by hand so that the rays match the rings drawn through squashed.
        const Vector2 dir(std::cos(a), CIRCLE_SQUASH * std::sin(a));
        canvas.draw_line(dir * (0.4f * f.r), dir * (f.r * (1.6f + 0.3f * std::sin(9.0f * f.t + fi))), c,
                         2.0f);
    }
}

void SkillVFX::draw_orbs(engine::Canvas& canvas, const Frame& f) const {
    for (int i = 0; i < 6; ++i) {
        const float fi = static_cast<float>(i);
        const float a = 2.0f * PI * fi / 6.0f + 3.0f * f.t;
        // 0.55 is 1.1 with the ground squash applied; the orbs hover 12 to 24 above that ellipse,
        // each bobbing out of phase with the next.
        const Vector2 at(1.1f * f.r * std::cos(a),
                         0.55f * f.r * std::sin(a) - 18.0f - 6.0f * std::sin(4.0f * f.t + fi));
        canvas.draw_circle(at, 6.0f, color2.with_alpha(0.35f * f.fade));
        canvas.draw_circle(at, 3.0f, WHITE.with_alpha(0.9f * f.fade));
    }
}

void SkillVFX::draw_beams(engine::Canvas& canvas, const Frame& f) const {
    // Pulses between 3 and 9 wide, about three times a second.
    const float width = 6.0f + 3.0f * std::sin(20.0f * f.t);
    const Color column = color2.lighten(0.4f).with_alpha(0.55f * f.fade);
    for (Vector2 b : beams) {
        canvas.draw_rect({b.x - 0.5f * width, b.y - BEAM_HEIGHT, width, BEAM_HEIGHT}, column);
        canvas.draw_circle(b, 14.0f * f.grow, color.with_alpha(0.4f * f.fade));
    }
    // Depends on progress alone, not on the burst's size: halfway through, its radius is 210.
    ground_ring(canvas, SHOCK_RADIUS * f.p, 96, WHITE.with_alpha(0.5f * (1.0f - f.p)), 4.0f);
}

}  // namespace lomavia
