// Chibi people: a big head over a small body, four walk steps and an attack
// pose per facing, and a matching head-and-shoulders portrait.
#include <cmath>

#include "tools/art_gen/figures.hpp"

namespace lomavia::art_gen {

namespace {

// The y of the soles, in figure units with y growing downwards. Feet are placed from this line and
// not from the body, so they stay down while the body bobs.
constexpr float kGround = 14.6f;
const Color kInk{0.1f, 0.08f, 0.12f};
const Color kWhite{1.0f, 1.0f, 1.0f};
const Color kSteel{0.72f, 0.76f, 0.82f};
const Color kWood{0.55f, 0.38f, 0.22f};

// Centre and radii of the skull. Hair, hat and face are placed relative to it, which lets the same
// code serve the walking figure (3.9 x 3.6) and the larger portrait head (5.0 x 4.8).
struct Head {
    float cx, cy, rx, ry;
};

// Called by head() after the hair and before the eyes, so a hat may cover hair while the face
// still lands on top. Parts within a hat are also painted back to front. Hat::none falls to the
// default case and draws nothing.
void hat(Pen& p, const HumanLook& l, const Head& h, Facing f) {
    Ramp c = ramp(l.hat_color);
    float top = h.cy - h.ry;
    bool side = f == Facing::left || f == Facing::right;
    switch (l.hat) {
        case Hat::straw:
            p.oval(h.cx, top + 1.6f, h.rx + 2.2f, 1.3f, c.shade);
            p.ball(h.cx, top + 0.6f, h.rx * 0.7f, 1.6f, c);
            p.box(h.cx - h.rx * 0.7f, top + 1.0f, h.rx * 1.4f, 0.6f, rgb(190, 60, 50));
            break;
        case Hat::helmet:
            // The dome and rim are steel whatever hat_color says; that colour shows in the knob on
            // top.
            p.ball(h.cx, h.cy - h.ry * 0.48f, h.rx + 0.5f, h.ry * 0.62f, ramp(kSteel));
            p.box(h.cx - h.rx - 0.4f, h.cy - h.ry * 0.12f, h.rx * 2.0f + 0.8f, 0.9f, ramp(kSteel).shade);
            if (f == Facing::down)
                p.box(h.cx - 0.4f, h.cy - h.ry * 0.12f, 0.8f, h.ry * 0.45f, ramp(kSteel).dark);
            p.ball(h.cx, top - 0.4f, 0.9f, 1.1f, ramp(l.hat_color));
            break;
        case Hat::kabuto:
            p.ball(h.cx, h.cy - h.ry * 0.5f, h.rx + 0.6f, h.ry * 0.6f, c);
            p.box(h.cx - h.rx - 1.2f, h.cy - h.ry * 0.1f - 0.5f, h.rx * 2.0f + 2.4f, 1.0f, c.dark);
            p.poly({{h.cx - 0.6f, top + 0.8f},
                    {h.cx - 3.2f, top - 2.4f},
                    {h.cx - 2.0f, top - 2.6f},
                    {h.cx, top}},
                   rgb(240, 200, 80));
            p.poly({{h.cx + 0.6f, top + 0.8f},
                    {h.cx + 3.2f, top - 2.4f},
                    {h.cx + 2.0f, top - 2.6f},
                    {h.cx, top}},
                   rgb(240, 200, 80));
            break;
        case Hat::hood:
            // The hood is larger than the skull and hides it completely, so the face is painted
            // again as a smaller skin ball. From behind there is no face to restore. In side view
            // the opening shifts towards +x, the way side figures look.
            p.ball(h.cx, h.cy - 0.4f, h.rx + 0.9f, h.ry + 0.6f, c);
            if (f == Facing::down) p.ball(h.cx, h.cy + 0.8f, h.rx * 0.78f, h.ry * 0.7f, ramp(l.skin));
            if (side) p.ball(h.cx + 1.6f, h.cy + 0.8f, h.rx * 0.55f, h.ry * 0.66f, ramp(l.skin));
            break;
        case Hat::turban:
            p.ball(h.cx, h.cy - h.ry * 0.58f, h.rx + 0.8f, h.ry * 0.64f, c);
            p.limb(h.cx - h.rx, h.cy - h.ry * 0.5f, h.cx + h.rx, h.cy - h.ry * 0.9f, 0.8f, c.shade);
            p.dot(h.cx - 0.5f, h.cy - h.ry * 0.75f, rgb(60, 180, 120));
            break;
        case Hat::fur_hood:
            p.ball(h.cx, h.cy, h.rx + 1.2f, h.ry + 1.0f, c);
            if (f == Facing::down) p.ball(h.cx, h.cy + 0.7f, h.rx * 0.75f, h.ry * 0.68f, ramp(l.skin));
            if (side) p.ball(h.cx + 1.5f, h.cy + 0.7f, h.rx * 0.55f, h.ry * 0.62f, ramp(l.skin));
            break;
        case Hat::feathers:
            for (int i = -2; i <= 2; ++i) {
                // For negative i the remainder is 0 or -1, so comparing with 0 still alternates
                // the colours: red at -2, 0 and 2, yellow at -1 and 1.
                Color fc = (i % 2 == 0) ? rgb(230, 70, 60) : rgb(250, 210, 80);
                // Feet are 1.2 apart and tips 2.0 apart, so the feathers fan out. The middle tip
                // reaches 2.6 above the head and the outer ones 1.4.
                p.limb(h.cx + i * 1.2f, top + 1.2f, h.cx + i * 2.0f, top - 2.6f + std::abs(i) * 0.6f, 1.0f,
                       fc);
            }
            p.box(h.cx - h.rx, top + 1.0f, h.rx * 2.0f, 1.0f, rgb(140, 80, 40));
            break;
        case Hat::wizard:
            p.oval(h.cx, top + 1.4f, h.rx + 1.6f, 1.0f, c.shade);
            p.poly({{h.cx - h.rx * 0.8f, top + 1.2f},
                    {h.cx + 1.5f, top - 5.0f},
                    {h.cx + h.rx * 0.8f, top + 1.2f}},
                   c.base);
            p.dot(h.cx - 0.2f, top - 1.5f, rgb(250, 220, 90));
            break;
        case Hat::bandana:
            p.ball(h.cx, h.cy - h.ry * 0.5f, h.rx + 0.2f, h.ry * 0.6f, c);
            if (f == Facing::up || f == Facing::left)
                p.limb(h.cx + h.rx * 0.2f, h.cy - 1.0f, h.cx + h.rx + 1.4f, h.cy + 1.0f, 0.8f, c.shade);
            break;
        case Hat::crown:
            p.poly({{h.cx - 2.4f, top + 1.0f},
                    {h.cx - 2.4f, top - 1.6f},
                    {h.cx - 1.2f, top - 0.4f},
                    {h.cx, top - 2.0f},
                    {h.cx + 1.2f, top - 0.4f},
                    {h.cx + 2.4f, top - 1.6f},
                    {h.cx + 2.4f, top + 1.0f}},
                   rgb(250, 205, 70));
            p.dot(h.cx - 0.4f, top - 0.2f, rgb(210, 40, 60));
            break;
        case Hat::plate:
            p.oval(h.cx, top + 0.6f, h.rx * 0.7f, 1.0f, rgb(210, 230, 200));
            p.oval(h.cx, top + 0.6f, h.rx * 0.45f, 0.6f, rgb(150, 200, 220));
            break;
        default:
            break;
    }
}

// Must run before the skull is painted, which then covers the inner edge of these boxes. It looks
// at the hair style alone, so long hair also hangs out from under a hood, although head() skips
// the rest of the hair there. In front view the strands end 2.1 units below the chin.
void hair_back(Pen& p, const HumanLook& l, const Head& h, Facing f) {
    Ramp hr = ramp(l.hair);
    if (l.hair_style == Hair::long_cut || l.hair_style == Hair::braid) {
        if (f == Facing::down) {
            p.box(h.cx - h.rx - 0.3f, h.cy - 0.5f, 1.6f, h.ry + 2.6f, hr.shade);
            p.box(h.cx + h.rx - 1.3f, h.cy - 0.5f, 1.6f, h.ry + 2.6f, hr.shade);
        } else if (f == Facing::up) {
            p.box(h.cx - h.rx + 0.3f, h.cy, h.rx * 2.0f - 0.6f, h.ry + 2.8f, hr.base);
        } else {
            p.box(h.cx - h.rx - 0.2f, h.cy - 0.5f, h.rx * 0.7f, h.ry + 2.4f, hr.shade);
        }
    }
}

// Skin is shaded gently: a full core shadow reads as dirt on a face.
Ramp skin_ramp(Color c) {
    Ramp r = ramp(c);
    // The tones move up one place: the ramp's shade becomes the darkest tone, and the new shade
    // lies 55% of the way from the old one to the base. Base and light are unchanged, so hands
    // painted with a plain ramp's base still match the face.
    return {r.shade, r.shade.lerp(r.base, 0.55f), r.base, r.light};
}

// Paints from back to front: rear hair, horn and ears, skull, hair, hat, then the features. Moving
// a step changes what covers what. Skeletons and one-eyed figures return early, so muzzle, beak,
// long nose and beard never appear on them.
void head(Pen& p, const HumanLook& l, const Head& h, Facing f) {
    Ramp skin = skin_ramp(l.skin), hr = ramp(l.hair);
    bool side = f == Facing::left || f == Facing::right;
    hair_back(p, l, h, f);
    // The horn's foot lies 1.0 inside the skull's outline and is covered when the skull is painted
    // next, which makes it look rooted. Hair or a hat can cover more of it.
    if (l.horn)
        p.poly({{h.cx - 1.1f, h.cy - h.ry + 1.0f},
                {h.cx + (side ? -0.6f : 0.0f), h.cy - h.ry - 1.6f},
                {h.cx + 1.1f, h.cy - h.ry + 1.0f}},
               rgb(235, 225, 200));
    if (l.tail && f != Facing::up) {
        // a monkey's round ears stick out at the sides of the head
        Ramp fur = ramp(l.hair);
        for (int sgn = -1; sgn <= 1; sgn += 2) {
            // In side view ex does not depend on sgn, so a second pass would paint the same ear
            // again.
            if (side && sgn > 0) continue;
            float ex = side ? h.cx - h.rx * 0.2f : h.cx + sgn * h.rx * 0.95f;
            p.ball(ex, h.cy + h.ry * 0.1f, h.rx * 0.32f, h.ry * 0.34f, fur);
            p.oval(ex, h.cy + h.ry * 0.12f, h.rx * 0.16f, h.ry * 0.18f, l.skin);
        }
    }
    p.ball(h.cx, h.cy, h.rx, h.ry, skin);
    // Both hoods repaint the whole head, so hair under them would be wasted, and the spikes or bun
    // could poke out above.
    bool hooded = l.hat == Hat::hood || l.hat == Hat::fur_hood;
    if (l.hair_style != Hair::bald && !hooded && !l.bones) {
        if (f == Facing::up) {
            // Slightly larger than the skull, so from behind hair replaces nearly all of the skin.
            p.ball(h.cx, h.cy - 0.2f, h.rx + 0.2f, h.ry + 0.1f, hr);
        } else if (side) {
            // the back of the head and a cap over the brow; the face looks right
            p.ball(h.cx - h.rx * 0.42f, h.cy - h.ry * 0.1f, h.rx * 0.66f, h.ry * 0.92f, hr);
            p.ball(h.cx - h.rx * 0.08f, h.cy - h.ry * 0.55f, h.rx * 0.98f, h.ry * 0.48f, hr);
        } else {
            p.ball(h.cx, h.cy - h.ry * 0.5f, h.rx + 0.2f, h.ry * 0.54f, hr);
            // side locks frame the face; a fringe breaks the line over the brow
            p.box(h.cx - h.rx - 0.1f, h.cy - h.ry * 0.4f, 1.2f, h.ry * 0.7f, hr.shade);
            p.box(h.cx + h.rx - 1.1f, h.cy - h.ry * 0.4f, 1.2f, h.ry * 0.7f, hr.shade);
            p.poly({{h.cx - h.rx * 0.7f, h.cy - h.ry * 0.2f},
                    {h.cx - h.rx * 0.05f, h.cy - h.ry * 0.2f},
                    {h.cx - h.rx * 0.45f, h.cy + h.ry * 0.08f}},
                   hr.base);
        }
        if (l.hair_style == Hair::spiky)
            for (int i = -1; i <= 1; ++i)
                p.poly({{h.cx + i * 2.0f - 1.0f, h.cy - h.ry + 0.8f},
                        {h.cx + i * 2.4f, h.cy - h.ry - 1.8f},
                        {h.cx + i * 2.0f + 1.0f, h.cy - h.ry + 0.8f}},
                       hr.base);
        if (l.hair_style == Hair::bun)
            p.ball(h.cx - (side ? 1.6f : 0.0f), h.cy - h.ry - 0.4f, 1.6f, 1.4f, hr);
        if (l.hair_style == Hair::braid && f != Facing::down)
            p.limb(h.cx, h.cy + h.ry, h.cx + (side ? -2.0f : 0.0f), h.cy + h.ry + 3.5f, 1.2f, hr.dark);
    }
    hat(p, l, h, f);
    // Seen from behind, the head is finished once the hat is on; everything below belongs to the
    // face.
    if (f == Facing::up) return;
    // Side views push the features towards +x by half the head radius, 1.95 for the walking head.
    // Front views keep them centred.
    float ex = side ? h.rx * 0.5f : 0.0f;
    float ey = h.cy + h.ry * 0.2f;
    if (l.bones) {
        Color hole{0.12f, 0.08f, 0.14f};
        p.box(h.cx - 2.2f + ex, ey - 0.6f, 1.6f, 1.6f, hole);
        // The second socket is on the far side of the skull in side view, so it is left out.
        if (!side) p.box(h.cx + 0.6f, ey - 0.6f, 1.6f, 1.6f, hole);
        p.box(h.cx - 1.0f + ex, ey + 1.6f, 2.0f, 0.6f, hole);
        return;
    }
    if (l.one_eye) {
        float x = h.cx + ex * 0.6f;
        p.ball(x, ey - 0.2f, 1.9f, 1.7f, ramp(kWhite));
        // The pupil moves further in the looking direction than the eyeball: with ex = 1.95 the
        // eyeball shifts by 1.17 and the pupil by another 0.49.
        p.oval(x + ex * 0.25f, ey - 0.1f, 1.0f, 1.1f, l.eye);
        p.dot(x + ex * 0.25f - 0.3f, ey - 0.4f, kInk, 0.6f);
        p.limb(x - 2.0f, ey - 2.1f, x + 2.0f, ey - 1.7f, 0.7f, ramp(l.skin).dark);
        // The mouth and its teeth are fractions of a unit, too small to read on a walking sprite,
        // so they need a pen scale of 2 or more.
        if (p.scale() >= 2.0f) {
            p.box(x - 1.4f + ex * 0.3f, ey + 2.1f, 2.8f, 0.7f, kInk);
            p.dot(x - 1.0f + ex * 0.3f, ey + 2.1f, kWhite, 0.35f);
            p.dot(x + 0.7f + ex * 0.3f, ey + 2.1f, kWhite, 0.35f);
        }
        return;
    }
    if (side) {
        p.box(h.cx + ex, ey - 0.5f, 1.0f, 1.6f, l.eye);
        p.dot(h.cx + h.rx - 0.2f, ey + 0.8f, skin.base);
    } else {
        p.box(h.cx - h.rx * 0.45f, ey - 0.5f, 1.0f, 1.6f, l.eye);
        p.box(h.cx + h.rx * 0.45f - 1.0f + 0.2f, ey - 0.5f, 1.0f, 1.6f, l.eye);
    }
    // The tail flag controls more than the tail: it also adds the ears above and this muzzle,
    // while draw_human paints the tail itself.
    if (l.tail) {
        // the pale muzzle under the eyes
        float mx = side ? h.cx + h.rx * 0.55f : h.cx;
        p.oval(mx, ey + h.ry * 0.42f, h.rx * (side ? 0.35f : 0.5f), h.ry * 0.28f, l.skin.lighten(0.35f));
    }
    if (l.beak) {
        float bx = side ? h.cx + h.rx - 0.6f : h.cx;
        // In side view the tip reaches 2.4 beyond bx, out past the head's outline; in front view
        // the beak is a symmetric triangle pointing down.
        p.poly({{bx - 1.2f, ey + 1.0f}, {bx + (side ? 2.4f : 1.2f), ey + 1.4f}, {bx, ey + 2.6f}},
               rgb(245, 200, 70));
    }
    if (l.long_nose) {
        float bx = side ? h.cx + h.rx - 0.8f : h.cx;
        if (side)
            p.limb(bx, ey + 0.8f, bx + 3.0f, ey + 0.4f, 1.2f, l.skin.darken(0.1f));
        else
            p.ball(bx, ey + 1.4f, 0.9f, 1.4f, ramp(l.skin.darken(0.1f)));
    }
    // Comes last so that it lies over the chin. Since draw_human paints the torso before the head,
    // the tip also hangs over the chest.
    if (l.beard) {
        Ramp b = ramp(l.beard_color);
        if (side)
            p.poly({{h.cx, h.cy + h.ry * 0.4f},
                    {h.cx + h.rx, h.cy + h.ry * 0.5f},
                    {h.cx + h.rx * 0.4f, h.cy + h.ry + 2.2f}},
                   b.base);
        else
            p.poly({{h.cx - h.rx * 0.75f, h.cy + h.ry * 0.5f},
                    {h.cx + h.rx * 0.75f, h.cy + h.ry * 0.5f},
                    {h.cx, h.cy + h.ry + 2.4f}},
                   b.base);
    }
}

// Draws the weapon as held in an attack. The pairs (-dy, dx) and (dy, -dx) are the two directions
// across it, used for guards, blade width and bow arms. Lengths are multiples of (dx, dy), so the
// direction should be about one unit long or the weapon changes size.
void weapon(Pen& p, Weapon w, float hx, float hy, float dx, float dy) {
    // (dx, dy): the direction the weapon points from the hand.
    float len = 5.0f;
    float ex = hx + dx * len, ey = hy + dy * len;
    switch (w) {
        case Weapon::staff:
            // The shaft also runs 2 units behind the hand, so the staff is gripped part way along
            // instead of at its end.
            p.limb(hx - dx * 2.0f, hy - dy * 2.0f, ex, ey, 1.0f, kWood);
            p.ball(ex, ey, 1.4f, 1.4f, ramp(rgb(120, 200, 255)));
            break;
        case Weapon::hammer:
            p.limb(hx, hy, hx + dx * 4.0f, hy + dy * 4.0f, 0.9f, kWood);
            p.ball(hx + dx * 4.5f, hy + dy * 4.5f, 1.8f, 1.8f, ramp(rgb(120, 120, 130)));
            break;
        case Weapon::sword:
        case Weapon::katana:
            // The blade starts one unit ahead of the hand, leaving room for the guard, and ends 6
            // units out. Sword and katana differ in blade width alone.
            p.limb(hx + dx, hy + dy, ex + dx, ey + dy, w == Weapon::katana ? 0.9f : 1.2f, kSteel);
            p.limb(hx - dy * 1.2f, hy + dx * 1.2f, hx + dy * 1.2f, hy - dx * 1.2f, 0.9f, rgb(230, 190, 70));
            break;
        case Weapon::spear:
            p.limb(hx - dx * 3.0f, hy - dy * 3.0f, ex + dx, ey + dy, 0.8f, kWood);
            // The shaft ends 6 units out, while the head spans 5 to 7.4, so the steel overlaps the
            // wood and no gap can show.
            p.poly({{ex + dx * 2.4f, ey + dy * 2.4f},
                    {ex - dy * 0.9f, ey + dx * 0.9f},
                    {ex + dy * 0.9f, ey - dx * 0.9f}},
                   kSteel);
            break;
        case Weapon::club:
            p.limb(hx, hy, ex, ey, 1.6f, kWood);
            p.ball(ex, ey, 1.8f, 1.8f, ramp(kWood));
            break;
        case Weapon::bow:
            // Two limbs meet 1.6 ahead of the hand and the string joins their outer ends, passing
            // through the hand.
            p.limb(hx - dy * 3.0f, hy + dx * 3.0f, hx + dx * 1.6f, hy + dy * 1.6f, 0.8f, kWood);
            p.limb(hx + dx * 1.6f, hy + dy * 1.6f, hx + dy * 3.0f, hy - dx * 3.0f, 0.8f, kWood);
            p.limb(hx - dy * 3.0f, hy + dx * 3.0f, hx + dy * 3.0f, hy - dx * 3.0f, 0.4f, kWhite);
            break;
        case Weapon::fan:
            p.poly({{hx, hy},
                    {hx + dx * 4.0f - dy * 2.5f, hy + dy * 4.0f + dx * 2.5f},
                    {hx + dx * 4.0f + dy * 2.5f, hy + dy * 4.0f - dx * 2.5f}},
                   rgb(230, 70, 70));
            break;
        case Weapon::book:
            p.box(hx - 1.4f + dx * 1.5f, hy - 1.0f + dy * 1.5f, 2.8f, 2.2f, rgb(120, 60, 160));
            p.box(hx - 1.0f + dx * 1.5f, hy - 0.6f + dy * 1.5f, 2.0f, 0.6f, rgb(240, 220, 150));
            break;
        case Weapon::bag:
            p.ball(hx + dx * 1.5f, hy + 1.0f + dy * 1.5f, 1.8f, 1.6f, ramp(rgb(190, 150, 90)));
            break;
        case Weapon::claws:
            for (int i = -1; i <= 1; ++i)
                p.limb(hx + dy * i * 0.8f, hy - dx * i * 0.8f, hx + dx * 2.4f + dy * i,
                       hy + dy * 2.4f - dx * i, 0.5f, kWhite);
            break;
        default:
            break;
    }
}

}  // namespace

// Paints one frame in layers, where later shapes cover earlier ones: legs, tail, wings, cape,
// torso, gear, then arms and head. Left and right give the same picture apart from facing tests
// inside hat(). Any step of 4 or more is the attack, which finishes in its own branch and returns.
void draw_human(Pen& p, const HumanLook& l, Facing f, int step) {
    bool attack = step >= 4;
    bool side = f == Facing::left || f == Facing::right;
    // The body rises one unit on the odd walk steps while the feet are placed from kGround, so the
    // legs stretch to fill the difference. The attack pose does not bob.
    float bob = (!attack && step % 2 == 1) ? -1.0f : 0.0f;
    Ramp top = ramp(l.armor ? kSteel.lerp(l.top, 0.55f) : l.top), bottom = ramp(l.bottom),
         skin = ramp(l.skin);
    float cx = 7.5f;
    // Half the torso width. Bulk widens the torso, belt, cape and shoulders, but legs and head
    // keep their size: bulk 1.5 gives 4.5, a nine-unit-wide chest on the same legs.
    float bw = 3.0f * l.bulk;
    float body_top = 8.4f + bob, hip = 12.0f + bob;
    // legs: a lifted foot on steps 1 and 3
    float lift_l = step == 1 ? 1.0f : 0.0f, lift_r = step == 3 ? 1.0f : 0.0f;
    if (side) {
        // Step 1 puts the near foot 1.6 forward and the far foot as far back, step 3 swaps them,
        // and steps 0 and 2 stand. The far leg is painted first and darker so the near one passes
        // in front.
        float sw = step == 1 ? 1.6f : (step == 3 ? -1.6f : 0.0f);
        if (attack) sw = 1.4f;
        p.limb(cx - 0.2f, hip, cx - 0.2f - sw, kGround - 0.6f, 1.8f, bottom.dark);
        p.box(cx - 1.2f - sw, kGround - 1.0f, 2.2f, 1.0f, l.shoes.darken(0.2f));
        p.limb(cx + 0.2f, hip, cx + 0.2f + sw, kGround - 0.6f, 1.8f, bottom.base);
        p.box(cx - 0.6f + sw, kGround - 1.0f, 2.4f, 1.0f, l.shoes);
    } else {
        // A stride cannot be seen from the front or back, so a foot rises by one unit instead.
        p.limb(cx - 1.3f, hip, cx - 1.3f, kGround - 0.6f - lift_l, 1.9f, bottom.base);
        p.limb(cx + 1.3f, hip, cx + 1.3f, kGround - 0.6f - lift_r, 1.9f, bottom.shade);
        p.box(cx - 2.3f, kGround - 1.0f - lift_l, 2.0f, 1.0f, l.shoes);
        p.box(cx + 0.4f, kGround - 1.0f - lift_r, 2.0f, 1.0f, l.shoes.darken(0.15f));
    }
    if (l.tail) {
        Ramp tr = ramp(l.hair);
        float tx = side ? cx - 2.0f : cx + 2.0f;
        // The outer tail lifts by 0.8 on odd steps, on top of the body's bob.
        float wag = (step % 2 == 0) ? 0.0f : 0.8f;
        p.limb(tx, hip - 0.5f, tx - 2.6f, hip - 1.5f - wag, 1.0f, tr.base);
        p.limb(tx - 2.6f, hip - 1.5f - wag, tx - 2.2f, hip - 4.0f - wag, 1.0f, tr.base);
        p.dot(tx - 2.7f, hip - 4.6f - wag, tr.light);
    }
    if (l.wings) {
        Ramp wr = ramp(l.wing_color);
        // This moves the tips down by one unit exactly when the bob lifts the body by one. The
        // tips hold at y = 4.9 on steps 0 and 1 (8.4 - 3.5, then 7.4 - 3.5 + 1) while the
        // shoulders rise between them.
        float flap = (step % 2 == 0) ? 0.0f : 1.0f;
        p.poly({{cx - 1.0f, body_top + 0.6f},
                {cx - 7.4f, body_top - 3.5f + flap},
                {cx - 6.0f, body_top + 2.5f},
                {cx - 2.0f, hip}},
               wr.shade);
        p.poly({{cx + 1.0f, body_top + 0.6f},
                {cx + 7.4f, body_top - 3.5f + flap},
                {cx + 6.0f, body_top + 2.5f},
                {cx + 2.0f, hip}},
               wr.base);
    }
    // Seen from the front the cape is behind the body, so it goes on before the torso and shows as
    // a margin of 0.5 at the shoulders. The back view paints it after the torso instead.
    if (l.cape && f == Facing::down) {
        Ramp cr = ramp(l.cape_color);
        p.poly({{cx - bw - 0.5f, body_top + 0.3f},
                {cx + bw + 0.5f, body_top + 0.3f},
                {cx + bw + 1.4f, kGround - 1.2f},
                {cx - bw - 1.4f, kGround - 1.2f}},
               cr.dark);
    }
    if (l.cape && side) {
        // from the side the cape trails behind, swinging with the stride
        Ramp cr = ramp(l.cape_color);
        float flow = (step % 2 == 1) ? 0.8f : 0.0f;
        p.poly({{cx - bw * 0.5f, body_top},
                {cx + 0.4f, body_top},
                {cx - bw * 0.6f, kGround - 1.0f},
                {cx - bw - 1.6f - flow, kGround - 1.6f}},
               cr.shade);
    }
    // torso (a robe runs to the ankles)
    float hem = l.robe ? kGround - 1.0f : hip + 0.6f;
    float hem_w = l.robe ? bw + 1.2f : bw;
    if (side) {
        p.shaded_poly({{cx - bw * 0.75f, body_top},
                       {cx + bw * 0.75f, body_top},
                       {cx + hem_w * 0.8f, hem},
                       {cx - hem_w * 0.8f, hem}},
                      top);
    } else {
        p.shaded_poly({{cx - bw, body_top}, {cx + bw, body_top}, {cx + hem_w, hem}, {cx - hem_w, hem}}, top);
        if (f == Facing::down) p.box(cx - 0.5f, body_top + 0.4f, 1.0f, hem - body_top - 0.6f, top.shade);
    }
    // A lifted foot ends at the robe's hem line, so the torso has just painted over it. Painting
    // the shoes again brings it back.
    if (l.robe && !side) {
        // the feet peek out under the hem in turn
        p.box(cx - 2.3f, kGround - 1.0f - lift_l, 2.0f, 1.0f, l.shoes);
        p.box(cx + 0.4f, kGround - 1.0f - lift_r, 2.0f, 1.0f, l.shoes.darken(0.15f));
    }
    // Left out during the attack because weapon() then draws the blade in the hand.
    if (l.weapon == Weapon::katana && !attack && f != Facing::up) {
        // the sheathed blade at the hip
        float dir = side ? -1.0f : 1.0f;
        p.limb(cx + dir * 2.6f, hip - 2.4f, cx - dir * 2.8f, hip + 0.2f, 0.9f, rgb(50, 40, 50));
        p.dot(cx + dir * 2.6f - 0.4f, hip - 2.8f, rgb(230, 190, 70));
    }
    // belt or trim
    p.box(cx - (side ? bw * 0.8f : bw), hip - 1.0f, (side ? bw * 1.6f : bw * 2.0f), 0.8f, l.trim);
    if (l.armor && !side) {
        p.ball(cx - bw, body_top + 0.6f, 1.3f, 1.0f, ramp(kSteel));
        p.ball(cx + bw, body_top + 0.6f, 1.3f, 1.0f, ramp(kSteel));
    }
    if (l.bones && f != Facing::up)
        for (int i = 0; i < 3; ++i) p.box(cx - 1.6f, body_top + 0.8f + i * 1.0f, 3.2f, 0.5f, kInk);
    // The shell sits on the back: full width from behind, a narrower bulge at the rear edge in
    // side view, and absent from the front.
    if (l.shell && (f == Facing::up || side)) {
        float sx = side ? cx - bw * 0.7f : cx;
        p.ball(sx, body_top + 1.8f, side ? 2.2f : bw + 0.6f, 2.8f, ramp(rgb(150, 120, 60)));
        p.oval(sx, body_top + 1.8f, side ? 1.0f : 1.6f, 1.6f, rgb(190, 160, 90));
    }
    // From behind the cape is the nearest layer, so it covers the torso, belt and shell painted so
    // far.
    if (l.cape && f == Facing::up) {
        Ramp cr = ramp(l.cape_color);
        p.shaded_poly({{cx - bw - 0.4f, body_top},
                       {cx + bw + 0.4f, body_top},
                       {cx + bw + 1.4f, kGround - 1.0f},
                       {cx - bw - 1.4f, kGround - 1.0f}},
                      cr);
    }
    // arms swing against the legs; the attack thrusts the weapon arm
    float swing = step == 1 ? 1.0f : (step == 3 ? -1.0f : 0.0f);
    float sy = body_top + 0.8f;
    Color sleeve = top.shade;
    // At rest the chin reaches 8.8 and the torso starts at 8.4, so the head overlaps it and no
    // neck is needed. Both carry the same bob and stay joined.
    Head h{cx, 5.2f + bob, 3.9f, 3.6f};
    if (attack) {
        float dx = 0, dy = 0;
        switch (f) {
            case Facing::down:
                dx = 0.3f, dy = 1.0f;
                break;
            case Facing::up:
                dx = 0.0f, dy = -1.0f;
                break;
            default:
                // Left uses +x as well, since side views are drawn facing right.
                dx = 1.0f, dy = 0.15f;
                break;
        }
        float hx = side ? cx + 3.2f : cx + bw + 0.6f;
        float hy = side ? sy + 1.2f : (f == Facing::up ? sy - 1.6f : sy + 2.6f);
        // With the back turned, the weapon is beyond the figure, so it is painted before the head
        // and arm. The other facings paint it after them.
        if (f == Facing::up) {
            weapon(p, l.weapon, hx, hy, dx, dy);
            head(p, l, h, f);
            p.limb(cx + bw - 0.4f, sy, hx, hy, 1.4f, sleeve);
            p.dot(hx - 0.5f, hy - 0.5f, skin.base);
            // Returning here skips the carried weapons below, which would otherwise appear a
            // second time.
            return;
        }
        if (side)
            p.limb(cx - 0.6f, sy, cx - 1.4f, sy + 2.6f, 1.4f, sleeve);
        else
            p.limb(cx - bw - 0.2f, sy, cx - bw - 0.6f, sy + 2.8f, 1.4f, sleeve);
        head(p, l, h, f);
        p.limb(side ? cx : cx + bw - 0.3f, sy, hx, hy, 1.4f, sleeve);
        weapon(p, l.weapon, hx, hy, dx, dy);
        // The hand goes on after the weapon so the fist closes over the grip.
        p.dot(hx - 0.5f, hy - 0.5f, skin.base);
        return;
    }
    if (side) {
        // One arm is enough in side view; the torso would hide the other.
        p.limb(cx, sy, cx + swing * 1.4f, sy + 2.8f, 1.4f, sleeve);
        p.dot(cx - 0.5f + swing * 1.4f, sy + 2.6f, skin.base);
    } else {
        p.limb(cx - bw - 0.2f, sy, cx - bw - 0.5f, sy + 2.6f + swing * 0.6f, 1.4f, sleeve);
        p.limb(cx + bw + 0.2f, sy, cx + bw + 0.5f, sy + 2.6f - swing * 0.6f, 1.4f, sleeve);
        p.dot(cx - bw - 1.0f, sy + 2.4f + swing * 0.6f, skin.base);
        p.dot(cx + bw, sy + 2.4f - swing * 0.6f, skin.base);
    }
    // a club or hammer rests on the shoulder while walking
    if (l.weapon == Weapon::club || l.weapon == Weapon::hammer) {
        // Painted before the head, which overlaps it. In front view at bulk 1 the weapon's end
        // sits at x = 12.5, beyond the head's edge at 11.4, so it stays visible.
        float hx = side ? cx + swing * 1.4f : cx + bw + 0.5f, hy = side ? sy + 2.6f : sy + 2.4f;
        float tx = side ? cx - 2.2f : cx + bw + 2.0f, ty = sy - 2.6f;
        p.limb(hx, hy, tx, ty, l.weapon == Weapon::club ? 1.4f : 0.8f, kWood);
        if (l.weapon == Weapon::club)
            p.ball(tx, ty, 1.7f, 1.7f, ramp(kWood));
        else
            p.ball(tx, ty, 1.5f, 1.3f, ramp(rgb(120, 120, 130)));
    }
    head(p, l, h, f);
    // long weapons are carried while walking
    if (l.weapon == Weapon::staff || l.weapon == Weapon::spear) {
        // The foot of the shaft stays at a fixed height while its top follows the bob. Sword, bow,
        // fan, book, bag and claws have no walking picture and appear in the attack alone.
        float wx = side ? cx + 1.6f + swing : cx + bw + 0.8f;
        p.limb(wx, sy - 3.0f, wx, kGround - 0.4f, 0.9f, kWood);
        if (l.weapon == Weapon::staff)
            p.ball(wx, sy - 3.4f, 1.2f, 1.2f, ramp(rgb(120, 200, 255)));
        else
            p.poly({{wx, sy - 5.4f}, {wx - 0.9f, sy - 3.0f}, {wx + 0.9f, sy - 3.0f}}, kSteel);
    }
}

// Expects a 48 x 48 image: the backdrop follows the image's size, but the figure layer and the
// frame are fixed at 48.
void draw_portrait(Image& img, const HumanLook& l, Color backdrop) {
    Ramp bg = ramp(backdrop);
    img.fill(bg.shade);
    // a soft vignette: lighter behind the head
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) {
            // Distances are measured from (22, 18) in units of 30 pixels. Below 18 pixels the
            // backdrop is lightest, beyond 31.5 it is darkest, and between them the fill colour
            // stays.
            float d = std::hypot(x + 0.5f - 22.0f, y + 0.5f - 18.0f) / 30.0f;
            if (d < 0.6f)
                img.set_pixel(x, y, bg.base);
            else if (d > 1.05f)
                img.set_pixel(x, y, bg.dark);
        }
    // The figure gets its own layer so that outline() follows its silhouette and not the backdrop.
    // At scale 3 the usual 16 units fill the 48 pixels.
    Image fig(48, 48);
    Pen p(fig, 3.0f, 0.0f, 0.0f);
    Ramp top = ramp(l.armor ? kSteel.lerp(l.top, 0.55f) : l.top);
    if (l.cape)
        p.shaded_poly({{1.0f, 13.0f}, {15.0f, 13.0f}, {16.0f, 17.0f}, {0.0f, 17.0f}}, ramp(l.cape_color));
    // Runs to y = 17, one unit past the bottom of the frame, so the bust is cut off by the edge
    // instead of ending inside the picture.
    p.shaded_poly({{2.5f, 12.6f}, {13.5f, 12.6f}, {15.5f, 17.0f}, {0.5f, 17.0f}}, top);
    p.box(7.0f, 12.6f, 2.0f, 4.0f, l.trim);
    if (l.wings) {
        p.poly({{1.0f, 12.0f}, {-1.0f, 4.0f}, {3.0f, 9.0f}}, ramp(l.wing_color).base);
        p.poly({{15.0f, 12.0f}, {17.0f, 4.0f}, {13.0f, 9.0f}}, ramp(l.wing_color).base);
    }
    Head h{8.0f, 7.6f, 5.0f, 4.8f};
    head(p, l, h, Facing::down);
    // portrait-only detail: eye whites, brows and a mouth
    if (!l.bones && !l.one_eye) {
        // Must match the eye height in head(). The whites below cover the small eyes drawn there,
        // and shifting one without the other would leave both pairs showing.
        float ey = h.cy + h.ry * 0.2f;
        p.dot(h.cx - 3.6f, ey + 1.6f, l.skin.lerp(rgb(240, 120, 120), 0.5f));
        p.dot(h.cx + 2.9f, ey + 1.6f, l.skin.lerp(rgb(240, 120, 120), 0.5f));
        p.box(h.cx - 2.6f, ey - 0.6f, 1.6f, 2.0f, kWhite);
        p.box(h.cx + 1.0f, ey - 0.6f, 1.6f, 2.0f, kWhite);
        p.box(h.cx - 2.1f, ey - 0.3f, 1.0f, 1.7f, l.eye);
        p.box(h.cx + 1.4f, ey - 0.3f, 1.0f, 1.7f, l.eye);
        p.box(h.cx - 2.8f, ey - 1.4f, 2.0f, 0.5f, ramp(l.hair_style == Hair::bald ? l.skin : l.hair).dark);
        p.box(h.cx + 0.8f, ey - 1.4f, 2.0f, 0.5f, ramp(l.hair_style == Hair::bald ? l.skin : l.hair).dark);
        // A beard or beak already occupies the mouth's place.
        if (!l.beard && !l.beak) p.box(h.cx - 0.7f, ey + 2.4f, 1.4f, 0.4f, ramp(l.skin).dark);
    }
    outline(fig);
    img.blend(fig, 0, 0);
    // frame
    for (int i = 0; i < 48; ++i) {
        img.set_pixel(i, 0, kOutline), img.set_pixel(i, 47, kOutline);
        img.set_pixel(0, i, kOutline), img.set_pixel(47, i, kOutline);
    }
}

}  // namespace lomavia::art_gen
