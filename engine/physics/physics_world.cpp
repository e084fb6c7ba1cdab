/*
 * Runs the collision world without a b2World: Box2D supplies the dynamic tree, time of impact,
 * manifolds and overlap tests, while bodies and areas are plain slots in Impl. Queries gather
 * candidate colliders from the tree, filter them by layer and mask, then test the exact shapes.
 * Characters move when move_and_slide() is called, by repeated casts; areas are compared with
 * their last contents in step(), which first applies queued layer and mask changes and then calls
 * the listeners. Handles carry a generation, so a reused slot does not answer to an old id.
 */
#include "engine/physics/physics_world.hpp"

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>
#include <box2d/b2_polygon_shape.h>
#include <box2d/b2_time_of_impact.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine {

namespace {

// A moving shape is cast inflated by this much, so it comes to rest a hair
// (about 0.085 px) short of what blocks it and the next cast starts clear.
constexpr float kSkin = 0.1f;
constexpr int kMaxSlides = 4;
// Pushing out of one blocker can push into another, so recovery repeats up to this often.
constexpr int kRecoveryPasses = 4;
// Penetration below this is left alone (it is the cast's own resting gap).
constexpr float kRecoveryTolerance = 0.01f;
// Motion into a touched surface smaller than this counts as sliding along it.
constexpr float kApproachEpsilon = 1e-4f;
// Zero-sized shapes are raised to this, because Box2D cannot build a polygon without area; a box
// of width 0 becomes 0.02 wide.
constexpr float kMinHalfExtent = 0.01f;

b2Transform transform_at(b2Vec2 p) {
    b2Transform xf;
    xf.Set(p, 0.0f);
    return xf;
}

// A straight sweep without rotation: time 0 is `from`, time 1 is `to`. Equal ends describe a shape
// at rest.
b2Sweep sweep_from(b2Vec2 from, b2Vec2 to) {
    b2Sweep s;
    s.localCenter.SetZero();
    s.c0 = from;
    s.c = to;
    s.a0 = 0.0f;
    s.a = 0.0f;
    s.alpha0 = 0.0f;
    return s;
}

b2AABB grown(b2AABB box, float by) {
    box.lowerBound -= b2Vec2(by, by);
    box.upperBound += b2Vec2(by, by);
    return box;
}

b2Vec2 normalized_or(b2Vec2 v, b2Vec2 fallback) {
    float len = v.Length();
    return len > 1e-6f ? (1.0f / len) * v : fallback;
}

// The Box2D form of a CollisionShape. Polygons get no skin radius so that
// touching means touching.
struct Geometry {
    CollisionShape shape;
    b2CircleShape circle;
    b2PolygonShape polygon;

