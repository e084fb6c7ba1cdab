#pragma once
// Measured figures of a written sound, listed in the review folder so that
// levels and lengths can be checked without listening.
#include <string>
#include <vector>

#include "tools/sound_gen/buffer_ops.hpp"

namespace lomavia::sound_gen {

struct SoundReport {
    std::string name;
    std::string error;  // empty when the file was written
    double seconds = 0.0;
    double peak = 0.0;
    double rms = 0.0;
    double centroid_hz = 0.0;  // brightness: spectral centre of mass
    double seam_step = 0.0;    // |last - first| sample, for loops
};

SoundReport measure(const std::string& name, const Samples& s);
std::string format_reports(const std::vector<SoundReport>& reports);

}  // namespace lomavia::sound_gen
