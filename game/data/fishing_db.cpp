/*
 * Answers what a cast catches and what a dish requires, from two constant tables. A dish names its
 * fish by id, and those ids link the recipes to the hero's fish bag and to the display names in
 * FISH. The functions change neither the hero nor the tables, so taking the fish and applying the
 * bonus is left to the caller.
 */
#include "game/data/fishing_db.hpp"

#include "engine/core/text_format.hpp"
#include "game/data/hero_view.hpp"
#include "game/data/table_rows.hpp"

namespace lomavia {

// The weights add up to 100, so each one reads as a percentage: carp 55%, dragon 3%.
const std::array<FishRecord, 5> FishingDB::FISH = {{
    {.id = "carp", .name = "Cá Chép", .weight = 55, .color = {0.85f, 0.7f, 0.4f, 1.0f}},
    {.id = "gold", .name = "Cá Vàng", .weight = 25, .color = {1.0f, 0.85f, 0.3f, 1.0f}},
    {.id = "squid", .name = "Mực Đầm", .weight = 10, .color = {0.8f, 0.5f, 0.8f, 1.0f}},
    {.id = "dragon", .name = "Cá Rồng", .weight = 3, .color = {1.0f, 0.35f, 0.3f, 1.0f}},
    {.id = "junk", .name = "Chai rỗng", .weight = 7, .color = {0.6f, 0.6f, 0.6f, 1.0f}},
}};

const std::array<DishRecord, 4> FishingDB::DISHES = {{
    {.id = "grilled",
     .name = "Cá Nướng",
     .icon = "food_fish",
     .needs = {{"carp", 2}},
     .minutes = 5,
     .bonus = {{"atk_pct", 10.0}}},
    {.id = "soup",
     .name = "Súp Cá Vàng",
     .icon = "food_noodle",
     .needs = {{"gold", 2}},
     .minutes = 5,
     .bonus = {{"max_hp_pct", 15.0}, {"hp_regen", 20.0}}},
    {.id = "squid",
     .name = "Mực Xiên",
     .icon = "food_yakitori",
     .needs = {{"squid", 1}, {"carp", 1}},
     .minutes = 6,
     .bonus = {{"crit_chance", 6.0}, {"move_speed", 0.4}}},
    {.id = "feast",
     .name = "Lẩu Long Ngư",
     .icon = "food_sushi",
     .needs = {{"dragon", 1}, {"gold", 1}, {"carp", 2}},
     .minutes = 10,
     .bonus = {{"atk_pct", 20.0}, {"max_hp_pct", 10.0}, {"crit_damage", 25.0}}},
}};

const FishRecord* FishingDB::fish(std::string_view id) {
    return find_row(FISH, id);
}

const DishRecord* FishingDB::dish(std::string_view id) {
    return find_row(DISHES, id);
}

std::string_view FishingDB::roll_fish(engine::Rng& rng) {
    return draw_weighted(FISH, rng).id;
}

bool FishingDB::can_cook(const HeroView& hero, std::string_view dish_id) {
    const DishRecord* d = dish(dish_id);
    if (!d) return false;
    // Each need is checked on its own, which relies on a recipe listing a fish only once. For
    // feast, a bag with one dragon, one gold and one carp fails on the second carp.
    for (const FishNeed& need : d->needs)
        if (hero.fish_count(need.fish) < need.count) return false;
    return true;
}

std::string FishingDB::needs_text(std::string_view dish_id) {
    const DishRecord* d = dish(dish_id);
    if (!d) return {};
    std::string out;
    for (const FishNeed& need : d->needs) {
        // The text is still empty at the first fish, so the separator appears only between
        // entries.
        if (!out.empty()) out += " + ";
        const FishRecord* f = fish(need.fish);
        // A fish id that is not in FISH is shown as the raw id instead of being dropped.
        out += engine::format("%d %s", {need.count, f ? f->name : need.fish});
    }
    return out;
}

}  // namespace lomavia
