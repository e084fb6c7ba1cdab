#pragma once
// A looping ambience (rain, wind, fire): the whole sound repeats without a
// gap, starting quiet and rising to its volume, in game time.
#include "engine/audio/audio_stream_player.hpp"

namespace engine {

class AmbientPlayer : public AudioStreamPlayer {
  public:
    static constexpr float kStartDb = -40.0f;

    explicit AmbientPlayer(std::string name = "AmbientPlayer");

    // Loops `path` on `bus`, rising from kStartDb to `target_db` over
    // `fade_seconds`. False (silent) when the file is unusable.
    bool start(std::string path, std::string bus, float target_db, double fade_seconds);
    float target_db() const { return target_db_; }

    void _process(double delta) override;

  private:
    float target_db_ = 0.0f;
    double fade_seconds_ = 0.0;
    double fade_elapsed_ = 0.0;
    bool fading_ = false;
};

}  // namespace engine
