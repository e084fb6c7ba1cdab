/*
 * Moves a hero's shot, resolves what it touches and draws it. _physics_process advances the shot
 * and calls sweep on long steps; sweep and the body_entered signal both feed contact, which
 * strikes, pierces or ends the shot. finish is the single exit for walls, spent shots and range,
 * and it carries the explosion. These paths share hit_ and done_, so a body reported by both is
 * struck once and the shot ends once. Direction, kind, colour and explosion radius must be set
 * before the shot enters the tree, because _ready builds the rotation and the orb from them.
 */
#include "game/combat/projectile.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/physics/physics_space.hpp"
#include "engine/render/animated_sprite.hpp"
#include "engine/render/texture_cache.hpp"
#include "game/actors/player.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/fx.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"

namespace lomavia {

namespace {
constexpr float FROM_BEHIND = 8.0f;
constexpr float ORB_EXPLODING_SCALE = 1.3f;
constexpr float ORB_SCALE = 0.9f;
}  // namespace

Projectile::Projectile() : Area("Projectile") {
    set_collision_layer(0);
    set_collision_mask(WORLD_LAYER | ENEMY_LAYER);
    set_shape(engine::CollisionShape::circle(BODY_RADIUS));
    // A shot fired point-blank into an enemy still meets it.
    report_initial_overlaps = true;
}

bool Projectile::is_drawn_kind(std::string_view k) {
    return std::find(DRAWN_KINDS.begin(), DRAWN_KINDS.end(), k) != DRAWN_KINDS.end();
}

// Cuts a sheet into square frames: a 64-wide texture gives 64 / 16 = 4, and a remainder narrower
// than a frame is dropped. The set is cached even when the texture fails to load, so a missing
// sheet yields an empty animation and is not tried again.
engine::SpriteFramesPtr Projectile::orb_frames(std::string_view sheet) {
    static std::map<std::string, engine::SpriteFramesPtr, std::less<>> cache;
    if (auto it = cache.find(sheet); it != cache.end()) return it->second;
    auto set = std::make_shared<engine::SpriteFrames>();
    set->add_animation("default", ORB_FPS, true);
    const std::string path = std::string(SpriteFX::DIR) + std::string(sheet) + ".png";
    if (engine::TexturePtr texture = engine::TextureCache::load(path)) {
        const int count = texture->width() / static_cast<int>(ORB_FRAME);
        for (int i = 0; i < count; ++i)
            set->add_frame("default", texture,
                           engine::Rect2(static_cast<float>(i) * ORB_FRAME, 0.0f, ORB_FRAME, ORB_FRAME));
    }
    cache.emplace(std::string(sheet), set);
    return set;
}

void Projectile::_ready() {
    rotation = direction.angle();
    body_entered.connect(this, [this](engine::NodeRef<engine::Node> body) {
        if (engine::Node* node = body.get()) contact(node);
    });
    // The drawn kinds are painted by _draw and need no child; every other kind gets an orb sprite.
    if (is_drawn_kind(kind)) return;
    const bool fire = extra.element == Element::fire;
    auto orb = std::make_unique<engine::AnimatedSprite>("Orb");
    orb->sprite_frames = orb_frames(fire ? "proj_fireball" : "proj_energy");
    const float s = explodes() ? ORB_EXPLODING_SCALE : ORB_SCALE;
    orb->scale = {s, s};
    if (!fire) orb->modulate = color.lighten(0.2f);  // the fire orb keeps its own colours
    add_child(std::move(orb))->play("default");
}

void Projectile::_physics_process(double step_time) {
    if (done_) return;
    const float step = static_cast<float>(speed * step_time);
    const engine::Vector2 from = get_global_position();
    // direction must have length 1: the position moves by direction * step while flown_ grows by
    // step alone, so a longer vector would outrun max_distance.
    const engine::Vector2 to = from + direction * step;
    set_global_position(to);
    flown_ += step;
    // At 60 steps a second a speed of 600 moves 10 per step and is swept, while 120 moves 2 and
    // relies on the overlap signal alone.
    if (step > SWEEP_MIN_STEP) sweep(from, to);
    if (!done_ && flown_ >= max_distance) finish();
}

// hit_ holds nodes while callers hold Hittable pointers, so each node is cast before comparing;
// references whose node is gone are skipped.
bool Projectile::was_hit(const Hittable* enemy) const {
    return std::any_of(hit_.begin(), hit_.end(), [enemy](const auto& ref) {
        return ref.get() && dynamic_cast<Hittable*>(ref.get()) == enemy;
    });
}

// Tells sweep whether the shot ends at this body: a null enemy means a wall, and an explosive shot
// stops even if it pierces.
bool Projectile::stops_at(Hittable* enemy) const {
    return !enemy || !pierce || explodes();
}

// Walks the step's path body by body, adding each one met to exclude so that the next ray finds
// the one behind it. With two living enemies on the line, a piercing shot strikes both in one step
// and a third cast finds nothing.
void Projectile::sweep(engine::Vector2 from, engine::Vector2 to) {
    engine::PhysicsSpace* space = engine::PhysicsSpace::find_for(this);
    if (!space) return;
    std::vector<engine::Node*> exclude;
    for (const auto& ref : hit_)
        if (engine::Node* n = ref.get()) exclude.push_back(n);
    for (int cast = 0; cast < SWEEP_MAX_CASTS && !done_; ++cast) {
        auto hit = space->ray_cast(from, to, WORLD_LAYER | ENEMY_LAYER, exclude);
        if (!hit) break;
        engine::Node* body = hit->collider.get();
        if (!body) break;
        exclude.push_back(body);
        // Moves back to the impact point first, because contact and finish place damage and
        // effects at the current position.
        if (stops_at(dynamic_cast<Hittable*>(body))) set_global_position(hit->point);
        contact(body);
        // A dead enemy leaves the shot flying although stops_at said stop, so the end of the step
        // is restored.
        if (!done_) set_global_position(to);
    }
}

void Projectile::contact(engine::Node* body) {
    if (done_) return;
    auto* enemy = dynamic_cast<Hittable*>(body);
    if (!enemy) {
        finish();  // a wall or a tile
        return;
    }
    if (was_hit(enemy) || !enemy->is_alive()) return;
    hit_.push_back(body->ref());
    if (explodes()) {
        finish();  // the explosion does the damage
        return;
    }
    const engine::Vector2 at = get_global_position();
    Combat::hit_enemy(owner_player.get(), enemy, power, knockback, at - direction * FROM_BEHIND, extra);
    FX::spawn(at, "spark", 8.0f, color, 0.15, direction.angle());
    SpriteFX::spawn(at, "spark", 0.55f, 0.0f, color.lighten(0.4f), 1.6f);
    if (!pierce) finish();
}

void Projectile::finish() {
    if (done_) return;
    // Set before the blast, so a contact or finish call that arrives while damage is dealt returns
    // at once.
    done_ = true;
    if (explodes()) {
        const engine::Vector2 at = get_global_position();
        const auto r = static_cast<float>(explode_radius);
        FX::spawn(at, "ring", r, color, 0.35);
        SpriteFX::spawn(at - engine::Vector2{0.0f, 6.0f}, "explosion", r / 16.0f);
        game().shake(2.5);
        for (Hittable* enemy : Combat::enemies_in_radius(get_tree(), at, r))
            Combat::hit_enemy(owner_player.get(), enemy, power, EXPLOSION_KNOCKBACK, at, extra);
    }
    queue_free();
}

// ---- drawing, in the shot's own frame (pointing along +x) -----------------

void Projectile::_draw(engine::Canvas& canvas) {
    // The names must match DRAWN_KINDS: a kind listed there without a branch here would be
    // invisible, as _ready gives it no orb.
    if (kind == "arrow")
        draw_arrow(canvas);
    else if (kind == "bullet")
        draw_bullet(canvas);
    else if (kind == "shell")
        draw_shell(canvas);
    else if (kind == "slash")
        draw_slash(canvas);
}

void Projectile::draw_arrow(engine::Canvas& canvas) const {
    if (pierce) canvas.draw_line({-14.0f, 0.0f}, {-7.0f, 0.0f}, color.with_alpha(color.a * 0.5f), 2.0f);
    canvas.draw_line({-7.0f, 0.0f}, {4.0f, 0.0f}, engine::Color(0.55f, 0.38f, 0.2f));
    canvas.draw_triangle({6.0f, 0.0f}, {3.0f, -2.0f}, {3.0f, 2.0f}, color);
    canvas.draw_line({-7.0f, -1.5f}, {-5.0f, 0.0f}, engine::Color::white());
    canvas.draw_line({-7.0f, 1.5f}, {-5.0f, 0.0f}, engine::Color::white());
}

void Projectile::draw_bullet(engine::Canvas& canvas) const {
    canvas.draw_line({-12.0f, 0.0f}, {-2.0f, 0.0f}, color.with_alpha(0.35f), 2.0f);
    canvas.draw_line({-6.0f, 0.0f}, {3.0f, 0.0f}, color.lighten(0.3f), 1.5f);
    canvas.draw_circle({3.0f, 0.0f}, 1.3f, engine::Color(1.0f, 1.0f, 0.9f));
}

void Projectile::draw_shell(engine::Canvas& canvas) const {
    canvas.draw_circle({-4.0f, 0.0f}, 2.6f, engine::Color(0.6f, 0.6f, 0.6f, 0.35f));
    canvas.draw_circle({0.0f, 0.0f}, 3.6f, engine::Color(0.15f, 0.13f, 0.12f));
    canvas.draw_circle({0.8f, -1.0f}, 1.4f, color);
    canvas.draw_line({-3.2f, -1.6f}, {-5.2f, -3.0f}, engine::Color(1.0f, 0.6f, 0.15f), 1.0f);
}

void Projectile::draw_slash(engine::Canvas& canvas) const {
    std::vector<engine::Vector2> arc;
    for (int i = 0; i < 9; ++i) {
        // Nine points sweep from -1.1 to 1.1 radians: i = 0 gives -1.1, i = 4 gives 0 (straight
        // ahead) and i = 8 gives 1.1.
        const float a = -1.1f + 2.2f * static_cast<float>(i) / 8.0f;
        arc.push_back(engine::Vector2::from_angle(a) * 7.0f);
    }
    canvas.draw_polyline(arc, color.with_alpha(0.4f), 4.0f);
    canvas.draw_polyline(arc, color.lighten(0.4f), 1.5f);
}

}  // namespace lomavia
