/*
 * Paints spell, impact, projectile, weather and light images and hands them to the asset writer,
 * with a JSON index for the atlas effects. An effect is a Paint: a function that draws one frame
 * for a time t from 0 to 1. Recipe functions build painters from colours, sizes and seeds; other
 * effects are lambdas that may call those recipes. fx_strip turns frame numbers into t, runs the
 * painter per cell and finishes the cell with crisp. Random shapes come from fixed seeds, which
 * keeps a particle on one path from frame to frame without shared state.
 */
#include "tools/art_gen/effect_art.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/rng.hpp"
#include "tools/art_gen/fx_kit.hpp"
#include "tools/art_gen/pen.hpp"
#include "tools/art_gen/sheet_builder.hpp"
#include "tools/art_gen/tile_noise.hpp"

namespace lomavia::art_gen {

namespace {

constexpr float kPi = 3.14159265f;
constexpr float kTau = 6.2831853f;

// One colour family, running from the rim through the body to the brightest centre. The recipes
// take a whole set, so an effect changes element by swapping this one argument.
struct Tones {
    Color outer, mid, core;
};
const Tones kFire{{0.85f, 0.25f, 0.1f}, {1.0f, 0.56f, 0.16f}, {1.0f, 0.93f, 0.58f}};
const Tones kIce{{0.42f, 0.66f, 1.0f}, {0.74f, 0.9f, 1.0f}, {1.0f, 1.0f, 1.0f}};
const Tones kHoly{{1.0f, 0.78f, 0.3f}, {1.0f, 0.93f, 0.62f}, {1.0f, 1.0f, 0.95f}};
const Tones kArcane{{0.55f, 0.28f, 1.0f}, {0.78f, 0.58f, 1.0f}, {1.0f, 0.9f, 1.0f}};
const Tones kShadow{{0.25f, 0.08f, 0.35f}, {0.52f, 0.2f, 0.72f}, {0.86f, 0.62f, 1.0f}};
const Tones kAcid{{0.28f, 0.62f, 0.16f}, {0.55f, 0.9f, 0.3f}, {0.88f, 1.0f, 0.62f}};
const Tones kBlood{{0.5f, 0.04f, 0.08f}, {0.82f, 0.1f, 0.14f}, {1.0f, 0.42f, 0.4f}};
const Tones kVolt{{0.45f, 0.55f, 1.0f}, {0.74f, 0.84f, 1.0f}, {1.0f, 1.0f, 1.0f}};
const Tones kWind{{0.5f, 0.85f, 0.7f}, {0.75f, 1.0f, 0.88f}, {1.0f, 1.0f, 1.0f}};
const Tones kHeal{{0.3f, 0.8f, 0.35f}, {0.62f, 1.0f, 0.55f}, {0.95f, 1.0f, 0.85f}};
const Tones kDust{{0.55f, 0.45f, 0.35f}, {0.72f, 0.62f, 0.5f}, {0.86f, 0.8f, 0.7f}};

Color a(Color c, float alpha) {
    return c.with_alpha(alpha);
}
// Holds 1 until from, then falls in a straight line to 0 at t = 1. With the default, t = 0.8 gives
// 1 - 0.2 / 0.4 = 0.5. from has to stay below 1, as the slope divides by what is left after it.
float fade_tail(float t, float from = 0.6f) {
    return t < from ? 1.0f : clamp01(1.0f - (t - from) / (1.0f - from));
}
// Counterpart for the start: climbs from 0 to 1 by until, which must be above 0. Multiplying it
// with fade_tail gives an effect that swells, holds and dies away.
float fade_in(float t, float until = 0.15f) {
    return clamp01(t / until);
}

using Paint = std::function<void(Image&, float)>;

// One atlas entry: the cell size, frame count and milliseconds per frame describe the strip, and
// id gives both the file name and the key in the index. loop also changes how time is sampled, so
// a looping painter must meet its own start at t = 1.
struct AtlasFx {
    const char* id;
    int fw, fh, frames, ms;
    bool loop;
    int pivot_x, pivot_y;  // -1: the centre
    int impact_frame;      // -1: none
    Paint paint;
};

// ---- reusable recipes ------------------------------------------------------

Paint burst(Tones c, float dist, int count, uint64_t seed, float ring_w = 3.0f, float squash = 1.0f) {
    // Made once and copied into the painter, so all frames move the same particles and only t
    // changes.
    auto ps = make_particles(seed, count);
    return [=](Image& f, float t) {
        float cx = f.width() * 0.5f, cy = f.height() * 0.5f;
        // A short flash in the first third. Its alpha drops twice as fast as t, reaching 0.4 when
        // the test cuts it off, and it is drawn first so ring and sparks lie over it.
        if (t < 0.3f) glow_disc(f, cx, cy, dist * 0.35f * (1.0f - t), a(c.core, 1.0f - t * 2.0f), 0.4f);
        ellipse_ring(f, cx, cy, dist * ease_out(t), dist * ease_out(t) * squash, ring_w * (1.0f - t * 0.6f),
                     a(c.mid, 1.0f - t));
        sparks(f, cx, cy, ps, t, dist * 1.05f, c.core, c.outer, 2.2f, squash);
    };
}

// Runs on two overlapping clocks. The ball grows to full radius by t = 0.35 while burning starts
// at 0.3, so at t = 0.65 it has its full size and is half burnt out.
Paint explosion(Tones c, float r, uint64_t seed, bool smoky) {
    auto ps = make_particles(seed, 10);
    return [=](Image& f, float t) {
        float cx = f.width() * 0.5f, cy = f.height() * 0.5f;
        float grow = ease_out(clamp01(t / 0.35f));
        float burn = clamp01((t - 0.3f) / 0.7f);
        // Smoke waits until the ball is grown and goes down before it, so it shows around and
        // through the dying fire. Its seed is one off, which gives it a pattern different from the
        // flames.
        if (smoky && t > 0.35f)
            smoke(f, cx, cy - 2.0f, r * 1.1f, burn, seed + 1, Color{0.3f, 0.27f, 0.28f, 0.8f});
        // Starts at 0.3 of the radius rather than 0, so the first frame already shows a solid
        // ball.
        fireball(f, cx, cy, r * (0.3f + 0.7f * grow), burn, seed, c.outer, c.mid, c.core);
        sparks(f, cx, cy, ps, t, r * 1.5f, c.core, c.outer, 1.8f);
    };
}

// A shock ring seen at an angle: squash shortens the vertical radius so a circle looks as if it
// lies on the ground. The sparks get the same squash to stay in that plane.
Paint ground_ring(Tones c, float r, float squash, uint64_t seed) {
    auto ps = make_particles(seed, 14);
    return [=](Image& f, float t) {
        float cx = f.width() * 0.5f, cy = f.height() * 0.5f;
        float rr = r * ease_out(t);
        ellipse_ring(f, cx, cy, rr, rr * squash, 5.0f * (1.0f - t * 0.5f), a(c.mid, 1.0f - t));
        // A thin bright line at 85 percent of the main ring's radius, following it outwards.
        ellipse_ring(f, cx, cy, rr * 0.85f, rr * squash * 0.85f, 2.0f, a(c.core, 0.9f * (1.0f - t)));
        sparks(f, cx, cy, ps, t, r * 1.05f, c.core, c.outer, 2.4f, squash);
    };
}

// A column of flame decided pixel by pixel from scrolling noise. It shoots up in the first 30
// percent, burns, then fades from 0.65 and narrows from 0.7.
Paint pillar(Tones c, float width, uint64_t seed) {
    // An angle of minus half pi points up, because y grows downward.
    auto embers = make_particles(seed + 7, 10, 1.2f, -kPi / 2);
    return [=](Image& f, float t) {
        // The foot stands 8 pixels above the cell's lower edge. Entries that place their pivot on
        // the column depend on this: a cell 112 high has its foot at 104.
        float cx = f.width() * 0.5f, base = f.height() - 8.0f;
        float h = (f.height() - 12.0f) * ease_out(clamp01(t / 0.3f));
        float alpha = fade_tail(t, 0.65f);
        // Full width until 0.7, then down to 0.4 at the end; at t = 0.85 the factor is 0.4 + 0.6 *
        // 0.5 = 0.7.
        float thin = t < 0.7f ? 1.0f : 0.4f + 0.6f * fade_tail(t, 0.7f);
        // Built anew per frame from the same seed, so the field is identical and motion comes only
        // from the t offsets in the lookups.
        TileNoise n(seed, 128, 16);
        for (int y = static_cast<int>(base - h); y <= static_cast<int>(base); ++y) {
            // Height along the column, 0 at the foot and 1 at the top. The lower bound on the
            // divisor covers the start, when h is still close to 0.
            float u = clamp01((base - y) / std::max(1.0f, h));
            // Multiplying by u pins the foot and lets the top wander the most.
            float sway = (n.at(3.0f, y * 0.5f + t * 40.0f) - 0.5f) * width * 0.9f * u;
            float w = width * (1.05f - 0.55f * u) * thin;
            for (int x = static_cast<int>(cx - width * 2); x <= static_cast<int>(cx + width * 2); ++x) {
                // Adding t to the row makes a given noise value appear at a smaller y later on, so
                // the pattern streams upwards.
                float v = n.at(x * 1.3f, y * 0.7f + t * 90.0f);
                // Distance from the swaying centre line in units of the local width, so the colour
                // bands narrow along with the column.
                float d = std::fabs(x + 0.5f - cx - sway) / std::max(0.5f, w);
                if (d > 0.55f + 0.6f * v) continue;                 // ragged sides
                // The cutoff rises with height: at u = 0.8 pixels with noise under 0.55 are
                // dropped, and none are dropped below 0.55 of the height.
                if (u > 0.55f && v < (u - 0.55f) * 2.2f) continue;  // tongues at the top
                // The bright core stops at 80 percent of the height, leaving the tip in the cooler
                // tones.
                Color col = (d < 0.3f && u < 0.8f) ? c.core : (d < 0.62f ? c.mid : c.outer);
                f.blend_pixel(x, y, a(col, alpha));
            }
        }
        sparks(f, cx, base - h * 0.3f, embers, t, h * 0.9f, c.core, c.outer, 1.3f);
        ellipse_ring(f, cx, base, width * 1.8f, width * 0.7f, 2.5f, a(c.mid, alpha));
    };
}

// A vertical shaft that widens in the first fifth, holds, then thins out after 0.55, with a glow
// and ring spreading where it lands.
Paint beam_from_sky(Tones c, float width) {
    return [=](Image& f, float t) {
        float cx = f.width() * 0.5f, base = f.height() - 8.0f;
        float w = width * (t < 0.2f ? t / 0.2f : fade_tail(t, 0.55f));
        // Leaves the whole frame empty, landing ring included, once the shaft is too thin to see.
        if (w <= 0.2f) return;
        f.fill_rect(0, 0, 0, 0, Color::transparent());
        for (int y = 0; y <= static_cast<int>(base); ++y) {
            soft_stroke(f, {cx, static_cast<float>(y)}, {cx, static_cast<float>(y) + 1.0f}, w * 2.0f,
                        a(c.outer, 0.5f));
        }
        // Haze, body and core go from wide to narrow, at 2, 1.2 and 0.45 times w, so the brightest
        // stroke ends up on top. The core keeps at least one pixel.
        soft_stroke(f, {cx, 0}, {cx, base}, w * 1.2f, a(c.mid, 0.9f));
        soft_stroke(f, {cx, 0}, {cx, base}, std::max(1.0f, w * 0.45f), a(c.core, 1.0f));
        // Sized from the fixed width instead of w, so the landing light goes on spreading while
        // the shaft is closing.
        glow_disc(f, cx, base, width * 2.5f * (0.6f + t), a(c.mid, 0.6f * fade_tail(t, 0.5f)), 0.3f);
        ellipse_ring(f, cx, base, width * 3.0f * ease_out(t), width * 1.1f * ease_out(t), 2.0f,
                     a(c.core, fade_tail(t, 0.4f)));
    };
}

Paint slash(Tones c, float a0, float sweep, float r, float width) {
    return [=](Image& f, float t) {
        float cx = f.width() * 0.5f, cy = f.height() * 0.5f;
        // The leading edge finishes the sweep at t = 0.55 and the trailing edge sets out at 0.3.
        // The visible arc lies between the two, so it opens up first and is then eaten from
        // behind.
        float head = a0 + sweep * ease_out(clamp01(t / 0.55f));
        float tail = a0 + sweep * clamp01((t - 0.3f) / 0.7f);
        // A negative sweep runs the angles backwards. Swapping puts the smaller angle in tail,
        // which the test below and the arc calls rely on.
        if (sweep < 0.0f) std::swap(head, tail);
        // Skips frames where the edges coincide, as at the very start and at the end, when no arc
        // is left.
        if (head - tail < 0.05f) return;
        // a crescent: thick in the middle of the sweep, thin at its ends
        float span = head - tail;
        soft_arc(f, cx, cy, r, width * 0.6f, tail, head, a(c.mid, 0.9f));
        soft_arc(f, cx, cy, r - width * 0.2f, width, tail + span * 0.2f, head - span * 0.15f,
                 a(c.mid, 0.95f));
        soft_arc(f, cx, cy, r - width * 0.3f, width * 0.45f, tail + span * 0.3f, head, a(c.core, 1.0f));
        soft_arc(f, cx, cy, r + width * 0.5f, 1.2f, tail, head, a(c.outer, 0.6f));
    };
}

// The reverse of a burst: particles spiral in from r to the centre as a ring closes around them,
// ending in a flash.
Paint converge(Tones c, float r, uint64_t seed, bool dark_core) {
    auto ps = make_particles(seed, 16);
    return [=](Image& f, float t) {
        float cx = f.width() * 0.5f, cy = f.height() * 0.5f;
        for (const Particle& p : ps) {
            // A clock per particle. It runs 1.3 times as fast as t less the delay, so at t = 0.5 a
            // delay of 0.1 gives 0.55, and delays up to 0.3 still arrive by the end.
            float lt = clamp01(t * 1.3f - p.delay);
            float d = r * p.speed * (1.0f - ease_out(lt));
            // Turns by up to 1.2 radians on the way in; the sign of spin picks the direction, so
            // paths cross.
            float ang = p.angle + lt * 1.2f * (p.spin > 0 ? 1.0f : -1.0f);
            glow_disc(f, cx + std::cos(ang) * d, cy + std::sin(ang) * d, 2.0f * p.size,
                      a(c.mid, 1.0f - lt * 0.4f), 0.6f);
        }
        float rr = r * (1.0f - ease_out(t));
        ellipse_ring(f, cx, cy, rr, rr, 2.0f, a(c.outer, 0.8f));
        // Painted after the particles, so they vanish into the dark centre when they arrive.
        if (dark_core)
            glow_disc(f, cx, cy, r * 0.35f * (0.4f + 0.6f * (1.0f - t)), Color{0.05f, 0.0f, 0.08f, 0.9f},
                      0.7f);
        // Flash in the last fifth. The factor 5 stretches that stretch of time to 0 to 1: at t =
        // 0.9 the radius is a quarter of r and the alpha 0.5.
        if (t > 0.8f) glow_disc(f, cx, cy, r * 0.5f * (t - 0.8f) * 5.0f, a(c.core, (1.0f - t) * 5.0f), 0.3f);
    };
}

// Four arms a quarter turn apart over a bright centre. Arm width follows the radius but never
// drops under 1.5, so a star of radius 5 still gets 1.5 instead of 1.1.
void star(Image& f, float cx, float cy, float r, float rot, Color c) {
    for (int i = 0; i < 4; ++i) {
        float ang = rot + i * kPi / 2.0f;
        Vec2 tip{cx + std::cos(ang) * r, cy + std::sin(ang) * r};
        soft_stroke(f, {cx, cy}, tip, std::max(1.5f, r * 0.22f), c);
    }
    glow_disc(f, cx, cy, r * 0.35f, c, 0.5f);
}

// Lets small marks drift up from near the cell's bottom edge, as plus signs or as turning stars.
// The particles are rebuilt from the seed on each call, so passing the same seed keeps them on
// their tracks.
void rising_glyphs(Image& f, float t, uint64_t seed, Color c, bool plus) {
    auto ps = make_particles(seed, 8);
    float cx = f.width() * 0.5f, base = f.height() - 12.0f;
    for (const Particle& p : ps) {
        // A mark waits for its delay and then lives for three quarters of the effect. One delayed
        // by more than 0.25 is still rising on the last frame.
        float lt = clamp01((t - p.delay) / 0.75f);
        if (lt <= 0.0f || lt >= 1.0f) continue;
        // Only the cosine of the angle is used: it scatters the marks sideways, and their motion
        // is straight up.
        float x = cx + std::cos(p.angle) * f.width() * 0.3f * p.speed;
        float y = base - lt * f.height() * 0.6f * p.speed;
        Color cc = a(c, 1.0f - lt);
        if (plus) {
            soft_stroke(f, {x - 2.5f, y}, {x + 2.5f, y}, 1.8f, cc);
            soft_stroke(f, {x, y - 2.5f}, {x, y + 2.5f}, 1.8f, cc);
        } else {
            star(f, x, y, 3.0f * p.size, lt * 2.0f, cc);
        }
    }
}

// ---- the atlas effects ------------------------------------------------------

std::vector<AtlasFx> atlas_effects() {
    // Fields follow AtlasFx in order. The lambdas draw in pixels of their own cell, so resizing a
    // cell also means moving its centres, radii and pivot; recipes measure the cell themselves but
    // still take fixed radii.
    std::vector<AtlasFx> v;
    v.push_back({"arcane/magic-circle", 96, 96, 12, 70, false, -1, -1, -1, [](Image& f, float t) {
                     float cx = 48, cy = 48, k = 0.55f;
                     float alpha = fade_in(t, 0.25f) * fade_tail(t, 0.7f);
                     float grow = ease_out(clamp01(t / 0.3f));
                     ellipse_ring(f, cx, cy, 42 * grow, 42 * k * grow, 2.5f, a(kArcane.mid, alpha));
                     ellipse_ring(f, cx, cy, 35 * grow, 35 * k * grow, 1.5f, a(kArcane.core, alpha));
                     // Twelve beads run at radius 38.5, midway between the rings at 42 and 35,
                     // with the same vertical flattening k.
                     for (int i = 0; i < 12; ++i) {
                         float ang = i * kTau / 12 + t * 1.5f;
                         glow_disc(f, cx + std::cos(ang) * 38.5f * grow,
                                   cy + std::sin(ang) * 38.5f * k * grow, 1.6f, a(kArcane.core, alpha), 0.6f);
                     }
                     for (int tri = 0; tri < 2; ++tri)
                         for (int i = 0; i < 3; ++i) {
                             // The second triangle is turned by 60 degrees, which makes a
                             // six-pointed star. It rotates against the beads, since t is
                             // subtracted here and added there.
                             float a0 = tri * kPi / 3 + i * kTau / 3 - t * 1.2f, a1 = a0 + kTau / 3;
                             soft_stroke(f,
                                         {cx + std::cos(a0) * 30 * grow, cy + std::sin(a0) * 30 * k * grow},
                                         {cx + std::cos(a1) * 30 * grow, cy + std::sin(a1) * 30 * k * grow},
                                         1.5f, a(kArcane.mid, alpha));
                         }
                     glow_disc(f, cx, cy, 14 * grow, a(kArcane.outer, 0.35f * alpha), 0.2f);
                 }});
    v.push_back({"explosions/arcane-burst", 96, 96, 10, 60, false, -1, -1, -1, burst(kArcane, 40, 14, 11)});
    v.push_back(
        {"explosions/big-explosion", 96, 96, 12, 70, false, -1, -1, -1, explosion(kFire, 30, 12, true)});
    v.push_back({"explosions/fire-nova", 96, 96, 10, 60, false, -1, -1, -1, [](Image& f, float t) {
                     // A recipe returns a painter, so it can be built and called on the spot as
                     // one layer of a larger effect.
                     ground_ring(kFire, 42, 0.6f, 13)(f, t);
                     float rr = 42 * ease_out(t);
                     for (int i = 0; i < 10; ++i) {
                         float ang = i * kTau / 10;
                         // The flames sit on the ring because rr repeats its radius and the 0.6
                         // its squash; keep those in step with the call above. Different seeds
                         // keep the ten from looking alike.
                         fireball(f, 48 + std::cos(ang) * rr, 48 + std::sin(ang) * rr * 0.6f - 3,
                                  6.0f * (1.0f - t * 0.6f), t, 100 + i, kFire.outer, kFire.mid, kFire.core);
                     }
                 }});
    v.push_back(
        {"explosions/implosion", 64, 64, 10, 60, false, -1, -1, -1, converge(kArcane, 28, 14, false)});
    v.push_back(
        {"explosions/small-explosion", 48, 48, 8, 60, false, -1, -1, -1, explosion(kFire, 14, 15, true)});
    // Pivot 24, 104 is the column's foot: half of the width, and 8 up from the bottom as in
    // pillar.
    v.push_back({"fire/fire-pillar", 48, 112, 12, 70, false, 24, 104, -1, pillar(kFire, 10, 16)});
    v.push_back({"fire/fireball-impact", 64, 64, 8, 60, false, -1, -1, -1, explosion(kFire, 18, 17, false)});
    v.push_back({"fire/meteor-strike", 96, 128, 14, 60, false, 48, 104, 6, [](Image& f, float t) {
                     // Lines up with impact_frame. Frame 5 is sampled at 5.6 / 14.2, which gives
                     // 5.1 here and still shows the fall; frame 6 gives 6.04 and is the first to
                     // show the blast.
                     float k = t * 13.0f;  // frame number
                     Vec2 from{88, 6}, to{48, 104};
                     if (k < 6.0f) {
                         float u = k / 6.0f;
                         Vec2 p{from.x + (to.x - from.x) * u, from.y + (to.y - from.y) * u};
                         for (int i = 1; i <= 4; ++i) {
                             // Trail puffs sit 5 percent of the path apart behind the rock, and
                             // stop once they would lie before its starting point.
                             float b = u - i * 0.05f;
                             if (b < 0) break;
                             glow_disc(f, from.x + (to.x - from.x) * b, from.y + (to.y - from.y) * b,
                                       6.0f - i, a(kFire.mid, 0.8f - i * 0.15f), 0.5f);
                         }
                         fireball(f, p.x, p.y, 7.0f, 0.0f, 18, kFire.outer, kFire.mid, kFire.core);
                         // A ring on the ground widens as the rock comes closer, marking where it
                         // will land.
                         ellipse_ring(f, to.x, to.y, 12.0f * u, 4.0f * u, 1.5f, a(kFire.outer, 0.6f));
                         return;
                     }
                     float u = (k - 6.0f) / 7.0f;
                     // explosion centres itself in the image it is given, so it is painted on a
                     // square scratch image. Blending that at row 48 puts its centre at 96, just
                     // above the landing point at 104.
                     Image sub(96, 96);
                     explosion(kFire, 26, 19, true)(sub, u);
                     f.blend(sub, 0, 104 - 48 - 8);
                     ellipse_ring(f, to.x, to.y, 40 * ease_out(u), 14 * ease_out(u), 3.0f,
                                  a(kFire.mid, 1.0f - u));
                 }});
    v.push_back(
        {"holy/barrier-block", 64, 64, 8, 60, false, -1, -1, -1, [](Image& f, float t) {
             float cx = 32, cy = 32, r = 20 + 6 * ease_out(t);
             float alpha = fade_tail(t, 0.4f);
             std::vector<Vec2> hex;
             // Starting at 30 degrees puts corners at the top and bottom of the hexagon; the next
             // loop joins neighbours, with the remainder closing the last side.
             for (int i = 0; i < 6; ++i)
                 hex.push_back(
                     {cx + std::cos(i * kPi / 3 + kPi / 6) * r, cy + std::sin(i * kPi / 3 + kPi / 6) * r});
             for (int i = 0; i < 6; ++i)
                 soft_stroke(f, hex[static_cast<size_t>(i)], hex[static_cast<size_t>((i + 1) % 6)], 3.0f,
                             a(kHoly.mid, alpha));
             soft_ellipse(f, cx, cy, r * 0.85f, r * 0.85f, a(kHoly.outer, 0.25f * alpha));
             // A slanted glint crosses from the left edge to beyond the right one, passing the
             // centre at t = 0.4.
             float sweep = -r + t * 2.5f * r;
             soft_stroke(f, {cx + sweep - 6, cy - r}, {cx + sweep + 6, cy + r}, 3.0f, a(kHoly.core, alpha));
         }});
    v.push_back({"holy/divine-beam", 48, 128, 10, 70, false, 24, 120, -1, beam_from_sky(kHoly, 8)});
    v.push_back({"holy/holy-heal", 64, 80, 12, 70, false, 32, 64, -1, [](Image& f, float t) {
                     ellipse_ring(f, 32, 66, 22 * ease_out(t), 8 * ease_out(t), 2.0f,
                                  a(kHeal.mid, fade_tail(t, 0.5f)));
                     glow_disc(f, 32, 50, 20, a(kHeal.outer, 0.3f * fade_tail(t, 0.5f) * fade_in(t)), 0.2f);
                     // Two streams with their own seeds. The second starts slightly ahead but runs
                     // at 0.9 speed, so plus signs and stars do not move together.
                     rising_glyphs(f, t, 20, kHeal.core, true);
                     rising_glyphs(f, t * 0.9f + 0.05f, 21, kHoly.mid, false);
                 }});
    v.push_back({"holy/holy-smite", 64, 96, 10, 60, false, 32, 80, 3, [](Image& f, float t) {
                     float base = 80;
                     // The bolt falls until 0.35 and strikes after it. Frame 3 is sampled at 3.6 /
                     // 10.2 = 0.353, the first past the switch, which is why the impact frame is
                     // 3.
                     if (t < 0.35f) {
                         float u = t / 0.35f;
                         soft_stroke(f, {32, 0}, {32, base * u}, 5.0f, a(kHoly.mid, 0.9f));
                         soft_stroke(f, {32, 0}, {32, base * u}, 2.0f, a(kHoly.core, 1.0f));
                         return;
                     }
                     float u = (t - 0.35f) / 0.65f;
                     soft_stroke(f, {32, 0}, {32, base}, 5.0f * (1.0f - u), a(kHoly.mid, 1.0f - u));
                     star(f, 32, base - 4, 16 * (0.5f + u), u, a(kHoly.core, 1.0f - u));
                     ellipse_ring(f, 32, base, 26 * ease_out(u), 9 * ease_out(u), 3.0f,
                                  a(kHoly.mid, 1.0f - u));
                 }});
    v.push_back({"holy/resurrect", 64, 112, 14, 70, false, 32, 96, -1, [](Image& f, float t) {
                     pillar(kHoly, 9, 22)(f, t);
                     rising_glyphs(f, t, 23, kHoly.core, false);
                 }});
    v.push_back(
        {"holy/shield-bubble", 48, 48, 8, 90, true, 24, 40, -1, [](Image& f, float t) {
             // Both the pulse and the highlight below complete a full turn over t, so the loop
             // closes without a jump.
             float cx = 24, cy = 24, r = 19 + std::sin(t * kTau) * 0.8f;
             soft_ellipse(f, cx, cy, r, r, Color{0.75f, 0.88f, 1.0f, 0.22f});
             ellipse_ring(f, cx, cy, r, r, 2.0f, Color{0.85f, 0.95f, 1.0f, 0.85f});
             soft_arc(f, cx, cy, r - 4, 2.0f, -2.6f + t * kTau, -1.6f + t * kTau, Color{1, 1, 1, 0.9f});
             soft_ellipse(f, cx - 7, cy - 8, 3.0f, 2.0f, Color{1, 1, 1, 0.7f});
         }});
    v.push_back({"ice/freeze-encase", 48, 48, 10, 70, false, -1, -1, -1, [](Image& f, float t) {
                     float grow = ease_out(clamp01(t / 0.4f));
                     float alpha = fade_tail(t, 0.7f);
                     auto ps = make_particles(24, 9);
                     for (const Particle& p : ps) {
                         // Spikes grow by 0.4, with an individual length set by speed, and lean
                         // sideways by at most half of it. A wide pale stroke with a thin bright
                         // one inside gives the look of ice.
                         float len = 16 * p.speed * grow;
                         Vec2 b{24 + std::cos(p.angle) * 4, 28 + std::sin(p.angle) * 3};
                         Vec2 tip{b.x + std::cos(p.angle - kPi / 2 * 0.6f) * len * 0.5f, b.y - len};
                         soft_stroke(f, b, tip, 4.0f * p.size, a(kIce.outer, 0.85f * alpha));
                         soft_stroke(f, b, tip, 1.5f, a(kIce.core, alpha));
                     }
                     // The shatter runs on its own clock over the last 30 percent, exactly while
                     // the spikes fade.
                     if (t > 0.7f)
                         sparks(f, 24, 24, make_particles(25, 10), (t - 0.7f) / 0.3f, 22, kIce.core,
                                kIce.outer, 1.6f);
                 }});
    v.push_back({"ice/frost-nova", 96, 96, 10, 60, false, -1, -1, -1, [](Image& f, float t) {
                     ground_ring(kIce, 42, 0.6f, 26)(f, t);
                     float rr = 42 * ease_out(t);
                     for (int i = 0; i < 12; ++i) {
                         float ang = i * kTau / 12;
                         // Ice needles stand at 80 percent of the ring's radius and shrink to
                         // nothing as it spreads.
                         Vec2 b{48 + std::cos(ang) * rr * 0.8f, 48 + std::sin(ang) * rr * 0.6f * 0.8f};
                         soft_stroke(f, b, {b.x, b.y - 10 * (1.0f - t)}, 3.0f, a(kIce.mid, 1.0f - t));
                     }
                 }});
    v.push_back({"ice/snowball-impact", 48, 48, 7, 60, false, -1, -1, -1, [](Image& f, float t) {
                     smoke(f, 24, 24, 18, t, 27, Color{0.95f, 0.97f, 1.0f, 0.9f});
                     sparks(f, 24, 24, make_particles(28, 10), t, 22, kIce.core, kIce.outer, 1.6f);
                 }});
    v.push_back({"impacts/blood-splat", 48, 48, 7, 60, false, -1, -1, -1, [](Image& f, float t) {
                     auto ps = make_particles(29, 10, 3.4f, -kPi / 2);
                     for (const Particle& p : ps) {
                         float lt = clamp01(t - p.delay * 0.5f);
                         float d = 18 * p.speed * ease_out(lt);
                         // The squared term pulls drops down faster the longer they fly, up to 14
                         // pixels, so they first spread and then fall.
                         float x = 24 + std::cos(p.angle) * d, y = 26 + std::sin(p.angle) * d + lt * lt * 14;
                         glow_disc(f, x, y, 2.2f * p.size * (1.0f - lt * 0.5f),
                                   a(lt < 0.5f ? kBlood.mid : kBlood.outer, 1.0f - lt * 0.7f), 0.7f);
                     }
                     if (t < 0.5f) glow_disc(f, 24, 26, 7 * (1.0f - t), a(kBlood.mid, 0.9f), 0.6f);
                 }});
    v.push_back({"impacts/crit-hit", 64, 64, 7, 50, false, -1, -1, -1, [](Image& f, float t) {
                     star(f, 32, 32, 8 + 22 * ease_out(t), 0.785f, a(Color{1.0f, 0.95f, 0.6f}, 1.0f - t));
                     star(f, 32, 32, 6 + 12 * ease_out(t), 0.0f, a(Color{1, 1, 1}, 1.0f - t));
                     ellipse_ring(f, 32, 32, 26 * ease_out(t), 26 * ease_out(t), 2.0f,
                                  a(kHoly.outer, 1.0f - t));
                 }});
    v.push_back({"impacts/ground-slam", 96, 64, 10, 70, false, 48, 40, -1, [](Image& f, float t) {
                     float alpha = fade_tail(t, 0.6f);
                     // Reseeded on each frame so the cracks keep their angles and lengths. A crack
                     // draws two numbers in order, so adding or dropping a draw changes the cracks
                     // after it.
                     engine::Rng rng(30);
                     for (int i = 0; i < 7; ++i) {
                         float ang = i * kTau / 7 + static_cast<float>(rng.randf()) * 0.5f;
                         float len = 34 * ease_out(clamp01(t / 0.3f)) *
                                     (0.6f + static_cast<float>(rng.randf()) * 0.4f);
                         // A crack is two strokes joined here, a little off the straight line,
                         // which gives it a kink.
                         Vec2 mid{48 + std::cos(ang) * len * 0.5f + 2, 40 + std::sin(ang) * len * 0.25f};
                         soft_stroke(f, {48, 40}, mid, 2.2f, Color{0.2f, 0.14f, 0.12f, alpha});
                         soft_stroke(f, mid, {48 + std::cos(ang) * len, 40 + std::sin(ang) * len * 0.45f},
                                     1.5f, Color{0.2f, 0.14f, 0.12f, alpha});
                     }
                     for (int i = 0; i < 8; ++i) {
                         float ang = i * kTau / 8;
                         float d = 36 * ease_out(t);
                         glow_disc(f, 48 + std::cos(ang) * d, 40 + std::sin(ang) * d * 0.4f - t * 6,
                                   7 * (0.5f + t), a(kDust.core, 0.75f * (1.0f - t)), 0.6f);
                     }
                     sparks(f, 48, 36, make_particles(31, 8, 2.4f, -kPi / 2), t, 26, kDust.mid, kDust.outer,
                            1.8f);
                 }});
    v.push_back({"impacts/parry", 48, 48, 6, 50, false, -1, -1, -1, [](Image& f, float t) {
                     star(f, 24, 24, 6 + 14 * ease_out(t), 0.785f + t, a(Color{1.0f, 0.95f, 0.7f}, 1.0f - t));
                     ellipse_ring(f, 24, 24, 16 * ease_out(t), 16 * ease_out(t), 1.5f,
                                  a(kHoly.core, 1.0f - t));
                     sparks(f, 24, 24, make_particles(32, 8), t, 20, kHoly.core, kHoly.outer, 1.4f);
                 }});
    v.push_back(
        {"impacts/shockwave-ring", 64, 64, 8, 60, false, -1, -1, -1, [](Image& f, float t) {
             float r = 4 + 26 * ease_out(t);
             ellipse_ring(f, 32, 32, r, r * 0.55f, 4.0f * (1.0f - t) + 1.0f, Color{1, 1, 1, 1.0f - t});
             ellipse_ring(f, 32, 32, r * 0.8f, r * 0.44f, 1.5f, Color{0.85f, 0.92f, 1.0f, 0.7f * (1.0f - t)});
         }});
    v.push_back(
        {"lightning/lightning-strike", 48, 128, 8, 60, false, 24, 120, 1, [](Image& f, float t) {
             // Over the eight sampled frames this gives 1, 1, 2, 3, 4, 5, 6, 6. The main bolt thus
             // shows on the first six, and halving k for its seed gives it a new shape every two
             // frames.
             int k = static_cast<int>(t * 7.0f + 0.5f);
             float alpha = fade_tail(t, 0.5f);
             if (k < 6)
                 bolt(f, {26, 0}, {24, 118}, 40 + static_cast<uint64_t>(k / 2), 3.0f, a(kVolt.mid, alpha), 9);
             // The side branch flickers: only values 2 and 4 pass, so it appears on the third and
             // fifth frames.
             if (k % 2 == 0 && k < 5)
                 bolt(f, {24, 40}, {10, 80}, 50 + static_cast<uint64_t>(k), 1.5f, a(kVolt.mid, alpha), 4);
             glow_disc(f, 24, 118, 16 * (0.5f + t), a(kVolt.mid, 0.6f * alpha), 0.3f);
             ellipse_ring(f, 24, 118, 20 * ease_out(t), 6 * ease_out(t), 2.0f, a(kVolt.core, alpha));
         }});
    v.push_back({"lightning/static-burst", 48, 48, 8, 50, false, -1, -1, -1, [](Image& f, float t) {
                     int k = static_cast<int>(t * 7.0f + 0.5f);
                     float alpha = fade_tail(t, 0.5f);
                     for (int i = 0; i < 3; ++i) {
                         // Angles move on by 2.1 radians per bolt and continue across k, so the
                         // three arms jump to new directions as k changes.
                         float ang = (k * 3 + i) * 2.1f;
                         float len = 10 + 10 * ease_out(t);
                         bolt(f, {24, 24}, {24 + std::cos(ang) * len, 24 + std::sin(ang) * len},
                              60 + static_cast<uint64_t>(k * 3 + i), 1.6f, a(kVolt.mid, alpha), 3);
                     }
                     glow_disc(f, 24, 24, 6 * (1.0f - t) + 2, a(kVolt.core, alpha), 0.5f);
                 }});
    v.push_back({"melee/sword-combo", 64, 64, 12, 50, false, -1, -1, -1, [](Image& f, float t) {
                     // Splits the time into three cuts of four frames each. The limit of 2 keeps
                     // the index inside the tables if t reaches 1.
                     int part = std::min(2, static_cast<int>(t * 3.0f));
                     float u = t * 3.0f - part;
                     static const float a0[3] = {-2.4f, 0.6f, -3.1f};
                     // The middle cut sweeps backwards; slash handles the negative angle, and the
                     // blade seems to return before the wide last stroke.
                     static const float sw[3] = {2.2f, -2.2f, 3.0f};
                     static const float rr[3] = {20, 22, 26};
                     slash(Tones{kIce.outer, Color{0.9f, 0.95f, 1.0f}, Color{1, 1, 1}}, a0[part], sw[part],
                           rr[part], 7.0f)(f, u);
                 }});
    v.push_back(
        {"nature/acid-splash", 48, 48, 8, 60, false, -1, -1, -1, [](Image& f, float t) {
             auto ps = make_particles(33, 10, 3.6f, -kPi / 2);
             for (const Particle& p : ps) {
                 float d = 18 * p.speed * ease_out(t);
                 // The spread is eased while the fall grows with t squared, so droplets arc over
                 // into the puddle painted below.
                 glow_disc(f, 24 + std::cos(p.angle) * d, 28 + std::sin(p.angle) * d + t * t * 12,
                           2.4f * p.size, a(kAcid.mid, 1.0f - t * 0.8f), 0.7f);
             }
             soft_ellipse(f, 24, 32, 12 * ease_out(t), 4 * ease_out(t), a(kAcid.outer, 0.8f * (1.0f - t)));
             for (int i = 0; i < 3; ++i)
                 ellipse_ring(f, 18.0f + i * 6, 30.0f - t * 10, 2.0f, 2.0f, 1.0f, a(kAcid.core, 1.0f - t));
         }});
    v.push_back({"shadow/curse", 48, 64, 12, 70, false, 24, 52, -1, [](Image& f, float t) {
                     float alpha = fade_in(t, 0.2f) * fade_tail(t, 0.6f);
                     for (int i = 0; i < 3; ++i) {
                         for (int k = 0; k < 10; ++k) {
                             // Runs along a strand from foot to tip. Three strands a third of a
                             // turn apart wind upwards, narrowing from radius 12 and reaching full
                             // height at about t = 0.71.
                             float u = k / 10.0f;
                             float h = 44 * clamp01(t * 1.4f) * u;
                             float ang = u * 6.0f + t * 5.0f + i * kTau / 3;
                             glow_disc(f, 24 + std::cos(ang) * (12 - u * 6), 54 - h, 3.2f * (1.0f - u * 0.5f),
                                       a(i == 0 ? kShadow.mid : kShadow.outer, alpha * 0.9f), 0.6f);
                         }
                     }
                     ellipse_ring(f, 24, 54, 14, 5, 2.0f, a(kShadow.mid, alpha));
                     glow_disc(f, 24, 30 - t * 8, 4, a(kShadow.core, alpha), 0.6f);
                 }});
    v.push_back({"shadow/soul-drain", 64, 64, 12, 60, false, -1, -1, -1,
                 converge(Tones{rgb(60, 160, 90), rgb(150, 255, 170), Color{1, 1, 1}}, 28, 34, false)});
    v.push_back(
        {"shadow/void-implosion", 96, 96, 12, 70, false, -1, -1, -1, converge(kShadow, 40, 35, true)});
    v.push_back({"smoke/dash-dust", 48, 32, 8, 60, false, 24, 26, -1, [](Image& f, float t) {
                     for (int i = 0; i < 4; ++i) {
                         // The four puffs are centred on x 24 and drift apart as t grows, with odd
                         // ones sitting 2 pixels higher.
                         float x = 24 + (i - 1.5f) * 7 * (0.6f + t);
                         glow_disc(f, x, 24 - t * 6 - (i % 2) * 2, 5 * (0.6f + t * 0.8f),
                                   a(kDust.core, 0.85f * (1.0f - t)), 0.6f);
                     }
                 }});
    v.push_back({"status/power-up-aura", 48, 64, 8, 80, true, 24, 54, -1, [](Image& f, float t) {
                     ellipse_ring(f, 24, 54, 15, 5, 2.0f, Color{1.0f, 0.8f, 0.3f, 0.9f});
                     for (int i = 0; i < 6; ++i) {
                         // Six streaks share one cycle at offsets of a sixth. Wrapping at 1 makes
                         // the loop seamless, and since alpha is 1 - ph a streak has faded out by
                         // the time it jumps back to the ground.
                         float ph = std::fmod(t + i / 6.0f, 1.0f);
                         float x = 24 + std::cos(i * kTau / 6) * 13;
                         float y = 54 - ph * 40;
                         soft_stroke(f, {x, y + 8}, {x, y}, 3.0f,
                                     Color{1.0f, 0.6f + 0.3f * (i % 2), 0.2f, 1.0f - ph});
                         glow_disc(f, x, y, 1.8f, Color{1.0f, 0.95f, 0.7f, 1.0f - ph}, 0.6f);
                     }
                     glow_disc(f, 24, 40, 14, Color{1.0f, 0.75f, 0.3f, 0.18f}, 0.2f);
                 }});
    v.push_back({"ui/level-up", 64, 96, 14, 70, false, 32, 80, -1, [](Image& f, float t) {
                     pillar(kHoly, 8, 36)(f, t);
                     ellipse_ring(f, 32, 80, 26 * ease_out(t), 9 * ease_out(t), 2.5f, a(kHoly.mid, 1.0f - t));
                     rising_glyphs(f, t, 37, kHoly.core, false);
                 }});
    v.push_back({"wind/wind-blade", 64, 64, 8, 50, false, -1, -1, -1, [](Image& f, float t) {
                     for (int i = 0; i < 2; ++i) {
                         // The second crescent trails the first by 10 pixels and sits 6 lower.
                         float x = 8 + 48 * ease_out(t) - i * 10;
                         soft_arc(f, x - 10, 32 + i * 6 - 3, 14, 3.0f, -0.9f, 0.9f, a(kWind.mid, 1.0f - t));
                         soft_arc(f, x - 11, 32 + i * 6 - 3, 13, 1.2f, -0.7f, 0.7f, a(kWind.core, 1.0f - t));
                     }
                     for (int i = 0; i < 4; ++i) {
                         float y = 18 + i * 9, x = 4 + 50 * t + (i % 2) * 6;
                         soft_stroke(f, {x - 12, y}, {x, y}, 1.2f, a(kWind.outer, 0.8f * (1.0f - t)));
                     }
                 }});
    return v;
}

// ---- the named strip sheets ------------------------------------------------

struct SheetFx {
    const char* name;
    // These sheets carry no pivot or timing, because only their images are written and nothing
    // goes into the index.
    int fw, fh, frames;
    Paint paint;
};

std::vector<SheetFx> sheet_effects() {
    std::vector<SheetFx> v;
    Tones white{Color{0.75f, 0.85f, 1.0f}, Color{0.92f, 0.96f, 1.0f}, Color{1, 1, 1}};
    v.push_back({"cut", 32, 32, 5, slash(white, -2.3f, 2.4f, 11, 5.0f)});
    // white is a local of this function and is captured by value, as the painter runs after the
    // function has returned.
    v.push_back({"circular", 32, 32, 6, [white](Image& f, float t) {
                     float a0 = t * kTau;
                     soft_arc(f, 16, 16, 12, 4.0f, a0, a0 + 4.2f, a(white.mid, 0.9f * fade_tail(t, 0.6f)));
                     soft_arc(f, 16, 16, 11, 1.5f, a0 + 2.0f, a0 + 4.2f, a(white.core, fade_tail(t, 0.6f)));
                 }});
    v.push_back(
        {"claw", 32, 32, 5, [](Image& f, float t) {
             // The three scratches reach full length halfway through and then only fade. A wide
             // coloured stroke lies beneath a thin white one.
             float u = ease_out(clamp01(t / 0.5f));
             float alpha = fade_tail(t, 0.5f);
             for (int i = 0; i < 3; ++i) {
                 float x = 8.0f + i * 6;
                 soft_stroke(f, {x, 4}, {x + 10 * u - 4, 4 + 24 * u}, 2.6f, Color{1.0f, 0.55f, 0.5f, alpha});
                 soft_stroke(f, {x, 4}, {x + 10 * u - 4, 4 + 24 * u}, 1.0f, Color{1, 1, 1, alpha});
             }
         }});
    v.push_back({"explosion", 40, 40, 8, explosion(kFire, 14, 41, true)});
    v.push_back({"ice", 32, 32, 7, [](Image& f, float t) {
                     auto ps = make_particles(42, 7);
                     for (const Particle& p : ps) {
                         float d = 13 * p.speed * ease_out(t);
                         Vec2 c{16 + std::cos(p.angle) * d, 16 + std::sin(p.angle) * d};
                         // Each shard is a 4 pixel stroke lying along its own flight path, with
                         // its tip at the front.
                         soft_stroke(f, {c.x - std::cos(p.angle) * 4, c.y - std::sin(p.angle) * 4}, c, 3.0f,
                                     a(kIce.mid, 1.0f - t * 0.7f));
                     }
                     glow_disc(f, 16, 16, 6 * (1.0f - t), a(kIce.core, 1.0f - t), 0.5f);
                 }});
    v.push_back({"rockspike", 45, 48, 8, [](Image& f, float t) {
                     // Rocks come up by 0.4, stand until 0.75, then sink back. The two factors
                     // multiply, so the switch at 0.75 causes no jump.
                     float rise = ease_out(clamp01(t / 0.4f)) * (t > 0.75f ? fade_tail(t, 0.75f) : 1.0f);
                     // At scale 1 the pen's units are pixels of this cell.
                     Pen p(f, 1.0f);
                     Ramp rock = ramp(rgb(150, 128, 105));
                     static const float xs[4] = {8, 18, 28, 37};
                     static const float hs[4] = {22, 38, 30, 18};
                     for (int i = 0; i < 4; ++i) {
                         float h = hs[i] * rise;
                         if (h < 1) continue;
                         p.shaded_poly({{xs[i] - 6, 46}, {xs[i] + 0.5f, 46 - h}, {xs[i] + 6, 46}}, rock);
                     }
                     // Called before the dust is added, so that the rocks get an outline and the
                     // soft puffs do not.
                     outline(f);
                     for (int i = 0; i < 5; ++i)
                         glow_disc(f, 6.0f + i * 8, 44, 4 * t, a(kDust.core, 0.6f * (1.0f - t)), 0.6f);
                 }});
    v.push_back({"smoke", 32, 32, 6, [](Image& f, float t) {
                     smoke(f, 16, 18, 16, t, 43, Color{0.9f, 0.9f, 0.92f, 0.9f});
                 }});
    v.push_back({"circle", 32, 32, 6, [](Image& f, float t) {
                     ellipse_ring(f, 16, 16, 3 + 12 * ease_out(t), 3 + 12 * ease_out(t),
                                  3.0f * (1.0f - t) + 1, Color{1, 1, 1, 1.0f - t * 0.8f});
                 }});
    v.push_back({"circle_orange", 32, 32, 6, [](Image& f, float t) {
                     ellipse_ring(f, 16, 16, 3 + 12 * ease_out(t), 3 + 12 * ease_out(t),
                                  3.0f * (1.0f - t) + 1, a(kFire.mid, 1.0f - t * 0.8f));
                     ellipse_ring(f, 16, 16, 2 + 9 * ease_out(t), 2 + 9 * ease_out(t), 1.2f,
                                  a(kFire.core, 1.0f - t));
                 }});
    v.push_back(
        {"spark", 30, 35, 6, [](Image& f, float t) {
             star(f, 15, 17, 4 + 11 * ease_out(t), t * 0.8f, a(Color{1.0f, 0.96f, 0.7f}, 1.0f - t * 0.8f));
             sparks(f, 15, 17, make_particles(44, 6), t, 14, Color{1, 1, 1}, kHoly.outer, 1.4f);
         }});
    v.push_back({"spirit", 32, 32, 8, [](Image& f, float t) {
                     float y = 24 - 14 * t;
                     float alpha = fade_in(t, 0.2f) * fade_tail(t, 0.6f);
                     glow_disc(f, 16, y, 7, Color{0.7f, 0.95f, 1.0f, 0.5f * alpha}, 0.3f);
                     soft_ellipse(f, 16, y, 4.5f, 5.0f, Color{0.85f, 1.0f, 1.0f, 0.9f * alpha});
                     for (int k = 1; k < 4; ++k)
                         glow_disc(f, 16 + std::sin(t * 9 + k) * 2, y + k * 3.2f, 3.5f - k * 0.7f,
                                   Color{0.8f, 1.0f, 1.0f, 0.7f * alpha}, 0.6f);
                     // Two dark pixels for eyes, tied to y so they climb with the body.
                     f.set_pixel(14, static_cast<int>(y) - 1, Color{0.1f, 0.2f, 0.3f, alpha});
                     f.set_pixel(17, static_cast<int>(y) - 1, Color{0.1f, 0.2f, 0.3f, alpha});
                 }});
    v.push_back({"proj_fireball", 16, 16, 4, [](Image& f, float t) {
                     float k = t * 3.0f;
                     for (int i = 3; i >= 1; --i)
                         glow_disc(f, 9.0f - i * 2.2f, 8.0f + std::sin(k * 2 + i) * 0.8f, 3.2f - i * 0.6f,
                                   a(kFire.outer, 0.9f - i * 0.2f), 0.6f);
                     // The whole part of k picks the flame pattern. The four frames sample k at
                     // about 0.43, 1.14, 1.86 and 2.57, so the middle two share one and the trail
                     // alone moves between them.
                     fireball(f, 10, 8, 4.6f, 0.0f, 45 + static_cast<uint64_t>(k), kFire.outer, kFire.mid,
                              kFire.core);
                 }});
    v.push_back({"proj_energy", 16, 16, 4, [](Image& f, float t) {
                     float k = t * 3.0f;
                     glow_disc(f, 8, 8, 7, Color{0.85f, 0.92f, 1.0f, 0.45f}, 0.3f);
                     // The ball bulges sideways by half a pixel on the two middle frames, where k
                     // has a whole part of 1.
                     soft_ellipse(f, 8, 8, 3.6f + (static_cast<int>(k) % 2) * 0.5f, 3.6f,
                                  Color{0.92f, 0.96f, 1.0f, 1.0f});
                     f.set_pixel(6, 6, Color::white());
                     for (int i = 0; i < 3; ++i) {
                         float ang = k * 1.4f + i * kTau / 3;
                         f.blend_pixel(static_cast<int>(8 + std::cos(ang) * 6),
                                       static_cast<int>(8 + std::sin(ang) * 6), Color{1, 1, 1, 0.9f});
                     }
                 }});
    return v;
}

// A one-shot effect samples its time so that the first frame already shows
// it and the last is nearly gone; a loop samples one full cycle.
Image fx_strip(int count, int fw, int fh, const Paint& paint, bool loop = false) {
    return strip(
        count, fw, fh,
        [&](Image& f, int i) {
            float n = static_cast<float>(count);
            // With 8 frames a one-shot runs from 0.6 / 8.2 = 0.07 to 7.6 / 8.2 = 0.93, while a
            // loop runs from 0 to 0.875. The loop stops one step short of 1, as that frame would
            // repeat the first.
            paint(f, loop ? static_cast<float>(i) / n : (static_cast<float>(i) + 0.6f) / (n + 0.2f));
            crisp(f);
        },
        false);
}

// ---- ambience and weather ---------------------------------------------------

Image cloud() {
    Image img(96, 56);
    struct Puff {
        float x, y, r;
    };
    static const Puff puffs[] = {{30, 32, 16}, {50, 26, 19}, {70, 32, 15}, {42, 38, 14},
                                 {60, 38, 15}, {20, 38, 10}, {80, 38, 9}};
    TileNoise n(46, 96, 12);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Takes the strongest puff instead of a sum, so overlapping puffs merge into one shape
            // without bright seams.
            float best = 0.0f;
            for (const Puff& p : puffs)
                best = std::max(best, 1.0f - std::hypot(x + 0.5f - p.x, (y + 0.5f - p.y) * 1.2f) / p.r);
            // Added before the cutoff, so the noise eats into the outline as well as the inside.
            best += (n.at(static_cast<float>(x), static_cast<float>(y)) - 0.5f) * 0.25f;
            if (best <= 0.0f) continue;
            // The steep factor makes the cloud solid once best passes about 0.45, leaving only a
            // narrow soft rim.
            img.set_pixel(x, y, Color{1, 1, 1, std::min(1.0f, best * 2.2f)});
        }
    return img;
}

Image ray() {
    Image img(64, 160);
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // a shaft slanting down to the left, brightest at the top
            float cx = 40.0f - y * 0.16f;
            // 0 on the shaft's centre line and 1 at its edge. The half width grows from 9 at the
            // top to about 18.5 at the bottom, so the light fans out.
            float d = std::fabs(x + 0.5f - cx) / (9.0f + y * 0.06f);
            if (d >= 1.0f) continue;
            float along = 1.0f - static_cast<float>(y) / img.height();
            // Three factors: soft sides, a drop to about 0.35 towards the bottom, and a short ramp
            // at the top that starts at 0.2 and is full by row 10, which avoids a hard upper edge.
            float alpha = (1.0f - d * d) * (0.35f + 0.65f * along) * std::min(1.0f, y / 12.0f + 0.2f);
            img.set_pixel(x, y, Color{1, 1, 1, alpha});
        }
    return img;
}

