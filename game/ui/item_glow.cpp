/*
 * Draws the animated decoration of one slot as two nodes that share no state, one behind the slot
 * and one in front. ItemGlow::attach swaps the pair whenever the slot's item changes; after that
 * each layer runs on its own clock, which _process advances while the layer is visible, queueing a
 * redraw. _draw_control then packs size, time, seed, pulse and rarity colour into a Painter and
 * calls the back or front function of the matching GLOWS row. Those functions keep nothing between
 * frames: the picture follows from the Painter alone, so setting the same time again repeats it.
 */
#include "game/ui/item_glow.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/rng.hpp"
#include "game/data/item_db.hpp"
#include "game/data/item_effect_db.hpp"
#include "game/data/item_record.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Rect2;
using engine::Vector2;

constexpr double TAU = 2.0 * std::numbers::pi;

// Rounds down rather than toward zero, so negative input wraps too: -0.25 gives 0.75. Comet tails
// need this when they reach back past the start of the border.
double frac(double v) {
    return v - std::floor(v);
}

// Moves each channel the fraction k of its way to 1 and keeps alpha: 0.5 with k = 0.4 becomes 0.7.
Color lightened(Color c, float k) {
    return {c.r + (1.0f - c.r) * k, c.g + (1.0f - c.g) * k, c.b + (1.0f - c.b) * k, c.a};
}

// The hue is counted in turns and wraps, so callers may add offsets freely: 1.25 turns is 0.25, or
// 90 degrees.
Color hue_color(double hue, float saturation) {
    return Color::from_hsv(static_cast<float>(frac(hue) * 360.0), saturation, 1.0f);
}

float alpha_of(double a) {
    return static_cast<float>(std::clamp(a, 0.0, 1.0));
}

// One layer's drawing: the slot's size, its time, seed and pulse.
struct Painter {
    engine::Canvas& canvas;
    float w;
    float h;
    // Seconds from the layer's own clock, not a frame delta.
    double t;
    // Constant for the life of the layer; it shifts phases so that slots filled together do not
    // move in step.
    double seed;
    // Swings smoothly between 0 and 1; the layer functions use it to breathe their alpha.
    double pulse;
    Color c;

    Vector2 centre() const { return {w * 0.5f, h * 0.5f}; }

    // Clockwise from the inset rectangle's top-left corner.
    Vector2 border_point(double u, float inset = 1.0f) const {
        // Walks the perimeter side by side, subtracting each finished side. For a 44 by 44 slot
        // with inset 1 the sides are 42 and the whole is 168, so u = 0.5 gives d = 84, uses up the
        // top and right sides and lands on the bottom-right corner (43, 43).
        const float bw = w - 2.0f * inset, bh = h - 2.0f * inset;
        float d = static_cast<float>(frac(u)) * 2.0f * (bw + bh);
        if (d < bw) return {inset + d, inset};
        d -= bw;
        if (d < bh) return {w - inset, inset + d};
        d -= bh;
        if (d < bw) return {w - inset - d, h - inset};
        d -= bw;
        return {inset, h - inset - d};
    }

    // The tail is eight short lines reaching back from u by length, a fraction of the perimeter,
    // with alpha falling from 1 to 0.125. On a perimeter of 168 the default 0.12 is about 20
    // units. The head goes on last so that it covers the start of the tail.
    void comet(double u, Color colour, double length = 0.12, float width = 2.0f) const {
        for (int k = 0; k < 8; ++k) {
            const Vector2 a = border_point(u - length * k / 8.0);
            const Vector2 b = border_point(u - length * (k + 1) / 8.0);
            // A segment across a corner jump would cut through the slot.
            if (a.distance_to(b) < w) canvas.draw_line(a, b, colour.with_alpha(1.0f - k / 8.0f), width);
        }
        canvas.draw_circle(border_point(u), 1.1f * width, Color::white().with_alpha(0.95f));
    }

    // Stacks four growing rectangles, so the overlap is densest near the slot and thins outwards.
    // With spread 5 they reach 1.25, 2.5, 3.75 and 5 units past the edge, at 0.35, 0.28, 0.21 and
    // 0.14 of the strength.
    void outer_glow(Color colour, double strength, float spread = 5.0f) const {
        for (int k = 0; k < 4; ++k) {
            const float g = spread * static_cast<float>(k + 1) / 4.0f;
            canvas.draw_rect(Rect2(-g, -g, w + 2.0f * g, h + 2.0f * g),
                             colour.with_alpha(alpha_of(strength * (0.35 - 0.07 * k))));
        }
    }

