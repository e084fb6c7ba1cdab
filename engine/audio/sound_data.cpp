/*
 * Decodes a whole sound into memory by reading a StreamDecoder chunk by chunk until it returns no
 * frames.
 */
#include "engine/audio/sound_data.hpp"

#include "engine/audio/stream_decoder.hpp"

namespace engine {

std::shared_ptr<const SoundData> SoundData::decode(std::span<const uint8_t> bytes) {
    std::unique_ptr<StreamDecoder> decoder =
        StreamDecoder::open(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    if (!decoder) return nullptr;
    auto sound = std::make_shared<SoundData>();
    sound->channels = decoder->channels();
    sound->sample_rate = decoder->sample_rate();
    // Sized in samples, while read() counts frames; a stereo chunk holds 16384 values.
    std::vector<int16_t> chunk(8192 * static_cast<size_t>(sound->channels));
    while (size_t frames = decoder->read(chunk, false)) {
        // The last read may fill only part of the chunk, so only the frames returned are copied.
        sound->samples.insert(sound->samples.end(), chunk.begin(),
                              chunk.begin() + static_cast<std::ptrdiff_t>(frames * sound->channels));
    }
    if (sound->samples.empty()) return nullptr;
    return sound;
}

}  // namespace engine
