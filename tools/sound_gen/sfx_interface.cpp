// Menu blips, dialogue, pickups and the alert: short square-wave sounds in
// the voice of an old handheld.
#include "tools/sound_gen/sfx_recipes.hpp"
#include "tools/sound_gen/synth_math.hpp"
#include "tools/sound_gen/tone.hpp"

namespace lomavia::sound_gen {

Samples finish_one_shot(Samples s, double peak_level) {
    normalize_peak(s, peak_level);
    fade_ends(s, 0.001, 0.004);
    return s;
}

Samples sfx_ui_move() {
    // A tiny, high tick: a square blip with a quiet triangle an octave down,
    // long enough to be heard as a note and fading as it goes.
    Samples s;
    add_tone(s, {.length = 0.07,
                 .freq = midi_to_hz(91),
                 .freq_end = midi_to_hz(89),
                 .release = 0.045,
                 .decay_tau = 0.025,
                 .gain = 0.5});
    add_tone(s, {.wave = Wave::Triangle,
                 .length = 0.07,
                 .freq = midi_to_hz(79),
                 .release = 0.045,
                 .decay_tau = 0.025,
                 .gain = 0.3});
    return finish_one_shot(s, 0.7);
}

Samples sfx_ui_accept() {
    // Confirm: a quick rising fifth on a thin pulse, the top note bending up
    // a little further as it rings, the answer to the falling cancel.
    Samples s;
    add_tone(s, {.duty = 0.125, .length = 0.06, .freq = midi_to_hz(84), .release = 0.01, .gain = 0.45});
    add_tone(s, {.duty = 0.125,
                 .start = 0.055,
                 .length = 0.13,
                 .freq = midi_to_hz(91),
                 .freq_end = midi_to_hz(93),
                 .release = 0.05,
                 .decay_tau = 0.06,
                 .gain = 0.45});
    add_tone(s,
             {.wave = Wave::Triangle, .length = 0.06, .freq = midi_to_hz(72), .release = 0.01, .gain = 0.3});
    add_tone(s, {.wave = Wave::Triangle,
                 .start = 0.055,
                 .length = 0.13,
                 .freq = midi_to_hz(79),
                 .freq_end = midi_to_hz(81),
                 .release = 0.05,
                 .decay_tau = 0.06,
                 .gain = 0.3});
    return finish_one_shot(s);
}

Samples sfx_ui_cancel() {
    // Back out: a falling fourth that sags at its end.
    Samples s;
    add_tone(s, {.duty = 0.5, .length = 0.065, .freq = midi_to_hz(76), .release = 0.01, .gain = 0.4});
    add_tone(s, {.duty = 0.5,
                 .start = 0.06,
                 .length = 0.13,
                 .freq = midi_to_hz(69),
                 .freq_end = midi_to_hz(67),
                 .decay_tau = 0.06,
                 .gain = 0.4});
    add_tone(s, {.wave = Wave::Triangle,
                 .length = 0.19,
                 .freq = midi_to_hz(57),
                 .freq_end = midi_to_hz(55),
                 .decay_tau = 0.08,
                 .gain = 0.35});
    return finish_one_shot(s);
}

Samples sfx_talk() {
    // Two syllable-like blips, each bending up a little as a voice would.
    Samples s;
    const double pitches[] = {midi_to_hz(72), midi_to_hz(76)};
    for (int k = 0; k < 2; ++k) {
        double f = pitches[k];
        // The second syllable trails off the way a voice does.
        bool last = k == 1;
        double length = last ? 0.1 : 0.055;
        double release = last ? 0.07 : 0.015;
        double decay = last ? 0.04 : 0.0;
        add_tone(s, {.duty = 0.5,
                     .start = 0.07 * k,
                     .length = length,
                     .freq = f * 0.94,
                     .freq_end = f,
                     .glide_time = 0.02,
                     .release = release,
                     .decay_tau = decay,
                     .gain = 0.4});
        add_tone(s, {.wave = Wave::Triangle,
                     .start = 0.07 * k,
                     .length = length,
                     .freq = f * 0.47,
                     .release = release,
                     .decay_tau = decay,
                     .gain = 0.3});
    }
    return finish_one_shot(s, 0.7);
}

Samples sfx_coin() {
    // The classic bright two-note chime: a short B, then a ringing E above.
    Samples s;
    add_tone(s, {.duty = 0.5, .length = 0.075, .freq = midi_to_hz(83), .release = 0.005, .gain = 0.45});
    add_tone(s, {.duty = 0.5,
                 .start = 0.075,
                 .length = 0.5,
                 .freq = midi_to_hz(88),
                 .release = 0.05,
                 .decay_tau = 0.16,
                 .gain = 0.45});
    add_tone(s, {.wave = Wave::Sine,
                 .start = 0.075,
                 .length = 0.5,
                 .freq = midi_to_hz(100),
                 .release = 0.05,
                 .decay_tau = 0.08,
                 .gain = 0.12});
    return finish_one_shot(s);
}

Samples sfx_item() {
    // Picking something up: a fast major arpeggio that rings on its top note.
    Samples s;
    const int notes[] = {79, 84, 88, 91};
    for (int k = 0; k < 4; ++k) {
        bool last = k == 3;
        add_tone(s, {.duty = 0.25,
                     .start = 0.045 * k,
                     .length = last ? 0.25 : 0.05,
                     .freq = midi_to_hz(notes[k]),
                     .release = last ? 0.04 : 0.008,
                     .decay_tau = last ? 0.09 : 0.0,
                     .gain = 0.4});
    }
    add_tone(s,
             {.wave = Wave::Triangle, .length = 0.4, .freq = midi_to_hz(67), .decay_tau = 0.12, .gain = 0.3});
    return finish_one_shot(s);
}

Samples sfx_alert() {
    // "!": a rising pair of sharp beeps, twice, like an alarm that got noticed.
    Samples s;
    for (int rep = 0; rep < 2; ++rep) {
        double t0 = 0.16 * rep;
        // The second call rings out instead of stopping dead.
        bool last = rep == 1;
        add_tone(s, {.duty = 0.25,
                     .start = t0,
                     .length = 0.07,
                     .freq = midi_to_hz(81),
                     .release = 0.01,
                     .gain = 0.45});
        add_tone(s, {.duty = 0.25,
                     .start = t0 + 0.07,
                     .length = last ? 0.16 : 0.08,
                     .freq = midi_to_hz(88),
                     .release = last ? 0.11 : 0.015,
                     .decay_tau = last ? 0.05 : 0.0,
                     .gain = 0.45});
        add_tone(s, {.wave = Wave::Saw,
                     .start = t0,
                     .length = last ? 0.2 : 0.15,
                     .freq = midi_to_hz(69),
                     .release = last ? 0.1 : 0.02,
                     .decay_tau = last ? 0.08 : 0.0,
                     .gain = 0.15});
    }
    return finish_one_shot(s);
}

}  // namespace lomavia::sound_gen
