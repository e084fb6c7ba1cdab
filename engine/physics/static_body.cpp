/*
 * Keeps a list of shapes and mirrors it as one static body in the physics world. Changing the list
 * replaces that body, so its BodyId changes too; a moved node only has its body's position
 * updated.
 */
#include "engine/physics/static_body.hpp"

#include "engine/physics/physics_space.hpp"

namespace engine {

StaticBody::StaticBody(std::string name) : CollisionObject(std::move(name)) {}

void StaticBody::add_shape(const CollisionShape& shape) {
    shapes_.push_back(shape);
    rebuild();
}

void StaticBody::add_shapes(std::span<const CollisionShape> shapes) {
    shapes_.insert(shapes_.end(), shapes.begin(), shapes.end());
    rebuild();
}

void StaticBody::add_rects(const std::vector<Rect2>& rects) {
    for (const Rect2& r : rects)
        shapes_.push_back(CollisionShape::rect(r.position.x, r.position.y, r.size.x, r.size.y));
    rebuild();
}

void StaticBody::clear_shapes() {
    shapes_.clear();
    rebuild();
}

void StaticBody::rebuild() {
    PhysicsWorld* w = world();
    // Outside a world the shapes are only stored; attach_to reads the whole list later.
    if (!w) return;
    detach_from(*w);
    attach_to(*w);
}

void StaticBody::attach_to(PhysicsWorld& world) {
    body_ = world.add_static(shapes_, to_b2(get_global_position()), collision_layer(), user_data);
    // The space maps the new id back to this node, so every attach needs the matching unbind in
    // detach_from, made before body_ is cleared.
    space()->bind(body_, this);
}

void StaticBody::detach_from(PhysicsWorld& world) {
    world.remove_body(body_);
    space()->unbind(body_);
    body_ = BodyId{};
}

void StaticBody::apply_layer(PhysicsWorld& world, ApplyAt when) {
    world.set_layer(body_, collision_layer(), when);
}

void StaticBody::sync_to_world(PhysicsWorld& world) {
    b2Vec2 here = to_b2(get_global_position());
    b2Vec2 there = world.position(body_);
    // Teleports only on a real difference, so a node at rest costs one comparison.
    if (here.x != there.x || here.y != there.y) world.set_position(body_, here);
}

}  // namespace engine
