/*
 * Measures sample buffers in two ways. Loudness goes through a libebur128 meter: open_meter()
 * makes it, feed() hands it interleaved frames, and read_lufs() turns its answer into a finite
 * figure. Energy shares come from comparing the energy of a filtered signal with that of the
 * original. Each call builds its own meter or filters, so no state passes from one measurement to
 * the next.
 */
#include "engine/audio/sound_measure.hpp"

#include <ebur128.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

namespace engine {

namespace {

constexpr double kBlockSeconds = 0.4;  // the momentary window
constexpr double kStepSeconds = 0.1;   // the update rate R128 asks of a meter

struct MeterDeleter {
    // ebur128_destroy() takes the address of the pointer and sets it to null; here that is only
    // the local copy.
    void operator()(ebur128_state* st) const { ebur128_destroy(&st); }
};
using Meter = std::unique_ptr<ebur128_state, MeterDeleter>;

// The first channel stands for all of them, so the others must be at least as long.
size_t frames_of(const SoundBuffer& sound) {
    return sound.channels.empty() ? 0 : sound.channels.front().size();
}

// Feeds frames [from, from + count) of the sound, silence past its end.
void feed(ebur128_state* meter, const SoundBuffer& sound, size_t from, size_t count) {
    const size_t channels = sound.channels.size();
    const size_t n = frames_of(sound);
    // Starting from zeros is what supplies the silence: the loop below stops at the sound's end
    // and leaves the rest untouched.
    std::vector<double> interleaved(count * channels, 0.0);
    for (size_t i = 0; i < count && from + i < n; ++i)
        for (size_t c = 0; c < channels; ++c) interleaved[i * channels + c] = sound.channels[c][from + i];
    ebur128_add_frames_double(meter, interleaved.data(), count);
}

Meter open_meter(const SoundBuffer& sound, int mode) {
    // Callers test for null and report SILENT_LUFS when there is nothing to measure.
    if (sound.channels.empty() || sound.rate <= 0) return nullptr;
    return Meter(ebur128_init(static_cast<unsigned>(sound.channels.size()),
                              static_cast<unsigned long>(sound.rate), mode));
}

// Reads one of the meter's figures; silence reads as SILENT_LUFS.
template <class Read>
double read_lufs(ebur128_state* meter, Read read) {
    double lufs = 0.0;
    // The meter gives minus infinity for silence, which would spoil later arithmetic, so any value
    // that is not finite is replaced.
    if (read(meter, &lufs) != EBUR128_SUCCESS || !std::isfinite(lufs)) return SoundMeasure::SILENT_LUFS;
    return std::max(lufs, SoundMeasure::SILENT_LUFS);
}

// Direct-form biquad, coefficients after the audio-EQ cookbook.
class Biquad {
  public:
    // One corner term serves both filter kinds; only the sign of b1_ differs. For the high-pass
    // the three b values add up to zero, so a constant offset is removed; for the low-pass the
    // gain at 0 Hz is 1.
    Biquad(bool high_pass, double hz, double q, int rate) {
        const double w = 2.0 * std::numbers::pi * hz / rate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        const double a0 = 1.0 + alpha;
        const double edge = high_pass ? (1.0 + c) / 2.0 : (1.0 - c) / 2.0;
        b0_ = edge / a0;
        b1_ = (high_pass ? -2.0 * edge : 2.0 * edge) / a0;
        b2_ = edge / a0;
        a1_ = -2.0 * c / a0;
        a2_ = (1.0 - alpha) / a0;
    }
    // Keeps the last two inputs and outputs, so samples must come in order and each signal needs a
    // fresh filter.
    double next(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

  private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// A plain sum, not a mean: the sample count cancels out when share() divides two of these.
double energy(std::span<const double> s) {
    double e = 0.0;
    for (double v : s) e += v * v;
    return e;
}

// Energy through a fourth-order Butterworth: two biquads with the Q of its
// two pole pairs.
double filtered_energy(std::span<const double> s, int rate, double hz, bool high_pass) {
    // The two Q values multiply to about 0.707, so at `hz` itself half of the power passes.
    Biquad first(high_pass, hz, 0.5411961, rate);
    Biquad second(high_pass, hz, 1.3065630, rate);
    double e = 0.0;
    for (double v : s) {
        const double y = second.next(first.next(v));
        e += y * y;
    }
    return e;
}

double share(std::span<const double> s, int rate, double hz, bool high_pass) {
    const double total = energy(s);
    // Silence has no energy to divide by, so its share is 0.
    if (total <= 0.0 || rate <= 0) return 0.0;
    return std::clamp(filtered_energy(s, rate, hz, high_pass) / total, 0.0, 1.0);
}

}  // namespace

double SoundMeasure::integrated_lufs(const SoundBuffer& sound) {
    Meter meter = open_meter(sound, EBUR128_MODE_I);
    if (!meter) return SILENT_LUFS;
    const size_t block = static_cast<size_t>(kBlockSeconds * sound.rate);
    // At 44100 Hz a block is 17640 frames, so a sound of 4410 frames is fed with 13230 frames of
    // silence after it.
    feed(meter.get(), sound, 0, std::max(frames_of(sound), block));
    return read_lufs(meter.get(), ebur128_loudness_global);
}

double SoundMeasure::momentary_max_lufs(const SoundBuffer& sound) {
    Meter meter = open_meter(sound, EBUR128_MODE_M);
    if (!meter) return SILENT_LUFS;
    const size_t step = static_cast<size_t>(kStepSeconds * sound.rate);
    // Runs one window past the sound so that its end also slides through. At 44100 Hz a 200 ms
    // sound has 8820 frames, which makes 26460 in all, or six steps of 4410.
    const size_t end = frames_of(sound) + static_cast<size_t>(kBlockSeconds * sound.rate);
    double loudest = SILENT_LUFS;
    for (size_t at = 0; at < end; at += step) {
        feed(meter.get(), sound, at, std::min(step, end - at));
        loudest = std::max(loudest, read_lufs(meter.get(), ebur128_loudness_momentary));
    }
    return loudest;
}

double SoundMeasure::share_below(std::span<const double> samples, int rate, double hz) {
    return share(samples, rate, hz, false);
}

double SoundMeasure::share_above(std::span<const double> samples, int rate, double hz) {
    return share(samples, rate, hz, true);
}

double SoundMeasure::share_between(std::span<const double> samples, int rate, double low_hz, double high_hz) {
    // What passes above the low bound minus what passes above the high one: 0.9 and 0.3 give 0.6.
    // The floor at 0 covers bounds given in reverse order.
    return std::max(0.0, share_above(samples, rate, low_hz) - share_above(samples, rate, high_hz));
}

double SoundMeasure::dc(std::span<const double> samples) {
    if (samples.empty()) return 0.0;
    double sum = 0.0;
    for (double v : samples) sum += v;
    return sum / static_cast<double>(samples.size());
}

}  // namespace engine
