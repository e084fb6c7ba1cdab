#include "game/actors/enemy.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/math_util.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/core/tween.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/dragon_visual.hpp"
#include "game/actors/enemy_bar.hpp"
#include "game/actors/enemy_loot.hpp"
#include "game/actors/pickup.hpp"
#include "game/actors/player.hpp"
#include "game/art/actor_sheets.hpp"
#include "game/art/rgba_color.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/enemy_projectile.hpp"
#include "game/combat/fx.hpp"
#include "game/combat/hazard_zone.hpp"
#include "game/combat/hero_combat_hooks.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/enemy_types.hpp"
#include "game/data/skill_db.hpp"
#include "game/systems/companion_state.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr double WANDER_REACH = 40.0;
constexpr double WANDER_SPEED = 0.45;
constexpr double WANDER_MAX_TIME = 3.0;
constexpr double RETURN_SPEED = 1.4;
constexpr double RETURN_HEAL = 0.5;  // of max_hp per second
constexpr double RECOVER_TIME = 0.4;
constexpr double CANCEL_COOLDOWN = 0.6;
constexpr double KNOCKBACK_DECAY = 500.0;
constexpr double LUNGE_SPEED = 110.0;
constexpr Color SLAM_WARNING{1.0f, 0.25f, 0.2f};
constexpr Color LANE_WARNING{1.0f, 0.3f, 0.2f};
constexpr Color CAST_WARNING{1.0f, 0.8f, 0.4f};

Vector2 move_toward(Vector2 v, Vector2 to, float delta) {
    Vector2 d = to - v;
    float len = d.length();
    return len <= delta || len < 1e-6f ? to : v + d / len * delta;
}

}  // namespace

std::optional<Color> Enemy::type_color() const {
    return to_color(data.color);
}

Enemy::Enemy(std::string name) : CharacterBody(std::move(name)) {}
Enemy::~Enemy() = default;

std::unique_ptr<Enemy> Enemy::create(std::string_view id, Vector2 at, int at_level, double mult) {
    auto e = std::make_unique<Enemy>();
    e->type_id = std::string(id);
    e->spawn_point = at;
    e->position = at;
    e->level_override = at_level;
    e->power_mult = mult;
    return e;
}

std::string Enemy::plate_text() const {
    return engine::format("%s  Lv%d", {display_name, level});
}

// ---- set-up and reset ------------------------------------------------------

void Enemy::_enter_tree() {
    CharacterBody::_enter_tree();
    if (!set_up_done_) set_up();
}

void Enemy::_ready() {
    reset();
}

void Enemy::set_up() {
    set_up_done_ = true;
    data = EnemyTypes::get_data(type_id);
    add_to_group("enemies");
    set_collision_layer(LAYER);
    set_collision_mask(MASK);
    is_boss = data.boss;
    if (is_boss) add_to_group("nameplate");
    const auto size = static_cast<float>(data.size);
    hit_radius_ = 6.0 * data.size;
    set_shape(engine::CollisionShape::circle(4.0f * size, {0.0f, -2.0f * size}));

    // The dragon boss is a serpent drawn along its path, never a sheet.
    const bool serpent = type_id == "boss_dragon";
    std::unique_ptr<ChibiVisual> look;
    if (serpent) {
        look = std::make_unique<DragonVisual>();
    } else {
        look = std::make_unique<ChibiVisual>();
    }
    look->shape = std::string(data.shape);
    look->size = size;
    if (!data.weapon.empty()) {
        look->weapon = std::string(data.weapon);
        if (auto hair = data.hair_or_default()) look->hair_color = to_color(*hair);
    }
    if (!serpent && ActorSheets::has(type_id)) look->sprite_frames = ActorSheets::frames(type_id).frames;
    figure_ = add_child(std::move(look));
    auto bar = std::make_unique<EnemyBar>();
    bar->enemy = this;
    bar_ = add_child(std::move(bar));
}

