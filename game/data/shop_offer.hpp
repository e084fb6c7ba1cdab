#pragma once
// One offer of a currency shop (the arena's honor shop, the guild's
// contribution shop): what it gives, the button text, the price, and the
// amount or, for a gem, its 1-based tier.
#include <cstdint>
#include <string_view>

namespace lomavia {

struct ShopOffer {
    // enhance_stone, gem, soul_stones, skill_point, egg, hp_potions, mp_potions
    std::string_view id;
    std::string_view name;
    int64_t price = 0;
    int64_t amount = 0;  // every id but gem
    int tier = 0;        // gem only
};

}  // namespace lomavia
