#pragma once
// A backend for tests: logs what would play and keeps each voice "sounding"
// for the sound's length divided by its pitch (looping and streamed voices
// until stopped), measured by the real time passed to update() while the
// voice is not held.
#include <map>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace engine {

struct VoiceRecord {
    enum class Kind { Play, Stop, Gain, Pitch, Pause, Resume };
    Kind kind = Kind::Play;
    VoiceId voice = 0;
    VoiceStart start;  // Play: all of it; Gain: gain and volume_db; Pitch: pitch
                       // (Pause and Resume: logged only for a sounding voice)
};

class RecordingBackend : public AudioBackend {
  public:
    bool renders_audio() const override { return false; }
    VoiceId create_voice() override;
    void destroy_voice(VoiceId voice) override;
    void play(VoiceId voice, std::shared_ptr<const SoundData> sound, const VoiceStart& start) override;
    void begin_stream(VoiceId voice, int channels, int sample_rate, const VoiceStart& start) override;
    int stream_free_slots(VoiceId) override { return 0; }
    void stream_push(VoiceId, std::span<const int16_t>) override {}
    void stream_end(VoiceId) override {}
    void stop(VoiceId voice) override;
    void set_paused(VoiceId voice, bool paused) override;
    void set_gain(VoiceId voice, float gain, float volume_db) override;
    void set_pitch(VoiceId voice, float pitch) override;
    bool is_playing(VoiceId voice) const override;
    void update(double real_delta) override;

    const std::vector<VoiceRecord>& log() const { return log_; }
    // Only the Play entries, in order.
    std::vector<VoiceRecord> plays() const;
    void clear_log() { log_.clear(); }

  private:
    struct Voice {
        bool playing = false;
        double remaining = 0.0;  // seconds; ignored while endless
        bool endless = false;
        bool paused = false;
        float pitch = 1.0f;
    };
    std::map<VoiceId, Voice> voices_;
    std::vector<VoiceRecord> log_;
    VoiceId last_voice_ = 0;
};

}  // namespace engine
