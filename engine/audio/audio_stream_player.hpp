#pragma once
// A scene-tree node that plays one sound on a bus through the current
// AudioServer (silent when there is none). Stops when it leaves the tree;
// emits `finished` when a sound that does not loop has played to its end.
// The sound follows the node's process mode: it holds while the node cannot
// process (a pausable node in a paused tree) and goes on when it can again.
// The server's update() runs from the main loop, not from this node.
#include <memory>
#include <string>

#include "engine/audio/audio_player.hpp"
#include "engine/core/node.hpp"
#include "engine/core/signal.hpp"

namespace engine {

class AudioStreamPlayer : public Node {
  public:
    explicit AudioStreamPlayer(std::string name = "AudioStreamPlayer");
    ~AudioStreamPlayer() override;

    void set_stream(std::string path, AudioPlayer::Mode mode = AudioPlayer::Mode::Auto);
    const std::string& stream() const { return path_; }
    void set_bus(std::string bus);
    const std::string& bus() const { return bus_; }
    void set_volume_db(float db);
    float volume_db() const { return volume_db_; }
    void set_pitch_scale(float pitch);
    float pitch_scale() const { return pitch_; }
    void set_loop(bool loop);
    bool loop() const { return loop_; }
    // Plays as soon as the node enters the tree.
    bool autoplay = false;

    bool play();
    void stop();
    // Playing, or held while the node is paused.
    bool is_playing() const;
    // The player underneath; null until the first play() with a server.
    AudioPlayer* player() const { return player_.get(); }

    Signal<> finished;

    void _enter_tree() override;
    void _exit_tree() override;
    void _process(double delta) override;

  private:
    bool ensure_player();
    // Holds or releases the sound to match whether the node can process.
    void follow_pause();
    std::unique_ptr<AudioPlayer> player_;
    std::string path_;
    AudioPlayer::Mode mode_ = AudioPlayer::Mode::Auto;
    std::string bus_ = "Master";
    float volume_db_ = 0.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool was_playing_ = false;
    Connection pause_link_;
};

}  // namespace engine
