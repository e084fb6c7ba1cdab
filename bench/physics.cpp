// 300 character bodies moving among 2,000 static rectangles for 600 fixed
// steps; the counter "step" is the time of one step (all 300 moves plus the
// world's step).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/physics_world.hpp"

namespace {

using engine::BodyId;
using engine::CollisionShape;
using engine::PhysicsWorld;

// A linear congruential generator lays out a fixed world, and a simulation loop then drives it.
// Crowd places the rectangles first, so that characters can be dropped only on free ground, and
// gives each one a velocity. Each step slides every body, reflects its velocity off what it hit,
// then advances the world.
constexpr float kSide = 3200.0f;
constexpr int kRects = 2000;
constexpr int kBodies = 300;
constexpr int kSteps = 600;
constexpr float kStep = 1.0f / 60.0f;

// The 32-bit state wraps by unsigned overflow. Dropping the low 8 bits leaves 24, which a float
// holds exactly, so the result stays below 1.
struct Lcg {
    uint32_t state;
    float next() {  // 0..1
        state = state * 1664525u + 1013904223u;
        return static_cast<float>(state >> 8) / static_cast<float>(1u << 24);
    }
};

struct Crowd {
    PhysicsWorld world;
    std::vector<BodyId> bodies;
    std::vector<b2Vec2> velocities;

    Crowd() {
        Lcg rng{7};
        for (int i = 0; i < kRects; ++i) {
            float w = 16.0f + 32.0f * rng.next(), h = 16.0f + 32.0f * rng.next();
            CollisionShape rect =
                CollisionShape::rect(rng.next() * (kSide - w), rng.next() * (kSide - h), w, h);
            world.add_static({&rect, 1}, {0.0f, 0.0f}, 1);
        }
        while (static_cast<int>(bodies.size()) < kBodies) {
            b2Vec2 at{16.0f + rng.next() * (kSide - 32.0f), 16.0f + rng.next() * (kSide - 32.0f)};
            // The shape is a circle of radius 4 centred 2 above the body's position, so it fits
            // inside this probe of radius 6. A spot touching a rectangle (1) or an earlier body
            // (4) is drawn again. Rectangles average 32 x 32 and cover at most about a fifth of
            // the square, so the loop ends.
            if (!world.bodies_in_circle(at, 6.0f, 1 | 4).empty()) continue;
            bodies.push_back(world.add_character(CollisionShape::circle(4.0f, {0.0f, -2.0f}), at, 4, 1 | 4));
            float angle = rng.next() * 6.2831853f;
            velocities.push_back({90.0f * std::cos(angle), 90.0f * std::sin(angle)});
        }
    }

    void step() {
        for (size_t i = 0; i < bodies.size(); ++i) {
            engine::MoveResult r = world.move_and_slide(bodies[i], velocities[i], kStep);
            // Bounce off whatever stopped us, so the crowd keeps moving.
            for (const engine::SlideCollision& c : r.collisions) {
                float into = b2Dot(velocities[i], c.normal);
                // Mirrors the velocity about the surface and keeps its speed: (90, 0) against
                // normal (-1, 0) gives into = -90 and becomes (-90, 0). The sign test leaves a
                // body alone if an earlier contact of this step already turned it away.
                if (into < 0.0f) velocities[i] -= 2.0f * into * c.normal;
            }
        }
        world.step();
    }
};

void BM_CrowdAmongRects(benchmark::State& state) {
    int64_t steps = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Crowd crowd;
        state.ResumeTiming();
        for (int s = 0; s < kSteps; ++s) crowd.step();
        steps += kSteps;
        benchmark::DoNotOptimize(crowd.world.position(crowd.bodies[0]));
    }
    // Rate plus invert gives seconds per step: 600 steps in 0.3 s are 2,000 per second, shown as
    // 0.5 ms.
    state.counters["step"] = benchmark::Counter(static_cast<double>(steps),
                                                benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CrowdAmongRects)->Unit(benchmark::kMillisecond);

}  // namespace
