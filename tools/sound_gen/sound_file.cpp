#include "tools/sound_gen/sound_file.hpp"

#include <sndfile.h>

#include <algorithm>

#include "tools/sound_gen/synth_math.hpp"

namespace lomavia::sound_gen {

namespace {

std::string write_frames(const std::string& path, SF_INFO info, const std::vector<double>& interleaved,
                         double vbr_quality) {
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file) return path + ": " + sf_strerror(nullptr);
    if (vbr_quality >= 0.0) sf_command(file, SFC_SET_VBR_ENCODING_QUALITY, &vbr_quality, sizeof(vbr_quality));
    // Values are kept below full scale by the recipes; clip rather than wrap
    // if one ever is not.
    sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    // Modest blocks: the Vorbis encoder works on what each call hands it.
    constexpr sf_count_t kBlock = 4096;
    sf_count_t frames = static_cast<sf_count_t>(interleaved.size()) / info.channels;
    std::string error;
    for (sf_count_t at = 0; at < frames && error.empty(); at += kBlock) {
        sf_count_t count = std::min(kBlock, frames - at);
        if (sf_writef_double(file, interleaved.data() + at * info.channels, count) != count)
            error = path + ": " + sf_strerror(file);
    }
    if (sf_close(file) != 0 && error.empty()) error = path + ": close failed";
    return error;
}

}  // namespace

std::string write_wav(const std::string& path, const Samples& mono) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    return write_frames(path, info, mono, -1.0);
}

std::string write_ogg(const std::string& path, const Samples& left, const Samples& right, double quality) {
    SF_INFO info{};
    info.samplerate = kSampleRate;
    info.channels = 2;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    std::vector<double> interleaved(left.size() * 2);
    for (size_t i = 0; i < left.size(); ++i) {
        interleaved[2 * i] = left[i];
        interleaved[2 * i + 1] = i < right.size() ? right[i] : 0.0;
    }
    return write_frames(path, info, interleaved, quality);
}

}  // namespace lomavia::sound_gen
