// Blobs, birds and the monsters with their own body plans.
#include <algorithm>
#include <cmath>

#include "tools/art_gen/figures.hpp"

namespace lomavia::art_gen {

namespace {

// Baseline the feet rest on, in pen units. y grows downward, so heights below are written as
// kGround minus something, and a hop or hover that lifts a figure makes y smaller.
constexpr float kGround = 14.6f;
const Color kWhite{1.0f, 1.0f, 1.0f};
const Color kInk{0.1f, 0.08f, 0.12f};

// Draws a pair of eyes centred gap units either side of cx; the 0.5 taken off is half of an eye's
// width of 1. Looking sideways slides both by 1.2: with cx 7.5, gap 1.2 and Facing::right the
// boxes start at 7.0 and 9.4.
void two_eyes(Pen& p, float cx, float y, float gap, Facing f, Color c, bool shine = true) {
    float shift = f == Facing::right ? 1.2f : (f == Facing::left ? -1.2f : 0.0f);
    // A figure seen from behind has no face, so callers can pass their facing through without
    // testing for it first.
    if (f == Facing::up) return;
    p.box(cx - gap - 0.5f + shift, y, 1.0f, 1.6f, c);
    p.box(cx + gap - 0.5f + shift, y, 1.0f, 1.6f, c);
    // The highlight is half a unit wide, so it is left out at small scales where it would not fill
    // a pixel.
    if (shine && p.scale() >= 2.0f) {
        p.dot(cx - gap - 0.5f + shift, y, kWhite, 0.5f);
        p.dot(cx + gap - 0.5f + shift, y, kWhite, 0.5f);
    }
}

}  // namespace

// Picks one of four hop poses by step and builds the jelly from its base line upwards, so squash
// and lift both move the face and crown with the body. At step 2 and width 1 the radii are 4.3 and
// 5.3, base is 14.6 - 2.6 = 12.0 and cy is 6.7. The translucent body goes down first; gloss, crown
// and eyes are painted over it.
void draw_blob(Pen& p, const BlobLook& b, Facing f, int step, float width) {
    // squash, rise, top of the hop, land
    static const float rx[4] = {5.6f, 4.7f, 4.3f, 6.2f};
    // Height works against width: the products with rx stay between about 22.8 and 24.1, so the
    // blob seems to keep its volume while it squashes and stretches. Change the two tables
    // together.
    static const float ry[4] = {4.3f, 5.0f, 5.3f, 3.7f};
    // The lift is not scaled by width, so a large blob hops exactly as high as a small one.
    static const float lift[4] = {0.0f, 1.2f, 2.6f, 0.0f};
    // step indexes the tables through this remainder and must not be negative, since a negative
    // remainder would read before their start.
    int s = step % 4;
    float w = rx[s] * width, h = ry[s] * width;
    float cx = 7.5f, base = kGround - lift[s];
    float cy = base - h;
    Ramp body = ramp(b.body);
    // Body tones take the look's alpha. The light tone gets 0.1 more so highlights read through
    // the jelly, and the cap keeps an opaque blob from going above 1.
    Ramp see = {body.dark.with_alpha(b.alpha), body.shade.with_alpha(b.alpha), body.base.with_alpha(b.alpha),
                body.light.with_alpha(std::min(1.0f, b.alpha + 0.1f))};
    // a dome: round top, flattened bottom
    p.ball(cx, cy + h * 0.25f, w, h * 0.9f, see);
    // Centre and radius are chosen so that this oval ends exactly on base, which gives the dome
    // its flat foot; the dark box then marks the contact edge.
    p.oval(cx, base - h * 0.35f, w * 0.92f, h * 0.35f, see.shade);
    p.box(cx - w * 0.85f, base - 0.9f, w * 1.7f, 0.9f, see.dark);
    // gloss and bubbles inside the jelly
    p.oval(cx - w * 0.45f, cy - h * 0.05f, w * 0.22f, h * 0.16f, kWhite.with_alpha(0.9f));
    p.dot(cx + w * 0.35f, base - h * 0.5f, see.light, 0.8f);
    if (b.crown) {
        Color gold{1.0f, 0.82f, 0.25f};
        // Tied to the current height, so the crown rides down with a squash. Its lower rim sits
        // inside the dome, while its points have fixed sizes that ignore width.
        float top = cy - h * 0.55f;
        p.poly({{cx - 2.2f, top + 1.2f},
                {cx - 2.2f, top - 1.2f},
                {cx - 1.0f, top},
                {cx, top - 1.6f},
                {cx + 1.0f, top},
                {cx + 2.2f, top - 1.2f},
                {cx + 2.2f, top + 1.2f}},
               gold);
        p.dot(cx - 0.3f, top - 0.3f, rgb(220, 50, 70));
    }
    // The eye gap is taken from the squashed width, so the eyes spread on landing and draw
    // together at the top of the hop.
    two_eyes(p, cx, cy + h * 0.1f, w * 0.32f, f, b.eye);
    if (b.mouth && f == Facing::down) p.box(cx - 1.0f, cy + h * 0.55f, 2.0f, 0.6f, b.eye);
}

// Front and back views are built symmetrically about cx and return early; the other facings share
// one profile that looks right, and nothing in here mirrors it for left. The size k scales most of
// the body, but a few small parts such as leg thickness keep fixed measures.
void draw_bird(Pen& p, const BirdLook& b, Facing f, int step) {
    Ramp body = ramp(b.body), wing = ramp(b.wing);
    float k = b.size;
    bool up_beat = b.flying && (step % 2 == 0);
    // A flyer floats 2 units up and rises 1 more on even steps, the same steps on which up_beat
    // raises the wings. With size 1 its centre is at 7.4 on even steps and 8.4 on odd ones.
    float hover = b.flying ? (step % 2 == 0 ? -1.0f : 0.0f) - 2.0f : 0.0f;
    float cx = 7.5f, cy = kGround - 4.2f * k + hover;
    // A walking bird bobs by half a unit instead, on odd steps.
    if (!b.flying) cy += (step % 2 == 1) ? -0.5f : 0.0f;
    if (f == Facing::down || f == Facing::up) {
        // Height of the wing's outer corner: well above the body on the up beat, just below its
        // centre otherwise. The wing roots stay put, so only the tips seem to beat.
        float wy = up_beat ? cy - 3.0f * k : cy + 0.5f;
        p.poly({{cx - 2.5f * k, cy - 0.5f},
                {cx - 6.8f * k, wy},
                {cx - 5.5f * k, wy + 2.2f * k},
                {cx - 2.5f * k, cy + 2.0f * k}},
               wing.shade);
        p.poly({{cx + 2.5f * k, cy - 0.5f},
                {cx + 6.8f * k, wy},
                {cx + 5.5f * k, wy + 2.2f * k},
                {cx + 2.5f * k, cy + 2.0f * k}},
               wing.shade);
        // Painted after both wings so that the round body hides their inner edges.
        p.ball(cx, cy, 3.6f * k, 4.0f * k, body);
        if (f == Facing::down) {
            p.oval(cx, cy + 1.3f * k, 2.2f * k, 2.4f * k, b.belly);
            for (int i = -1; i <= 1; i += 2)
                p.dot(cx + i * 1.2f * k - 0.5f, cy + 1.4f * k, b.belly.darken(0.25f));
            if (b.owl) {
                // Rings first, then pupils, or the rings would cover them. The two triangles that
                // follow are ear tufts.
                p.oval(cx - 1.5f * k, cy - 1.4f * k, 1.4f * k, 1.4f * k, b.eye_ring);
                p.oval(cx + 1.5f * k, cy - 1.4f * k, 1.4f * k, 1.4f * k, b.eye_ring);
                p.dot(cx - 1.6f * k, cy - 1.8f * k, kInk);
                p.dot(cx + 1.0f * k, cy - 1.8f * k, kInk);
                p.poly({{cx - 3.0f * k, cy - 3.0f * k},
                        {cx - 2.6f * k, cy - 5.4f * k},
                        {cx - 1.2f * k, cy - 3.6f * k}},
                       body.base);
                p.poly({{cx + 3.0f * k, cy - 3.0f * k},
                        {cx + 2.6f * k, cy - 5.4f * k},
                        {cx + 1.2f * k, cy - 3.6f * k}},
                       body.base);
            } else {
                p.dot(cx - 1.7f * k, cy - 1.6f * k, kInk);
                p.dot(cx + 1.0f * k, cy - 1.6f * k, kInk);
            }
            p.poly({{cx - 0.8f, cy - 0.8f * k}, {cx + 0.8f, cy - 0.8f * k}, {cx, cy + 0.6f * k}}, b.beak);
            // The comb's position follows the size but its radii do not, so it stays the same lump
            // on small and large birds.
            if (b.comb) p.ball(cx, cy - 4.2f * k, 1.2f, 1.0f, ramp(rgb(220, 50, 50)));
        } else {
            p.oval(cx, cy - 1.0f * k, 2.6f * k, 1.2f * k, body.light);
            p.poly({{cx - 1.4f * k, cy + 3.0f * k}, {cx + 1.4f * k, cy + 3.0f * k}, {cx, cy + 5.0f * k}},
                   wing.dark);
            // The tufts show from behind too. These points repeat the front view's, so a change to
            // one must be made in both or the owl's outline jumps as it turns.
            if (b.owl) {
                p.poly({{cx - 3.0f * k, cy - 3.0f * k},
                        {cx - 2.6f * k, cy - 5.4f * k},
                        {cx - 1.2f * k, cy - 3.6f * k}},
                       body.base);
                p.poly({{cx + 3.0f * k, cy - 3.0f * k},
                        {cx + 2.6f * k, cy - 5.4f * k},
                        {cx + 1.2f * k, cy - 3.6f * k}},
                       body.base);
            }
        }
        // Legs run from the moving body to a fixed foot line, so the walking bob stretches them
        // and the feet stay on the ground. Flyers have none.
        if (!b.flying) {
            p.limb(cx - 1.2f, cy + 3.6f * k, cx - 1.2f, kGround - 0.3f, 0.8f, b.beak.darken(0.2f));
            p.limb(cx + 1.2f, cy + 3.6f * k, cx + 1.2f, kGround - 0.3f, 0.8f, b.beak.darken(0.2f));
        }
        return;
    }
    // side view facing right
    p.poly({{cx - 3.0f * k, cy}, {cx - 6.5f * k, cy - 1.0f * k}, {cx - 5.8f * k, cy + 1.8f * k}}, wing.dark);
    // The tail was drawn just before, which lets the body cover its root; the near wing and the
    // head come later and lie on top.
    p.ball(cx, cy, 4.0f * k, 3.4f * k, body);
    p.oval(cx + 1.0f * k, cy + 1.2f * k, 2.4f * k, 1.8f * k, b.belly);
    // In profile the near wing folds down over the flank or swings up past the back, depending on
    // the beat.
    float wy = up_beat ? cy - 4.2f * k : cy + 0.8f * k;
    p.poly({{cx - 2.2f * k, cy - 0.8f * k},
            {cx + 1.2f * k, cy - 0.8f * k},
            {cx - 1.5f * k, wy},
            {cx - 4.0f * k, wy + 0.6f * k}},
           wing.base);
    float hx = cx + 2.8f * k, hy = cy - 2.6f * k;
    p.ball(hx, hy, 2.3f * k, 2.2f * k, body);
    if (b.owl) {
        p.oval(hx + 0.8f * k, hy, 1.2f * k, 1.2f * k, b.eye_ring);
        p.poly(
            {{hx - 1.2f * k, hy - 1.6f * k}, {hx - 1.0f * k, hy - 3.6f * k}, {hx + 0.2f * k, hy - 2.0f * k}},
            body.base);
    }
    p.dot(hx + 0.8f * k, hy - 0.6f * k, kInk);
    p.poly({{hx + 2.0f * k, hy - 0.4f * k}, {hx + 3.6f * k, hy + 0.4f * k}, {hx + 2.0f * k, hy + 1.0f * k}},
           b.beak);
    if (b.comb) p.ball(hx, hy - 2.4f * k, 1.3f, 1.0f, ramp(rgb(220, 50, 50)));
    if (!b.flying) {
        // Moves the two feet in opposite directions. With cx 7.5 they land at 7.8 and 7.7 on even
        // steps, legs passing, and at 6.2 and 9.3 on odd steps, a full stride.
        float s = (step % 2 == 0) ? 0.8f : -0.8f;
        p.limb(cx - 0.5f, cy + 3.0f * k, cx - 0.5f + s, kGround - 0.3f, 0.8f, b.beak.darken(0.2f));
        p.limb(cx + 1.0f, cy + 3.0f * k, cx + 1.0f - s, kGround - 0.3f, 0.8f, b.beak.darken(0.2f));
    }
}

// Stacks feet, stem, cap and spots from the ground up, each covering the top of the one before.
// Stem, cap and face share bob, while the feet move on their own.
void draw_mushroom(Pen& p, Color cap, Color spots, Facing f, int step, bool big) {
    // The bob works for any step by parity, but the feet below compare step with 1 and 3 directly,
    // so they only walk when step stays within 0 to 3.
    float bob = (step % 2 == 1) ? -1.0f : 0.0f;
    float k = big ? 1.1f : 1.0f;
    float cx = 7.5f;
    bool side = f == Facing::left || f == Facing::right;
    Ramp stem = ramp(rgb(240, 226, 196)), foot = ramp(rgb(150, 100, 70));
    // little feet stepping in turn (front and back ones from the side)
    float fl = step == 1 ? -1.0f : 0.0f, fr = step == 3 ? -1.0f : 0.0f;
    if (side) {
        // From the side the feet slide instead of lifting. Around cx 7.5 they stand at 6.3 and 8.7
        // at rest, spread to 5.1 and 9.9 on step 1, and meet at 7.5 on step 3.
        float sw = step == 1 ? 1.2f : (step == 3 ? -1.2f : 0.0f);
        p.ball(cx - 1.2f - sw, kGround - 0.9f, 1.5f, 1.0f, foot);
        p.ball(cx + 1.2f + sw, kGround - 0.9f, 1.5f, 1.0f, foot);
    } else {
        p.ball(cx - 2.0f, kGround - 0.9f + fl, 1.5f, 1.0f, foot);
        p.ball(cx + 2.0f, kGround - 0.9f + fr, 1.5f, 1.0f, foot);
    }
    p.ball(cx, kGround - 3.7f + bob, 3.1f * k, 3.1f, stem);
    // The cap's height above ground scales with k along with its radii, so the big one sits
    // higher: 6.0 for the normal size against about 5.1.
    float cap_y = kGround - 8.6f * k + bob;
    Ramp c = ramp(cap);
    p.ball(cx, cap_y, 6.4f * k, 3.7f * k, c);
    p.box(cx - 5.6f * k, cap_y + 2.2f * k, 11.2f * k, 1.0f, c.dark);
    Color spot = spots;
    p.oval(cx - 3.0f * k, cap_y - 0.6f * k, 1.3f, 1.0f, spot);
    p.oval(cx + 2.4f * k, cap_y - 1.6f * k, 1.1f, 0.9f, spot);
    p.oval(cx + 4.0f * k, cap_y + 0.8f, 0.9f, 0.8f, spot);
    p.oval(cx - 0.4f, cap_y - 2.4f * k, 0.9f, 0.7f, spot);
    if (f == Facing::up) return;
    float ex = side ? 1.3f : 0.0f;
    float ey = kGround - 4.6f + bob;
    // Two eyes in either view: the box at +0.8 is common to both, and its partner goes to -1.8
    // from the front or, with the sideways shift, to -0.8 from the side, which bunches them
    // towards the leading edge.
    if (!side) p.box(cx - 1.8f, ey, 1.0f, 1.6f, kInk);
    p.box(cx + 0.8f + ex, ey, 1.0f, 1.6f, kInk);
    if (side) p.box(cx - 0.8f + ex, ey, 1.0f, 1.6f, kInk);
    // The big one gets a single bar over both eyes as a brow.
    if (big) p.box(cx - 2.0f + ex, ey - 0.8f, 4.0f, 0.6f, kInk);
    p.dot(cx - 2.6f + ex, ey + 1.6f, rgb(240, 150, 150));
}

// Two separate poses: a coiled snake with raised head for front and back, and a wave crawling to
// the right for the sides.
void draw_snake(Pen& p, Color body, Color belly, Facing f, int step) {
    Ramp r = ramp(body);
    float sw = (step % 2 == 0) ? 1.0f : -1.0f;
    if (f == Facing::down || f == Facing::up) {
        // coiled with the head raised
        p.ball(7.5f, kGround - 1.8f, 5.4f, 2.0f, r);
        // The lowest coil stays still while this one and the head shift with sw, so the snake
        // sways from a planted base.
        p.ball(7.5f + sw * 0.6f, kGround - 3.4f, 3.8f, 1.6f, r);
        p.limb(7.5f, kGround - 4.0f, 7.5f + sw * 0.5f, kGround - 8.0f, 2.6f, r.base);
        p.ball(7.5f + sw * 0.5f, kGround - 9.0f, 2.6f, 2.1f, r);
        if (f == Facing::down) {
            p.oval(7.5f, kGround - 6.0f, 0.9f, 1.6f, belly);
            p.dot(6.2f + sw * 0.5f, kGround - 9.8f, rgb(255, 220, 60));
            p.dot(8.2f + sw * 0.5f, kGround - 9.8f, rgb(255, 220, 60));
            p.limb(7.5f + sw * 0.5f, kGround - 7.6f, 7.5f + sw * 0.5f, kGround - 6.6f, 0.6f,
                   rgb(220, 40, 60));
        } else {
            for (int i = 0; i < 3; ++i) p.dot(6.5f + i, kGround - 2.8f + (i % 2), r.dark);
        }
        return;
    }
    // slithering S to the right
    float y = kGround - 2.0f;
    for (int i = 0; i < 5; ++i) {
        float x = 2.5f + i * 2.0f;
        // Neighbouring segments are 1.4 radians apart and a step advances the wave by 1.57, a
        // quarter turn, so four steps bring the body back to its first pose.
        float wave = std::sin(i * 1.4f + step * 1.57f) * 1.1f;
        p.ball(x, y + wave, 1.7f, 1.5f, r);
    }
    // The head keeps its place while the body waves behind it, and is large enough to overlap the
    // last segment at x 10.5.
    p.ball(12.6f, y - 2.2f, 2.4f, 1.9f, r);
    p.oval(12.6f, y - 1.4f, 1.5f, 0.6f, belly);
    p.dot(13.2f, y - 3.0f, rgb(255, 220, 60));
    if (step % 2 == 0) p.limb(14.6f, y - 1.8f, 15.6f, y - 1.4f, 0.6f, rgb(220, 40, 60));
    // Back marks use the same sine as the segments so that they ride up and down with them; alter
    // the wave in both places.
    for (int i = 0; i < 4; ++i)
        p.dot(3.0f + i * 2.0f, y - 1.0f + std::sin(i * 1.4f + step * 1.57f) * 1.1f, r.dark);
}

void draw_larva(Pen& p, Color body, Color stripe, Facing f, int step) {
    Ramp r = ramp(body);
    float squish = (step % 2 == 0) ? 0.0f : 0.7f;
    if (f == Facing::down || f == Facing::up) {
        // Counts down so that the farthest, highest segment is painted first and nearer ones
        // overlap it.
        for (int i = 2; i >= 0; --i) {
            float y = kGround - 2.0f - i * (2.6f - squish * 0.5f);
            p.ball(7.5f, y, 3.6f - i * 0.3f, 2.2f, r);
            p.box(5.5f, y - 0.2f, 4.0f, 0.7f, stripe);
        }
        if (f == Facing::down) {
            // On squished steps the segments close up by 0.35 apiece, which lowers the top one by
            // 0.7; the head drops by the same amount and stays attached.
            float hy = kGround - 8.2f + squish;
            p.ball(7.5f, hy, 3.0f, 2.5f, r);
            two_eyes(p, 7.5f, hy - 0.6f, 1.2f, f, kInk);
            p.limb(6.0f, hy - 2.2f, 5.0f, hy - 3.8f, 0.6f, kInk);
            p.limb(9.0f, hy - 2.2f, 10.0f, hy - 3.8f, 0.6f, kInk);
        }
        return;
    }
    for (int i = 0; i < 4; ++i) {
        float x = 3.0f + i * (2.4f + squish * 0.3f);
        // The lift is multiplied by squish, so on even steps the larva lies flat. On odd steps
        // squish is 0.7 and segments 1 and 3 rise by 0.63, forming the crawling hump.
        float y = kGround - 2.2f - ((i + step) % 2 == 0 ? 0.6f : 0.0f) * squish * 1.5f;
        p.ball(x, y, 2.0f, 2.2f, r);
        p.limb(x, y - 1.8f, x, y + 1.6f, 0.6f, stripe);
    }
    p.ball(12.8f, kGround - 3.0f, 2.5f, 2.5f, r);
    p.dot(13.8f, kGround - 3.8f, kInk);
    p.limb(12.6f, kGround - 5.0f, 13.8f, kGround - 6.8f, 0.6f, kInk);
}

// Only stretch moves: in profile the front end reaches 1 unit forward, from the front the eye
// stalks spread, and the back view looks the same on all steps.
void draw_snail(Pen& p, Color shell, Color body, Facing f, int step) {
    Ramp s = ramp(shell), b = ramp(body);
    float stretch = (step % 2 == 0) ? 0.0f : 1.0f;
    if (f == Facing::down || f == Facing::up) {
        p.ball(7.5f, kGround - 1.6f, 5.0f, 1.6f, b);
        p.ball(7.5f, kGround - 5.2f, 4.6f, 4.2f, s);
        p.limb(7.5f, kGround - 8.2f, 7.5f, kGround - 5.6f, 0.7f, s.dark);
        p.oval(7.5f, kGround - 5.0f, 2.2f, 2.0f, s.shade);
        p.oval(7.5f, kGround - 5.0f, 1.0f, 1.0f, s.light);
        if (f == Facing::down) {
            p.limb(5.5f, kGround - 2.0f, 4.4f - stretch * 0.4f, kGround - 4.8f, 0.8f, b.base);
            p.limb(9.5f, kGround - 2.0f, 10.6f + stretch * 0.4f, kGround - 4.8f, 0.8f, b.base);
            p.dot(3.8f - stretch * 0.4f, kGround - 5.6f, kInk);
            p.dot(10.4f + stretch * 0.4f, kGround - 5.6f, kInk);
        }
        return;
    }
    // Tail end and shell keep their x while the two front corners take stretch, as do the stalks
    // and eye below; leave it out of one and the head comes apart.
    p.poly({{1.5f, kGround - 0.2f},
            {13.0f + stretch, kGround - 0.2f},
            {13.6f + stretch, kGround - 2.6f},
            {3.0f, kGround - 2.4f}},
           b.base);
    p.box(1.5f, kGround - 1.0f, 12.0f + stretch, 0.8f, b.shade);
    p.limb(12.6f + stretch, kGround - 2.2f, 13.4f + stretch, kGround - 5.6f, 0.8f, b.base);
    p.limb(11.4f + stretch, kGround - 2.2f, 11.6f + stretch, kGround - 4.8f, 0.7f, b.shade);
    p.dot(13.2f + stretch, kGround - 6.2f, kInk);
    p.ball(6.6f, kGround - 5.4f, 4.6f, 4.2f, s);
    p.oval(6.6f, kGround - 5.4f, 2.4f, 2.2f, s.shade);
    p.oval(6.4f, kGround - 5.6f, 1.1f, 1.0f, s.light);
}

void draw_spider(Pen& p, Color body, Color mark, Facing f, int step) {
    Ramp r = ramp(body);
    float cx = 7.5f, cy = kGround - 5.0f;
    bool side = f == Facing::left || f == Facing::right;
    bool front = f == Facing::down;
    // Head and abdomen swap order by view: facing down the head is at 11.2 below the abdomen at
    // 8.4, facing up it is at 7.2 above 10.4.
    float head_y = front ? cy + 1.6f : cy - 2.4f;
    float abd_y = front ? cy - 1.2f : cy + 0.8f;
    // eight jointed legs, alternate pairs lifted
    for (int i = 0; i < 4; ++i) {
        // Legs with an even i + step are raised, so the lifted pairs change over with each step.
        float lift = ((i + step) % 2 == 0) ? 1.0f : 0.0f;
        float spread = (i - 1.5f) * 1.7f;
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            // In profile the two sides would coincide, so only one leg per pair is drawn, four in
            // all.
            if (side && sgn < 0) continue;
            float hx = side ? cx - 1.5f + i * 1.1f : cx + sgn * 1.6f;
            float hy = side ? cy : cy + spread * 0.5f;
            float kx = side ? hx + (i - 1.5f) * 1.6f : cx + sgn * (4.6f + std::fabs(spread) * 0.2f);
            float ky = hy - 2.2f - lift;
            float fx = side ? kx + (i - 1.5f) * 0.8f : kx + sgn * 1.6f;
            // A lifted leg raises its knee by 1 and its foot by 0.8. From front or back the spread
            // also staggers the feet in depth, setting the rear pairs higher on the image.
            float fy = kGround - 0.4f - lift * 0.8f + (side ? 0.0f : spread * 0.35f);
            p.limb(hx, hy, kx, ky, 0.9f, r.shade);
            p.limb(kx, ky, fx, fy, 0.9f, r.shade);
        }
    }
    if (side) {
        p.ball(cx - 2.0f, cy - 0.6f, 3.4f, 2.8f, r);
        p.poly(
            {{cx - 3.2f, cy - 1.6f}, {cx - 2.0f, cy - 2.8f}, {cx - 0.8f, cy - 1.6f}, {cx - 2.0f, cy - 0.2f}},
            mark);
        p.ball(cx + 2.4f, cy + 0.2f, 2.2f, 1.9f, r);
        p.dot(cx + 3.4f, cy - 0.6f, rgb(255, 60, 60));
        p.limb(cx + 4.0f, cy + 1.2f, cx + 4.8f, cy + 2.2f, 0.6f, kInk);
        return;
    }
    p.ball(cx, abd_y, 3.6f, 3.0f, r);
    p.poly({{cx - 1.2f, abd_y - 1.2f}, {cx, abd_y - 2.2f}, {cx + 1.2f, abd_y - 1.2f}, {cx, abd_y + 0.6f}},
           mark);
    p.ball(cx, head_y, 2.3f, 1.9f, r);
    // The red eyes and fangs belong to the front view only; from behind the head stays plain.
    if (front) {
        p.dot(cx - 1.4f, head_y - 0.6f, rgb(255, 60, 60));
        p.dot(cx + 0.4f, head_y - 0.6f, rgb(255, 60, 60));
        p.dot(cx - 0.5f, head_y - 1.2f, rgb(255, 60, 60));
        p.limb(cx - 0.8f, head_y + 1.6f, cx - 1.2f, head_y + 2.6f, 0.6f, kInk);
        p.limb(cx + 0.8f, head_y + 1.6f, cx + 1.2f, head_y + 2.6f, 0.6f, kInk);
    }
}

