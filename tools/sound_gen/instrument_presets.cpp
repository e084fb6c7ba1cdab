/*
 * Fills in Instrument records for the pitched voices and the drums. Fields not named keep
 * Instrument's defaults, so a pitched preset without wave is a pulse and one without echo_send
 * stays dry. The designated initialisers must follow the field order of the struct, so reordering
 * Instrument means reordering these.
 */
#include "tools/sound_gen/instrument_presets.hpp"

namespace lomavia::sound_gen {

Instrument lead_pulse(double duty, double gain, double pan) {
    return {.duty = duty,
            .env = {.attack = 0.006, .decay = 0.15, .sustain = 0.7, .release = 0.12},
            .gain = gain,
            .pan = pan,
            .vibrato_semitones = 0.18,
            .vibrato_hz = 5.5,
            .vibrato_delay = 0.22,
            .lowpass_hz = 6000.0,
            .echo_send = 0.22};
}

Instrument lead_soft(Wave wave, double gain, double pan) {
    return {.wave = wave,
            .duty = 0.5,
            .env = {.attack = 0.02, .decay = 0.2, .sustain = 0.75, .release = 0.2},
            .gain = gain,
            .pan = pan,
            .vibrato_semitones = 0.15,
            .vibrato_hz = 5.0,
            .vibrato_delay = 0.3,
            .lowpass_hz = 2800.0,
            .echo_send = 0.25};
}

// After the 2 ms attack the level drops to 0.25 within 90 ms, so a long note soon turns quiet.
Instrument pluck(double duty, double gain, double pan) {
    return {.duty = duty,
            .env = {.attack = 0.002, .decay = 0.09, .sustain = 0.25, .release = 0.06},
            .gain = gain,
            .pan = pan,
            .lowpass_hz = 4500.0,
            .echo_send = 0.15};
}

// The slow attack means short chords never reach full level: one held 0.175 s gets halfway, to
// 0.5, before the release begins. The duty sweep is enabled only for the pulse wave.
Instrument pad(Wave wave, double gain, double lowpass_hz) {
    return {.wave = wave,
            .duty = 0.5,
            .env = {.attack = 0.35, .decay = 0.6, .sustain = 0.7, .release = 0.6},
            .gain = gain,
            .detune_cents = 7.0,
            .pwm_depth = wave == Wave::Pulse ? 0.2 : 0.0,
            .pwm_hz = 0.4,
            .lowpass_hz = lowpass_hz,
            .echo_send = 0.1};
}

Instrument bell(double gain, double pan) {
    return {.wave = Wave::Sine,
            .env = {.attack = 0.003, .decay = 0.9, .sustain = 0.15, .release = 0.6},
            .gain = gain,
            .pan = pan,
            .detune_cents = 5.0,
            .echo_send = 0.5};
}

Instrument bass_triangle(double gain) {
    return {.wave = Wave::Triangle,
            .env = {.attack = 0.004, .decay = 0.08, .sustain = 0.85, .release = 0.05},
            .gain = gain};
}

Instrument bass_pulse(double gain, double lowpass_hz) {
    return {.duty = 0.5,
            .env = {.attack = 0.003, .decay = 0.1, .sustain = 0.6, .release = 0.05},
            .gain = gain,
            .lowpass_hz = lowpass_hz};
}

// The envelope stays at the Adsr defaults here; only voice, level and pan differ between drums.
Instrument drum(Voice voice, double gain, double pan) {
    return {.voice = voice, .gain = gain, .pan = pan};
}

}  // namespace lomavia::sound_gen
