#pragma once
// The damage type of a hit: physical, magic, or true damage that ignores
// every defence.
#include <cstdint>
#include <string_view>

namespace lomavia {

enum class DamageType : uint8_t { physical, magic, true_damage };

constexpr std::string_view damage_type_id(DamageType t) {
    switch (t) {
        case DamageType::magic:
            return "magic";
        case DamageType::true_damage:
            return "true";
        case DamageType::physical:
            break;
    }
    return "physical";
}

// An unknown id reads as physical, the type of a plain hit.
constexpr DamageType damage_type_from_id(std::string_view id) {
    if (id == "magic") return DamageType::magic;
    if (id == "true") return DamageType::true_damage;
    return DamageType::physical;
}

}  // namespace lomavia
