#pragma once
// Draws the code-made figures of ChibiVisual: the humanoid with its gear,
// cape, hat and weapon, the slime, the beast and the mushroom. One painter
// draws one pass: the outline passes swap every colour for the outline
// colour and leave out the detail parts; the flash pass whitens.
#include <map>
#include <string>

#include "engine/render/canvas.hpp"

namespace lomavia {

// What the painter needs of a figure for one frame.
struct FigurePose {
    std::string shape;
    engine::Color body_color;
    engine::Color hair_color;
    engine::Color skin_color;
    std::string weapon;
    std::string hat;
    float size = 1.0f;
    const std::map<std::string, engine::Color, std::less<>>* gear = nullptr;
    engine::Color cape_color;
    engine::Vector2 facing;
    bool moving = false;
    float clock = 0.0f;
    float swing = 0.0f;  // swing timer / SWING_TIME, 0..1 (1 at the start of a swing)
};

class FigurePainter {
  public:
    enum class Pass { outline, flash, normal };
    static constexpr engine::Color OUTLINE{0.08f, 0.06f, 0.1f};

    FigurePainter(engine::Canvas& canvas, const FigurePose& pose, Pass pass)
        : c_(canvas), p_(pose), pass_(pass) {}

    // The shape by name; any unknown shape draws the humanoid.
    void draw();

  private:
    engine::Color col(engine::Color c) const;
    bool details() const { return pass_ != Pass::outline; }
    const engine::Color* gear(std::string_view slot) const;

    void rect(engine::Vector2 at, engine::Vector2 size, engine::Color c);
    void ellipse(engine::Vector2 at, engine::Vector2 radii, engine::Color c);
    void circle(engine::Vector2 at, float r, engine::Color c);
    void line(engine::Vector2 a, engine::Vector2 b, engine::Color c, float width);
    void poly(std::initializer_list<engine::Vector2> points, engine::Color c);

    void humanoid();
    void cape(engine::Vector2 o, bool back_view);
    void head(engine::Vector2 head_centre, bool front);
    void hat(engine::Vector2 h, bool front);
    void weapon_part(engine::Vector2 o);
    void gun(engine::Vector2 w, engine::Vector2 d, engine::Vector2 d_perp, engine::Color steel);
    void shield(engine::Vector2 o);
    void slime();
    void beast();
    void mushroom();

    engine::Canvas& c_;
    const FigurePose& p_;
    Pass pass_;
};

}  // namespace lomavia
