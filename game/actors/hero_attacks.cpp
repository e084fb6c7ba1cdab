/*
 * Turns the held attack button into hits and keeps the combo that hits build up. basic_attack
 * checks the timer, takes target and aim from the HeroMotor, settles the element, then goes to
 * shoot or swing by class. shoot builds a ShotSpec and hands it to fire_fan, the same path a
 * skill's ShotSpec can take, and fire fills the gaps from the class when it makes the projectile.
 * swing strikes at once through Combat::hit_enemy. on_damage_dealt and frame_step share the combo
 * and its timer.
 */
#include "game/actors/hero_attacks.hpp"

#include <algorithm>
#include <memory>
#include <numbers>
#include <string>

#include "engine/core/node.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/hero_loadout.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/player.hpp"
#include "game/art/rgba_color.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/fx.hpp"
#include "game/combat/fx_layer.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/projectile.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/skill_db.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

// Null when the hero's school has no basic map; callers then fall back on the class alone.
const SchoolBasic* school_basic(const Player& hero) {
    const std::optional<SchoolBasic>& basic = SkillDB::school_info(HeroLoadout::school(hero)).basic;
    return basic ? &*basic : nullptr;
}

}  // namespace

ShotSpec ShotSpec::of_skill(const SkillRecord& skill) {
    ShotSpec shot{.speed = skill.speed,
                  .kind = skill.kind,
                  .pierce = skill.pierce,
                  .explode = skill.effective_explode(),
                  .range = skill.range,
                  .power = skill.effective_power(),
                  .count = skill.effective_count(),
                  .spread = skill.effective_spread(),
                  .extra = HeroAttacks::hit_extra(skill)};
    if (skill.color) shot.color = to_color(*skill.color);
    return shot;
}

ShotSpec ShotSpec::of_basic(const SchoolBasic& basic) {
    // Values the school leaves out become a plain shot: no explosion, power 1, a single projectile
    // and no spread. Speed, range and colour may stay empty, for `fire` to fill in.
    ShotSpec shot{.speed = basic.speed,
                  .kind = basic.kind,
                  .pierce = basic.pierce,
                  .explode = basic.explode.value_or(0.0),
                  .range = basic.range,
                  .power = basic.power.value_or(1.0),
                  .count = basic.count.value_or(1),
                  .spread = basic.spread.value_or(0.0),
                  .extra = {.dmg = basic.dmg, .slow = basic.slow}};
    if (basic.color) shot.color = to_color(*basic.color);
    return shot;
}

HitExtra HeroAttacks::hit_extra(const SkillRecord& skill) {
    return {.dmg = skill.dmg, .element = skill.element, .stun = skill.stun, .slow = skill.slow};
}