    explicit Geometry(const CollisionShape& s) : shape(s) {
        if (s.kind == CollisionShape::Kind::Circle) {
            circle.m_radius = std::max(s.radius, kMinHalfExtent);
            circle.m_p = s.offset;
        } else {
            polygon.SetAsBox(std::max(s.half_extents.x, kMinHalfExtent),
                             std::max(s.half_extents.y, kMinHalfExtent), s.offset, 0.0f);
            polygon.m_radius = 0.0f;
        }
    }
    bool is_circle() const { return shape.kind == CollisionShape::Kind::Circle; }
    const b2Shape* b2() const { return is_circle() ? static_cast<const b2Shape*>(&circle) : &polygon; }
    float radius() const { return is_circle() ? circle.m_radius : 0.0f; }
    // Points into this object: it must stay in place while the proxy is used.
    b2DistanceProxy proxy(float extra_radius) const {
        b2DistanceProxy p;
        if (is_circle()) {
            p.Set(&circle.m_p, 1, circle.m_radius + extra_radius);
        } else {
            p.Set(polygon.m_vertices, polygon.m_count, extra_radius);
        }
        return p;
    }
    b2Vec2 centre() const { return shape.offset; }
};

struct Contact {
    b2Vec2 normal;     // toward the first shape
    float separation;  // negative: overlapping by that much
};

// Contact manifold of `mover` at `mp` against `other` at `op`.
std::optional<Contact> manifold_contact(const Geometry& mover, b2Vec2 mp, const Geometry& other, b2Vec2 op) {
    // Box2D fixes the argument order for polygon against circle: the polygon comes first. With
    // `other` first the world normal points toward the mover, as Contact wants; when a box mover
    // meets a circle the order is reversed, so `flip` negates the normal at the end.
    b2Manifold m;
    b2Transform xm = transform_at(mp);
    b2Transform xo = transform_at(op);
    bool flip = false;
    if (mover.is_circle() && other.is_circle()) {
        b2CollideCircles(&m, &other.circle, xo, &mover.circle, xm);
    } else if (mover.is_circle()) {
        b2CollidePolygonAndCircle(&m, &other.polygon, xo, &mover.circle, xm);
    } else if (other.is_circle()) {
        b2CollidePolygonAndCircle(&m, &mover.polygon, xm, &other.circle, xo);
        flip = true;
    } else {
        b2CollidePolygons(&m, &other.polygon, xo, &mover.polygon, xm);
    }
    if (m.pointCount == 0) return std::nullopt;
    b2WorldManifold wm;
    if (flip) {
        wm.Initialize(&m, xm, mover.radius(), xo, other.radius());
    } else {
        wm.Initialize(&m, xo, other.radius(), xm, mover.radius());
    }
    float sep = wm.separations[0];
    // Two contact points can differ in depth; the smallest separation is the deepest overlap. With
    // -0.1 and -0.3 the result is -0.3.
    for (int i = 1; i < m.pointCount; ++i) sep = std::min(sep, wm.separations[i]);
    return Contact{flip ? -wm.normal : wm.normal, sep};
}

struct SurfaceContact {
    b2Vec2 normal;  // away from `other`
    b2Vec2 point;   // on `other`
};

Geometry inflated(const Geometry& g, float by) {
    Geometry out = g;
    if (out.is_circle()) {
        out.circle.m_radius += by;
    } else {
        out.polygon.m_radius = by;
    }
    return out;
}

// Where `mover`, resting about a skin's width from `other`, touches it. The
// manifold of the inflated mover gives exact face normals (a box sliding on
// a box must not drift off the face); closest points serve where it has none.
b2DistanceOutput closest_points(const Geometry& a, b2Vec2 ap, const Geometry& b, b2Vec2 bp) {
    b2DistanceInput in;
    in.proxyA = a.proxy(0.0f);
    in.proxyB = b.proxy(0.0f);
    in.transformA = transform_at(ap);
    in.transformB = transform_at(bp);
    // Distances run between circle centres and box outlines, so overlapping circles still give a
    // direction between their centres.
    in.useRadii = false;
    b2SimplexCache cache;
    cache.count = 0;
    b2DistanceOutput out;
    b2Distance(&out, &cache, &in);
    return out;
}

SurfaceContact surface_contact(const Geometry& mover, b2Vec2 mp, const Geometry& other, b2Vec2 op) {
    b2DistanceOutput closest = closest_points(mover, mp, other, op);
    b2Vec2 n;
    // The resting gap of about 0.085 lies well inside the 0.2 added here, so a mover resting on a
    // face still yields a manifold.
    if (std::optional<Contact> c = manifold_contact(inflated(mover, 2.0f * kSkin), mp, other, op)) {
        n = c->normal;
    } else if (closest.distance > 1e-3f) {
        n = (1.0f / closest.distance) * (closest.pointA - closest.pointB);
    } else {
        n = normalized_or(mp + mover.centre() - (op + other.centre()), b2Vec2(0.0f, -1.0f));
    }
    // closest.pointB ignores radii, so for a circle it is the centre; adding radius times normal
    // moves it to the rim. A circle at (10, 0) of radius 4 with normal (-1, 0) gives (6, 0).
    return {n, closest.pointB + other.radius() * n};
}

bool shapes_overlap(const Geometry& a, b2Vec2 ap, const Geometry& b, b2Vec2 bp) {
    return b2TestOverlap(a.b2(), 0, b.b2(), 0, transform_at(ap), transform_at(bp));
}

template <class Handle>
bool same_slot(const Handle& h, uint32_t generation, bool alive) {
    // Removal raises the generation; `alive` also rejects an id that matches a free slot's current
    // generation.
    return alive && h.generation == generation;
}

}  // namespace

std::vector<BodyId> MoveResult::bodies_hit() const {
    std::vector<BodyId> out;
    for (const SlideCollision& c : collisions) {
        if (std::find(out.begin(), out.end(), c.body) == out.end()) out.push_back(c.body);
    }
    return out;
}

