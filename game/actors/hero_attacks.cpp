#include "game/actors/hero_attacks.hpp"

#include <algorithm>
#include <memory>

#include "engine/core/node.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/player.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/fx.hpp"
#include "game/combat/fx_layer.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/projectile.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/skill_record.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color LIGHT_SHOT{1.0f, 1.0f, 0.85f};
constexpr Color DARK_SHOT{0.45f, 0.3f, 0.65f};
constexpr double DEFAULT_SHOT_SPEED = 240.0;

Color to_color(Rgba c) {
    return {c.r, c.g, c.b, c.a};
}

}  // namespace

void HeroAttacks::basic_attack() {
    hero_.mounted = false;
    HeroMotor* motor = hero_.motor();
    if (!motor || motor->attack_timer > 0.0 || motor->dashing() || !hero_.is_alive()) return;
    motor->acquire_target();
    const Vector2 aim = motor->aim_direction();
    motor->attack_timer = HeroClasses::attack_interval(hero_.stats[Stat::attack_speed]);
    motor->facing = aim;
    if (ChibiVisual* figure = motor->figure()) figure->swing();
    motor->mark_combat();
    const Element element = basic_element();
    if (hero_.class_data->ranged)
        shoot(element);
    else
        swing(element);
}

// A class with a list of elements takes them in turn, starting with the second.
Element HeroAttacks::basic_element() {
    const ClassRecord& cls = *hero_.class_data;
    if (cls.elements.empty()) return cls.element;
    ++shots_;
    return cls.elements[static_cast<size_t>(shots_ % static_cast<int64_t>(cls.elements.size()))];
}

void HeroAttacks::shoot(Element element) {
    HeroMotor& motor = *hero_.motor();
    const ClassRecord& cls = *hero_.class_data;
    game().sfx(cls.weapon == "bow" ? "shoot" : "magic");
    auto shot = std::make_unique<Projectile>();
    shot->owner_player = &hero_;
    shot->direction = motor.aim_direction();
    shot->power = 1.0;
    shot->speed = cls.projectile ? cls.projectile->speed : DEFAULT_SHOT_SPEED;
    shot->color = cls.projectile ? to_color(cls.projectile->color) : Color::white();
    shot->kind = cls.projectile ? std::string(projectile_kind_id(cls.projectile->kind)) : "arrow";
    if (shot->kind.empty()) shot->kind = "arrow";
    shot->max_distance = cls.attack_range + SHOT_RANGE_BONUS;
    shot->extra.element = element;
    if (!cls.elements.empty()) shot->color = element == Element::light ? LIGHT_SHOT : DARK_SHOT;
    FxLayer::place(std::move(shot), hero_.get_global_position() - Vector2(0.0f, 7.0f));
}

void HeroAttacks::swing(Element element) {
    HeroMotor& motor = *hero_.motor();
    game().sfx("slash");
    const auto reach = static_cast<float>(hero_.class_data->attack_range);
    const Vector2 here = hero_.get_global_position();
    const Vector2 aim = motor.aim_direction();
    if (auto* target = dynamic_cast<Hittable*>(hero_.target.get()); target && target->is_alive()) {
        const float d = target->hit_position().distance_to(here);
        if (reach < d && d < LUNGE_MAX) motor.knock_velocity = aim * LUNGE_SPEED;
    }
    FX::spawn(here + Vector2(0.0f, -7.0f) + aim * 4.0f, "slash", reach * 0.75f, Color::white(), 0.15,
              aim.angle());
    SpriteFX::spawn(here + aim * (reach * 0.6f), "cut", std::clamp(reach / 26.0f, 0.6f, 1.2f), aim.angle());
    const Vector2 centre = here + Vector2(0.0f, -6.0f) + aim * (reach * 0.5f);
    HitExtra extra;
    extra.element = element;
    for (Hittable* enemy : Combat::enemies_in_radius(hero_.get_tree(), centre, reach * 0.6f))
        Combat::hit_enemy(&hero_, enemy, 1.0, SWING_KNOCKBACK, here, extra);
}

void HeroAttacks::on_damage_dealt(int damage) {
    if (HeroMotor* motor = hero_.motor()) motor->mark_combat();
    ++combo;
    combo_timer_ = COMBO_WINDOW;
    const double steal = hero_.stats[Stat::life_steal];
    if (steal > 0.0 && hero_.is_alive())
        hero_.hp = std::min(hero_.max_hp(), hero_.hp + damage * steal / 100.0);
}

void HeroAttacks::frame_step(double delta) {
    if (combo_timer_ <= 0.0) return;
    combo_timer_ -= delta;
    if (combo_timer_ <= 0.0) combo = 0;
}

}  // namespace lomavia
