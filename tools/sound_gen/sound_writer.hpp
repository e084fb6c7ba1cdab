#pragma once
// Renders and writes every sound effect and music theme.
#include <filesystem>
#include <vector>

#include "tools/sound_gen/sound_report.hpp"

namespace lomavia::sound_gen {

// Writes <sfx_dir>/<name>.wav and <music_dir>/theme_<name>.ogg for every
// entry of the banks (only the effects when `with_music` is false),
// rendering the themes in parallel. Returns one report per file, in bank
// order.
std::vector<SoundReport> write_all_sounds(const std::filesystem::path& sfx_dir,
                                          const std::filesystem::path& music_dir, bool with_music = true);

}  // namespace lomavia::sound_gen