    // Each ray is a triangle from the centre, 0.24 radians wide. The speed is in radians per
    // second, and a negative one turns the wheel the other way.
    void rays(Color colour, int count, float length, double speed, double alpha) const {
        const Vector2 o = centre();
        for (int i = 0; i < count; ++i) {
            const double a = t * speed + TAU * i / count;
            const Vector2 p1 = o + Vector2(std::cos(a - 0.12), std::sin(a - 0.12)) * length;
            const Vector2 p2 = o + Vector2(std::cos(a + 0.12), std::sin(a + 0.12)) * length;
            canvas.draw_triangle(o, p1, p2, colour.with_alpha(alpha_of(alpha)));
        }
    }

    void rising_sparks(int count, Color colour, double speed) const {
        for (int i = 0; i < count; ++i) {
            // The i / count term spaces the sparks evenly in time. A spark starts at the bottom
            // with full alpha and fades out as it reaches the top, so the jump back to the bottom
            // is not seen.
            const double phase = frac(t * speed + static_cast<double>(i) / count + seed);
            // The column depends only on the index and the seed, so a spark climbs straight up.
            const float x = w * static_cast<float>(frac(0.618 * i + seed));
            const float y = h * static_cast<float>(1.0 - phase);
            canvas.draw_rect(Rect2(x, y, 2.0f, 2.0f), colour.with_alpha(alpha_of(1.0 - phase)));
        }
    }

    void star(Vector2 p, float r, Color colour) const {
        canvas.draw_line(p - Vector2(r, 0.0f), p + Vector2(r, 0.0f), colour, 1.0f);
        canvas.draw_line(p - Vector2(0.0f, r), p + Vector2(0.0f, r), colour, 1.0f);
        canvas.draw_rect(Rect2(p.x - 1.0f, p.y - 1.0f, 2.0f, 2.0f), Color::white().with_alpha(colour.a));
    }

    // Its own generator, so the game's random sequence is left alone and the
    // same twelfth of a second draws the same bolts.
    void lightning(Color colour, int bolts) const {
        // The seed changes only when floor(12 t) does: from t = 0.5 until about 0.583 it stays at
        // 6 and the bolts hold still. The layer's own seed makes two slots differ at the same
        // time.
        engine::Rng rng(static_cast<uint64_t>(std::floor(12.0 * t) * 7919.0 + seed * 1000.0));
        for (int b = 0; b < bolts; ++b) {
            const double u = rng.randf();
            // A bolt has five points: one exactly on the border, then four further along it in
            // steps of 0.03 of the perimeter, each pushed off by up to 3 units per axis.
            std::vector<Vector2> points{border_point(u)};
            for (int k = 0; k < 4; ++k) {
                const Vector2 jitter(static_cast<float>(rng.randf_range(-3.0, 3.0)),
                                     static_cast<float>(rng.randf_range(-3.0, 3.0)));
                points.push_back(border_point(u + 0.03 * (k + 1)) + jitter);
            }
            // The alpha comes from the same generator, so adding or removing a draw here changes
            // the shape of the bolts that follow.
            canvas.draw_polyline(points, colour.with_alpha(alpha_of(0.6 + 0.4 * rng.randf())), 1.0f);
        }
    }

    void outline(float inset, Color colour, float width) const {
        canvas.draw_rect(Rect2(inset, inset, w - 2.0f * inset, h - 2.0f * inset), colour, false, width);
    }
};

// ---- the layers of each rarity ---------------------------------------------------

