#pragma once
// An animation from the effect atlases, described by the pack's JSON index:
// frame rectangles with their own display times, a pivot placed on the
// effect's position, and an optional moment of impact. One-shot effects
// free themselves at their last frame; looping ones play for `life`, then
// fade out in a quarter of a second.
#include <array>
#include <string>
#include <string_view>

#include "engine/render/animated_sprite.hpp"

namespace lomavia {

struct ElementHit {
    std::string_view element;
    std::string_view effect;
    engine::Color tint = engine::Color::white();
    bool additive = false;
};

class PixelVFX : public engine::AnimatedSprite {
  public:
    static constexpr std::string_view DIR = "assets/third_party/pvfx_foundry/";
    static constexpr std::string_view INDEX = "index.json";
    static constexpr int Z = 22;
    static constexpr float FADE_PER_SECOND = 4.0f;
    static constexpr int64_t HIT_THROTTLE_MS = 35;
    static const std::array<ElementHit, 7> ELEMENT_HITS;

    PixelVFX() : AnimatedSprite("PixelVFX") {}

    double life = 1.2;

    // The shared animation set of an id (built on first use), or nullptr when
    // the id is not in the index or its atlas cannot be loaded.
    static engine::SpriteFramesPtr frames(std::string_view id);
    // The id's "impact_ms" in seconds; 0 when the id or the key is missing.
    static double impact_time(std::string_view id);
    // Forgets the parsed index and the sets (tests that swap the pack).
    static void reset_cache();

    // With a parent, the effect becomes its child at the local position and
    // moves with it; otherwise it goes on the effects layer at the world
    // position. nullptr when nothing was placed.
    static PixelVFX* spawn(engine::Vector2 pos, std::string_view id, float fx_scale = 1.0f,
                           engine::Color tint = engine::Color::white(), bool additive = false,
                           float rot = 0.0f, double life_time = 1.2, float speed = 1.0f, int z = Z,
                           engine::Node* parent = nullptr);
    // The flourish on a struck enemy: its element's effect, and a burst on a
    // critical hit. Non-critical calls closer than 35 ms to the last accepted
    // one are ignored, for the whole game.
    static void element_hit(engine::Vector2 pos, std::string_view element, bool crit);

    bool looping() const { return loop_; }
    double age() const { return age_; }

    void _ready() override;
    void _process(double delta) override;

  private:
    bool loop_ = false;
    double age_ = 0.0;
};

}  // namespace lomavia
