#pragma once
// Objective figures of a sample buffer: EBU R128 loudness (K-weighted,
// 400 ms momentary, gated integrated) and where its energy lies. Used to
// master generated sound to a level and to check it afterwards.
#include <span>
#include <vector>

namespace engine {

// One or more channels of equal length at one sample rate; values in -1..1.
struct SoundBuffer {
    int rate = 44100;
    std::vector<std::span<const double>> channels;
};

class SoundMeasure {
  public:
    SoundMeasure() = delete;

    // Loudness of silence and of sound too short to measure.
    static constexpr double SILENT_LUFS = -120.0;

    // Gated integrated loudness in LUFS. A sound shorter than one 400 ms
    // block is measured as if followed by silence, as a player hears it.
    static double integrated_lufs(const SoundBuffer& sound);
    // The loudest 400 ms window, sliding in 100 ms steps over the sound
    // with silence before and after it: a sound of up to 300 ms always
    // lies whole in one window.
    static double momentary_max_lufs(const SoundBuffer& sound);
    // Share (0..1) of the signal energy below / above `hz`, through
    // fourth-order Butterworth filters.
    static double share_below(std::span<const double> samples, int rate, double hz);
    static double share_above(std::span<const double> samples, int rate, double hz);
    // Share of the energy between two frequencies.
    static double share_between(std::span<const double> samples, int rate, double low_hz, double high_hz);
    // The mean value: a constant offset that speakers cannot play.
    static double dc(std::span<const double> samples);
};

}  // namespace engine
