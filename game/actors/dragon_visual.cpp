#include "game/actors/dragon_visual.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "game/actors/dragon_body.hpp"

namespace lomavia {

namespace {
constexpr float PI = std::numbers::pi_v<float>;
}

void DragonVisual::_ready() {
    set_z_index(1);  // over the other actors of the map
    recorded_ = get_global_position();
    trail_.assign(TRAIL, recorded_);
}

void DragonVisual::_process(double delta) {
    advance_timers(delta);
    const engine::Vector2 here = get_global_position();
    if (here.distance_to(recorded_) > RECORD_STEP) {
        trail_.insert(trail_.begin(), here);
        trail_.resize(TRAIL);
        recorded_ = here;
    }
    queue_redraw();
}

std::vector<engine::Vector2> DragonVisual::spine() const {
    const float t = static_cast<float>(clock_);
    const float f = facing.x >= 0.0f ? 1.0f : -1.0f;
    const float s = static_cast<float>(std::clamp(swing_timer_ / SWING_TIME, 0.0, 1.0));
    const float hover = 3.0f * std::sin(2.4f * t);
    const engine::Vector2 lunge = facing.normalized() * (8.0f * std::sin(PI * s));
    const engine::Vector2 here = get_global_position();
    std::vector<engine::Vector2> points;
    points.reserve(SEGMENTS);
    points.push_back(engine::Vector2(0.0f, -26.0f + hover) + lunge);
    for (int i = 1; i < SEGMENTS; ++i) {
        const float u = static_cast<float>(i) / static_cast<float>(SEGMENTS - 1);
        const engine::Vector2 p = trail_[static_cast<size_t>(std::min(3 * i, TRAIL - 1))] - here;
        const engine::Vector2 idle(
            -96.0f * f * u, -20.0f + 16.0f * (0.3f + u) * std::sin(2.4f * PI * u - 2.5f * t) + 10.0f * u);
        const engine::Vector2 point =
            p.length() < 10.0f ? idle
                               : p + engine::Vector2(0.0f, -18.0f + 5.0f * std::sin(9.0f * u + 4.0f * t));
        points.push_back(point + (idle - point) * 0.35f);
    }
    return points;
}

engine::Color DragonVisual::body_tone() const {
    if (flash_timer_ > 0.0) return engine::Color::white();
    engine::Color c(BODY_COLOR.r * tint.r, BODY_COLOR.g * tint.g, BODY_COLOR.b * tint.b, 1.0f);
    if (windup_) c = c.lerp(engine::Color(1.0f, 0.75f, 0.6f), 0.45f);
    return c;
}

void DragonVisual::_draw(engine::Canvas& canvas) {
    canvas.draw_ellipse({0.0f, 6.0f}, {34.0f, 9.0f}, engine::Color(0.0f, 0.0f, 0.0f, 0.3f), 20);
    const std::vector<engine::Vector2> points = spine();
    DragonBody::draw_spine(canvas, points, THICK, body_tone(), dead ? 0.6f : 1.0f, static_cast<float>(clock_),
                           true);
    if (!windup_) return;
    const float pulse = 0.5f + 0.5f * std::sin(30.0f * static_cast<float>(clock_));
    canvas.draw_circle_outline(points.front(), 30.0f, 32,
                               engine::Color(0.5f, 0.8f, 1.0f, 0.4f + 0.6f * pulse), 2.0f);
}

}  // namespace lomavia