void Enemy::reset() {
    display_name = data.name;
    level = data.level;
    stats = EnemyTypes::stats_for(data);
    if (level_override > 0 || power_mult != 1.0) {
        const double f = scale_factor();
        stats[Stat::max_hp] *= f;
        stats[Stat::atk] *= f;
        stats[Stat::def] *= f;
        if (level_override > 0) level = level_override;
    }
    max_hp = stats[Stat::max_hp];
    hp = max_hp;
    enraged_ = false;
    elite = false;
    attack_counter_ = 0;
    if (ChibiVisual* f = figure()) {
        f->body_color = to_color(data.color);
        f->tint = Color::white();
    }
    if (respawns && !is_boss && !data.passive && !always_aggro) roll_elite();
    if (ChibiVisual* f = figure()) {
        f->dead = false;
        f->set_windup(false);
    }
    enter(State::IDLE);
}

void Enemy::roll_elite() {
    if (engine::global_rng().randf() >= ELITE_CHANCE) return;
    elite = true;
    max_hp *= 3.0;
    hp = max_hp;
    stats[Stat::max_hp] = max_hp;
    stats[Stat::atk] *= 1.5;
    stats[Stat::def] *= 1.5;
    display_name = std::string(ELITE_PREFIX) + display_name;
    if (ChibiVisual* f = figure()) f->tint = ELITE_TINT;
}

void Enemy::enter(State state) {
    state_ = state;
    state_time_ = 0.0;
    if (state == State::IDLE) idle_time_ = engine::global_rng().randf_range(1.2, 3.5);
}

// ---- the fixed step ----------------------------------------------------------

Player* Enemy::usable_hero() const {
    Player* hero = game().player.get();
    return hero && hero->is_alive() ? hero : nullptr;
}

void Enemy::_physics_process(double step) {
    if (state_ == State::DEAD) return;
    if (data.flee) {
        flee_step(step);
        return;
    }
    state_time_ += step;
    cooldown_ -= step;
    slow_left_ -= step;
    stun_left_ -= step;
    Player* hero = usable_hero();
    double speed = data.speed;
    if (slow_left_ > 0.0) speed *= 0.5;
    if (enraged_) speed *= 1.3;

    Vector2 desired;
    if (stun_left_ > 0.0) {
        if (state_ == State::WINDUP || state_ == State::CHARGE) cancel_attack();
    } else {
        run_state(hero, speed, desired);
    }
    if (state_ == State::DEAD || is_queued_for_deletion()) return;
    move(desired, step, state_ == State::CHASE, hero);
}

void Enemy::run_state(Player* hero, double speed, Vector2& desired) {
    const Vector2 here = get_global_position();
    switch (state_) {
        case State::IDLE:
            if (state_time_ >= idle_time_) {
                auto& rng = engine::global_rng();
                const double x = rng.randf_range(-1.0, 1.0);
                const double y = rng.randf_range(-1.0, 1.0);
                wander_point_ =
                    spawn_point + Vector2(static_cast<float>(x), static_cast<float>(y)) * WANDER_REACH;
                enter(State::WANDER);
            }
            aggro_check(hero);
            break;
        case State::WANDER:
            if (here.distance_to(wander_point_) < 3.0f || state_time_ > WANDER_MAX_TIME) {
                enter(State::IDLE);
            } else {
                desired = (wander_point_ - here).normalized() * static_cast<float>(speed * WANDER_SPEED);
            }
            aggro_check(hero);
            break;
        case State::CHASE:
            chase(hero, speed, desired);
            break;
        case State::WINDUP:
            if (hero && attack_kind_ != AttackKind::charge) face(hero->get_global_position() - here);
            if (state_time_ >= windup_time_) perform(hero);
            break;
        case State::CHARGE:
            charge_step(hero, desired);
            break;
        case State::RECOVER:
            if (state_time_ > RECOVER_TIME) enter(State::CHASE);
            break;
        case State::RETURN:
            hp = std::min(max_hp, hp + max_hp * RETURN_HEAL * engine::SceneTree::physics_step);
            if (here.distance_to(spawn_point) < 4.0f) {
                hp = max_hp;
                enter(State::IDLE);
            } else {
                desired = (spawn_point - here).normalized() * static_cast<float>(speed * RETURN_SPEED);
            }
            break;
        case State::DEAD:
            break;
    }
}

