/*
 * Casts the hero's soul skill and carries on the parts that outlast the button press. use() checks
 * the conditions, computes the numbers once into a Cast, starts the cooldown, then passes the Cast
 * to announce for the show and to behave for the effect. The Cast lives only during that call, so
 * later work keeps copies: pending strikes and the dash blow in members, the rain in its zone, the
 * dragon in its callback. fixed_step has to run regularly, since it counts down the cooldown, ends
 * the buff and lands the strikes after the first.
 */
#include "game/actors/hero_soul.hpp"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <numbers>

#include "engine/core/rng.hpp"
#include "engine/core/text_format.hpp"
#include "engine/render/texture_cache.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/hero_attacks.hpp"
#include "game/actors/hero_defence.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/hero_skills.hpp"
#include "game/actors/player.hpp"
#include "game/art/actor_sheets.hpp"
#include "game/art/rgba_color.hpp"
#include "game/combat/chan_long.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/fx.hpp"
#include "game/combat/fx_layer.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/skill_vfx.hpp"
#include "game/combat/skill_zone.hpp"
#include "game/combat/soul_apparition.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/item_db.hpp"
#include "game/data/skill_record.hpp"
#include "game/data/soul_skill_db.hpp"
#include "game/data/stat_defs.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/daily_state.hpp"

