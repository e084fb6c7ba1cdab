#pragma once
// Seeded noise sources. All randomness of the generator comes from here, drawn
// from engine::Rng so that every run writes the same samples.
#include <cstdint>

#include "engine/core/rng.hpp"

namespace lomavia::sound_gen {

class Noise {
  public:
    explicit Noise(uint64_t seed) : rng_(seed) {}

    // Uniform white noise in [-1, 1).
    double white();
    // Sample-and-hold noise that changes `rate_hz` times a second: the
    // pitched noise channel of the old chips (low rates rumble, high hiss).
    double stepped(double rate_hz);
    // Pink-ish noise (Kellet's economy filter), about [-1, 1].
    double pink();
    // Brown (integrated) noise, leaky so it stays bounded, about [-1, 1].
    double brown();
    // Uniform in [lo, hi): for random event times and pitches.
    double uniform(double lo, double hi) { return rng_.randf_range(lo, hi); }

  private:
    engine::Rng rng_;
    double held_ = 0.0;
    double held_phase_ = 1.0;
    double b0_ = 0.0, b1_ = 0.0, b2_ = 0.0;
    double brown_ = 0.0;
};

}  // namespace lomavia::sound_gen