// Hovers on steps 1 and 2 of four, while the tail sways by parity, so the two motions do not run
// in lockstep.
void draw_spirit(Pen& p, Color body, Facing f, int step, float size) {
    float k = size;
    float hover = (step % 4 == 1 || step % 4 == 2) ? -1.0f : 0.0f;
    float cx = 7.5f, cy = kGround - 7.5f * k + hover;
    Ramp r = ramp(body);
    Ramp see = {r.dark.with_alpha(0.85f), r.shade.with_alpha(0.85f), r.base.with_alpha(0.85f), r.light};
    // The halo stops growing at radius 7, reached at size 1.25, so large spirits do not glow
    // further than that.
    p.glow(cx, cy + 1.0f, std::min(7.0f, 5.6f * k), body.lighten(0.3f).with_alpha(0.3f));
    float sway = (step % 2 == 0) ? 1.0f : -1.0f;
    // Drawn before the round body, which hides the top edge. The sway is not scaled by size, so
    // small spirits swing proportionally more.
    p.poly({{cx - 3.6f * k, cy + 0.5f},
            {cx + 3.6f * k, cy + 0.5f},
            {cx + sway * 1.5f + 1.0f, cy + 6.5f * k},
            {cx + sway * 2.5f, cy + 6.0f * k}},
           see.shade);
    p.ball(cx, cy, 4.2f * k, 4.0f * k, see);
    p.oval(cx - 1.6f * k, cy - 1.8f * k, 1.2f * k, 0.8f * k, Color{1, 1, 1, 0.9f});
    // ice crystals orbiting
    float a = step * 1.5708f;
    // The dot moves a quarter turn per step around a flat 6 by 2 ellipse, so it is back where it
    // began after four steps.
    p.dot(cx + std::cos(a) * 6.0f * k, cy + std::sin(a) * 2.0f * k, rgb(235, 250, 255));
    two_eyes(p, cx, cy - 0.4f, 1.5f * k, f, rgb(20, 40, 90));
    if (f == Facing::down) p.oval(cx, cy + 2.0f * k, 0.8f * k, 0.6f * k, rgb(20, 40, 90));
}