void weather(AssetWriter& out) {
    const std::string dir = "ninja_adventure/weather/";
    out.png(dir + "rain.png",
            strip(
                3, 8, 8,
                [](Image& f, int i) {
                    Color drop{0.85f, 0.92f, 1.0f, 1.0f};
                    int len = 5 + i;
                    // The whole-number division moves the streak one pixel left after every three
                    // rows, and alpha grows towards its lower end. The frames differ only in
                    // length: 5, 6 and 7 pixels.
                    for (int k = 0; k < len; ++k)
                        f.set_pixel(5 - k / 3, k, drop.with_alpha(0.4f + 0.6f * k / len));
                },
                false),
            Review::effect);
    out.png(dir + "snow.png",
            strip(
                7, 8, 8,
                [](Image& f, int i) {
                    Color w{1, 1, 1, 1};
                    Color soft{0.85f, 0.92f, 1.0f, 0.8f};
                    // Seven frames from four flake shapes: frames 4 to 6 repeat the first three,
                    // and the line after the switch tells them apart with one extra pixel at x 1,
                    // 2 or 3.
                    switch (i % 4) {
                        case 0:
                            f.fill_rect(3, 3, 2, 2, w);
                            break;
                        case 1:
                            f.fill_rect(3, 2, 2, 4, soft), f.fill_rect(2, 3, 4, 2, soft),
                                f.fill_rect(3, 3, 2, 2, w);
                            break;
                        case 2:
                            for (int k = 1; k < 7; ++k) f.set_pixel(k, k, soft), f.set_pixel(7 - k, k, soft);
                            f.set_pixel(4, 4, w);
                            break;
                        default:
                            line(f, 4, 1, 4, 7, soft), line(f, 1, 4, 7, 4, soft), f.set_pixel(4, 4, w);
                            break;
                    }
                    if (i >= 4) f.set_pixel(i - 3, 1, soft);
                },
                false),
            Review::effect);
    out.png(dir + "leaf.png",
            strip(6, 8, 8,
                  [](Image& f, int i) {
                      // Turns 30 degrees per frame. The leaf is a diamond that looks the same
                      // after half a turn, so six frames complete its rotation.
                      float ang = i * kPi / 6.0f;
                      Vec2 c{4, 4};
                      Vec2 d{std::cos(ang) * 3.2f, std::sin(ang) * 3.2f};
                      Ramp leaf = ramp(i % 2 == 0 ? rgb(120, 180, 60) : rgb(220, 150, 50));
                      // The side corners use the long axis turned by 90 degrees and halved, so the
                      // leaf keeps its proportions at each angle.
                      polygon(f,
                              {{c.x - d.x, c.y - d.y},
                               {c.x - d.y * 0.5f, c.y + d.x * 0.5f},
                               {c.x + d.x, c.y + d.y},
                               {c.x + d.y * 0.5f, c.y - d.x * 0.5f}},
                              leaf.base);
                      line(f, static_cast<int>(c.x - d.x), static_cast<int>(c.y - d.y),
                           static_cast<int>(c.x + d.x), static_cast<int>(c.y + d.y), leaf.dark);
                  }),
            Review::effect);
    out.png(dir + "fire.png",
            strip(
                8, 8, 8,
                [](Image& f, int i) {
                    // One full sine wave over the eight frames, so the ember pulses without a
                    // seam. k moves between 0.2 and 1, taking the outer radius from 1.2 to 4
                    // pixels.
                    float k = 0.6f + 0.4f * std::sin(i * kPi / 4.0f);
                    glow_disc(f, 4, 4, 3.5f * k + 0.5f, Color{1.0f, 0.55f, 0.2f, 0.8f}, 0.5f);
                    glow_disc(f, 4, 4, 1.8f * k + 0.4f, Color{1.0f, 0.95f, 0.6f, 1.0f}, 0.6f);
                    // Called by hand, since this strip does not go through fx_strip.
                    crisp(f);
                },
                false),
            Review::effect);
}

}  // namespace

