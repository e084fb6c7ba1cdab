#pragma once
// The vision of the hero's martial soul rising over the hero when the soul
// acts or changes: the soul's emblem in its colour (the monkey from a strip
// of its own sheet) swells, drifts up, fades and frees itself. The true
// form's vision is larger, lasts longer and carries golden rays.
//
//   SoulApparition::spawn(hero.get_global_position(), companions.soul, max_form);
#include <string>
#include <string_view>

#include "engine/render/canvas_item.hpp"
#include "engine/render/texture.hpp"

namespace lomavia {

class SoulApparition : public engine::CanvasItem {
  public:
    static constexpr int Z = 30;  // over every other effect
    static constexpr double DURATION = 1.3;
    static constexpr double GRAND_DURATION = 2.0;
    static constexpr float RISE = 26.0f;  // above the point it was spawned at
    static constexpr engine::Vector2 MONKEY_FRAME{64.0f, 32.0f};
    static constexpr int MONKEY_STAFF_ROW = 5;
    static constexpr int MONKEY_CLOUD_ROW = 6;
    static constexpr int MONKEY_STAFF_FRAMES = 17;
    static constexpr int MONKEY_CLOUD_FRAMES = 14;
    static constexpr double MONKEY_FPS = 12.0;
    static constexpr std::string_view MONKEY = "monkey";
    static constexpr std::string_view MONKEY_PORTRAIT = "assets/ninja_adventure/actors/face_monkey.png";
    static constexpr std::string_view MONKEY_SHEET = "assets/third_party/orvanel_monkey_king/monkey_king.png";

    SoulApparition() : CanvasItem("SoulApparition") {}

    std::string soul_id;
    engine::Color color = engine::Color::white();
    bool grand = false;
    // The monkey soul's images; either may be missing.
    engine::TexturePtr portrait;
    engine::TexturePtr sheet;

    // Over `at` on the effects layer; nothing without a layer or for an id
    // outside the soul table.
    static void spawn(engine::Vector2 at, std::string_view id, bool max_form = false);

    double clock() const { return clock_; }
    double duration() const { return grand ? GRAND_DURATION : DURATION; }
    // Size factor: from 0.6 to 1.1 within the first 40 % of the life (×1.7 grand).
    float grow() const;
    float alpha() const;
    // The monkey sheet's row and frame now: played once at 12 per second,
    // then held on the row's last frame.
    int monkey_row() const { return grand ? MONKEY_STAFF_ROW : MONKEY_CLOUD_ROW; }
    int monkey_frame() const;

    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;

  private:
    float progress() const;
    void draw_rays(engine::Canvas& canvas, float g, float a) const;
    void draw_emblem(engine::Canvas& canvas, engine::Color c, float a) const;
    void draw_tiger(engine::Canvas& canvas, engine::Color c, float a) const;
    void draw_tortoise(engine::Canvas& canvas, engine::Color c, float a) const;
    void draw_bird(engine::Canvas& canvas, engine::Color c) const;
    void draw_dragon(engine::Canvas& canvas, float a) const;
    void draw_monkey(engine::Canvas& canvas, float a) const;
    void draw_qilin(engine::Canvas& canvas, engine::Color c, float a) const;

    double clock_ = 0.0;
};

}  // namespace lomavia