void back_3(const Painter& p) {
    p.outer_glow(p.c, 0.35 + 0.35 * p.pulse, 4.0f);
}
void back_4(const Painter& p) {
    p.outer_glow(p.c, 0.45 + 0.3 * p.pulse, 5.0f);
}
void back_5(const Painter& p) {
    p.outer_glow(p.c, 0.5 + 0.3 * p.pulse, 5.0f);
}
// Rays must be longer than the half diagonal to show past the corners from behind the slot. In a
// 44 by 44 slot that is about 31 units, and 0.85 of the width is 37.4.
void back_6(const Painter& p) {
    p.rays(p.c, 8, 0.85f * p.w, 0.5, 0.18 + 0.1 * p.pulse);
    p.outer_glow(p.c, 0.45 + 0.3 * p.pulse, 5.0f);
}
void back_7(const Painter& p) {
    p.outer_glow(p.c, 0.5 + 0.35 * p.pulse, 6.0f);
}
void back_8(const Painter& p) {
    p.rays(Color::white(), 12, 0.8f * p.w, -0.3, 0.1 + 0.08 * p.pulse);
    p.outer_glow(p.c, 0.45 + 0.3 * p.pulse, 6.0f);
}
void back_9(const Painter& p) {
    p.outer_glow(p.c, 0.5 + 0.3 * p.pulse, 6.0f);
    // Ten dots circle at 0.56 to 0.68 of the width, beyond the middle of each side, while adding i
    // to the sine sends a ripple round the ring.
    for (int i = 0; i < 10; ++i) {
        const double a = 1.6 * p.t + TAU * i / 10.0;
        const float r = p.w * static_cast<float>(0.62 + 0.06 * std::sin(2.0 * p.t + i));
        p.canvas.draw_circle(p.centre() + Vector2(std::cos(a), std::sin(a)) * r, 1.6f,
                             lightened(p.c, 0.3f).with_alpha(0.8f));
    }
}
void back_10(const Painter& p) {
    p.rays({1.0f, 0.85f, 0.3f}, 10, 0.95f * p.w, 0.7, 0.22 + 0.12 * p.pulse);
    p.outer_glow({1.0f, 0.55f, 0.1f}, 0.55 + 0.3 * p.pulse, 7.0f);
    // Flames stand at 14 even steps along the very edge and point away from the centre. Their
    // length flickers between 3 and 7 units, and a second, slower sine blends yellow into red.
    for (int i = 0; i < 14; ++i) {
        const Vector2 from = p.border_point(i / 14.0, 0.0f);
        const Vector2 out = (from - p.centre()).normalized();
        const float length = 3.0f + 4.0f * static_cast<float>(0.5 + 0.5 * std::sin(9.0 * p.t + 1.7 * i));
        const float mix = static_cast<float>(0.5 + 0.5 * std::sin(5.0 * p.t + i));
        const Color colour = Color(1.0f, 0.8f, 0.2f).lerp(Color(1.0f, 0.3f, 0.05f), mix).with_alpha(0.9f);
        p.canvas.draw_line(from, from + out * length, colour, 2.0f);
    }
}
void back_11(const Painter& p) {
    // A full colour cycle takes four seconds. front_11 uses the same formula, so the two layers of
    // a slot agree in hue as long as their clocks do.
    const double hue = frac(0.25 * p.t);
    p.outer_glow(p.c, 0.7 + 0.3 * p.pulse, 4.0f);
    p.rays(hue_color(hue, 0.6f), 12, p.w, -0.8, 0.22 + 0.1 * p.pulse);
    p.rays(hue_color(hue + 0.5, 0.6f), 6, 0.8f * p.w, 1.2, 0.18);
    p.outer_glow(hue_color(hue, 0.55f), 0.6 + 0.3 * p.pulse, 8.0f);
    p.outer_glow(p.c, 0.35, 3.0f);
}

