/*
 * Scatters cloud and ray sprites at random points of the bounds when the node enters the tree,
 * then animates them every frame. Clouds are moved by the wind and put back on the far side once
 * they have left the map; rays stay where they are and only their opacity changes. The bounds and
 * the two counts are read in _ready, so they must be set before that. Scales, places and phases
 * come from the global generator.
 */
#include "game/world/ambience.hpp"

#include <cmath>
#include <numbers>

#include "engine/core/rng.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture_cache.hpp"

namespace lomavia {

engine::Vector2 Ambience::random_point() const {
    engine::Rng& rng = engine::global_rng();
    const float x = static_cast<float>(rng.randf_range(bounds.position.x, bounds.end().x));
    const float y = static_cast<float>(rng.randf_range(bounds.position.y, bounds.end().y));
    return {x, y};
}

void Ambience::_ready() {
    set_z_index(Z);
    engine::Rng& rng = engine::global_rng();
    const engine::TexturePtr cloud = engine::TextureCache::load(CLOUD_PICTURE);
    for (int i = 0; i < clouds; ++i) {
        auto sprite = std::make_unique<engine::Sprite>("Cloud");
        sprite->texture = cloud;
        const float s = static_cast<float>(rng.randf_range(1.8, 2.6));
        sprite->scale = {s, s};
        sprite->modulate = CLOUD_TINT;
        sprite->position = random_point();
        clouds_.push_back(add_child(std::move(sprite)));
    }
    const engine::TexturePtr ray = engine::TextureCache::load(RAY_PICTURE);
    for (int i = 0; i < rays; ++i) {
        auto sprite = std::make_unique<engine::Sprite>("Ray");
        sprite->texture = ray;
        sprite->blend_mode = engine::BlendMode::additive;
        const float s = static_cast<float>(rng.randf_range(1.2, 1.8));
        sprite->scale = {s, s};
        sprite->position = random_point();
        // A random start angle for each ray keeps them from brightening and fading in step.
        const float phase = static_cast<float>(rng.randf_range(0.0, 2.0 * std::numbers::pi));
        rays_.push_back({add_child(std::move(sprite)), phase});
    }
}

void Ambience::drift_cloud(engine::Sprite& cloud, float dt) const {
    cloud.position += wind * dt;
    // The margin lets a cloud leave fully before it jumps. With bounds from 0 to 800 it passes 950
    // and returns at -150, at a new random height so it does not retrace its path.
    if (cloud.position.x > bounds.end().x + CLOUD_WRAP_X) {
        cloud.position.x = bounds.position.x - CLOUD_WRAP_X;
        cloud.position.y =
            static_cast<float>(engine::global_rng().randf_range(bounds.position.y, bounds.end().y));
    }
    if (cloud.position.y > bounds.end().y + CLOUD_WRAP_Y) cloud.position.y = bounds.position.y - CLOUD_WRAP_Y;
}

void Ambience::_process(double delta) {
    clock_ += delta;
    for (const auto& ref : clouds_) {
        if (engine::Sprite* cloud = ref.get()) drift_cloud(*cloud, static_cast<float>(delta));
    }
    for (const Ray& ray : rays_) {
        engine::Sprite* sprite = ray.sprite.get();
        if (!sprite) continue;
        // The opacity swings between 0.03 and 0.17, one cycle taking about 10.5 s.
        const float alpha = 0.1f + 0.07f * std::sin(0.6f * static_cast<float>(clock_) + ray.phase);
        sprite->modulate = RAY_TINT.with_alpha(alpha);
    }
}

}  // namespace lomavia
