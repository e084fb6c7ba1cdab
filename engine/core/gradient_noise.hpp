#pragma once
// Seeded two-dimensional gradient noise (Perlin) summed over octaves
// (fractal Brownian motion), with values in [-1, 1]: the sum keeps the
// spread of one layer (about 17 % of the values lie above 0.3 and 5 % above
// 0.5, mirrored below 0). The lattice, the
// gradients and the octave sum run in whole-number arithmetic from a fixed
// integer hash, so a seed gives the same field on every platform and
// compiler.
//
//   engine::GradientNoise trees(seed);
//   trees.set_frequency(0.09);
//   double v = trees.get_noise_2d(x, y);   // smooth in x and y, about -1 .. 1
#include <cstdint>
#include <vector>

namespace engine {

class GradientNoise {
  public:
    static constexpr double kDefaultFrequency = 0.01;
    static constexpr int kDefaultOctaves = 5;
    static constexpr double kDefaultLacunarity = 2.0;
    static constexpr double kDefaultGain = 0.5;
    static constexpr int kMaxOctaves = 16;

    explicit GradientNoise(uint64_t seed = 0);

    void set_seed(uint64_t seed) { seed_ = seed; }
    uint64_t seed() const { return seed_; }
    void set_frequency(double frequency) { frequency_ = frequency; }
    double frequency() const { return frequency_; }
    // Number of layers, 1 to kMaxOctaves.
    void set_octaves(int octaves);
    int octaves() const { return octaves_; }
    // Frequency factor from one layer to the next.
    void set_lacunarity(double lacunarity);
    double lacunarity() const { return lacunarity_; }
    // Amplitude factor from one layer to the next.
    void set_gain(double gain);
    double gain() const { return gain_; }

    double get_noise_2d(double x, double y) const;

  private:
    void rebuild_weights();

    uint64_t seed_;
    double frequency_ = kDefaultFrequency;
    int octaves_ = kDefaultOctaves;
    double lacunarity_ = kDefaultLacunarity;
    double gain_ = kDefaultGain;
    // Per layer: the frequency factor and the fixed-point amplitude.
    std::vector<double> scales_;
    std::vector<int64_t> weights_;
    int64_t weight_square_sum_ = 0;
};

}  // namespace engine
