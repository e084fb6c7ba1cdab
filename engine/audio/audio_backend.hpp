#pragma once
// Where players' voices go: a real OpenAL device, OpenAL's loopback device
// (rendering into memory), nothing at all (headless), or a log (tests).
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/audio/sound_data.hpp"

namespace engine {

using VoiceId = uint32_t;

// What a voice is asked to play, as the log of a recording backend shows it.
struct VoiceStart {
    std::string name;  // the file path
    std::string bus;
    float volume_db = 0.0f;  // the player's own volume
    float gain = 1.0f;       // master x bus x player, linear
    float pitch = 1.0f;
    bool loop = false;
    bool streamed = false;
};

class AudioBackend {
  public:
    virtual ~AudioBackend() = default;

    // False when nothing reaches a speaker or a buffer (headless, recording).
    virtual bool renders_audio() const = 0;

    virtual VoiceId create_voice() = 0;
    virtual void destroy_voice(VoiceId voice) = 0;

    // A whole decoded sound; `loop` repeats it over its whole length.
    virtual void play(VoiceId voice, std::shared_ptr<const SoundData> sound, const VoiceStart& start) = 0;
    // A stream: begin, then push decoded chunks while free slots are offered.
    virtual void begin_stream(VoiceId voice, int channels, int sample_rate, const VoiceStart& start) = 0;
    // How many chunks the voice takes now (0 when it wants no data).
    virtual int stream_free_slots(VoiceId voice) = 0;
    virtual void stream_push(VoiceId voice, std::span<const int16_t> samples) = 0;
    // No more chunks follow: the voice ends once the queue has played.
    virtual void stream_end(VoiceId voice) = 0;

    virtual void stop(VoiceId voice) = 0;
    // Holds a voice where it is (its game is paused) or lets it go on from
    // there. A voice keeps being held across play() and stop(): a sound
    // started while held waits, still counted as playing, until released.
    virtual void set_paused(VoiceId voice, bool paused) = 0;
    virtual void set_gain(VoiceId voice, float gain, float volume_db) = 0;
    virtual void set_pitch(VoiceId voice, float pitch) = 0;
    virtual bool is_playing(VoiceId voice) const = 0;

    // Once per frame, with the frame's real time.
    virtual void update(double real_delta) { (void)real_delta; }
};

}  // namespace engine
