/*
 * Plays named effects on a ring of players. A call first passes the repeat limit for its name,
 * then loads the sound, takes the next player and sets stream, volume and pitch before starting
 * it. create_players has to run first, since without players each call returns false.
 */
#include "game/core/sfx_pool.hpp"

#include "engine/audio/audio_server.hpp"
#include "engine/core/rng.hpp"

namespace lomavia {
namespace {

struct SfxVolume {
    std::string_view sound;
    float db;
};

const SfxVolume SFX_VOLUME[] = {
    {"hit", -8.0f},        {"hit_heavy", -5.0f},  {"slash", -9.0f},    {"shoot", -10.0f},
    {"magic", -9.0f},      {"coin", -12.0f},      {"ui_move", -14.0f}, {"amb_bird", -16.0f},
    {"ui_accept", -10.0f}, {"ui_cancel", -10.0f}, {"talk", -12.0f},    {"dash", -12.0f},
    {"whoosh", -10.0f},
};

}  // namespace

float SfxPool::volume_db(std::string_view sound) {
    for (const SfxVolume& v : SFX_VOLUME)
        if (v.sound == sound) return v.db;
    return DEFAULT_DB;
}

std::string SfxPool::path_of(std::string_view sound) {
    std::string path(SFX_DIR);
    path += sound;
    path += ".wav";
    return path;
}

void SfxPool::create_players(engine::Node& owner) {
    for (int i = 0; i < POOL_SIZE; ++i) {
        auto player = std::make_unique<engine::AudioStreamPlayer>("Sfx" + std::to_string(i + 1));
        player->set_bus(BUS);
        // The owner node receives the player itself; the pool keeps only a NodeRef to it.
        players_.emplace_back(owner.add_child(std::move(player)));
    }
}

engine::AudioStreamPlayer* SfxPool::player(int index) const {
    if (index < 0 || index >= static_cast<int>(players_.size())) return nullptr;
    return players_[static_cast<size_t>(index)].get();
}

bool SfxPool::play(std::string_view sound, double pitch_jitter, int64_t now_ms) {
    auto last = last_played_.find(sound);
    // After a play at 1000 ms, a call at 1044 is dropped and one at 1045 passes. A dropped call
    // leaves the time alone, so a steady stream of calls still sounds now and then.
    if (last != last_played_.end() && now_ms - last->second < REPEAT_MS) return false;
    if (last == last_played_.end()) {
        last_played_.emplace(std::string(sound), now_ms);
    } else {
        last->second = now_ms;
    }
    const std::string path = path_of(sound);
    engine::AudioServer* server = engine::AudioServer::current();
    if (!server || !server->load_sound(path) || players_.empty()) return false;
    engine::AudioStreamPlayer* p = player(next_);
    // Moves on before the null check, so an empty reference is passed over by the next call. With
    // 12 players, index 11 is followed by 0.
    next_ = (next_ + 1) % static_cast<int>(players_.size());
    if (!p) return false;
    p->set_stream(path, engine::AudioPlayer::Mode::Whole);
    p->set_volume_db(volume_db(sound));
    const double jitter = pitch_jitter;
    // A jitter of 0.1 draws a scale between 0.9 and 1.1.
    p->set_pitch_scale(static_cast<float>(engine::global_rng().randf_range(1.0 - jitter, 1.0 + jitter)));
    return p->play();
}

}  // namespace lomavia
