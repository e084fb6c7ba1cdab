/*
 * Changes tracks with one tween: fade out if something is playing, swap the stream while quiet,
 * then fade in.
 */
#include "game/core/music_player.hpp"

#include "engine/core/tween.hpp"

namespace lomavia {

MusicPlayer::MusicPlayer() : AudioStreamPlayer("MusicPlayer") {
    set_volume_db(FULL_DB);
}

void MusicPlayer::play_music(const std::string& path) {
    if (path == current_) return;
    // Set before the fades run, so a repeated request for the same path during a fade returns
    // early.
    current_ = path;
    auto volume = [this] { return volume_db(); };
    auto set_volume = [this](const float& db) { set_volume_db(db); };
    auto tween = create_tween();
    if (is_playing()) tween->tween_property<float>(volume, set_volume, QUIET_DB, FADE_OUT);
    tween->tween_callback([this, path] {
        set_stream(path, engine::AudioPlayer::Mode::Streamed);
        set_loop(true);
        set_volume_db(QUIET_DB);
        play();
    });
    tween->tween_property<float>(volume, set_volume, FULL_DB, FADE_IN);
}

}  // namespace lomavia
