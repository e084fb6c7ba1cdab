#pragma once
// The hero's equipment effect engine: sums the special lines and counts the
// signature pieces of the worn gear (rarity 3 and up), then turns them into
// combat behaviour: a damage factor on every hero-side hit, procs when a
// hit lands, effects on critical hits, kills, being hurt and death, and
// signatures on timers while the hero fights.
//
// Owned by the Player; it is rebuilt at every stat recalculation, which
// keeps its cooldowns so re-equipping never resets a signature.
#include <array>
#include <cstddef>
#include <string_view>

#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"
#include "game/combat/item_hit_effects.hpp"
#include "game/data/item_effect_db.hpp"

namespace engine {
class Rng;
}

namespace lomavia {

class Player;

class ItemEffects : public ItemHitEffects {
  public:
    static constexpr double PROC_GAP = 0.12;
    static constexpr int WAR_STACK_MAX = 30;
    static constexpr double GUARD_GAP = 8.0;
    static constexpr double FOLLOW_UP_KNOCKBACK = 30.0;
    static constexpr size_t SPECIAL_COUNT = ItemEffectDB::SPECIALS.size();
    static constexpr size_t RARITY_SLOTS = 12;

    explicit ItemEffects(Player& player);

    void rebuild();
    // The summed, capped strength of a special; 0 when not worn.
    double value(std::string_view id) const;
    bool has_signature(int rarity) const;
    // Usable worn pieces of that rarity (0 when it has no signature).
    int signature_pieces(int rarity) const;
    bool signature_ready(int rarity) const;
    double signature_cooldown_left(int rarity) const;
    double proc_cooldown_left(std::string_view id) const;
    double guard_cooldown_left() const { return guard_cd_; }
    int war_stacks() const { return war_stacks_; }
    // The signature's power for the pieces worn.
    double power(int rarity) const;

    double damage_mult(Hittable& enemy) override;
    void on_hit(Hittable& enemy, const HitResult& result, const HitExtra& extra) override;
    // At the fixed rate with the hero's timers.
    void tick(double delta);
    // After an enemy hit landed on the hero; `damage` is what got through.
    void on_hurt(double damage, engine::Vector2 from_position);
    // At the hero's death: true when the phoenix revived it.
    bool try_phoenix();
    void on_kill();

    // Proc chances and meteor spots draw from this (the global one by default).
    void set_rng(engine::Rng* rng) { rng_ = rng; }

  private:
    engine::Rng& rng() const;
    engine::Vector2 hero_position() const;
    engine::Color sig_color(int rarity) const;
    void start_cooldown(int rarity);
    bool roll(size_t special);

    void follow_up(Hittable* enemy, double power, HitExtra keys) const;
    void area_follow_up(engine::Vector2 center, float radius, double power, const HitExtra& keys) const;

    void roll_procs(Hittable& enemy, engine::Vector2 at);
    void ghost_fire(engine::Vector2 at);
    void blood_dragon(engine::Vector2 at);
    void meteors(engine::Vector2 at);

    void timed_signatures();
    void judgement(engine::Vector2 at);
    void void_hole(engine::Vector2 center);
    void void_pulse(engine::Vector2 center);
    void rewind();
    void palm(engine::Vector2 center);
    void war_soul(engine::Vector2 at);

    Player& player_;
    engine::Rng* rng_ = nullptr;
    std::array<double, SPECIAL_COUNT> specials_{};
    std::array<int, RARITY_SLOTS> signatures_{};
    std::array<double, RARITY_SLOTS> sig_cd_{};
    std::array<double, SPECIAL_COUNT> proc_cd_{};
    double guard_cd_ = 0.0;
    int war_stacks_ = 0;
};

}  // namespace lomavia
