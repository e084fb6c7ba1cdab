/*
 * Moves a dragon's head along a path computed from the clock and draws the body along the places
 * the head has been. Each _process() step adds the new head position to the trail, calls the hit
 * callback when its wait is over and asks for a redraw. _draw() then turns the uneven trail into
 * an evenly spaced spine for DragonBody. draw_wave() stands apart: it keeps no state and builds
 * its spine from the time passed in.
 */
#include "game/combat/chan_long.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/actors/dragon_body.hpp"
#include "game/combat/fx_layer.hpp"

namespace lomavia {

namespace {
constexpr double PI = std::numbers::pi;
constexpr double FADE_TIME = 0.3;
constexpr float SPACING = 0.9f;      // spine spacing in body thicknesses
constexpr float GLOW_RADIUS = 2.8f;  // in body thicknesses
constexpr float GLOW_ALPHA = 0.07f;

// Moves each channel the share `k` of the way to white and keeps alpha: 0.3 with k 0.4 becomes
// 0.58.
engine::Color lightened(engine::Color c, float k) {
    return {c.r + (1.0f - c.r) * k, c.g + (1.0f - c.g) * k, c.b + (1.0f - c.b) * k, c.a};
}
}  // namespace

ChanLong* ChanLong::spawn(engine::Vector2 at, float coil_radius, float body, engine::Color tint, double time,
                          std::function<void(engine::Vector2)> on_hit) {
    if (!FxLayer::get()) return nullptr;
    auto dragon = std::make_unique<ChanLong>();
    dragon->center = at;
    dragon->radius = coil_radius;
    dragon->thick = body;
    dragon->color = tint;
    // The lower limit keeps the division by duration in head_at() away from zero.
    dragon->duration = std::max(0.01, time);
    dragon->hit = std::move(on_hit);
    dragon->set_z_index(Z);
    // The node sits at the layer's origin; its trail holds world positions.
    return FxLayer::place(std::move(dragon), {0.0f, 0.0f});
}

engine::Vector2 ChanLong::head_at(double at) const {
    const double p = std::clamp(at / duration, 0.0, 1.0);
    if (p < HIT_SHARE) {
        // The angle reaches 4 pi at the end of the coil, which makes two turns.
        const double a = 4.0 * PI * p / HIT_SHARE;
        // The coil opens from 0.35 of the radius to all of it at a third of the life.
        const double r = radius * (0.35 + 0.65 * std::min(1.0, 3.0 * p));
        return center + engine::Vector2(static_cast<float>(r * std::cos(a)),
                                        static_cast<float>(0.55 * r * std::sin(a) - 30.0 * p));
    }
    // The flight starts where the coil ends, at (radius, -24) from the center, so the head does
    // not jump. It finishes at (2 * radius, -284).
    const double q = (p - HIT_SHARE) / (1.0 - HIT_SHARE);
    return center +
           engine::Vector2(static_cast<float>(radius * (1.0 + q)), static_cast<float>(-24.0 - 260.0 * q));
}

void ChanLong::_process(double delta) {
    clock_ += delta;
    if (clock_ >= duration) {
        queue_free();
        return;
    }
    trail_.push_front(head_at(clock_));
    if (trail_.size() > TRAIL_MAX) trail_.resize(TRAIL_MAX);
    hit_wait_ -= delta;
    // The wait starts at zero, so the first step already strikes. It is set anew rather than added
    // to, so a long frame gives one call, not several.
    if (hit_wait_ <= 0.0 && hit && clock_ < HIT_SHARE * duration) {
        hit_wait_ = HIT_INTERVAL;
        hit(trail_.front());
    }
    queue_redraw();
}

// Needs a trail that is not empty. `walked` carries the distance since the last point over to the
// next piece: with spacing 9 and two pieces of length 6, the new point lies 3 into the second, and
// 3 is carried on.
std::vector<engine::Vector2> ChanLong::resampled_spine() const {
    std::vector<engine::Vector2> spine{trail_.front()};
    const float spacing = SPACING * thick;
    float walked = 0.0f;
    for (size_t i = 1; i < trail_.size() && spine.size() < static_cast<size_t>(SEGMENTS); ++i) {
        const engine::Vector2 a = trail_[i - 1];
        const engine::Vector2 b = trail_[i];
        const float length = (b - a).length();
        float along = 0.0f;
        while (length > 0.0f && walked + (length - along) >= spacing &&
               spine.size() < static_cast<size_t>(SEGMENTS)) {
            along += spacing - walked;
            walked = 0.0f;
            spine.push_back(a + (b - a) * (along / length));
        }
        walked += length - along;
    }
    return spine;
}

void ChanLong::_draw(engine::Canvas& canvas) {
    if (trail_.size() < 4) return;
    std::vector<engine::Vector2> spine = resampled_spine();
    for (engine::Vector2& p : spine) p = to_local(p);
    // Full until the last 0.3 seconds; with 0.15 left it is 0.5.
    const float alpha = static_cast<float>(std::clamp((duration - clock_) / FADE_TIME, 0.0, 1.0));
    engine::Color glow = lightened(color, 0.4f);
    glow.a = GLOW_ALPHA * alpha;
    // Every third point is enough: those lie about 2.7 thicknesses apart along the trail, less
    // than one glow radius. Drawn first, the glow stays behind the body.
    for (size_t i = 0; i < spine.size(); i += 3) canvas.draw_circle(spine[i], GLOW_RADIUS * thick, glow);
    DragonBody::draw_spine(canvas, spine, thick, color, alpha, static_cast<float>(clock_), true);
}

void ChanLong::draw_wave(engine::Canvas& canvas, engine::Vector2 origin, float t, float length, float thick,
                         engine::Color color, float face, float alpha, int segments) {
    // At least three points, which also keeps n - 1 from being zero below.
    const int n = std::max(3, segments);
    std::vector<engine::Vector2> spine;
    spine.reserve(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(n - 1);
        // The swing grows from 0.48 thicknesses at the head to 2.08 at the tail, and the time term
        // sends the wave from head to tail.
        spine.push_back(origin + engine::Vector2(-u * length * face,
                                                 1.6f * thick * (0.3f + u) *
                                                     std::sin(2.2f * static_cast<float>(PI) * u - 3.5f * t)));
    }
    DragonBody::draw_spine(canvas, spine, thick, color, alpha, t, true);
}

}  // namespace lomavia
