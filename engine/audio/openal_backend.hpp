#pragma once
// Voices on OpenAL Soft: one source per voice; whole sounds play from one
// buffer each (kept per sound), streams from a small ring of queued buffers
// that the main loop refills.
#include <map>
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.hpp"

namespace engine {

class OpenAlBackend : public AudioBackend {
  public:
    static constexpr int kStreamBuffers = 4;
    static constexpr int kStreamChunkFrames = 4096;

    // The default output device; null when there is none.
    static std::unique_ptr<OpenAlBackend> open_device();
    // A device that renders stereo float samples into memory through
    // render() (ALC_SOFT_loopback); null when the extension is missing.
    static std::unique_ptr<OpenAlBackend> open_loopback(int sample_rate = 44100);
    ~OpenAlBackend() override;

    bool renders_audio() const override { return true; }
    VoiceId create_voice() override;
    void destroy_voice(VoiceId voice) override;
    void play(VoiceId voice, std::shared_ptr<const SoundData> sound, const VoiceStart& start) override;
    void begin_stream(VoiceId voice, int channels, int sample_rate, const VoiceStart& start) override;
    int stream_free_slots(VoiceId voice) override;
    void stream_push(VoiceId voice, std::span<const int16_t> samples) override;
    void stream_end(VoiceId voice) override;
    void stop(VoiceId voice) override;
    void set_paused(VoiceId voice, bool paused) override;
    void set_gain(VoiceId voice, float gain, float volume_db) override;
    void set_pitch(VoiceId voice, float pitch) override;
    bool is_playing(VoiceId voice) const override;
    void update(double real_delta) override;

    bool is_loopback() const;
    int sample_rate() const;
    // Loopback only: renders `frames` stereo frames, interleaved L R.
    std::vector<float> render(int frames);

  private:
    struct Device;
    struct Voice;
    explicit OpenAlBackend(std::unique_ptr<Device> device);
    Voice* voice(VoiceId id);
    const Voice* voice(VoiceId id) const;
    void reset_source(Voice& v);
    // Starts the source, or marks it to start once the voice is released.
    void start_source(Voice& v);
    unsigned buffer_for(const std::shared_ptr<const SoundData>& sound);

    std::unique_ptr<Device> device_;
    std::map<VoiceId, std::unique_ptr<Voice>> voices_;
    std::map<const SoundData*, std::pair<std::shared_ptr<const SoundData>, unsigned>> buffers_;
    VoiceId last_voice_ = 0;
};

}  // namespace engine
