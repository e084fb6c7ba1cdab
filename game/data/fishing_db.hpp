#pragma once
// Fishing: the five catches with their odds, and the four dishes the potion
// merchants cook from them, each a timed stat bonus.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rng.hpp"
#include "game/data/bonus_dict.hpp"
#include "game/data/rgba.hpp"

namespace lomavia {

class HeroView;

struct FishRecord {
    std::string_view id;
    std::string_view name;
    int weight = 0;  // odds out of the total
    Rgba color;      // of the catch popup
};

struct FishNeed {
    std::string_view fish;
    int count = 0;
};

struct DishRecord {
    std::string_view id;
    std::string_view name;
    std::string_view icon;        // a food picture
    std::vector<FishNeed> needs;  // in recipe order
    int minutes = 0;
    BonusDict bonus;
};

struct FishingDB {
    FishingDB() = delete;

    static const std::array<FishRecord, 5> FISH;
    static const std::array<DishRecord, 4> DISHES;  // in menu order

    static const FishRecord* fish(std::string_view id);
    static const DishRecord* dish(std::string_view id);

    // One landed catch: a whole number from 0 to the weight total - 1, walked
    // through FISH in order; carp when the walk ends without one.
    static std::string_view roll_fish(engine::Rng& rng = engine::global_rng());
    // Whether the hero's fish bag covers every fish the dish needs; false for
    // an unknown dish.
    static bool can_cook(const HeroView& hero, std::string_view dish_id);
    // "1 Cá Rồng + 1 Cá Vàng + 2 Cá Chép".
    static std::string needs_text(std::string_view dish_id);
};

}  // namespace lomavia
