/*
 * Every source draws from the same generator, so the order in which the methods are called decides
 * the values each one returns.
 */
#include "tools/sound_gen/noise.hpp"

#include "tools/sound_gen/synth_math.hpp"

namespace lomavia::sound_gen {

double Noise::white() {
    return rng_.randf() * 2.0 - 1.0;
}

double Noise::stepped(double rate_hz) {
    held_phase_ += rate_hz / kSampleRate;
    // held_phase_ starts at 1, so the first call already draws a value.
    if (held_phase_ >= 1.0) {
        held_phase_ -= static_cast<long>(held_phase_);
        held_ = white();
    }
    return held_;
}

double Noise::pink() {
    double w = white();
    b0_ = 0.99765 * b0_ + w * 0.0990460;
    b1_ = 0.96300 * b1_ + w * 0.2965164;
    b2_ = 0.57000 * b2_ + w * 1.0526913;
    return (b0_ + b1_ + b2_ + w * 0.1848) * 0.25;
}

double Noise::brown() {
    brown_ = 0.995 * brown_ + 0.06 * white();
    return brown_ * 1.6;
}

}  // namespace lomavia::sound_gen
