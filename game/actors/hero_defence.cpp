/*
 * Carries out a hit by writing straight into the Player's own health, shield and experience,
 * keeping only the guard clock, the revival countdown and the fade here. A hit passes through
 * receive_attack in a fixed order: guard reduction, shield, health, then try_phoenix and, failing
 * that, die. die sets revive_wait, frame_step counts it down, and revive undoes what die set. The
 * motor is looked up afresh and may be absent, so each use of it is tested first.
 */
#include "game/actors/hero_defence.hpp"

#include <algorithm>
#include <string>

#include "engine/core/math_util.hpp"
#include "engine/core/text_format.hpp"
#include "engine/core/tween.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/player.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/map_db.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color DODGE_COLOR{0.7f, 1.0f, 0.9f};
constexpr Color HURT_COLOR{1.0f, 0.35f, 0.3f};
constexpr Color ITEM_SHIELD_COLOR{1.0f, 0.95f, 0.6f};
constexpr Color HEAL_COLOR{0.4f, 1.0f, 0.45f};
constexpr Color NO_HP_POTION_COLOR{1.0f, 0.6f, 0.5f};
constexpr Color NO_MP_POTION_COLOR{0.6f, 0.7f, 1.0f};
constexpr Color MANA_COLOR{0.5f, 0.7f, 1.0f};
constexpr Color SPIRIT_TINT{1.0f, 0.95f, 0.7f};

// Shortens the wait after death, and keeps a revival on the current map.
bool in_challenge_run() {
    return game().instance.get() != nullptr;
}

}  // namespace

HeroDefence::HeroDefence(Player& hero) : hero_(hero) {}

// The fade's callbacks hold a raw pointer to the hero, so the tween must not outlive this object.
HeroDefence::~HeroDefence() {
    if (fade_) fade_->kill();
}

Vector2 HeroDefence::above(float pixels) const {
    return hero_.get_global_position() + Vector2(0.0f, -pixels);
}

void HeroDefence::dismount() {
    hero_.mounted = false;
}

// ---- being struck ------------------------------------------------------------------

void HeroDefence::receive_attack(const HitResult& result, Vector2 from) {
    // Comes before the checks below, so a hit that an invulnerable hero ignores still ends the
    // ride.
    dismount();
    HeroMotor* motor = hero_.motor();
    if (!hero_.is_alive() || (motor && motor->invulnerable > 0.0)) return;
    // Marked before the dodge test, so a dodged hit counts as combat too.
    if (motor) motor->mark_combat();
    Game& g = game();
    if (result.dodged) {
        g.popup(above(24.0f), "Né!", DODGE_COLOR);
        return;
    }
    double damage = result.damage;
    // With 100 damage, a 30 percent guard and a shield of 50, the guard leaves 70, the shield
    // takes 50 and falls to 0, and health loses 20.
    if (guard_time > 0.0) damage *= 1.0 - guard_reduction / 100.0;
    const double absorbed = std::min(hero_.shield, damage);
    hero_.shield -= absorbed;
    damage -= absorbed;
    // Rounded only here, so health drops by exactly the number shown while the shield keeps its
    // fraction.
    const int64_t taken = engine::round_to_int(damage);
    hero_.hp -= static_cast<double>(taken);

    if (motor) {
        if (ChibiVisual* figure = motor->figure()) figure->flash();
        const Vector2 away = hero_.get_global_position() - from;
        const float scale = static_cast<float>(Combat::knockback_scale(hero_.stats));
        // A hit from the hero's exact position has no direction, so it gives no push. The new push
        // replaces the old one instead of adding to it.
        motor->knock_velocity =
            away.length_squared() > 0.0f ? away.normalized() * KNOCKBACK * scale : Vector2();
    }
    std::string text = std::to_string(taken);
    // A blocked critical hit of 20 reads "Đỡ 20!". The blocked and crit flags change only the
    // display here, since the damage arrives already resolved.
    if (result.blocked) text = "Đỡ " + text;
    if (result.crit) text += "!";
    g.popup(above(24.0f), text, HURT_COLOR, result.crit);
    g.sfx("impact");
    g.rumble(0.4f, 0.6f, 0.15);
    g.shake(2.0);
    // Runs before the death check, so health restored by the callback can still keep the hero
    // alive. It is also called with 0 when the shield took the whole hit.
    if (on_hurt) on_hurt(static_cast<double>(taken), from);

    if (hero_.hp > 0.0) return;
    // Levelled to 0 first, so the phoenix adds health to zero and not to a negative rest.
    hero_.hp = 0.0;
    if (try_phoenix && try_phoenix()) {
        // The larger value is kept, so a longer invulnerability already running is not cut short.
        if (HeroMotor* m = hero_.motor()) m->invulnerable = std::max(m->invulnerable, PHOENIX_INVULNERABLE);
        return;
    }
    die();
}

