/*
 * Mirrors a scene node into the physics world as an area and turns the world's overlap events into
 * the body_entered and body_exited signals. attach_to() creates the area and keeps its id; later
 * changes to shape, mask and position go through that id until detach_from() removes it.
 */
#include "engine/physics/area.hpp"

#include <algorithm>

#include "engine/physics/physics_space.hpp"

namespace engine {

Area::Area(std::string name) : CollisionObject(std::move(name)) {
    set_collision_layer(0);
}

void Area::set_shape(const CollisionShape& shape) {
    shape_ = shape;
    // Before the node is in a world the shape is only stored; attach_to() passes it on.
    if (PhysicsWorld* w = world()) w->set_shape(area_, shape_);
}

void Area::attach_to(PhysicsWorld& world) {
    area_ = world.add_area({.shape = shape_,
                            .position = to_b2(get_global_position()),
                            .layer = collision_layer(),
                            .mask = collision_mask(),
                            .user_data = user_data,
                            .report_initial_overlaps = report_initial_overlaps});
    // The space outlives the listener (it removes the area first), and the
    // event is dropped when this node has gone meanwhile.
    NodeRef<Area> self(this);
    PhysicsSpace* s = space();
    world.set_listener(area_, [self, s](const AreaEvent& e) {
        Area* a = self.get();
        if (!a) return;
        NodeRef<Node> body = s->ref_of(e.body);
        if (e.entered) {
            a->body_entered.emit(body);
        } else {
            a->body_exited.emit(body);
        }
    });
}

void Area::detach_from(PhysicsWorld& world) {
    world.remove_area(area_);
    area_ = AreaId{};
}

void Area::apply_mask(PhysicsWorld& world, ApplyAt when) {
    world.set_mask(area_, collision_mask(), when);
}

void Area::sync_to_world(PhysicsWorld& world) {
    world.set_position(area_, to_b2(get_global_position()));
}

std::vector<Node*> Area::get_overlapping_bodies() const {
    PhysicsSpace* s = space();
    // Without a space there is no world to ask, so nothing overlaps.
    if (!s) return {};
    return s->nodes_of(s->world().overlapping_bodies(area_));
}

bool Area::overlaps_body(const Node* body) const {
    // Builds the whole list on each call; to test several bodies, fetch the list once.
    std::vector<Node*> inside = get_overlapping_bodies();
    return std::find(inside.begin(), inside.end(), body) != inside.end();
}

}  // namespace engine
