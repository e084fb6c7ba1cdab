/*
 * Builds circle and box shapes and computes their bounding boxes for the tree and overlap queries.
 */
#include "engine/physics/collision_shape.hpp"

namespace engine {

CollisionShape CollisionShape::circle(float radius, b2Vec2 offset) {
    CollisionShape s;
    s.kind = Kind::Circle;
    s.radius = radius;
    s.offset = offset;
    return s;
}

CollisionShape CollisionShape::box(b2Vec2 half_extents, b2Vec2 offset) {
    CollisionShape s;
    s.kind = Kind::Box;
    s.half_extents = half_extents;
    s.offset = offset;
    return s;
}

CollisionShape CollisionShape::rect(float x, float y, float w, float h) {
    // A box is held as centre and half size: rect(32, 16, 48, 16) has half extents (24, 8) and
    // offset (56, 24).
    return box({w * 0.5f, h * 0.5f}, {x + w * 0.5f, y + h * 0.5f});
}

b2AABB CollisionShape::bounds_at(b2Vec2 position) const {
    b2Vec2 centre = position + offset;
    b2Vec2 half = kind == Kind::Circle ? b2Vec2(radius, radius) : half_extents;
    b2AABB box;
    box.lowerBound = centre - half;
    box.upperBound = centre + half;
    return box;
}

}  // namespace engine