// Placed around y 7 rather than kGround because it hangs in the air. Wings up and body up fall on
// the same even steps.
void draw_eye_bat(Pen& p, Facing f, int step) {
    float flap = (step % 2 == 0) ? -2.5f : 1.0f;
    float hover = (step % 2 == 0) ? -1.0f : 0.0f;
    float cx = 7.5f, cy = 7.0f + hover;
    Ramp wing = ramp(rgb(120, 40, 90)), ball = ramp(rgb(235, 225, 230));
    // The tip takes the whole flap and the lower corner 0.3 of it, so the wing bends instead of
    // turning as a stiff plate.
    p.poly({{cx - 3.0f, cy - 0.5f},
            {cx - 7.4f, cy - 2.0f + flap},
            {cx - 6.6f, cy + 1.2f + flap * 0.3f},
            {cx - 5.0f, cy + 0.6f},
            {cx - 4.0f, cy + 2.2f}},
           wing.base);
    p.poly({{cx + 3.0f, cy - 0.5f},
            {cx + 7.4f, cy - 2.0f + flap},
            {cx + 6.6f, cy + 1.2f + flap * 0.3f},
            {cx + 5.0f, cy + 0.6f},
            {cx + 4.0f, cy + 2.2f}},
           wing.base);
    p.ball(cx, cy, 4.4f, 4.3f, ball);
    // veins
    p.limb(cx + 2.8f, cy + 2.8f, cx + 1.6f, cy + 1.4f, 0.6f, rgb(210, 70, 80));
    p.limb(cx - 3.0f, cy + 2.4f, cx - 1.8f, cy + 1.6f, 0.6f, rgb(210, 70, 80));
    // From behind there is only a plain patch, with no iris or pupil.
    if (f == Facing::up) {
        p.oval(cx, cy, 2.0f, 1.6f, wing.shade);
        return;
    }
    float ex = f == Facing::right ? 1.6f : (f == Facing::left ? -1.6f : 0.0f);
    p.ball(cx + ex, cy, 2.4f, 2.4f, ramp(rgb(210, 40, 50)));
    p.oval(cx + ex + 0.2f, cy + 0.1f, 1.1f, 1.4f, kInk);
    p.dot(cx + ex - 1.0f, cy - 1.2f, kWhite);
}

