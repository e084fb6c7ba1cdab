/*
 * Throws a single spray of particles along the direction of a hit, larger and faster for a strong
 * one, and frees itself when the particle system signals that it has finished.
 */
#include "game/combat/hit_burst.hpp"

#include "game/combat/fx_layer.hpp"

namespace lomavia {

void HitBurst::spawn(engine::Vector2 at, engine::Vector2 direction, engine::Color color, bool strong) {
    if (!FxLayer::get()) return;
    auto burst = std::make_unique<HitBurst>();
    HitBurst& b = *burst;
    b.set_amount(strong ? 12 : 7);
    b.one_shot = true;
    // All chips leave at once instead of being spread over the lifetime.
    b.explosiveness = 1.0f;
    b.lifetime = 0.35f;
    b.direction = direction.length() > 0.1f ? direction.normalized() : engine::Vector2(0.0f, -1.0f);
    b.spread = 45.0f;
    b.initial_velocity_min = 60.0f;
    b.initial_velocity_max = strong ? 150.0f : 110.0f;
    b.gravity = {0.0f, 260.0f};
    b.scale_amount_min = 1.0f;
    b.scale_amount_max = strong ? 2.2f : 1.6f;
    b.color = color;
    b.alpha_curve = {{0.0f, 1.0f}, {1.0f, 0.0f}};
    b.set_z_index(Z);
    // Starts 6 px above the given point, as y grows downward.
    FxLayer::place(std::move(burst), at + engine::Vector2(0.0f, -6.0f));
}

void HitBurst::_ready() {
    CpuParticles::_ready();
    // `lifetime` names the particles' life here, so bind through the node.
    finished.connect(static_cast<const engine::Node*>(this), [this] { queue_free(); });
}

}  // namespace lomavia
