#pragma once
// The hero's basic attack, the shots it fires, and what it gains from every
// hit it lands. The basic attack is a melee swing that strikes every enemy
// in front of the hero, or, for a ranged class, a fan of shots along the aim
// shaped by the chosen school's basic map; both go through Combat::hit_enemy
// with the hero's stats. Every hero-side hit that was not dodged counts
// toward the combo and heals by the life steal.
//
// Owned by the Player; its frame (HeroMotor) supplies the target, the aim,
// the attack timer, the knockback and the combat timer. Skill casting
// (HeroSkills) fires its projectiles through `fire_fan`.
#include <cstdint>
#include <optional>

#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"
#include "game/combat/hit_result.hpp"
#include "game/data/element.hpp"
#include "game/data/skill_record.hpp"

namespace lomavia {

class Player;
class Projectile;
struct SchoolBasic;

// How one shot of a fan is made; empty fields take the class's projectile
// look (speed, colour, kind) and its attack range + 40.
struct ShotSpec {
    std::optional<double> speed;
    std::optional<engine::Color> color;
    ProjectileKind kind = ProjectileKind::none;
    bool pierce = false;
    double explode = 0.0;
    std::optional<double> range;
    double power = 1.0;
    int count = 1;
    double spread = 0.0;  // degrees across the whole fan
    HitExtra extra;

    static ShotSpec of_skill(const SkillRecord& skill);
    // The school's basic map without its element (the caller decides it).
    static ShotSpec of_basic(const SchoolBasic& basic);
};

class HeroAttacks {
  public:
    static constexpr double COMBO_WINDOW = 2.5;
    static constexpr float LUNGE_MAX = 70.0f;  // px: farther targets draw no lunge
    static constexpr float LUNGE_SPEED = 170.0f;
    static constexpr double SWING_KNOCKBACK = 70.0;
    static constexpr double SHOT_RANGE_BONUS = 40.0;  // px beyond the attack range
    static constexpr float SHOT_HEIGHT = 7.0f;        // px above the feet

    explicit HeroAttacks(Player& hero) : hero_(hero) {}

    int combo = 0;

    // While "attack" is held.
    void basic_attack();
    // A hero-side hit landed (not dodged) for this much.
    void on_damage_dealt(int damage);
    // Per frame: the combo runs out.
    void frame_step(double delta);

    // Shot i of n along the aim turned by (i / (n − 1) − 0.5) × spread.
    void fire_fan(const ShotSpec& shot, engine::Vector2 aim);
    // One shot, owned by the hero, on the effects layer; nullptr without a map.
    Projectile* fire(const ShotSpec& shot, engine::Vector2 direction);
    void muzzle_flash(engine::Vector2 aim, engine::Color color);
    // The skill's damage type, element, stun and slow, where it has them.
    static HitExtra hit_extra(const SkillRecord& skill);

  private:
    Element basic_element();
    void swing(Element element);
    void shoot(Element element);

    Player& hero_;
    double combo_timer_ = 0.0;
    int64_t shots_ = 0;
};

}  // namespace lomavia