// Bodies, colliders and areas live in vectors and refer to one another by index or handle, since
// growing a vector moves its elements. Free lists recycle slots. A body's bounds sit in the tree
// through its colliders, while areas have no proxy and so are not found by queries or rays.
struct PhysicsWorld::Impl {
    struct Collider {
        uint32_t body = 0;
        Geometry geometry{CollisionShape{}};
        int32 proxy = -1;
        bool alive = false;
    };
    struct Body {
        uint32_t generation = 0;
        bool alive = false;
        BodyKind kind = BodyKind::Static;
        b2Vec2 position{0.0f, 0.0f};
        LayerBits layer = 0;
        LayerBits mask = 0;
        uint64_t user_data = 0;
        std::vector<uint32_t> colliders;
    };
    struct Inside {
        BodyId body;
        // Remembered so that an exit event can carry it after the body is gone.
        uint64_t user_data;
    };
    struct Area {
        uint32_t generation = 0;
        bool alive = false;
        Geometry geometry{CollisionShape{}};
        b2Vec2 position{0.0f, 0.0f};
        LayerBits layer = 0;
        LayerBits mask = 0;
        uint64_t user_data = 0;
        bool report_initial = false;
        // False until the first update_area(), which decides whether bodies already inside are
        // reported.
        bool seeded = false;
        std::vector<Inside> inside;  // sorted by body id
        AreaListener listener;
    };
    struct Pending {
        enum class What { BodyLayer, BodyMask, AreaMask } what;
        uint32_t index;
        // Checked at the flush, so a change queued for a removed body does not reach the next
        // owner of its slot.
        uint32_t generation;
        LayerBits value;
    };

    b2DynamicTree tree;
    std::vector<Body> bodies;
    std::vector<uint32_t> free_bodies;
    std::vector<Collider> colliders;
    std::vector<uint32_t> free_colliders;
    std::vector<Area> areas;
    std::vector<uint32_t> free_areas;
    std::vector<Pending> pending;
    size_t live_bodies = 0;

    // ---- slots ----
    Body* body(BodyId id) {
        // The null handle's index is UINT32_MAX and fails this test too. The returned pointer is
        // good until `bodies` grows, so do not hold it across an add.
        if (id.index >= bodies.size()) return nullptr;
        Body& b = bodies[id.index];
        return same_slot(id, b.generation, b.alive) ? &b : nullptr;
    }
    const Body* body(BodyId id) const { return const_cast<Impl*>(this)->body(id); }
    Area* area(AreaId id) {
        if (id.index >= areas.size()) return nullptr;
        Area& a = areas[id.index];
        return same_slot(id, a.generation, a.alive) ? &a : nullptr;
    }
    const Area* area(AreaId id) const { return const_cast<Impl*>(this)->area(id); }
    BodyId id_of(uint32_t index) const { return BodyId{index, bodies[index].generation}; }

    // A recycled slot keeps the generation that remove_body() raised; the caller fills in the
    // other fields. The vector may grow here, so take references to bodies afterwards.
    uint32_t new_body_slot() {
        if (!free_bodies.empty()) {
            uint32_t i = free_bodies.back();
            free_bodies.pop_back();
            return i;
        }
        bodies.emplace_back();
        return static_cast<uint32_t>(bodies.size() - 1);
    }

    void add_collider(uint32_t body_index, const CollisionShape& shape) {
        uint32_t ci;
        if (!free_colliders.empty()) {
            ci = free_colliders.back();
            free_colliders.pop_back();
        } else {
            colliders.emplace_back();
            ci = static_cast<uint32_t>(colliders.size() - 1);
        }
        Collider& c = colliders[ci];
        c.body = body_index;
        c.geometry = Geometry(shape);
        c.alive = true;
        Body& b = bodies[body_index];
        // The body's position must be set before this, since the proxy bounds come from it. The
        // collider index travels as the proxy's user data, and Gather and the ray callback turn it
        // back.
        c.proxy = tree.CreateProxy(shape.bounds_at(b.position),
                                   reinterpret_cast<void*>(static_cast<uintptr_t>(ci)));
        b.colliders.push_back(ci);
    }

    void remove_colliders(Body& b) {
        for (uint32_t ci : b.colliders) {
            Collider& c = colliders[ci];
            tree.DestroyProxy(c.proxy);
            c.alive = false;
            c.proxy = -1;
            free_colliders.push_back(ci);
        }
        b.colliders.clear();
    }

    // Call after b.position has changed: the bounds are computed from it. The displacement lets
    // the tree stretch the stored box ahead of the movement, which saves reinsertions.
    void move_proxies(Body& b, b2Vec2 displacement) {
        for (uint32_t ci : b.colliders) {
            Collider& c = colliders[ci];
            tree.MoveProxy(c.proxy, c.geometry.shape.bounds_at(b.position), displacement);
        }
    }