bool Enemy::aggro_check(Player* hero) {
    if (!hero || (state_ != State::IDLE && state_ != State::WANDER)) return false;
    bool notice = always_aggro;
    if (!notice && !data.passive)
        notice = get_global_position().distance_to(hero->get_global_position()) < data.aggro;
    if (notice) enter(State::CHASE);
    return notice;
}

void Enemy::chase(Player* hero, double speed, Vector2& desired) {
    const Vector2 here = get_global_position();
    if (!hero || (!always_aggro && here.distance_to(spawn_point) > data.leash)) {
        enter(State::RETURN);
        return;
    }
    const Vector2 to_hero = hero->get_global_position() - here;
    const AttackKind kind = next_attack();
    face(to_hero);
    const double distance = to_hero.length();
    if (distance <= data.start_distance(kind) && cooldown_ <= 0.0) {
        start_windup(hero);
        return;
    }
    const bool ranged_keep = is_ranged_kind(kind) && !is_boss;
    const double keep = ranged_keep ? 0.75 * data.cast_range_or_default() : 0.8 * data.attack_range;
    if (distance > keep) desired = to_hero.normalized() * static_cast<float>(speed);
}

void Enemy::flee_step(double step) {
    flee_time -= step;
    if (flee_time <= 0.0) {
        game().message(engine::format("%s đã đào hang trốn mất!", {display_name}));
        SpriteFX::spawn(get_global_position() - Vector2(0.0f, 6.0f), "smoke", 1.0f);
        state_ = State::DEAD;  // gone without a death: no loot, no kill
        queue_free();
        return;
    }
    Vector2 desired;
    if (Player* hero = game().player.get()) {
        const Vector2 away = get_global_position() - hero->get_global_position();
        if (away.length() <= FLEE_RANGE) {
            double speed = data.speed;
            if (slow_left_ > 0.0) speed *= 0.6;
            desired = away.normalized() * static_cast<float>(speed);
        }
    }
    slow_left_ -= step;
    move(desired, step, false, nullptr);
}

void Enemy::move(Vector2 desired, double step, bool face_hero, Player* hero) {
    velocity = desired + knockback_;
    knockback_ = move_toward(knockback_, {}, static_cast<float>(KNOCKBACK_DECAY * step));
    move_and_slide();
    ChibiVisual* f = figure();
    if (!f) return;
    f->moving = desired.length() > 1.0f;
    if (face_hero && hero) {
        face(hero->get_global_position() - get_global_position());
    } else if (f->moving) {
        face(desired);
    }
}

void Enemy::face(Vector2 direction) {
    ChibiVisual* f = figure();
    if (f && direction.length_squared() > 1e-6f) f->facing = direction.normalized();
}

// ---- attacks -----------------------------------------------------------------

void Enemy::start_windup(Player* hero) {
    attack_kind_ = next_attack();
    ++attack_counter_;
    windup_time_ = enraged_ ? data.windup * 0.7 : data.windup;
    if (ChibiVisual* f = figure()) f->set_windup(true);
    show_warning(attack_kind_, hero);
    enter(State::WINDUP);
}

void Enemy::show_warning(AttackKind kind, Player* hero) {
    const Vector2 feet = get_global_position();
    FX::Spawned fx;
    if (kind == AttackKind::slam) {
        fx = FX::spawn(feet, "telegraph", static_cast<float>(data.slam_radius), SLAM_WARNING, windup_time_);
    } else if (kind == AttackKind::charge) {
        if (hero) {
            const Vector2 d = hero->get_global_position() - feet;
            if (d.length_squared() > 1e-6f) charge_dir_ = d.normalized();
        }
        face(charge_dir_);
        fx = FX::spawn(feet - Vector2(0.0f, 3.0f), "lane", static_cast<float>(CHARGE_START_RANGE),
                       LANE_WARNING, windup_time_, charge_dir_.angle());
    } else if (kind == AttackKind::volley || kind == AttackKind::summon) {
        const Color c = element_color(data.element).value_or(CAST_WARNING);
        fx = FX::spawn(feet, "telegraph", static_cast<float>(18.0 * data.size), c, windup_time_);
    }
    warning_ = fx.effect;
}

