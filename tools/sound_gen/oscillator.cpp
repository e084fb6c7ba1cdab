/*
 * Reads the waveform at the current phase, then moves the phase on, so the first sample is the one
 * at the starting phase.
 */
#include "tools/sound_gen/oscillator.hpp"

#include <cmath>

#include "tools/sound_gen/synth_math.hpp"

namespace lomavia::sound_gen {

namespace {

// Polynomial correction of a unit step at phase 0 for a phase step dt.
double poly_blep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

}  // namespace

Oscillator::Oscillator(Wave wave, double duty, double phase) : wave_(wave), duty_(duty), phase_(phase) {}

double Oscillator::shape(double dt) const {
    switch (wave_) {
        case Wave::Sine:
            return std::sin(kTwoPi * phase_);
        case Wave::Triangle: {
            double p = phase_ + 0.25;
            p -= std::floor(p);
            return 1.0 - 4.0 * std::fabs(p - 0.5);
        }
        case Wave::Saw:
            return 2.0 * phase_ - 1.0 - poly_blep(phase_, dt);
        case Wave::Pulse: {
            double v = phase_ < duty_ ? 1.0 : -1.0;
            v += poly_blep(phase_, dt);
            // Turns the phase so that the fall at duty_ lands on 0: duty 0.25 and phase 0.3 give
            // 1.05, wrapped to 0.05.
            double fall = phase_ + 1.0 - duty_;
            v -= poly_blep(fall - std::floor(fall), dt);
            // Remove the DC of narrow pulses so mixes stay centred.
            return v - (2.0 * duty_ - 1.0);
        }
    }
    return 0.0;
}

double Oscillator::next(double freq) {
    double dt = freq / kSampleRate;
    // A larger step would make the two correction ranges in poly_blep overlap.
    if (dt > 0.5) dt = 0.5;
    double v = shape(dt > 0.0 ? dt : 1e-9);
    phase_ += dt;
    // floor also wraps a phase that a negative frequency took below 0.
    phase_ -= std::floor(phase_);
    return v;
}

}  // namespace lomavia::sound_gen
