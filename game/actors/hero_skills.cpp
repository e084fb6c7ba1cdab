/*
 * Carries out skill casts, from the checks and costs through to damage, effects and banners. Each
 * cast passes through one gate that spends mana and starts the cooldown, then branches by skill
 * type. Most types finish within that call, but a dash only stores its skill and aim, and its
 * blows land in later steps through dash_strike. The presence pulse runs apart from casting, on
 * its own countdown. The hero's motor must exist for a cast, and the helpers below the gate rely
 * on that check.
 */
#include "game/actors/hero_skills.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/clock.hpp"
#include "engine/core/node.hpp"
#include "engine/core/text_format.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/hero_attacks.hpp"
#include "game/actors/hero_defence.hpp"
#include "game/actors/hero_loadout.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/minion.hpp"
#include "game/actors/player.hpp"
#include "game/art/rgba_color.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/fx.hpp"
#include "game/combat/fx_layer.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/pixel_vfx.hpp"
#include "game/combat/skill_vfx.hpp"
#include "game/combat/skill_zone.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/skill_db.hpp"
#include "game/data/stat_defs.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/skill_cutin.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color ULTIMATE_NAME_COLOR{1.0f, 0.75f, 0.3f};
constexpr Color PLAIN_NAME_COLOR{0.85f, 0.95f, 1.0f};
constexpr Color GOLD{1.0f, 0.9f, 0.5f};
constexpr Color GUARD_RING{1.0f, 0.85f, 0.35f};
constexpr Color LIGHTNING_TINT{0.7f, 0.85f, 1.0f};
constexpr Color PRESENCE_IMPLOSION{1.0f, 0.85f, 0.55f};
constexpr Color PRESENCE_CIRCLE{0.7f, 0.5f, 1.0f, 0.8f};
constexpr Color SUMMON_TINT{0.6f, 1.0f, 0.6f};
// Where a rain zone lands along the aim when there is no living target.
constexpr float RAIN_AHEAD = 60.0f;
constexpr float DEFAULT_RADIUS = 40.0f;
constexpr float BIG_STRIKE_RANGE = 220.0f;
// Bounds how many lightning effects one max-level cast can spawn in a crowd.
constexpr size_t BIG_STRIKE_COUNT = 8;
constexpr double CUTIN_HITSTOP = 0.35;
// The second hitstop argument, shared by ultimates and the cut-in so both slow the game alike.
constexpr double SLOW_MOTION = 0.2;

// A cross-cast between two bases: it gives null when the enemy is not also a Node, so callers must
// check.
engine::Node* as_node(Hittable* enemy) {
    return dynamic_cast<engine::Node*>(enemy);
}

}  // namespace

// Screen y grows downwards, so subtracting raises the point over the hero.
Vector2 HeroSkills::above(float pixels) const {
    return hero_.get_global_position() - Vector2(0.0f, pixels);
}

// With 75 reduction the clamp gives 60, so a 10 s skill takes 10 × 0.4 = 4 s. A 2 s skill would
// come to 0.8 s and is raised to the 1 s minimum. A negative stat counts as 0 and never lengthens
// the wait.
double HeroSkills::skill_cooldown(const SkillRecord& skill) const {
    const double c = std::clamp(hero_.stats[Stat::cooldown_reduction], 0.0, StatDefs::COOLDOWN_REDUCTION_CAP);
    return std::max(MIN_COOLDOWN, skill.cooldown * (1.0 - c / 100.0));
}

// The slot only selects the record; the cooldown used is the one at the record's own index, so it
// stays with the skill and not with the slot.
void HeroSkills::use_skill(int slot) {
    if (slot < 0 || slot >= Player::LOADOUT_SIZE) return;
    const auto skills = HeroLoadout::skills(hero_);
    if (const std::optional<SkillRecord>& skill = skills[static_cast<size_t>(slot)]) cast(*skill);
}

void HeroSkills::use_ultimate() {
    if (const std::optional<SkillRecord> ult = HeroLoadout::ultimate(hero_)) cast(*ult);
}