// Layers three tongues from the outside in, each smaller and paler, then a core ball and a face.
// The tip leans to alternate sides by step and stretches on one step in four: at size 1 it reaches
// y 1.6 on step 0 and 0.4 on step 1.
void draw_flame(Pen& p, Color hot, Color core, Facing f, int step, float size) {
    float k = size;
    float cx = 7.5f, base = kGround - 0.5f;
    float flick = (step % 2 == 0) ? 1.0f : -1.0f;
    float tall = (step % 4 == 1) ? 1.2f : 0.0f;
    Ramp r = ramp(hot);
    p.glow(cx, base - 5.0f * k, 7.5f * k, hot.with_alpha(0.35f));
    p.poly({{cx - 5.0f * k, base - 2.5f * k},
            {cx - 3.8f * k, base - 8.5f * k},
            {cx - 1.8f * k, base - 6.5f * k},
            {cx + flick * 0.8f, base - (12.5f + tall) * k},
            {cx + 2.2f * k, base - 7.0f * k},
            {cx + 4.2f * k, base - 9.0f * k},
            {cx + 5.0f * k, base - 2.5f * k},
            {cx + 3.0f * k, base},
            {cx - 3.0f * k, base}},
           r.base);
    // This middle layer leans 0.8, 0.6 and 0.4 along with its neighbours from outer to inner,
    // which bends the flame smoothly and keeps the inner tips inside the outer one.
    Color mid = hot.lerp(core, 0.45f);
    p.poly({{cx - 4.0f * k, base - 2.4f * k},
            {cx - 2.6f * k, base - 6.8f * k},
            {cx - 1.0f * k, base - 5.6f * k},
            {cx + flick * 0.6f, base - (10.2f + tall) * k},
            {cx + 2.0f * k, base - 6.0f * k},
            {cx + 3.2f * k, base - 7.2f * k},
            {cx + 4.0f * k, base - 2.4f * k},
            {cx + 2.4f * k, base - 0.4f * k},
            {cx - 2.4f * k, base - 0.4f * k}},
           mid);
    p.poly({{cx - 3.2f * k, base - 2.2f * k},
            {cx - 1.2f * k, base - 6.2f * k},
            {cx + flick * 0.4f, base - (8.5f + tall) * k},
            {cx + 1.6f * k, base - 5.5f * k},
            {cx + 3.2f * k, base - 2.2f * k},
            {cx + 2.0f * k, base - 0.6f * k},
            {cx - 2.0f * k, base - 0.6f * k}},
           r.light);
    p.ball(cx, base - 2.6f * k, 2.4f * k, 2.0f * k, ramp(core));
    if (f == Facing::up) return;
    float ex = f == Facing::right ? 1.2f : (f == Facing::left ? -1.2f : 0.0f);
    p.box(cx - 2.0f * k + ex, base - 4.8f * k, 1.0f * k, 1.8f * k, kInk);
    p.box(cx + 1.0f * k + ex, base - 4.8f * k, 1.0f * k, 1.8f * k, kInk);
    if (f == Facing::down) p.box(cx - 1.0f * k, base - 2.4f * k, 2.0f * k, 0.8f * k, r.dark);
}

