#pragma once
// A named strip sheet played once at a world position on the effects layer
// ("cut", "smoke", "spark", ...); it frees itself at its last frame.
#include <array>
#include <string_view>

#include "engine/render/animated_sprite.hpp"

namespace lomavia {

struct SpriteFxSheet {
    std::string_view name;
    std::string_view file;  // in DIR
    int frame_width = 32;
    int frame_height = 32;
    float fps = 20.0f;
};

class SpriteFX : public engine::AnimatedSprite {
  public:
    static constexpr std::string_view DIR = "assets/ninja_adventure/fx_sheets/";
    static constexpr int Z = 2;
    static const std::array<SpriteFxSheet, 11> SHEETS;

    SpriteFX() : AnimatedSprite("SpriteFX") {}

    static const SpriteFxSheet* sheet(std::string_view name);
    // The shared animation set of a sheet (built on first use), or nullptr
    // for an unknown name.
    static engine::SpriteFramesPtr frames(std::string_view name);

    // nullptr when the name is unknown or no map exists.
    static SpriteFX* spawn(engine::Vector2 pos, std::string_view name, float fx_scale = 1.0f,
                           float fx_rotation = 0.0f, engine::Color tint = engine::Color::white(),
                           float speed = 1.0f);

    void _ready() override;
};

}  // namespace lomavia
