#pragma once
// Plays a score into a stereo loop whose end runs seamlessly into its start.
#include <cstdint>

#include "tools/sound_gen/buffer_ops.hpp"
#include "tools/sound_gen/score.hpp"

namespace lomavia::sound_gen {

struct StereoMix {
    Samples left;
    Samples right;
};

// Renders exactly one loop of the score. Release tails and echoes past the
// loop point are wrapped onto its start, so the file loops without a seam.
StereoMix render_score(const Score& score, uint64_t seed, double peak_level = 0.8);

}  // namespace lomavia::sound_gen