// Writes the single images, the weather strips and the named sheets, then the atlas strips. An
// index row is put together right beside its image from the same entry, so sizes and timings in
// both agree.
void write_effect_art(AssetWriter& out) {
    out.png("ninja_adventure/fx/cloud.png", cloud(), Review::effect);
    out.png("ninja_adventure/fx/raylight_big.png", ray(), Review::effect);
    weather(out);
    for (const SheetFx& s : sheet_effects())
        out.png(std::string("ninja_adventure/fx_sheets/") + s.name + ".png",
                fx_strip(s.frames, s.fw, s.fh, s.paint), Review::effect);

    // Created as an object up front, so the result is valid JSON keyed by id even with no effects
    // listed.
    nlohmann::json index = nlohmann::json::object();
    for (const AtlasFx& e : atlas_effects()) {
        std::string png = std::string(e.id) + ".png";
        out.png("third_party/pvfx_foundry/" + png, fx_strip(e.frames, e.fw, e.fh, e.paint, e.loop),
                Review::effect);
        nlohmann::json frames = nlohmann::json::array();
        // A frame is stored as x, y, width, height and milliseconds. All cells share one row, so x
        // is the frame number times the width: frame 2 of a 48 pixel strip starts at 96.
        for (int i = 0; i < e.frames; ++i) frames.push_back({i * e.fw, 0, e.fw, e.fh, e.ms});
        nlohmann::json row = {
            {"png", png},
            {"loop", e.loop},
            {"frames", frames},
            {"pivot", {e.pivot_x < 0 ? e.fw / 2 : e.pivot_x, e.pivot_y < 0 ? e.fh / 2 : e.pivot_y}}};
        // Converts the frame to milliseconds from the start, so meteor-strike gets 6 * 60 = 360.
        // Entries set to -1 leave the key out, and a reader has to allow for that.
        if (e.impact_frame >= 0) row["impact_ms"] = e.impact_frame * e.ms;
        // Ids must be unique: a second entry with the same id would replace the first row here and
        // use the same image path.
        index[e.id] = row;
    }
    out.text("third_party/pvfx_foundry/index.json", index.dump() + "\n");
}

}  // namespace lomavia::art_gen
