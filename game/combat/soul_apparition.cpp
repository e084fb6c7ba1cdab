/*
 * Shows a brief vision of a soul above a spot: a glowing disc with an emblem that swells, drifts
 * up and fades. spawn fills the node from the soul's record and places it; after that clock_
 * drives everything, and progress, grow and alpha turn it into the motion for _draw. draw_emblem
 * picks the figure by soul_id, and the moving figures animate from the same clock, so drawing
 * keeps no state of its own. grand enlarges and strengthens the vision and adds turning rays.
 */
#include "game/combat/soul_apparition.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/texture_cache.hpp"
#include "game/actors/dragon_body.hpp"
#include "game/combat/fx_layer.hpp"
#include "game/data/companion_db.hpp"

namespace lomavia {

namespace {
using engine::Color;
using engine::Vector2;

constexpr float PI = std::numbers::pi_v<float>;
constexpr float GRAND_SCALE = 1.7f;
constexpr float GRAND_ALPHA = 0.9f;
constexpr float NORMAL_ALPHA = 0.75f;
constexpr float DRIFT = 10.0f;
constexpr Color RAY_GOLD{1.0f, 0.9f, 0.5f};
constexpr Color BAND_GOLD{1.0f, 0.85f, 0.3f};
constexpr int DRAGON_POINTS = 26;

Vector2 along(float angle, float length) {
    return {std::cos(angle) * length, std::sin(angle) * length};
}
}  // namespace

void SoulApparition::spawn(Vector2 at, std::string_view id, bool max_form) {
    const SoulRecord* soul = CompanionDB::soul(id);
    if (!FxLayer::get() || !soul) return;
    auto vision = std::make_unique<SoulApparition>();
    vision->soul_id = std::string(id);
    vision->color = {soul->color.r, soul->color.g, soul->color.b, soul->color.a};
    vision->grand = max_form;
    // Only this soul loads textures here; draw_monkey copes if either is null.
    if (id == MONKEY) {
        vision->portrait = engine::TextureCache::load(MONKEY_PORTRAIT);
        vision->sheet = engine::TextureCache::load(MONKEY_SHEET);
    }
    vision->set_z_index(Z);
    FxLayer::place(std::move(vision), at - Vector2(0.0f, RISE));
}

float SoulApparition::progress() const {
    return static_cast<float>(std::clamp(clock_ / duration(), 0.0, 1.0));
}

float SoulApparition::grow() const {
    // Swells from 0.6 to 1.1 over the first 40% of the duration, quickly at first: progress 0.2
    // gives a swell of about 0.9 and a size of 1.05. The grand form multiplies that by 1.7, so it
    // settles at 1.87. The min keeps the base of the power from going negative.
    const float swell = 1.0f - std::pow(1.0f - std::min(2.5f * progress(), 1.0f), 1.0f / 0.3f);
    return (0.6f + 0.5f * swell) * (grand ? GRAND_SCALE : 1.0f);
}

float SoulApparition::alpha() const {
    // Fades evenly from the start: halfway, the grand form is at 0.45 and the normal one at 0.375.
    return (1.0f - progress()) * (grand ? GRAND_ALPHA : NORMAL_ALPHA);
}

int SoulApparition::monkey_frame() const {
    const int frames = grand ? MONKEY_STAFF_FRAMES : MONKEY_CLOUD_FRAMES;
    // Plays once and then holds the last frame, so the index never passes frames - 1.
    return std::min(static_cast<int>(MONKEY_FPS * clock_), frames - 1);
}

void SoulApparition::_process(double delta) {
    clock_ += delta;
    if (clock_ >= duration()) {
        queue_free();
        return;
    }
    queue_redraw();
}

void SoulApparition::_draw(engine::Canvas& canvas) {
    const float g = grow();
    const float a = alpha();
    // Drawn outside the push, so the rays take g as a factor instead and do not drift with the
    // emblem.
    if (grand) draw_rays(canvas, g, a);
    canvas.push();
    canvas.translate({0.0f, -DRIFT * progress()});
    canvas.scale({g, g});
    const Color c = color.with_alpha(a);
    canvas.draw_circle({}, 30.0f, color.with_alpha(0.25f * a));
    canvas.draw_circle_outline({}, 30.0f, 40, c, 1.5f);
    draw_emblem(canvas, c, a);
    canvas.pop();
}

void SoulApparition::draw_rays(engine::Canvas& canvas, float g, float a) const {
    const auto t = static_cast<float>(clock_);
    for (int i = 0; i < 16; ++i) {
        const float angle = 2.0f * PI * static_cast<float>(i) / 16.0f + 0.6f * t;
        const float outer = (52.0f + 8.0f * std::sin(8.0f * t + static_cast<float>(i))) * g;
        canvas.draw_line(along(angle, 30.0f * g), along(angle, outer), RAY_GOLD.with_alpha(0.5f * a), 2.0f);
    }
    canvas.draw_circle({}, 44.0f * g, RAY_GOLD.with_alpha(0.12f * a));
}

void SoulApparition::draw_emblem(engine::Canvas& canvas, Color c, float a) const {
    // An id with no figure here still gets the disc and ring from _draw.
    if (soul_id == "tiger") draw_tiger(canvas, c, a);
    if (soul_id == "tortoise") draw_tortoise(canvas, c, a);
    if (soul_id == "bird") draw_bird(canvas, c);
    if (soul_id == "dragon") draw_dragon(canvas, a);
    if (soul_id == MONKEY) draw_monkey(canvas, a);
    if (soul_id == "qilin") draw_qilin(canvas, c, a);
}

void SoulApparition::draw_tiger(engine::Canvas& canvas, Color c, float a) const {
    canvas.draw_circle({0.0f, 2.0f}, 15.0f, c);
    canvas.draw_triangle({-14.0f, -6.0f}, {-10.0f, -20.0f}, {-4.0f, -11.0f}, c);
    canvas.draw_triangle({14.0f, -6.0f}, {10.0f, -20.0f}, {4.0f, -11.0f}, c);
    // The outer stripes lean inwards: the one at x = 7 ends at 5.6.
    for (float x : {-7.0f, 0.0f, 7.0f})
        canvas.draw_line({x, -12.0f}, {0.8f * x, -4.0f}, Color(0.1f, 0.1f, 0.15f, a), 2.0f);
    for (float x : {-5.0f, 5.0f}) canvas.draw_circle({x, 0.0f}, 2.0f, Color(0.2f, 0.9f, 1.0f, a));
}

void SoulApparition::draw_tortoise(engine::Canvas& canvas, Color c, float a) const {
    std::vector<Vector2> shell;
    for (int i = 0; i < 6; ++i) shell.push_back(along(2.0f * PI * static_cast<float>(i) / 6.0f, 18.0f));
    canvas.draw_polygon(shell, c);
    for (Vector2 corner : shell) canvas.draw_line({}, corner, Color::white().with_alpha(0.6f * a), 1.0f);
    canvas.draw_circle({0.0f, -20.0f}, 5.0f, c);
}

void SoulApparition::draw_bird(engine::Canvas& canvas, Color c) const {
    // Both wings share one flap, so their tips move together between y = -18 and y = -6.
    const float flap = 6.0f * std::sin(10.0f * static_cast<float>(clock_));
    canvas.draw_triangle({0.0f, 0.0f}, {-28.0f, -12.0f - flap}, {-18.0f, 6.0f}, c);
    canvas.draw_triangle({0.0f, 0.0f}, {28.0f, -12.0f - flap}, {18.0f, 6.0f}, c);
    canvas.draw_circle({0.0f, -2.0f}, 7.0f, c);
    canvas.draw_triangle({-4.0f, 6.0f}, {0.0f, 22.0f}, {4.0f, 6.0f}, c);
}

// A serpent chasing its tail, drawn with the game's one dragon body.
void SoulApparition::draw_dragon(engine::Canvas& canvas, float a) const {
    const auto t = static_cast<float>(clock_);
    std::vector<Vector2> spine;
    for (int i = 0; i < DRAGON_POINTS; ++i) {
        // Each point trails the one before by 0.26 radians; 25 gaps make 6.5, slightly more than a
        // full turn, so the tail reaches round past the head. The 0.4 lift per point raises the
        // last one by 10, which keeps the two apart.
        const float angle = 3.0f * t - 0.26f * static_cast<float>(i);
        spine.emplace_back(24.0f * std::cos(angle), 14.0f * std::sin(angle) - 0.4f * static_cast<float>(i));
    }
    DragonBody::draw_spine(canvas, spine, 4.5f, color, a, t);
}

void SoulApparition::draw_monkey(engine::Canvas& canvas, float a) const {
    const auto t = static_cast<float>(clock_);
    for (int k = 0; k < 5; ++k) {
        const auto fk = static_cast<float>(k);
        // Five puffs, largest in the middle: radii 4.6, 5.8, 7, 5.8 and 4.6.
        canvas.draw_circle({-14.0f + 7.0f * fk, 16.0f + 1.5f * std::sin(4.0f * t + fk)},
                           7.0f - 1.2f * std::abs(fk - 2.0f), Color::white().with_alpha(0.8f * a));
    }
    // Without the sheet, a spinning staff is drawn instead, with the portrait over it if that
    // loaded.
    if (sheet) {
        const Vector2 source(MONKEY_FRAME.x * static_cast<float>(monkey_frame()),
                             MONKEY_FRAME.y * static_cast<float>(monkey_row()));
        // 1.4 * a capped at 1 holds the figure solid until alpha falls below about 0.71.
        canvas.draw_texture_rect_region(sheet, {{-32.0f, -20.0f}, MONKEY_FRAME}, {source, MONKEY_FRAME},
                                        Color::white().with_alpha(std::min(1.0f, 1.4f * a)));
    } else {
        const Vector2 s = along(9.0f * t, 26.0f);
        canvas.draw_line(-s, s, Color(0.85f, 0.2f, 0.15f, a), 3.0f);
        for (Vector2 end : {-s, s}) canvas.draw_circle(end, 3.0f, BAND_GOLD.with_alpha(a));
        if (portrait)
            canvas.draw_texture_rect_region(portrait, {{-14.0f, -16.0f}, {28.0f, 28.0f}}, {},
                                            Color(1.15f, 1.05f, 0.85f, a));
    }
    // y points down, so these angles cross the top of the circle, like a band over the head.
    canvas.draw_arc({0.0f, -2.0f}, 16.0f, 1.1f * PI, 1.9f * PI, 12, BAND_GOLD.with_alpha(a), 2.0f);
}

void SoulApparition::draw_qilin(engine::Canvas& canvas, Color c, float a) const {
    canvas.draw_circle({}, 13.0f, c);
    canvas.draw_triangle({-2.0f, -12.0f}, {0.0f, -28.0f}, {2.0f, -12.0f}, Color(1.0f, 1.0f, 0.8f, a));
    const auto t = static_cast<float>(clock_);
    for (int i = 0; i < 8; ++i) {
        // Adding t turns the eight strokes by one radian per second.
        const float angle = 2.0f * PI * static_cast<float>(i) / 8.0f + t;
        canvas.draw_line(along(angle, 16.0f), along(angle, 24.0f), c, 2.0f);
    }
}

}  // namespace lomavia
