/*
 * Turns one note into its own mono buffer by one of two paths. Pitched instruments run through
 * oscillators, an optional low-pass and the instrument's envelope, for a time set by the note's
 * beats and the tempo. Drum voices use built-in recipes with a fixed length and ignore both. On
 * either path, instrument gain times note velocity sets the level.
 */
#include "tools/sound_gen/voice_synth.hpp"

#include <algorithm>
#include <cmath>

#include "tools/sound_gen/noise.hpp"
#include "tools/sound_gen/one_pole.hpp"
#include "tools/sound_gen/oscillator.hpp"
#include "tools/sound_gen/svf.hpp"
#include "tools/sound_gen/synth_math.hpp"

namespace lomavia::sound_gen {

namespace {

double semitones(double st) {
    return std::pow(2.0, st / 12.0);
}

Samples render_tone(const Instrument& in, const NoteEvent& note, double seconds_per_beat) {
    double held = note.beats * seconds_per_beat;
    // The same held time goes to length() and level(), so the buffer size and the envelope agree
    // on when the note is let go.
    size_t n = static_cast<size_t>(samples(in.env.length(held)));
    Samples out(n);
    Oscillator a(in.wave, in.duty);
    Oscillator b(in.wave, in.duty, 0.37);
    OnePole tone(in.lowpass_hz > 0.0 ? in.lowpass_hz : 1000.0);
    double base = midi_to_hz(note.midi);
    double detune = semitones(in.detune_cents / 100.0);
    double level = in.gain * note.velocity;
    for (size_t i = 0; i < n; ++i) {
        double t = seconds(static_cast<long>(i));
        double f = base;
        // The note starts slide_semitones low and rises evenly in semitones to its true pitch.
        // With a slide_time of 0 the test fails, which also keeps the division from running.
        if (in.slide_semitones > 0.0 && t < in.slide_time)
            f *= semitones(-in.slide_semitones * (1.0 - t / in.slide_time));
        if (in.vibrato_semitones > 0.0 && t > in.vibrato_delay) {
            // Vibrato deepens over a quarter second: 0.125 s after the delay it is at half depth.
            // Its sine also counts from the delay, so the pitch does not jump when it sets in.
            double depth = in.vibrato_semitones * std::min(1.0, (t - in.vibrato_delay) / 0.25);
            f *= semitones(depth * std::sin(kTwoPi * in.vibrato_hz * (t - in.vibrato_delay)));
        }
        if (in.pwm_depth > 0.0) {
            double duty = in.duty + in.pwm_depth * std::sin(kTwoPi * in.pwm_hz * t);
            a.set_duty(duty);
            b.set_duty(duty);
        }
        double x = a.next(f);
        // Scaling by 0.6 keeps two full-scale oscillators within 1.2 instead of 2.
        if (in.detune_cents != 0.0) x = 0.6 * (x + b.next(f * detune));
        if (in.lowpass_hz > 0.0) x = tone.low(x);
        out[i] = x * in.env.level(t, held) * level;
    }
    return out;
}

// Drum voices: fixed recipes shaped only by level and, for toms, pitch.
Samples render_drum(const Instrument& in, const NoteEvent& note, uint64_t seed) {
    Noise noise(seed);
    double len = 0.0;
    switch (in.voice) {
        case Voice::Kick:
            len = 0.35;
            break;
        case Voice::Snare:
            len = 0.25;
            break;
        case Voice::HatClosed:
            len = 0.07;
            break;
        case Voice::HatOpen:
            len = 0.35;
            break;
        case Voice::Tom:
            len = 0.4;
            break;
        case Voice::Shaker:
            len = 0.1;
            break;
        // A tone leaves the length at 0 and would give an empty buffer; render_note never sends
        // one here.
        case Voice::Tone:
            break;
    }
    size_t n = static_cast<size_t>(samples(len));
    Samples out(n);
    Oscillator body(Wave::Sine);
    Oscillator snare_body(Wave::Triangle);
    // The snare needs the lower cutoff to keep some body in its noise; the hats pass through both
    // filters for a steeper cut.
    OnePole hp1(in.voice == Voice::Snare ? 1500.0 : 7000.0);
    OnePole hp2(7000.0);
    Svf shaker(6500.0, 1.0);
    double tom = midi_to_hz(note.midi);
    double level = in.gain * note.velocity;
    for (size_t i = 0; i < n; ++i) {
        double t = seconds(static_cast<long>(i));
        double x = 0.0;
        switch (in.voice) {
            case Voice::Kick:
                x = body.next(glide(150.0, 42.0, t, 0.08)) * exp_decay(t, 0.13) +
                    0.3 * noise.white() * exp_decay(t, 0.003);
                break;
            case Voice::Snare:
                x = 0.5 * snare_body.next(185.0) * exp_decay(t, 0.04) +
                    0.8 * hp1.high(noise.white()) * exp_decay(t, 0.07);
                break;
            case Voice::HatClosed:
            case Voice::HatOpen:
                x = hp2.high(hp1.high(noise.white())) *
                    exp_decay(t, in.voice == Voice::HatOpen ? 0.1 : 0.015);
                break;
            case Voice::Tom:
                // The pitch drops from 1.6 times the note: MIDI 43, about 98 Hz, starts near 157
                // Hz.
                x = body.next(glide(tom * 1.6, tom, t, 0.05)) * exp_decay(t, 0.16) +
                    0.1 * noise.white() * exp_decay(t, 0.01);
                break;
            case Voice::Shaker:
                x = shaker.band(noise.white()) * gate(t, len, 0.015, len) * 2.0;
                break;
            case Voice::Tone:
                break;
        }
        // The fade over the last 30 percent brings the decaying tail down before the buffer ends,
        // avoiding a click.
        out[i] = x * level * gate(t, len, 0.0005, len * 0.3);
    }
    return out;
}

}  // namespace

Samples render_note(const Instrument& instrument, const NoteEvent& note, double seconds_per_beat,
                    uint64_t seed) {
    if (instrument.voice == Voice::Tone) return render_tone(instrument, note, seconds_per_beat);
    return render_drum(instrument, note, seed);
}

}  // namespace lomavia::sound_gen
