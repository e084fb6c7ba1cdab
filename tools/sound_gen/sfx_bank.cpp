#include "tools/sound_gen/sfx_bank.hpp"

#include "tools/sound_gen/sfx_recipes.hpp"

namespace lomavia::sound_gen {

namespace {

const SfxRecipe kRecipes[] = {
    {.name = "alert", .render = sfx_alert},
    {.name = "amb_bird", .render = sfx_amb_bird},
    {.name = "coin", .render = sfx_coin},
    {.name = "dash", .render = sfx_dash},
    {.name = "explosion", .render = sfx_explosion},
    {.name = "gameover", .render = sfx_gameover},
    {.name = "heal", .render = sfx_heal},
    {.name = "hit", .render = sfx_hit},
    {.name = "hit_heavy", .render = sfx_hit_heavy},
    {.name = "impact", .render = sfx_impact},
    {.name = "item", .render = sfx_item},
    {.name = "levelup", .render = sfx_levelup},
    {.name = "magic", .render = sfx_magic},
    {.name = "powerup", .render = sfx_powerup},
    {.name = "shoot", .render = sfx_shoot},
    {.name = "slash", .render = sfx_slash},
    {.name = "spirit", .render = sfx_spirit},
    {.name = "success", .render = sfx_success},
    {.name = "talk", .render = sfx_talk},
    {.name = "ui_accept", .render = sfx_ui_accept},
    {.name = "ui_cancel", .render = sfx_ui_cancel},
    {.name = "ui_move", .render = sfx_ui_move},
    {.name = "whoosh", .render = sfx_whoosh},
    {.name = "amb_rain", .render = sfx_amb_rain, .loop = true},
    {.name = "amb_wind", .render = sfx_amb_wind, .loop = true},
    {.name = "amb_wind2", .render = sfx_amb_wind2, .loop = true},
    {.name = "amb_fire", .render = sfx_amb_fire, .loop = true},
};

}  // namespace

std::span<const SfxRecipe> SfxBank::all() {
    return kRecipes;
}

const SfxRecipe* SfxBank::find(std::string_view name) {
    for (const SfxRecipe& r : kRecipes)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace lomavia::sound_gen