namespace lomavia {

namespace {
using engine::Color;
using engine::Vector2;
using K = SoulSkillKind;

constexpr float DEFAULT_RADIUS = 70.0f;
constexpr double RING_TIME = 0.6;
constexpr double HEAL_RING_TIME = 0.7;
constexpr double SHIELD_KNOCKBACK = 60.0;
constexpr double HEAL_KNOCKBACK = 80.0;
constexpr double CHAIN_KNOCKBACK = 40.0;
constexpr double STRIKE_KNOCKBACK = 60.0;
constexpr double DASH_KNOCKBACK = 200.0;
constexpr double DRAGON_KNOCKBACK = 120.0;
constexpr double DRAGON_TIME = 1.8;
constexpr double DRAGON_REHIT = 0.45;
constexpr double RAIN_DELAY = 0.5;
constexpr double RAIN_INTERVAL = 0.3;
constexpr double BARRAGE_SPEED = 260.0;
constexpr double BARRAGE_RANGE = 170.0;
constexpr float DASH_REACH = 14.0f;
constexpr float DASH_PUSH_BEHIND = 10.0f;
constexpr double SHAKE = 5.0;
constexpr std::string_view MONKEY = "monkey";
// Not a townsman's portrait, so not in the sheets' face table.
constexpr std::string_view MONKEY_FACE = "face_monkey.png";

}  // namespace

// Screen y grows downwards, so subtracting lifts the text over the hero.
Vector2 HeroSoul::above(float pixels) const {
    return hero_.get_global_position() - Vector2(0.0f, pixels);
}

void HeroSoul::use() {
    if (!hero_.is_alive()) return;
    const CompanionState& c = *hero_.companions;
    const SoulRecord* soul = c.soul.empty() ? nullptr : CompanionDB::soul(c.soul);
    if (!soul) {
        game().popup(above(28.0f), "Chưa thức tỉnh Võ hồn", NO_SOUL_COLOR);
        return;
    }
    const SoulSkillRecord* skill = c.active_soul_skill();
    HeroMotor* motor = hero_.motor();
    // Unlike a missing soul, these refusals are silent. The motor test also covers the later
    // steps: chain and dash use hero_.motor() without testing it again.
    if (cooldown_ > 0.0 || !skill || !motor) return;
    const double units =
        CompanionDB::soul_units(c.soul_star, c.soul_tier) * CompanionDB::soul_grade_mult(c.soul);
    // The maximum form multiplies the power by BUFF_ON_MAX, so 2.0 becomes 2.6. Shield and heal
    // amounts are worked out from units instead, and this factor reaches only the blows that go
    // with them.
    const bool max_form = SoulSkillDB::is_max(c.soul_star, c.soul_tier);
    const double power =
        skill->power.value_or(SoulRange{1.0, 0.0}).at(units) * (max_form ? BUFF_ON_MAX : 1.0);
    // Only a magic class strikes with magic; any other damage type of the class counts as physical
    // here.
    HitExtra extra{
        .dmg = hero_.class_data->dmg == DamageType::magic ? DamageType::magic : DamageType::physical,
        .element = soul->element,
        .stun = skill->stun,
        .slow = skill->slow};
    const Cast cast{.skill = *skill,
                    .soul = *soul,
                    .units = units,
                    .power = power,
                    .radius = static_cast<float>(skill->radius.value_or(DEFAULT_RADIUS)),
                    .color = to_color(soul->color),
                    .extra = extra,
                    .max_form = max_form};
    // A record filled with nothing but the base cooldown lets skill_cooldown apply the same
    // calculation it uses for a skill record of the hero.
    SkillRecord timing;
    timing.cooldown = skill->cooldown;
    cooldown_total_ = hero_.skills().skill_cooldown(timing);
    // Set before the effect runs, so a cast that finds no enemy still costs the full wait.
    cooldown_ = cooldown_total_;
    if (hero_.daily) hero_.daily->add("soul");
    motor->mark_combat();
    if (ChibiVisual* figure = motor->figure()) figure->swing();
    announce(cast);
    behave(cast);
}

void HeroSoul::announce(const Cast& cast) {
    SoulApparition::spawn(hero_.get_global_position(), cast.soul.id, cast.max_form);
    game().popup(above(44.0f), engine::format("Võ Hồn: %s", {std::string(cast.skill.name)}), cast.color,
                 true);
    game().shake(SHAKE);
    // A lower form ends here, with the apparition, the popup and the shake; the rest is the
    // maximum form's larger show.
    if (!cast.max_form) return;
    SkillVFX::spawn(hero_.get_global_position(), SkillVFX::MAX_TIER, true, cast.color, cast.radius);
    // Only the monkey soul loads a portrait; for the others the cut-in receives a null face.
    const engine::TexturePtr face =
        cast.soul.id == MONKEY
            ? engine::TextureCache::load(std::string(ActorSheets::DIR) + std::string(MONKEY_FACE))
            : nullptr;
    hero_.skills().cutin(std::string(cast.skill.name),
                         engine::format("%s · Võ Hồn Chân Thân", {std::string(cast.soul.name)}), cast.color,
                         face);
}

void HeroSoul::behave(const Cast& cast) {
    switch (cast.skill.kind) {
        case K::nova:
            ring(cast, RING_TIME);
            strike_round(cast, cast.skill.effective_knockback());
            break;
        case K::shield: {
            // The shield is a share of maximum HP, raised by the shield_power stat in percent.
            // With 1000 HP, a share of 0.2 and shield_power 50 it holds 1000 * 0.2 * 1.5 = 300.
            const double shield = hero_.max_hp() * cast.skill.shield.value_or(SoulRange{}).at(cast.units) *
                                  (1.0 + hero_.stats[Stat::shield_power] / 100.0);
            hero_.defence().set_guard(shield, GUARD_TIME, 0.0);
            ring(cast, RING_TIME);
            strike_round(cast, SHIELD_KNOCKBACK);
            break;
        }
        case K::heal:
            // Taken from maximum HP, so the amount asked for does not depend on how much health is
            // missing.
            hero_.heal(hero_.max_hp() * cast.skill.heal.value_or(SoulRange{}).at(cast.units), true);
            ring(cast, HEAL_RING_TIME);
            strike_round(cast, HEAL_KNOCKBACK);
            break;
        case K::rain:
            rain(cast);
            break;
        case K::chain:
            chain(cast);
            break;
        case K::barrage:
            barrage(cast);
            break;
        case K::dash:
            dash(cast);
            break;
        case K::buff:
            buff(cast);
            break;
        case K::strikes:
            // The numbers are copied because the remaining strikes land from fixed_step, after the
            // Cast is gone. Five hits give a gap of 1.5 / 5 = 0.3 s: the first lands at once, the
            // last about 1.2 s later. A new cast overwrites whatever strikes were still pending.
            strikes_left_ = cast.skill.hits.value_or(1);
            strike_gap_ = STRIKES_SPAN / std::max(1, strikes_left_);
            strike_wait_ = 0.0;
            strike_power_ = cast.power;
            strike_radius_ = cast.radius;
            strike_extra_ = cast.extra;
            next_strike();
            break;
        case K::dragon:
            dragon(cast);
            break;
    }
}

void HeroSoul::ring(const Cast& cast, double time) {
    const Vector2 here = hero_.get_global_position();
    FX::spawn(here, "ring", cast.radius, cast.color, time);
    // The sprite is scaled to follow the radius: 70 gives a scale of 5.
    SpriteFX::spawn(here, "circle", cast.radius / 14.0f, 0.0f, cast.color);
}

// Hits the enemies in the radius without a limit on their number, and pushes them away from the
// hero's position.
void HeroSoul::strike_round(const Cast& cast, double knockback) {
    const Vector2 here = hero_.get_global_position();
    for (Hittable* enemy : Combat::enemies_in_radius(hero_.get_tree(), here, cast.radius))
        Combat::hit_enemy(&hero_, enemy, cast.power, knockback, here, cast.extra);
}

void HeroSoul::chain(const Cast& cast) {
    std::vector<engine::Node*> near = hero_.motor()->enemies_near(cast.radius);
    // Clamped at zero before the cast, since a negative count would turn into a huge unsigned
    // number and lift the limit.
    const auto targets = static_cast<size_t>(std::max(0, cast.skill.targets.value_or(1)));
    // Keeps the front of the list in the order enemies_near returned it. The cut comes before the
    // Hittable test, so a node that fails the test still uses up a place.
    if (near.size() > targets) near.resize(targets);
    const Vector2 here = hero_.get_global_position();
    for (engine::Node* node : near) {
        auto* enemy = dynamic_cast<Hittable*>(node);
        if (!enemy) continue;
        FX::spawn(enemy->hit_position(), "bolt", 80.0f, cast.color, 0.35);
        Combat::hit_enemy(&hero_, enemy, cast.power, CHAIN_KNOCKBACK, here, cast.extra);
    }
}

void HeroSoul::rain(const Cast& cast) {
    auto zone = std::make_unique<SkillZone>();
    zone->owner_player = &hero_;
    zone->radius = cast.radius;
    zone->delay = RAIN_DELAY;
    // Without a tick count in the skill, the zone keeps its own default.
    zone->ticks = cast.skill.ticks.value_or(zone->ticks);
    zone->interval = RAIN_INTERVAL;
    zone->power = cast.power;
    zone->color = cast.color;
    zone->slow = cast.skill.slow.value_or(0.0);
    zone->extra = cast.extra;
    // The place is fixed at the moment of the cast: where a living target stands, otherwise at the
    // hero's feet. The zone does not follow the target afterwards from here.
    Vector2 at = hero_.get_global_position();
    if (auto* target = dynamic_cast<Hittable*>(hero_.target.get()); target && target->is_alive())
        at = target->hit_position();
    FxLayer::place(std::move(zone), at);
}

void HeroSoul::barrage(const Cast& cast) {
    const int count = std::max(1, cast.skill.count.value_or(1));
    // The shots carry over only the damage type; the cast's element, stun and slow are left out.
    ShotSpec shot{.speed = BARRAGE_SPEED,
                  .color = cast.color.lighten(0.3f),
                  .kind = ProjectileKind::bolt,
                  .pierce = true,
                  .range = BARRAGE_RANGE,
                  .power = cast.power,
                  .extra = {.dmg = cast.extra.dmg}};
    for (int i = 0; i < count; ++i) {
        // Spreads the shots evenly over a full turn, starting at angle 0. Eight shots leave 45
        // degrees apart.
        const double angle = 2.0 * std::numbers::pi * i / count;
        hero_.attacks().fire(shot, Vector2::from_angle(static_cast<float>(angle)));
    }
}

void HeroSoul::dash(const Cast& cast) {
    HeroMotor& motor = *hero_.motor();
    // Kept in members because the blows fall later, while the dash is running and dash_strike is
    // called.
    dash_power_ = cast.power;
    dash_stun_ = cast.skill.effective_stun();
    // The target is chosen first, so that the aim read next can take it into account.
    motor.acquire_target();
    const Vector2 aim = motor.aim_direction();
    dash_aim_ = aim.normalized();
    // DASH_SKILL names this dash, so that its steps can be told from those of other dashes.
    motor.start_dash(aim, DASH_SKILL, static_cast<float>(cast.skill.distance.value_or(0.0)));
    FX::spawn(hero_.get_global_position(), "ring", 30.0f, cast.color, 0.4);
}

// The caller keeps the list of enemies already struck and passes it in at each step; this returns
// just the new ones to add. If the additions were not kept, an enemy within reach would be hit
// again at every step.
std::vector<engine::Node*> HeroSoul::dash_strike(const std::vector<engine::Node*>& struck) {
    std::vector<engine::Node*> now;
    const Vector2 here = hero_.get_global_position();
    // Pushed from behind the hero along the dash, so they fly ahead of it.
    const Vector2 from = here - dash_aim_ * DASH_PUSH_BEHIND;
    // The reach is short because the test is repeated along the way, from wherever the hero is at
    // that step. With the hero at x = 100 dashing right, the push starts from x = 90, so an enemy
    // at x = 95 still flies forward.
    for (Hittable* enemy : Combat::enemies_in_radius(hero_.get_tree(), here, DASH_REACH)) {
        auto* node = dynamic_cast<engine::Node*>(enemy);
        if (!node || std::find(struck.begin(), struck.end(), node) != struck.end()) continue;
        now.push_back(node);
        Combat::hit_enemy(&hero_, enemy, dash_power_, DASH_KNOCKBACK, from, {.stun = dash_stun_});
        FX::spawn(enemy->hit_position(), "spark", 12.0f, Color::white(), 0.2);
    }
    return now;
}

void HeroSoul::buff(const Cast& cast) {
    // Replaces the previous soul buff instead of adding to it, and the time starts anew. The stats
    // are assembled after the assignment so that they include the new bonus.
    hero_.soul_buff = SoulSkillDB::buff_bonus(cast.skill, cast.max_form);
    buff_left_ = cast.skill.duration.value_or(0.0);
    hero_.recalc_stats(false);
    const Vector2 here = hero_.get_global_position();
    FX::spawn(here, "ring", 40.0f, cast.color, 0.8);
    SpriteFX::spawn(here, "spirit", 1.6f, 0.0f, cast.color);
    game().popup(above(56.0f), ItemDB::describe_bonus(hero_.soul_buff), cast.color.lighten(0.3f));
}

// The serpent keeps the hero by reference and each struck enemy by address
// with the time it was struck, so it outlives neither.
void HeroSoul::dragon(const Cast& cast) {
    // The reach around the head grows slowly with the skill: radius 70 gives 26 + 7 = 33.
    const float reach = 26.0f + cast.radius / 10.0f;
    // Each bite deals half the cast's power, since one serpent can hit the same enemy several
    // times.
    const double power = cast.power * 0.5;
    const HitExtra extra = cast.extra;
    engine::NodeRef<Player> owner(&hero_);
    engine::SceneTree* tree = hero_.get_tree();
    // The clock and the hit times are shared pointers, so they persist from one callback to the
    // next, and copies of the callback would still work on the same state.
    auto clock = std::make_shared<double>(0.0);
    auto last = std::make_shared<std::map<const void*, double>>();
    ChanLong::spawn(hero_.get_global_position(), cast.radius, 6.0f + cast.radius / 25.0f, cast.color,
                    DRAGON_TIME, [owner, tree, reach, power, extra, last, clock](Vector2 head) {
                        Player* p = owner.get();
                        // The serpent may still be flying when the hero is gone; its hits then
                        // simply stop.
                        if (!p) return;
                        *clock += ChanLong::HIT_INTERVAL;
                        for (Hittable* enemy : Combat::enemies_in_radius(tree, head, reach)) {
                            // The address serves only as a key and is never followed. An enemy hit
                            // at clock 1.0 can be hit again from 1.45 on; one not in the map is
                            // hit at once.
                            auto it = last->find(enemy);
                            if (it != last->end() && *clock - it->second < DRAGON_REHIT) continue;
                            (*last)[enemy] = *clock;
                            Combat::hit_enemy(p, enemy, power, DRAGON_KNOCKBACK, head, extra);
                        }
                    });
    game().sfx("explosion");
}

void HeroSoul::next_strike() {
    const Vector2 here = hero_.get_global_position();
    // Searched anew for each strike around the hero's present position, so the strikes move along
    // with the hero.
    std::vector<Hittable*> near = Combat::enemies_in_radius(hero_.get_tree(), here, strike_radius_);
    if (near.empty() || !hero_.is_alive() || !hero_.is_inside_tree()) {
        // Cancels the whole remainder, not just this strike: enemies who come into range later are
        // not hit by this cast.
        strikes_left_ = 0;
        return;
    }
    engine::Rng& rng = engine::global_rng();
    // The upper bound is inclusive, hence the minus one. Each strike picks independently, so the
    // same enemy may be chosen several times.
    Hittable* enemy = near[static_cast<size_t>(rng.randi_range(0, static_cast<int64_t>(near.size()) - 1))];
    const auto angle = static_cast<float>(rng.randf_range(0.0, 2.0 * std::numbers::pi));
    FX::spawn(enemy->hit_position(), "slash", 18.0f, Color::white(), 0.15, angle);
    SpriteFX::spawn(enemy->hit_position(), "cut", 0.9f, angle);
    Combat::hit_enemy(&hero_, enemy, strike_power_, STRIKE_KNOCKBACK, here, strike_extra_);
    --strikes_left_;
    // Restarts the full gap, dropping any overshoot of the last step, so at most one strike lands
    // per step.
    strike_wait_ = strike_gap_;
}

void HeroSoul::fixed_step(double step) {
    cooldown_ = std::max(0.0, cooldown_ - step);
    if (buff_left_ > 0.0) {
        buff_left_ -= step;
        // Reached once per buff, in the step that crosses zero. The bonus must be emptied before
        // the stats are assembled, or they would keep it.
        if (buff_left_ <= 0.0) {
            buff_left_ = 0.0;
            hero_.soul_buff = {};
            hero_.recalc_stats(false);
        }
    }
    if (strikes_left_ <= 0) return;
    strike_wait_ -= step;
    if (strike_wait_ <= 0.0) next_strike();
}

}  // namespace lomavia
