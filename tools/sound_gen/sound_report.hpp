#pragma once
// Measured figures of a written sound, listed in the review folder so that
// levels, balance and lengths can be checked without listening.
#include <string>
#include <vector>

#include "tools/sound_gen/buffer_ops.hpp"

namespace lomavia::sound_gen {

struct SoundReport {
    std::string name;
    std::string kind;   // what the sound is for: an effect kind or "music"
    std::string error;  // empty when the file was written
    double seconds = 0.0;
    double peak = 0.0;
    double integrated_lufs = 0.0;     // EBU R128, gated
    double momentary_max_lufs = 0.0;  // loudest 400 ms
    // As heard in the game at default settings (master bus left out):
    // effects by their loudest 400 ms, music by its integrated loudness.
    double in_game_lufs = 0.0;
    double low_share = 0.0;   // energy below 30 Hz, 0..1
    double high_share = 0.0;  // energy above 1 kHz, 0..1
    double dc = 0.0;
    double seam_step = 0.0;  // |last - first| sample, for loops
};

// Figures of a mono effect or a stereo theme (`right` empty for mono);
// `gain_db` is what stands between the file and the speakers in the game.
SoundReport measure(const std::string& name, const std::string& kind, const Samples& left,
                    const Samples& right, double gain_db);
std::string format_reports(const std::vector<SoundReport>& reports);

}  // namespace lomavia::sound_gen