void front_3(const Painter& p) {
    p.rising_sparks(3, lightened(p.c, 0.3f), 0.5);
}
void front_4(const Painter& p) {
    for (int i = 0; i < 6; ++i) {
        // Each flame shrinks from 6 units to nothing while it climbs to about mid-height and turns
        // red. With h = 44 and phase 0.5 it is 3 units tall and its bottom is at 30.
        const double phase = frac(1.5 * p.t + i / 6.0 + p.seed);
        const float x = p.w * static_cast<float>(0.1 + 0.8 * frac(0.37 * i + p.seed));
        const float height = 6.0f * static_cast<float>(1.0 - phase);
        const float bottom = p.h - 3.0f - static_cast<float>(phase) * p.h / 2.0f;
        const Color colour = p.c.lerp(Color(1.0f, 0.3f, 0.1f), static_cast<float>(phase))
                                 .with_alpha(alpha_of(0.9 * (1.0 - phase)));
        p.canvas.draw_rect(Rect2(x, bottom - height, 2.0f, height), colour);
    }
}
void front_5(const Painter& p) {
    p.comet(0.45 * p.t, lightened(p.c, 0.2f));
    p.comet(0.45 * p.t + 0.5, lightened(p.c, 0.2f));
}
void front_6(const Painter& p) {
    p.outline(1.0f, p.c.with_alpha(alpha_of(0.4 + 0.4 * p.pulse)), 1.0f);
    // A slanted gleam sweeps the slot, then rests. s runs from -0.3 to 1.3 in about 2.7 seconds,
    // and only the part from 0 to 1 is drawn, leaving a pause of one second. Over that part x goes
    // from -0.3 to 1.3 widths.
    const double s = std::fmod(0.6 * p.t + p.seed, 1.6) - 0.3;
    if (s < 0.0 || s > 1.0) return;
    const float x = 1.6f * p.w * static_cast<float>(s) - 0.3f * p.w;
    p.canvas.draw_line({x, p.h}, {x + 0.6f * p.h, 0.0f}, {1.0f, 1.0f, 0.9f, 0.55f}, 3.0f);
}
void front_7(const Painter& p) {
    p.lightning(lightened(p.c, 0.4f), 3);
    p.comet(0.6 * p.t, lightened(p.c, 0.4f), 0.08, 1.5f);
}
void front_8(const Painter& p) {
    // The five places are fixed by the index; only the twinkle moves, driving arm length and alpha
    // together, so a star is smallest when it vanishes.
    for (int i = 0; i < 5; ++i) {
        const Vector2 at(p.w * static_cast<float>(std::fmod(0.41 * i + 0.15, 0.9)) + 2.0f,
                         p.h * static_cast<float>(std::fmod(0.67 * i + 0.1, 0.9)) + 2.0f);
        const double tw = 0.5 + 0.5 * std::sin(4.0 * p.t + 2.1 * i + p.seed);
        p.star(at, static_cast<float>(1.5 + 2.0 * tw), Color::white().with_alpha(alpha_of(tw)));
    }
}
void front_9(const Painter& p) {
    p.comet(0.5 * p.t, lightened(p.c, 0.3f));
    for (int i = 0; i < 3; ++i) {
        const Vector2 at(p.w * (0.2f + 0.3f * i), p.h * (0.25f + 0.25f * static_cast<float>(i % 2)));
        const double tw = 0.5 + 0.5 * std::sin(5.0 * p.t + 2.7 * i);
        p.star(at, static_cast<float>(1.0 + 1.5 * tw), Color(1.0f, 0.85f, 1.0f, alpha_of(tw)));
    }
}
void front_10(const Painter& p) {
    p.outline(1.0f, Color(1.0f, 0.9f, 0.4f, alpha_of(0.6 + 0.4 * p.pulse)), 1.5f);
    p.outline(3.0f, Color(1.0f, 0.45f, 0.1f, 0.5f), 1.0f);
    for (const Vector2 at : {Vector2(2.0f, 2.0f), Vector2(p.w - 6.0f, 2.0f), Vector2(2.0f, p.h - 6.0f),
                             Vector2(p.w - 6.0f, p.h - 6.0f)}) {
        p.canvas.draw_rect(Rect2(at.x, at.y, 4.0f, 4.0f), Color(1.0f, 0.95f, 0.6f));
        p.canvas.draw_rect(Rect2(at.x + 1.0f, at.y + 1.0f, 2.0f, 2.0f), Color(1.0f, 0.25f, 0.1f));
    }
    p.comet(0.4 * p.t, Color(1.0f, 0.85f, 0.3f), 0.1, 2.0f);
    p.rising_sparks(5, Color(1.0f, 0.7f, 0.2f), 0.9);
}
void front_11(const Painter& p) {
    const double hue = frac(0.25 * p.t);
    p.outline(1.0f, hue_color(hue, 0.55f).with_alpha(alpha_of(0.7 + 0.3 * p.pulse)), 2.0f);
    p.comet(0.55 * p.t, hue_color(hue + 0.33, 0.6f), 0.14, 2.0f);
    p.comet(0.55 * p.t + 0.5, hue_color(hue + 0.66, 0.6f), 0.14, 2.0f);
    p.lightning(Color(1.0f, 0.95f, 0.85f), 2);
    p.rising_sparks(6, Color(1.0f, 0.55f, 0.25f), 1.0);
}

