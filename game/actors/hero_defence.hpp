#pragma once
// What happens to the hero when it is struck and when it mends: an enemy's
// resolved hit turned into lost health (dodge, guard reduction, shield,
// knockback), the shields that skills, souls, items and the pet raise,
// healing, the two potions and the automatic potion, and death with its
// revival (in place for gold, or back in the village; in place and free
// inside a challenge run).
//
// Owned by the Player it guards; the hero's frame (HeroMotor) holds the
// timers it shares with the rest of the hero (potions, invulnerability,
// combat, knockback) and calls frame_step and fixed_step.
#include <functional>
#include <memory>

#include "engine/render/vector2.hpp"
#include "game/combat/hit_result.hpp"

namespace engine {
class Tween;
}

namespace lomavia {

class Player;

class HeroDefence {
  public:
    static constexpr double POTION_HEAL = 0.4;  // of max_hp
    static constexpr double POTION_MANA = 0.5;  // of max_mp
    static constexpr double POTION_COOLDOWN = 1.0;
    static constexpr double AUTO_REVIVE = 12.0;
    static constexpr double AUTO_REVIVE_IN_RUN = 3.0;
    static constexpr double ITEM_GUARD_TIME = 5.0;
    static constexpr double REVIVE_INVULNERABLE = 2.0;
    static constexpr double PHOENIX_INVULNERABLE = 1.5;
    static constexpr float KNOCKBACK = 90.0f;  // px/s before the hero's knockback resistance
    static constexpr double DEATH_EXP_LOSS = 0.1;
    static constexpr float DEAD_OPACITY = 0.25f;
    static constexpr double FADE_TIME = 0.5;

    explicit HeroDefence(Player& hero);
    ~HeroDefence();
    HeroDefence(const HeroDefence&) = delete;
    HeroDefence& operator=(const HeroDefence&) = delete;

    // ---- state ------------------------------------------------------------------
    double guard_time = 0.0;       // seconds; the shield exists only while it runs
    double guard_reduction = 0.0;  // percent of incoming damage removed during a guard
    double revive_wait = 0.0;      // seconds until the automatic revival (read by the HUD)

    // What the item-effect runtime adds: it hears of every hurt, and its
    // phoenix may save the hero from death (it restores the health itself).
    std::function<void(double damage, engine::Vector2 from)> on_hurt;
    std::function<bool()> try_phoenix;

    // ---- being struck ---------------------------------------------------------------
    void receive_attack(const HitResult& result, engine::Vector2 from);

    // ---- shields ------------------------------------------------------------------
    // A guard skill or a soul shield: replaces the shield and the guard.
    void set_guard(double shield, double duration, double reduction);
    // An item effect: adds to the shield for at least 5 s.
    void add_item_shield(double amount);
    // The pet's shield skill: the shield raised to at least this for at least 5 s.
    void raise_shield(double at_least);

    // ---- mending ----------------------------------------------------------------------
    // A skill heal (skills, soul skills) is raised by the healing power.
    void heal(double amount, bool from_skill = false);
    void drink_potion();
    void drink_mana_potion();

    // ---- death and revival ----------------------------------------------------------
    void die();
    // In place costs gold outside runs (refused without it); otherwise back to
    // the village, or on the spot inside a challenge run.
    void revive(bool here);
    int64_t revive_here_cost() const;

    // Per frame: the revival countdown and the automatic potion.
    void frame_step(double delta);
    // At the fixed rate while alive: the guard runs out and takes the shield with it.
    void fixed_step(double step);

  private:
    void dismount();
    void lose_guard_if_idle();
    bool potion_gate() const;
    void start_potion_cooldown();
    void fade_to(float opacity);
    engine::Vector2 above(float pixels) const;

    Player& hero_;
    std::shared_ptr<engine::Tween> fade_;
};

}  // namespace lomavia
