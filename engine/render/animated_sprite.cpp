/*
 * Steps through the frames of a named animation and draws the current one. Time gathers in
 * frame_time_, already scaled by speed, and advance spends it one frame length at a time, emitting
 * signals as frames change, loop or finish. Drawing and measuring both go through current_frame,
 * which yields null when there is nothing to show.
 */
#include "engine/render/animated_sprite.hpp"

#include <algorithm>

namespace engine {

void AnimatedSprite::play(const std::string& name) {
    std::string next = name.empty() ? animation_ : name;
    const Animation* anim = sprite_frames ? sprite_frames->get_animation(next) : nullptr;
    if (next != animation_) {
        animation_ = next;
        frame_ = 0;
        frame_time_ = 0.0;
        frame_changed.emit();
    } else if (anim && !anim->loop && !playing_ && frame_ + 1 >= static_cast<int>(anim->frames.size())) {
        // Replaying a one-shot that already finished starts it over.
        frame_ = 0;
        frame_time_ = 0.0;
    }
    playing_ = true;
}

void AnimatedSprite::stop() {
    playing_ = false;
    frame_ = 0;
    frame_time_ = 0.0;
}

void AnimatedSprite::set_animation(const std::string& name) {
    if (name == animation_) return;
    animation_ = name;
    frame_ = 0;
    frame_time_ = 0.0;
    frame_changed.emit();
}

void AnimatedSprite::set_frame(int frame) {
    int count = sprite_frames ? sprite_frames->get_frame_count(animation_) : 0;
    // Clamps to the current animation, so choose the animation first; without frames the index
    // becomes 0.
    frame_ = count > 0 ? std::clamp(frame, 0, count - 1) : 0;
    frame_time_ = 0.0;
}

const AnimationFrame* AnimatedSprite::current_frame() const {
    const Animation* anim = sprite_frames ? sprite_frames->get_animation(animation_) : nullptr;
    if (!anim || anim->frames.empty()) return nullptr;
    // The stored index can exceed the list if sprite_frames was swapped for a shorter set, hence
    // the clamp.
    return &anim->frames[static_cast<size_t>(
        std::clamp(frame_, 0, static_cast<int>(anim->frames.size()) - 1))];
}

void AnimatedSprite::advance(double delta) {
    if (!playing_ || !sprite_frames) return;
    const Animation* anim = sprite_frames->get_animation(animation_);
    if (!anim || anim->frames.empty() || anim->fps <= 0.0f || speed_scale <= 0.0f) return;
    frame_time_ += delta * speed_scale;
    int count = static_cast<int>(anim->frames.size());
    // A long frame time may cross several frames; stop at a finished one-shot.
    for (int guard = 0; guard < 10000; ++guard) {
        const AnimationFrame& f = anim->frames[static_cast<size_t>(std::clamp(frame_, 0, count - 1))];
        // At 10 fps a frame of duration 1 lasts 0.1 s, so a delta of 0.25 at speed 1 crosses two
        // frames and carries 0.05 over. The floor keeps a zero duration from giving a length that
        // never uses up the time.
        double length = std::max(1e-6, static_cast<double>(f.duration) / anim->fps);
        if (frame_time_ < length) break;
        frame_time_ -= length;
        if (frame_ + 1 < count) {
            ++frame_;
            frame_changed.emit();
        } else if (anim->loop) {
            frame_ = 0;
            frame_changed.emit();
            animation_looped.emit();
        } else {
            // Leftover time is dropped and playing_ cleared before the signal, so a listener that
            // calls play() is not overruled afterwards.
            frame_time_ = 0.0;
            playing_ = false;
            animation_finished.emit();
            break;
        }
    }
}

Rect2 AnimatedSprite::get_rect() const {
    const AnimationFrame* f = current_frame();
    if (!f || !f->texture) return {};
    // A region with no size stands for the whole texture. Centred with no offset, a 32 by 16 frame
    // starts at (-16, -8).
    Vector2 size = f->region.size == Vector2{} ? Vector2(static_cast<float>(f->texture->width()),
                                                         static_cast<float>(f->texture->height()))
                                               : f->region.size;
    return Rect2(centered ? offset - size * 0.5f : offset, size);
}

void AnimatedSprite::draw_content(DrawSink& sink, const DrawContext& context) {
    if (const AnimationFrame* f = current_frame(); f && f->texture && context.shows(get_rect())) {
        Canvas canvas(sink, context.transform);
        canvas.set_blend(blend_mode);
        canvas.draw_texture_rect_region(f->texture, get_rect(), f->region, context.modulate, flip_h, flip_v);
    }
    // Runs even when the frame is missing or out of view, so the base class's drawing is not
    // skipped with it.
    CanvasItem::draw_content(sink, context);
}

}  // namespace engine
