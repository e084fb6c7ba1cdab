/*
 * Moves an animal between two states, told apart only by its distance to the target: resting while
 * it is near, walking while it is not. Resting counts down the wait and then picks a new target
 * round home, which starts the walk; arriving ends it. The kind, home, position and cell test must
 * be set before the node enters the tree, as _ready builds the sprite and takes the position as
 * first target.
 */
#include "game/world/critter.hpp"

#include <cmath>

#include "engine/core/rng.hpp"
#include "engine/render/animated_sprite.hpp"
#include "engine/render/texture_cache.hpp"

namespace lomavia {

// The first row doubles as the fallback of sheet(), so the order matters.
const std::array<CritterSheet, 6> Critter::SHEETS = {{
    {.kind = "chicken", .file = "a_chicken.png", .speed = 14.0f},
    {.kind = "cat", .file = "a_cat.png", .speed = 18.0f},
    {.kind = "dog", .file = "a_dog.png", .speed = 22.0f},
    {.kind = "cow", .file = "a_cow.png", .speed = 8.0f},
    {.kind = "frog", .file = "a_frog.png", .speed = 16.0f},
    {.kind = "butterfly", .file = "m_butterfly.png", .speed = 20.0f, .flies = true},
}};

const CritterSheet& Critter::sheet(std::string_view kind) {
    for (const CritterSheet& s : SHEETS) {
        if (s.kind == kind) return s;
    }
    return SHEETS[0];
}

void Critter::_ready() {
    build_sprite();
    // Target and position coincide, so the critter begins at rest; the random wait keeps a group
    // from setting off together.
    target_ = position;
    wait_ = engine::global_rng().randf_range(0.0, 3.0);
}

void Critter::build_sprite() {
    const CritterSheet& s = sheet(kind);
    auto frames = std::make_shared<engine::SpriteFrames>();
    frames->add_animation("default", FPS, true);
    auto sprite = std::make_unique<engine::AnimatedSprite>("CritterSprite");
    const engine::TexturePtr texture = engine::TextureCache::load(std::string(DIR) + std::string(s.file));
    // Stands in for the height when the texture fails to load; the animation then has no frames.
    float height = 16.0f;
    if (texture) {
        const float w = static_cast<float>(texture->width());
        height = static_cast<float>(texture->height());
        if (s.flies) {
            // Takes only whole rows: a 64 px tall sheet gives four frames.
            for (int row = 0; row * 16 + 16 <= texture->height(); ++row) {
                frames->add_frame("default", texture, engine::Rect2(48.0f, row * 16.0f, 16.0f, 16.0f));
            }
        } else {
            frames->add_frame("default", texture, engine::Rect2(0.0f, 0.0f, w / 2.0f, height));
            frames->add_frame("default", texture, engine::Rect2(w / 2.0f, 0.0f, w / 2.0f, height));
        }
    }
    sprite->sprite_frames = frames;
    // The foot stands on the critter's position.
    sprite_base_y_ = s.flies ? -height / 8.0f : -height / 2.0f;
    // A flyer's height spans all its rows, hence the eighth: 64 px gives -8, half of one 16 px
    // frame, just as a 16 px walker gets -8.
    sprite->position = {0.0f, sprite_base_y_};
    if (s.flies) sprite->scale = {0.7f, 0.7f};
    sprite_ = add_child(std::move(sprite));
    sprite_->play("default");
}

void Critter::_process(double delta) {
    clock_ += delta;
    const CritterSheet& s = sheet(kind);
    engine::AnimatedSprite* sprite = sprite_.get();
    if (sprite && s.flies)
        sprite->position.y = sprite_base_y_ - 8.0f + 3.0f * std::sin(3.0f * static_cast<float>(clock_));
    // The wait runs only in rest(), so time spent walking does not shorten it.
    if (position.distance_to(target_) <= ARRIVED) {
        rest(delta);
    } else {
        walk(delta);
    }
}

void Critter::rest(double delta) {
    const CritterSheet& s = sheet(kind);
    if (engine::AnimatedSprite* sprite = sprite_.get()) sprite->speed_scale = s.flies ? 1.0f : 0.3f;
    wait_ -= delta;
    if (wait_ > 0.0) return;
    engine::Rng& rng = engine::global_rng();
    // Drawn before the new point is tested. If the point is accepted, this is the pause after the
    // next arrival; if it is refused, it is the delay until another try.
    wait_ = rng.randf_range(1.5, 5.0);
    const float dx = static_cast<float>(rng.randf_range(-1.0, 1.0));
    const float dy = static_cast<float>(rng.randf_range(-1.0, 1.0));
    // Measured from home, not from where the critter stands, so it cannot stray further with each
    // walk. Each axis reaches 48 px, so a corner lies about 68 px away.
    const engine::Vector2 point = home + engine::Vector2(dx, dy) * WANDER;
    // Cells are cut toward zero, as the map counts them.
    const engine::Vector2i cell(static_cast<int>(point.x / 16.0f), static_cast<int>(point.y / 16.0f));
    if (!is_open || is_open(cell)) target_ = point;
}

void Critter::walk(double delta) {
    const CritterSheet& s = sheet(kind);
    const engine::Vector2 to_target = target_ - position;
    const float distance = to_target.length();
    const float step = s.speed * static_cast<float>(delta);
    // Landing exactly on the target when the step would pass it prevents swinging back and forth.
    // A chicken covers 1.4 px in 0.1 s.
    position = step >= distance ? target_ : position + to_target / distance * step;
    engine::AnimatedSprite* sprite = sprite_.get();
    if (!sprite) return;
    sprite->speed_scale = 1.0f;
    // Within half a pixel sideways the old facing is kept, so a nearly vertical walk does not
    // flicker.
    if (to_target.x < -0.5f) sprite->flip_h = true;
    if (to_target.x > 0.5f) sprite->flip_h = false;
}

}  // namespace lomavia