    // ---- tree queries ----
    struct Gather {
        const b2DynamicTree* tree;
        std::vector<uint32_t>* out;
        bool QueryCallback(int32 proxy) {
            out->push_back(static_cast<uint32_t>(reinterpret_cast<uintptr_t>(tree->GetUserData(proxy))));
            return true;
        }
    };
    // The tree stores slightly enlarged boxes, so the result can hold colliders that do not touch
    // `box`, and a body with several colliders can contribute more than one. Callers need an exact
    // test.
    std::vector<uint32_t> colliders_near(const b2AABB& box) const {
        std::vector<uint32_t> out;
        Gather g{&tree, &out};
        tree.Query(&g, box);
        return out;
    }
    // Colliders of other bodies that `mover`'s mask blocks, near a box.
    std::vector<uint32_t> blockers_near(uint32_t mover_index, const b2AABB& box) const {
        std::vector<uint32_t> out = colliders_near(box);
        LayerBits mask = bodies[mover_index].mask;
        std::erase_if(out, [&](uint32_t ci) {
            const Body& other = bodies[colliders[ci].body];
            // Blocking is one-sided: the mover's mask is tested against the other's layer, and the
            // other's mask plays no part. Mask 5 is blocked by layer bits 4 (5 & 4 = 4) but not by
            // layer bits 2 (5 & 2 = 0).
            return colliders[ci].body == mover_index || (other.layer & mask) == 0;
        });
        return out;
    }

    // ---- moving ----
    struct Hit {
        float t;
        uint32_t collider;
        SurfaceContact contact;
    };

    // Sweeps the mover along `motion` against the candidates and keeps the earliest blocking hit.
    // Candidates are at rest during the sweep, and on equal times the first one found stays.
    std::optional<Hit> cast(const Geometry& mover, b2Vec2 from, b2Vec2 motion,
                            const std::vector<uint32_t>& candidates) const {
        std::optional<Hit> best;
        for (uint32_t ci : candidates) {
            const Collider& c = colliders[ci];
            // Work around the mover's start so that float precision is spent
            // on the small distances that matter.
            b2Vec2 rel = bodies[c.body].position - from;
            b2TOIInput in;
            in.proxyA = mover.proxy(kSkin);
            in.proxyB = c.geometry.proxy(0.0f);
            in.sweepA = sweep_from(b2Vec2(0.0f, 0.0f), motion);
            in.sweepB = sweep_from(rel, rel);
            in.tMax = 1.0f;
            b2TOIOutput out;
            b2TimeOfImpact(&out, &in);
            // Separated means no contact within the whole motion. Overlapping counts as a hit at
            // time 0, and a failed computation is treated as a hit at the time it reached.
            if (out.state == b2TOIOutput::e_separated) continue;
            float t = out.state == b2TOIOutput::e_overlapped ? 0.0f : std::clamp(out.t, 0.0f, 1.0f);
            if (best && t >= best->t) continue;
            // The normal decides the next test: on a floor with normal (0, -1), an already
            // touching mover with motion (3, 0) gets a dot product of 0 and slides on, while (3,
            // 2) gives -2 and is blocked.
            SurfaceContact contact = surface_contact(mover, t * motion, c.geometry, rel);
            // Already touching: only motion into the surface is blocked;
            // sliding along it or leaving it is free.
            if (t <= 0.0f && b2Dot(motion, contact.normal) >= -kApproachEpsilon) continue;
            contact.point += from;
            best = Hit{t, ci, contact};
        }
        return best;
    }

    // Pushes a character out of blockers it overlaps, for instance after set_position() put it
    // into a wall. Changes b.position but not the proxies; move_and_slide() moves those at its
    // end.
    void recover(uint32_t index) {
        Body& b = bodies[index];
        const Geometry& mover = colliders[b.colliders.front()].geometry;
        for (int pass = 0; pass < kRecoveryPasses; ++pass) {
            bool pushed = false;
            for (uint32_t ci : blockers_near(index, grown(mover.shape.bounds_at(b.position), kSkin))) {
                const Collider& c = colliders[ci];
                std::optional<Contact> contact = manifold_contact(mover, b2Vec2(0.0f, 0.0f), c.geometry,
                                                                  bodies[c.body].position - b.position);
                if (!contact || contact->separation > -kRecoveryTolerance) continue;
                // Leaves a gap of half a skin: a separation of -0.3 gives a push of 0.35 along the
                // normal.
                b.position += (-contact->separation + 0.5f * kSkin) * contact->normal;
                pushed = true;
            }
            if (!pushed) break;
        }
    }