// The mound is fixed and painted first; the body bobs in front of it, 1 unit higher on odd steps.
void draw_mole(Pen& p, Facing f, int step) {
    Ramp fur = ramp(rgb(120, 88, 70)), rock = ramp(rgb(140, 130, 120));
    float dig = (step % 2 == 0) ? 0.0f : -1.0f;
    float cx = 7.5f;
    // the mound it pops out of
    p.ball(cx, kGround - 1.6f, 6.4f, 2.2f, ramp(rgb(150, 112, 78)));
    p.dot(cx - 4.0f, kGround - 2.6f, rock.light);
    p.dot(cx + 3.4f, kGround - 2.2f, rock.base);
    float by = kGround - 5.2f + dig;
    if (f == Facing::left || f == Facing::right) {
        p.ball(cx - 0.5f, by, 3.8f, 3.6f, fur);
        p.ball(cx + 3.0f, by + 0.6f, 1.6f, 1.2f, ramp(rgb(240, 150, 160)));
        p.dot(cx + 1.2f, by - 1.4f, kInk);
        p.limb(cx + 1.0f, by + 2.4f, cx + 3.6f, by + 3.2f + dig, 1.2f, rgb(240, 225, 200));
        return;
    }
    p.ball(cx, by, 4.0f, 3.8f, fur);
    if (f == Facing::up) return;
    p.oval(cx, by + 1.2f, 2.4f, 2.2f, fur.light);
    p.ball(cx, by + 0.6f, 1.3f, 1.0f, ramp(rgb(240, 150, 160)));
    p.dot(cx - 2.2f, by - 1.6f, kInk);
    p.dot(cx + 1.4f, by - 1.6f, kInk);
    p.limb(cx - 3.4f, by + 2.4f, cx - 4.8f, by + 3.2f + dig, 1.2f, rgb(240, 225, 200));
    // The right paw uses the opposite sign of dig, so on odd steps one paw goes up as the other
    // goes down, while on even steps they are level.
    p.limb(cx + 3.4f, by + 2.4f, cx + 4.8f, by + 3.2f - dig, 1.2f, rgb(240, 225, 200));
}

