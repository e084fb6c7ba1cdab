/*
 * Supplies the small value types that geometry code passes about: a float vector, an integer
 * vector and a rectangle made of two float vectors. Operators return new values, apart from the
 * compound assignments, which change the vector in place. Equality compares members exactly, with
 * no tolerance, so floats that differ by rounding are unequal. Rectangle tests assume a size that
 * is not negative.
 */
#pragma once
// A 2D vector of floats: positions in pixels (y grows downward), offsets,
// scales and directions.
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    // Component-wise product (a non-uniform scale).
    constexpr Vector2 operator*(Vector2 o) const { return {x * o.x, y * o.y}; }
    Vector2& operator+=(Vector2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vector2& operator-=(Vector2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    Vector2& operator*=(float s) {
        x *= s;
        y *= s;
        return *this;
    }
    constexpr bool operator==(const Vector2&) const = default;

    constexpr float dot(Vector2 o) const { return x * o.x + y * o.y; }
    // Positive when o lies clockwise from this vector on screen, as y grows downward: (1, 0) cross
    // (0, 1) is 1.
    constexpr float cross(Vector2 o) const { return x * o.y - y * o.x; }
    float length() const { return std::sqrt(x * x + y * y); }
    // Avoids the square root, which is enough for comparing lengths.
    constexpr float length_squared() const { return x * x + y * y; }
    // The zero vector has no direction and comes back as zero, so nothing is divided by 0.
    Vector2 normalized() const {
        float len = length();
        return len > 0.0f ? Vector2{x / len, y / len} : Vector2{};
    }
    float distance_to(Vector2 o) const { return (o - *this).length(); }
    // Perpendicular, turned a quarter to the left in a y-down frame.
    constexpr Vector2 orthogonal() const { return {y, -x}; }
    // Radians between -pi and pi, growing clockwise on screen because y points down: (0, 1) gives
    // pi/2.
    float angle() const { return std::atan2(y, x); }
    static Vector2 from_angle(float radians) { return {std::cos(radians), std::sin(radians)}; }
};

constexpr Vector2 operator*(float s, Vector2 v) {
    return {v.x * s, v.y * s};
}

// A whole-number 2D vector: map cells, atlas coordinates.
struct Vector2i {
    int x = 0;
    int y = 0;
    constexpr Vector2i() = default;
    constexpr Vector2i(int x_, int y_) : x(x_), y(y_) {}
    constexpr Vector2i operator+(Vector2i o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2i operator-(Vector2i o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vector2i&) const = default;
    // Orders by row, then by column, so (5, 0) comes before (0, 1). The std::set of blocking tiles
    // in TileSet needs this to be a strict order that agrees with ==.
    constexpr bool operator<(const Vector2i& o) const { return y != o.y ? y < o.y : x < o.x; }
};

// Axis-aligned rectangle in floats: top-left corner and size.
struct Rect2 {
    Vector2 position;
    Vector2 size;

    constexpr Rect2() = default;
    constexpr Rect2(float x, float y, float w, float h) : position(x, y), size(w, h) {}
    constexpr Rect2(Vector2 pos, Vector2 sz) : position(pos), size(sz) {}

    constexpr Vector2 end() const { return position + size; }
    // Left and top edges are inside, right and bottom are not: from x = 0 with width 10, 0 is in
    // and 10 is out. A rectangle of zero width or height therefore holds no point.
    constexpr bool has_point(Vector2 p) const {
        return p.x >= position.x && p.y >= position.y && p.x < position.x + size.x &&
               p.y < position.y + size.y;
    }
    // Strict comparisons, so rectangles that merely touch along an edge do not intersect.
    constexpr bool intersects(const Rect2& o) const {
        return position.x < o.position.x + o.size.x && o.position.x < position.x + size.x &&
               position.y < o.position.y + o.size.y && o.position.y < position.y + size.y;
    }
    constexpr bool operator==(const Rect2&) const = default;
};

}  // namespace engine
