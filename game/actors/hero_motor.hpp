#pragma once
// The hero's clock and body: what it does every frame and at every fixed
// step, which input actions it reads and when it ignores them, how it walks
// (by keys or stick, toward a tapped point, or to an NPC to talk), how it
// dashes, how it picks, cycles and drops its target, and how its camera
// follows it (zoom, limits, smoothing, shake). It also makes the hero's
// figure, mount sprite, weapon sparkle and ambient particles, and sets the
// figure's look from the class, gear and advancement.
//
// A child node of the Player it moves. What other parts of the hero do for
// the actions (attacks, skills, potions, talking, fishing, the mount) they
// plug in through `hooks`.
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.hpp"
#include "engine/core/node_ref.hpp"
#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"

namespace engine {
class AnimatedSprite;
class Camera2D;
class CpuParticles;
}  // namespace engine

namespace lomavia {

class Aura;
class ChibiVisual;
class Player;

struct ClassHat {
    std::string_view class_id;
    std::string_view hat;
};

class HeroMotor : public engine::Node {
  public:
    static constexpr float TARGET_RANGE = 170.0f;
    static constexpr float TARGET_DROP = 1.6f * TARGET_RANGE;  // 272 px
    static constexpr double DASH_TIME = 0.16;
    static constexpr double SKILL_DASH_TIME = 0.2;
    static constexpr float DASH_DISTANCE = 44.0f;
    static constexpr double DASH_COOLDOWN = 0.5;
    static constexpr double DASH_STAMINA = 20.0;
    static constexpr double OUT_OF_COMBAT_DELAY = 3.0;
    static constexpr float INTERACT_RANGE = 28.0f;  // of an NPC
    static constexpr float TAP_ENEMY_RANGE = 22.0f;
    static constexpr float TAP_NPC_RANGE = 20.0f;
    static constexpr float ARRIVED = 4.0f;
    static constexpr double STUCK_TIME = 0.3;
    static constexpr float KNOCK_DECAY = 700.0f;  // px/s per second
    static constexpr float SHAKE_DECAY = 18.0f;   // per second
    static constexpr float MOVING_SPEED = 5.0f;   // px/s, for the walking animation
    static constexpr float ZOOM_STEP = 0.25f;
    static constexpr double ZOOM_TIME = 0.12;
    static constexpr float CAMERA_SMOOTHING = 9.0f;
    static constexpr float MOUNT_RAISE = 11.0f;
    static const std::array<ClassHat, 9> CLASS_HATS;

    HeroMotor() : Node("HeroMotor") {}

    // What the rest of the hero does for the actions; every one may be empty.
    struct Hooks {
        std::function<void(engine::Node* npc)> talk;            // an NPC's interact
        std::function<bool()> fishing;                          // a line is out
        std::function<bool(engine::Vector2 hero)> try_fishing;  // water near: start and say so
        std::function<void()> switch_class;                     // default: the next playable class
        std::function<void(bool mana)> drink;
        std::function<void(int slot)> cast;  // loadout slot 0..4
        std::function<void()> ultimate;
        std::function<void()> soul_skill;
        std::function<void()> basic_attack;  // while "attack" is held
        std::function<void()> toggle_mount;
        std::function<void(double step)> fixed_tick;   // item effects, class checks, buffs
        std::function<void(double delta)> frame_tick;  // food, revival, combo, potions
        // At every step of a skill's dash: strikes and returns the enemies
        // struck now, given those this dash struck before.
        std::function<std::vector<engine::Node*>(std::string_view skill,
                                                 const std::vector<engine::Node*>& struck)>
            dash_strike;
        std::function<bool(engine::Node* enemy)> enemy_alive;    // default: its Hittable answer
        std::function<float(engine::Node* enemy)> enemy_radius;  // default: its hit radius, else 8 px
    };
    Hooks hooks;

    // ---- live state read by others --------------------------------------
    engine::Vector2 facing{0.0f, 1.0f};
    double attack_timer = 0.0;
    double potion_timer = 0.0;
    double invulnerable = 0.0;
    double combat_timer = 99.0;
    engine::Vector2 knock_velocity;
    float shake_strength = 0.0f;