// ---- shields ---------------------------------------------------------------------------

void HeroDefence::set_guard(double shield, double duration, double reduction) {
    hero_.shield = std::max(0.0, shield);
    guard_time = std::max(0.0, duration);
    guard_reduction = reduction;
}

// Outside a guard an item or pet shield brings no damage reduction of its own.
void HeroDefence::lose_guard_if_idle() {
    // A finished guard leaves its reduction behind, and lengthening guard_time below would bring
    // it back into force.
    if (guard_time <= 0.0) guard_reduction = 0.0;
    // A guard with 8 s left keeps them. One with 2 s left is stretched to 5 s and keeps its
    // reduction for that time.
    guard_time = std::max(guard_time, ITEM_GUARD_TIME);
}

void HeroDefence::add_item_shield(double amount) {
    lose_guard_if_idle();
    hero_.shield += std::max(0.0, amount);
    game().popup(above(30.0f), "Hộ Thể", ITEM_SHIELD_COLOR);
}

void HeroDefence::raise_shield(double at_least) {
    lose_guard_if_idle();
    // Shields do not add up here: 30 raised to 50 gives 50, and 80 stays 80.
    hero_.shield = std::max(hero_.shield, at_least);
}

// ---- mending ------------------------------------------------------------------------------

void HeroDefence::heal(double amount, bool from_skill) {
    if (!hero_.is_alive() || amount <= 0.0) return;
    // A healing power of 20 turns a skill heal of 100 into 120.
    if (from_skill) amount *= 1.0 + hero_.stats[Stat::healing_power] / 100.0;
    const double before = hero_.hp;
    hero_.hp = std::min(hero_.max_hp(), hero_.hp + amount);
    // Shows what was really gained: a heal of 40 at 90 of 100 health pops up "+10", and at full
    // health nothing appears.
    const int64_t gain = engine::round_to_int(hero_.hp - before);
    if (gain > 0) game().popup(above(24.0f), engine::format("+%d", {gain}), HEAL_COLOR);
}

// Health and mana potions share the one timer, so drinking either holds back both.
bool HeroDefence::potion_gate() const {
    const HeroMotor* motor = hero_.motor();
    return hero_.is_alive() && !(motor && motor->potion_timer > 0.0);
}

void HeroDefence::start_potion_cooldown() {
    if (HeroMotor* motor = hero_.motor()) motor->potion_timer = POTION_COOLDOWN;
    game().sfx("heal");
}

void HeroDefence::drink_potion() {
    if (!potion_gate()) return;
    if (hero_.hp_potions <= 0) {
        game().popup(above(28.0f), "Hết bình máu", NO_HP_POTION_COLOR);
        return;
    }
    // The potion and the cooldown are spent even when health is already full.
    --hero_.hp_potions;
    start_potion_cooldown();
    heal(hero_.max_hp() * POTION_HEAL);
}

void HeroDefence::drink_mana_potion() {
    if (!potion_gate()) return;
    if (hero_.mp_potions <= 0) {
        game().popup(above(28.0f), "Hết bình mana", NO_MP_POTION_COLOR);
        return;
    }
    --hero_.mp_potions;
    start_potion_cooldown();
    const double before = hero_.mp;
    hero_.mp = std::min(hero_.max_mp(), hero_.mp + hero_.max_mp() * POTION_MANA);
    game().popup(above(24.0f), engine::format("+%d MP", {engine::round_to_int(hero_.mp - before)}),
                 MANA_COLOR);
}

