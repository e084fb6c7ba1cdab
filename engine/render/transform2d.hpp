#pragma once
// An affine 2D transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
#include "engine/render/vector2.hpp"

namespace engine {

struct Transform2D {
    float a = 1.0f, b = 0.0f;  // first column: where the x axis goes
    float c = 0.0f, d = 1.0f;  // second column: where the y axis goes
    float tx = 0.0f, ty = 0.0f;

    static Transform2D translation(Vector2 t) { return {1, 0, 0, 1, t.x, t.y}; }
    static Transform2D rotation(float radians);
    static Transform2D scaling(Vector2 s) { return {s.x, 0, 0, s.y, 0, 0}; }
    // translate * rotate * scale: the usual placement of a node in its parent.
    static Transform2D from_parts(Vector2 position, float rotation, Vector2 scale);

    Vector2 apply(Vector2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Vector2 apply_basis(Vector2 v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }
    // (*this * o).apply(p) == this->apply(o.apply(p)).
    Transform2D operator*(const Transform2D& o) const;
    Transform2D inverse() const;
    Vector2 origin() const { return {tx, ty}; }
    bool operator==(const Transform2D&) const = default;
};

}  // namespace engine
