#pragma once
// Whole-buffer operations on mono sample buffers.
#include <cstddef>
#include <vector>

namespace lomavia::sound_gen {

using Samples = std::vector<double>;

double peak(const Samples& s);
double rms(const Samples& s);
// Scales so that the largest magnitude is `target` (silence stays silence).
void normalize_peak(Samples& s, double target);
// Linear fades at both ends, in seconds, so one-shots never click.
void fade_ends(Samples& s, double fade_in, double fade_out);
// Turns a signal rendered `crossfade` samples longer than the loop into a
// seamless loop of `loop_len` samples: the extra tail is blended with
// equal power into the start, so the last sample runs into the first.
Samples crossfade_loop(const Samples& longer, size_t loop_len, size_t crossfade);
// Adds `src` into `dst` from index `at`, wrapping around the end of `dst`:
// a note that rings past the loop point sounds at the loop's start.
void add_wrapped(Samples& dst, const Samples& src, size_t at, double gain);
// Feedback echo of a looping signal, computed as the loop's steady state so
// that the echoes of the last bars fall onto the first ones.
Samples circular_echo(const Samples& dry, size_t delay, double feedback, double damping_hz);

}  // namespace lomavia::sound_gen
