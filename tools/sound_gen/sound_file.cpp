#include "tools/sound_gen/sound_file.hpp"

#include <sndfile.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>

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

// The Ogg page checksum: CRC-32 with polynomial 0x04c11db7, not reflected,
// taken over the page with its checksum field zeroed.
uint32_t ogg_crc(const unsigned char* data, size_t size) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t r = i << 24;
            for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04c11db7u : r << 1;
            t[i] = r;
        }
        return t;
    }();
    uint32_t crc = 0;
    for (size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xffu];
    return crc;
}

void put_le32(unsigned char* at, uint32_t value) {
    for (int i = 0; i < 4; ++i) at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// libsndfile gives every Ogg stream a random serial number, which would make
// each run write different bytes; give the stream a fixed one instead and
// mend every page's checksum.
std::string pin_ogg_serial(const std::string& path, uint32_t serial) {
    std::string bytes;
    {
        std::ifstream in(path, std::ios::binary);
        if (!in) return path + ": cannot reread";
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    auto* data = reinterpret_cast<unsigned char*>(bytes.data());
    constexpr size_t kHeader = 27;
    size_t at = 0;
    while (at < bytes.size()) {
        if (bytes.size() - at < kHeader || bytes.compare(at, 4, "OggS") != 0)
            return path + ": not an Ogg page";
        const size_t segments = data[at + 26];
        if (bytes.size() - at < kHeader + segments) return path + ": truncated page";
        size_t body = 0;
        for (size_t i = 0; i < segments; ++i) body += data[at + kHeader + i];
        const size_t page = kHeader + segments + body;
        if (bytes.size() - at < page) return path + ": truncated page";
        put_le32(data + at + 14, serial);
        put_le32(data + at + 22, 0);
        put_le32(data + at + 22, ogg_crc(data + at, page));
        at += page;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return out ? std::string() : path + ": cannot rewrite";
}

constexpr uint32_t kOggSerial = 0x4c4f4d41;  // any fixed value will do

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
    std::string error = write_frames(path, info, interleaved, quality);
    return error.empty() ? pin_ogg_serial(path, kOggSerial) : error;
}

}  // namespace lomavia::sound_gen
