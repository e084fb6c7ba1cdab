#pragma once
// Every sound effect the game loads by name, with its recipe.
#include <span>
#include <string_view>

#include "tools/sound_gen/buffer_ops.hpp"
#include "tools/sound_gen/mastering.hpp"

namespace lomavia::sound_gen {

struct SfxRecipe {
    std::string_view name;
    Samples (*render)() = nullptr;
    bool loop = false;  // ambience played looping over its whole length
    SfxKind kind = SfxKind::Interface;
    // The volume the game plays it at, in dB: its per-sound table for the
    // effects, the weather's for the ambient loops.
    double play_db = -7.0;
};

struct SfxBank {
    SfxBank() = delete;
    static std::span<const SfxRecipe> all();
    static const SfxRecipe* find(std::string_view name);
};

}  // namespace lomavia::sound_gen
