/*
 * Holds GradientNoise to exact sample values and to properties of the field: its spread, its
 * smoothness, its dependence on the seed and finite output under extreme settings. Each test
 * builds its own generators, sets them up and samples get_noise_2d() at chosen points.
 */
#include "engine/core/gradient_noise.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using engine::GradientNoise;

TEST(GradientNoise, PinnedValues) {
    // Pinned outputs: a change here changes the terrain of every generated map.
    struct Case {
        uint64_t seed;
        double frequency;
        int octaves;
        double lacunarity, gain, x, y, value;
    };
    // The rows cover fractional and negative coordinates, a seed above the signed 32-bit range, a
    // single octave, and other values of lacunarity and gain.
    const Case cases[] = {
        {7u, 0.09, 5, 2, 0.5, 3, 4, 0.21596018603281331},
        {7u, 0.09, 5, 2, 0.5, 123, 456, 0.73673860391820467},
        {7u, 0.045, 5, 2, 0.5, -50.5, 20.25, -0.33433236368368907},
        {3735928559u, 0.09, 5, 2, 0.5, 17, 9, 0.29032145350986532},
        {3735928559u, 0.01, 5, 2, 0.5, 1000, -2000, 0.0061568339849266017},
        {42u, 0.1, 1, 2, 0.5, 5.5, 7.25, 0.08709716796875},
        {42u, 0.1, 3, 3, 0.25, 5.5, 7.25, 0.14036059113728833},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.seed << " @ " << c.x << "," << c.y);
        GradientNoise noise(c.seed);
        noise.set_frequency(c.frequency);
        noise.set_octaves(c.octaves);
        noise.set_lacunarity(c.lacunarity);
        noise.set_gain(c.gain);
        // Compared without tolerance, so even reordered floating-point operations can fail this.
        EXPECT_EQ(noise.get_noise_2d(c.x, c.y), c.value);
    }
}

TEST(GradientNoise, DefaultsSpreadOverTheWholeRange) {
    GradientNoise noise(12345);
    EXPECT_EQ(noise.octaves(), 5);
    EXPECT_EQ(noise.frequency(), 0.01);
    noise.set_frequency(0.09);
    int above_03 = 0, above_05 = 0, below_m05 = 0, total = 0;
    double sum = 0, low = 1, high = -1;
    for (int y = 0; y < 300; ++y) {
        for (int x = 0; x < 300; ++x) {
            double v = noise.get_noise_2d(x, y);
            ASSERT_GE(v, -1.0);
            ASSERT_LE(v, 1.0);
            // A comparison adds 0 or 1, so these are counts. Of the 90,000 samples, a share of
            // 0.17 give or take 0.05 means 10,800 to 19,800 above 0.3.
            above_03 += v > 0.3;
            above_05 += v > 0.5;
            below_m05 += v < -0.5;
            sum += v;
            low = std::fmin(low, v);
            high = std::fmax(high, v);
            ++total;
        }
    }
    EXPECT_NEAR(sum / total, 0.0, 0.05);
    EXPECT_NEAR(static_cast<double>(above_03) / total, 0.17, 0.05);
    EXPECT_NEAR(static_cast<double>(above_05) / total, 0.05, 0.03);
    EXPECT_NEAR(static_cast<double>(below_m05) / total, 0.05, 0.03);
    // Noise squeezed into a narrow band would pass the range checks in the loop but fail here.
    EXPECT_GT(high, 0.8);
    EXPECT_LT(low, -0.8);
}

TEST(GradientNoise, SmoothAcrossCellAndSignBoundaries) {
    GradientNoise noise(99);
    noise.set_frequency(0.09);
    double worst = 0;
    for (double x = -40; x < 40; x += 0.25) {
        // Compares neighbours 0.25 apart from x = -40 to 40; a seam between cells would show up as
        // one large step.
        worst = std::fmax(worst, std::fabs(noise.get_noise_2d(x + 0.25, 3.5) - noise.get_noise_2d(x, 3.5)));
    }
    EXPECT_LT(worst, 0.25);
    // Two points just either side of the origin, where truncating a coordinate instead of rounding
    // it down would pick the wrong cell.
    EXPECT_NEAR(noise.get_noise_2d(-1e-9, -1e-9), noise.get_noise_2d(1e-9, 1e-9), 1e-4);
}

TEST(GradientNoise, SeedDecidesTheField) {
    GradientNoise a(1), b(1), c(2);
    for (auto* n : {&a, &b, &c}) n->set_frequency(0.09);
    int differ = 0;
    for (int i = 0; i < 400; ++i) {
        // Integer division lays the 400 indices out as a 20 by 20 grid: i = 45 gives x = 5, y = 2.
        double x = i % 20, y = i / 20;
        ASSERT_EQ(a.get_noise_2d(x, y), b.get_noise_2d(x, y));
        differ += a.get_noise_2d(x, y) != c.get_noise_2d(x, y);
    }
    // Up to 9 of the 400 points may agree by chance.
    EXPECT_GT(differ, 390);
    // Reseeding must give the same field as constructing with that seed, with nothing left of the
    // old one.
    a.set_seed(2);
    EXPECT_EQ(a.get_noise_2d(5, 5), c.get_noise_2d(5, 5));
}

TEST(GradientNoise, OddSettingsStayFinite) {
    GradientNoise noise(5);
    noise.set_octaves(100);
    // Octave counts are clamped at both ends: 100 becomes kMaxOctaves and 0 becomes 1.
    EXPECT_EQ(noise.octaves(), GradientNoise::kMaxOctaves);
    noise.set_octaves(0);
    EXPECT_EQ(noise.octaves(), 1);
    noise.set_octaves(4);
    // Layers that grow 50-fold and lie 1e9 apart in scale strain the sum, yet the result must stay
    // within -1 to 1, even for a NaN coordinate.
    noise.set_gain(50.0);
    noise.set_lacunarity(1e9);
    for (double v :
         {noise.get_noise_2d(1e300, -1e300), noise.get_noise_2d(NAN, 1.0), noise.get_noise_2d(3, 4)}) {
        EXPECT_TRUE(std::isfinite(v));
        EXPECT_LE(std::fabs(v), 1.0);
    }
    noise.set_gain(0.0);  // only the first layer counts
    GradientNoise single(5);
    single.set_octaves(1);
    // `noise` still has 4 octaves and the huge lacunarity, but at gain 0 these must not change the
    // value at all.
    EXPECT_EQ(noise.get_noise_2d(3, 4), single.get_noise_2d(3, 4));
}

}  // namespace