    // Moves the body to the first hit, removes the part of the motion that points into the
    // surface, and repeats with what is left. The returned velocity has the same parts removed but
    // is not shortened by the distance already covered.
    MoveResult move_and_slide(uint32_t index, b2Vec2 velocity, float dt) {
        MoveResult result;
        Body& b = bodies[index];
        if (b.kind != BodyKind::Character || b.colliders.empty() || dt <= 0.0f) return result;
        // Taken before recover(), so a push out of a wall counts in real_velocity and in the proxy
        // displacement.
        b2Vec2 start = b.position;
        recover(index);
        const Geometry& mover = colliders[b.colliders.front()].geometry;
        b2Vec2 motion = dt * velocity;
        b2Vec2 slid_velocity = velocity;
        // One query serves the whole loop: sliding does not lengthen the motion, so the path stays
        // within its original length of the start, whichever way it turns. The extra two skins
        // cover the cast's inflation.
        std::vector<uint32_t> candidates =
            blockers_near(index, grown(mover.shape.bounds_at(b.position), motion.Length() + 2.0f * kSkin));
        std::optional<b2Vec2> previous_normal;
        for (int slide = 0; slide < kMaxSlides && motion.LengthSquared() > 1e-12f; ++slide) {
            std::optional<Hit> hit = cast(mover, b.position, motion, candidates);
            if (!hit) {
                b.position += motion;
                break;
            }
            b.position += hit->t * motion;
            const Body& other = bodies[colliders[hit->collider].body];
            b2Vec2 n = hit->contact.normal;
            result.collisions.push_back(
                {id_of(colliders[hit->collider].body), other.user_data, hit->contact.point, n});
            // Example: motion (4, 3), floor normal (0, -1), t = 0.5. The remainder is (2, 1.5),
            // its dot product with the normal is -1.5, and removing that part leaves (2, 0). A
            // velocity of (240, 180) becomes (240, 0). The min() leaves motion away from the
            // surface alone.
            motion = (1.0f - hit->t) * motion;
            motion -= std::min(0.0f, b2Dot(motion, n)) * n;
            slid_velocity -= std::min(0.0f, b2Dot(slid_velocity, n)) * n;
            // Two surfaces facing each other's way (an inner corner): in 2D
            // nothing is left that slides along both.
            if (previous_normal && b2Dot(motion, *previous_normal) < -kApproachEpsilon) {
                // Right angles end by themselves, as the second projection leaves zero. In a
                // sharper wedge with normals (0, -1) and (-0.8, 0.6), motion (2, 0) turns into
                // (0.72, 0.96), which points back into the first surface with a dot product of
                // -0.96.
                motion.SetZero();
                slid_velocity.SetZero();
            }
            previous_normal = n;
        }
        result.velocity = slid_velocity;
        result.real_velocity = (1.0f / dt) * (b.position - start);
        // The tree still holds the bounds from before recover(), so later queries need this
        // update.
        move_proxies(b, b.position - start);
        return result;
    }

    // ---- areas ----
    std::vector<Inside> bodies_inside(const Area& a) const {
        std::vector<Inside> found;
        for (uint32_t ci : colliders_near(a.geometry.shape.bounds_at(a.position))) {
            const Collider& c = colliders[ci];
            const Body& b = bodies[c.body];
            if ((b.layer & a.mask) == 0) continue;
            if (!shapes_overlap(a.geometry, b2Vec2(0.0f, 0.0f), c.geometry, b.position - a.position))
                continue;
            found.push_back({id_of(c.body), b.user_data});
        }
        std::sort(found.begin(), found.end(),
                  [](const Inside& x, const Inside& y) { return x.body < y.body; });
        found.erase(std::unique(found.begin(), found.end(),
                                [](const Inside& x, const Inside& y) { return x.body == y.body; }),
                    found.end());
        return found;
    }