void Enemy::clear_warning() {
    if (FX* w = warning_.get()) w->queue_free();
    warning_ = nullptr;
}

void Enemy::cancel_attack() {
    if (state_ != State::WINDUP && state_ != State::CHARGE) return;
    if (ChibiVisual* f = figure()) f->set_windup(false);
    clear_warning();
    cooldown_ = CANCEL_COOLDOWN;
    enter(State::CHASE);
}

void Enemy::perform(Player* hero) {
    if (ChibiVisual* f = figure()) {
        f->set_windup(false);
        f->swing();
    }
    warning_ = nullptr;  // it ends by itself with the wind-up
    cooldown_ = data.attack_cooldown;
    switch (attack_kind_) {
        case AttackKind::slam:
            slam(hero);
            break;
        case AttackKind::charge:
            charge_hit_ = false;
            enter(State::CHARGE);
            return;
        case AttackKind::shoot:
            shoot(hero);
            break;
        case AttackKind::volley:
            volley(hero);
            break;
        case AttackKind::zones:
            zones(hero);
            break;
        case AttackKind::summon:
            summon();
            break;
        case AttackKind::melee:
            melee(hero);
            break;
    }
    enter(State::RECOVER);
}

void Enemy::strike(Player& hero, double power) {
    if (game().is_night_outdoors()) power *= NIGHT_PHYSICAL_POWER;
    const HitResult result = Combat::resolve(stats, hero.stats, power, DamageType::physical, data.element);
    if (auto* hooks = dynamic_cast<HeroCombatHooks*>(&hero))
        hooks->receive_attack(result, get_global_position());
}

void Enemy::slam(Player* hero) {
    const Vector2 feet = get_global_position();
    const auto radius = static_cast<float>(data.slam_radius);
    FX::spawn(feet, "ring", radius, Color{1.0f, 0.4f, 0.3f}, 0.4);
    SpriteFX::spawn(feet - Vector2(0.0f, 6.0f), "rockspike", radius / 22.0f, 0.0f, Color{1.0f, 0.75f, 0.7f});
    game().shake(5.0);
    if (hero && feet.distance_to(hero->get_global_position()) <= radius) strike(*hero, 1.8);
}

void Enemy::shoot(Player* hero) {
    if (!hero) return;
    const Vector2 from = get_global_position() - Vector2(0.0f, 8.0f);
    const Vector2 dir = (hero->get_global_position() - from).normalized();
    EnemyProjectile::fire(this, from, dir, data.shoot_speed(), data.shoot_power(),
                          data.cast_range_or_default() + 60.0);
}

void Enemy::volley(Player* hero) {
    const Vector2 from = get_global_position() - Vector2(0.0f, 10.0f);
    Vector2 aim = figure() ? figure()->facing : Vector2(0.0f, 1.0f);
    if (hero) aim = (hero->get_global_position() - from).normalized();
    const int n = data.volley_size(enraged_);
    const double spread = data.volley_spread_deg() * std::numbers::pi / 180.0;
    const bool full_circle = spread >= 2.0 * std::numbers::pi - 0.01;
    for (int i = 0; i < n; ++i) {
        double t = 0.0;
        if (full_circle) {
            t = static_cast<double>(i) / n;
        } else if (n > 1) {
            t = static_cast<double>(i) / (n - 1) - 0.5;
        }
        const Vector2 dir = Vector2::from_angle(static_cast<float>(aim.angle() + t * spread));
        EnemyProjectile::fire(this, from, dir, data.volley_speed(), data.volley_power(), 260.0);
    }
    game().shake(2.0);
}

