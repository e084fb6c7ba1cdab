/*
 * Keeps the fixed table that pairs each theme's name with the function composing it, and hands it
 * out as a view.
 */
#include "tools/sound_gen/theme_book.hpp"

#include "tools/sound_gen/themes.hpp"

namespace lomavia::sound_gen {

namespace {

// Theme jobs and reports follow this order, and each name becomes the output file's stem.
const ThemeRecipe kThemes[] = {
    {.name = "theme_intro", .compose = compose_intro},
    {.name = "theme_plain", .compose = compose_plain},
    {.name = "theme_road", .compose = compose_road},
    {.name = "theme_lost_village", .compose = compose_lost_village},
    {.name = "theme_dark_forest", .compose = compose_dark_forest},
    {.name = "theme_mystical", .compose = compose_mystical},
    {.name = "theme_curse", .compose = compose_curse},
    {.name = "theme_dungeon", .compose = compose_dungeon},
    {.name = "theme_fight", .compose = compose_fight},
};

}  // namespace

std::span<const ThemeRecipe> ThemeBook::all() {
    // The span stays valid because the array has static storage.
    return kThemes;
}

}  // namespace lomavia::sound_gen