void draw_butterfly(Pen& p, Color wing, Color spot, int step) {
    // Wing spread over one beat: open, half, nearly shut, half. It scales horizontal reach only,
    // and the fixed 0.5 added below keeps a sliver of wing visible when shut.
    static const float open[4] = {1.0f, 0.6f, 0.2f, 0.6f};
    float o = open[step % 4];
    float cx = 7.5f, cy = 8.0f;
    Ramp w = ramp(wing);
    p.poly({{cx, cy - 0.5f}, {cx - 5.5f * o - 0.5f, cy - 4.5f}, {cx - 6.0f * o - 0.5f, cy - 0.5f}}, w.base);
    p.poly({{cx, cy - 0.5f}, {cx + 5.5f * o + 0.5f, cy - 4.5f}, {cx + 6.0f * o + 0.5f, cy - 0.5f}}, w.base);
    p.poly({{cx, cy}, {cx - 4.0f * o - 0.5f, cy + 3.5f}, {cx - 1.0f, cy + 3.8f}}, w.shade);
    p.poly({{cx, cy}, {cx + 4.0f * o + 0.5f, cy + 3.5f}, {cx + 1.0f, cy + 3.8f}}, w.shade);
    // Spots are dropped in the nearly shut pose, where the wing is too narrow to hold them.
    if (o > 0.5f) {
        p.dot(cx - 3.6f * o - 0.5f, cy - 2.4f, spot);
        p.dot(cx + 3.6f * o - 0.5f, cy - 2.4f, spot);
    }
    p.limb(cx, cy - 2.0f, cx, cy + 3.0f, 1.0f, kInk);
    p.limb(cx, cy - 2.0f, cx - 1.5f, cy - 4.5f, 0.5f, kInk);
    p.limb(cx, cy - 2.0f, cx + 1.5f, cy - 4.5f, 0.5f, kInk);
}