void Enemy::zones(Player* hero) {
    if (!hero) return;
    const Vector2 target = hero->get_global_position();
    const double radius = data.zone_radius_or_default();
    auto& rng = engine::global_rng();
    for (int i = 0; i < data.zones(); ++i) {
        Vector2 at = target;
        if (i > 0) {
            const double x = rng.randf_range(-1.0, 1.0);
            const double y = rng.randf_range(-1.0, 1.0);
            at += Vector2(static_cast<float>(x), static_cast<float>(y)) * static_cast<float>(radius * 2.2);
        }
        HazardZone::drop(this, at, static_cast<float>(radius), data.zone_delay_or_default() + 0.15 * i,
                         data.zone_power_or_default());
    }
}

void Enemy::summon() {
    std::erase_if(minions_, [](const engine::NodeRef<Enemy>& m) { return !m.get() || !m.get()->is_alive(); });
    if (data.minion.empty() || static_cast<int>(minions_.size()) >= data.minions_alive_max()) return;
    engine::Node* parent = get_parent();
    if (!parent) return;
    const EnemyTypeRecord minion_type = EnemyTypes::get_data(data.minion);
    auto& rng = engine::global_rng();
    const Vector2 here = get_global_position();
    for (int i = 0; i < data.minions_per_summon(); ++i) {
        const double angle = rng.randf_range(0.0, 2.0 * std::numbers::pi);
        const double distance = rng.randf_range(24.0, 40.0);
        const Vector2 at =
            here + Vector2::from_angle(static_cast<float>(angle)) * static_cast<float>(distance);
        auto minion = create(data.minion, at, minion_type.minion_level(level), power_mult);
        minion->respawns = false;
        minion->always_aggro = true;
        minions_.push_back(parent->add_child(std::move(minion)));
        SpriteFX::spawn(at - Vector2(0.0f, 6.0f), "smoke", 0.7f);
    }
    game().popup(here - Vector2(0.0f, 40.0f), "Triệu hồi!", Color{1.0f, 0.6f, 0.4f});
}

void Enemy::melee(Player* hero) {
    if (!hero) return;
    const Vector2 to_hero = hero->get_global_position() - get_global_position();
    knockback_ = to_hero.normalized() * static_cast<float>(LUNGE_SPEED);
    if (to_hero.length() <= data.attack_range + 10.0) strike(*hero, 1.0);
}

void Enemy::charge_step(Player* hero, Vector2& desired) {
    desired = charge_dir_ * static_cast<float>(CHARGE_SPEED);
    if (!charge_hit_ && hero &&
        get_global_position().distance_to(hero->get_global_position()) <= hit_radius_ + 9.0) {
        charge_hit_ = true;
        strike(*hero, 1.4);
    }
    if (state_time_ >= CHARGE_TIME) enter(State::RECOVER);
}

// ---- hits ------------------------------------------------------------------------

void Enemy::take_hit(const HitResult& hit, Vector2 knockback, const HitExtra& extra, Element element) {
    if (state_ == State::DEAD) return;
    const Vector2 popup_at =
        get_global_position() - Vector2(0.0f, static_cast<float>(12.0 * data.size + 6.0));
    if (state_ == State::IDLE || state_ == State::WANDER || state_ == State::RETURN) enter(State::CHASE);
    if (hit.dodged) {
        game().popup(popup_at, "Trượt", Color{0.75f, 0.75f, 0.8f});
        return;
    }
    if (sealed) {
        game().popup(popup_at, "Phong Ấn", Color{0.6f, 0.75f, 1.0f});
        return;
    }
    hp -= hit.damage;
    if (ChibiVisual* f = figure()) f->flash();
    if (state_ != State::CHARGE) {
        knockback_ = knockback * static_cast<float>(Combat::knockback_scale(stats));
    }
    if (extra.stun) {
        stun_left_ = std::max(stun_left_, Combat::stun_duration(*extra.stun, stats));
        cancel_attack();
    }
    if (extra.slow) slow_left_ = std::max(slow_left_, *extra.slow);

    std::string text = std::to_string(hit.damage);
    if (hit.crit) text += "!";
    if (hit.blocked) text = "Đỡ " + text;
    Color color = hit.crit ? Color{1.0f, 0.62f, 0.15f} : element_color(element).value_or(Color::white());
    game().popup(popup_at, text, color, hit.crit);

    if (is_boss && !enraged_ && hp > 0.0 && hp < RAGE_BELOW * max_hp) enrage();
    if (hp <= 0.0) die();
}

