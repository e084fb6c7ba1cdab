#pragma once
// Shared constants and small curves for the sound generator.
#include <cmath>

namespace lomavia::sound_gen {

inline constexpr int kSampleRate = 44100;
inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;

// Equal-tempered pitch: MIDI 69 is A4 = 440 Hz.
double midi_to_hz(double midi);
// Seconds of sample index i at the generator's rate.
inline double seconds(long i) {
    return static_cast<double>(i) / kSampleRate;
}
inline long samples(double secs) {
    return std::lround(secs * kSampleRate);
}

// 1 at t = 0, falling by e every tau seconds.
inline double exp_decay(double t, double tau) {
    return std::exp(-t / tau);
}
// Exponential glide from f0 at t = 0 to f1 at t = dur (held after).
double glide(double f0, double f1, double t, double dur);
// 0 -> 1 over `attack`, then 1 until `len - release`, then -> 0 at `len`:
// a short gate that keeps one-shots free of clicks at both ends.
double gate(double t, double len, double attack, double release);
// Gentle saturation that keeps |y| < 1 and is close to linear near 0.
inline double soft_clip(double x) {
    return std::tanh(x);
}

}  // namespace lomavia::sound_gen
