#pragma once
// The hero's active pet: a small companion that trails behind the hero,
// runs to the hero's target and bites it, casts its species' skill while it
// has a target, grows with its evolution stage and announces each rise. It
// has no health and no body; enemies never attack it. Its hits are the
// hero's: they go through hit delivery with the hero's stats.
//
// A child of the hero placed in world coordinates (top level), so it moves
// between maps with the hero. The hero makes and frees it as the active pet
// changes; its cooldowns and stage are not saved.
#include <string>

#include "engine/core/node_ref.hpp"
#include "engine/render/canvas_item.hpp"

namespace lomavia {

class ChibiVisual;
class Hittable;
class Player;
struct PetRecord;
struct PetSkill;

class Pet : public engine::CanvasItem {
  public:
    static constexpr int Z = 1;
    static constexpr double ATTACK_INTERVAL = 1.6;
    static constexpr float ATTACK_RANGE = 120.0f;
    static constexpr float BITE_REACH = 22.0f;
    static constexpr float LEASH = 160.0f;
    static constexpr float TARGET_GAP = 14.0f;  // where it stands beside its target
    static constexpr engine::Vector2 HOME_OFFSET{-14.0f, 4.0f};
    static constexpr engine::Color OUTLINE{0.08f, 0.06f, 0.1f};
    static constexpr double FIRST_BITE = 1.0;
    static constexpr double FIRST_SKILL = 4.0;
    static constexpr double LUNGE_FALL = 4.0;  // per second
    static constexpr float BITE_KNOCKBACK = 30.0f;

    Pet() : CanvasItem("Pet") {}

    // Set before it enters the scene.
    std::string pet_id;
    engine::NodeRef<Player> owner_player;

    // The species row; null for an unknown id (then it only follows).
    const PetRecord* data = nullptr;

    // Read from the companions each time (1 when no longer owned).
    int level() const;
    int stage() const { return stage_; }
    double bite_cooldown() const { return bite_wait_; }
    double skill_cooldown() const { return skill_wait_; }
    double lunge() const { return lunge_; }
    float facing() const { return facing_; }
    double clock() const { return clock_; }
    ChibiVisual* figure() const { return figure_.get(); }

    void _enter_tree() override;
    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;

  private:
    Hittable* engaged_target(Player& hero) const;
    engine::Vector2 goal(const Player& hero, Hittable* target) const;
    void bite(Player& hero, Hittable& target, double delta);
    void move_to(engine::Vector2 goal, double delta);
    void update_stage();
    void announce_rise(int stage) const;
    void cast(Player& hero, Hittable& target);
    void cast_blast(Player& hero, Hittable& target, const PetSkill& skill) const;
    void cast_dragon(Player& hero, Hittable& target) const;
    void cast_strike(Player& hero, Hittable& target, const PetSkill& skill);
    void steer_figure(engine::Vector2 goal);
    double power() const;
    double stage_mult() const;

    engine::NodeRef<ChibiVisual> figure_;
    double bite_wait_ = FIRST_BITE;
    double skill_wait_ = FIRST_SKILL;
    double lunge_ = 0.0;
    float facing_ = 1.0f;
    int stage_ = -1;
    double clock_ = 0.0;
};

}  // namespace lomavia
