#pragma once
// One pitched blip of an effect: an oscillator with a pitch glide, vibrato
// and a percussive or held envelope, added into a buffer.
#include "tools/sound_gen/buffer_ops.hpp"
#include "tools/sound_gen/oscillator.hpp"

namespace lomavia::sound_gen {

struct Tone {
    Wave wave = Wave::Pulse;
    double duty = 0.5;
    double start = 0.0;   // seconds into the buffer
    double length = 0.1;  // seconds, including the release
    double freq = 440.0;
    double freq_end = 0.0;    // glide target; 0 keeps the pitch
    double glide_time = 0.0;  // 0 glides over the whole length
    double attack = 0.002;
    double release = 0.02;
    double decay_tau = 0.0;  // exponential decay; 0 holds the level
    double gain = 0.5;
    double vibrato_semitones = 0.0;
    double vibrato_hz = 6.0;
};

// Adds the tone, growing the buffer when the tone runs past its end.
void add_tone(Samples& out, const Tone& tone);

}  // namespace lomavia::sound_gen
