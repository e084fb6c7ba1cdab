/*
 * Keeps animations in a map by name, which the adding methods fill and the getters read. Adding
 * creates a missing animation, while changing the speed or loop flag of an unknown name does
 * nothing.
 */
#include "engine/render/sprite_frames.hpp"

namespace engine {

void SpriteFrames::add_animation(const std::string& name, float fps, bool loop) {
    // An existing animation keeps its frames; only its speed and loop flag are replaced.
    Animation& a = animations_[name];
    a.fps = fps;
    a.loop = loop;
}

void SpriteFrames::add_frame(const std::string& name, TexturePtr texture, Rect2 region, float duration) {
    // Without this check, each added frame would reset the speed and loop flag to their defaults.
    if (!has_animation(name)) add_animation(name);
    animations_[name].frames.push_back({std::move(texture), region, duration});
}

void SpriteFrames::add_strip(const std::string& name, const TexturePtr& texture, Vector2 first, Vector2 cell,
                             int count) {
    // With `first` (0, 32), 16x16 cells and a count of 3, the regions start at x 0, 16 and 32, all
    // at y 32. A count of zero or less adds nothing, not even the animation.
    for (int i = 0; i < count; ++i)
        add_frame(name, texture, Rect2(first + Vector2(cell.x * float(i), 0), cell));
}

void SpriteFrames::set_animation_speed(const std::string& name, float fps) {
    if (auto it = animations_.find(name); it != animations_.end()) it->second.fps = fps;
}

void SpriteFrames::set_animation_loop(const std::string& name, bool loop) {
    if (auto it = animations_.find(name); it != animations_.end()) it->second.loop = loop;
}

const Animation* SpriteFrames::get_animation(const std::string& name) const {
    auto it = animations_.find(name);
    // The pointer stays valid while other animations come and go, until this one is removed.
    return it == animations_.end() ? nullptr : &it->second;
}

int SpriteFrames::get_frame_count(const std::string& name) const {
    const Animation* a = get_animation(name);
    return a ? static_cast<int>(a->frames.size()) : 0;
}

std::vector<std::string> SpriteFrames::get_animation_names() const {
    std::vector<std::string> names;
    for (const auto& [name, anim] : animations_) names.push_back(name);
    return names;
}

}  // namespace engine
