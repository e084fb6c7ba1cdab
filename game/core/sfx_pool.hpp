#pragma once
// Sound effects by name from a fixed pool of players on the "SFX" bus, used
// in turn: the 13th effect of a burst cuts off the oldest. The same name
// sounds at most once per 45 ms, so a burst of identical hits sounds once.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_stream_player.hpp"

namespace lomavia {

class SfxPool {
  public:
    static constexpr int POOL_SIZE = 12;
    static constexpr int64_t REPEAT_MS = 45;
    static constexpr std::string_view SFX_DIR = "assets/ninja_adventure/sfx/";
    static constexpr float DEFAULT_DB = -7.0f;
    static constexpr const char* BUS = "SFX";

    // The playback volume of a sound name in dB.
    static float volume_db(std::string_view sound);
    static std::string path_of(std::string_view sound);

    // Adds the pool's players to `owner` as its children.
    void create_players(engine::Node& owner);
    bool has_players() const { return !players_.empty(); }

    // Plays `sound` with a pitch drawn from [1 - jitter, 1 + jitter] by the
    // global generator; `now_ms` is the monotonic time. False when the call
    // was dropped (too soon after the same name, no file, no players).
    bool play(std::string_view sound, double pitch_jitter, int64_t now_ms);
    // The player the next sound takes.
    int next_index() const { return next_; }
    engine::AudioStreamPlayer* player(int index) const;

  private:
    std::vector<engine::NodeRef<engine::AudioStreamPlayer>> players_;
    std::map<std::string, int64_t, std::less<>> last_played_;
    int next_ = 0;
};

}  // namespace lomavia
