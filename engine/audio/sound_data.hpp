#pragma once
// Decoded sound: interleaved 16-bit samples (mono or stereo).
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

struct SoundData {
    std::vector<int16_t> samples;
    int channels = 1;
    int sample_rate = 44100;

    size_t frames() const { return channels > 0 ? samples.size() / static_cast<size_t>(channels) : 0; }
    double duration() const { return sample_rate > 0 ? static_cast<double>(frames()) / sample_rate : 0.0; }

    // WAV, Ogg Vorbis or anything else libsndfile reads, from file bytes.
    // Null when the bytes do not decode, or hold more than two channels.
    static std::shared_ptr<const SoundData> decode(std::span<const uint8_t> bytes);
};

}  // namespace engine