    // Compares the bodies inside now with those of the previous update: {A, B} before and {B, C}
    // now give an exit for A and an entry for C. A removed body, or one whose layer no longer
    // matches the mask, drops out of the new list and so counts as an exit.
    void update_area(uint32_t index, std::vector<AreaEvent>& events) {
        Area& a = areas[index];
        AreaId id{index, a.generation};
        std::vector<Inside> now = bodies_inside(a);
        // On the first pass such an area just records its contents; those bodies still produce
        // exit events later.
        bool silent = !a.seeded && !a.report_initial;
        a.seeded = true;
        if (!silent) {
            auto less = [](const Inside& x, const Inside& y) { return x.body < y.body; };
            std::vector<Inside> left;
            std::set_difference(a.inside.begin(), a.inside.end(), now.begin(), now.end(),
                                std::back_inserter(left), less);
            std::vector<Inside> came;
            std::set_difference(now.begin(), now.end(), a.inside.begin(), a.inside.end(),
                                std::back_inserter(came), less);
            for (const Inside& i : left) events.push_back({id, i.body, i.user_data, false});
            for (const Inside& i : came) events.push_back({id, i.body, i.user_data, true});
        }
        a.inside = std::move(now);
    }

    // Sets the bits now, or queues the change for flush().
    void set_bits(LayerBits& bits, const Pending& change, ApplyAt when) {
        if (when == ApplyAt::Now) {
            bits = change.value;
        } else {
            pending.push_back(change);
        }
    }

    void flush() {
        std::vector<Pending> todo;
        todo.swap(pending);
        for (const Pending& p : todo) {
            if (p.what == Pending::What::AreaMask) {
                if (Area* a = area(AreaId{p.index, p.generation})) a->mask = p.value;
                continue;
            }
            Body* b = body(BodyId{p.index, p.generation});
            if (!b) continue;
            (p.what == Pending::What::BodyLayer ? b->layer : b->mask) = p.value;
        }
    }

