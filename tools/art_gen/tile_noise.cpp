/*
 * Blends seeded random values held on a small square lattice. The lattice indices wrap, so the
 * field repeats after one period in both directions; hash01 is separate and uses no lattice.
 */
#include "tools/art_gen/tile_noise.hpp"

#include <cmath>

#include "engine/core/rng.hpp"

namespace lomavia::art_gen {

TileNoise::TileNoise(uint64_t seed, int period, int cells) : period_(period), cells_(cells) {
    engine::Rng rng(seed);
    values_.resize(static_cast<size_t>(cells * cells));
    for (float& v : values_) v = static_cast<float>(rng.randf());
}

float TileNoise::lattice(int i, int j) const {
    // The remainder of a negative index is negative, so cells_ is added before the second one: -1
    // becomes cells_ - 1.
    i = ((i % cells_) + cells_) % cells_;
    j = ((j % cells_) + cells_) % cells_;
    return values_[static_cast<size_t>(j * cells_ + i)];
}

float TileNoise::at(float x, float y) const {
    float step = static_cast<float>(period_) / static_cast<float>(cells_);
    float fx = x / step, fy = y / step;
    int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    float tx = fx - ix, ty = fy - iy;
    // The smoothstep weight is flat at 0 and 1, so lattice lines leave no crease.
    tx = tx * tx * (3.0f - 2.0f * tx);
    ty = ty * ty * (3.0f - 2.0f * ty);
    float a = lattice(ix, iy), b = lattice(ix + 1, iy);
    float c = lattice(ix, iy + 1), d = lattice(ix + 1, iy + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float hash01(int x, int y, uint64_t seed) {
    uint64_t h = engine::hash_ints({x, y, static_cast<int64_t>(seed)});
    return static_cast<float>((h >> 11) * (1.0 / 9007199254740992.0));
}

}  // namespace lomavia::art_gen
