#pragma once
// The hero's basic attack and what it gains from every hit it lands.
// The basic attack is a melee swing that strikes every enemy in front of
// the hero, or, for a ranged class, a shot along the aim; both go through
// Combat::hit_enemy with the hero's stats. Every hero-side hit that was not
// dodged counts toward the combo and heals by the life steal.
//
// Owned by the Player; its frame (HeroMotor) supplies the target, the aim,
// the attack timer, the knockback and the combat timer.
#include <cstdint>

#include "game/data/element.hpp"

namespace lomavia {

class Player;

class HeroAttacks {
  public:
    static constexpr double COMBO_WINDOW = 2.5;
    static constexpr float LUNGE_MAX = 70.0f;  // px: farther targets draw no lunge
    static constexpr float LUNGE_SPEED = 170.0f;
    static constexpr double SWING_KNOCKBACK = 70.0;
    static constexpr double SHOT_RANGE_BONUS = 40.0;  // px beyond the attack range

    explicit HeroAttacks(Player& hero) : hero_(hero) {}

    int combo = 0;

    // While "attack" is held.
    void basic_attack();
    // A hero-side hit landed (not dodged) for this much.
    void on_damage_dealt(int damage);
    // Per frame: the combo runs out.
    void frame_step(double delta);

  private:
    Element basic_element();
    void swing(Element element);
    void shoot(Element element);

    Player& hero_;
    double combo_timer_ = 0.0;
    int64_t shots_ = 0;
};

}  // namespace lomavia
