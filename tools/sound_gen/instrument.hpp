#pragma once
// How one part of a theme sounds: a chip voice (pitched or drum) with its
// envelope, level, place in the stereo field and effects.
#include "tools/sound_gen/adsr.hpp"
#include "tools/sound_gen/oscillator.hpp"

namespace lomavia::sound_gen {

enum class Voice { Tone, Kick, Snare, HatClosed, HatOpen, Tom, Shaker };

struct Instrument {
    Voice voice = Voice::Tone;
    Wave wave = Wave::Pulse;
    double duty = 0.5;
    Adsr env{};
    double gain = 0.2;
    double pan = 0.0;  // -1 left .. 1 right
    // Vibrato that fades in after `vibrato_delay` seconds of a held note.
    double vibrato_semitones = 0.0;
    double vibrato_hz = 5.5;
    double vibrato_delay = 0.25;
    // A second oscillator this many cents sharp, for a chorused tone.
    double detune_cents = 0.0;
    // Pulse-width sweep: the duty wanders by this much at `pwm_hz`.
    double pwm_depth = 0.0;
    double pwm_hz = 0.5;
    // Low-pass cutoff of the voice; 0 leaves it open.
    double lowpass_hz = 0.0;
    // Notes start this many semitones low and slide up in `slide_time`.
    double slide_semitones = 0.0;
    double slide_time = 0.04;
    // Share of the voice sent to the echo.
    double echo_send = 0.0;
};

}  // namespace lomavia::sound_gen
