/*
 * Computes pitch, glide and envelope values for the sound generator.
 */
#include "tools/sound_gen/synth_math.hpp"

#include <algorithm>

namespace lomavia::sound_gen {

double midi_to_hz(double midi) {
    return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0);
}

double glide(double f0, double f1, double t, double dur) {
    // Checking dur first keeps the division below from meeting zero.
    if (dur <= 0.0 || t >= dur) return f1;
    if (t <= 0.0) return f0;
    return f0 * std::pow(f1 / f0, t / dur);
}

double gate(double t, double len, double attack, double release) {
    if (t < 0.0 || t >= len) return 0.0;
    double up = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    double down = release > 0.0 ? std::min(1.0, (len - t) / release) : 1.0;
    // A gate shorter than attack plus release never reaches 1: with all three at 0.01, it peaks at
    // 0.5.
    return std::min(up, down);
}

}  // namespace lomavia::sound_gen