void HeroAttacks::basic_attack() {
    hero_.mounted = false;
    HeroMotor* motor = hero_.motor();
    // The button may be held, so attack_timer sets the pace. This test also covers shoot and
    // swing, which use the motor without a null check of their own.
    if (!motor || motor->attack_timer > 0.0 || motor->dashing() || !hero_.is_alive()) return;
    // The target is refreshed before the aim is read, so that facing and attack follow the current
    // target.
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

// A class with a list of elements takes them in turn, starting with the
// second; a school that names an element overrides it (none removes it).
Element HeroAttacks::basic_element() {
    const ClassRecord& cls = *hero_.class_data;
    Element element = cls.element;
    if (!cls.elements.empty()) {
        // Counted up before it is used: with two elements the attacks take index 1, 0, 1, 0. The
        // modulo keeps the index inside a list of any length.
        ++shots_;
        element = cls.elements[static_cast<size_t>(shots_ % static_cast<int64_t>(cls.elements.size()))];
    }
    if (const SchoolBasic* basic = school_basic(hero_); basic && basic->element) element = *basic->element;
    return element;
}

void HeroAttacks::shoot(Element element) {
    const ClassRecord& cls = *hero_.class_data;
    game().sfx(cls.weapon == "bow" ? "shoot" : "magic");
    const SchoolBasic* basic = school_basic(hero_);
    ShotSpec shot = basic ? ShotSpec::of_basic(*basic) : ShotSpec{};
    shot.extra.element = element;
    // For a class that alternates elements, the colour of the element replaces the school's
    // colour, so the shot shows what it deals.
    if (!cls.elements.empty() && element != Element::none)
        shot.color = to_color(HeroClasses::alternating_shot_color(element));
    const Vector2 aim = hero_.motor()->aim_direction();
    fire_fan(shot, aim);
    // Only a school that names a projectile kind gets the flash; a default ShotSpec has kind none.
    if (shot.kind != ProjectileKind::none) muzzle_flash(aim, shot.color.value_or(Color::white()));
}

void HeroAttacks::fire_fan(const ShotSpec& shot, Vector2 aim) {
    const int n = std::max(1, shot.count);
    const float spread = static_cast<float>(shot.spread * std::numbers::pi / 180.0);
    for (int i = 0; i < n; ++i) {
        // Three shots over 30 degrees turn by -15, 0 and 15. A single shot is handled apart, since
        // n - 1 would divide by zero.
        const float turn =
            n == 1 ? 0.0f : (static_cast<float>(i) / static_cast<float>(n - 1) - 0.5f) * spread;
        fire(shot, Vector2::from_angle(aim.angle() + turn));
    }
}

Projectile* HeroAttacks::fire(const ShotSpec& shot, Vector2 direction) {
    const ClassRecord& cls = *hero_.class_data;
    const std::optional<ProjectileLook>& look = cls.projectile;
    auto p = std::make_unique<Projectile>();
    p->owner_player = &hero_;
    p->direction = direction;
    p->power = shot.power;
    p->speed = shot.speed.value_or(look ? look->speed : SkillDB::DEFAULT_PROJECTILE_SPEED);
    p->color = shot.color.value_or(look ? to_color(look->color) : Color::white());
    // The kind is taken from the shot, then from the class's look, then falls back to arrow.
    ProjectileKind kind = shot.kind != ProjectileKind::none ? shot.kind : ProjectileKind::arrow;
    if (shot.kind == ProjectileKind::none && look && look->kind != ProjectileKind::none) kind = look->kind;
    p->kind = std::string(projectile_kind_id(kind));
    p->pierce = shot.pierce;
    p->explode_radius = shot.explode;
    p->max_distance = shot.range.value_or(cls.attack_range + SHOT_RANGE_BONUS);
    p->extra = shot.extra;
    // The layer takes the projectile over, so the returned pointer does not own it.
    return FxLayer::place(std::move(p), hero_.get_global_position() - Vector2(0.0f, SHOT_HEIGHT));
}

void HeroAttacks::muzzle_flash(Vector2 aim, Color color) {
    const Vector2 at = hero_.get_global_position() + Vector2(0.0f, -SHOT_HEIGHT) + aim * 9.0f;
    FX::spawn(at, "spark", 7.0f, color.lighten(0.4f), 0.1, aim.angle());
    SpriteFX::spawn(at, "spark", 0.45f, aim.angle(), color.lighten(0.5f), 1.8f);
}

void HeroAttacks::swing(Element element) {
    HeroMotor& motor = *hero_.motor();
    game().sfx("slash");
    const auto reach = static_cast<float>(hero_.class_data->attack_range);
    const Vector2 here = hero_.get_global_position();
    const Vector2 aim = motor.aim_direction();
    if (auto* target = dynamic_cast<Hittable*>(hero_.target.get()); target && target->is_alive()) {
        const float d = target->hit_position().distance_to(here);
        // Lunges only at a target out of reach but nearer than LUNGE_MAX: with reach 26, one at 50
        // px draws the hero in, while one at 20 or 80 does not.
        if (reach < d && d < LUNGE_MAX) motor.knock_velocity = aim * LUNGE_SPEED;
    }
    FX::spawn(here + Vector2(0.0f, -7.0f) + aim * 4.0f, "slash", reach * 0.75f, Color::white(), 0.15,
              aim.angle());
    SpriteFX::spawn(here + aim * (reach * 0.6f), "cut", std::clamp(reach / 26.0f, 0.6f, 1.2f), aim.angle());
    // The struck circle lies ahead of the hero: reach 26 puts its centre 13 px along the aim, and
    // 6 px up, with a radius of 15.6. Every enemy in it is hit, not just the target.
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
    // Life steal is a percentage of the damage: 50 damage at 10 gives back 5 hp, capped at max_hp.
    // A dead hero gains nothing, so a late hit cannot lift its hp.
    if (steal > 0.0 && hero_.is_alive())
        hero_.hp = std::min(hero_.max_hp(), hero_.hp + damage * steal / 100.0);
}

void HeroAttacks::frame_step(double delta) {
    if (combo_timer_ <= 0.0) return;
    // Each landed hit sets the timer back to COMBO_WINDOW, so the combo drops to 0 only after 2.5
    // s without one.
    combo_timer_ -= delta;
    if (combo_timer_ <= 0.0) combo = 0;
}

}  // namespace lomavia
