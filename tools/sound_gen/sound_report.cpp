/*
 * Turns finished sample buffers into loudness, spectrum and seam figures, then prints a list of
 * such results as a fixed-width text table. Measuring works on the samples in memory and leaves
 * the error text empty; whoever writes the sound fills it in afterwards, and the table appends it
 * to that row.
 */
#include "tools/sound_gen/sound_report.hpp"

#include <cmath>
#include <cstdio>

#include "engine/audio/sound_measure.hpp"
#include "tools/sound_gen/synth_math.hpp"

namespace lomavia::sound_gen {

using engine::SoundMeasure;

SoundReport measure(const std::string& name, const std::string& kind, const Samples& left,
                    const Samples& right, double gain_db) {
    SoundReport r{.name = name, .kind = kind};
    engine::SoundBuffer buffer{.rate = kSampleRate, .channels = {left}};
    if (!right.empty()) buffer.channels.emplace_back(right);
    // The spectral figures of a stereo theme are taken over its mid signal.
    Samples mid = left;
    // Where the right channel is shorter, the tail of mid keeps the left samples; for mono it is
    // the left channel unchanged.
    for (size_t i = 0; i < right.size() && i < mid.size(); ++i) mid[i] = 0.5 * (left[i] + right[i]);
    r.seconds = static_cast<double>(left.size()) / kSampleRate;
    r.peak = std::max(peak(left), peak(right));
    r.integrated_lufs = SoundMeasure::integrated_lufs(buffer);
    r.momentary_max_lufs = SoundMeasure::momentary_max_lufs(buffer);
    // An empty right channel marks an effect: a loudest 400 ms of -18 LUFS with a gain_db of -6 is
    // reported as -24.
    r.in_game_lufs = (right.empty() ? r.momentary_max_lufs : r.integrated_lufs) + gain_db;
    r.low_share = SoundMeasure::share_below(mid, kSampleRate, 30.0);
    r.high_share = SoundMeasure::share_above(mid, kSampleRate, 1000.0);
    r.dc = SoundMeasure::dc(mid);
    // An empty buffer has no first or last sample to read, so its step stays 0.
    if (!mid.empty()) r.seam_step = std::fabs(mid.back() - mid.front());
    return r;
}

std::string format_reports(const std::vector<SoundReport>& reports) {
    std::string out =
        "Loudness in LUFS (EBU R128): integrated, loudest 400 ms, and as heard in the game at default\n"
        "settings (effects by their loudest 400 ms, music integrated). Energy shares in percent.\n\n"
        "name                kind      seconds   peak  integr  mom_max  in_game  <30Hz  >1kHz       dc    "
        "seam\n";
    char line[320];
    for (const SoundReport& r : reports) {
        std::snprintf(line, sizeof(line),
                      "%-19s %-9s %8.3f %6.3f %7.1f %8.1f %8.1f %6.2f %6.1f %8.5f %7.4f%s%s\n",
                      r.name.c_str(), r.kind.c_str(), r.seconds, r.peak, r.integrated_lufs,
                      r.momentary_max_lufs, r.in_game_lufs, 100.0 * r.low_share, 100.0 * r.high_share, r.dc,
                      r.seam_step, r.error.empty() ? "" : "  ERROR ", r.error.c_str());
        out += line;
    }
    return out;
}

}  // namespace lomavia::sound_gen
