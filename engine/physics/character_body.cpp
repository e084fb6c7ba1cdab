/*
 * Moves a character through the physics world and keeps node and body in step. The node's position
 * goes into the world before a move, the world sweeps the body, and the displacement, remaining
 * velocity and hits come back to the node. The body exists between attach_to() and detach_from(),
 * which the space calls; outside that time a move is free.
 */
#include "engine/physics/character_body.hpp"

#include "engine/core/scene_tree.hpp"
#include "engine/physics/physics_space.hpp"

namespace engine {

CharacterBody::CharacterBody(std::string name) : CollisionObject(std::move(name)) {}

void CharacterBody::set_shape(const CollisionShape& shape) {
    shape_ = shape;
    if (PhysicsWorld* w = world()) w->set_shape(body_, shape_);
}

void CharacterBody::attach_to(PhysicsWorld& world) {
    body_ = world.add_character(shape_, to_b2(get_global_position()), collision_layer(), collision_mask(),
                                user_data);
    space()->bind(body_, this);
}

void CharacterBody::detach_from(PhysicsWorld& world) {
    world.remove_body(body_);
    // body_ is still needed here, so it is reset last; the space keeps the node binding until the
    // next step has sent its exit events.
    space()->unbind(body_);
    body_ = BodyId{};
}

void CharacterBody::apply_layer(PhysicsWorld& world, ApplyAt when) {
    world.set_layer(body_, collision_layer(), when);
}

void CharacterBody::apply_mask(PhysicsWorld& world, ApplyAt when) {
    world.set_mask(body_, collision_mask(), when);
}

void CharacterBody::sync_to_world(PhysicsWorld& world) {
    b2Vec2 here = to_b2(get_global_position());
    b2Vec2 there = world.position(body_);
    // An unmoved body skips the update of its tree proxies.
    if (here.x != there.x || here.y != there.y) world.set_position(body_, here);
    world.set_user_data(body_, user_data);
}

bool CharacterBody::move_and_slide() {
    collisions_.clear();
    PhysicsWorld* w = world();
    if (!w) {
        // Outside any space nothing blocks.
        position += velocity * static_cast<float>(SceneTree::physics_step);
        real_velocity_ = velocity;
        return false;
    }
    // Game code may have set `position` since the last step, and the sweep must start from there.
    sync_to_world(*w);
    b2Vec2 before = w->position(body_);
    MoveResult r = w->move_and_slide(body_, to_b2(velocity), static_cast<float>(SceneTree::physics_step));
    b2Vec2 after = w->position(body_);
    position += to_vector(after - before);
    velocity = to_vector(r.velocity);
    real_velocity_ = to_vector(r.real_velocity);
    for (const SlideCollision& c : r.collisions) {
        collisions_.push_back(
            {space()->ref_of(c.body), c.user_data, to_vector(c.point), to_vector(c.normal)});
    }
    return r.collided();
}

}  // namespace engine
