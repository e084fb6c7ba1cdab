// Fanfares, healing and spells: little melodies and shimmering sweeps.
#include <cmath>

#include "engine/core/rng.hpp"
#include "tools/sound_gen/noise.hpp"
#include "tools/sound_gen/sfx_recipes.hpp"
#include "tools/sound_gen/svf.hpp"
#include "tools/sound_gen/synth_math.hpp"
#include "tools/sound_gen/tone.hpp"

namespace lomavia::sound_gen {

namespace {

// A high band of noise pulsing like glitter, added over [start, start+len).
void add_shimmer(Samples& s, double start, double len, double centre_hz, double gain, uint64_t seed) {
    Noise noise(seed);
    Svf band(centre_hz, 3.0);
    size_t first = static_cast<size_t>(samples(start));
    size_t count = static_cast<size_t>(samples(len));
    // Grows the buffer only when the shimmer runs past its end, so the writes below stay in range
    // and a longer sound keeps its tail.
    if (s.size() < first + count) s.resize(first + count, 0.0);
    for (size_t i = 0; i < count; ++i) {
        double t = seconds(static_cast<long>(i));
        // Swings between 0 and 1 at 23 Hz, so the noise falls fully silent between pulses.
        double flutter = 0.5 + 0.5 * std::sin(kTwoPi * 23.0 * t);
        s[first + i] += gain * gate(t, len, 0.02, len * 0.6) * flutter * band.band(noise.white());
    }
}

// Short sine pings at random times: sparkles of a spell.
void add_sparkles(Samples& s, double start, double len, int count, double lo_hz, double hi_hz, double gain,
                  uint64_t seed) {
    // One generator supplies time, pitch and level for each ping in turn, so an extra or reordered
    // draw changes the values that follow.
    Noise pick(seed);
    for (int k = 0; k < count; ++k) {
        // Only the start is confined to len; a ping begun at the very end still sounds for 0.09 s
        // beyond it.
        double at = start + pick.uniform(0.0, len);
        double f = pick.uniform(lo_hz, hi_hz);
        add_tone(s, {.wave = Wave::Sine,
                     .start = at,
                     .length = 0.09,
                     .freq = f,
                     .release = 0.02,
                     .decay_tau = 0.025,
                     .gain = gain * pick.uniform(0.5, 1.0)});
    }
}

}  // namespace

Samples sfx_levelup() {
    // Rising fanfare: four quick steps up a major chord, then a held top note
    // with vibrato over a triangle chord.
    Samples s;
    // MIDI notes G4, C5, E5, G5. Each lasts 0.08 s on a 0.085 s grid, which leaves a 5 ms gap that
    // separates the steps.
    const int run[] = {67, 72, 76, 79};
    for (int k = 0; k < 4; ++k)
        add_tone(s, {.duty = 0.5,
                     .start = 0.085 * k,
                     .length = 0.08,
                     .freq = midi_to_hz(run[k]),
                     .release = 0.01,
                     .gain = 0.35});
    // Four steps of 0.085 s, so the held note lands where a fifth step would; change it together
    // with the run's spacing.
    double hold = 0.34;
    add_tone(s, {.duty = 0.25,
                 .start = hold,
                 .length = 0.85,
                 .freq = midi_to_hz(84),
                 .release = 0.3,
                 .gain = 0.38,
                 .vibrato_semitones = 0.25,
                 .vibrato_hz = 6.5});
    add_tone(
        s, {.duty = 0.5, .start = hold, .length = 0.85, .freq = midi_to_hz(79), .release = 0.3, .gain = 0.2});
    for (int n : {60, 64, 67})
        add_tone(s, {.wave = Wave::Triangle,
                     .start = hold,
                     .length = 0.85,
                     .freq = midi_to_hz(n),
                     .release = 0.3,
                     .gain = 0.13});
    // Pings start between 0.34 and 0.94 s and are over by about 1.03 s, inside the held chord that
    // lasts until 1.19 s.
    add_sparkles(s, hold, 0.6, 9, 2500.0, 5200.0, 0.12, engine::hash_text("levelup"));
    return finish_one_shot(s);
}

Samples sfx_success() {
    // "Ta-da": two pickup notes and a bright ringing chord.
    Samples s;
    // The pickups B5 and D6 climb the same G major chord that the ending completes with G6 on top.
    add_tone(s, {.duty = 0.25, .length = 0.08, .freq = midi_to_hz(83), .release = 0.01, .gain = 0.35});
    add_tone(
        s,
        {.duty = 0.25, .start = 0.09, .length = 0.08, .freq = midi_to_hz(86), .release = 0.01, .gain = 0.35});
    // Third place on the pickups' 0.09 s grid, so the chord arrives in rhythm.
    double ring = 0.18;
    add_tone(s, {.duty = 0.25,
                 .start = ring,
                 .length = 0.6,
                 .freq = midi_to_hz(91),
                 .release = 0.1,
                 .decay_tau = 0.25,
                 .gain = 0.38});
    for (int n : {67, 71, 74})
        add_tone(s, {.wave = Wave::Triangle,
                     .start = ring,
                     .length = 0.6,
                     .freq = midi_to_hz(n),
                     .release = 0.1,
                     .decay_tau = 0.3,
                     .gain = 0.2});
    return finish_one_shot(s);
}

Samples sfx_powerup() {
    // The climbing power-up: an arpeggio (root, third, fifth) cycling every
    // 28 ms on a base pitch that climbs two octaves.
    Samples s;
    const double len = 0.7;
    // Equal-tempered ratios of 4 and 7 semitones above the root.
    const double steps[] = {1.0, 1.2599, 1.4983};
    // Driven sample by sample because the pitch jumps between steps; one oscillator runs through
    // all the jumps, so the wave is not restarted at each.
    Oscillator osc(Wave::Pulse, 0.5);
    Oscillator sub(Wave::Triangle);
    size_t n = static_cast<size_t>(samples(len));
    s.resize(n);
    for (size_t i = 0; i < n; ++i) {
        double t = seconds(static_cast<long>(i));
        double base = glide(262.0, 1046.0, t, len * 0.85);
        // The step index advances every 28 ms: at t = 0.06 s, 0.06 / 0.028 truncates to 2, the
        // fifth; at 0.1 s it gives 3, which wraps to the root.
        double f = base * steps[static_cast<int>(t / 0.028) % 3];
        double env = gate(t, len, 0.005, 0.2);
        // The triangle follows the base an octave down and ignores the arpeggio, giving a steady
        // floor under the hopping pulse.
        s[i] = env * (0.4 * osc.next(f) + 0.25 * sub.next(base * 0.5));
    }
    return finish_one_shot(s);
}

Samples sfx_gameover() {
    // A slow, sad descent in C minor ending on a long low note with vibrato.
    Samples s;
    const struct {
        int note;
        double len;
    } lead[] = {{72, 0.3}, {67, 0.3}, {63, 0.3}, {62, 0.3}, {60, 1.3}};
    double t = 0.0;
    for (const auto& n : lead) {
        // Length alone marks the closing note: any lead note over 1 s gets the long release and
        // vibrato. For the others a depth of 0 leaves vibrato_hz without effect.
        bool last = n.len > 1.0;
        add_tone(s, {.duty = 0.5,
                     .start = t,
                     .length = n.len,
                     .freq = midi_to_hz(n.note),
                     .attack = 0.01,
                     .release = last ? 0.9 : 0.04,
                     .gain = 0.35,
                     .vibrato_semitones = last ? 0.2 : 0.0,
                     .vibrato_hz = 5.0});
        // Notes follow end to end, starting at 0, 0.3, 0.6, 0.9 and 1.2 s, so changing one length
        // shifts all later ones.
        t += n.len;
    }
    // The bass has fixed start times, so it must be retimed by hand if the lead changes. Its last
    // C enters 0.6 s into the final lead note and ends at 2.8 s, 0.3 s after it.
    const struct {
        int note;
        double start, len;
    } bass[] = {{48, 0.0, 0.6}, {44, 0.6, 0.6}, {43, 1.2, 0.6}, {36, 1.8, 1.0}};
    for (const auto& b : bass)
        add_tone(s, {.wave = Wave::Triangle,
                     .start = b.start,
                     .length = b.len,
                     .freq = midi_to_hz(b.note),
                     .attack = 0.01,
                     .release = b.len > 0.8 ? 0.7 : 0.05,
                     .gain = 0.4});
    return finish_one_shot(s);
}

Samples sfx_heal() {
    // Soft rising sine arpeggio that rings on, with a glittering top.
    Samples s;
    const int notes[] = {72, 76, 79, 84, 88};
    // Starts are 0.065 s apart but each sine lasts 0.6 s, so from 0.26 s all five overlap as a C
    // major chord.
    for (int k = 0; k < 5; ++k) {
        double f = midi_to_hz(notes[k]);
        add_tone(s, {.wave = Wave::Sine,
                     .start = 0.065 * k,
                     .length = 0.6,
                     .freq = f,
                     .attack = 0.01,
                     .release = 0.2,
                     .decay_tau = 0.25,
                     .gain = 0.3,
                     .vibrato_semitones = 0.1,
                     .vibrato_hz = 7.0});
        // An octave above and decaying about three times faster, this brightens the onset and
        // leaves the sine to ring.
        add_tone(s, {.wave = Wave::Triangle,
                     .start = 0.065 * k,
                     .length = 0.3,
                     .freq = f * 2.0,
                     .attack = 0.005,
                     .release = 0.1,
                     .decay_tau = 0.08,
                     .gain = 0.1});
    }
    // Runs to 0.9 s, slightly beyond the 0.86 s at which the last sine's length runs out.
    add_shimmer(s, 0.1, 0.8, 6500.0, 0.5, engine::hash_text("heal"));
    return finish_one_shot(s);
}

Samples sfx_magic() {
    // A spell leaving the hand: a warbling triangle sweeping up with detuned
    // sines, glitter noise and sparkles.
    Samples s;
    add_tone(s, {.wave = Wave::Triangle,
                 .length = 0.5,
                 .freq = 520.0,
                 .freq_end = 1700.0,
                 .glide_time = 0.3,
                 .attack = 0.01,
                 .release = 0.2,
                 .gain = 0.4,
                 .vibrato_semitones = 1.0,
                 .vibrato_hz = 18.0});
    // Starts at 1.5 times the triangle's pitch and keeps close to that fifth all the way up, while
    // its different vibrato rate stops the two wobbling in step.
    add_tone(s, {.wave = Wave::Sine,
                 .length = 0.5,
                 .freq = 780.0,
                 .freq_end = 2560.0,
                 .glide_time = 0.3,
                 .attack = 0.01,
                 .release = 0.25,
                 .gain = 0.25,
                 .vibrato_semitones = 0.6,
                 .vibrato_hz = 13.0});
    add_shimmer(s, 0.0, 0.5, 5000.0, 0.7, engine::hash_text("magic"));
    // The latest ping starts at 0.4 s and lasts 0.09 s, so the sparkles fit within the spell's 0.5
    // s.
    add_sparkles(s, 0.05, 0.35, 7, 2800.0, 6000.0, 0.15, engine::hash_text("magic sparkles"));
    return finish_one_shot(s);
}

Samples sfx_spirit() {
    // Being carried away: an open chord of soft sines gliding up an octave,
    // trembling, with an airy sweep behind it and a few echoes.
    Samples s;
    for (int n : {72, 79, 88}) {
        double f = midi_to_hz(n);
        add_tone(s, {.wave = Wave::Sine,
                     .length = 1.2,
                     .freq = f,
                     .freq_end = f * 2.0,
                     .attack = 0.15,
                     .release = 0.5,
                     .gain = 0.25,
                     .vibrato_semitones = 0.15,
                     .vibrato_hz = 5.5});
        // A copy 0.6% sharp at both ends of the glide beats against the first sine: about 3 Hz on
        // C5 at the start, twice that an octave up.
        add_tone(s, {.wave = Wave::Sine,
                     .length = 1.2,
                     .freq = f * 1.006,
                     .freq_end = f * 2.012,
                     .attack = 0.2,
                     .release = 0.5,
                     .gain = 0.18});
    }
    Noise noise(engine::hash_text("spirit"));
    Svf band(400.0, 2.0);
    size_t n = static_cast<size_t>(samples(1.2));
    // Needs the tones above to have sized s to at least 1.2 s, since it writes by index without
    // growing it.
    for (size_t i = 0; i < n; ++i) {
        double t = seconds(static_cast<long>(i));
        band.set(glide(400.0, 4000.0, t, 1.2), 2.0);
        double trem = 0.75 + 0.25 * std::sin(kTwoPi * 8.0 * t);
        // The tremolo scales only the chord, between 0.5 and 1; the noise is added afterwards and
        // keeps its own envelope.
        s[i] = s[i] * trem + 0.35 * gate(t, 1.2, 0.3, 0.6) * band.band(noise.white());
    }
    // Echoes at 180 ms, fading.
    size_t delay = static_cast<size_t>(samples(0.18));
    // Adds 0.54 s of silence, room for three repeats after the dry sound ends. It must precede
    // wet, which copies this size.
    s.resize(s.size() + 3 * delay, 0.0);
    Samples wet(s.size(), 0.0);
    // Feeding wet back gives repeats at 0.4, 0.16, 0.064 and so on. The index must rise, because
    // each sample reads an earlier wet one.
    for (size_t i = delay; i < s.size(); ++i) wet[i] = 0.4 * (s[i - delay] + wet[i - delay]);
    // Kept as a separate pass: adding wet into s during the loop above would feed the echoes back
    // twice.
    for (size_t i = 0; i < s.size(); ++i) s[i] += wet[i];
    return finish_one_shot(s);
}

}  // namespace lomavia::sound_gen
