#pragma once
// Every sound effect the game loads by name, with its recipe.
#include <span>
#include <string_view>

#include "tools/sound_gen/buffer_ops.hpp"

namespace lomavia::sound_gen {

struct SfxRecipe {
    std::string_view name;
    Samples (*render)() = nullptr;
    bool loop = false;  // ambience played looping over its whole length
};

struct SfxBank {
    SfxBank() = delete;
    static std::span<const SfxRecipe> all();
    static const SfxRecipe* find(std::string_view name);
};

}  // namespace lomavia::sound_gen
