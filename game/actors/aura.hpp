#pragma once
// One layer of the rarity aura a hero shows while it wears four pieces of
// one rarity (3 or higher): the ground layer lies under the figure, the
// front layer over it. Each tier draws a richer animated pattern in its
// rarity's colour. Coordinates are relative to the hero's feet.
#include <array>

#include "engine/core/rng.hpp"
#include "engine/render/canvas_item.hpp"

namespace lomavia {

struct AuraStyle {
    int tier = 3;
    engine::Color color;
};

class Aura : public engine::CanvasItem {
  public:
    static constexpr int MIN_TIER = 3;
    static constexpr int MAX_TIER = 11;
    static const std::array<AuraStyle, 9> STYLES;

    explicit Aura(bool front_layer = false)
        : CanvasItem(front_layer ? "AuraFront" : "AuraBack"), front(front_layer) {}

    int tier = -1;  // nothing is drawn outside 3..11
    bool front = false;

    static bool shows(int tier) { return tier >= MIN_TIER && tier <= MAX_TIER; }
    // The tier's colour; white outside 3..11.
    static engine::Color tier_color(int tier);
    double clock() const { return clock_; }
    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;

  private:
    void draw_ground(engine::Canvas& canvas, engine::Color c, float t, float pulse);
    void draw_ground_extra(engine::Canvas& canvas, engine::Color c, float t, float pulse);
    void draw_lightning(engine::Canvas& canvas);
    void draw_front(engine::Canvas& canvas, engine::Color c, float t, float pulse) const;

    double clock_ = 0.0;
    engine::Rng bolt_rng_{0x61757261};
};

}  // namespace lomavia
