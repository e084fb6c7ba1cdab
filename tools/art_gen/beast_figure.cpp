// Four-legged animals: side view with a diagonal gait, front and back views
// with alternating steps.
#include <cmath>

#include "tools/art_gen/figures.hpp"

namespace lomavia::art_gen {

namespace {

constexpr float kTau = 6.2831853f;
// Baseline for the feet in figure units. y grows downwards, so heights are subtracted from it.
constexpr float kGround = 14.6f;

// Places ears around a head centred at hx, hy. Spread and height come from b.head, so a caller
// that enlarges the head must pass a look holding the larger value. The front view gets a pair,
// 0.6 of the radius to either side; the side view gets one, slightly behind the centre. A style
// outside 1 to 4 draws nothing.
void ears(Pen& p, const BeastLook& b, float hx, float hy, float dir, bool front) {
    Ramp fur = ramp(b.mark_limbs ? b.mark : b.fur);
    float r = b.head;
    auto one = [&](float ex) {
        switch (b.ears) {
            case 1:
                p.poly({{ex - 0.9f, hy - r * 0.55f},
                        {ex + 0.2f * dir, hy - r - 1.6f},
                        {ex + 1.1f, hy - r * 0.5f}},
                       fur.base);
                p.dot(ex + 0.05f, hy - r - 0.2f, b.belly.darken(0.2f));
                break;
            case 2:
                p.ball(ex, hy - r * 0.8f, 1.1f, 1.1f, fur);
                break;
            case 3:
                p.poly({{ex - 0.6f, hy - r * 0.5f},
                        {ex - 0.4f, hy - r - 3.0f},
                        {ex + 0.7f, hy - r - 2.8f},
                        {ex + 0.6f, hy - r * 0.5f}},
                       fur.base);
                break;
            // The lower corners lie below hy, so this ear hangs beside the head instead of
            // standing up.
            case 4:
                p.poly({{ex - 0.8f, hy - r * 0.7f},
                        {ex + 0.9f, hy - r * 0.7f},
                        {ex + 0.6f * dir + 0.4f, hy + 0.8f},
                        {ex - 0.2f, hy + 0.4f}},
                       fur.shade);
                break;
            default:
                break;
        }
    };
    if (front) {
        one(hx - r * 0.6f);
        one(hx + r * 0.6f);
    } else {
        one(hx - r * 0.25f * dir);
    }
}

// Draws from the root at x, y towards smaller x, which is backwards in the side view because that
// view looks right. wag shifts points away from the root while the root stays put, so the tail
// swings without coming off the body.
void tail(Pen& p, const BeastLook& b, float x, float y, float wag) {
    Ramp fur = ramp(b.fur);
    switch (b.tail) {
        case 1:
            p.poly({{x + 0.5f, y - 0.4f},
                    {x - 2.6f, y - 2.2f + wag},
                    {x - 3.2f, y + 0.2f + wag},
                    {x - 0.3f, y + 1.0f}},
                   fur.base);
            p.dot(x - 2.7f, y - 1.6f + wag, b.belly);
            break;
        case 2:
            p.limb(x, y, x - 2.4f, y - 1.2f + wag, 0.9f, fur.shade);
            break;
        case 3:
            p.ball(x - 0.4f, y - 0.3f, 1.0f, 0.9f, fur);
            break;
        case 4:
            p.limb(x, y, x - 2.8f, y - 2.2f + wag, 1.5f, fur.base);
            p.dot(x - 1.4f, y - 1.3f + wag * 0.5f, b.mark);
            p.dot(x - 2.6f, y - 2.3f + wag, b.mark);
            break;
        case 5:
            p.limb(x, y, x - 2.2f, y + 0.8f + wag, 0.8f, fur.shade);
            p.ball(x - 2.6f, y + 1.0f + wag, 0.9f, 0.9f, ramp(b.mane_color));
            break;
        // Both limbs share one joint, so the hanging tail bends without a gap. Only that joint
        // moves, by 0.3 of wag.
        case 6:
            p.limb(x, y - 0.4f, x - 1.6f, y + 1.4f + wag * 0.3f, 1.4f, ramp(b.mane_color).base);
            p.limb(x - 1.6f, y + 1.4f + wag * 0.3f, x - 1.9f, y + 4.2f, 1.1f, ramp(b.mane_color).shade);
            break;
        default:
            break;
    }
}

// Paints from back to front: far legs, tail, body with markings, near legs, neck, then head. Later
// shapes cover earlier ones, so moving a call changes what hides what. steps is the length of the
// gait cycle and must not be zero, because the gait angle is divided by it.
void side(Pen& p, const BeastLook& b, int step, int steps) {
    float ph = kTau * static_cast<float>(step) / static_cast<float>(steps);
    float bob = (step % 2 == 1) ? -0.6f : 0.0f;
    Ramp fur = ramp(b.fur);
    // centre the whole animal, tail to snout, in the frame
    float tail_ext = b.tail == 0 ? 0.3f : (b.tail == 3 ? 1.2f : 2.8f);
    float front_ext =
        b.len * (b.neck > 0.0f ? 0.8f : 0.95f) + b.neck * 0.35f + b.head * 0.75f + std::max(b.snout, 0.6f);
    // Half the difference between rear and front reach shifts the body. With len 3.8, tail 4, head
    // 2.7, snout 1.2 and no neck, the reaches are 6.6 and 6.835, so bx is about 7.88.
    float bx = 8.0f + (b.len + tail_ext - front_ext) * 0.5f;
    float by = kGround - b.leg - b.tall * 0.75f + bob;
    float stride = 1.3f;
    // Sine moves the foot fore and aft, and the positive half of the cosine lifts it, so the foot
    // is raised while it swings forward and stays down while it slides back. Its height is
    // measured from the ground, not the body, so the bob leaves planted feet in place.
    auto leg = [&](float hip_x, float offset, bool near_side) {
        float s = std::sin(ph + offset);
        float lift = std::max(0.0f, std::cos(ph + offset)) * 0.9f;
        float fx = hip_x + s * stride;
        float fy = kGround - lift;
        Ramp legs = b.mark_limbs ? ramp(b.mark) : fur;
        Color c = near_side ? legs.base : legs.dark;
        p.limb(hip_x, by + b.tall * 0.3f, fx, fy - 0.4f, b.leg_w, c);
        // Hooves win when both flags are set.
        if (b.hooves)
            p.dot(fx - 0.6f, fy - 0.9f, b.mark, 1.0f);
        else if (b.claws)
            p.dot(fx + 0.2f, fy - 0.9f, b.belly, 1.0f);
    };
    float back = bx - b.len * 0.62f, front = bx + b.len * 0.62f;
    // Offsets half a turn apart make legs move in opposition. The far back leg pairs with the near
    // front one, and the far front with the near back.
    leg(back + 0.6f, 3.14159f, false);
    leg(front + 0.6f, 0.0f, false);
    tail(p, b, bx - b.len + 0.4f, by - b.tall * 0.3f, (step % 2 == 0) ? 0.0f : -0.7f);
    p.ball(bx, by, b.len, b.tall, fur);
    p.oval(bx + 0.4f, by + b.tall * 0.55f, b.len * 0.7f, b.tall * 0.35f, b.belly);
    if (b.marks == 1)
        for (int i = -1; i <= 1; ++i)
            p.limb(bx + i * 1.6f, by - b.tall + 0.3f, bx + i * 1.6f - 0.5f, by + 0.4f, 0.8f, b.mark);
    // Style 2 depends on mark_limbs: without it a patch sits just behind the middle, with it a
    // band as tall as the body covers the front part, in the same colour as the legs.
    if (b.marks == 2 && !b.mark_limbs)
        p.ball(bx - 1.0f, by - 0.4f, b.len * 0.45f, b.tall * 0.7f, ramp(b.mark));
    if (b.marks == 2 && b.mark_limbs)
        p.ball(bx + b.len * 0.35f, by, b.len * 0.35f, b.tall * 1.0f, ramp(b.mark));
    if (b.marks == 4)
        for (int i = -2; i <= 2; ++i)
            p.poly({{bx + i * 1.4f - 0.7f, by - b.tall + 0.5f},
                    {bx + i * 1.4f, by - b.tall - 1.1f},
                    {bx + i * 1.4f + 0.7f, by - b.tall + 0.5f}},
                   b.mark);
    if (b.marks == 5)
        for (int i = 0; i < 3; ++i) p.dot(bx - 2.0f + i * 1.8f, by - 0.8f + (i % 2), b.mark);
    leg(back, 0.0f, true);
    leg(front, 3.14159f, true);
    float hx = bx + b.len * 0.95f, hy = by - b.tall * 0.8f;
    // A neck replaces the head position set above, so everything drawn later follows the raised
    // head. The second limb uses the mane colour whether or not b.mane is set.
    if (b.neck > 0.0f) {
        hx = bx + b.len * 0.8f + b.neck * 0.35f;
        hy = by - b.tall * 0.6f - b.neck;
        p.limb(bx + b.len * 0.55f, by - b.tall * 0.2f, hx - 0.4f, hy + 0.6f, b.tall * 1.25f, fur.base);
        p.limb(bx + b.len * 0.4f, by - b.tall * 0.7f, hx - 1.3f, hy - 0.4f, 1.2f, ramp(b.mane_color).base);
    }
    if (b.horns)
        p.limb(hx - 0.5f, hy - b.head + 0.4f, hx - 1.8f, hy - b.head - 1.6f, 0.9f, rgb(236, 226, 200));
    if (b.mane && b.neck <= 0.0f) {
        // a mane framing the head, shaggy at the back
        Ramp mr = ramp(b.mane_color);
        p.ball(hx - 0.9f, hy + 0.4f, b.head + 1.3f, b.head + 1.2f, mr);
        p.poly({{hx - b.head - 2.0f, hy + 1.0f},
                {hx - b.head - 2.6f, hy + 2.6f},
                {hx - 0.4f, hy + b.head + 1.2f}},
               mr.shade);
    }
    // The ears come before the head so that it hides their bases. The dark oval between them is
    // centred further back, which leaves a rim mostly behind the head.
    ears(p, b, hx - 0.6f, hy, 1.0f, false);
    p.oval(hx - 0.5f, hy + 0.3f, b.head + 0.6f, b.head * 0.92f + 0.4f, fur.dark);
    p.ball(hx, hy, b.head, b.head * 0.92f, fur);
    if (b.snout > 0.1f) {
        p.ball(hx + b.head * 0.75f, hy + 0.6f, b.snout, b.head * 0.55f, ramp(b.belly));
        p.dot(hx + b.head * 0.75f + b.snout - 0.8f, hy + 0.05f, b.nose);
        if (b.tusks)
            p.limb(hx + b.head * 0.6f, hy + 1.2f, hx + b.head * 0.9f + 0.3f, hy - 0.4f, 0.8f,
                   rgb(245, 240, 225));
    }
    if (b.marks == 3) p.oval(hx + 0.5f, hy - 0.3f, 1.6f, 0.8f, b.mark);
    p.dot(hx + 0.4f, hy - 0.9f, b.glowing_eyes ? rgb(255, 70, 50) : b.eye);
}

// Draws the animal head-on, or from behind when facing_down is false. Step 1 lifts one leg and
// step 3 the other, the same odd steps that raise the body, so this view relies on steps numbered
// 0 to 3.
void front(Pen& p, const BeastLook& b, int step, bool facing_down) {
    Ramp fur = ramp(b.fur);
    float bob = (step % 2 == 1) ? -0.6f : 0.0f;
    float cx = 7.5f;
    // End-on, the larger of length and height sets the body radius, up to 5.6: len 3.8 and tall
    // 2.5 give max(4.56, 4.25) = 4.56.
    float body_r = std::min(std::max(b.len * 1.2f, b.tall * 1.7f), 5.6f);
    float by = kGround - b.leg * 0.7f - body_r * 0.7f + bob;
    float lift_l = step == 1 ? 1.0f : 0.0f, lift_r = step == 3 ? 1.0f : 0.0f;
    float legx = body_r * 0.6f;
    // ears() reads the head size from the look, so a copy carries the enlarged head. A head of 2.7
    // becomes 4.32; above about 3.06 the cap of 4.9 applies.
    BeastLook big = b;
    big.head = std::min(b.head * 1.6f, 4.9f);
    if (!facing_down) tail(p, b, cx + 0.4f, by - body_r * 0.6f, 0.0f);
    Color leg_c = b.mark_limbs ? b.mark : fur.shade;
    p.limb(cx - legx, by, cx - legx, kGround - 0.5f - lift_l, b.leg_w * 1.25f, leg_c);
    p.limb(cx + legx, by, cx + legx, kGround - 0.5f - lift_r, b.leg_w * 1.25f, leg_c);
    p.ball(cx, by, body_r, std::max(b.tall * 0.85f, body_r * 0.72f), fur);
    if (facing_down) p.oval(cx, by + 0.4f, body_r * 0.5f, b.tall * 0.7f, b.belly);
    if (!facing_down && b.tail != 0) tail(p, b, cx + 0.8f, by - 0.2f, 0.3f);
    if (b.marks == 4)
        for (int i = -1; i <= 1; ++i)
            p.poly({{cx + i * 1.6f - 0.7f, by - b.tall + 0.2f},
                    {cx + i * 1.6f, by - b.tall - 1.3f},
                    {cx + i * 1.6f + 0.7f, by - b.tall + 0.2f}},
                   b.mark);
    float hy = by - b.tall * 0.45f - big.head * 0.25f - b.neck * 0.5f;
    if (!facing_down) hy -= 0.6f;
    if (b.mane) p.ball(cx, hy + 0.3f, big.head + 1.2f, big.head + 1.0f, ramp(b.mane_color));
    ears(p, big, cx, hy, 1.0f, true);
    if (b.horns) {
        p.limb(cx - big.head * 0.6f, hy - big.head * 0.6f, cx - big.head - 0.8f, hy - big.head - 1.5f, 0.9f,
               rgb(236, 226, 200));
        p.limb(cx + big.head * 0.6f, hy - big.head * 0.6f, cx + big.head + 0.8f, hy - big.head - 1.5f, 0.9f,
               rgb(236, 226, 200));
    }
    // a dark rim parts the head from the body of the same fur
    p.oval(cx, hy + 0.4f, big.head * 1.05f + 0.7f, big.head * 0.95f + 0.5f, fur.dark);
    p.ball(cx, hy, big.head * 1.05f, big.head * 0.95f, fur);
    // From behind there is no face, so a light patch finishes the head and the face markings,
    // snout and eyes are skipped.
    if (!facing_down) {
        p.oval(cx, hy - 0.6f, big.head * 0.5f, big.head * 0.3f, fur.light);
        return;
    }
    if (b.marks == 3) p.oval(cx, hy - 0.2f, big.head * 0.85f, 0.9f, b.mark);
    if (b.marks == 2) {
        p.oval(cx - big.head * 0.45f, hy - 0.3f, 1.4f, 1.2f, b.mark);
        p.oval(cx + big.head * 0.45f, hy - 0.3f, 1.4f, 1.2f, b.mark);
    }
    if (b.snout > 0.1f) {
        p.oval(cx, hy + big.head * 0.45f, big.head * 0.5f, big.head * 0.38f, b.belly);
        p.dot(cx - 0.5f, hy + big.head * 0.25f, b.nose);
        if (b.tusks) {
            p.dot(cx - big.head * 0.55f, hy + big.head * 0.45f, rgb(245, 240, 225));
            p.dot(cx + big.head * 0.55f - 1.0f, hy + big.head * 0.45f, rgb(245, 240, 225));
        }
    }
    // Glowing eyes take priority; otherwise style 2 gets white eyes on its patches.
    Color eye = b.glowing_eyes ? rgb(255, 70, 50) : (b.marks == 2 ? Color{1, 1, 1} : b.eye);
    p.dot(cx - big.head * 0.45f, hy - 0.7f, eye);
    p.dot(cx + big.head * 0.45f - 0.6f, hy - 0.7f, eye);
    if (b.marks == 1)
        for (int i = -1; i <= 1; i += 2)
            p.limb(cx + i * 1.2f, hy - big.head + 0.2f, cx + i * 0.8f, hy - big.head + 1.4f, 0.7f, b.mark);
}

}  // namespace

// Any facing other than down or up gets the side view, which looks right and is not mirrored here.
// Only that view uses steps.
void draw_beast(Pen& p, const BeastLook& look, Facing f, int step, int steps) {
    switch (f) {
        case Facing::down:
            front(p, look, step, true);
            break;
        case Facing::up:
            front(p, look, step, false);
            break;
        default:
            side(p, look, step, steps);
            break;
    }
}

}  // namespace lomavia::art_gen
