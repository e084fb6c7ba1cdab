#include "tools/sound_gen/mastering.hpp"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "engine/audio/sound_measure.hpp"
#include "tools/sound_gen/svf.hpp"
#include "tools/sound_gen/synth_math.hpp"

namespace lomavia::sound_gen {

namespace {

using engine::SoundMeasure;

// Heard in the game (see KindLevel). The music plays at kThemeLufs +
// kMusicPlayerDb + kMusicBusDb = -29.1; combat stands 7 LU over it, the
// interface and rewards between, and ambience under it, so weather never
// drowns a tune.
const KindLevel kLevels[] = {
    {.kind = SfxKind::Combat, .name = "combat", .in_game_lufs = -22.0},
    {.kind = SfxKind::Interface, .name = "interface", .in_game_lufs = -26.0},
    {.kind = SfxKind::Pickup, .name = "pickup", .in_game_lufs = -24.0},
    {.kind = SfxKind::Fanfare, .name = "fanfare", .in_game_lufs = -24.0},
    {.kind = SfxKind::Ambience, .name = "ambience", .in_game_lufs = -34.0},
};

constexpr double kCeiling = 0.95;  // sample peak of every file
constexpr int kLevelPasses = 4;    // limiting takes a little loudness back

// Runs `step` over a buffer once, or for a loop twice, keeping the second
// pass: its filters start where the loop's end leaves them, so the output
// is the loop's steady state and the seam stays continuous.
template <class Step>
void filter(Samples& s, bool loop, Step step) {
    if (loop) {
        for (double v : s) step(v);
    }
    for (double& v : s) v = step(v);
}

void remove_dc(Samples& s) {
    const double offset = SoundMeasure::dc(s);
    for (double& v : s) v -= offset;
}

// Fourth-order Butterworth high pass at kHighPassHz, then what DC is left
// (a blip shorter than one period of the cutoff keeps some).
void clean_low_end(Samples& s, bool loop) {
    Svf first(Mastering::kHighPassHz, 0.5412);
    Svf second(Mastering::kHighPassHz, 1.3066);
    filter(s, loop, [&](double x) { return second.high(first.high(x)); });
    remove_dc(s);
}

// Presence for small speakers: a broad lift around 2.5 kHz and less of the
// boom below 150 Hz, which laptop and phone speakers cannot play anyway.
void lift_presence(Samples& s) {
    constexpr double kPresenceQ = 0.6;
    const double lift = std::pow(10.0, 7.0 / 20.0) - 1.0;
    const double cut = std::pow(10.0, -4.0 / 20.0) - 1.0;
    Svf presence(2500.0, kPresenceQ);
    Svf boom(150.0, 0.707);
    filter(s, true, [&](double x) {
        const double y = x + lift * presence.band(x) / kPresenceQ;
        return y + cut * boom.low(y);
    });
}

// Above a knee, magnitudes bend smoothly towards the ceiling and never
// reach it; below, the signal is untouched.
void soft_limit(Samples& s, double ceiling) {
    const double knee = 0.7 * ceiling;
    const double room = ceiling - knee;
    for (double& v : s) {
        const double a = std::fabs(v);
        if (a > knee) v = std::copysign(knee + room * std::tanh((a - knee) / room), v);
    }
}

template <class Measure>
void set_loudness(std::span<Samples* const> channels, double target_lufs, Measure measure) {
    for (int pass = 0; pass < kLevelPasses; ++pass) {
        engine::SoundBuffer buffer{.rate = kSampleRate};
        for (Samples* c : channels) buffer.channels.emplace_back(*c);
        const double lufs = measure(buffer);
        if (lufs <= SoundMeasure::SILENT_LUFS) return;
        const double gain = std::pow(10.0, (target_lufs - lufs) / 20.0);
        if (std::fabs(gain - 1.0) < 1e-4) return;
        for (Samples* c : channels) {
            for (double& v : *c) v *= gain;
            soft_limit(*c, kCeiling);
        }
    }
}

}  // namespace

const KindLevel& Mastering::level(SfxKind kind) {
    for (const KindLevel& l : kLevels)
        if (l.kind == kind) return l;
    return kLevels[0];
}

double Mastering::effect_file_lufs(SfxKind kind, double play_db) {
    return level(kind).in_game_lufs - play_db - kSfxBusDb;
}

void Mastering::master_effect(Samples& s, SfxKind kind, double play_db, bool loop) {
    clean_low_end(s, loop);
    Samples* channels[] = {&s};
    set_loudness(channels, effect_file_lufs(kind, play_db), SoundMeasure::momentary_max_lufs);
    // Limiting lopsided peaks shifts the mean a little.
    remove_dc(s);
    if (!loop) fade_ends(s, 0.001, 0.004);
}

void Mastering::master_theme(StereoMix& mix) {
    for (Samples* c : {&mix.left, &mix.right}) {
        lift_presence(*c);
        clean_low_end(*c, true);
    }
    Samples* channels[] = {&mix.left, &mix.right};
    set_loudness(channels, kThemeLufs, SoundMeasure::integrated_lufs);
}

}  // namespace lomavia::sound_gen
