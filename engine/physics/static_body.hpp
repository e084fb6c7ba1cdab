#pragma once
// A body that never moves: tile blockers (merged rectangles) and props.
// Shapes are relative to the node; set them before or after it enters.
#include <span>
#include <vector>

#include "engine/physics/collision_object.hpp"

namespace engine {

class StaticBody : public CollisionObject {
  public:
    explicit StaticBody(std::string name = "StaticBody");

    void add_shape(const CollisionShape& shape);
    // Many shapes at once: the body is rebuilt once, not once per shape.
    void add_shapes(std::span<const CollisionShape> shapes);
    // Rectangles in the node's pixels, as a tile map hands them over.
    void add_rects(const std::vector<Rect2>& rects);
    void clear_shapes();
    const std::vector<CollisionShape>& shapes() const { return shapes_; }
    BodyId body_id() const { return body_; }

  protected:
    void attach_to(PhysicsWorld& world) override;
    void detach_from(PhysicsWorld& world) override;
    void apply_layer(PhysicsWorld& world, ApplyAt when) override;
    void apply_mask(PhysicsWorld&, ApplyAt) override {}
    void sync_to_world(PhysicsWorld& world) override;

  private:
    void rebuild();
    std::vector<CollisionShape> shapes_;
    BodyId body_;
};

}  // namespace engine
