#pragma once
// A sensor: reports the bodies whose layer its mask names as they come in
// and go out. A body already inside when the area appears does not count as
// entering unless `report_initial_overlaps` is set before it enters the tree.
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/physics/collision_object.hpp"

namespace engine {

class Area : public CollisionObject {
  public:
    explicit Area(std::string name = "Area");

    void set_shape(const CollisionShape& shape);
    const CollisionShape& shape() const { return shape_; }
    bool report_initial_overlaps = false;

    // The body's node; on exit it may already be freed (the handle then
    // resolves to nothing but keeps its id).
    Signal<NodeRef<Node>> body_entered;
    Signal<NodeRef<Node>> body_exited;

    std::vector<Node*> get_overlapping_bodies() const;
    bool overlaps_body(const Node* body) const;
    AreaId area_id() const { return area_; }

  protected:
    void attach_to(PhysicsWorld& world) override;
    void detach_from(PhysicsWorld& world) override;
    void apply_layer(PhysicsWorld&, ApplyAt) override {}
    void apply_mask(PhysicsWorld& world, ApplyAt when) override;
    void sync_to_world(PhysicsWorld& world) override;

  private:
    CollisionShape shape_ = CollisionShape::circle(8.0f);
    AreaId area_;
};

}  // namespace engine
