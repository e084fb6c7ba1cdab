/*
 * Stores layer and mask on the node and forwards changes to the world while the node belongs to a
 * space. Entering the tree joins the space that find_for() picks, and leaving the tree undoes it;
 * without a space the values just wait here.
 */
#include "engine/physics/collision_object.hpp"

#include "engine/physics/physics_space.hpp"

namespace engine {

CollisionObject::CollisionObject(std::string name) : CanvasItem(std::move(name)) {}

CollisionObject::~CollisionObject() = default;

PhysicsSpace* CollisionObject::space() const {
    return space_.get();
}

PhysicsWorld* CollisionObject::world() const {
    PhysicsSpace* s = space_.get();
    return s ? &s->world() : nullptr;
}

void CollisionObject::set_collision_layer(LayerBits layer, ApplyAt when) {
    layer_ = layer;
    if (PhysicsWorld* w = world()) {
        apply_layer(*w, when);
        // The world merely queues the change; the space has to schedule the flush.
        if (when == ApplyAt::EndOfFrame) space()->flush_at_end_of_frame();
    }
}

void CollisionObject::set_collision_mask(LayerBits mask, ApplyAt when) {
    mask_ = mask;
    if (PhysicsWorld* w = world()) {
        apply_mask(*w, when);
        if (when == ApplyAt::EndOfFrame) space()->flush_at_end_of_frame();
    }
}

void CollisionObject::_enter_tree() {
    if (PhysicsSpace* s = PhysicsSpace::find_for(this)) s->join(this);
}

void CollisionObject::_exit_tree() {
    if (PhysicsSpace* s = space_.get()) s->leave(this);
}

}  // namespace engine
