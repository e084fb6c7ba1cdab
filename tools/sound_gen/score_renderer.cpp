/*
 * Turns a score into a peak-scaled stereo loop. Each note is rendered once in mono, panned into
 * both channels and, if its instrument asks, copied to a shared echo bus. The echo is computed
 * once for that whole bus after the last note, and only then is the level set, so the peak
 * includes the echoes.
 */
#include "tools/sound_gen/score_renderer.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/rng.hpp"
#include "tools/sound_gen/synth_math.hpp"
#include "tools/sound_gen/voice_synth.hpp"

namespace lomavia::sound_gen {

namespace {

constexpr double kEchoBeats = 0.75;  // a dotted eighth
constexpr double kEchoFeedback = 0.35;
constexpr double kEchoDamping = 3500.0;

// Circular shift of a loop: the right echo trails the left one.
Samples rotated(const Samples& s, size_t by) {
    Samples out(s.size());
    for (size_t i = 0; i < s.size(); ++i) out[(i + by) % s.size()] = s[i];
    return out;
}

}  // namespace

StereoMix render_score(const Score& score, uint64_t seed, double peak_level) {
    double spb = 60.0 / score.bpm();
    size_t n = static_cast<size_t>(samples(score.seconds()));
    StereoMix mix{Samples(n, 0.0), Samples(n, 0.0)};
    Samples echo_bus(n, 0.0);
    const auto& events = score.events();
    for (size_t k = 0; k < events.size(); ++k) {
        const NoteEvent& e = events[k];
        const Instrument& in = score.instruments()[static_cast<size_t>(e.instrument)];
        // Mixing in the event index gives repeated notes different seeds; inserting an event
        // changes the seeds of those after it.
        Samples voice =
            render_note(in, e, spb, engine::hash_ints({static_cast<int64_t>(seed), static_cast<int64_t>(k)}));
        size_t at = static_cast<size_t>(samples(e.beat * spb));
        // Constant-power pan: centre gives pi/4 and a gain of 1 on both sides, hard left gives
        // 1.414 and 0.
        double angle = (std::clamp(in.pan, -1.0, 1.0) + 1.0) * kPi / 4.0;
        add_wrapped(mix.left, voice, at, std::cos(angle) * std::sqrt(2.0));
        add_wrapped(mix.right, voice, at, std::sin(angle) * std::sqrt(2.0));
        if (in.echo_send > 0.0) add_wrapped(echo_bus, voice, at, in.echo_send);
    }
    size_t delay = static_cast<size_t>(samples(kEchoBeats * spb));
    Samples wet = circular_echo(echo_bus, delay, kEchoFeedback, kEchoDamping);
    Samples wet_right = rotated(wet, delay / 2);
    for (size_t i = 0; i < n; ++i) {
        mix.left[i] += wet[i];
        mix.right[i] += wet_right[i];
    }
    double p = std::max(peak(mix.left), peak(mix.right));
    // One gain for both channels keeps the stereo balance; the threshold avoids dividing by zero
    // on a silent score.
    if (p > 1e-12) {
        double g = peak_level / p;
        for (size_t i = 0; i < n; ++i) {
            mix.left[i] *= g;
            mix.right[i] *= g;
        }
    }
    return mix;
}

}  // namespace lomavia::sound_gen
