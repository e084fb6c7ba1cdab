#pragma once
// Simple timed shapes drawn in code at a world position: "ring", "slash",
// "telegraph", "lane", "bolt" and "spark". Each frees itself after its
// duration; an unknown kind draws nothing for that long.
#include <string>

#include "engine/render/canvas_item.hpp"

namespace lomavia {

class FX : public engine::CanvasItem {
  public:
    static constexpr int Z = 0;

    FX() : CanvasItem("FX") {}

    std::string kind;
    float radius = 20.0f;
    engine::Color color = engine::Color::white();
    double duration = 0.3;
    float angle = 0.0f;

    // Creates the effect and places it on the effects layer. Without a layer
    // it is handed back unplaced (the caller owns it; it shows nothing).
    struct Spawned {
        FX* effect = nullptr;          // placed on the layer
        std::unique_ptr<FX> unplaced;  // no layer: here instead
        FX* get() const { return effect ? effect : unplaced.get(); }
    };
    static Spawned spawn(engine::Vector2 pos, std::string kind, float radius, engine::Color color,
                         double duration = 0.3, float angle = 0.0f);

    double clock() const { return clock_; }
    // clock / duration, clamped to 0..1.
    float progress() const;

    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;

  private:
    void draw_ring(engine::Canvas& canvas, float p) const;
    void draw_slash(engine::Canvas& canvas, float p) const;
    void draw_telegraph(engine::Canvas& canvas, float p) const;
    void draw_lane(engine::Canvas& canvas, float p) const;
    void draw_bolt(engine::Canvas& canvas, float p) const;
    void draw_spark(engine::Canvas& canvas, float p) const;

    double clock_ = 0.0;
};

}  // namespace lomavia
