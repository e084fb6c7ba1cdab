#pragma once
// A screen-wide particle layer over the world and under the interface:
// rain, snow, leaves, embers, spores or dust, with a looping ambient sound.
// Laid out for the 1280 x 720 view; the world's tint never reaches it.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/node_ref.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"

namespace engine {
class CpuParticles;
class AmbientPlayer;
}  // namespace engine

namespace lomavia {

enum class WeatherFrom { top, bottom, left };

struct WeatherPreset {
    std::string_view kind;
    std::string_view picture;  // in DIR; empty: plain squares
    int frames = 1;
    int count = 0;
    WeatherFrom from = WeatherFrom::top;
    engine::Vector2 direction;
    float spread = 0.0f;  // degrees
    float speed_min = 0.0f;
    float speed_max = 0.0f;
    float life = 1.0f;
    float scale_min = 1.0f;
    float scale_max = 1.0f;
    engine::Color color;
    float frame_speed = 0.0f;
    float spin = 0.0f;  // degrees per second either way
    bool additive = false;
};

struct WeatherSound {
    std::string_view kind;
    std::string_view sound;
    float volume_db = 0.0f;
};

class Weather : public engine::CanvasLayer {
  public:
    static constexpr int LAYER = 5;
    static constexpr std::string_view DIR = "assets/ninja_adventure/weather/";
    static constexpr std::string_view SFX_DIR = "assets/ninja_adventure/sfx/";
    static constexpr double SOUND_FADE = 1.5;
    static const std::array<WeatherPreset, 6> PRESETS;
    static const std::array<WeatherSound, 4> AMBIENCE;

    Weather() : CanvasLayer("Weather", LAYER) {}

    std::string kind = "rain";

    // The preset of a kind, or nullptr.
    static const WeatherPreset* preset(std::string_view kind);
    static const WeatherSound* sound(std::string_view kind);
    // Centre and half-extents of an emission side, in the 1280 x 720 view.
    static engine::Vector2 emission_centre(WeatherFrom from);
    static engine::Vector2 emission_extents(WeatherFrom from);

    engine::CpuParticles* particles() const;
    engine::AmbientPlayer* ambient() const { return ambient_.get(); }

    void _enter_tree() override;

  private:
    void make_particles(const WeatherPreset& p);
    void start_sound();

    bool built_ = false;
    engine::NodeRef<engine::Node> particles_;  // CpuParticles hides Node::lifetime
    engine::NodeRef<engine::AmbientPlayer> ambient_;
};

}  // namespace lomavia
