#pragma once
// Draws a pet without an animation sheet: the aura of its maximum form,
// the small serpent of the dragon, and the outlined little shapes of the
// other species ("fox", "turtle", "bird", "rabbit"), mirrored by the facing.
#include <string_view>

#include "engine/render/canvas.hpp"

namespace lomavia {

// What the painter needs of a pet for one frame.
struct PetLook {
    std::string_view shape;
    engine::Color color;
    engine::Color grade_color;
    int stage = 0;
    bool max = false;
    float facing = 1.0f;  // +1 right, -1 left
    float lunge = 0.0f;   // 0..1
    float time = 0.0f;
};

struct PetPainter {
    PetPainter() = delete;

    static constexpr engine::Color OUTLINE{0.08f, 0.06f, 0.1f};
    static constexpr engine::Color SHADOW{0.0f, 0.0f, 0.0f, 0.25f};

    // Rings and rising motes in the grade colour, under the pet.
    static void draw_aura(engine::Canvas& canvas, const PetLook& look);
    // The species figure (the serpent for "chanlong").
    static void draw(engine::Canvas& canvas, const PetLook& look);

  private:
    static void draw_serpent(engine::Canvas& canvas, const PetLook& look);
    // One pass of a shape at an offset; `ink` replaces every colour when set.
    static void draw_shape(engine::Canvas& canvas, const PetLook& look, engine::Vector2 at,
                           const engine::Color* ink);
};

}  // namespace lomavia
