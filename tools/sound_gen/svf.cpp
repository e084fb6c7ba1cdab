/*
 * Filters one sample at a time through two integrator states, which a change of cutoff leaves
 * untouched so sweeps run on without a restart.
 */
#include "tools/sound_gen/svf.hpp"

#include <algorithm>
#include <cmath>

#include "tools/sound_gen/synth_math.hpp"

namespace lomavia::sound_gen {

void Svf::set(double cutoff_hz, double q) {
    // Stops at 19845 Hz, short of the 22050 Hz where the tangent blows up.
    double fc = std::clamp(cutoff_hz, 10.0, kSampleRate * 0.45);
    double g = std::tan(kPi * fc / kSampleRate);
    k_ = 1.0 / std::max(q, 0.05);
    a1_ = 1.0 / (1.0 + g * (g + k_));
    a2_ = g * a1_;
    a3_ = g * a2_;
}

Svf::Out Svf::process(double x) {
    double v3 = x - ic2_;
    double v1 = a1_ * ic1_ + a2_ * v3;
    double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
    ic1_ = 2.0 * v1 - ic1_;
    ic2_ = 2.0 * v2 - ic2_;
    return {.low = v2, .band = v1, .high = x - k_ * v1 - v2};
}

}  // namespace lomavia::sound_gen
