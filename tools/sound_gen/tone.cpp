/*
 * Mixes one synthesized tone into a sample buffer, working out pitch and envelope anew for each
 * sample; tones that overlap add up, and nothing here limits their sum.
 */
#include "tools/sound_gen/tone.hpp"

#include <cmath>

#include "tools/sound_gen/synth_math.hpp"

namespace lomavia::sound_gen {

void add_tone(Samples& out, const Tone& tone) {
    size_t first = static_cast<size_t>(samples(tone.start));
    size_t count = static_cast<size_t>(samples(tone.length));
    // Grows only when needed and fills with silence, so earlier tones stay intact. Start and
    // length must not be negative, as both become unsigned.
    if (out.size() < first + count) out.resize(first + count, 0.0);
    Oscillator osc(tone.wave, tone.duty);
    double glide_time = tone.glide_time > 0.0 ? tone.glide_time : tone.length;
    for (size_t i = 0; i < count; ++i) {
        double t = seconds(static_cast<long>(i));
        double f = tone.freq_end > 0.0 ? glide(tone.freq, tone.freq_end, t, glide_time) : tone.freq;
        if (tone.vibrato_semitones > 0.0)
            f *= std::pow(2.0, tone.vibrato_semitones / 12.0 * std::sin(kTwoPi * tone.vibrato_hz * t));
        double env = gate(t, tone.length, tone.attack, tone.release);
        if (tone.decay_tau > 0.0) env *= exp_decay(t, tone.decay_tau);
        out[first + i] += tone.gain * env * osc.next(f);
    }
}

}  // namespace lomavia::sound_gen
