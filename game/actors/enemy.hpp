#pragma once
// A monster or boss on a map: a character body built from an enemy type
// record, scaled to a level, sometimes promoted to an elite, and driven by
// a small state machine at the fixed rate. It idles and wanders round its
// spawn point, chases the hero within its aggro distance, winds up and
// performs the attacks of its cycle, gives up beyond its leash and walks
// home healing. Types that flee (the treasure runner) run from the hero
// instead and escape when their time is up. At zero health it dies once:
// loot as pickups, experience and skill points to the hero, the kill event,
// and either a respawn after the type's time or its end a second later.
//
//   auto e = Enemy::create("wolf", at, 17);   // level 17, strength 1.0
//   e->respawns = false;                      // further fields before it enters the map
//   map.actors->add_child(std::move(e));      // set-up runs here
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/core/scene_tree_timer.hpp"
#include "engine/physics/character_body.hpp"
#include "engine/render/color.hpp"
#include "game/actors/nameplate_source.hpp"
#include "game/combat/hittable.hpp"
#include "game/data/element.hpp"
#include "game/data/enemy_type_record.hpp"
#include "game/data/stat_block.hpp"

namespace lomavia {

class ChibiVisual;
class EnemyBar;
class FX;
class Player;

class Enemy : public engine::CharacterBody, public Hittable, public NameplateSource {
  public:
    enum class State { IDLE, WANDER, CHASE, WINDUP, CHARGE, RECOVER, RETURN, DEAD };

    static constexpr double CHARGE_SPEED = 250.0;
    static constexpr double CHARGE_TIME = 0.38;
    static constexpr double CHARGE_START_RANGE = 95.0;
    static constexpr double LEVEL_GROWTH = 1.05;
    static constexpr double ELITE_CHANCE = 0.06;
    static constexpr double FLEE_TIME = 45.0;
    static constexpr double FLEE_RANGE = 150.0;
    static constexpr double RAGE_BELOW = 0.4;
    static constexpr engine::LayerBits LAYER = 4;
    static constexpr engine::LayerBits MASK = 1 | 4;
    static constexpr engine::Color ELITE_TINT{1.35f, 1.15f, 0.55f};
    static constexpr engine::Color RAGE_BODY{0.85f, 0.12f, 0.18f};
    static constexpr engine::Color RAGE_TINT{1.5f, 0.65f, 0.6f};
    static constexpr engine::Color PLATE_COLOR{1.0f, 0.45f, 0.4f};
    static constexpr std::string_view ELITE_PREFIX = "[Tinh Anh] ";

    explicit Enemy(std::string name = "Enemy");
    ~Enemy() override;

    // An enemy of a type at a point, not yet in the scene.
    static std::unique_ptr<Enemy> create(std::string_view id, engine::Vector2 at, int at_level = 0,
                                         double mult = 1.0);

    // ---- fields ---------------------------------------------------------
    std::string type_id = "slime";
    EnemyTypeRecord data;  // own copy, read on entering the scene
    std::string display_name;
    int level = 1;
    StatBlock stats;
    double max_hp = 1.0;
    double hp = 1.0;
    engine::Vector2 spawn_point;
    bool is_boss = false;
    int level_override = 0;
    double power_mult = 1.0;
    bool respawns = true;
    bool always_aggro = false;
    bool sealed = false;
    bool elite = false;
    double flee_time = FLEE_TIME;

    double scale_factor() const { return data.scale_factor(level_override, power_mult); }
    // ---- as a target of hero-side hits -----------------------------------
    bool is_alive() const override { return state_ != State::DEAD; }
    const StatBlock& hit_stats() const override { return stats; }
    engine::Vector2 hit_position() const override { return get_global_position(); }
    // 6 × the type's size: area queries reach this far beyond their radius.
    float hit_radius() const override { return static_cast<float>(hit_radius_); }
    std::optional<engine::Color> type_color() const override;
    Element attack_element() const override { return data.element; }
    double hit_health() const override { return hp; }
    double hit_max_health() const override { return max_hp; }
    bool hit_is_boss() const override { return is_boss; }
    // Feedback, damage, knockback, stun, slow, rage and death; a dodged or
    // sealed hit only wakes the enemy.
    void take_hit(const HitResult& result, engine::Vector2 knockback, const HitExtra& extra,
                  Element element) override;

    bool is_enraged() const { return enraged_; }
    State state() const { return state_; }
    double state_time() const { return state_time_; }
    double attack_cooldown() const { return cooldown_; }
    size_t attack_counter() const { return attack_counter_; }
    AttackKind next_attack() const { return data.attack_at(attack_counter_, enraged_); }
    engine::Vector2 knockback_velocity() const { return knockback_; }
    double stun_left() const { return stun_left_; }
    double slow_left() const { return slow_left_; }
    ChibiVisual* figure() const { return figure_.get(); }
    engine::SceneTreeTimer* respawn_timer() const { return respawn_timer_.get(); }
    const std::vector<engine::NodeRef<Enemy>>& minions() const { return minions_; }

    // ---- nameplate (bosses only join "nameplate") ----------------------
    std::string plate_text() const override;
    engine::Color plate_color() const override { return PLATE_COLOR; }
    double plate_offset() const override { return data.bar_offset + 12.0; }

    void _enter_tree() override;
    void _ready() override;
    void _physics_process(double step) override;

  private:
    void set_up();
    void reset();
    void roll_elite();
    void enter(State state);
    Player* usable_hero() const;
    bool aggro_check(Player* hero);
    void run_state(Player* hero, double speed, engine::Vector2& desired);
    void chase(Player* hero, double speed, engine::Vector2& desired);
    void flee_step(double step);
    void move(engine::Vector2 desired, double step, bool face_hero, Player* hero);
    void face(engine::Vector2 direction);

    // Attacks.
    void start_windup(Player* hero);
    void show_warning(AttackKind kind, Player* hero);
    void clear_warning();
    void cancel_attack();
    void perform(Player* hero);
    void strike(Player& hero, double power);
    void slam(Player* hero);
    void shoot(Player* hero);
    void volley(Player* hero);
    void zones(Player* hero);
    void summon();
    void melee(Player* hero);
    void charge_step(Player* hero, engine::Vector2& desired);

    // Death, loot and respawn.
    void enrage();
    void die();
    void drop_loot(Player* hero);
    void give_rewards(Player* hero);
    void respawn();

    double hit_radius_ = 6.0;
    State state_ = State::IDLE;
    double state_time_ = 0.0;
    double idle_time_ = 0.0;
    engine::Vector2 wander_point_;
    double cooldown_ = 0.0;
    double windup_time_ = 0.0;
    AttackKind attack_kind_ = AttackKind::melee;
    size_t attack_counter_ = 0;
    engine::Vector2 charge_dir_{0.0f, 1.0f};
    bool charge_hit_ = false;
    engine::Vector2 knockback_;
    double slow_left_ = 0.0;
    double stun_left_ = 0.0;
    bool enraged_ = false;
    bool set_up_done_ = false;
    std::vector<engine::NodeRef<Enemy>> minions_;
    engine::NodeRef<ChibiVisual> figure_;
    engine::NodeRef<EnemyBar> bar_;
    engine::NodeRef<FX> warning_;
    std::shared_ptr<engine::SceneTreeTimer> respawn_timer_;
};

}  // namespace lomavia
