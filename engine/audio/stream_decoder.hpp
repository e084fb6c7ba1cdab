#pragma once
// Progressive decoding of a sound file held in memory, for music that is
// fed to the output a little at a time instead of decoded whole.
#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

class StreamDecoder {
  public:
    // Null when the bytes do not decode (or hold more than two channels).
    static std::unique_ptr<StreamDecoder> open(std::vector<uint8_t> bytes);
    ~StreamDecoder();
    StreamDecoder(const StreamDecoder&) = delete;
    StreamDecoder& operator=(const StreamDecoder&) = delete;

    int channels() const { return channels_; }
    int sample_rate() const { return sample_rate_; }
    int64_t frames() const { return frames_; }

    // Fills `out` (interleaved) with up to out.size() / channels frames.
    // With `loop` the file restarts at its end within the same call, so a
    // loop has no gap; otherwise fewer frames (0 at the end) come back.
    size_t read(std::span<int16_t> out, bool loop);
    void rewind();

  private:
    StreamDecoder() = default;

    struct Source;
    std::unique_ptr<Source> source_;  // stays put: libsndfile keeps a pointer to it
    SNDFILE* file_ = nullptr;
    sf_count_t frames_ = 0;
    int channels_ = 1;
    int sample_rate_ = 44100;
};

}  // namespace engine
