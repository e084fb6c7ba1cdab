#pragma once
// Building blocks of animated effects: particle bursts with stable identities
// across frames, fireballs that break up, zigzag bolts, elliptic rings and a
// pass that makes soft shapes crisp pixel art.
#include <cstdint>
#include <vector>

#include "tools/art_gen/paint.hpp"

namespace lomavia::art_gen {

struct Particle {
    float angle = 0.0f;
    float speed = 1.0f;  // fraction of the burst distance
    float size = 1.0f;
    float delay = 0.0f;  // 0..0.5 of the animation
    float spin = 0.0f;
};

std::vector<Particle> make_particles(uint64_t seed, int count, float spread = 6.2831853f,
                                     float base_angle = 0.0f);

// t runs 0..1 over the effect.
float ease_out(float t);
float clamp01(float t);

void sparks(Image& f, float cx, float cy, const std::vector<Particle>& ps, float t, float dist, Color c0,
            Color c1, float size = 2.0f, float squash = 1.0f);
void ellipse_ring(Image& f, float cx, float cy, float rx, float ry, float width, Color c);
// A ball of fire of radius r; `burn` 0..1 eats it away from the edges.
void fireball(Image& f, float cx, float cy, float r, float burn, uint64_t seed, Color outer, Color mid,
              Color core);
void smoke(Image& f, float cx, float cy, float r, float t, uint64_t seed, Color c);
void bolt(Image& f, Vec2 a, Vec2 b, uint64_t seed, float width, Color c, int kinks = 6);
// Hard-steps alpha into four levels so soft shapes read as pixel art.
void crisp(Image& f);

}  // namespace lomavia::art_gen
