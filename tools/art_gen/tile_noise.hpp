#pragma once
// Value noise that wraps with a chosen period, so textures drawn from it tile
// without seams, and a positional hash for sparse speckles.
#include <cstdint>
#include <vector>

namespace lomavia::art_gen {

class TileNoise {
  public:
    // `cells` lattice points per period of `period` pixels.
    TileNoise(uint64_t seed, int period, int cells);
    // Smooth value in [0, 1) at pixel (x, y); wraps every `period` pixels.
    float at(float x, float y) const;

  private:
    float lattice(int i, int j) const;

    int period_;
    int cells_;
    std::vector<float> values_;
};

// Deterministic value in [0, 1) for a pixel and a seed.
float hash01(int x, int y, uint64_t seed);

}  // namespace lomavia::art_gen
