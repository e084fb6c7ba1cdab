#pragma once
// The hero's skill casting: a skill of the loadout or the ultimate spends
// mana, starts its cooldown, announces itself and then acts by its type
// (shots, a rain zone, a blow round the hero, a dash that strikes, a guard).
// High-level skills add larger effects and the full-screen cut-in; the one
// class with a presence pulse strikes round itself on a rhythm in combat.
//
// Owned by the Player; its frame (HeroMotor) supplies the target, the aim,
// the dash, the combat timer and the invulnerability, and calls
// fixed_step and dash_strike.
//
//   hero.skills().use_skill(0);      // loadout slot 0..4
//   hero.skills().use_ultimate();
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/vector2.hpp"
#include "game/data/skill_record.hpp"

namespace engine {
class Node;
}

namespace lomavia {

class Player;

class HeroSkills {
  public:
    static constexpr double MIN_COOLDOWN = 1.0;
    static constexpr int64_t CUTIN_GAP_MS = 2500;
    static constexpr int BIG_SKILL_LEVEL = 8;
    static constexpr float DASH_STRIKE_REACH = 14.0f;
    static constexpr float PRESENCE_KNOCKBACK = -90.0f;  // draws enemies in
    static constexpr double PRESENCE_POWER = 0.8;
    static constexpr float PRESENCE_RADIUS = 80.0f;
    static constexpr engine::Color NO_MANA_COLOR{0.5f, 0.7f, 1.0f};

    explicit HeroSkills(Player& hero) : hero_(hero) {}

    // max(1.0, cooldown × (1 − c / 100)), c the cooldown reduction clamped to 0..60.
    double skill_cooldown(const SkillRecord& skill) const;
    // Loadout slot 0..4; an out-of-range or empty slot does nothing.
    void use_skill(int slot);
    // Nothing before the first advancement.
    void use_ultimate();
    // Casts a record of the book or the ultimate (its "index" picks the cooldown).
    void cast(const SkillRecord& skill);

    // The class's gravity pulse now: the number of enemies struck.
    int presence_pulse();
    // At the fixed rate while alive: the presence countdown in combat.
    void fixed_step(double step);
    // At every fixed step of a skill-driven dash: the enemies struck now,
    // none of those already struck by this dash.
    std::vector<engine::Node*> dash_strike(const std::vector<engine::Node*>& struck);

    // The full-screen banner, at most once per CUTIN_GAP_MS, only with the
    // "skill_cutin" setting and a HUD; then a short hit-stop. Whether it showed.
    bool cutin(const std::string& title, const std::string& subtitle, engine::Color tint,
               const engine::TexturePtr& picture);
    int64_t last_cutin_ms() const { return last_cutin_ms_; }

  private:
    void announce(const SkillRecord& skill);
    void ultimate_effects(const SkillRecord& skill);
    void behave(const SkillRecord& skill, engine::Vector2 aim);
    void rain(const SkillRecord& skill, engine::Vector2 aim);
    void area_blow(const SkillRecord& skill);
    void area_effects(const SkillRecord& skill, float radius);
    void guard(const SkillRecord& skill);
    void summon(const SkillRecord& skill);
    void big_skill_effects(const SkillRecord& skill);
    engine::Vector2 above(float pixels) const;

    Player& hero_;
    std::optional<SkillRecord> dash_skill_;
    engine::Vector2 dash_aim_;
    double presence_left_ = 0.0;
    int64_t last_cutin_ms_ = -100000;
};

}  // namespace lomavia
