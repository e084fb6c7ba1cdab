#pragma once
// Transition curves for tweens: a curve family (Trans) and which end it
// shapes (Ease). Every curve maps 0 -> 0 and 1 -> 1; back and elastic
// overshoot in between.
#include <cstdint>

namespace engine {

enum class Trans : uint8_t { linear, sine, quad, cubic, quart, quint, expo, circ, back, elastic, bounce };
enum class Ease : uint8_t { in, out, in_out, out_in };

struct Easing {
    Easing() = delete;
    // Eased progress for linear progress `t` (clamped to 0..1).
    static double apply(Trans trans, Ease ease, double t);
    // The "in" form of a curve; the other forms are built from it.
    static double ease_in(Trans trans, double t);
};

}  // namespace engine