// Alternates a crouch and a leap, always looking right. The leap raises the body by 2 units times
// size.
void draw_frog(Pen& p, Color body, Color belly, int step, float size) {
    float k = size;
    bool hop = step % 2 == 1;
    float lift = hop ? 2.0f * k : 0.0f;
    Ramp r = ramp(body);
    float cx = 7.5f, cy = kGround - 3.2f * k - lift;
    // In the leap the hind leg trails as a stretched limb; in the crouch it is a folded haunch
    // resting on the ground.
    if (hop)
        p.limb(cx - 2.0f * k, cy + 1.0f * k, cx - 5.6f * k, cy + 3.2f * k, 1.4f * k, r.shade);
    else
        p.ball(cx - 2.6f * k, kGround - 1.6f * k, 2.4f * k, 1.6f * k, r);
    p.ball(cx, cy, 4.6f * k, 3.0f * k, r);
    p.oval(cx + 1.0f * k, cy + 1.3f * k, 2.8f * k, 1.3f * k, belly);
    // The foreleg's foot rises only half as far as the body and reaches further forward, so the
    // leg lengthens in the leap.
    p.limb(cx + 2.6f * k, cy + 1.6f * k, cx + 3.6f * k + (hop ? 1.0f * k : 0.0f),
           kGround - 0.4f - lift * 0.5f, 1.0f * k, r.base);
    // Both eye bumps are drawn, but only this nearer one gets a pupil below.
    p.ball(cx + 2.4f * k, cy - 2.6f * k, 1.5f * k, 1.4f * k, r);
    p.ball(cx - 0.2f * k, cy - 2.6f * k, 1.4f * k, 1.3f * k, r);
    p.dot(cx + 2.6f * k, cy - 3.0f * k, kInk, k);
    p.limb(cx + 2.0f * k, cy - 0.2f * k, cx + 4.4f * k, cy - 0.6f * k, 0.6f * k, r.dark);
}

}  // namespace lomavia::art_gen
