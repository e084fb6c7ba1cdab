#include "game/combat/sprite_fx.hpp"

#include <map>
#include <string>

#include "engine/render/texture_cache.hpp"
#include "game/combat/fx_layer.hpp"

namespace lomavia {

const std::array<SpriteFxSheet, 11> SpriteFX::SHEETS = {{
    {"cut", "cut.png", 32, 32, 22.0f},
    {"circular", "circular.png", 32, 32, 18.0f},
    {"claw", "claw.png", 32, 32, 20.0f},
    {"explosion", "explosion.png", 40, 40, 20.0f},
    {"ice", "ice.png", 32, 32, 20.0f},
    {"rockspike", "rockspike.png", 45, 48, 22.0f},
    {"smoke", "smoke.png", 32, 32, 16.0f},
    {"circle", "circle.png", 32, 32, 14.0f},
    {"circle_orange", "circle_orange.png", 32, 32, 14.0f},
    {"spark", "spark.png", 30, 35, 24.0f},
    {"spirit", "spirit.png", 32, 32, 14.0f},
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
        const float h = static_cast<float>(std::min(s->frame_height, texture->height()));
        const int count = texture->width() / s->frame_width;
        for (int i = 0; i < count; ++i) {
            set->add_frame("default", texture,
                           engine::Rect2(static_cast<float>(i * s->frame_width), 0.0f,
                                         static_cast<float>(s->frame_width), h));
        }
    }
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
    if (!sprite_frames || sprite_frames->get_frame_count("default") == 0) {
        queue_free();
        return;
    }
    animation_finished.connect(this, [this] { queue_free(); });
    play("default");
}

}  // namespace lomavia
