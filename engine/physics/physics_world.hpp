#pragma once
// A 2D collision world of kinematic character bodies, static bodies and
// sensor areas, in pixels with y down.
//
// Collision is one-sided: a moving body is stopped by the bodies whose layer
// its own mask names, whatever their masks say; an area reports the bodies
// whose layer the area's mask names. Box2D's collision module does the
// geometry (dynamic tree, time of impact, distance, manifolds, ray casts);
// there is no dynamic solver: bodies move only through move_and_slide.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/physics/collision_shape.hpp"
#include "engine/physics/physics_ids.hpp"

namespace engine {

enum class BodyKind { Static, Character };

// When a layer or mask change takes effect.
enum class ApplyAt { Now, EndOfFrame };

struct SlideCollision {
    BodyId body;
    uint64_t user_data = 0;
    b2Vec2 point{0.0f, 0.0f};   // on the other body
    b2Vec2 normal{0.0f, 0.0f};  // away from the other body
};

struct MoveResult {
    b2Vec2 velocity{0.0f, 0.0f};             // the asked velocity less what was blocked
    b2Vec2 real_velocity{0.0f, 0.0f};        // distance actually moved / step time
    std::vector<SlideCollision> collisions;  // one per slide, in order
    bool collided() const { return !collisions.empty(); }
    // Each body hit, once, in the order first hit.
    std::vector<BodyId> bodies_hit() const;
};

struct RayHit {
    BodyId body;
    uint64_t user_data = 0;
    b2Vec2 point{0.0f, 0.0f};
    b2Vec2 normal{0.0f, 0.0f};
    float fraction = 1.0f;  // along from -> to
};

struct AreaEvent {
    AreaId area;
    BodyId body;
    uint64_t body_user_data = 0;
    bool entered = true;  // false: exited
};

struct AreaDesc {
    CollisionShape shape;
    b2Vec2 position{0.0f, 0.0f};
    LayerBits layer = 0;
    LayerBits mask = 0;
    uint64_t user_data = 0;
    // Bodies already inside when the area first looks count as entering
    // (a shot spawned inside an enemy); by default they are taken as
    // standing there and only later arrivals fire.
    bool report_initial_overlaps = false;
};

class PhysicsWorld {
  public:
    using AreaListener = std::function<void(const AreaEvent&)>;

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // ---- bodies ----
    BodyId add_character(const CollisionShape& shape, b2Vec2 position, LayerBits layer, LayerBits mask,
                         uint64_t user_data = 0);
    BodyId add_static(std::span<const CollisionShape> shapes, b2Vec2 position, LayerBits layer,
                      uint64_t user_data = 0);
    void remove_body(BodyId id);
    bool is_valid(BodyId id) const;
    size_t body_count() const;

    BodyKind kind(BodyId id) const;
    b2Vec2 position(BodyId id) const;
    void set_position(BodyId id, b2Vec2 position);  // a teleport: no sweep
    LayerBits layer(BodyId id) const;
    LayerBits mask(BodyId id) const;
    void set_layer(BodyId id, LayerBits layer, ApplyAt when = ApplyAt::Now);
    void set_mask(BodyId id, LayerBits mask, ApplyAt when = ApplyAt::Now);
    uint64_t user_data(BodyId id) const;
    void set_user_data(BodyId id, uint64_t user_data);
    // The first shape of the body (a character's only one).
    CollisionShape shape(BodyId id) const;
    void set_shape(BodyId id, const CollisionShape& shape);

    // Moves a character by velocity × dt, sliding along what its mask blocks.
    // Continuous: a fast body cannot pass a thin wall. A body that starts
    // inside a blocker is first pushed out.
    MoveResult move_and_slide(BodyId id, b2Vec2 velocity, float dt);

    // ---- areas ----
    AreaId add_area(const AreaDesc& desc);
    void remove_area(AreaId id);
    bool is_valid(AreaId id) const;
    b2Vec2 position(AreaId id) const;
    void set_position(AreaId id, b2Vec2 position);
    void set_shape(AreaId id, const CollisionShape& shape);
    void set_mask(AreaId id, LayerBits mask, ApplyAt when = ApplyAt::Now);
    LayerBits mask(AreaId id) const;
    uint64_t user_data(AreaId id) const;
    void set_listener(AreaId id, AreaListener listener);
    // The bodies inside the area as of the last step.
    std::vector<BodyId> overlapping_bodies(AreaId id) const;

    // ---- the step ----
    // Applies deferred changes, updates every area's overlaps, then hands the
    // enter/exit events to the areas' listeners (a listener may add or remove
    // bodies and areas).
    void step();
    // Applies the layer and mask changes asked for at the end of the frame.
    void flush_deferred();
    // The events of the last step, for callers without listeners.
    const std::vector<AreaEvent>& last_events() const { return last_events_; }

    // ---- queries ----
    std::optional<RayHit> ray_cast(b2Vec2 from, b2Vec2 to, LayerBits mask,
                                   std::span<const BodyId> exclude = {}) const;
    std::vector<BodyId> bodies_in_circle(b2Vec2 centre, float radius, LayerBits mask) const;
    std::vector<BodyId> bodies_in_box(b2Vec2 centre, b2Vec2 half_extents, LayerBits mask) const;
    std::vector<BodyId> bodies_in_shape(const CollisionShape& shape, b2Vec2 position, LayerBits mask) const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    std::vector<AreaEvent> last_events_;
};

}  // namespace engine
