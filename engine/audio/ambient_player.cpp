/*
 * Starts a looping sound decoded whole and raises its volume in equal decibel steps per unit of
 * time, driven by _process.
 */
#include "engine/audio/ambient_player.hpp"

#include <algorithm>

namespace engine {

AmbientPlayer::AmbientPlayer(std::string name) : AudioStreamPlayer(std::move(name)) {}

bool AmbientPlayer::start(std::string path, std::string bus, float target_db, double fade_seconds) {
    set_stream(std::move(path), AudioPlayer::Mode::Whole);
    set_bus(std::move(bus));
    set_loop(true);
    target_db_ = target_db;
    fade_seconds_ = fade_seconds;
    fade_elapsed_ = 0.0;
    // Without a fade the target volume is set at once, and _process never divides by a zero
    // length.
    fading_ = fade_seconds > 0.0;
    set_volume_db(fading_ ? kStartDb : target_db);
    return play();
}

void AmbientPlayer::_process(double delta) {
    AudioStreamPlayer::_process(delta);
    if (!fading_) return;
    // Clamped so that the last step lands exactly on the target.
    fade_elapsed_ = std::min(fade_elapsed_ + delta, fade_seconds_);
    double t = fade_elapsed_ / fade_seconds_;
    // Halfway to a target of 0 dB this gives -40 + 40 * 0.5 = -20 dB.
    set_volume_db(static_cast<float>(kStartDb + (target_db_ - kStartDb) * t));
    fading_ = fade_elapsed_ < fade_seconds_;
}

}  // namespace engine