void Enemy::enrage() {
    enraged_ = true;
    if (ChibiVisual* f = figure()) {
        f->body_color = RAGE_BODY;
        f->tint = RAGE_TINT;
    }
    const Vector2 here = get_global_position();
    const char* tmpl = data.phase2 ? "%s nổi giận — Giai đoạn 2!" : "%s nổi giận!";
    game().popup(here - Vector2(0.0f, 50.0f), engine::format(tmpl, {display_name}), Color{1.0f, 0.3f, 0.3f},
                 true);
    game().sfx("alert", 0.0);
    SpriteFX::spawn(here - Vector2(0.0f, 10.0f), "circle_orange", static_cast<float>(2.0 * data.size), 0.0f,
                    Color{1.0f, 0.4f, 0.4f});
    game().shake(4.0);
}

// ---- death and respawn ---------------------------------------------------------

void Enemy::die() {
    hp = 0.0;
    cancel_attack();
    state_ = State::DEAD;
    state_time_ = 0.0;
    if (ChibiVisual* f = figure()) {
        f->dead = true;
        f->set_windup(false);
    }
    set_collision_layer(0, engine::ApplyAt::EndOfFrame);
    Player* hero = game().player.get();
    drop_loot(hero);
    give_rewards(hero);

    const Vector2 here = get_global_position();
    if (is_boss) {
        game().popup(here - Vector2(0.0f, 50.0f), "ĐÃ HẠ BOSS!", Color{1.0f, 0.85f, 0.3f}, true);
        game().shake(8.0);
        game().hitstop(0.2, 0.1);
    }
    FX::spawn(here - Vector2(0.0f, 5.0f), "ring", static_cast<float>(14.0 * data.size), Color::white(), 0.35);
    SpriteFX::spawn(here - Vector2(0.0f, 6.0f), "smoke", static_cast<float>(0.8 * data.size), 0.0f,
                    Color{1.0f, 1.0f, 1.0f, 0.9f});
    create_tween()->tween_property<float>([this] { return modulate.a; }, [this](float a) { modulate.a = a; },
                                          0.0f, 0.5);
    if (respawns) {
        respawn_timer_ = create_timer(data.respawn, [this] { respawn(); });
    } else {
        create_timer(1.0, [this] { queue_free(); });
    }
}

void Enemy::drop_loot(Player* hero) {
    EnemyLoot::roll(*this, hero, EnemyLoot::pickups_at(get_global_position()));
    if (data.flee) game().message("Bắt được Gấu Mèo Kho Báu! Kho báu văng tung tóe!");
}

void Enemy::give_rewards(Player* hero) {
    int64_t e = engine::round_to_int(data.exp * std::max(1.0, scale_factor()));
    if (elite) e *= 4;
    if (game().is_night_outdoors()) e = engine::round_to_int(static_cast<double>(e) * 1.25);
    int64_t sp = std::max<int64_t>(1, e / SkillDB::KILL_SP_DIV);
    if (hero) {
        if (hero->companions) e = engine::round_to_int(static_cast<double>(e) * hero->companions->exp_mult());
        sp = std::max<int64_t>(1, e / SkillDB::KILL_SP_DIV);
        hero->gain_exp(e);
        hero->skill_points += sp;
    }
    game().enemy_killed.emit(type_id);
    game().message(
        engine::format("Hạ gục %s  +%d EXP  +%s điểm kỹ năng", {display_name, e, SkillDB::fmt(sp)}));
}

void Enemy::respawn() {
    respawn_timer_.reset();
    set_global_position(spawn_point);
    knockback_ = {};
    set_collision_layer(LAYER);
    modulate.a = 1.0f;
    reset();
    FX::spawn(spawn_point, "ring", 12.0f, Color{0.8f, 0.8f, 1.0f}, 0.4);
}

}  // namespace lomavia
