#include "tools/sound_gen/sound_report.hpp"

#include <cmath>
#include <cstdio>

#include "tools/sound_gen/synth_math.hpp"

namespace lomavia::sound_gen {

namespace {

// Mean frequency from the energy of the first difference against the energy
// of the signal: for a sine of f the ratio is exactly 2 sin(pi f / rate).
double centroid(const Samples& s) {
    double e = 0.0, d = 0.0;
    for (size_t i = 1; i < s.size(); ++i) {
        e += s[i] * s[i];
        double diff = s[i] - s[i - 1];
        d += diff * diff;
    }
    if (e <= 0.0) return 0.0;
    double ratio = std::sqrt(d / e) * 0.5;
    if (ratio > 1.0) ratio = 1.0;
    return std::asin(ratio) * kSampleRate / kPi;
}

}  // namespace

SoundReport measure(const std::string& name, const Samples& s) {
    SoundReport r{.name = name};
    r.seconds = static_cast<double>(s.size()) / kSampleRate;
    r.peak = peak(s);
    r.rms = rms(s);
    r.centroid_hz = centroid(s);
    if (!s.empty()) r.seam_step = std::fabs(s.back() - s.front());
    return r;
}

std::string format_reports(const std::vector<SoundReport>& reports) {
    std::string out = "name                  seconds   peak    rms  bright_hz  seam\n";
    char line[256];
    for (const SoundReport& r : reports) {
        std::snprintf(line, sizeof(line), "%-20s %8.3f %6.3f %6.3f %10.0f %6.4f%s%s\n", r.name.c_str(),
                      r.seconds, r.peak, r.rms, r.centroid_hz, r.seam_step, r.error.empty() ? "" : "  ERROR ",
                      r.error.c_str());
        out += line;
    }
    return out;
}

}  // namespace lomavia::sound_gen
