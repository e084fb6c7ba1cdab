#pragma once
// Every music theme the game loops, by file name, with its composition.
#include <span>
#include <string_view>

#include "tools/sound_gen/score.hpp"

namespace lomavia::sound_gen {

struct ThemeRecipe {
    std::string_view name;  // file name without ".ogg"
    Score (*compose)() = nullptr;
};

struct ThemeBook {
    ThemeBook() = delete;
    static std::span<const ThemeRecipe> all();
};

}  // namespace lomavia::sound_gen