// All refusals come before the mana is spent, so a refused cast costs nothing. Dismounting happens
// first and applies even when the cast is then refused.
void HeroSkills::cast(const SkillRecord& skill) {
    hero_.mounted = false;
    HeroMotor* motor = hero_.motor();
    // The index bounds guard the cooldown array access below; ULT_INDEX is the highest index
    // accepted.
    if (!motor || !hero_.is_alive() || skill.index < 0 || skill.index > Player::ULT_INDEX) return;
    Cooldown& cooldown = hero_.cooldowns[static_cast<size_t>(skill.index)];
    // Tested before mana, so the "not enough MP" notice appears only for a skill that is otherwise
    // ready.
    if (cooldown.left > 0.0 || motor->dashing()) return;
    if (hero_.mp < skill.mp) {
        game().popup(above(28.0f), "Không đủ MP", NO_MANA_COLOR);
        return;
    }
    hero_.mp -= skill.mp;
    cooldown.total = skill_cooldown(skill);
    cooldown.left = cooldown.total;
    motor->mark_combat();
    // The target is picked before the aim is read, and rain later reads the same hero target. The
    // aim is taken once, so the facing and the skill itself agree on it.
    motor->acquire_target();
    const Vector2 aim = motor->aim_direction();
    motor->facing = aim;
    if (ChibiVisual* figure = motor->figure()) figure->swing();
    announce(skill);
    // An ultimate gets only its own effects, whatever its level, so the two sets never stack.
    if (skill.level >= BIG_SKILL_LEVEL && !skill.ultimate) big_skill_effects(skill);
    if (skill.ultimate) ultimate_effects(skill);
    // The heal is a fraction of maximum health: 0.2 with 500 max HP restores 100. It applies to
    // any skill type that carries it, before the skill acts.
    if (skill.heal) hero_.heal(hero_.max_hp() * *skill.heal, true);
    game().sfx(hero_.class_data->ranged ? "magic" : "whoosh");
    behave(skill, aim);
}

void HeroSkills::announce(const SkillRecord& skill) {
    const bool tiered = !skill.tier.empty();
    Color color = PLAIN_NAME_COLOR;
    // Ultimate takes precedence over tier for the colour; either one turns on the popup's last
    // flag.
    if (skill.ultimate)
        color = ULTIMATE_NAME_COLOR;
    else if (tiered)
        color = to_color(SkillDB::cast_color(skill, *hero_.class_data));
    game().popup(above(30.0f), SkillDB::display_name(skill), color, skill.ultimate || tiered);
}

void HeroSkills::ultimate_effects(const SkillRecord& skill) {
    game().shake(6.0);
    game().hitstop(0.12, SLOW_MOTION);
    SpriteFX::spawn(above(10.0f), "circle_orange", 3.0f);
    game().sfx("explosion");
    if (!skill.invulnerable) return;
    HeroMotor& motor = *hero_.motor();
    // The longer protection wins: with 3 s left, a 2 s ultimate leaves 3 s, while a 5 s one raises
    // it to 5 s.
    motor.invulnerable = std::max(motor.invulnerable, *skill.invulnerable);
    game().popup(above(44.0f), "BẤT KHẢ XÂM PHẠM", GOLD, true);
}

void HeroSkills::behave(const SkillRecord& skill, Vector2 aim) {
    switch (skill.type) {
        case SkillType::projectile:
            hero_.attacks().fire_fan(ShotSpec::of_skill(skill), aim);
            // Only bullets and shells flash at the muzzle; other projectile kinds just fire.
            if (skill.kind == ProjectileKind::bullet || skill.kind == ProjectileKind::shell)
                hero_.attacks().muzzle_flash(aim, to_color(SkillDB::cast_color(skill, *hero_.class_data)));
            break;
        case SkillType::rain:
            rain(skill, aim);
            break;
        // Both share one blow; area_blow and area_effects look at the type again for the shake and
        // the visuals.
        case SkillType::spin:
        case SkillType::nova:
            area_blow(skill);
            break;
        case SkillType::dash_strike:
            // The record and aim are copied before the dash starts, because the strikes come in
            // later steps, after this cast has returned.
            dash_skill_ = skill;
            dash_aim_ = aim;
            hero_.motor()->start_dash(aim, skill.name, static_cast<float>(skill.effective_distance()));
            break;
        case SkillType::guard:
            guard(skill);
            break;
        case SkillType::summon:
            summon(skill);
            break;
    }
}

