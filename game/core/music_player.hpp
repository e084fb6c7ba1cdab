#pragma once
// The one music player: loops a track on the "Music" bus and cross-fades to
// another when asked (down to -40 dB over 0.6 s when something plays, then
// the new track up to -10 dB over 1.2 s). The fades are tweens of this node,
// so they follow its process mode (the game service keeps it running while
// the game is paused).
#include <string>

#include "engine/audio/audio_stream_player.hpp"

namespace lomavia {

class MusicPlayer : public engine::AudioStreamPlayer {
  public:
    static constexpr float FULL_DB = -10.0f;
    static constexpr float QUIET_DB = -40.0f;
    static constexpr double FADE_OUT = 0.6;
    static constexpr double FADE_IN = 1.2;
    static constexpr const char* BUS = "Music";

    MusicPlayer();

    // Cross-fades to the track at `path` and loops it; nothing when it is
    // the current track. An empty or unloadable path fades out to silence
    // and still becomes the current track.
    void play_music(const std::string& path);
    const std::string& current_path() const { return current_; }

  private:
    std::string current_;
};

}  // namespace lomavia
