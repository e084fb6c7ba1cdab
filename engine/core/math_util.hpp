#pragma once
// Small numeric helpers shared by the engine and the game.
#include <cmath>
#include <cstdint>

namespace engine {

// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
inline double round_half_away(double v) {
    return v < 0.0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
}
inline int64_t round_to_int(double v) {
    return static_cast<int64_t>(round_half_away(v));
}
// Rounded to a number of decimals, halves away from zero.
inline double round_to(double v, int decimals) {
    double scale = std::pow(10.0, decimals);
    return round_half_away(v * scale) / scale;
}
// floor(value / step + 0.5) * step.
inline double snap(double value, double step) {
    return step == 0.0 ? value : std::floor(value / step + 0.5) * step;
}
template <class T>
constexpr T clamp(T v, T lo, T hi) {
    return v < lo ? lo : (v > hi ? hi : v);
}
inline double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

}  // namespace engine
