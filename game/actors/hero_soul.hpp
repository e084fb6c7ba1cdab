#pragma once
// The martial soul's active skill from the hero's side: one button, its
// power grown by the soul's stars, tier and grade, its own cooldown, the
// timed soul buff, and the true form's larger show with the cut-in. A soul
// skill never dismounts the hero.
//
// Owned by the Player; its frame calls fixed_step, and a soul dash's
// strikes come through dash_strike.
//
//   hero.soul_skill().use();
#include <string_view>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"
#include "game/combat/hit_result.hpp"

namespace engine {
class Node;
}

namespace lomavia {

class Hittable;
class Player;
struct SoulRecord;
struct SoulSkillRecord;

class HeroSoul {
  public:
    static constexpr std::string_view DASH_SKILL = "soul";  // the dash's name in the frame
    static constexpr double BUFF_ON_MAX = 1.3;
    static constexpr double STRIKES_SPAN = 1.5;  // seconds the strikes spread over
    static constexpr double GUARD_TIME = 8.0;
    static constexpr engine::Color NO_SOUL_COLOR{0.8f, 0.8f, 1.0f};

    explicit HeroSoul(Player& hero) : hero_(hero) {}

    // The active soul skill now, when the hero lives, has a soul with a
    // skill and the cooldown is over; without a soul only the reminder.
    void use();
    // At the fixed rate: the cooldown, the buff's time and pending strikes.
    void fixed_step(double step);
    // At every step of a soul dash: the enemies struck now, none struck before.
    std::vector<engine::Node*> dash_strike(const std::vector<engine::Node*>& struck);

    double cooldown() const { return cooldown_; }
    double cooldown_total() const { return cooldown_total_; }
    // The wait left times the factor (an item signature that turns back time).
    void scale_cooldown(double factor) { cooldown_ *= factor; }
    // Ready at once (the administrator's commands).
    void reset_cooldown() { cooldown_ = 0.0; }
    double buff_left() const { return buff_left_; }
    int strikes_left() const { return strikes_left_; }

  private:
    struct Cast {
        const SoulSkillRecord& skill;
        const SoulRecord& soul;
        double units;  // the soul's power units
        double power;
        float radius;
        engine::Color color;
        HitExtra extra;
        bool max_form;
    };
    void announce(const Cast& cast);
    void behave(const Cast& cast);
    void strike_round(const Cast& cast, double knockback);
    void ring(const Cast& cast, double time);
    void chain(const Cast& cast);
    void rain(const Cast& cast);
    void barrage(const Cast& cast);
    void dash(const Cast& cast);
    void buff(const Cast& cast);
    void dragon(const Cast& cast);
    void next_strike();
    engine::Vector2 above(float pixels) const;

    Player& hero_;
    double cooldown_ = 0.0;
    double cooldown_total_ = 1.0;
    double buff_left_ = 0.0;
    // The pending strikes of a "strikes" cast.
    int strikes_left_ = 0;
    double strike_wait_ = 0.0;
    double strike_gap_ = 0.0;
    double strike_power_ = 0.0;
    float strike_radius_ = 0.0f;
    HitExtra strike_extra_;
    // The soul dash's blow.
    double dash_power_ = 0.0;
    double dash_stun_ = 0.0;
    engine::Vector2 dash_aim_;
};

}  // namespace lomavia
