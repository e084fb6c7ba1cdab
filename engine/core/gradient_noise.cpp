#include "engine/core/gradient_noise.hpp"

#include <cmath>

namespace engine {
namespace {

constexpr int kFracBits = 16;
constexpr int64_t kOne = int64_t{1} << kFracBits;
// Past this a coordinate no longer fits the lattice arithmetic.
constexpr double kCoordLimit = 1099511627776.0;  // 2^40
// Amplitudes in 2^-16 steps, at most 256: the sums below stay exact in 64 bits.
constexpr double kWeightScale = 65536.0;
constexpr double kMaxAmplitude = 256.0;

uint32_t hash_corner(uint32_t seed, int64_t xi, int64_t yi) {
    uint32_t h =
        static_cast<uint32_t>(xi) * 374761393u + static_cast<uint32_t>(yi) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return h;
}

// The dot product of a corner's gradient with the offset (dx, dy) from it.
int64_t corner_dot(uint32_t hash, int64_t dx, int64_t dy) {
    // The four diagonals: the layer then spans the whole of -1 .. 1.
    switch (hash & 3u) {
        case 0:
            return dx + dy;
        case 1:
            return -dx + dy;
        case 2:
            return dx - dy;
        default:
            return -dx - dy;
    }
}

// 6t^5 - 15t^4 + 10t^3 in fixed point.
int64_t fade(int64_t t) {
    int64_t t3 = (((t * t) >> kFracBits) * t) >> kFracBits;
    int64_t inner = ((t * (6 * t - 15 * kOne)) >> kFracBits) + 10 * kOne;
    return (t3 * inner) >> kFracBits;
}

int64_t lerp(int64_t a, int64_t b, int64_t f) {
    return a + (((b - a) * f) >> kFracBits);
}

int64_t to_fixed(double v) {
    if (!(v == v)) return 0;  // NaN
    if (v > kCoordLimit) v = kCoordLimit;
    if (v < -kCoordLimit) v = -kCoordLimit;
    // A product with a power of two is exact, so this rounding is the same everywhere.
    return static_cast<int64_t>(std::floor(v * static_cast<double>(kOne)));
}

// One layer of Perlin noise at fixed-point coordinates; about -kOne .. kOne.
int64_t perlin(uint32_t seed, int64_t qx, int64_t qy) {
    int64_t xi = qx >> kFracBits;  // floor, also for negative values
    int64_t yi = qy >> kFracBits;
    int64_t fx = qx & (kOne - 1);
    int64_t fy = qy & (kOne - 1);
    int64_t n00 = corner_dot(hash_corner(seed, xi, yi), fx, fy);
    int64_t n10 = corner_dot(hash_corner(seed, xi + 1, yi), fx - kOne, fy);
    int64_t n01 = corner_dot(hash_corner(seed, xi, yi + 1), fx, fy - kOne);
    int64_t n11 = corner_dot(hash_corner(seed, xi + 1, yi + 1), fx - kOne, fy - kOne);
    int64_t u = fade(fx);
    int64_t v = fade(fy);
    return lerp(lerp(n00, n10, u), lerp(n01, n11, u), v);
}

}  // namespace

GradientNoise::GradientNoise(uint64_t seed) : seed_(seed) {
    rebuild_weights();
}

void GradientNoise::set_octaves(int octaves) {
    octaves_ = octaves < 1 ? 1 : (octaves > kMaxOctaves ? kMaxOctaves : octaves);
    rebuild_weights();
}

void GradientNoise::set_lacunarity(double lacunarity) {
    lacunarity_ = lacunarity;
    rebuild_weights();
}

void GradientNoise::set_gain(double gain) {
    gain_ = gain;
    rebuild_weights();
}

// Only products here (no sums of products), and the amplitudes are rounded to
// whole steps, so no compiler can fuse or reorder them into other results.
void GradientNoise::rebuild_weights() {
    scales_.assign(static_cast<size_t>(octaves_), 1.0);
    weights_.assign(static_cast<size_t>(octaves_), 0);
    weight_square_sum_ = 0;
    double scale = 1.0;
    double amplitude = 1.0;
    for (int i = 0; i < octaves_; ++i) {
        scales_[static_cast<size_t>(i)] = scale;
        double a = std::fabs(amplitude) > kMaxAmplitude ? kMaxAmplitude : std::fabs(amplitude);
        int64_t w = static_cast<int64_t>(std::llround(a * kWeightScale));
        weights_[static_cast<size_t>(i)] = w;
        weight_square_sum_ += w * w;
        scale = scale * lacunarity_;
        amplitude = amplitude * gain_;
    }
}

double GradientNoise::get_noise_2d(double x, double y) const {
    if (weight_square_sum_ <= 0) return 0.0;
    uint32_t base_seed = static_cast<uint32_t>(seed_ ^ (seed_ >> 32));
    int64_t sum = 0;
    for (size_t i = 0; i < scales_.size(); ++i) {
        double f = frequency_ * scales_[i];
        uint32_t layer_seed = base_seed + static_cast<uint32_t>(i);
        // Each layer is shifted by its own fraction of a cell, so the lattice
        // points (where a layer is 0) of different layers never line up.
        int64_t shift_x = hash_corner(layer_seed, -1, -1) & 0xFFFFF;
        int64_t shift_y = hash_corner(layer_seed, -2, -2) & 0xFFFFF;
        int64_t n = perlin(layer_seed, to_fixed(x * f) + shift_x, to_fixed(y * f) + shift_y);
        sum += n * weights_[i];
    }
    // Divided by the root of the summed squared amplitudes, the layers keep the
    // spread of a single one (rather than piling up near 0), so thresholds
    // such as 0.3 or 0.5 cut a useful share of cells; the rare peaks beyond
    // the range are clipped.
    double norm = std::sqrt(static_cast<double>(weight_square_sum_)) * static_cast<double>(kOne);
    double value = static_cast<double>(sum) / norm;
    return value > 1.0 ? 1.0 : (value < -1.0 ? -1.0 : value);
}

}  // namespace engine