    // ---- movement ------------------------------------------------------------
    void walk_to(engine::Vector2 point);
    void cancel_walk();
    bool walking() const { return walk_target_.has_value(); }
    // The walk target, or the infinite point while not walking.
    engine::Vector2 move_target() const;
    engine::Node* nearest_npc() const;
    void try_dash(engine::Vector2 direction);
    // A dash of any kind: plain (empty skill), a skill's strike or a soul dash.
    void start_dash(engine::Vector2 direction, std::string_view skill = {}, float distance = DASH_DISTANCE);
    bool dashing() const { return dash_left_ > 0.0; }
    double dash_cooldown() const { return dash_cooldown_; }
    bool in_combat() const { return combat_timer < OUT_OF_COMBAT_DELAY; }
    void mark_combat() { combat_timer = 0.0; }

    // ---- targeting -----------------------------------------------------------
    // Before an attack or cast: keeps a valid target within range, else the nearest.
    engine::Node* acquire_target();
    void cycle_target();
    // From 7 px above the hero to 4 px above the target, else the facing.
    engine::Vector2 aim_direction() const;
    // Living enemies within the range plus their radius, nearest first.
    std::vector<engine::Node*> enemies_near(float range) const;

    // ---- camera and look -------------------------------------------------------
    static double zoom_level();
    void set_camera_limits(float left, float top, float right, float bottom);
    void set_ambient(std::optional<engine::Color> color);
    void crit_punch();
    void zoom_by(int steps);
    void apply_look();
    void apply_look_colors();
    static std::string_view class_hat(std::string_view class_id);
    // The weapon the figure holds: the chosen school's (the gun schools), else the class's.
    std::string_view figure_weapon() const;

    Player* hero() const;
    ChibiVisual* figure() const { return figure_.get(); }
    engine::Camera2D* camera() const { return camera_.get(); }
    engine::CpuParticles* sparkle() const;
    engine::CpuParticles* ambient() const;
    engine::AnimatedSprite* mount_sprite() const { return mount_.get(); }
    // The figure's height and the mount sprite follow `mounted` now.
    void show_mount();
    // The rarity aura: the ground layer under the figure, the other over it.
    Aura* aura(bool front) const { return front ? aura_front_.get() : aura_back_.get(); }

    // The two steps; the node runs them itself.
    void frame_step(double delta);
    void physics_step(double step);

    void _ready() override;
    void _process(double delta) override { frame_step(delta); }
    void _physics_process(double step) override { physics_step(step); }
    void _unhandled_input(engine::InputEvent& event) override;

  private:
    void make_scene_parts(Player& hero);
    void tick_frame_records(Player& hero, double delta);
    void tick_timers(Player& hero, double step);
    bool handle_actions(Player& hero, engine::Vector2 move);
    void switch_class(Player& hero);
    engine::Vector2 walk_step(Player& hero);
    void talk_to_remembered();
    void move_body(Player& hero, engine::Vector2 move, double step);
    void check_stuck(Player& hero, double step);
    void steer_figure(Player& hero);
    void validate_target(Player& hero);
    void dash_presentation(engine::Vector2 at);
    double move_speed(const Player& hero) const;
    bool enemy_alive(engine::Node* enemy) const;
    float enemy_radius(engine::Node* enemy) const;

    engine::NodeRef<ChibiVisual> figure_;
    engine::NodeRef<engine::Camera2D> camera_;
    engine::NodeRef<engine::Node> sparkle_;  // CpuParticles hides Node::lifetime
    engine::NodeRef<engine::Node> ambient_;
    engine::NodeRef<engine::AnimatedSprite> mount_;
    engine::NodeRef<Aura> aura_back_;
    engine::NodeRef<Aura> aura_front_;

    std::optional<engine::Vector2> walk_target_;
    engine::NodeRef<engine::Node> walk_npc_;
    double stuck_ = 0.0;
    engine::Vector2 dash_direction_;
    float dash_speed_ = 0.0f;
    double dash_left_ = 0.0;
    double dash_cooldown_ = 0.0;
    std::string dash_skill_;
    std::vector<engine::NodeRef<engine::Node>> dash_struck_;
    float zoom_ = 3.0f;
    bool parts_made_ = false;
};

}  // namespace lomavia
