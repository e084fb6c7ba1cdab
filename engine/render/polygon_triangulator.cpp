/*
 * Cuts a polygon into triangles of point indices: a convex outline becomes a fan around point 0,
 * others lose one ear at a time from a ring of remaining indices. The sign of the area gives the
 * winding, which lets the same corner test serve both directions. Triangles keep the winding of
 * the input.
 */
#include "engine/render/polygon_triangulator.hpp"

namespace engine {

namespace {

// The point is inside when it lies on the same side of all three edges; a zero counts for either
// side, so points on the border are inside.
bool point_in_triangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    float d1 = (b - a).cross(p - a);
    float d2 = (c - b).cross(p - b);
    float d3 = (a - c).cross(p - c);
    bool has_neg = d1 < 0 || d2 < 0 || d3 < 0;
    bool has_pos = d1 > 0 || d2 > 0 || d3 > 0;
    return !(has_neg && has_pos);
}

}  // namespace

float PolygonTriangulator::signed_area2(const std::vector<Vector2>& points) {
    float area = 0.0f;
    // The square (0,0), (1,0), (1,1), (0,1) sums to 0 + 1 + 1 + 0 = 2, twice its area.
    for (size_t i = 0, n = points.size(); i < n; ++i) area += points[i].cross(points[(i + 1) % n]);
    return area;
}

bool PolygonTriangulator::is_convex(const std::vector<Vector2>& points) {
    size_t n = points.size();
    if (n < 3) return false;
    int sign = 0;
    for (size_t i = 0; i < n; ++i) {
        float turn = (points[(i + 1) % n] - points[i]).cross(points[(i + 2) % n] - points[(i + 1) % n]);
        // Straight corners don't count as a turn; an outline with no turn at all is reported as
        // not convex.
        if (turn == 0.0f) continue;
        int s = turn > 0 ? 1 : -1;
        if (sign != 0 && s != sign) return false;
        sign = s;
    }
    return sign != 0;
}

std::vector<uint32_t> PolygonTriangulator::triangulate(const std::vector<Vector2>& points) {
    std::vector<uint32_t> out;
    size_t n = points.size();
    if (n < 3) return out;
    float orientation = signed_area2(points) >= 0 ? 1.0f : -1.0f;
    if (is_convex(points)) {
        for (uint32_t i = 1; i + 1 < n; ++i) out.insert(out.end(), {0u, i, i + 1});
        return out;
    }
    std::vector<uint32_t> ring(n);
    for (uint32_t i = 0; i < n; ++i) ring[i] = i;
    size_t guard = 0;
    // Each pass takes one index off the ring, so the loop ends by itself; the guard is a second
    // bound.
    while (ring.size() > 3 && guard < n * n) {
        ++guard;
        bool clipped = false;
        for (size_t i = 0; i < ring.size(); ++i) {
            uint32_t ia = ring[(i + ring.size() - 1) % ring.size()];
            uint32_t ib = ring[i];
            uint32_t ic = ring[(i + 1) % ring.size()];
            Vector2 a = points[ia], b = points[ib], c = points[ic];
            if ((b - a).cross(c - b) * orientation <= 0.0f) continue;  // reflex or flat corner
            bool empty = true;
            for (uint32_t other : ring) {
                if (other == ia || other == ib || other == ic) continue;
                // A remaining point inside the triangle means the cut would cross the outline, so
                // this corner is not an ear yet.
                if (point_in_triangle(points[other], a, b, c)) {
                    empty = false;
                    break;
                }
            }
            if (!empty) continue;
            out.insert(out.end(), {ia, ib, ic});
            ring.erase(ring.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
            break;
        }
        if (!clipped) {
            // Self-touching or collinear leftovers: drop a flat corner and go on.
            ring.erase(ring.begin());
        }
    }
    if (ring.size() == 3) out.insert(out.end(), {ring[0], ring[1], ring[2]});
    return out;
}

}  // namespace engine
