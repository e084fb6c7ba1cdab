/*
 * Draws the pieces of animated effects into an image, one frame per call, from seeded random
 * shapes. Nothing is remembered between calls: a caller repeats the seed or particle list for each
 * frame and changes t or burn, so a spark or a hole in the fire keeps its identity as the effect
 * ages. sparks and smoke push particles out from a centre, bolt chains jittered strokes, and
 * fireball is cut out of noise. crisp belongs after the drawing, because it quantises the alpha
 * the soft shapes leave.
 */
#include "tools/art_gen/fx_kit.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/rng.hpp"
#include "tools/art_gen/tile_noise.hpp"

namespace lomavia::art_gen {

std::vector<Particle> make_particles(uint64_t seed, int count, float spread, float base_angle) {
    engine::Rng rng(seed);
    std::vector<Particle> out;
    for (int i = 0; i < count; ++i) {
        Particle p;
        // Each particle owns a slot of spread / count and jitters inside 80% of it, which keeps a
        // burst even. With count 4, spread 2.0 and a draw of 0.5, particle 1 sits at 1.4 / 4 * 2.0
        // - 1.0 = -0.3 from base_angle.
        p.angle = base_angle +
                  (static_cast<float>(i) + static_cast<float>(rng.randf()) * 0.8f) / count * spread -
                  spread * 0.5f;
        p.speed = 0.55f + static_cast<float>(rng.randf()) * 0.45f;
        p.size = 0.6f + static_cast<float>(rng.randf()) * 0.6f;
        p.delay = static_cast<float>(rng.randf()) * 0.25f;
        p.spin = static_cast<float>(rng.randf_range(-1.0, 1.0));
        out.push_back(p);
    }
    return out;
}

float clamp01(float t) {
    return std::clamp(t, 0.0f, 1.0f);
}
float ease_out(float t) {
    t = clamp01(t);
    return 1.0f - (1.0f - t) * (1.0f - t);
}

void sparks(Image& f, float cx, float cy, const std::vector<Particle>& ps, float t, float dist, Color c0,
            Color c1, float size, float squash) {
    for (const Particle& p : ps) {
        // Local time restarts at the particle's own delay: delay 0.2 at t 0.6 gives 0.5, which
        // ease_out turns into 0.75 of the distance.
        float lt = clamp01((t - p.delay) / (1.0f - p.delay));
        // Clamping gives a waiting particle lt = 0, so without the delay test it would show at the
        // centre. At t = 1 no spark is left.
        if (t < p.delay || lt >= 1.0f) continue;
        float d = ease_out(lt) * dist * p.speed;
        float x = cx + std::cos(p.angle) * d, y = cy + std::sin(p.angle) * d * squash;
        float s = size * p.size * (1.0f - lt * 0.7f);
        Color c = c0.lerp(c1, lt);
        glow_disc(f, x, y, std::max(0.8f, s), c.with_alpha(c.a * (1.0f - lt * 0.8f)), 0.6f);
    }
}

void ellipse_ring(Image& f, float cx, float cy, float rx, float ry, float width, Color c) {
    if (rx <= 0.5f || ry <= 0.5f) return;
    float h = width * 0.5f;
    int x0 = static_cast<int>(cx - rx - h) - 1, x1 = static_cast<int>(cx + rx + h) + 1;
    int y0 = static_cast<int>(cy - ry - h) - 1, y1 = static_cast<int>(cy + ry + h) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float nx = (x + 0.5f - cx) / rx, ny = (y + 0.5f - cy) / ry;
            float d = std::sqrt(nx * nx + ny * ny);
            // distance to the rim in pixels: the level offset over the gradient
            float g = d > 1e-4f ? std::sqrt((nx / rx) * (nx / rx) + (ny / ry) * (ny / ry)) / d
                                : 1.0f / std::min(rx, ry);
            // For a circle of radius 10 and width 2, a point 10.5 from the centre has d = 1.05 and
            // g = 0.1, so it is half a pixel off the rim: e = 0.5, alpha factor 0.8.
            float e = 1.0f - std::fabs(d - 1.0f) / std::max(g, 1e-4f) / h;
            if (e > 0.0f) f.blend_pixel(x, y, c.with_alpha(c.a * std::min(1.0f, e * 1.6f)));
        }
}

