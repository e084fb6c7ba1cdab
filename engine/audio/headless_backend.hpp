/*
 * Accepts voice calls and drops them, so code that talks to an AudioBackend runs the same way
 * without sound output. The id counter is its only state, and the queries answer with constants.
 */
#pragma once
// No device: every voice stays silent and never plays.
#include "engine/audio/audio_backend.hpp"

namespace engine {

class HeadlessBackend : public AudioBackend {
  public:
    bool renders_audio() const override { return false; }
    // Ids count up from 1, so each voice gets a different one.
    VoiceId create_voice() override { return ++last_voice_; }
    void destroy_voice(VoiceId) override {}
    void play(VoiceId, std::shared_ptr<const SoundData>, const VoiceStart&) override {}
    void begin_stream(VoiceId, int, int, const VoiceStart&) override {}
    // With no free slot reported, a caller that fills only free slots pushes nothing.
    int stream_free_slots(VoiceId) override { return 0; }
    void stream_push(VoiceId, std::span<const int16_t>) override {}
    void stream_end(VoiceId) override {}
    void stop(VoiceId) override {}
    void set_paused(VoiceId, bool) override {}
    void set_gain(VoiceId, float, float) override {}
    void set_pitch(VoiceId, float) override {}
    bool is_playing(VoiceId) const override { return false; }

  private:
    VoiceId last_voice_ = 0;
};

}  // namespace engine
