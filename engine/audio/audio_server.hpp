#pragma once
// The audio buses, the sound cache and the live players, over one backend.
//
//   auto audio = engine::AudioServer::create(headless);  // device, or silence
//   audio->ensure_bus("Music");
//   audio->set_bus_volume_db("SFX", -6.0f);
//   engine::AudioPlayer hit(*audio);
//   hit.set_stream("assets/sfx/hit.wav");
//   hit.set_bus("SFX");
//   hit.play();
//   audio->update(real_delta);                            // every frame
//
// Effective gain of a player = Master × its bus × its own volume (a muted
// bus gives silence; a bus that does not exist plays straight into Master).
// Files come through the game's Resources, or from a base folder when one
// is set. A file that is missing or does not decode stays silent.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_backend.hpp"
#include "engine/audio/sound_data.hpp"

namespace engine {

class AudioPlayer;

struct AudioBus {
    std::string name;
    float volume_db = 0.0f;
    bool mute = false;
};

class AudioServer {
  public:
    static constexpr const char* kMaster = "Master";

    explicit AudioServer(std::unique_ptr<AudioBackend> backend);
    ~AudioServer();
    AudioServer(const AudioServer&) = delete;
    AudioServer& operator=(const AudioServer&) = delete;

    // The default output device, or a silent backend when headless or when
    // no device opens.
    static std::unique_ptr<AudioServer> create(bool headless);
    // The most recently made server that still exists.
    static AudioServer* current();

    AudioBackend& backend() { return *backend_; }
    // Puts every player onto `backend` (the output device, opened once the
    // first picture is on the screen, while the server so far ran silent):
    // what was asked to play and not stopped starts again there, as held as
    // it was. Keeps the present backend when given none.
    void use_backend(std::unique_ptr<AudioBackend> backend);

    // ---- buses ----
    int bus_count() const { return static_cast<int>(buses_.size()); }
    // -1 when there is no such bus.
    int bus_index(std::string_view name) const;
    const AudioBus& bus(int index) const { return buses_.at(static_cast<size_t>(index)); }
    // Adds the bus at the end (feeding Master) unless it exists; its index.
    int ensure_bus(std::string_view name);
    void set_bus_volume_db(std::string_view name, float db);
    float bus_volume_db(std::string_view name) const;
    void set_bus_mute(std::string_view name, bool mute);
    bool is_bus_muted(std::string_view name) const;
    // Master × bus, linear.
    float bus_gain(std::string_view name) const;

    // ---- sound files ----
    // Read files from this folder instead of the game's Resources.
    void set_base_dir(std::string dir) { base_dir_ = std::move(dir); }
    const std::string& base_dir() const { return base_dir_; }
    std::optional<std::vector<uint8_t>> read_file(std::string_view path) const;
    // Decoded once per path (failures too) and kept; null when unusable.
    std::shared_ptr<const SoundData> load_sound(std::string_view path);
    void clear_cache() { cache_.clear(); }

    // ---- frames ----
    // Refills streams, applies bus changes to playing voices, advances the
    // backend. Call once per frame from the main loop.
    void update(double real_delta);

  private:
    friend class AudioPlayer;
    void attach(AudioPlayer* player);
    void detach(AudioPlayer* player);

    std::unique_ptr<AudioBackend> backend_;
    std::vector<AudioBus> buses_;
    std::string base_dir_;
    std::map<std::string, std::shared_ptr<const SoundData>, std::less<>> cache_;
    std::vector<AudioPlayer*> players_;
};

float db_to_linear(float db);
float linear_to_db(float linear);

}  // namespace engine
