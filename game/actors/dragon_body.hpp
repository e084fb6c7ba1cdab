#pragma once
// The one dragon body of the game: a serpent drawn along a list of spine
// points (head first) with glow, tail fins, scaled segments, dorsal fins,
// two clawed legs, a maned head with a moving jaw, horns, whiskers and an
// eye. The boss figure draws with it; so can every other dragon.
#include <vector>

#include "engine/render/canvas.hpp"

namespace lomavia {

struct DragonBody {
    DragonBody() = delete;

    // Nothing is drawn for fewer than three points; `t` animates fins,
    // legs, jaw and whiskers.
    static void draw_spine(engine::Canvas& canvas, const std::vector<engine::Vector2>& spine, float thick,
                           engine::Color color, float alpha = 1.0f, float t = 0.0f, bool glow = true);
};

}  // namespace lomavia