    // ---- shape queries ----
    std::vector<BodyId> bodies_in(const Geometry& g, b2Vec2 position, LayerBits mask) const {
        std::vector<BodyId> out;
        for (uint32_t ci : colliders_near(g.shape.bounds_at(position))) {
            const Collider& c = colliders[ci];
            const Body& b = bodies[c.body];
            if ((b.layer & mask) == 0) continue;
            if (!shapes_overlap(g, b2Vec2(0.0f, 0.0f), c.geometry, b.position - position)) continue;
            out.push_back(id_of(c.body));
        }
        std::sort(out.begin(), out.end());
        out.erase(std::unique(out.begin(), out.end()), out.end());
        return out;
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}
PhysicsWorld::~PhysicsWorld() = default;

BodyId PhysicsWorld::add_character(const CollisionShape& shape, b2Vec2 position, LayerBits layer,
                                   LayerBits mask, uint64_t user_data) {
    uint32_t i = impl_->new_body_slot();
    Impl::Body& b = impl_->bodies[i];
    b.alive = true;
    b.kind = BodyKind::Character;
    b.position = position;
    b.layer = layer;
    b.mask = mask;
    b.user_data = user_data;
    impl_->add_collider(i, shape);
    ++impl_->live_bodies;
    return impl_->id_of(i);
}

BodyId PhysicsWorld::add_static(std::span<const CollisionShape> shapes, b2Vec2 position, LayerBits layer,
                                uint64_t user_data) {
    uint32_t i = impl_->new_body_slot();
    Impl::Body& b = impl_->bodies[i];
    b.alive = true;
    b.kind = BodyKind::Static;
    b.position = position;
    b.layer = layer;
    b.mask = 0;
    b.user_data = user_data;
    for (const CollisionShape& s : shapes) impl_->add_collider(i, s);
    ++impl_->live_bodies;
    return impl_->id_of(i);
}

void PhysicsWorld::remove_body(BodyId id) {
    Impl::Body* b = impl_->body(id);
    if (!b) return;
    impl_->remove_colliders(*b);
    b->alive = false;
    // Makes outstanding handles stale at once. Areas that held the body notice at the next step()
    // and report its exit.
    ++b->generation;
    impl_->free_bodies.push_back(id.index);
    --impl_->live_bodies;
}

bool PhysicsWorld::is_valid(BodyId id) const {
    return impl_->body(id) != nullptr;
}
size_t PhysicsWorld::body_count() const {
    return impl_->live_bodies;
}

BodyKind PhysicsWorld::kind(BodyId id) const {
    const Impl::Body* b = impl_->body(id);
    // A stale id reads as Static, and the position, layer, mask and user data getters answer zero
    // in the same way; is_valid() tells the difference.
    return b ? b->kind : BodyKind::Static;
}

b2Vec2 PhysicsWorld::position(BodyId id) const {
    const Impl::Body* b = impl_->body(id);
    return b ? b->position : b2Vec2(0.0f, 0.0f);
}

void PhysicsWorld::set_position(BodyId id, b2Vec2 position) {
    Impl::Body* b = impl_->body(id);
    if (!b) return;
    b2Vec2 displacement = position - b->position;
    b->position = position;
    impl_->move_proxies(*b, displacement);
}

LayerBits PhysicsWorld::layer(BodyId id) const {
    const Impl::Body* b = impl_->body(id);
    return b ? b->layer : 0;
}

LayerBits PhysicsWorld::mask(BodyId id) const {
    const Impl::Body* b = impl_->body(id);
    return b ? b->mask : 0;
}

void PhysicsWorld::set_layer(BodyId id, LayerBits layer, ApplyAt when) {
    if (Impl::Body* b = impl_->body(id))
        impl_->set_bits(b->layer, {Impl::Pending::What::BodyLayer, id.index, id.generation, layer}, when);
}

void PhysicsWorld::set_mask(BodyId id, LayerBits mask, ApplyAt when) {
    if (Impl::Body* b = impl_->body(id))
        impl_->set_bits(b->mask, {Impl::Pending::What::BodyMask, id.index, id.generation, mask}, when);
}

uint64_t PhysicsWorld::user_data(BodyId id) const {
    const Impl::Body* b = impl_->body(id);
    return b ? b->user_data : 0;
}

void PhysicsWorld::set_user_data(BodyId id, uint64_t user_data) {
    if (Impl::Body* b = impl_->body(id)) b->user_data = user_data;
}

CollisionShape PhysicsWorld::shape(BodyId id) const {
    const Impl::Body* b = impl_->body(id);
    if (!b || b->colliders.empty()) return CollisionShape{};
    return impl_->colliders[b->colliders.front()].geometry.shape;
}

void PhysicsWorld::set_shape(BodyId id, const CollisionShape& shape) {
    Impl::Body* b = impl_->body(id);
    if (!b) return;
    // Replaces the whole set: a static body of several shapes ends up with this single one.
    impl_->remove_colliders(*b);
    impl_->add_collider(id.index, shape);
}

MoveResult PhysicsWorld::move_and_slide(BodyId id, b2Vec2 velocity, float dt) {
    if (!impl_->body(id)) return {};
    return impl_->move_and_slide(id.index, velocity, dt);
}

AreaId PhysicsWorld::add_area(const AreaDesc& desc) {
    uint32_t i;
    if (!impl_->free_areas.empty()) {
        i = impl_->free_areas.back();
        impl_->free_areas.pop_back();
    } else {
        impl_->areas.emplace_back();
        i = static_cast<uint32_t>(impl_->areas.size() - 1);
    }
    Impl::Area& a = impl_->areas[i];
    a.alive = true;
    a.geometry = Geometry(desc.shape);
    a.position = desc.position;
    a.layer = desc.layer;
    a.mask = desc.mask;
    a.user_data = desc.user_data;
    a.report_initial = desc.report_initial_overlaps;
    // A recycled slot must start fresh, so that its first update is treated as the new area's
    // first.
    a.seeded = false;
    a.inside.clear();
    a.listener = nullptr;
    return AreaId{i, a.generation};
}

void PhysicsWorld::remove_area(AreaId id) {
    Impl::Area* a = impl_->area(id);
    if (!a) return;
    a->alive = false;
    ++a->generation;
    // No exit events are sent for bodies still inside, and events already collected for this area
    // in a running step are dropped when step() finds its id stale.
    a->inside.clear();
    a->listener = nullptr;
    impl_->free_areas.push_back(id.index);
}

bool PhysicsWorld::is_valid(AreaId id) const {
    return impl_->area(id) != nullptr;
}

b2Vec2 PhysicsWorld::position(AreaId id) const {
    const Impl::Area* a = impl_->area(id);
    return a ? a->position : b2Vec2(0.0f, 0.0f);
}

void PhysicsWorld::set_position(AreaId id, b2Vec2 position) {
    if (Impl::Area* a = impl_->area(id)) a->position = position;
}

void PhysicsWorld::set_shape(AreaId id, const CollisionShape& shape) {
    if (Impl::Area* a = impl_->area(id)) a->geometry = Geometry(shape);
}

void PhysicsWorld::set_mask(AreaId id, LayerBits mask, ApplyAt when) {
    if (Impl::Area* a = impl_->area(id))
        impl_->set_bits(a->mask, {Impl::Pending::What::AreaMask, id.index, id.generation, mask}, when);
}

LayerBits PhysicsWorld::mask(AreaId id) const {
    const Impl::Area* a = impl_->area(id);
    return a ? a->mask : 0;
}

uint64_t PhysicsWorld::user_data(AreaId id) const {
    const Impl::Area* a = impl_->area(id);
    return a ? a->user_data : 0;
}

void PhysicsWorld::set_listener(AreaId id, AreaListener listener) {
    if (Impl::Area* a = impl_->area(id)) a->listener = std::move(listener);
}

std::vector<BodyId> PhysicsWorld::overlapping_bodies(AreaId id) const {
    std::vector<BodyId> out;
    const Impl::Area* a = impl_->area(id);
    if (!a) return out;
    // Contents as of the last step(); bodies removed since are skipped, while moves since then do
    // not show.
    for (const Impl::Inside& i : a->inside) {
        if (impl_->body(i.body)) out.push_back(i.body);
    }
    return out;
}

// Events are gathered for all areas before a listener runs, so listeners that move or remove
// bodies do not change what this step reports.
void PhysicsWorld::step() {
    // Queued changes take effect here too if the step comes before the end-of-frame flush.
    impl_->flush();
    std::vector<AreaEvent> events;
    for (uint32_t i = 0; i < impl_->areas.size(); ++i) {
        if (impl_->areas[i].alive) impl_->update_area(i, events);
    }
    last_events_ = events;
    for (const AreaEvent& e : events) {
        // Looked up again for each event: an earlier listener may have removed this area or, by
        // adding one, moved the vector.
        Impl::Area* a = impl_->area(e.area);
        if (!a || !a->listener) continue;
        // A copy: the listener may remove its own area.
        AreaListener listener = a->listener;
        listener(e);
    }
}

void PhysicsWorld::flush_deferred() {
    impl_->flush();
}

std::optional<RayHit> PhysicsWorld::ray_cast(b2Vec2 from, b2Vec2 to, LayerBits mask,
                                             std::span<const BodyId> exclude) const {
    // Box2D's tree ray cast needs a direction, so a ray shorter than 1e-6 finds nothing.
    if ((to - from).LengthSquared() < 1e-12f) return std::nullopt;
    struct Query {
        const Impl* w;
        LayerBits mask;
        std::span<const BodyId> exclude;
        std::optional<RayHit> best;
        float RayCastCallback(const b2RayCastInput& in, int32 proxy) {
            uint32_t ci = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(w->tree.GetUserData(proxy)));
            const Impl::Collider& c = w->colliders[ci];
            const Impl::Body& b = w->bodies[c.body];
            BodyId id = w->id_of(c.body);
            if ((b.layer & mask) == 0) return in.maxFraction;
            if (std::find(exclude.begin(), exclude.end(), id) != exclude.end()) return in.maxFraction;
            b2RayCastOutput out;
            if (!c.geometry.b2()->RayCast(&out, in, transform_at(b.position), 0)) return in.maxFraction;
            best = RayHit{id, b.user_data, in.p1 + out.fraction * (in.p2 - in.p1), out.normal, out.fraction};
            // Cuts the ray at this hit, so a later hit can replace `best` only if it is no
            // farther. A ray from (0, 0) to (100, 0) meeting a face at x = 40 returns 0.4, and
            // what lies beyond is no longer considered.
            return out.fraction;
        }
    };
    Query q{impl_.get(), mask, exclude, std::nullopt};
    b2RayCastInput input;
    input.p1 = from;
    input.p2 = to;
    input.maxFraction = 1.0f;
    impl_->tree.RayCast(&q, input);
    return q.best;
}

std::vector<BodyId> PhysicsWorld::bodies_in_circle(b2Vec2 centre, float radius, LayerBits mask) const {
    // The shape sits at offset 0, so `centre` serves as the position. A radius of 0 acts as a tiny
    // circle, since Geometry raises it to 0.01.
    return bodies_in_shape(CollisionShape::circle(radius), centre, mask);
}

std::vector<BodyId> PhysicsWorld::bodies_in_box(b2Vec2 centre, b2Vec2 half_extents, LayerBits mask) const {
    return bodies_in_shape(CollisionShape::box(half_extents), centre, mask);
}

std::vector<BodyId> PhysicsWorld::bodies_in_shape(const CollisionShape& shape, b2Vec2 position,
                                                  LayerBits mask) const {
    return impl_->bodies_in(Geometry(shape), position, mask);
}

}  // namespace engine
