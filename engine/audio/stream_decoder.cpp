#include "engine/audio/stream_decoder.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// libsndfile reads through these callbacks from the bytes in memory.
struct VirtualFile {
    std::vector<uint8_t> bytes;
    sf_count_t position = 0;
};

VirtualFile& as_file(void* user) {
    return *static_cast<VirtualFile*>(user);
}

sf_count_t vf_length(void* user) {
    return static_cast<sf_count_t>(as_file(user).bytes.size());
}

sf_count_t vf_seek(sf_count_t offset, int whence, void* user) {
    VirtualFile& f = as_file(user);
    sf_count_t size = static_cast<sf_count_t>(f.bytes.size());
    sf_count_t base = whence == SEEK_CUR ? f.position : (whence == SEEK_END ? size : 0);
    f.position = std::clamp<sf_count_t>(base + offset, 0, size);
    return f.position;
}

sf_count_t vf_read(void* dst, sf_count_t count, void* user) {
    VirtualFile& f = as_file(user);
    sf_count_t n = std::clamp<sf_count_t>(static_cast<sf_count_t>(f.bytes.size()) - f.position, 0, count);
    if (n > 0) std::memcpy(dst, f.bytes.data() + f.position, static_cast<size_t>(n));
    f.position += n;
    return n;
}

sf_count_t vf_write(const void*, sf_count_t, void*) {
    return 0;
}

sf_count_t vf_tell(void* user) {
    return as_file(user).position;
}

}  // namespace

struct StreamDecoder::Source : VirtualFile {};

std::unique_ptr<StreamDecoder> StreamDecoder::open(std::vector<uint8_t> bytes) {
    if (bytes.empty()) return nullptr;
    std::unique_ptr<StreamDecoder> d(new StreamDecoder());
    d->source_ = std::make_unique<Source>();
    d->source_->bytes = std::move(bytes);
    SF_VIRTUAL_IO io{vf_length, vf_seek, vf_read, vf_write, vf_tell};
    SF_INFO info{};
    d->file_ = sf_open_virtual(&io, SFM_READ, &info, d->source_.get());
    if (!d->file_ || info.channels < 1 || info.channels > 2 || info.samplerate <= 0) return nullptr;
    d->channels_ = info.channels;
    d->sample_rate_ = info.samplerate;
    d->frames_ = info.frames;
    // Plain float samples may pass full scale: scale them to shorts rather
    // than clip them. Finding the scale reads the whole file, which for a
    // compressed stream means decoding all of it at every start (a tenth of a
    // second for a theme), and a compressed stream keeps within full scale
    // anyway, so it is read as it is.
    const int samples = info.format & SF_FORMAT_SUBMASK;
    if (samples == SF_FORMAT_FLOAT || samples == SF_FORMAT_DOUBLE)
        sf_command(d->file_, SFC_SET_SCALE_FLOAT_INT_READ, nullptr, SF_TRUE);
    return d;
}

StreamDecoder::~StreamDecoder() {
    if (file_) sf_close(file_);
}

size_t StreamDecoder::read(std::span<int16_t> out, bool loop) {
    size_t want = out.size() / static_cast<size_t>(channels_);
    size_t got = 0;
    bool rewound_empty = false;
    while (got < want) {
        sf_count_t n =
            sf_readf_short(file_, out.data() + got * channels_, static_cast<sf_count_t>(want - got));
        if (n > 0) {
            got += static_cast<size_t>(n);
            rewound_empty = false;
            continue;
        }
        // A file that yields nothing right after a rewind would spin forever.
        if (!loop || rewound_empty) break;
        rewind();
        rewound_empty = true;
    }
    return got;
}

void StreamDecoder::rewind() {
    sf_seek(file_, 0, SEEK_SET);
}

}  // namespace engine
