#pragma once
// The magic-circle burst of a high-level cast: rune rings, stars and a
// spreading ring on the ground, richer at each tier from 8 to 12 (a pillar
// of light, an outer ring with rays, circling orbs), and at tier 12 columns
// of light onto the enemies that stood nearby when it was cast, with a
// shock wave. Frees itself after its duration.
//
//   SkillVFX::spawn(hero_position, skill.level, skill.refined, tint, radius);
#include <memory>
#include <vector>

#include "engine/render/canvas_item.hpp"

namespace lomavia {

class SkillVFX : public engine::CanvasItem {
  public:
    static constexpr int Z = 20;
    static constexpr int MIN_TIER = 8;
    static constexpr int MAX_TIER = 12;
    static constexpr float MIN_SIZE = 36.0f;
    static constexpr float BEAM_RANGE = 220.0f;
    static constexpr size_t MAX_BEAMS = 10;

    SkillVFX() : CanvasItem("SkillVFX") {}

    int tier = MIN_TIER;
    engine::Color color = engine::Color::white();
    engine::Color color2 = engine::Color::white();
    float size = MIN_SIZE;
    double duration = 1.1;
    // Offsets from the burst to the enemies it lights up (tier 12 only).
    std::vector<engine::Vector2> beams;

    // Places the burst at the world position; nothing without an effects
    // layer. Levels outside 8..12 draw the nearest tier.
    static void spawn(engine::Vector2 at, int skill_level, bool refined, engine::Color tint,
                      float radius = 40.0f);
    // The burst for a cast, unplaced and without beams.
    static std::unique_ptr<SkillVFX> make(int skill_level, bool refined, engine::Color tint,
                                          float radius = 40.0f);

    double clock() const { return clock_; }
    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;

  private:
    struct Frame {
        float t, p, grow, fade, r;
        engine::Color c1, c2;
    };
    Frame frame() const;
    void draw_circle_layers(engine::Canvas& canvas, const Frame& f) const;
    void draw_pillar(engine::Canvas& canvas, const Frame& f) const;
    void draw_rays(engine::Canvas& canvas, const Frame& f) const;
    void draw_orbs(engine::Canvas& canvas, const Frame& f) const;
    void draw_beams(engine::Canvas& canvas, const Frame& f) const;

    double clock_ = 0.0;
};

}  // namespace lomavia