// ---- death and revival ---------------------------------------------------------------------

void HeroDefence::fade_to(float opacity) {
    // Two running fades would both write the same opacity.
    if (fade_) fade_->kill();
    fade_ = hero_.create_tween();
    Player* h = &hero_;
    fade_->tween_property<float>([h] { return h->modulate.a; }, [h](const float& a) { h->modulate.a = a; },
                                 opacity, FADE_TIME);
}

void HeroDefence::die() {
    Game& g = game();
    g.sfx("gameover");
    hero_.dead_ = true;
    HeroMotor* motor = hero_.motor();
    if (motor) {
        if (ChibiVisual* figure = motor->figure()) figure->dead = true;
        motor->knock_velocity = Vector2();
    }
    hero_.velocity = Vector2();
    hero_.shield = 0.0;
    hero_.target = nullptr;
    dismount();
    // Only the current level's experience is lost; the level never drops.
    const int64_t lost = engine::round_to_int(static_cast<double>(hero_.experience) * DEATH_EXP_LOSS);
    // With 250 experience the hero loses 25.
    hero_.experience -= lost;
    hero_.progress.stats.deaths = hero_.progress.stats.deaths.value_or(0) + 1;
    g.message(engine::format("Bạn đã gục ngã! Mất %d EXP.", {lost}));
    fade_to(DEAD_OPACITY);
    // frame_step counts down only a wait above 0, so without this the hero would stay down until
    // revive is called.
    revive_wait = in_challenge_run() ? AUTO_REVIVE_IN_RUN : AUTO_REVIVE;
}

// At level 10 this is 100 + 400 = 500 gold.
int64_t HeroDefence::revive_here_cost() const {
    return 100 + 40 * static_cast<int64_t>(hero_.level);
}

void HeroDefence::revive(bool here) {
    if (hero_.is_alive()) return;
    Game& g = game();
    if (here) {
        const int64_t cost = revive_here_cost();
        if (hero_.gold < cost) {
            g.message(engine::format("Cần %d vàng để hồi sinh tại chỗ.", {cost}));
            // Refused before anything has changed, so the automatic countdown keeps running.
            return;
        }
        hero_.gold -= cost;
    }
    revive_wait = 0.0;
    hero_.hp = here ? hero_.max_hp() * 0.5 : hero_.max_hp();
    hero_.mp = hero_.max_mp();
    hero_.stamina = hero_.max_stamina();
    hero_.dead_ = false;
    if (HeroMotor* motor = hero_.motor()) {
        motor->knock_velocity = Vector2();
        motor->invulnerable = REVIVE_INVULNERABLE;
        if (ChibiVisual* figure = motor->figure()) figure->dead = false;
    }
    // Stopped before the opacity is restored, or a fade still running would dim the living hero
    // again.
    if (fade_) fade_->kill();
    fade_.reset();
    hero_.modulate.a = 1.0f;
    if (here) {
        SpriteFX::spawn(above(10.0f), "spirit", 1.5f, 0.0f, SPIRIT_TINT);
        g.sfx("heal");
    } else if (!in_challenge_run()) {
        g.change_map(std::string(MapDB::FALLBACK_ID));
    }
}

// ---- clocks ----------------------------------------------------------------------------------

void HeroDefence::frame_step(double delta) {
    if (!hero_.is_alive()) {
        if (revive_wait <= 0.0) return;
        revive_wait = std::max(0.0, revive_wait - delta);
        if (revive_wait <= 0.0) revive(false);
        return;
    }
    const Settings& s = game().settings;
    if (!s.auto_potion || hero_.hp_potions <= 0 || !potion_gate()) return;
    // With 200 maximum health and a setting of 30 the potion is drunk below 60.
    if (hero_.hp < hero_.max_hp() * s.auto_potion_pct / 100.0) drink_potion();
}

void HeroDefence::fixed_step(double step) {
    guard_time = std::max(0.0, guard_time - step);
    // Clears shields from items and the pet as well, which is why those lengthen guard_time when
    // they are raised.
    if (guard_time <= 0.0) hero_.shield = 0.0;
}

}  // namespace lomavia
