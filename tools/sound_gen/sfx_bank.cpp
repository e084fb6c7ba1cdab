/*
 * Holds one constant table that ties each sound name to the function that renders it and to its
 * playback settings. The table stores function pointers, so looking a sound up renders nothing;
 * samples are made only when a caller invokes the recipe's render. Both accessors hand out views
 * of the same static array, so their results stay valid until the program ends.
 */
#include "tools/sound_gen/sfx_bank.hpp"

#include "tools/sound_gen/sfx_recipes.hpp"

namespace lomavia::sound_gen {

namespace {

// Omitted fields take the SfxRecipe defaults: "heal" is a one-shot at -7 dB. Kind does not imply
// looping: amb_bird is Ambience but plays once, so a new loop must set .loop itself. Designated
// initialisers have to follow the order in which the struct declares its fields.
const SfxRecipe kRecipes[] = {
    {.name = "alert", .render = sfx_alert, .kind = SfxKind::Interface},
    {.name = "amb_bird", .render = sfx_amb_bird, .kind = SfxKind::Ambience, .play_db = -16.0},
    {.name = "coin", .render = sfx_coin, .kind = SfxKind::Pickup, .play_db = -12.0},
    {.name = "dash", .render = sfx_dash, .kind = SfxKind::Combat, .play_db = -12.0},
    {.name = "explosion", .render = sfx_explosion, .kind = SfxKind::Combat},
    {.name = "gameover", .render = sfx_gameover, .kind = SfxKind::Fanfare},
    {.name = "heal", .render = sfx_heal, .kind = SfxKind::Pickup},
    {.name = "hit", .render = sfx_hit, .kind = SfxKind::Combat, .play_db = -8.0},
    {.name = "hit_heavy", .render = sfx_hit_heavy, .kind = SfxKind::Combat, .play_db = -5.0},
    {.name = "impact", .render = sfx_impact, .kind = SfxKind::Combat},
    {.name = "item", .render = sfx_item, .kind = SfxKind::Pickup},
    {.name = "levelup", .render = sfx_levelup, .kind = SfxKind::Fanfare},
    {.name = "magic", .render = sfx_magic, .kind = SfxKind::Combat, .play_db = -9.0},
    {.name = "powerup", .render = sfx_powerup, .kind = SfxKind::Pickup},
    {.name = "shoot", .render = sfx_shoot, .kind = SfxKind::Combat, .play_db = -10.0},
    {.name = "slash", .render = sfx_slash, .kind = SfxKind::Combat, .play_db = -9.0},
    {.name = "spirit", .render = sfx_spirit, .kind = SfxKind::Fanfare},
    {.name = "success", .render = sfx_success, .kind = SfxKind::Fanfare},
    {.name = "talk", .render = sfx_talk, .kind = SfxKind::Interface, .play_db = -12.0},
    {.name = "ui_accept", .render = sfx_ui_accept, .kind = SfxKind::Interface, .play_db = -10.0},
    {.name = "ui_cancel", .render = sfx_ui_cancel, .kind = SfxKind::Interface, .play_db = -10.0},
    {.name = "ui_move", .render = sfx_ui_move, .kind = SfxKind::Interface, .play_db = -14.0},
    {.name = "whoosh", .render = sfx_whoosh, .kind = SfxKind::Combat, .play_db = -10.0},
    {.name = "amb_rain", .render = sfx_amb_rain, .loop = true, .kind = SfxKind::Ambience, .play_db = -14.0},
    {.name = "amb_wind", .render = sfx_amb_wind, .loop = true, .kind = SfxKind::Ambience, .play_db = -20.0},
    {.name = "amb_wind2", .render = sfx_amb_wind2, .loop = true, .kind = SfxKind::Ambience, .play_db = -18.0},
    {.name = "amb_fire", .render = sfx_amb_fire, .loop = true, .kind = SfxKind::Ambience, .play_db = -20.0},
};

}  // namespace

std::span<const SfxRecipe> SfxBank::all() {
    return kRecipes;
}

// Linear scan with an exact, case-sensitive match. A duplicate name would hide the later entry,
// and an unknown one yields nullptr, which callers must check before using the recipe.
const SfxRecipe* SfxBank::find(std::string_view name) {
    for (const SfxRecipe& r : kRecipes)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace lomavia::sound_gen
