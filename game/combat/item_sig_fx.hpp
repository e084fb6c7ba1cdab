#pragma once
// The drawn part of four rarity signatures of equipment: "ghost" (a
// floating ghost fire), "void" (a swirling hole), "wave" (expanding rings
// under a turning clock face) and "palm" (a golden palm that falls and
// strikes). Frees itself after its duration; other kinds draw nothing.
//
//   ItemSigFX::spawn(enemy_position, "ghost", color, 18.0f, 0.6);
#include <string>
#include <string_view>

#include "engine/render/canvas_item.hpp"

namespace lomavia {

class ItemSigFX : public engine::CanvasItem {
  public:
    static constexpr int Z = 24;

    ItemSigFX() : CanvasItem("ItemSigFX") {}

    std::string kind;
    engine::Color color = engine::Color::white();
    float size = 40.0f;
    double duration = 0.8;

    // Null when no effects layer exists.
    static ItemSigFX* spawn(engine::Vector2 at, std::string_view kind, engine::Color tint, float size = 40.0f,
                            double time = 0.8);

    double clock() const { return clock_; }
    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;

  private:
    void draw_ghost(engine::Canvas& canvas, float p, float fade) const;
    void draw_void(engine::Canvas& canvas, float p, float fade) const;
    void draw_wave(engine::Canvas& canvas, float p, float fade) const;
    void draw_palm(engine::Canvas& canvas, float p, float fade) const;

    double clock_ = 0.0;
};

}  // namespace lomavia