// The popup shows the number that raise returned, not the number the skill asked for.
void HeroSkills::summon(const SkillRecord& skill) {
    const int raised =
        Minion::raise(hero_, skill.effective_count(), skill.effective_power(), skill.effective_duration());
    PixelVFX::spawn(hero_.get_global_position(), "shadow/soul-drain", 0.9f, SUMMON_TINT);
    game().popup(above(34.0f), engine::format("Triệu hồi %d Khô Lâu", {static_cast<int64_t>(raised)}),
                 SUMMON_TINT);
}

// Fields missing from the skill keep the zone's own defaults, except slow, which becomes 0. Cast
// speed shortens the delay: 0.6 s at speed 1.5 becomes 0.4 s. The 0.1 floor prevents division by
// zero and limits the stretch to ten times.
void HeroSkills::rain(const SkillRecord& skill, Vector2 aim) {
    auto zone = std::make_unique<SkillZone>();
    zone->owner_player = &hero_;
    zone->radius = static_cast<float>(skill.radius.value_or(zone->radius));
    zone->delay = skill.delay.value_or(zone->delay) / std::max(0.1, hero_.stats[Stat::cast_speed]);
    zone->ticks = skill.ticks.value_or(zone->ticks);
    zone->interval = skill.interval.value_or(zone->interval);
    zone->power = skill.effective_power();
    zone->slow = skill.slow.value_or(0.0);
    zone->color = to_color(SkillDB::cast_color(skill, *hero_.class_data));
    zone->extra = HeroAttacks::hit_extra(skill);
    Vector2 at = hero_.get_global_position() + aim * RAIN_AHEAD;
    // The cast gives null for no target or one that cannot be hit, and then the point ahead of the
    // hero stands.
    if (auto* target = dynamic_cast<Hittable*>(hero_.target.get()); target && target->is_alive())
        at = target->hit_position();
    // Ownership moves to the layer here, so every zone field must be set before this line.
    FxLayer::place(std::move(zone), at);
}

// Damage is dealt first and the visuals follow once, even when nobody was in range. The hero's
// position serves as both the search centre and the origin of the blow.
void HeroSkills::area_blow(const SkillRecord& skill) {
    const auto radius = static_cast<float>(skill.radius.value_or(DEFAULT_RADIUS));
    const Vector2 here = hero_.get_global_position();
    const HitExtra extra = HeroAttacks::hit_extra(skill);
    for (Hittable* enemy : Combat::enemies_in_radius(hero_.get_tree(), here, radius))
        Combat::hit_enemy(&hero_, enemy, skill.effective_power(), skill.effective_knockback(), here, extra);
    game().shake(skill.type == SkillType::nova ? 4.0 : 2.0);
    area_effects(skill, radius);
}

void HeroSkills::area_effects(const SkillRecord& skill, float radius) {
    const Vector2 here = hero_.get_global_position();
    const bool slows = skill.slow.has_value();
    const bool nova = skill.type == SkillType::nova;
    const bool warrior = hero_.class_id == "warrior";
    // A slowing skill always uses the slow colour, whatever its element or tier.
    const Color color =
        slows ? to_color(SkillDB::SLOW_RING_COLOR) : to_color(SkillDB::cast_color(skill, *hero_.class_data));
    FX::spawn(here, "ring", radius, color, 0.4);
    PixelVFX::spawn(here, "impacts/shockwave-ring", radius / 30.0f, color.lighten(0.3f));
    // The first match wins, so a fire skill that slows still shows the fire nova, while a slowing
    // skill of another element shows frost. The divisors scale each effect to the blow: a radius
    // of 40 gives scale 1.0 here.
    if (skill.element == Element::fire)
        PixelVFX::spawn(here, "explosions/fire-nova", radius / 40.0f);
    else if (skill.element == Element::ice || slows)
        PixelVFX::spawn(here, "ice/frost-nova", radius / 40.0f);
    else if (skill.element == Element::lightning)
        PixelVFX::spawn(here, "explosions/arcane-burst", radius / 40.0f, LIGHTNING_TINT);
    else if (nova && warrior)
        PixelVFX::spawn(here, "impacts/ground-slam", radius / 40.0f);
    // A separate choice that looks at the slow and not the element: an ice skill without a slow
    // gets no ice sprite here.
    if (slows)
        SpriteFX::spawn(here, "ice", radius / 14.0f);
    else if (nova && warrior)
        SpriteFX::spawn(here, "rockspike", radius / 20.0f);
    else
        SpriteFX::spawn(here, nova ? "circle_orange" : "circular", radius / 14.0f);
}