void fireball(Image& f, float cx, float cy, float r, float burn, uint64_t seed, Color outer, Color mid,
              Color core) {
    TileNoise n(seed, 64, 8);
    int x0 = static_cast<int>(cx - r * 1.2f) - 1, x1 = static_cast<int>(cx + r * 1.2f) + 1;
    int y0 = static_cast<int>(cy - r * 1.2f) - 1, y1 = static_cast<int>(cy + r * 1.2f) + 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Noise is sampled at image coordinates, so its pattern stays put when the ball's
            // centre moves.
            float v = n.at(static_cast<float>(x) * 1.3f, static_cast<float>(y) * 1.3f);
            // a ragged rim: the radius wobbles with the noise
            float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / (r * (0.82f + 0.36f * v));
            if (d > 1.0f) continue;
            // burning away: the edge and the weakest noise go first
            if (v * 0.6f + (1.0f - d) * 0.6f < burn * 0.9f) continue;
            float heat = (1.0f - d) + (v - 0.5f) * 0.5f - burn * 0.4f;
            Color c = heat > 0.62f ? core : (heat > 0.3f ? mid : outer);
            f.blend_pixel(x, y, c);
        }
}

void smoke(Image& f, float cx, float cy, float r, float t, uint64_t seed, Color c) {
    auto ps = make_particles(seed, 6);
    for (const Particle& p : ps) {
        float d = r * 0.5f * (0.4f + t) * p.speed;
        float x = cx + std::cos(p.angle) * d, y = cy + std::sin(p.angle) * d * 0.7f - t * r * 0.4f;
        float pr = r * 0.45f * p.size * (0.6f + t * 0.6f);
        glow_disc(f, x, y, pr, c.with_alpha(c.a * (1.0f - t)), 0.65f);
    }
}

void bolt(Image& f, Vec2 a, Vec2 b, uint64_t seed, float width, Color c, int kinks) {
    engine::Rng rng(seed);
    Vec2 prev = a;
    float len = std::hypot(b.x - a.x, b.y - a.y);
    float nx = -(b.y - a.y) / len, ny = (b.x - a.x) / len;
    for (int i = 1; i <= kinks; ++i) {
        float t = static_cast<float>(i) / kinks;
        // The last kink gets no offset, so the bolt ends exactly on b. The points a and b must
        // differ, since len is a divisor.
        float off = i == kinks ? 0.0f : static_cast<float>(rng.randf_range(-1.0, 1.0)) * len * 0.12f;
        Vec2 p{a.x + (b.x - a.x) * t + nx * off, a.y + (b.y - a.y) * t + ny * off};
        soft_stroke(f, prev, p, width * 2.2f, c.with_alpha(c.a * 0.45f));
        soft_stroke(f, prev, p, width, c);
        soft_stroke(f, prev, p, std::max(1.0f, width * 0.4f), Color{1, 1, 1, c.a});
        prev = p;
    }
}

void crisp(Image& f) {
    // ordered (4 x 4 Bayer) dithering between four alpha levels keeps soft
    // glows soft while every pixel stays one of a few crisp values
    static const int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    static const uint8_t kLevels[4] = {0, 90, 170, 255};
    uint8_t* d = f.data();
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            uint8_t& a =
                d[(static_cast<size_t>(y) * static_cast<size_t>(f.width()) + static_cast<size_t>(x)) * 4 + 3];
            float p = a / 255.0f * 3.0f;
            // Capping base at 2 keeps base + 1 inside the table: alpha 255 gives p = 3, frac 1,
            // level 255. Alpha 128 gives p = 1.51, so half the cells become 170 and the rest 90.
            int base = std::min(2, static_cast<int>(p));
            float frac = p - static_cast<float>(base);
            float threshold = (kBayer[y & 3][x & 3] + 0.5f) / 16.0f;
            a = kLevels[frac > threshold ? base + 1 : base];
        }
}

}  // namespace lomavia::art_gen
