/*
 * Plays short effects by cutting a one-row sheet into frames and putting a sprite on the effects
 * layer. spawn() checks the name and the layer, takes the shared frame set from frames() and sets
 * up the node; _ready() then starts it and ties its release to the end of the animation. Frame
 * sets are kept per name for the rest of the run, so effects of one name share a set.
 */
#include "game/combat/sprite_fx.hpp"

#include <map>
#include <string>

#include "engine/render/texture_cache.hpp"
#include "game/combat/fx_layer.hpp"

namespace lomavia {

const std::array<SpriteFxSheet, 11> SpriteFX::SHEETS = {{
    {.name = "cut", .file = "cut.png", .fps = 22.0f},
    {.name = "circular", .file = "circular.png", .fps = 18.0f},
    {.name = "claw", .file = "claw.png", .fps = 20.0f},
    {.name = "explosion", .file = "explosion.png", .frame_width = 40, .frame_height = 40, .fps = 20.0f},
    {.name = "ice", .file = "ice.png", .fps = 20.0f},
    {.name = "rockspike", .file = "rockspike.png", .frame_width = 45, .frame_height = 48, .fps = 22.0f},
    {.name = "smoke", .file = "smoke.png", .fps = 16.0f},
    {.name = "circle", .file = "circle.png", .fps = 14.0f},
    {.name = "circle_orange", .file = "circle_orange.png", .fps = 14.0f},
    {.name = "spark", .file = "spark.png", .frame_width = 30, .frame_height = 35, .fps = 24.0f},
    {.name = "spirit", .file = "spirit.png", .fps = 14.0f},
}};

const SpriteFxSheet* SpriteFX::sheet(std::string_view name) {
    for (const SpriteFxSheet& s : SHEETS) {
        if (s.name == name) return &s;
    }
    return nullptr;
}

engine::SpriteFramesPtr SpriteFX::frames(std::string_view name) {
    static std::map<std::string, engine::SpriteFramesPtr, std::less<>> cache;
    if (auto it = cache.find(name); it != cache.end()) return it->second;
    const SpriteFxSheet* s = sheet(name);
    if (!s) return nullptr;
    auto set = std::make_shared<engine::SpriteFrames>();
    set->add_animation("default", s->fps, false);
    if (engine::TexturePtr texture = engine::TextureCache::load(std::string(DIR) + std::string(s->file))) {
        // The cut height never exceeds the texture's. The count is a whole division: a strip 100
        // wide with frames of 32 gives 3 frames, and the last 4 pixels are left out.
        const float h = static_cast<float>(std::min(s->frame_height, texture->height()));
        const int count = texture->width() / s->frame_width;
        for (int i = 0; i < count; ++i) {
            set->add_frame("default", texture,
                           engine::Rect2(static_cast<float>(i * s->frame_width), 0.0f,
                                         static_cast<float>(s->frame_width), h));
        }
    }
    // A set whose texture failed to load is stored too, without frames, so later calls do not try
    // the file again.
    cache.emplace(std::string(name), set);
    return set;
}

SpriteFX* SpriteFX::spawn(engine::Vector2 pos, std::string_view name, float fx_scale, float fx_rotation,
                          engine::Color tint, float speed) {
    if (!sheet(name) || !FxLayer::get()) return nullptr;
    auto fx = std::make_unique<SpriteFX>();
    fx->sprite_frames = frames(name);
    fx->centered = true;
    fx->scale = {fx_scale, fx_scale};
    fx->rotation = fx_rotation;
    fx->modulate = tint;
    fx->speed_scale = speed;
    fx->set_z_index(Z);
    return FxLayer::place(std::move(fx), pos);
}

void SpriteFX::_ready() {
    // Without frames there is no animation whose end could free the node, so it goes at once.
    if (!sprite_frames || sprite_frames->get_frame_count("default") == 0) {
        queue_free();
        return;
    }
    animation_finished.connect(this, [this] { queue_free(); });
    play("default");
}

}  // namespace lomavia