void HeroSkills::guard(const SkillRecord& skill) {
    const double duration = skill.duration.value_or(0.0);
    // With 1000 max HP, a shield of 0.2 and 50 shield power this is 1000 × 0.2 × 1.5 = 300. The
    // guard receives the exact value; only the popup is rounded.
    const double shield =
        hero_.max_hp() * skill.shield.value_or(0.0) * (1.0 + hero_.stats[Stat::shield_power] / 100.0);
    hero_.defence().set_guard(shield, duration, skill.reduction.value_or(0.0));
    game().popup(above(24.0f), engine::format("Khiên %d", {static_cast<int64_t>(std::lround(shield))}), GOLD);
    const Vector2 here = hero_.get_global_position();
    FX::spawn(here, "ring", 24.0f, GUARD_RING, 0.6);
    // Unlike the effects below, the bubble is given a small offset, the guard's duration and the
    // hero himself instead of a world position.
    PixelVFX::spawn({0.0f, 2.0f}, "holy/shield-bubble", 0.7f, Color::white(), false, 0.0f, duration, 1.0f,
                    PixelVFX::Z, &hero_);
    PixelVFX::spawn(here, "holy/barrier-block", 0.8f);
    SpriteFX::spawn(here, "circle", 1.4f, 0.0f, GOLD);
}

// Expects a level of at least BIG_SKILL_LEVEL, which cast checks, so steps is never negative.
// Effects add up as levels rise: level 10 has 2 steps, giving a circle of scale 1.5, a beam of
// 0.95 and a shake of 4.4, or 5.4 when refined.
void HeroSkills::big_skill_effects(const SkillRecord& skill) {
    const int level = skill.level;
    const auto steps = static_cast<float>(level - BIG_SKILL_LEVEL);
    const Color tint = to_color(SkillDB::tier_color(level, skill.refined));
    const Vector2 here = hero_.get_global_position();
    SkillVFX::spawn(here, level, skill.refined, tint,
                    static_cast<float>(skill.radius.value_or(DEFAULT_RADIUS)));
    PixelVFX::spawn(here, "arcane/magic-circle", 1.0f + 0.25f * steps);
    if (level >= 9) PixelVFX::spawn(here, "holy/divine-beam", 0.8f + 0.15f * static_cast<float>(level - 9));
    if (level >= 11) PixelVFX::spawn(here, "explosions/arcane-burst", 1.0f + 0.25f * steps);
    // These strikes are visual only and deal no damage. The list is cut to its first eight entries
    // in the order the motor returned them.
    if (level >= SkillDB::MAX_LEVEL) {
        std::vector<engine::Node*> near = hero_.motor()->enemies_near(BIG_STRIKE_RANGE);
        if (near.size() > BIG_STRIKE_COUNT) near.resize(BIG_STRIKE_COUNT);
        for (engine::Node* enemy : near)
            if (auto* target = dynamic_cast<Hittable*>(enemy))
                PixelVFX::spawn(target->hit_position(), "lightning/lightning-strike");
    }
    game().shake(2.0 + 1.2 * steps + (skill.refined ? 1.0 : 0.0));
    if (level >= 10) game().sfx("explosion");
    const std::string subtitle =
        engine::format("%s · Lv%d", {SkillDB::tier_name(level, skill.refined), level});
    // The result is ignored: when the banner is refused, the other effects have already played.
    cutin(std::string(skill.name), subtitle, tint, Hud::skill_icon(skill.icon));
}

