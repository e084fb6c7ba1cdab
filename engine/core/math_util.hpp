#pragma once
// Small numeric helpers shared by the engine and the game.
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

// The one way a real becomes a whole number: cut toward zero and clamped to
// [lo, hi]; NaN gives `fallback`. (Casting a real outside the integer's range
// is undefined behaviour, and saved files may hold any real.)
constexpr int64_t real_to_int(double v, int64_t fallback, int64_t lo = std::numeric_limits<int64_t>::min(),
                              int64_t hi = std::numeric_limits<int64_t>::max()) {
    if (v != v) return fallback;
    constexpr double two_63 = 9223372036854775808.0;  // exactly 2^63; INT64_MAX is not a double
    int64_t whole = 0;
    if (v >= two_63) {
        whole = std::numeric_limits<int64_t>::max();
    } else if (v < -two_63) {
        whole = std::numeric_limits<int64_t>::min();
    } else {
        whole = static_cast<int64_t>(v);
    }
    return whole < lo ? lo : (whole > hi ? hi : whole);
}

// Nearest whole number, halves away from zero (2.5 -> 3, -2.5 -> -3).
inline double round_half_away(double v) {
    return v < 0.0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
}
// NaN gives 0; beyond the 64-bit range the nearest end.
inline int64_t round_to_int(double v) {
    return real_to_int(round_half_away(v), 0);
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
