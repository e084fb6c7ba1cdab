#pragma once
// A set of named animations. Each has a speed in frames per second, a loop
// flag and frames: a texture region shown for a relative duration.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/render/texture.hpp"
#include "engine/render/vector2.hpp"

namespace engine {

struct AnimationFrame {
    TexturePtr texture;
    Rect2 region;           // zero size: the whole texture
    float duration = 1.0f;  // relative: seconds = duration / fps
};

struct Animation {
    float fps = 5.0f;
    bool loop = true;
    std::vector<AnimationFrame> frames;
};

class SpriteFrames {
  public:
    void add_animation(const std::string& name, float fps = 5.0f, bool loop = true);
    bool has_animation(const std::string& name) const { return animations_.count(name) > 0; }
    void remove_animation(const std::string& name) { animations_.erase(name); }
    // Adds the animation first when missing.
    void add_frame(const std::string& name, TexturePtr texture, Rect2 region = {}, float duration = 1.0f);
    // Frames cut from a grid sheet: `count` cells of `cell` size starting at
    // `first`, left to right.
    void add_strip(const std::string& name, const TexturePtr& texture, Vector2 first, Vector2 cell,
                   int count);
    void set_animation_speed(const std::string& name, float fps);
    void set_animation_loop(const std::string& name, bool loop);

    const Animation* get_animation(const std::string& name) const;
    int get_frame_count(const std::string& name) const;
    // Names in alphabetical order.
    std::vector<std::string> get_animation_names() const;

    // Free-form marks a producer puts on a set ("side", "big", ...).
    std::set<std::string> tags;

  private:
    std::map<std::string, Animation> animations_;
};

using SpriteFramesPtr = std::shared_ptr<SpriteFrames>;

}  // namespace engine