struct GlowRow {
    int rarity;
    void (*back)(const Painter&);
    void (*front)(const Painter&);
};

// Rows must stay sorted by rarity without gaps, because _draw_control finds a row by subtracting
// the first rarity instead of searching.
const std::array<GlowRow, 9> GLOWS = {{
    {.rarity = 3, .back = back_3, .front = front_3},
    {.rarity = 4, .back = back_4, .front = front_4},
    {.rarity = 5, .back = back_5, .front = front_5},
    {.rarity = 6, .back = back_6, .front = front_6},
    {.rarity = 7, .back = back_7, .front = front_7},
    {.rarity = 8, .back = back_8, .front = front_8},
    {.rarity = 9, .back = back_9, .front = front_9},
    {.rarity = 10, .back = back_10, .front = front_10},
    {.rarity = 11, .back = back_11, .front = front_11},
}};

// Each layer takes its own seed from the global generator, so the back and front of one slot pulse
// independently. The full_rect preset ties the layer to the slot's size.
std::unique_ptr<ItemGlow> make_layer(int rarity, bool back) {
    auto layer =
        std::make_unique<ItemGlow>(rarity, back, engine::global_rng().randf_range(0.0, ItemGlow::SEED_RANGE));
    layer->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    return layer;
}

}  // namespace

ItemGlow::ItemGlow(int rarity, bool back, double seed)
    : Control(std::string(back ? BACK_NAME : FRONT_NAME)), rarity_(rarity), back_(back), seed_(seed) {
    // The layer covers the whole slot, so it has to let the pointer through for the slot to get
    // hovers and clicks.
    mouse_filter = engine::MouseFilter::ignore;
}

// The old pair goes first, even when nothing replaces it, so refilling a slot never piles up
// layers. Only the rarity is kept, not the item pointer, and new layers start again at time 0.
void ItemGlow::attach(engine::Control& slot, const ItemRecord* item) {
    for (const bool back : {true, false}) {
        if (ItemGlow* old = layer_of(slot, back)) slot.remove_child(old);
    }
    if (!item || item->rarity < ItemEffectDB::MIN_RARITY) return;
    slot.add_child(make_layer(item->rarity, true));
    slot.add_child(make_layer(item->rarity, false));
}

// Looks at direct children only and matches by type and side, not by node name, so icons and
// labels in the slot are passed over.
ItemGlow* ItemGlow::layer_of(const engine::Control& slot, bool back) {
    for (engine::Node* child : slot.get_children()) {
        if (auto* layer = dynamic_cast<ItemGlow*>(child); layer && layer->back() == back) return layer;
    }
    return nullptr;
}

void ItemGlow::_enter_tree() {
    Control::_enter_tree();
    set_draw_behind_parent(back_);
}

void ItemGlow::_process(double delta) {
    // The clock stands still while a parent is hidden, so a closed window queues no redraws and
    // the animation resumes where it stopped.
    if (!is_visible_in_tree()) return;
    set_time(t_ + delta);
}

void ItemGlow::_draw_control(engine::Canvas& canvas) {
    const size_t last = ItemDB::RARITIES.size() - 1;
    // Raised to 0 before the cast, since a negative rarity would become a huge unsigned index;
    // anything past the table takes the last colour.
    const Rgba rc = ItemDB::RARITIES[std::min(static_cast<size_t>(std::max(rarity_, 0)), last)].color;
    const Vector2 size = size_now();
    const Painter painter{.canvas = canvas,
                          .w = size.x,
                          .h = size.y,
                          .t = t_,
                          .seed = seed_,
                          .pulse = 0.5 + 0.5 * std::sin(3.0 * t_ + seed_),
                          .c = Color(rc.r, rc.g, rc.b, rc.a)};
    // Clamped to the table's range, then turned into an index: rarity 7 gives row 4, and 14 is
    // drawn as 11, row 8.
    const int row = std::clamp(rarity_, GLOWS.front().rarity, GLOWS.back().rarity) - GLOWS.front().rarity;
    const GlowRow& glow = GLOWS[static_cast<size_t>(row)];
    (back_ ? glow.back : glow.front)(painter);
}

}  // namespace lomavia