bool HeroSkills::cutin(const std::string& title, const std::string& subtitle, Color tint,
                       const engine::TexturePtr& picture) {
    Hud* hud = game().hud.get();
    const int64_t now = engine::global_clock().monotonic_ms();
    // The time is stamped only when a banner shows, so refused calls do not extend the gap: after
    // one at 10000 ms, 12499 is refused and 12500 passes. The field's large negative start lets
    // the first banner through even when the clock is near zero.
    if (!game().settings.skill_cutin || !hud || now - last_cutin_ms_ < CUTIN_GAP_MS) return false;
    last_cutin_ms_ = now;
    SkillCutin::play(hud, title, subtitle, tint, picture);
    game().hitstop(CUTIN_HITSTOP, SLOW_MOTION);
    return true;
}

// Returns only the new hits and does not remember them; the caller must add them to struck before
// the next step, or the same enemy would be hit again. Empty if no dash skill has been cast.
std::vector<engine::Node*> HeroSkills::dash_strike(const std::vector<engine::Node*>& struck) {
    std::vector<engine::Node*> now;
    if (!dash_skill_) return now;
    const SkillRecord& skill = *dash_skill_;
    const Vector2 here = hero_.get_global_position();
    // The blow's origin lies 10 units behind the hero along the dash, so it does not coincide with
    // an enemy he is passing through.
    const Vector2 from = here - dash_aim_ * 10.0f;
    const HitExtra extra = HeroAttacks::hit_extra(skill);
    for (Hittable* enemy : Combat::enemies_in_radius(hero_.get_tree(), here, DASH_STRIKE_REACH)) {
        engine::Node* node = as_node(enemy);
        // Enemies that are not nodes are skipped, since the struck list could not record them.
        if (!node || std::find(struck.begin(), struck.end(), node) != struck.end()) continue;
        now.push_back(node);
        Combat::hit_enemy(&hero_, enemy, skill.effective_power(), skill.effective_knockback(), from, extra);
        FX::spawn(enemy->hit_position(), "spark", 12.0f, Color::white(), 0.2);
    }
    return now;
}

// Class values of zero or below mean "not set" and fall back to the constants. When nobody is
// struck, no effect is shown.
int HeroSkills::presence_pulse() {
    const ClassRecord& cls = *hero_.class_data;
    const float radius =
        cls.presence_radius > 0.0 ? static_cast<float>(cls.presence_radius) : PRESENCE_RADIUS;
    const double power = cls.presence_power > 0.0 ? cls.presence_power : PRESENCE_POWER;
    const Vector2 here = hero_.get_global_position();
    const HitExtra extra{.dmg = DamageType::true_damage, .proc = true};
    int struck = 0;
    for (Hittable* enemy : Combat::enemies_in_radius(hero_.get_tree(), here, radius)) {
        Combat::hit_enemy(&hero_, enemy, power, PRESENCE_KNOCKBACK, here, extra);
        ++struck;
    }
    if (struck == 0) return 0;
    PixelVFX::spawn(here, "shadow/void-implosion", radius / 70.0f, PRESENCE_IMPLOSION);
    PixelVFX::spawn(here, "arcane/magic-circle", radius / 60.0f, PRESENCE_CIRCLE);
    return struck;
}

// Outside combat the countdown pauses and is not reset. It starts at zero, so the first step in
// combat pulses at once.
void HeroSkills::fixed_step(double step) {
    const double every = hero_.class_data->presence_every;
    HeroMotor* motor = hero_.motor();
    if (every <= 0.0 || !motor || !hero_.is_alive() || !motor->in_combat()) return;
    presence_left_ -= step;
    if (presence_left_ > 0.0) return;
    // The full interval is set again, not added, so any overshoot is dropped: at -0.01 with a 3 s
    // interval the next wait is 3 s. This happens even if the pulse strikes nobody.
    presence_left_ = every;
    presence_pulse();
}

}  // namespace lomavia
