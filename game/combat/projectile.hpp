#pragma once
// A hero-side shot (arrows, bullets, shells, slashes, orbs): flies straight,
// strikes enemies through Combat::hit_enemy, may pierce, and may explode at
// its first contact or at the end of its range. It lies on no physics layer
// and detects the world (bit value 1) and the enemies (bit value 4). Fast
// shots sweep each step with ray casts so they never tunnel.
//
//   auto shot = std::make_unique<Projectile>();
//   shot->owner_player = hero;  shot->direction = aim;  shot->extra = {.element = Element::fire};
//   Projectile* p = FxLayer::place(std::move(shot), hero_feet - Vector2{0, 7});
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/physics/area.hpp"
#include "engine/render/sprite_frames.hpp"
#include "game/combat/hit_result.hpp"

namespace lomavia {

class Hittable;
class Player;

class Projectile : public engine::Area {
  public:
    static constexpr engine::LayerBits WORLD_LAYER = 1;
    static constexpr engine::LayerBits ENEMY_LAYER = 4;
    static constexpr float BODY_RADIUS = 3.0f;
    static constexpr float SWEEP_MIN_STEP = 4.0f;
    static constexpr int SWEEP_MAX_CASTS = 6;
    static constexpr double EXPLOSION_KNOCKBACK = 110.0;
    static constexpr std::array<std::string_view, 4> DRAWN_KINDS = {"arrow", "bullet", "shell", "slash"};
    static constexpr float ORB_FRAME = 16.0f;
    static constexpr float ORB_FPS = 12.0f;

    Projectile();

    engine::NodeRef<Player> owner_player;
    engine::Vector2 direction{1.0f, 0.0f};
    double speed = 240.0;
    double power = 1.0;
    bool pierce = false;
    double explode_radius = 0.0;
    double max_distance = 220.0;
    double knockback = 50.0;
    std::string kind = "arrow";
    engine::Color color = engine::Color::white();
    HitExtra extra;

    double distance_flown() const { return flown_; }
    bool is_done() const { return done_; }
    bool explodes() const { return explode_radius > 0.0; }
    static bool is_drawn_kind(std::string_view kind);
    // A looping orb animation from an effect sheet of 16 x 16 frames, laid
    // left to right, at 12 frames per second (built once per sheet).
    static engine::SpriteFramesPtr orb_frames(std::string_view sheet);

    void _ready() override;
    void _physics_process(double step) override;

  protected:
    void _draw(engine::Canvas& canvas) override;

  private:
    void sweep(engine::Vector2 from, engine::Vector2 to);
    bool stops_at(Hittable* enemy) const;
    void contact(engine::Node* body);
    void finish();
    bool was_hit(const Hittable* enemy) const;

    void draw_arrow(engine::Canvas& canvas) const;
    void draw_bullet(engine::Canvas& canvas) const;
    void draw_shell(engine::Canvas& canvas) const;
    void draw_slash(engine::Canvas& canvas) const;

    double flown_ = 0.0;
    std::vector<engine::NodeRef<engine::Node>> hit_;
    bool done_ = false;
};

}  // namespace lomavia
