/*
 * Keeps the path, mode, bus, volume, pitch and loop flag on the node and copies them to an
 * AudioPlayer that is made at the first play() with a server. The setters store their value first,
 * so they work before that player exists. was_playing_ links play(), stop() and _process(): it
 * tells a sound that ended by itself, which emits finished, from one that was stopped.
 */
#include "engine/audio/audio_stream_player.hpp"

#include "engine/audio/audio_server.hpp"
#include "engine/core/scene_tree.hpp"

namespace engine {

AudioStreamPlayer::AudioStreamPlayer(std::string name) : Node(std::move(name)) {}

AudioStreamPlayer::~AudioStreamPlayer() = default;

bool AudioStreamPlayer::ensure_player() {
    if (!player_) {
        AudioServer* server = AudioServer::current();
        if (!server) return false;
        player_ = std::make_unique<AudioPlayer>(*server);
    }
    player_->set_stream(path_, mode_);
    player_->set_bus(bus_);
    player_->set_volume_db(volume_db_);
    player_->set_pitch_scale(pitch_);
    player_->set_loop(loop_);
    return true;
}

// Only stored here: a new path or mode reaches the player at the next play(), through
// ensure_player().
void AudioStreamPlayer::set_stream(std::string path, AudioPlayer::Mode mode) {
    path_ = std::move(path);
    mode_ = mode;
}

void AudioStreamPlayer::set_bus(std::string bus) {
    bus_ = std::move(bus);
    if (player_) player_->set_bus(bus_);
}

void AudioStreamPlayer::set_volume_db(float db) {
    volume_db_ = db;
    if (player_) player_->set_volume_db(db);
}

void AudioStreamPlayer::set_pitch_scale(float pitch) {
    pitch_ = pitch;
    if (player_) player_->set_pitch_scale(pitch);
}

void AudioStreamPlayer::set_loop(bool loop) {
    loop_ = loop;
    if (player_) player_->set_loop(loop);
}

void AudioStreamPlayer::follow_pause() {
    if (player_) player_->set_paused(is_inside_tree() && !can_process());
}

bool AudioStreamPlayer::play() {
    if (!ensure_player()) return false;
    // Comes before the start, so a sound asked for while the node cannot process begins held.
    follow_pause();
    was_playing_ = player_->play();
    return was_playing_;
}

void AudioStreamPlayer::stop() {
    if (player_) player_->stop();
    was_playing_ = false;
}

bool AudioStreamPlayer::is_playing() const {
    return player_ && player_->is_playing();
}

void AudioStreamPlayer::_enter_tree() {
    pause_link_ = get_tree()->pause_changed.connect(this, [this](bool) { follow_pause(); });
    follow_pause();
    if (autoplay) play();
}

void AudioStreamPlayer::_exit_tree() {
    get_tree()->pause_changed.disconnect(pause_link_);
    pause_link_ = {};
    stop();
    // The hold must not outlast the node's stay in the tree.
    if (player_) player_->set_paused(false);
}

void AudioStreamPlayer::_process(double) {
    // Processing means the node runs again (say its mode became `always`).
    if (player_ && player_->is_paused()) player_->set_paused(false);
    if (!was_playing_ || is_playing()) return;
    // Cleared before the emit, so a handler that calls play() keeps the value play() sets.
    was_playing_ = false;
    finished.emit();
}

}  // namespace engine
