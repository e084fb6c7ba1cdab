/*
 * Measures, scales, fades, loops and echoes mono buffers, with no state shared between calls. The
 * loop functions treat a buffer as a ring, where the sample after the last is the first.
 */
#include "tools/sound_gen/buffer_ops.hpp"

#include <algorithm>
#include <cmath>

#include "tools/sound_gen/one_pole.hpp"
#include "tools/sound_gen/synth_math.hpp"

namespace lomavia::sound_gen {

double peak(const Samples& s) {
    double p = 0.0;
    for (double v : s) p = std::max(p, std::fabs(v));
    return p;
}

double rms(const Samples& s) {
    if (s.empty()) return 0.0;
    double sum = 0.0;
    for (double v : s) sum += v * v;
    return std::sqrt(sum / static_cast<double>(s.size()));
}

void normalize_peak(Samples& s, double target) {
    double p = peak(s);
    // Near-silence is left alone, as dividing by such a small peak would give a huge gain.
    if (p < 1e-12) return;
    double g = target / p;
    for (double& v : s) v *= g;
}

void fade_ends(Samples& s, double fade_in, double fade_out) {
    size_t n = s.size();
    size_t in = std::min(n, static_cast<size_t>(samples(fade_in)));
    size_t out = std::min(n, static_cast<size_t>(samples(fade_out)));
    for (size_t i = 0; i < in; ++i) s[i] *= static_cast<double>(i) / static_cast<double>(in);
    for (size_t i = 0; i < out; ++i) s[n - 1 - i] *= static_cast<double>(i) / static_cast<double>(out);
}

Samples crossfade_loop(const Samples& longer, size_t loop_len, size_t crossfade) {
    // loop_len must not exceed longer.size(): the copy would run past the end and the unsigned
    // subtraction below would wrap.
    Samples out(longer.begin(), longer.begin() + static_cast<std::ptrdiff_t>(loop_len));
    crossfade = std::min({crossfade, loop_len, longer.size() - loop_len});
    for (size_t i = 0; i < crossfade; ++i) {
        double u = (static_cast<double>(i) + 0.5) / static_cast<double>(crossfade);
        // The squares of the two gains sum to 1. At i = 0 the tail dominates, so out[0] is close
        // to longer[loop_len], the sample that followed the loop's last one.
        double fade_in = std::sin(0.5 * kPi * u);
        double fade_out = std::cos(0.5 * kPi * u);
        out[i] = longer[i] * fade_in + longer[loop_len + i] * fade_out;
    }
    return out;
}

void add_wrapped(Samples& dst, const Samples& src, size_t at, double gain) {
    size_t n = dst.size();
    if (n == 0) return;
    size_t pos = at % n;
    for (double v : src) {
        dst[pos] += v * gain;
        if (++pos == n) pos = 0;
    }
}

Samples circular_echo(const Samples& dry, size_t delay, double feedback, double damping_hz) {
    size_t n = dry.size();
    Samples wet(n, 0.0);
    if (n == 0 || delay == 0) return wet;
    // Two passes: the first fills the echo line, the second recomputes the
    // loop with the line (and the damping filter) already carrying the end
    // of the loop.
    OnePole damp(damping_hz);
    for (int pass = 0; pass < 2; ++pass) {
        for (size_t i = 0; i < n; ++i) {
            // Adding n before subtracting keeps the unsigned index from wrapping: n = 10, delay =
            // 13, i = 1 gives (1 + 10 - 3) % 10 = 8.
            size_t from = (i + n - delay % n) % n;
            wet[i] = damp.low(dry[from] + feedback * wet[from]);
        }
    }
    return wet;
}

}  // namespace lomavia::sound_gen
