#pragma once
// The 37 combat stats of every fighter, as a fixed block of reals indexed by
// the Stat enum, in catalogue (display) order.
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace lomavia {

enum class Stat : uint8_t {
    max_hp,
    max_mp,
    max_stamina,
    hp_regen,
    mp_regen,
    stamina_regen,
    atk,
    crit_chance,
    crit_damage,
    attack_speed,
    cast_speed,
    accuracy,
    armor_pen,
    magic_pen,
    element_pen,
    def,
    damage_reduction_pct,
    armor,
    physical_res,
    magic_res,
    stagger_res,
    knockback_res,
    block_chance,
    block_reduction,
    dodge_chance,
    poison_res,
    fire_res,
    ice_res,
    lightning_res,
    wind_res,
    light_res,
    dark_res,
    move_speed,
    cooldown_reduction,
    life_steal,
    healing_power,
    shield_power,
};

inline constexpr size_t STAT_COUNT = 37;

// The stat keys in catalogue order; STAT_KEYS[i] names Stat(i).
// clang-format off
inline constexpr std::array<std::string_view, STAT_COUNT> STAT_KEYS = {
    "max_hp", "max_mp", "max_stamina", "hp_regen", "mp_regen", "stamina_regen",
    "atk", "crit_chance", "crit_damage", "attack_speed", "cast_speed", "accuracy",
    "armor_pen", "magic_pen", "element_pen",
    "def", "damage_reduction_pct", "armor", "physical_res", "magic_res",
    "stagger_res", "knockback_res", "block_chance", "block_reduction", "dodge_chance",
    "poison_res", "fire_res", "ice_res", "lightning_res", "wind_res", "light_res", "dark_res",
    "move_speed", "cooldown_reduction", "life_steal", "healing_power", "shield_power",
};
// clang-format on

constexpr std::string_view stat_key(Stat s) {
    return STAT_KEYS[static_cast<size_t>(s)];
}
constexpr size_t stat_index(Stat s) {
    return static_cast<size_t>(s);
}
constexpr Stat stat_at(size_t i) {
    return static_cast<Stat>(i);
}

// The stat of a key text, or nothing for a key outside the catalogue
// (constant time: a hash index built once).
std::optional<Stat> stat_from_key(std::string_view key);

class StatBlock {
  public:
    struct Entry {
        Stat stat;
        std::string_view key;
        double value;
    };

    class const_iterator {
      public:
        constexpr const_iterator(const StatBlock* block, size_t i) : block_(block), i_(i) {}
        constexpr Entry operator*() const { return {stat_at(i_), STAT_KEYS[i_], block_->values_[i_]}; }
        constexpr const_iterator& operator++() {
            ++i_;
            return *this;
        }
        constexpr bool operator==(const const_iterator&) const = default;

      private:
        const StatBlock* block_;
        size_t i_;
    };

    constexpr StatBlock() = default;

    constexpr double& operator[](Stat s) { return values_[stat_index(s)]; }
    constexpr double operator[](Stat s) const { return values_[stat_index(s)]; }

    // By key text: 0 for a key outside the catalogue.
    double get(std::string_view key) const;
    // Writes a catalogue key; false (and nothing written) for any other key,
    // since a block holds no key outside the catalogue.
    bool set(std::string_view key, double value);
    bool add(std::string_view key, double value);
    static bool has(std::string_view key) { return stat_from_key(key).has_value(); }

    // Iteration in catalogue order, yielding (stat, key, value).
    constexpr const_iterator begin() const { return {this, 0}; }
    constexpr const_iterator end() const { return {this, STAT_COUNT}; }
    static constexpr size_t size() { return STAT_COUNT; }

    const std::array<double, STAT_COUNT>& values() const { return values_; }
    constexpr bool operator==(const StatBlock&) const = default;

  private:
    std::array<double, STAT_COUNT> values_{};
};

}  // namespace lomavia
