/*
 * Runs a delayed area attack on one spot and draws its warning and aftermath. _process keeps the
 * schedule and calls strike, which deals damage through Combat and picks the feedback by ticks.
 * _draw reads the same clock_ and strikes_ to show a filling circle before the first strike and
 * rain streaks after it.
 */
#include "game/combat/skill_zone.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/rng.hpp"
#include "game/actors/player.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/fx.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"

namespace lomavia {

void SkillZone::_process(double delta) {
    // Negative means not scheduled yet; reading delay here lets the caller set it after
    // construction.
    if (next_due_ < 0.0) next_due_ = delay;
    clock_ += delta;
    // A long frame makes every strike that fell due.
    while (strikes_ < ticks && clock_ >= next_due_) {
        // With the defaults, strikes fall due at 0.4, 0.65, 0.9, 1.15 and 1.4; a frame that jumps
        // from 0.35 to 0.95 makes three.
        strike();
        ++strikes_;
        next_due_ += interval;
    }
    if (strikes_ >= ticks && clock_ >= next_due_) queue_free();
    queue_redraw();
}

void SkillZone::strike() {
    // Zero leaves any slow already set in extra.
    if (slow > 0.0) extra.slow = slow;
    const engine::Vector2 at = get_global_position();
    for (Hittable* enemy : Combat::enemies_in_radius(get_tree(), at, radius))
        Combat::hit_enemy(owner_player.get(), enemy, power, STRIKE_KNOCKBACK, at, extra);
    if (ticks == 1)
        impact_feedback(at);
    else
        rain_feedback(at);
}

void SkillZone::impact_feedback(engine::Vector2 at) {
    FX::spawn(at, "ring", radius * 1.2f, color, 0.5);
    SpriteFX::spawn(at - engine::Vector2{0.0f, 10.0f}, "explosion", radius / 15.0f);
    game().shake(5.0);
    game().hitstop(0.08);
}

void SkillZone::rain_feedback(engine::Vector2 at) {
    engine::Rng& rng = engine::global_rng();
    const double half = radius / 2.0;
    // Each axis strays by at most half the radius, so even a corner, about 0.71 of the radius out,
    // is inside the zone.
    const engine::Vector2 spot = at + engine::Vector2{static_cast<float>(rng.randf_range(-half, half)),
                                                      static_cast<float>(rng.randf_range(-half, half))};
    FX::spawn(spot, "spark", 10.0f, color, 0.2);
    const auto turn = static_cast<float>(rng.randf_range(0.0, 2.0 * std::numbers::pi));
    SpriteFX::spawn(spot, "claw", 0.6f, turn, color.lighten(0.3f), 1.5f);
    game().shake(0.8);
}

void SkillZone::_draw(engine::Canvas& canvas) {
    canvas.draw_circle({}, radius, color.with_alpha(0.12f));
    canvas.draw_circle_outline({}, radius, 32, color.with_alpha(0.7f));
    // Keeps a zero delay from dividing by zero.
    const double due = delay > 0.0 ? delay : 1e-9;
    if (strikes_ == 0) {
        const auto grown = static_cast<float>(std::min(1.0, clock_ / due));
        canvas.draw_circle({}, radius * grown, color.with_alpha(0.2f));
        if (ticks == 1) {
            const float h = ORB_DROP_HEIGHT * (1.0f - grown);
            // Falls on a slant to the centre: half grown gives h = 60 and the orb at (24, -60).
            const engine::Vector2 orb{0.4f * h, -h};
            canvas.draw_circle(orb, 6.0f, color);
            canvas.draw_circle(orb, 3.0f, engine::Color::white());
        }
        return;
    }
    if (ticks <= 1) return;
    // Drawing-only randomness: its own generator keeps the game's draws untouched.
    static engine::Rng streaks(0x5eed);
    for (int i = 0; i < RAIN_STREAKS; ++i) {
        const double a = streaks.randf_range(0.0, 2.0 * std::numbers::pi);
        // The square root spreads the streaks evenly over the area; a plain random factor would
        // crowd them at the centre.
        const double d = radius * std::sqrt(streaks.randf());
        const engine::Vector2 p = engine::Vector2::from_angle(static_cast<float>(a)) * static_cast<float>(d);
        canvas.draw_line(p + engine::Vector2{-3.0f, -12.0f}, p, color.with_alpha(0.9f));
    }
}

}  // namespace lomavia
