/*
 * Builds, chains and inverts affine maps held as two basis columns and an offset; in a product the
 * right-hand transform acts first.
 */
#include "engine/render/transform2d.hpp"

#include <cmath>

namespace engine {

Transform2D Transform2D::rotation(float radians) {
    float cs = std::cos(radians);
    float sn = std::sin(radians);
    return {cs, sn, -sn, cs, 0, 0};
}

Transform2D Transform2D::from_parts(Vector2 position, float rotation_radians, Vector2 scale) {
    float cs = std::cos(rotation_radians);
    float sn = std::sin(rotation_radians);
    return {cs * scale.x, sn * scale.x, -sn * scale.y, cs * scale.y, position.x, position.y};
}

Transform2D Transform2D::operator*(const Transform2D& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b,        a * o.c + c * o.d,
            b * o.c + d * o.d, a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
}

Transform2D Transform2D::inverse() const {
    float det = a * d - b * c;
    // A zero determinant, as from a zero scale, has no inverse; the identity comes back instead.
    if (det == 0.0f) return {};
    float id = 1.0f / det;
    Transform2D r{d * id, -b * id, -c * id, a * id, 0, 0};
    // The offset passes through the inverted basis: scale 2 with tx = 10 gives a = 0.5 and tx =
    // -5.
    r.tx = -(r.a * tx + r.c * ty);
    r.ty = -(r.b * tx + r.d * ty);
    return r;
}

}  // namespace engine
