/*
 * Drives one backend voice for one sound at a time. The setters store what play() later packs into
 * a VoiceStart; play() then hands over a cached sound whole, or opens a decoder whose chunks
 * refill() queues. The server calls update() every frame to keep that queue full and to pass on
 * gain changes. The server pointer turns null when the server goes first, after which the player
 * does nothing and stays silent.
 */
#include "engine/audio/audio_player.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_server.hpp"
#include "engine/audio/openal_backend.hpp"
#include "engine/audio/stream_decoder.hpp"

namespace engine {

namespace {

constexpr float kMinPitch = 0.01f;

// Ignores case, so "theme.OGG" counts as well.
bool ends_with_ogg(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ogg";
}

}  // namespace

AudioPlayer::AudioPlayer(AudioServer& server) : server_(&server) {
    voice_ = server.backend().create_voice();
    server.attach(this);
}

AudioPlayer::~AudioPlayer() {
    if (!server_) return;
    server_->backend().destroy_voice(voice_);
    server_->detach(this);
}

void AudioPlayer::set_stream(std::string path, Mode mode) {
    path_ = std::move(path);
    mode_ = mode;
}

void AudioPlayer::set_bus(std::string bus) {
    bus_ = std::move(bus);
    update();
}

void AudioPlayer::set_volume_db(float db) {
    volume_db_ = db;
    update();
}

// The pitch is kept above zero by the minimum. When nothing is playing it is only stored, and the
// next play() sends it.
void AudioPlayer::set_pitch_scale(float pitch) {
    pitch = std::max(pitch, kMinPitch);
    if (pitch == pitch_) return;
    pitch_ = pitch;
    if (server_ && is_playing()) server_->backend().set_pitch(voice_, pitch_);
}

bool AudioPlayer::streams() const {
    return mode_ == Mode::Streamed || (mode_ == Mode::Auto && ends_with_ogg(path_));
}

float AudioPlayer::gain() const {
    return server_ ? server_->bus_gain(bus_) * db_to_linear(volume_db_) : 0.0f;
}

// Stops the old sound first, so its decoder and flags are gone before the new one begins. Each
// failure clears started_ again, so a later change of backend does not retry the sound.
bool AudioPlayer::play() {
    if (!server_) return false;
    stop();
    if (path_.empty()) return false;
    started_ = true;
    AudioBackend& backend = server_->backend();
    VoiceStart start{path_, bus_, volume_db_, gain(), pitch_, loop_, streams()};
    // Remembers the gain sent with the start, so update() sends another only once it differs.
    applied_gain_ = start.gain;
    if (!streams()) {
        std::shared_ptr<const SoundData> sound = server_->load_sound(path_);
        if (!sound) return started_ = false;
        backend.play(voice_, sound, start);
        return true;
    }
    std::optional<std::vector<uint8_t>> bytes = server_->read_file(path_);
    if (!bytes) return started_ = false;
    decoder_ = StreamDecoder::open(std::move(*bytes));
    if (!decoder_) return started_ = false;
    stream_done_ = false;
    backend.begin_stream(voice_, decoder_->channels(), decoder_->sample_rate(), start);
    // Queues the first chunks now instead of waiting for the next frame.
    refill();
    return true;
}

void AudioPlayer::stop() {
    if (!server_) return;
    if (is_playing()) server_->backend().stop(voice_);
    decoder_.reset();
    stream_done_ = false;
    started_ = false;
}

// The server has already swapped its backend when this runs, so the old voice must be destroyed
// through `previous`. The hold is set before play(), so a paused player's sound waits from its
// first sample. A resumed sound starts from its beginning.
void AudioPlayer::move_voice(AudioBackend& previous) {
    const bool resume = started_;
    previous.destroy_voice(voice_);
    decoder_.reset();
    started_ = false;
    voice_ = server_->backend().create_voice();
    if (paused_) server_->backend().set_paused(voice_, true);
    if (resume) play();
}

void AudioPlayer::set_paused(bool paused) {
    if (paused == paused_) return;
    paused_ = paused;
    if (server_) server_->backend().set_paused(voice_, paused_);
}

bool AudioPlayer::is_playing() const {
    return server_ && server_->backend().is_playing(voice_);
}

// Fills each free slot with one chunk. A short read means the end of the data: 2.5 chunks of sound
// give two full pushes, a half one and then stream_end. If the length is an exact multiple, the
// last read gives 0 frames and nothing is pushed before the end.
void AudioPlayer::refill() {
    if (!decoder_ || stream_done_) return;
    AudioBackend& backend = server_->backend();
    std::vector<int16_t> chunk(static_cast<size_t>(OpenAlBackend::kStreamChunkFrames) * decoder_->channels());
    for (int slots = backend.stream_free_slots(voice_); slots > 0; --slots) {
        size_t frames = decoder_->read(chunk, loop_);
        if (frames > 0)
            backend.stream_push(voice_,
                                std::span<const int16_t>(chunk.data(), frames * decoder_->channels()));
        if (frames < static_cast<size_t>(OpenAlBackend::kStreamChunkFrames)) {
            stream_done_ = true;
            backend.stream_end(voice_);
            break;
        }
    }
}

void AudioPlayer::update() {
    if (!server_) return;
    refill();
    float g = gain();
    // The gain is worked out anew on each call, which is how bus volume and mute reach a sounding
    // voice. The tolerance avoids a backend call when nothing really changed.
    if (std::fabs(g - applied_gain_) > 1e-7f && is_playing()) {
        server_->backend().set_gain(voice_, g, volume_db_);
        applied_gain_ = g;
    }
}

}  // namespace engine
