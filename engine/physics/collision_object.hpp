#pragma once
// The common part of the physics nodes: collision layer and mask, user data,
// and membership of the PhysicsSpace above it. The node's global position is
// the body's position; its rotation and scale do not turn or size the shapes.
//
// Subclasses that override _enter_tree or _exit_tree call these versions too.
#include <cstdint>

#include "engine/core/node_ref.hpp"
#include "engine/physics/physics_ids.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/canvas_item.hpp"

namespace engine {

class PhysicsSpace;

class CollisionObject : public CanvasItem {
  public:
    explicit CollisionObject(std::string name);
    ~CollisionObject() override;

    LayerBits collision_layer() const { return layer_; }
    LayerBits collision_mask() const { return mask_; }
    // With ApplyAt::EndOfFrame the change waits for the end of the frame
    // (a dying enemy leaves its layer after the current frame's queries).
    void set_collision_layer(LayerBits layer, ApplyAt when = ApplyAt::Now);
    void set_collision_mask(LayerBits mask, ApplyAt when = ApplyAt::Now);
    // Free for game code (which kind of thing this is); also handed to the world.
    uint64_t user_data = 0;

    PhysicsSpace* space() const;

    void _enter_tree() override;
    void _exit_tree() override;

  protected:
    // Adds this object to the world / takes it out; called by the space.
    virtual void attach_to(PhysicsWorld& world) = 0;
    virtual void detach_from(PhysicsWorld& world) = 0;
    // Layer and mask reach the world through these.
    virtual void apply_layer(PhysicsWorld& world, ApplyAt when) = 0;
    virtual void apply_mask(PhysicsWorld& world, ApplyAt when) = 0;
    // Moves the world's copy to where the node now is (after game code set
    // `position`).
    virtual void sync_to_world(PhysicsWorld& world) = 0;
    PhysicsWorld* world() const;
    static b2Vec2 to_b2(Vector2 v) { return {v.x, v.y}; }
    static Vector2 to_vector(b2Vec2 v) { return {v.x, v.y}; }

  private:
    friend class PhysicsSpace;
    NodeRef<PhysicsSpace> space_;
    LayerBits layer_ = 1;
    LayerBits mask_ = 1;
};

}  // namespace engine
