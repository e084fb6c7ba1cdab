/*
 * Flies a bolt straight ahead, one physics step at a time, until it reaches the hero's body point
 * or runs out of range. Everything taken from the shooter is set before the bolt is placed, since
 * _ready reads the direction and element once to turn it and choose its look. A hit is resolved
 * with the shooter's stats and passed to the hero's combat hooks; either ending leaves a small
 * effect and frees the bolt.
 */
#include "game/combat/enemy_projectile.hpp"

#include "engine/render/animated_sprite.hpp"
#include "game/actors/player.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/fx_layer.hpp"
#include "game/combat/hero_combat_hooks.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/projectile.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"

namespace lomavia {

namespace {
constexpr engine::Color NO_ELEMENT_TINT{1.0f, 0.45f, 0.6f};
// Pixels back along the flight that the hero is told the hit came from, since the bolt's own point
// may lie right on the hero.
constexpr float FROM_BEHIND = 10.0f;
}  // namespace

EnemyProjectile* EnemyProjectile::fire(Hittable* from, engine::Vector2 at, engine::Vector2 dir,
                                       double shot_speed, double shot_power, double distance) {
    if (!FxLayer::get()) return nullptr;
    // A zero dir leaves the default direction (1, 0), so the bolt still flies, to the right.
    auto bolt = std::make_unique<EnemyProjectile>();
    // A unit vector, so the speed is what the attack asked for.
    if (dir.length_squared() > 0.0f) bolt->direction = dir.normalized();
    bolt->speed = shot_speed;
    bolt->power = shot_power;
    bolt->max_distance = distance;
    if (from) {
        bolt->element = from->attack_element();
        // A first copy, so stats() has real values even if the shooter is gone before it is ever
        // called.
        bolt->last_stats_ = from->hit_stats();
        if (auto* node = dynamic_cast<engine::Node*>(from)) bolt->source = node->ref();
    }
    return FxLayer::place(std::move(bolt), at);
}

const StatBlock& EnemyProjectile::stats() {
    // The block is read through the live enemy; holding its address would
    // outlive an enemy freed while the bolt is still in flight.
    if (auto* enemy = dynamic_cast<Hittable*>(source.get())) last_stats_ = enemy->hit_stats();
    return last_stats_;
}

void EnemyProjectile::_ready() {
    set_z_index(Z);
    rotation = direction.angle();
    // Fire has its own sheet and stays untinted; the other elements share one sheet and differ by
    // tint.
    const bool fire_bolt = element == Element::fire;
    auto orb = std::make_unique<engine::AnimatedSprite>("Orb");
    orb->sprite_frames = Projectile::orb_frames(fire_bolt ? "proj_fireball" : "proj_energy");
    if (!fire_bolt) orb->modulate = Hittable::element_color(element).value_or(NO_ELEMENT_TINT).lighten(0.1f);
    add_child(std::move(orb))->play("default");
}

void EnemyProjectile::_physics_process(double step_time) {
    // A bolt already spent must not move or strike again while it waits to be deleted.
    if (is_queued_for_deletion()) return;
    // At the default speed of 150, a step of 1/60 s moves 2.5 px, so the default range of 240 px
    // takes 96 steps.
    const auto step = static_cast<float>(speed * step_time);
    const engine::Vector2 at = get_global_position() + direction * step;
    set_global_position(at);
    flown_ += step;
    Player* hero = game().player.get();
    // Tested before the range, so a bolt reaching the hero on its last step still strikes.
    if (hero && hero->is_alive() &&
        at.distance_to(hero->get_global_position() - engine::Vector2{0.0f, BODY_HEIGHT}) <= HIT_RADIUS) {
        const HitResult result = Combat::resolve(stats(), hero->stats, power, DamageType::magic, element);
        if (auto* hooks = dynamic_cast<HeroCombatHooks*>(hero))
            hooks->receive_attack(result, at - direction * FROM_BEHIND);
        // The bolt is used up whatever the result was, a dodge included.
        SpriteFX::spawn(at, "spark", 0.6f);
        queue_free();
    } else if (flown_ >= max_distance) {
        SpriteFX::spawn(at, "smoke", 0.4f, 0.0f, engine::Color(1.0f, 1.0f, 1.0f, 0.6f));
        queue_free();
    }
}

}  // namespace lomavia
