/*
 * Works out what a hit does and carries it through to the enemy, the player's hooks and the
 * feedback. hit_enemy() is the full path: it scales the power by item effects, lets resolve() roll
 * the result from both stat blocks, applies it through take_hit(), and then runs hooks, effects,
 * hitstop and shake. resolve() touches neither fighter, but it draws from the global random
 * generator, so the order and number of its rolls affect later results.
 */
#include "game/combat/combat.hpp"

#include <algorithm>

#include "engine/core/math_util.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/scene_tree.hpp"
#include "game/actors/player.hpp"
#include "game/combat/hero_combat_hooks.hpp"
#include "game/combat/hit_burst.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/item_hit_effects.hpp"
#include "game/combat/pixel_vfx.hpp"
#include "game/core/game.hpp"
#include "game/data/stat_defs.hpp"

namespace lomavia {

namespace {

constexpr engine::Color CHIP_FALLBACK{0.9f, 0.9f, 0.9f};

// A percent chance succeeds when the roll is below it.
double roll() {
    return engine::global_rng().randf_range(0.0, 100.0);
}
// Turns a percentage into a fraction between 0 and cap / 100, so a negative stat counts as zero.
double pct_clamped(double v, double cap = 100.0) {
    return std::clamp(v, 0.0, cap) / 100.0;
}

}  // namespace

double Combat::element_resistance(const StatBlock& defender, Element element) {
    switch (element) {
        case Element::fire:
            return defender[Stat::fire_res];
        case Element::ice:
            return defender[Stat::ice_res];
        case Element::poison:
            return defender[Stat::poison_res];
        case Element::dark:
            return defender[Stat::dark_res];
        case Element::lightning:
            return defender[Stat::lightning_res];
        case Element::light:
            return defender[Stat::light_res];
        case Element::wind:
            return defender[Stat::wind_res];
        case Element::none:
            break;
    }
    return 0.0;
}

HitResult Combat::resolve(const StatBlock& attacker, const StatBlock& defender, double power,
                          DamageType dmg_type, Element element) {
    HitResult result;
    // The limit prevents a division by zero. Accuracy 200 halves a dodge chance of 20 to 10
    // percent.
    const double accuracy = std::max(1.0, attacker[Stat::accuracy]);
    if (roll() < defender[Stat::dodge_chance] * 100.0 / accuracy) {
        result.dodged = true;
        return result;
    }
    double damage = attacker[Stat::atk] * power * engine::global_rng().randf_range(0.9, 1.1);
    if (roll() < attacker[Stat::crit_chance]) {
        result.crit = true;
        damage *= attacker[Stat::crit_damage] / 100.0;
    }
    // True damage skips resistances and defence, but the reduction and block further down still
    // apply to it.
    if (dmg_type != DamageType::true_damage) {
        if (dmg_type == DamageType::magic)
            damage *= 1.0 - pct_clamped(defender[Stat::magic_res] - attacker[Stat::magic_pen]);
        if (element != Element::none) {
            // No floor: penetration past zero resistance raises the damage.
            const double r = element_resistance(defender, element) - attacker[Stat::element_pen];
            // Only the upper end is limited: resistance 10 against penetration 30 gives -20 and
            // multiplies the damage by 1.2.
            damage *= 1.0 - std::min(r, StatDefs::ELEMENT_RES_CAP) / 100.0;
        }
        const double pen = pct_clamped(attacker[Stat::armor_pen]);
        // Defence is subtracted as a flat amount, for magic as well. Damage 100 against defence 40
        // with 50 penetration leaves 80; strong defence cannot push the result below
        // MIN_DAMAGE_RATIO of the damage.
        damage = std::max(damage * MIN_DAMAGE_RATIO, damage - defender[Stat::def] * (1.0 - pen));
    }
    damage *= 1.0 - pct_clamped(defender[Stat::damage_reduction_pct], StatDefs::DAMAGE_REDUCTION_CAP);
    if (roll() < defender[Stat::block_chance]) {
        result.blocked = true;
        damage *= 1.0 - pct_clamped(defender[Stat::block_reduction]);
    }
    // A hit that was not dodged does at least 1 damage, even when fully blocked.
    result.damage = static_cast<int>(std::max(1.0, engine::round_half_away(damage)));
    return result;
}

double Combat::stun_duration(double base, const StatBlock& defender) {
    // Full resistance still leaves MIN_STUN.
    return std::max(MIN_STUN, base * (1.0 - pct_clamped(defender[Stat::stagger_res])));
}

// A factor from 1 (no resistance) down to 0; resistance 25 gives 0.75.
double Combat::knockback_scale(const StatBlock& defender) {
    return 1.0 - pct_clamped(defender[Stat::knockback_res]);
}

std::vector<Hittable*> Combat::enemies_in_radius(engine::SceneTree* tree, engine::Vector2 center,
                                                 float radius) {
    std::vector<Hittable*> found;
    if (!tree) return found;
    for (engine::Node* node : tree->get_nodes_in_group("enemies")) {
        auto* enemy = dynamic_cast<Hittable*>(node);
        if (!enemy || !enemy->is_alive()) continue;
        // The enemy's own radius counts, so touching its edge is enough: radius 10 reaches an
        // enemy of radius 4 at distance 14.
        if (enemy->hit_position().distance_to(center) <= radius + enemy->hit_radius()) found.push_back(enemy);
    }
    return found;
}

void Combat::hit_enemy(Player* player, Hittable* enemy, double power, double knockback,
                       std::optional<engine::Vector2> from, const HitExtra& extra) {
    if (!player || !enemy || !enemy->is_alive()) return;
    // The hit's own damage type wins, then that of the player's class, then physical.
    const DamageType dmg_type =
        extra.dmg.value_or(player->class_data ? player->class_data->dmg : DamageType::physical);
    // Null when the player does not implement the hooks, so each use below is guarded.
    auto* hooks = dynamic_cast<HeroCombatHooks*>(player);
    // The raised power also counts in the HEAVY_POWER tests later on.
    if (ItemHitEffects* fx = hooks ? hooks->item_effects() : nullptr) power *= fx->damage_mult(*enemy);

    const HitResult result =
        Combat::resolve(player->stats, enemy->hit_stats(), power, dmg_type, extra.element);
    // Read before take_hit(), so the effects appear where the enemy was struck.
    const engine::Vector2 at = enemy->hit_position();
    const engine::Vector2 origin = from.value_or(player->get_global_position());
    const engine::Vector2 offset = at - origin;
    // An enemy exactly at the origin has no direction and gets no push.
    const engine::Vector2 direction =
        offset.length_squared() > 0.0f ? offset.normalized() : engine::Vector2{};

    // The enemy may die in here; its death and loot come before what follows.
    enemy->take_hit(result, direction * static_cast<float>(knockback), extra, extra.element);

    // take_hit() is told of a dodge too, but hooks and impact effects are for hits that landed.
    if (!result.dodged) {
        if (hooks) {
            hooks->on_damage_dealt(result.damage);
            if (ItemHitEffects* fx = hooks->item_effects()) fx->on_hit(*enemy, result, extra);
        }
        hit_feedback(*enemy, at, direction, result, power, extra);
    }
    Game& g = game();
    if (result.crit) {
        // Crit comes first, so a heavy critical hit gets the longer stop and stronger shake once,
        // not both sets.
        g.crit_landed.emit();
        g.hitstop(0.07);
        g.shake(3.0);
    } else if (power >= HEAVY_POWER) {
        g.hitstop(0.04);
        g.shake(1.5);
    }
}

void Combat::hit_feedback(Hittable& enemy, engine::Vector2 at, engine::Vector2 direction,
                          const HitResult& result, double power, const HitExtra& extra) {
    Game& g = game();
    g.sfx(result.crit || power >= HEAVY_POWER ? "hit_heavy" : "hit");
    // The element's colour comes first, then the enemy's type colour, then light grey.
    const engine::Color chips =
        Hittable::element_color(extra.element).value_or(enemy.type_color().value_or(CHIP_FALLBACK));
    HitBurst::spawn(at, direction, chips.lighten(0.2f), result.crit);
    // Hits marked as proc skip this effect but keep the sound, chips and rumble.
    if (!extra.proc && (extra.element != Element::none || result.crit))
        PixelVFX::element_hit(at, element_id(extra.element), result.crit);
    if (result.crit)
        g.rumble(0.5f, 0.35f, 0.08);
    else
        g.rumble(0.25f, 0.0f, 0.08);
}

}  // namespace lomavia
