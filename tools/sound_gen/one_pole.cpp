/*
 * Smooths a signal by one remembered output, which stays when the cutoff changes, so sweeps run on
 * unbroken.
 */
#include "tools/sound_gen/one_pole.hpp"

#include <cmath>

#include "tools/sound_gen/synth_math.hpp"

namespace lomavia::sound_gen {

void OnePole::set_cutoff(double cutoff_hz) {
    a_ = std::exp(-kTwoPi * cutoff_hz / kSampleRate);
}

double OnePole::low(double x) {
    y_ = (1.0 - a_) * x + a_ * y_;
    return y_;
}

}  // namespace lomavia::sound_gen
