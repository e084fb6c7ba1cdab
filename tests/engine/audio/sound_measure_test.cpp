// Loudness and spectral figures of known signals: the K-weighted level of a
// 1 kHz sine is its own level (-3.01 LUFS at full scale in one channel),
// short sounds count with the silence around them, and energy lands on the
// right side of a band edge.
#include "engine/audio/sound_measure.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace engine {
namespace {

constexpr int kRate = 48000;

std::vector<double> sine(double hz, double amplitude, double seconds, double offset = 0.0) {
    std::vector<double> s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = offset + amplitude * std::sin(2.0 * std::numbers::pi * hz * static_cast<double>(i) / kRate);
    return s;
}

SoundBuffer mono(const std::vector<double>& s) {
    return {.rate = kRate, .channels = {s}};
}

TEST(SoundMeasure, SineLoudnessFollowsItsLevelAndChannels) {
    std::vector<double> full = sine(1000.0, 1.0, 3.0);
    std::vector<double> quiet = sine(1000.0, 0.1, 3.0);
    EXPECT_NEAR(SoundMeasure::integrated_lufs(mono(full)), -3.01, 0.1);
    EXPECT_NEAR(SoundMeasure::integrated_lufs(mono(quiet)), -23.01, 0.1);
    EXPECT_NEAR(SoundMeasure::momentary_max_lufs(mono(quiet)), -23.01, 0.1);
    // The same signal in both channels sums to 3 LU more.
    SoundBuffer stereo{.rate = kRate, .channels = {quiet, quiet}};
    EXPECT_NEAR(SoundMeasure::integrated_lufs(stereo), -20.0, 0.1);
}

TEST(SoundMeasure, ShortSoundsCountWithTheSilenceAroundThem) {
    // 100 ms of tone fills a quarter of the 400 ms window: 6 LU down.
    std::vector<double> blip = sine(1000.0, 0.1, 0.1);
    EXPECT_NEAR(SoundMeasure::momentary_max_lufs(mono(blip)), -29.03, 0.2);
    EXPECT_NEAR(SoundMeasure::integrated_lufs(mono(blip)), -29.03, 0.2);
    // A loud start followed by a long tail 40 dB down: the momentary peak is
    // the start's, and the relative gate keeps the tail out of the
    // integrated figure (ungated it would read -29).
    std::vector<double> burst = sine(1000.0, 0.1, 2.0);
    for (size_t i = kRate / 2; i < burst.size(); ++i) burst[i] *= 0.01;
    EXPECT_NEAR(SoundMeasure::momentary_max_lufs(mono(burst)), -23.01, 0.2);
    EXPECT_GT(SoundMeasure::integrated_lufs(mono(burst)), -26.0);
    EXPECT_EQ(SoundMeasure::momentary_max_lufs(mono(std::vector<double>(kRate, 0.0))),
              SoundMeasure::SILENT_LUFS);
    EXPECT_EQ(SoundMeasure::integrated_lufs(SoundBuffer{}), SoundMeasure::SILENT_LUFS);
}

TEST(SoundMeasure, EnergySharesAndOffset) {
    struct Case {
        double hz;
        double below_30;
        double above_1k;
    };
    for (const Case& c : {Case{15.0, 0.95, 0.0}, Case{300.0, 0.0, 0.0}, Case{4000.0, 0.0, 0.95}}) {
        std::vector<double> s = sine(c.hz, 0.5, 2.0);
        EXPECT_NEAR(SoundMeasure::share_below(s, kRate, 30.0), c.below_30, 0.06) << c.hz;
        EXPECT_NEAR(SoundMeasure::share_above(s, kRate, 1000.0), c.above_1k, 0.06) << c.hz;
    }
    std::vector<double> mix = sine(2000.0, 0.5, 2.0);
    std::vector<double> low = sine(100.0, 0.5, 2.0);
    for (size_t i = 0; i < mix.size(); ++i) mix[i] += low[i];
    EXPECT_NEAR(SoundMeasure::share_between(mix, kRate, 1000.0, 5000.0), 0.5, 0.05);
    EXPECT_NEAR(SoundMeasure::dc(sine(440.0, 0.5, 1.0, 0.02)), 0.02, 1e-3);
}

}  // namespace
}  // namespace engine
