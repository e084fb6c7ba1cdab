#pragma once
// A burst of coloured chips thrown from a struck enemy; frees itself when
// the chips are gone.
#include "engine/render/cpu_particles.hpp"

namespace lomavia {

class HitBurst : public engine::CpuParticles {
  public:
    static constexpr int Z = 3;

    HitBurst() : CpuParticles("HitBurst") {}

    // Nothing happens while no map exists. A direction of length 0.1 or
    // less sprays straight up.
    static void spawn(engine::Vector2 at, engine::Vector2 direction, engine::Color color,
                      bool strong = false);

    void _ready() override;
};

}  // namespace lomavia
