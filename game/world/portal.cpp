/*
 * Runs a map exit as a sensor and draws its glow. Entering the tree restarts the age and _process
 * advances it; the contact handler reads it as an arming delay and _draw as the animation clock. A
 * contact that passes the checks hands the stored target names to the game.
 */
#include "game/world/portal.hpp"

#include <cmath>
#include <numbers>

#include "game/actors/player.hpp"
#include "game/core/game.hpp"

namespace lomavia {

namespace {
constexpr engine::Color GLOW{0.45f, 0.65f, 1.0f};
constexpr engine::Color SWIRL{0.8f, 0.9f, 1.0f, 0.85f};
constexpr engine::Color MOTE{0.8f, 0.9f, 1.0f};
}  // namespace

Portal::Portal() : Area("Portal") {
    set_collision_layer(0);
    set_collision_mask(HERO_LAYER);
    set_shape(engine::CollisionShape::box({HALF_SIZE, HALF_SIZE}));
}

void Portal::_enter_tree() {
    Area::_enter_tree();
    add_to_group("nameplate");
    add_to_group("portals");
    age_ = 0.0;
    // The flag outlives a tree exit, so re-entry does not connect the handler a second time.
    if (!connected_) {
        connected_ = true;
        body_entered.connect(this, &Portal::on_body_entered);
    }
}

void Portal::_process(double delta) {
    age_ += delta;
    queue_redraw();
}

void Portal::on_body_entered(engine::NodeRef<engine::Node> body) {
    if (age_ <= ARM_TIME) return;
    auto* hero = dynamic_cast<Player*>(body.get());
    if (!hero || !hero->is_alive()) return;
    game().change_map(target_map, target_portal);
}

void Portal::_draw(engine::Canvas& canvas) {
    const float t = static_cast<float>(age_);
    canvas.push();
    canvas.scale({1.0f, 0.5f});
    canvas.draw_circle({}, 13.0f, GLOW.with_alpha(0.18f));
    canvas.draw_circle({}, 9.0f, GLOW.with_alpha(0.25f));
    for (int i = 0; i < 3; ++i) {
        const float start = 3.0f * t + 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / 3.0f;
        canvas.draw_arc({}, 6.0f + 2.5f * static_cast<float>(i), start, start + 2.2f, 9, SWIRL, 1.5f);
    }
    canvas.pop();
    for (int i = 0; i < 5; ++i) {
        const float raw = 0.8f * t + 0.2f * static_cast<float>(i);
        // The fraction makes each mote loop: at age 2, mote 1 has raw 1.8 and phase 0.8, so it is
        // 17.6 px up at alpha 0.2.
        const float phase = raw - std::floor(raw);
        const float x = 7.0f * std::sin(2.3f * static_cast<float>(i));
        canvas.draw_rect(engine::Rect2(x, -22.0f * phase, 1.0f, 2.0f), MOTE.with_alpha(1.0f - phase));
    }
}

}  // namespace lomavia
