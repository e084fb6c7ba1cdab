#pragma once
// Decoding and measuring the generated sounds for the asset tests.
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace sound_test {

inline const std::string kSfxDir = std::string(LOMAVIA_BUILD_DIR) + "/assets/ninja_adventure/sfx/";
inline const std::string kMusicDir = std::string(LOMAVIA_BUILD_DIR) + "/assets/ninja_adventure/music/";

// Every theme the maps and menus name.
inline const char* const kThemes[] = {
    "theme_intro",    "theme_plain", "theme_road",    "theme_lost_village", "theme_dark_forest",
    "theme_mystical", "theme_curse", "theme_dungeon", "theme_fight",
};

struct Decoded {
    bool ok = false;
    int format = 0;
    int rate = 0;
    int channels = 0;
    std::vector<std::vector<double>> channel;  // samples per channel

    double seconds() const { return channel.empty() ? 0.0 : static_cast<double>(channel[0].size()) / rate; }
};

inline Decoded decode(const std::string& path) {
    Decoded d;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) return d;
    std::vector<double> frames(static_cast<size_t>(info.frames * info.channels));
    sf_count_t got = sf_readf_double(file, frames.data(), info.frames);
    sf_close(file);
    if (got != info.frames || info.channels < 1) return d;
    d.ok = true;
    d.format = info.format;
    d.rate = info.samplerate;
    d.channels = info.channels;
    d.channel.assign(static_cast<size_t>(info.channels), std::vector<double>(static_cast<size_t>(got)));
    for (sf_count_t i = 0; i < got; ++i)
        for (int c = 0; c < info.channels; ++c)
            d.channel[static_cast<size_t>(c)][static_cast<size_t>(i)] =
                frames[static_cast<size_t>(i * info.channels + c)];
    return d;
}

inline double rms(const std::vector<double>& s, size_t from = 0, size_t to = SIZE_MAX) {
    to = std::min(to, s.size());
    if (to <= from) return 0.0;
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += s[i] * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

inline int clipped_samples(const std::vector<double>& s) {
    return static_cast<int>(
        std::count_if(s.begin(), s.end(), [](double v) { return std::fabs(v) >= 0.999; }));
}

// Largest step between neighbouring samples within `span` samples on either
// side of the loop point, not counting the step across it.
inline double largest_step_near_seam(const std::vector<double>& s, size_t span) {
    double step = 0.0;
    size_t n = s.size();
    for (size_t i = 1; i < std::min(span, n); ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
    for (size_t i = n - std::min(span, n) + 1; i < n; ++i) step = std::max(step, std::fabs(s[i] - s[i - 1]));
    return step;
}

inline double seam_step(const std::vector<double>& s) {
    return std::fabs(s.front() - s.back());
}

// Mean frequency from the energy of the first difference against the
// signal's: exact for a sine, and higher the brighter the sound.
inline double brightness_hz(const std::vector<double>& s, int rate) {
    double e = 0.0, d = 0.0;
    for (size_t i = 1; i < s.size(); ++i) {
        e += s[i] * s[i];
        d += (s[i] - s[i - 1]) * (s[i] - s[i - 1]);
    }
    if (e <= 0.0) return 0.0;
    return std::asin(std::min(1.0, 0.5 * std::sqrt(d / e))) * rate / 3.14159265358979323846;
}

// Pitch of a plain tone from its zero crossings over [from, to) seconds.
inline double crossing_hz(const std::vector<double>& s, int rate, double from, double to) {
    size_t a = static_cast<size_t>(from * rate), b = std::min(s.size(), static_cast<size_t>(to * rate));
    int crossings = 0;
    for (size_t i = a + 1; i < b; ++i)
        if ((s[i - 1] < 0.0) != (s[i] < 0.0)) ++crossings;
    return b > a ? crossings / (2.0 * static_cast<double>(b - a) / rate) : 0.0;
}

}  // namespace sound_test
