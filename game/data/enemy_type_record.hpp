#pragma once
// What an enemy type is: looks, base numbers, behaviour, attack cycle and
// loot. Rows of the enemy table are completed from the defaults below; keys a
// row may leave out are optional and the enemy applies the reader default.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/damage_type.hpp"
#include "game/data/element.hpp"
#include "game/data/rgba.hpp"
#include "game/data/stat_block.hpp"
#include "game/data/stat_list.hpp"

namespace lomavia {

enum class AttackKind : uint8_t { melee, slam, charge, shoot, volley, zones, summon };

inline constexpr std::array<std::string_view, 7> ATTACK_KIND_IDS = {"melee",  "slam",  "charge", "shoot",
                                                                    "volley", "zones", "summon"};

constexpr std::string_view attack_kind_id(AttackKind k) {
    return ATTACK_KIND_IDS[static_cast<size_t>(k)];
}
// A name outside the seven behaves as a melee attack.
constexpr AttackKind attack_kind_from_id(std::string_view id) {
    for (size_t i = 0; i < ATTACK_KIND_IDS.size(); ++i)
        if (ATTACK_KIND_IDS[i] == id) return static_cast<AttackKind>(i);
    return AttackKind::melee;
}
constexpr bool is_ranged_kind(AttackKind k) {
    return k == AttackKind::shoot || k == AttackKind::volley || k == AttackKind::zones ||
           k == AttackKind::summon;
}

// Melee, slam and charge hits are physical; projectiles and zone blasts are
// magic. A summon deals no damage (reported as magic, with power 0).
constexpr DamageType attack_damage_type(AttackKind k) {
    return k == AttackKind::melee || k == AttackKind::slam || k == AttackKind::charge ? DamageType::physical
                                                                                      : DamageType::magic;
}

// Outdoors at night enemies hit harder, but only with physical hits.
inline constexpr double NIGHT_PHYSICAL_POWER = 1.15;
inline constexpr double CHARGE_REACH = 95.0;  // 250 px/s for 0.38 s

struct EnemyTypeRecord {
    std::string_view id;
    // Identity and looks. The name is owned text: a creator may rename its
    // own copy (arena duelists, world bosses).
    std::string name;
    int level = 1;
    std::string_view shape;  // slime, mushroom, beast; anything else a humanoid
    Rgba color;
    double size = 1.0;
    std::optional<Rgba> hair;
    std::string_view weapon;  // empty: holds nothing
    double bar_offset = 16.0;
    // Stats.
    double hp = 1.0;
    double atk = 0.0;
    double def = 0.0;
    std::vector<StatValue> stats;  // each replaces the built value, in order
    Element element = Element::none;
    // Movement and behaviour.
    double speed = 0.0;
    double aggro = 0.0;
    double leash = 200.0;
    bool passive = false;
    bool flee = false;
    bool boss = false;
    // Attacks.
    std::vector<AttackKind> attacks{AttackKind::melee};
    std::optional<std::vector<AttackKind>> phase2;
    double attack_range = 15.0;
    double windup = 0.4;
    double attack_cooldown = 1.2;
    double slam_radius = 44.0;
    std::optional<double> cast_range;
    std::optional<double> shot_speed;
    std::optional<double> shot_power;
    std::optional<int> volley_count;
    std::optional<int> volley_count2;
    std::optional<double> volley_spread;
    std::optional<int> zone_count;
    std::optional<double> zone_radius;
    std::optional<double> zone_delay;
    std::optional<double> zone_power;
    std::string_view minion;  // empty: a summon raises nothing
    std::optional<int> minion_count;
    std::optional<int> minion_max;
    // Rewards, loot and respawn.
    int exp = 0;
    std::pair<int, int> gold{0, 0};
    double potion_chance = 0.1;
    double item_chance = 0.05;
    int item_min_rarity = 0;
    int item_max_rarity = 4;
    double respawn = 12.0;

    // Reader defaults of the optional keys.
    double cast_range_or_default() const { return cast_range.value_or(130.0); }
    double shoot_speed() const { return shot_speed.value_or(150.0); }
    double shoot_power() const { return shot_power.value_or(1.0); }
    double volley_speed() const { return shot_speed.value_or(130.0); }
    double volley_power() const { return shot_power.value_or(1.2); }
    int volley_size(bool enraged) const {
        int calm = volley_count.value_or(5);
        return enraged ? volley_count2.value_or(calm + 2) : calm;
    }
    double volley_spread_deg() const { return volley_spread.value_or(60.0); }
    int zones() const { return zone_count.value_or(3); }
    double zone_radius_or_default() const { return zone_radius.value_or(22.0); }
    double zone_delay_or_default() const { return zone_delay.value_or(0.9); }
    double zone_power_or_default() const { return zone_power.value_or(1.6); }
    int minions_per_summon() const { return minion_count.value_or(2); }
    int minions_alive_max() const { return minion_max.value_or(6); }
    std::optional<Rgba> hair_or_default() const {
        if (hair) return hair;
        if (!weapon.empty()) return Rgba{0.3f, 0.2f, 0.1f, 1.0f};
        return std::nullopt;
    }
    // The damage power of one hit of an attack kind (a multiple of `atk`),
    // with the night bonus on physical hits outdoors at night.
    double attack_power(AttackKind k, bool night_outdoors = false) const {
        double power = 0.0;
        switch (k) {
            case AttackKind::melee:
                power = 1.0;
                break;
            case AttackKind::slam:
                power = 1.8;
                break;
            case AttackKind::charge:
                power = 1.4;
                break;
            case AttackKind::shoot:
                power = shoot_power();
                break;
            case AttackKind::volley:
                power = volley_power();
                break;
            case AttackKind::zones:
                power = zone_power_or_default();
                break;
            case AttackKind::summon:
                power = 0.0;
                break;
        }
        if (night_outdoors && attack_damage_type(k) == DamageType::physical) power *= NIGHT_PHYSICAL_POWER;
        return power;
    }
    // How near the hero must be for an attack of this kind to start.
    double start_distance(AttackKind k) const {
        if (k == AttackKind::melee || k == AttackKind::slam) return attack_range + 4.0;
        if (k == AttackKind::charge) return CHARGE_REACH;
        return cast_range_or_default();
    }
    // A summoned minion of this type raised by a summoner of that level.
    int minion_level(int summoner_level) const { return summoner_level > level ? summoner_level : level; }
    // What an enemy created at `at_level` (0: the type's own) with a power
    // multiplier scales its health, attack and defence by.
    double scale_factor(int at_level, double power_mult = 1.0) const;
    // The cycle in effect: phase two once an enraged boss has one.
    const std::vector<AttackKind>& cycle(bool enraged) const { return enraged && phase2 ? *phase2 : attacks; }
    // The kind of the attack number `counter` (from 0); the counter carries
    // on into phase two, which then starts at counter modulo its length.
    AttackKind attack_at(size_t counter, bool enraged) const {
        const auto& c = cycle(enraged);
        return c.empty() ? AttackKind::melee : c[counter % c.size()];
    }
};

}  // namespace lomavia
