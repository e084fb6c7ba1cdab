#pragma once
// Stand-ins for the two sides of a hit: an enemy body that records what
// strikes it, and a hero whose combat reactions are recorded.
#include <string>
#include <vector>

#include "engine/physics/character_body.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/player.hpp"
#include "game/combat/hero_combat_hooks.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/item_hit_effects.hpp"

namespace lomavia::test {

struct TakenHit {
    HitResult result;
    engine::Vector2 knockback;
    HitExtra extra;
    Element element = Element::none;
};

// On the enemy layer (bit value 4) in the group "enemies"; dies when its
// health runs out.
class FakeEnemy : public engine::CharacterBody, public Hittable {
  public:
    explicit FakeEnemy(engine::Vector2 at, double hp_ = 1e9, float radius = 6.0f)
        : CharacterBody("FakeEnemy") {
        position = at;
        hp = hp_;
        reach = radius;
        set_collision_layer(4);
        set_collision_mask(0);
        set_shape(engine::CollisionShape::circle(radius));
        add_to_group("enemies");
    }

    StatBlock stats;
    double hp = 0.0;
    float reach = 6.0f;
    std::optional<engine::Color> color;
    std::vector<TakenHit> hits;
    std::vector<std::string>* log = nullptr;

    bool is_alive() const override { return hp > 0.0; }
    const StatBlock& hit_stats() const override { return stats; }
    engine::Vector2 hit_position() const override { return get_global_position(); }
    float hit_radius() const override { return reach; }
    std::optional<engine::Color> type_color() const override { return color; }
    void take_hit(const HitResult& result, engine::Vector2 knockback, const HitExtra& extra,
                  Element element) override {
        hits.push_back({result, knockback, extra, element});
        if (log) log->push_back("take_hit");
        if (!result.dodged) hp -= result.damage;
    }
};

class FakeItemEffects : public ItemHitEffects {
  public:
    double mult = 1.0;
    std::vector<std::string>* log = nullptr;
    double damage_mult(Hittable&) override { return mult; }
    void on_hit(Hittable&, const HitResult&, const HitExtra&) override {
        if (log) log->push_back("on_hit");
    }
};

// A hero whose stats a test writes directly.
class TestHero : public Player {
  public:
    TestHero() {
        // No movement or camera: its per-frame shake would take scripted draws.
        if (HeroMotor* frame = motor()) remove_child(frame);
        reset_stats();
    }
    // Entering a tree assembles the class stats; the test's plain ones win.
    void _enter_tree() override {
        Player::_enter_tree();
        reset_stats();
    }
    void reset_stats() {
        stats = StatBlock{};
        stats[Stat::atk] = 100.0;
        stats[Stat::accuracy] = 100.0;
        stats[Stat::crit_damage] = 150.0;
        stats[Stat::max_hp] = 1000.0;
        hp = 1000.0;
    }

    std::vector<std::string> log;
    std::vector<int> dealt;
    std::vector<std::pair<HitResult, engine::Vector2>> attacks;
    FakeItemEffects* items = nullptr;

    void on_damage_dealt(int damage) override {
        dealt.push_back(damage);
        log.push_back("dealt");
    }
    void receive_attack(const HitResult& result, engine::Vector2 from) override {
        attacks.emplace_back(result, from);
    }
    ItemHitEffects* item_effects() override { return items; }
    void set_dead(bool dead) { dead_ = dead; }
};

}  // namespace lomavia::test
