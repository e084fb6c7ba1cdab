/*
 * Draws a small figure from plain shapes, with its feet at the origin and y growing downward, so
 * body parts have negative y. draw() picks a body by shape name, and that body derives its whole
 * pose from the clock, facing, swing and moving values in p_, keeping no animation state between
 * calls. Parts are painted back to front, so the order of calls decides what covers what. Colours
 * pass through col(), which lets the same drawing code serve the normal, outline and flash passes.
 */
#include "game/actors/figure_painter.hpp"

#include <cmath>
#include <vector>

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color WOOD{0.5f, 0.33f, 0.18f};
constexpr Color STEEL_BASE{0.85f, 0.88f, 0.95f};
constexpr Color GOLD{0.9f, 0.75f, 0.3f};
constexpr Color EYE{0.1f, 0.1f, 0.16f};
constexpr Color CHEEK{1.0f, 0.6f, 0.6f, 0.6f};
// A full swing covers twice this, 2.6 radians or about 149 degrees.
constexpr float SWING_ARC = 1.3f;  // radians either side of the facing

Vector2 rotated(Vector2 v, float a) {
    const float c = std::cos(a);
    const float s = std::sin(a);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace

// Outline and flash replace the hue but keep the part's own alpha, so a translucent part stays
// equally translucent in its silhouette.
Color FigurePainter::col(Color c) const {
    switch (pass_) {
        case Pass::outline:
            return OUTLINE.with_alpha(c.a);
        case Pass::flash:
            return Color::white().with_alpha(c.a);
        case Pass::normal:
            break;
    }
    return c;
}

// Null means the slot is empty or the figure has no gear map at all, and callers use that to
// choose a fallback colour or skip the part. The pointer refers into the map itself, so it must
// not be kept across a change to the map.
const Color* FigurePainter::gear(std::string_view slot) const {
    if (!p_.gear) return nullptr;
    auto it = p_.gear->find(slot);
    return it == p_.gear->end() ? nullptr : &it->second;
}

void FigurePainter::rect(Vector2 at, Vector2 size, Color c) {
    c_.draw_rect(engine::Rect2(at, size), col(c));
}
void FigurePainter::ellipse(Vector2 at, Vector2 radii, Color c) {
    c_.draw_ellipse(at, radii, col(c), 18);
}
void FigurePainter::circle(Vector2 at, float r, Color c) {
    c_.draw_ellipse(at, {r, r}, col(c), 18);
}
void FigurePainter::line(Vector2 a, Vector2 b, Color c, float width) {
    c_.draw_line(a, b, col(c), width);
}
void FigurePainter::poly(std::initializer_list<Vector2> points, Color c) {
    c_.draw_polygon(std::vector<Vector2>(points), col(c));
}

// An unknown shape name falls through to the humanoid. Only the three creature bodies scale by
// p_.size; the humanoid has fixed proportions.
void FigurePainter::draw() {
    if (p_.shape == "slime")
        slime();
    else if (p_.shape == "beast")
        beast();
    else if (p_.shape == "mushroom")
        mushroom();
    else
        humanoid();
}

// ---- humanoid ----------------------------------------------------------------

void FigurePainter::humanoid() {
    const float t = p_.clock;
    const float bob = p_.moving ? 0.8f * std::sin(14.0f * t) : 0.3f * std::sin(2.0f * t);
    // Zero while standing, which leaves both legs four units long.
    const float step = p_.moving ? 1.2f * std::sin(14.0f * t) : 0.0f;
    // The upper body leans up to 2.5 units along the facing as swing nears 1. The boots are not
    // offset by o, so the feet stay planted while the rest bobs and lunges.
    const Vector2 o = p_.facing * (p_.swing * 2.5f) + Vector2(0.0f, bob);
    // With a unit facing, this holds once it points more than 30 degrees above the horizontal;
    // sideways still counts as a front view.
    const bool back_view = p_.facing.y < -0.5f;
    const Color* chest = gear("chest");
    const Color boots = (gear("boots") ? *gear("boots") : Color(0.25f, 0.19f, 0.16f)).darken(0.25f);
    const Color body = chest ? p_.body_color.lerp(*chest, 0.55f) : p_.body_color;
    const Color hands = gear("gloves") ? *gear("gloves") : p_.skin_color;

    // Depth is faked by order. Seen from the front, the cape goes under the body and the shield
    // and weapon go on top; seen from behind, the held items come first so the body hides them,
    // and the cape follows the torso and hands.
    if (!back_view) cape(o, false);
    if (back_view) {
        weapon_part(o);
        shield(o);
    }
    // Top and height change together so the soles stay at y = 0: with step 1.2 this leg runs from
    // -2.8 to 0 and the other from -5.2 to 0. The torso, painted next, hides the longer leg's top.
    rect({-3.0f, -4.0f + step}, {2.0f, 4.0f - step}, boots);
    rect({1.0f, -4.0f - step}, {2.0f, 4.0f + step}, boots);
    rect(o + Vector2(-4.0f, -11.0f), {8.0f, 8.0f}, body);
    rect(o + Vector2(-4.0f, -11.0f), {8.0f, 2.0f}, body.lighten(0.15f));
    rect(o + Vector2(-4.0f, -5.0f), {8.0f, 1.0f}, body.darken(0.45f));
    if (chest && details()) {
        rect(o + Vector2(-2.5f, -9.0f), {5.0f, 3.0f}, body.lighten(0.3f));
        rect(o + Vector2(-0.5f, -9.0f), {1.0f, 4.0f}, body.darken(0.2f));
    }
    rect(o + Vector2(-5.5f, -10.0f), {1.5f, 5.0f}, hands);
    rect(o + Vector2(4.0f, -10.0f), {1.5f, 5.0f}, hands);
    if (back_view) cape(o, true);
    if (const Color* shoulders = gear("shoulders")) {
        ellipse(o + Vector2(-5.0f, -10.5f), {2.4f, 1.8f}, *shoulders);
        ellipse(o + Vector2(5.0f, -10.5f), {2.4f, 1.8f}, *shoulders);
    }
    if (const Color* necklace = gear("necklace"); necklace && !back_view && details()) {
        circle(o + Vector2(0.0f, -9.5f), 1.1f, *necklace);
    }
    const Vector2 h = o + Vector2(0.0f, -17.0f);
    head(h, !back_view);
    hat(h, !back_view);
    if (const Color* tiara = gear("tiara")) {
        const Vector2 tp = h + Vector2(0.0f, -6.5f);
        rect(tp + Vector2(-3.0f, 0.0f), {6.0f, 1.5f}, *tiara);
        // Three prongs one unit wide sit at the left end, centre and right end of the six-unit
        // band.
        for (float x : {-3.0f, -0.5f, 2.0f}) rect(tp + Vector2(x, -1.5f), {1.0f, 1.5f}, *tiara);
    }
    if (!back_view) {
        shield(o);
        weapon_part(o);
    }
}

void FigurePainter::cape(Vector2 o, bool back_view) {
    if (p_.cape_color.a <= 0.0f) return;
    // Only the hem takes the sway; the shoulder corners stay fixed, so the cape swings without
    // leaving the body.
    const float w = 0.8f * std::sin(3.0f * p_.clock);
    if (!back_view) {
        poly({o + Vector2(-4.0f, -11.0f), o + Vector2(4.0f, -11.0f), o + Vector2(5.5f + w, -1.0f),
              o + Vector2(-5.5f + w, -1.0f)},
             p_.cape_color);
        return;
    }
    poly({o + Vector2(-4.5f, -11.0f), o + Vector2(4.5f, -11.0f), o + Vector2(5.5f + w, -2.0f),
          o + Vector2(-5.5f + w, -2.0f)},
         p_.cape_color);
    if (details()) rect(o + Vector2(-1.0f, -9.0f), {2.0f, 2.0f}, p_.cape_color.lighten(0.4f));
}

void FigurePainter::head(Vector2 h, bool front) {
    // The hair is a full disc behind a smaller, lowered face disc, which leaves a rim of hair
    // showing. From behind, the disc alone is the head.
    circle(h, 6.2f, p_.hair_color);
    if (!front) return;
    // Shifts eyes and cheeks towards the facing to suggest a turned head: facing right moves the
    // left eye from -2.6 to -1.0, facing straight down leaves them centred.
    const float e = 1.6f * p_.facing.x;
    circle(h + Vector2(p_.facing.x, 1.4f), 4.9f, p_.skin_color);
    // Must follow the face disc, since this fringe covers its upper part.
    rect(h + Vector2(-5.5f, -5.5f), {11.0f, 3.5f}, p_.hair_color);
    if (!details()) return;
    rect(h + Vector2(-2.6f + e, 0.2f), {1.3f, 2.2f}, EYE);
    rect(h + Vector2(1.3f + e, 0.2f), {1.3f, 2.2f}, EYE);
    rect(h + Vector2(-3.4f + e, 2.4f), {1.2f, 0.8f}, CHEEK);
    rect(h + Vector2(2.3f + e, 2.4f), {1.2f, 0.8f}, CHEEK);
}

void FigurePainter::hat(Vector2 h, bool front) {
    const Color* head_gear = gear("head");
    // Head gear tints either material. Without it, metal hats fall back to grey and cloth ones to
    // the body colour. A hat name that matches no branch draws nothing.
    const Color metal = head_gear ? *head_gear : Color(0.72f, 0.74f, 0.8f);
    const Color cloth = head_gear ? *head_gear : p_.body_color;
    const std::string& kind = p_.hat;
    if (kind == "helmet") {
        ellipse(h + Vector2(0.0f, -2.5f), {6.6f, 4.6f}, metal);
        rect(h + Vector2(-6.5f, -2.5f), {13.0f, 1.5f}, metal.darken(0.25f));
        rect(h + Vector2(-0.6f, -8.0f), {1.2f, 3.0f}, Color(0.85f, 0.25f, 0.25f));
    } else if (kind == "knight") {
        ellipse(h + Vector2(0.0f, -1.5f), {7.0f, 5.5f}, metal.darken(0.1f));
        if (front) rect(h + Vector2(-5.0f, -0.5f), {10.0f, 1.2f}, Color(0.2f, 0.2f, 0.25f));
    } else if (kind == "hood") {
        ellipse(h + Vector2(0.0f, -1.5f), {7.0f, 5.8f}, cloth.darken(0.15f));
        // The hood's ellipse has just covered the face that head() painted, so the front view
        // paints a smaller face, fringe and eyes again on top. The back view needs none of them.
        if (!front) return;
        const float e = 1.6f * p_.facing.x;
        ellipse(h + Vector2(p_.facing.x, 1.8f), {4.7f, 4.3f}, p_.skin_color);
        rect(h + Vector2(-4.5f, -2.5f), {9.0f, 2.0f}, p_.hair_color);
        if (details()) {
            rect(h + Vector2(-2.6f + e, 0.4f), {1.3f, 2.0f}, EYE);
            rect(h + Vector2(1.3f + e, 0.4f), {1.3f, 2.0f}, EYE);
        }
    } else if (kind == "wizard") {
        ellipse(h + Vector2(0.0f, -4.0f), {8.0f, 2.0f}, cloth.darken(0.2f));
        poly({h + Vector2(-5.0f, -4.5f), h + Vector2(5.0f, -4.5f), h + Vector2(2.0f, -14.0f)},
             cloth.darken(0.2f));
        circle(h + Vector2(2.0f, -14.0f), 1.3f, Color(1.0f, 0.85f, 0.3f));
    } else if (kind == "elder") {
        if (front)
            poly({h + Vector2(-3.5f, 2.5f), h + Vector2(3.5f, 2.5f), h + Vector2(0.0f, 9.0f)}, p_.hair_color);
        rect(h + Vector2(-6.5f, -4.5f), {13.0f, 2.0f}, p_.body_color.darken(0.3f));
    } else if (kind == "bandana") {
        rect(h + Vector2(-6.0f, -4.5f), {12.0f, 2.5f}, Color(0.75f, 0.2f, 0.2f));
    } else if (kind == "straw") {
        ellipse(h + Vector2(0.0f, -3.5f), {9.0f, 2.2f}, Color(0.9f, 0.78f, 0.42f));
        ellipse(h + Vector2(0.0f, -5.5f), {4.5f, 2.8f}, Color(0.9f, 0.78f, 0.42f));
    }
}

void FigurePainter::weapon_part(Vector2 o) {
    const std::string& kind = p_.weapon;
    const Vector2 f = p_.facing;
    // The grip sits five units out along the facing with the vertical part halved for a flattened
    // view: facing right offsets it by (5, 0), facing down by (0, 2.5).
    const Vector2 w = o + Vector2(0.0f, -7.0f) + Vector2(f.x, 0.5f * f.y) * 5.0f;
    Vector2 d = f;
    if ((kind == "sword" || kind == "mace") && p_.swing > 0.0f) {
        // Swing maps to an angle about the facing: 1 gives -1.3 radians, 0.5 gives 0, and values
        // near 0 approach +1.3. At exactly 0 the test above fails and the weapon points straight
        // along the facing.
        d = rotated(f, -SWING_ARC + 2.0f * SWING_ARC * (1.0f - p_.swing));
    }
    const Vector2 d_perp = d.orthogonal();
    const Color* tone = gear("weapon");
    const Color t = tone ? *tone : STEEL_BASE;
    // Without weapon gear t equals STEEL_BASE, so the blend leaves plain steel.
    const Color steel = STEEL_BASE.lerp(t, 0.6f);
    if (kind == "sword") {
        line(w, w + d * 11.0f, steel, 2.0f);
        line(w - d_perp * 2.5f, w + d_perp * 2.5f, GOLD, 1.5f);
    } else if (kind == "mace") {
        line(w, w + d * 8.0f, WOOD, 1.5f);
        circle(w + d * 9.0f, 2.6f, steel);
    } else if (kind == "bow") {
        const float a = f.angle();
        const Color bow = tone ? WOOD.lerp(*tone, 0.5f) : WOOD;
        // Drawn on the canvas directly, as no helper wraps arcs, so col() has to be applied here
        // or the bow would keep its normal colour in the outline and flash passes. The string
        // below joins the same two arc ends.
        c_.draw_arc(w, 6.0f, a - 1.2f, a + 1.2f, 10, col(bow), 1.5f);
        if (details()) {
            line(w + Vector2::from_angle(a - 1.2f) * 6.0f, w + Vector2::from_angle(a + 1.2f) * 6.0f,
                 Color(0.95f, 0.95f, 0.9f, 0.8f), 0.6f);
        }
    } else if (kind == "staff") {
        // Held upright whatever the facing; only the grip point moves.
        line(w + Vector2(0.0f, 5.0f), w + Vector2(0.0f, -9.0f), WOOD, 1.5f);
        circle(w + Vector2(0.0f, -10.5f), 2.4f, tone ? *tone : Color(0.55f, 0.8f, 1.0f));
    } else if (kind == "rifle" || kind == "shotgun" || kind == "cannon") {
        gun(w, d, d_perp, steel);
    }
}

void FigurePainter::gun(Vector2 w, Vector2 d, Vector2 d_perp, Color steel) {
    // Recoil pulls the gun back two units at full swing. The body leans 2.5 forward at the same
    // moment, so when facing sideways the gun still ends half a unit ahead of its rest position.
    const Vector2 p = w - d * (2.0f * p_.swing);
    // Negating the perpendicular when aiming left keeps s on the same vertical side of the barrel.
    // Without it, the parts above and below the barrel would trade places as the figure turned.
    const Vector2 s = d.x >= 0.0f ? d_perp : -d_perp;
    const Color dark = Color(0.2f, 0.2f, 0.24f).lerp(steel, 0.25f);
    const std::string& kind = p_.weapon;
    if (kind == "rifle") {
        line(p - d * 4.0f, p + d, WOOD, 2.2f);
        line(p, p + d * 11.0f, dark, 1.4f);
        line(p + d * 2.0f + s * 1.6f, p + d * 6.0f + s * 1.6f, steel, 1.2f);
        line(p + d * 1.5f, p + d * 1.5f - s * 2.0f, dark, 1.0f);
    } else if (kind == "shotgun") {
        line(p - d * 3.5f, p + d, WOOD, 2.6f);
        line(p, p + d * 8.0f, dark, 1.2f);
        line(p + s * 1.1f, p + d * 8.0f + s * 1.1f, dark, 1.2f);
        line(p + d * 3.0f - s * 0.6f, p + d * 5.0f - s * 0.6f, WOOD.lighten(0.2f), 1.6f);
    } else {
        line(p - d * 4.0f, p + d * 8.0f, dark, 3.4f);
        line(p + d * 7.0f, p + d * 9.0f, steel, 4.2f);
        circle(p - d - s * 2.0f, 1.2f, WOOD);
    }
    // The flash shows only in the early part of a swing that runs down from 1. Being placed from
    // p, it follows the recoil, just past the muzzle: 12 for the rifle, whose barrel ends at 11.
    if (details() && p_.swing > 0.6f)
        circle(p + d * (kind == "rifle" ? 12.0f : 10.0f), 2.0f, Color(1.0f, 0.85f, 0.4f, 0.9f));
}

void FigurePainter::shield(Vector2 o) {
    const Color* off = gear("off_hand");
    if (!off) return;
    // Half the width of 7 is taken off, so the shield centres at -5 times facing.x: left of the
    // body when facing right, across its middle when facing straight down.
    const Vector2 s = o + Vector2(-5.0f * p_.facing.x - 3.5f, -12.0f);
    rect(s, {7.0f, 9.0f}, Color(0.42f, 0.45f, 0.55f).lerp(*off, 0.5f));
    rect(s + Vector2(2.5f, 1.0f), {2.0f, 7.0f}, *off);
}

// ---- creatures -----------------------------------------------------------------

void FigurePainter::slime() {
    const float s = p_.size;
    // Width grows by k while height shrinks by k, so the blob squashes and stretches with nearly
    // constant area: at k = 0.12 the factors are 1.12 and 0.88.
    const float k = 0.12f * std::sin(p_.clock * (p_.moving ? 10.0f : 4.0f));
    const Vector2 c(0.0f, -4.5f * s);
    const float rx = 5.8f * s * (1.0f + k);
    const float ry = 5.0f * s * (1.0f - k);
    ellipse(c, {rx, ry}, p_.body_color);
    if (!details()) return;
    const float e = 1.2f * s * p_.facing.x;
    ellipse(c + Vector2(0.0f, 0.4f * ry), {0.9f * rx, 0.5f * ry}, p_.body_color.darken(0.15f));
    circle(c + Vector2(-2.0f * s, -2.2f * s), 1.4f * s, Color::white().with_alpha(0.55f));
    const Color eye(0.08f, 0.12f, 0.1f);
    rect(c + Vector2(-2.4f * s + e, -0.5f * s), {1.2f * s, 2.0f * s}, eye);
    rect(c + Vector2(1.2f * s + e, -0.5f * s), {1.2f * s, 2.0f * s}, eye);
}

// The beast is modelled facing right and mirrored for left, so the coordinates below need no
// facing terms. A facing with x of zero shows the right-hand view.
void FigurePainter::beast() {
    const float s = p_.size;
    const float wave = std::sin(16.0f * p_.clock);
    const float bob = p_.moving ? 0.8f * wave : 0.0f;
    const float leg = p_.moving ? 2.0f * wave : 0.0f;
    const Color body = p_.body_color;
    const Color dark = body.darken(0.35f);
    // Each push needs the pop at the end, or the mirroring would leak into later drawing. That is
    // why the details sit in a block here instead of behind an early return as in the other
    // creatures.
    c_.push();
    if (p_.facing.x < 0.0f) c_.scale({-1.0f, 1.0f});
    const float xs[4] = {-4.5f, -2.0f, 2.5f, 5.0f};
    for (int i = 0; i < 4; ++i) {
        // Alternate legs swing in opposite directions. Only the foot end moves, by half of g, so
        // the hips stay attached.
        const float g = (i % 2 == 0) ? leg : -leg;
        line(Vector2(xs[i], -4.0f) * s, Vector2(xs[i] + 0.5f * g, 0.0f) * s, dark, 1.6f * s);
    }
    ellipse(Vector2(0.0f, -6.5f + bob) * s, {7.0f * s, 3.6f * s}, body);
    line(Vector2(-6.5f, -7.5f + bob) * s, Vector2(-10.0f, -10.5f + bob) * s, body, 2.0f * s);
    const Vector2 k = Vector2(6.0f, -9.5f + bob) * s;
    circle(k, 3.2f * s, body);
    rect(k + Vector2(1.5f, -0.5f) * s, Vector2(3.5f, 2.2f) * s, body);
    poly({k + Vector2(-2.0f, -2.0f) * s, k + Vector2(-0.5f, -6.0f) * s, k + Vector2(1.0f, -2.5f) * s}, dark);
    if (details()) {
        ellipse(Vector2(0.0f, -5.2f + bob) * s, {5.5f * s, 1.4f * s}, body.lighten(0.12f));
        rect(k + Vector2(0.8f, -1.2f) * s, Vector2(1.2f, 1.2f) * s, Color(0.95f, 0.85f, 0.2f));
        rect(k + Vector2(4.5f, -0.5f) * s, Vector2(1.0f, 1.0f) * s, Color(0.1f, 0.08f, 0.08f));
    }
    c_.pop();
}

void FigurePainter::mushroom() {
    const float s = p_.size;
    const float breathe = 0.4f * std::sin(3.0f * p_.clock);
    // The absolute value turns the sine into repeated upward hops from 0 to 1.5, without dipping
    // below the ground.
    const float hop = p_.moving ? 1.5f * std::fabs(std::sin(9.0f * p_.clock)) : 0.0f;
    // Lean and hop are not multiplied by size, so a large mushroom moves as far as a small one.
    // The feet ignore b and stay on the ground while stem and cap move.
    const Vector2 b = p_.facing * (4.0f * p_.swing) + Vector2(0.0f, -hop);
    const Color body = p_.body_color;
    rect(Vector2(-4.5f, -3.0f) * s, Vector2(3.0f, 3.0f) * s, Color(0.4f, 0.3f, 0.25f));
    rect(Vector2(1.5f, -3.0f) * s, Vector2(3.0f, 3.0f) * s, Color(0.4f, 0.3f, 0.25f));
    rect(b + Vector2(-4.5f, -11.0f) * s, Vector2(9.0f, 9.0f) * s, Color(0.95f, 0.88f, 0.75f));
    // The cap alone breathes, sliding slightly against the stem; its shading and spots are placed
    // from it and follow.
    const Vector2 cap = b + Vector2(0.0f, (-13.0f + breathe) * s);
    ellipse(cap, {10.0f * s, 6.0f * s}, body);
    if (!details()) return;
    const Color brow(0.15f, 0.05f, 0.05f);
    line(b + Vector2(-3.2f * s, -9.5f * s), b + Vector2(-0.8f * s, -8.5f * s), brow, 1.0f);
    line(b + Vector2(3.2f * s, -9.5f * s), b + Vector2(0.8f * s, -8.5f * s), brow, 1.0f);
    const Color red(0.9f, 0.1f, 0.1f);
    rect(b + Vector2(-2.6f * s, -8.0f * s), {1.4f * s, 1.6f * s}, red);
    rect(b + Vector2(1.2f * s, -8.0f * s), {1.4f * s, 1.6f * s}, red);
    ellipse(cap + Vector2(0.0f, 2.5f * s), {9.0f * s, 2.5f * s}, body.darken(0.3f));
    ellipse(cap + Vector2(-3.0f * s, -2.5f * s), {4.0f * s, 1.8f * s}, body.lighten(0.18f));
    const Color spot(1.0f, 0.95f, 0.85f);
    for (Vector2 at :
         {Vector2(-5.0f, -2.0f), Vector2(0.0f, -4.0f), Vector2(5.0f, -1.5f), Vector2(-1.5f, 0.5f)}) {
        circle(cap + at * s, 1.4f * s, spot);
    }
}

}  // namespace lomavia
