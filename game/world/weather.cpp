/*
 * Builds one weather effect from table rows picked by kind. On the first tree entry the kind is
 * looked up among the presets; a match starts the ambient sound, if there is one, and then copies
 * the preset into a particle emitter placed just outside the view. The kind must therefore be set
 * before the node enters the tree. Both children are held through node references, which the
 * accessors read.
 */
#include "game/world/weather.hpp"

#include "engine/audio/ambient_player.hpp"
#include "engine/render/cpu_particles.hpp"
#include "engine/render/texture_cache.hpp"
#include "game/core/game.hpp"

namespace lomavia {

// Gravity is zero, so speed times life decides how far a particle gets: the slowest rain drop
// covers 720 x 1.1 = 792 px and crosses the view, while the slowest snowflake fades out after 45 x
// 10 = 450 px.
const std::array<WeatherPreset, 6> Weather::PRESETS = {{
    {.kind = "rain",
     .picture = "rain.png",
     .frames = 3,
     .count = 180,
     .from = WeatherFrom::top,
     .direction = {0.22f, 1.0f},
     .spread = 2.0f,
     .speed_min = 720.0f,
     .speed_max = 900.0f,
     .life = 1.1f,
     .scale_min = 3.0f,
     .scale_max = 3.0f,
     .color = {0.75f, 0.85f, 1.0f, 0.55f}},
    {.kind = "snow",
     .picture = "snow.png",
     .frames = 7,
     .count = 130,
     .from = WeatherFrom::top,
     .direction = {0.25f, 1.0f},
     .spread = 18.0f,
     .speed_min = 45.0f,
     .speed_max = 90.0f,
     .life = 10.0f,
     .scale_min = 2.0f,
     .scale_max = 3.5f,
     .color = {1.0f, 1.0f, 1.0f, 0.85f}},
    {.kind = "leaves",
     .picture = "leaf.png",
     .frames = 6,
     .count = 16,
     .from = WeatherFrom::top,
     .direction = {0.6f, 1.0f},
     .spread = 25.0f,
     .speed_min = 40.0f,
     .speed_max = 75.0f,
     .life = 14.0f,
     .scale_min = 2.5f,
     .scale_max = 3.0f,
     .color = {1.0f, 1.0f, 1.0f, 0.9f},
     .frame_speed = 1.0f,
     .spin = 90.0f},
    {.kind = "embers",
     .picture = "fire.png",
     .frames = 8,
     .count = 45,
     .from = WeatherFrom::bottom,
     .direction = {0.1f, -1.0f},
     .spread = 20.0f,
     .speed_min = 30.0f,
     .speed_max = 80.0f,
     .life = 9.0f,
     .scale_min = 1.5f,
     .scale_max = 2.5f,
     .color = {1.0f, 0.75f, 0.5f, 0.8f},
     .frame_speed = 1.0f,
     .additive = true},
    {.kind = "spores",
     .picture = "",
     .frames = 1,
     .count = 60,
     .from = WeatherFrom::bottom,
     .direction = {0.15f, -1.0f},
     .spread = 30.0f,
     .speed_min = 12.0f,
     .speed_max = 30.0f,
     .life = 14.0f,
     .scale_min = 2.0f,
     .scale_max = 3.0f,
     .color = {0.85f, 0.6f, 1.0f, 0.7f},
     .additive = true},
    {.kind = "dust",
     .picture = "",
     .frames = 1,
     .count = 90,
     .from = WeatherFrom::left,
     .direction = {1.0f, 0.12f},
     .spread = 6.0f,
     .speed_min = 140.0f,
     .speed_max = 240.0f,
     .life = 8.0f,
     .scale_min = 2.0f,
     .scale_max = 3.0f,
     .color = {1.0f, 0.88f, 0.62f, 0.45f}},
}};

// Leaves and spores have no row, so sound() returns null for them and they stay silent.
const std::array<WeatherSound, 4> Weather::AMBIENCE = {{
    {.kind = "rain", .sound = "amb_rain", .volume_db = -14.0f},
    {.kind = "snow", .sound = "amb_wind", .volume_db = -20.0f},
    {.kind = "dust", .sound = "amb_wind2", .volume_db = -18.0f},
    {.kind = "embers", .sound = "amb_fire", .volume_db = -20.0f},
}};

// The cast holds because make_particles() stores nothing but a CpuParticles in this reference.
engine::CpuParticles* Weather::particles() const {
    return static_cast<engine::CpuParticles*>(particles_.get());
}

const WeatherPreset* Weather::preset(std::string_view kind) {
    for (const WeatherPreset& p : PRESETS) {
        if (p.kind == kind) return &p;
    }
    return nullptr;
}

const WeatherSound* Weather::sound(std::string_view kind) {
    for (const WeatherSound& s : AMBIENCE) {
        if (s.kind == kind) return &s;
    }
    return nullptr;
}

// The top strip is centred left of the view's middle (512, not 640) because the falling presets
// drift to the right.
engine::Vector2 Weather::emission_centre(WeatherFrom from) {
    switch (from) {
        case WeatherFrom::top:
            return {512.0f, -20.0f};
        case WeatherFrom::bottom:
            return {640.0f, 740.0f};
        case WeatherFrom::left:
            return {-30.0f, 360.0f};
    }
    return {};
}

// Half sizes around emission_centre(): the top strip spans x -448 to 1472 and y -30 to -10, so it
// is wider than the view and lies wholly above it.
engine::Vector2 Weather::emission_extents(WeatherFrom from) {
    switch (from) {
        case WeatherFrom::top:
            return {960.0f, 10.0f};
        case WeatherFrom::bottom:
            return {768.0f, 20.0f};
        case WeatherFrom::left:
            return {10.0f, 396.0f};
    }
    return {};
}

void Weather::_enter_tree() {
    layer = LAYER;
    if (built_) return;  // a map change frees the weather; re-entry keeps what exists
    // Set before the lookup, so an unknown kind is not tried again and a later change of kind has
    // no effect.
    built_ = true;
    const WeatherPreset* p = preset(kind);
    if (!p) return;
    start_sound();
    make_particles(*p);
}

void Weather::start_sound() {
    const WeatherSound* s = sound(kind);
    if (!s || game().is_headless()) return;
    auto player = std::make_unique<engine::AmbientPlayer>("WeatherSound");
    engine::AmbientPlayer* raw = add_child(std::move(player));
    const std::string path = std::string(SFX_DIR) + std::string(s->sound) + ".wav";
    if (!raw->start(path, "SFX", s->volume_db, SOUND_FADE)) {
        raw->queue_free();  // a missing sound leaves the weather silent
        return;
    }
    // Recorded only once it plays, so ambient() stays null for a kind without sound, a headless
    // run or a failed start.
    ambient_ = raw;
}

void Weather::make_particles(const WeatherPreset& p) {
    auto emitter = std::make_unique<engine::CpuParticles>("WeatherParticles");
    engine::CpuParticles& e = *emitter;
    e.set_amount(p.count);
    e.lifetime = p.life;
    e.preprocess = p.life;  // the screen is full from the first frame
    e.emission_shape = engine::EmissionShape::box;
    e.position = emission_centre(p.from);
    e.emission_rect_extents = emission_extents(p.from);
    e.direction = p.direction;
    e.spread = p.spread;
    e.gravity = {};
    e.initial_velocity_min = p.speed_min;
    e.initial_velocity_max = p.speed_max;
    e.scale_amount_min = p.scale_min;
    e.scale_amount_max = p.scale_max;
    e.color = p.color;
    // Alpha over the particle's life: it fades in during the first tenth and out over the last 15
    // percent, so particles do not pop in or vanish inside the view.
    e.alpha_curve = {{0.0f, 0.0f}, {0.1f, 1.0f}, {0.85f, 1.0f}, {1.0f, 0.0f}};
    if (p.spin > 0.0f) {
        e.angular_velocity_min = -p.spin;
        e.angular_velocity_max = p.spin;
        // A random starting angle keeps the spinning pictures from turning in step.
        e.angle_min = 0.0f;
        e.angle_max = 360.0f;
    }
    if (p.additive) e.blend_mode = engine::BlendMode::additive;
    if (!p.picture.empty()) {
        e.texture = engine::TextureCache::load(std::string(DIR) + std::string(p.picture));
        // Without a loaded texture there is no sheet to cut into frames, so the count falls back
        // to 1.
        e.frames = e.texture ? p.frames : 1;
        e.random_start_frame = p.frames > 1;
        e.frame_speed = p.frame_speed;
    }
    particles_ = engine::NodeRef<engine::Node>(static_cast<engine::Node*>(add_child(std::move(emitter))));
}

}  // namespace lomavia
