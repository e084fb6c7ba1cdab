#pragma once
// The shape of a body or area, in pixels, relative to its position.
#include <box2d/b2_collision.h>
#include <box2d/b2_math.h>

namespace engine {

struct CollisionShape {
    enum class Kind { Circle, Box };

    Kind kind = Kind::Circle;
    float radius = 8.0f;              // circles
    b2Vec2 half_extents{8.0f, 8.0f};  // boxes
    b2Vec2 offset{0.0f, 0.0f};        // centre relative to the owner's position

    static CollisionShape circle(float radius, b2Vec2 offset = {0.0f, 0.0f});
    static CollisionShape box(b2Vec2 half_extents, b2Vec2 offset = {0.0f, 0.0f});
    // The axis-aligned rectangle with top-left corner (x, y), for owners at the origin.
    static CollisionShape rect(float x, float y, float w, float h);

    b2AABB bounds_at(b2Vec2 position) const;
};

}  // namespace engine
