#pragma once
// A player of one sound at a time on a bus: a short effect decoded whole
// and cached, or music streamed from its file (Ogg files stream by
// default). Usable without a scene tree; AudioStreamPlayer wraps it as a node.
#include <memory>
#include <string>

#include "engine/audio/audio_backend.hpp"

namespace engine {

class AudioServer;
class StreamDecoder;

class AudioPlayer {
  public:
    enum class Mode { Auto, Whole, Streamed };

    explicit AudioPlayer(AudioServer& server);
    ~AudioPlayer();
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;

    // A path of the game's resources ("" for none). Takes effect at play().
    void set_stream(std::string path, Mode mode = Mode::Auto);
    const std::string& stream() const { return path_; }
    void set_bus(std::string bus);
    const std::string& bus() const { return bus_; }
    // Applied to a sounding voice at once, so a tween may set it every frame.
    void set_volume_db(float db);
    float volume_db() const { return volume_db_; }
    void set_pitch_scale(float pitch);
    float pitch_scale() const { return pitch_; }
    // Repeats over the whole sound, without a gap.
    void set_loop(bool loop) { loop_ = loop; }
    bool loop() const { return loop_; }

    // Starts from the beginning, cutting off what this player was playing.
    // Returns false (and stays silent) when the file is missing or does not decode.
    bool play();
    void stop();
    // Playing, or held while paused.
    bool is_playing() const;
    // Holds the sound where it is, or lets it go on from there. A sound
    // started while paused waits until the player is released.
    void set_paused(bool paused);
    bool is_paused() const { return paused_; }
    // The backend voice (the channel a recording backend logs).
    VoiceId voice() const { return voice_; }

    // Called by the server every frame.
    void update();

  private:
    friend class AudioServer;
    // The server changed backends: a voice on the new one, and the sound
    // started again if it was asked for.
    void move_voice(AudioBackend& previous);
    bool streams() const;
    float gain() const;
    void refill();

    AudioServer* server_;
    VoiceId voice_ = 0;
    std::string path_;
    Mode mode_ = Mode::Auto;
    std::string bus_ = "Master";
    float volume_db_ = 0.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool paused_ = false;
    bool started_ = false;  // play() took and no stop() since
    float applied_gain_ = -1.0f;
    std::unique_ptr<StreamDecoder> decoder_;
    bool stream_done_ = false;
};

}  // namespace engine
