/*
 * Carries an enemy's delayed ground blast from warning to hit. drop copies the enemy's stats and
 * element into a zone and places it, _ready shows the warning and starts the timer, and blast does
 * the rest. The hero's distance is tested once, when the timer ends, so crossing the circle
 * earlier costs nothing.
 */
#include "game/combat/hazard_zone.hpp"

#include "game/actors/player.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/fx.hpp"
#include "game/combat/fx_layer.hpp"
#include "game/combat/hero_combat_hooks.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"

namespace lomavia {

namespace {
constexpr engine::Color WARNING_RED{1.0f, 0.25f, 0.2f};
constexpr engine::Color OTHER_ELEMENT_TINT{0.8f, 0.4f, 1.0f};

// Elements without a sheet of their own, as well as fire and none, share the explosion.
const char* blast_sheet(Element e) {
    switch (e) {
        case Element::ice:
            return "ice";
        case Element::poison:
            return "smoke";
        case Element::dark:
            return "spirit";
        default:
            return "explosion";
    }
}

// Fire, ice and none keep the colours of their sheets; the remaining users of the explosion sheet
// get a tint that sets them apart from fire.
engine::Color blast_tint(Element e) {
    switch (e) {
        case Element::none:
        case Element::fire:
        case Element::ice:
            return engine::Color::white();
        case Element::poison:
        case Element::dark:
            return Hittable::element_color(e).value_or(engine::Color::white());
        default:
            return OTHER_ELEMENT_TINT;
    }
}
}  // namespace

HazardZone* HazardZone::drop(Hittable* from, engine::Vector2 at, float zone_radius, double zone_delay,
                             double zone_power) {
    if (!FxLayer::get()) return nullptr;
    auto zone = std::make_unique<HazardZone>();
    zone->radius = zone_radius;
    zone->delay = zone_delay;
    zone->power = zone_power;
    if (from) {
        zone->element = from->attack_element();
        zone->last_stats_ = from->hit_stats();
        if (auto* node = dynamic_cast<engine::Node*>(from)) zone->source = node->ref();
    }
    return FxLayer::place(std::move(zone), at);
}

const StatBlock& HazardZone::stats() {
    // The copy is refreshed only when this is called, so an enemy freed before the blast leaves
    // the stats taken in drop.
    if (auto* enemy = dynamic_cast<Hittable*>(source.get())) last_stats_ = enemy->hit_stats();
    return last_stats_;
}

void HazardZone::_ready() {
    // The warning gets the same delay as the timer, so its circle fills up as the countdown runs
    // out.
    FX::spawn(get_global_position(), "telegraph", radius, WARNING_RED, delay);
    // Owned by the zone: it pauses with the game and dies with the zone.
    create_timer(delay, [this] { blast(); });
}

void HazardZone::blast() {
    if (blasted_) return;
    blasted_ = true;
    const engine::Vector2 at = get_global_position();
    // The sheet is scaled with the zone: the default radius of 24 gives 24 / 15 = 1.6.
    SpriteFX::spawn(at - engine::Vector2{0.0f, 6.0f}, blast_sheet(element), radius / 15.0f, 0.0f,
                    blast_tint(element));
    game().shake(2.5);
    Player* hero = game().player.get();
    // Measured to the hero's own position, without the body height used for bolts; standing
    // exactly on the edge counts.
    if (hero && hero->is_alive() && hero->get_global_position().distance_to(at) <= radius) {
        const HitResult result = Combat::resolve(stats(), hero->stats, power, DamageType::magic, element);
        if (auto* hooks = dynamic_cast<HeroCombatHooks*>(hero)) hooks->receive_attack(result, at);
    }
    queue_free();
}

}  // namespace lomavia
