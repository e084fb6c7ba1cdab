/*
 * Holds the buses, the decoded sounds and a list of players over one backend. Players attach
 * themselves when made and detach when destroyed; the server does not own them. They ask it for
 * their bus gain, their files and the backend, and update() walks them once per frame before the
 * backend advances. File-level state tracks the live servers, so that current() can find the
 * newest.
 */
#include "engine/audio/audio_server.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "engine/audio/audio_player.hpp"
#include "engine/audio/headless_backend.hpp"
#include "engine/audio/openal_backend.hpp"
#include "engine/core/resources.hpp"

namespace engine {

namespace {

AudioServer* g_current = nullptr;
// Live servers in the order they were made, so the last is the current one.
std::vector<AudioServer*> g_servers;

}  // namespace

// 20 dB is a factor of 10, so -6 dB gives about 0.501.
float db_to_linear(float db) {
    return std::pow(10.0f, db / 20.0f);
}

float linear_to_db(float linear) {
    // Zero and below have no logarithm, so they map to a floor of -200 dB.
    return linear > 0.0f ? 20.0f * std::log10(linear) : -200.0f;
}

AudioServer::AudioServer(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
    if (!backend_) backend_ = std::make_unique<HeadlessBackend>();
    // Master must stay at index 0, since bus_gain() reads it from the front.
    buses_.push_back({kMaster, 0.0f, false});
    g_servers.push_back(this);
    g_current = this;
}

AudioServer::~AudioServer() {
    // Players that outlive the server turn silent instead of dangling.
    for (AudioPlayer* p : players_) p->server_ = nullptr;
    std::erase(g_servers, this);
    // Also right when an older server goes first: the newest is still at the back.
    g_current = g_servers.empty() ? nullptr : g_servers.back();
}

std::unique_ptr<AudioServer> AudioServer::create(bool headless) {
    std::unique_ptr<AudioBackend> backend;
    if (!headless) backend = OpenAlBackend::open_device();
    if (!backend) backend = std::make_unique<HeadlessBackend>();
    return std::make_unique<AudioServer>(std::move(backend));
}

// The new backend is in place before the players move, because move_voice() makes its voice
// through backend(). The old one lives until this function returns, so each player can still
// destroy its old voice there.
void AudioServer::use_backend(std::unique_ptr<AudioBackend> backend) {
    if (!backend) return;
    const std::unique_ptr<AudioBackend> previous = std::exchange(backend_, std::move(backend));
    for (AudioPlayer* p : players_) p->move_voice(*previous);
}

AudioServer* AudioServer::current() {
    return g_current;
}

int AudioServer::bus_index(std::string_view name) const {
    for (size_t i = 0; i < buses_.size(); ++i) {
        if (buses_[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

int AudioServer::ensure_bus(std::string_view name) {
    int i = bus_index(name);
    if (i >= 0) return i;
    buses_.push_back({std::string(name), 0.0f, false});
    return bus_count() - 1;
}

// An unknown name is ignored; no bus is made for it.
void AudioServer::set_bus_volume_db(std::string_view name, float db) {
    int i = bus_index(name);
    if (i >= 0) buses_[static_cast<size_t>(i)].volume_db = db;
}

float AudioServer::bus_volume_db(std::string_view name) const {
    int i = bus_index(name);
    return i >= 0 ? buses_[static_cast<size_t>(i)].volume_db : 0.0f;
}

void AudioServer::set_bus_mute(std::string_view name, bool mute) {
    int i = bus_index(name);
    if (i >= 0) buses_[static_cast<size_t>(i)].mute = mute;
}

bool AudioServer::is_bus_muted(std::string_view name) const {
    int i = bus_index(name);
    return i >= 0 && buses_[static_cast<size_t>(i)].mute;
}

float AudioServer::bus_gain(std::string_view name) const {
    const AudioBus& master = buses_.front();
    if (master.mute) return 0.0f;
    float gain = db_to_linear(master.volume_db);
    int i = bus_index(name);
    // Covers both a missing bus (-1) and Master itself (0), whose volume would otherwise count
    // twice. With Master and another bus both at -6 dB, the result is about 0.501 * 0.501 = 0.251.
    if (i <= 0) return gain;
    const AudioBus& b = buses_[static_cast<size_t>(i)];
    return b.mute ? 0.0f : gain * db_to_linear(b.volume_db);
}

// An empty file gives an empty vector, while an empty path or a file that does not open gives
// nothing.
std::optional<std::vector<uint8_t>> AudioServer::read_file(std::string_view path) const {
    if (path.empty()) return std::nullopt;
    if (base_dir_.empty()) return Resources::read_bytes(path);
    std::ifstream in(std::filesystem::path(base_dir_) / std::filesystem::path(path), std::ios::binary);
    if (!in) return std::nullopt;
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::shared_ptr<const SoundData> AudioServer::load_sound(std::string_view path) {
    auto it = cache_.find(path);
    if (it != cache_.end()) return it->second;
    std::shared_ptr<const SoundData> sound;
    if (std::optional<std::vector<uint8_t>> bytes = read_file(path)) sound = SoundData::decode(*bytes);
    // A null result is stored too, so a bad file is not read again at every play(). A file that
    // changes later is noticed only after clear_cache().
    cache_.emplace(std::string(path), sound);
    return sound;
}

void AudioServer::update(double real_delta) {
    // A player's update never adds or removes players, so a plain walk is safe.
    for (AudioPlayer* p : players_) p->update();
    // Runs after the players, so the chunks and gains they just sent are in place when the backend
    // advances.
    backend_->update(real_delta);
}

void AudioServer::attach(AudioPlayer* player) {
    players_.push_back(player);
}

void AudioServer::detach(AudioPlayer* player) {
    std::erase(players_, player);
}

}  // namespace engine
