/*
 * Draws short-lived shapes for combat feedback and warnings. spawn fills in the fields and places
 * the node; from then on _process advances the clock, asks for a redraw and frees the node when
 * its time is up. _draw picks the shape by kind and gives it the progress from 0 to 1, which
 * drives growth and fading. Shapes are drawn around the node's origin, which is the start of a
 * lane and the lower end of a bolt.
 */
#include "game/combat/fx.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/rng.hpp"
#include "game/combat/fx_layer.hpp"

namespace lomavia {

FX::Spawned FX::spawn(engine::Vector2 pos, std::string kind, float radius, engine::Color color,
                      double duration, float angle) {
    auto fx = std::make_unique<FX>();
    fx->kind = std::move(kind);
    fx->radius = radius;
    fx->color = color;
    fx->duration = duration;
    fx->angle = angle;
    fx->set_z_index(Z);
    Spawned result;
    if (!FxLayer::get()) {
        // place would have set the position; without a layer the raw world position is kept.
        fx->position = pos;
        result.unplaced = std::move(fx);
        return result;
    }
    result.effect = FxLayer::place(std::move(fx), pos);
    return result;
}

float FX::progress() const {
    // A zero or negative duration counts as finished, which also avoids dividing by zero.
    if (duration <= 0.0) return 1.0f;
    return static_cast<float>(std::clamp(clock_ / duration, 0.0, 1.0));
}

void FX::_process(double delta) {
    clock_ += delta;
    if (clock_ >= duration) {
        queue_free();
        return;
    }
    queue_redraw();
}

void FX::_draw(engine::Canvas& canvas) {
    const float p = progress();
    if (kind == "ring")
        draw_ring(canvas, p);
    else if (kind == "slash")
        draw_slash(canvas, p);
    else if (kind == "telegraph")
        draw_telegraph(canvas, p);
    else if (kind == "lane")
        draw_lane(canvas, p);
    else if (kind == "bolt")
        draw_bolt(canvas, p);
    else if (kind == "spark")
        draw_spark(canvas, p);
}

void FX::draw_ring(engine::Canvas& canvas, float p) const {
    // The fill grows from nothing while the outline starts at 30 % of the radius. With radius 20
    // at p = 0.5 the fill reaches 10 and the outline 20 x 0.65 = 13.
    canvas.draw_circle({}, radius * p, color.with_alpha(0.22f * (1.0f - p)));
    canvas.draw_circle_outline({}, radius * (0.3f + 0.7f * p), 36, color.with_alpha(1.0f - p), 2.0f);
}

void FX::draw_slash(engine::Canvas& canvas, float p) const {
    // Grows from 70 % to the full radius; the arc spans 1.1 radians to each side of angle, about
    // 126 degrees in all.
    const float r = radius * (0.7f + 0.3f * p);
    canvas.draw_arc({}, r, angle - 1.1f, angle + 1.1f, 14, color.with_alpha(1.0f - p), 3.0f);
    canvas.draw_arc({}, r - 3.0f, angle - 0.8f, angle + 0.8f, 10, color.with_alpha(0.5f * (1.0f - p)), 1.5f);
}

void FX::draw_telegraph(engine::Canvas& canvas, float p) const {
    canvas.draw_circle({}, radius, color.with_alpha(0.12f));
    // The inner disc meets the outline just as the duration ends, so it reads as a countdown.
    canvas.draw_circle({}, radius * p, color.with_alpha(0.28f));
    canvas.draw_circle_outline({}, radius, 40, color.with_alpha(0.85f), 1.0f);
}

void FX::draw_lane(engine::Canvas& canvas, float p) const {
    // The rotation is kept between push and pop. The lane runs from the origin along angle, radius
    // long and 12 px wide.
    canvas.push();
    canvas.rotate(angle);
    canvas.draw_rect(engine::Rect2(0.0f, -6.0f, radius, 12.0f), color.with_alpha(0.12f));
    canvas.draw_rect(engine::Rect2(0.0f, -6.0f, radius * p, 12.0f), color.with_alpha(0.28f));
    canvas.draw_rect(engine::Rect2(0.0f, -6.0f, radius, 12.0f), color.with_alpha(0.8f), false, 1.0f);
    canvas.pop();
}

void FX::draw_bolt(engine::Canvas& canvas, float p) const {
    // The bends are rolled anew at each redraw, which makes the bolt flicker.
    engine::Rng& rng = engine::global_rng();
    std::vector<engine::Vector2> points;
    points.reserve(7);
    points.emplace_back(0.0f, -radius);
    for (int i = 1; i <= 5; ++i) {
        // Five bends between two fixed ends: radius 60 puts them at y = -50, -40, -30, -20 and
        // -10.
        const float y = -radius + radius * static_cast<float>(i) / 6.0f;
        points.emplace_back(static_cast<float>(rng.randf_range(-5.0, 5.0)), y);
    }
    points.emplace_back(0.0f, 0.0f);
    canvas.draw_polyline(points, color.with_alpha(1.0f - p), 3.0f);
    canvas.draw_polyline(points, engine::Color::white().with_alpha(1.0f - p), 1.0f);
    canvas.draw_circle({}, 8.0f * (1.0f - p), color.with_alpha(0.5f * (1.0f - p)));
}

void FX::draw_spark(engine::Canvas& canvas, float p) const {
    for (int i = 0; i < 6; ++i) {
        const float a = angle + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 6.0f;
        const engine::Vector2 dir = engine::Vector2::from_angle(a);
        // Both ends move outward: with radius 20 a ray covers 0 to 8 at the start and 8 to 28 at
        // the end, past the radius.
        canvas.draw_line(dir * (0.4f * radius * p), dir * (radius * (0.4f + p)), color.with_alpha(1.0f - p),
                         1.5f);
    }
}

}  // namespace lomavia
