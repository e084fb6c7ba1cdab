#pragma once
// A kinematic body moved by game code: set `velocity`, call move_and_slide()
// from _physics_process. It slides along what its mask blocks.
#include <vector>

#include "engine/physics/collision_object.hpp"

namespace engine {

struct BodyCollision {
    NodeRef<Node> collider;
    uint64_t user_data = 0;
    Vector2 point;
    Vector2 normal;  // away from the collider
};

class CharacterBody : public CollisionObject {
  public:
    explicit CharacterBody(std::string name = "CharacterBody");

    void set_shape(const CollisionShape& shape);
    const CollisionShape& shape() const { return shape_; }

    // Pixels per second. move_and_slide() leaves in it what was not blocked.
    Vector2 velocity;
    // One fixed step (1/60 s) of `velocity`; false when nothing was hit.
    bool move_and_slide();
    // Distance moved in the last move / its time.
    Vector2 get_real_velocity() const { return real_velocity_; }
    const std::vector<BodyCollision>& get_slide_collisions() const { return collisions_; }
    BodyId body_id() const { return body_; }

  protected:
    void attach_to(PhysicsWorld& world) override;
    void detach_from(PhysicsWorld& world) override;
    void apply_layer(PhysicsWorld& world, ApplyAt when) override;
    void apply_mask(PhysicsWorld& world, ApplyAt when) override;
    void sync_to_world(PhysicsWorld& world) override;

  private:
    CollisionShape shape_ = CollisionShape::circle(5.0f);
    BodyId body_;
    Vector2 real_velocity_;
    std::vector<BodyCollision> collisions_;
};

}  // namespace engine
