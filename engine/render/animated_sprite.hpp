#pragma once
// Shows the animations of a SpriteFrames set. play() with the name already
// playing keeps going (no restart); a finished non-looping animation
// emits animation_finished and holds its last frame.
#include <string>

#include "engine/core/signal.hpp"
#include "engine/render/canvas_item.hpp"
#include "engine/render/sprite_frames.hpp"

namespace engine {

class AnimatedSprite : public CanvasItem {
  public:
    explicit AnimatedSprite(std::string name = "AnimatedSprite") : CanvasItem(std::move(name)) {}

    SpriteFramesPtr sprite_frames;
    bool centered = true;
    Vector2 offset;
    bool flip_h = false;
    bool flip_v = false;
    float speed_scale = 1.0f;

    // Plays `name` (the current animation when empty) from its first frame
    // when it differs from the current one; resumes otherwise.
    void play(const std::string& name = "");
    // Stops and rewinds to the first frame.
    void stop();
    // Stops where it is.
    void pause() { playing_ = false; }
    bool is_playing() const { return playing_; }

    const std::string& animation() const { return animation_; }
    // Switches the animation without playing it (frame 0).
    void set_animation(const std::string& name);
    int frame() const { return frame_; }
    void set_frame(int frame);
    const AnimationFrame* current_frame() const;
    Rect2 get_rect() const;

    Signal<> animation_finished;
    Signal<> animation_looped;
    Signal<> frame_changed;

    // Advances the animation; called from _process, public for tests.
    void advance(double delta);
    void draw_content(DrawSink& sink, const DrawContext& context) override;

  protected:
    void _process(double delta) override { advance(delta); }

  private:
    std::string animation_ = "default";
    int frame_ = 0;
    double frame_time_ = 0.0;
    bool playing_ = false;
};

}  // namespace engine
