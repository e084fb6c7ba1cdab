/*
 * Shows an actor either as an animated sprite sheet or as a figure painted from its colours,
 * weapon and gear. _ready() sets up the sheet if frames were given by then. Each _process() runs
 * the shared timers down; a sheet then gets its animation, scale and tint through the child
 * sprite, while a painted figure is redrawn whole. In sheet mode the node's own canvas holds just
 * the shadow and the windup ring, so it is redrawn only around a windup.
 */
#include "game/actors/chibi_visual.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/math_util.hpp"
#include "game/actors/figure_painter.hpp"
#include "game/art/actor_sheets.hpp"

namespace lomavia {

namespace {

// One pixel to each side; the outline passes are shifted by these.
constexpr engine::Vector2 OUTLINE_OFFSETS[] = {{-1.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, -1.0f}, {0.0f, 1.0f}};
constexpr engine::Color WINDUP_RING{1.0f, 0.2f, 0.15f};
constexpr engine::Color SHADOW = engine::Color(0.0f, 0.0f, 0.0f, 0.28f);

void windup_ring(engine::Canvas& canvas, engine::Vector2 centre, float radius, double clock) {
    // About 4.8 beats a second; the opacity stays between 0.4 and 1, so the ring does not vanish
    // between beats.
    const float pulse = 0.5f + 0.5f * std::sin(30.0f * static_cast<float>(clock));
    canvas.draw_circle_outline(centre, radius, 24, WINDUP_RING.with_alpha(0.4f + 0.6f * pulse), 1.5f);
}

}  // namespace

// A tie counts as vertical, so (1, 1) is "down", and a zero vector ends as "up".
std::string ChibiVisual::direction_name(engine::Vector2 f) {
    if (std::fabs(f.x) > std::fabs(f.y)) return f.x > 0.0f ? "right" : "left";
    return f.y > 0.0f ? "down" : "up";
}

float ChibiVisual::sheet_scale_for(const engine::SpriteFrames& frames, float size) {
    if (frames.tags.count("big")) return 1.0f;
    if (frames.tags.count("char")) return 1.5f;
    // Rounded to a whole factor of at least 1: size 1 gives 1, size 2 gives 2.6 and so 3.
    return static_cast<float>(std::max(1.0, engine::round_half_away(size * 1.3)));
}

void ChibiVisual::use_sheet(const ActorSet& set) {
    sprite_frames = set.frames;
    if (!sprite_frames) return;
    // The marks are written into the frames themselves, and a set without any would have them
    // guessed in set_up_sheet().
    if (set.side) sprite_frames->tags.insert("side");
    if (set.char_sheet) sprite_frames->tags.insert("char");
    if (set.big) sprite_frames->tags.insert("big");
}

void ChibiVisual::set_windup(bool active) {
    // Without one more redraw after the end, the last ring would stay on the canvas in sheet mode.
    if (windup_ && !active) redraw_after_windup_ = true;
    windup_ = active;
}

void ChibiVisual::_ready() {
    if (sprite_frames) set_up_sheet();
}

namespace {

// Marks for a set that came without them (handed over as bare animations):
// character sheets have attack animations per facing, side and big sheets
// no facings at all, and big sheets tall frames.
void infer_marks(engine::SpriteFrames& set) {
    if (set.has_animation("attack_down")) {
        set.tags.insert("char");
        return;
    }
    // A set with facings but no attack per facing stays unmarked: it is scaled by size and not
    // mirrored.
    if (set.has_animation("idle_down") || set.has_animation("walk_down")) return;
    const engine::Animation* idle = set.get_animation("idle");
    // An idle frame of 48 px counts as big, one of exactly 32 as side; without idle frames the set
    // is side.
    const bool tall = idle && !idle->frames.empty() && idle->frames.front().region.size.y > 32.0f;
    set.tags.insert(tall ? "big" : "side");
}

}  // namespace

void ChibiVisual::set_up_sheet() {
    // Must come first, since the side view and the scale below are read from the marks.
    if (sprite_frames->tags.empty()) infer_marks(*sprite_frames);
    side_view_ = sprite_frames->tags.count("side") > 0 || sprite_frames->tags.count("big") > 0;
    sheet_scale_ = sheet_scale_for(*sprite_frames, size);
    auto sprite = std::make_unique<engine::AnimatedSprite>("Sheet");
    sprite->sprite_frames = sprite_frames;
    sprite->centered = true;
    // The first frame of the alphabetically first animation stands 1 px below the feet.
    const std::vector<std::string> names = sprite_frames->get_animation_names();
    if (!names.empty()) {
        const engine::Animation* first = sprite_frames->get_animation(names.front());
        if (first && !first->frames.empty()) {
            const engine::AnimationFrame& f = first->frames.front();
            float h = f.region.size.y;
            // A region without a height falls back to that of the texture.
            if (h <= 0.0f && f.texture) h = static_cast<float>(f.texture->height());
            // A centred 32 px frame moved by -15 spans y from -31 to 1.
            sprite->offset = {0.0f, -(h / 2.0f - 1.0f)};
        }
    }
    sprite_ = add_child(std::move(sprite), 0);
    // Gives the sprite an animation and scale at once, before the first _process().
    update_sheet();
}

void ChibiVisual::advance_timers(double delta) {
    clock_ += delta;
    flash_timer_ = std::max(0.0, flash_timer_ - delta);
    swing_timer_ = std::max(0.0, swing_timer_ - delta);
}

void ChibiVisual::_process(double delta) {
    advance_timers(delta);
    if (!sheet_mode()) {
        queue_redraw();
        return;
    }
    update_sheet();
    if (windup_ || redraw_after_windup_) {
        queue_redraw();
        redraw_after_windup_ = false;
    }
}

std::string ChibiVisual::pick_animation() const {
    const engine::SpriteFrames& set = *sprite_frames;
    std::string state = "idle";
    if (dead)
        state = "death";
    else if (swing_timer_ > 0.0 || (windup_ && set.has_animation("attack")))
        state = "attack";
    else if (moving)
        state = "walk";
    const std::string dir = direction_name(facing);
    // From the most to the least specific. A swing facing down tries attack_down, attack,
    // walk_down, idle_down and idle; an empty result leaves the current animation alone.
    std::vector<std::string> wanted = {state + "_" + dir, state};
    if (state == "attack") wanted.push_back("walk_" + dir);
    wanted.push_back("idle_" + dir);
    wanted.push_back("idle");
    for (const std::string& name : wanted) {
        if (set.has_animation(name)) return name;
    }
    return {};
}

void ChibiVisual::update_sheet() {
    engine::AnimatedSprite* sprite = sprite_.get();
    if (!sprite) return;
    const std::string name = pick_animation();
    // play() is skipped while the right animation is running, so it is not called anew each frame.
    if (!name.empty() && (name != sprite->animation() || !sprite->is_playing())) sprite->play(name);
    // The 0.1 margin keeps the last side while the actor faces almost straight up or down.
    if (side_view_ && std::fabs(facing.x) > 0.1f) sprite->flip_h = facing.x < 0.0f;
    const float s = static_cast<float>(std::clamp(swing_timer_ / SWING_TIME, 0.0, 1.0));
    // The timer falls from full to 0, so the sine carries the sprite up to 3 px forward at half
    // swing and back to its place.
    sprite->position = facing.normalized() * (3.0f * std::sin(std::numbers::pi_v<float> * s));
    // Stretches the width by up to 12 percent; dividing the height by the same factor keeps the
    // area equal. A dead actor is flattened to 45 percent height instead.
    const float q = windup_ ? 1.0f + 0.12f * std::sin(18.0f * static_cast<float>(clock_)) : 1.0f;
    sprite->scale = dead ? engine::Vector2(sheet_scale_ * q, sheet_scale_ * 0.45f)
                         : engine::Vector2(sheet_scale_ * q, sheet_scale_ / q);
    // A hit flash wins over the windup tint, so a hit still shows during a windup.
    if (flash_timer_ > 0.0)
        sprite->modulate = FLASH_TINT;
    else if (windup_)
        sprite->modulate = WINDUP_TINT;
    else
        sprite->modulate = tint;
}

void ChibiVisual::_draw(engine::Canvas& canvas) {
    if (sheet_mode()) {
        draw_sheet_extras(canvas);
        return;
    }
    draw_figure(canvas);
}

void ChibiVisual::draw_sheet_extras(engine::Canvas& canvas) const {
    // Follows the larger of sheet scale and figure size: scale 1.5 with size 1 gives a shadow 9 px
    // in radius.
    const float r = 6.0f * std::max(sheet_scale_, 0.9f * size);
    canvas.draw_ellipse({0.0f, 1.0f}, {r, 0.36f * r}, SHADOW, 16);
    if (!windup_) return;
    const float q = 10.0f * std::max(sheet_scale_, size);
    windup_ring(canvas, {0.0f, -0.6f * q}, q, clock_);
}

void ChibiVisual::draw_figure(engine::Canvas& canvas) const {
    canvas.draw_ellipse({}, {6.5f * size, 2.4f * size}, SHADOW, 16);
    const FigurePose pose{
        .shape = shape,
        .body_color = body_color,
        .hair_color = hair_color,
        .skin_color = skin_color,
        .weapon = weapon,
        .hat = hat,
        .size = size,
        .gear = &gear,
        .cape_color = cape_color,
        .facing = facing,
        .moving = moving,
        .clock = static_cast<float>(clock_),
        .swing = static_cast<float>(std::clamp(swing_timer_ / SWING_TIME, 0.0, 1.0)),
    };
    // The four shifted outlines go down first, so the figure painted over them leaves just a thin
    // rim visible.
    for (engine::Vector2 offset : OUTLINE_OFFSETS) {
        canvas.push();
        canvas.translate(offset);
        FigurePainter(canvas, pose, FigurePainter::Pass::outline).draw();
        canvas.pop();
    }
    const auto pass = flash_timer_ > 0.0 ? FigurePainter::Pass::flash : FigurePainter::Pass::normal;
    FigurePainter(canvas, pose, pass).draw();
    if (windup_) windup_ring(canvas, {0.0f, -6.0f * size}, 10.0f * size, clock_);
}

}  // namespace lomavia
