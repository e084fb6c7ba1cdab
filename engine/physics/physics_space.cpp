/*
 * Connects scene nodes to a PhysicsWorld. Nodes join and leave as they enter and exit the tree,
 * and body_nodes_ maps world handles back to nodes for queries and collision reports. Once per
 * physics tick the members' positions are copied into the world and the world steps. A removed
 * body keeps its map entry through the following step, so that its exit events can still name the
 * node.
 */
#include "engine/physics/physics_space.hpp"

#include <algorithm>

#include "engine/core/scene_tree.hpp"
#include "engine/physics/collision_object.hpp"

namespace engine {

PhysicsSpace::PhysicsSpace() : Node("PhysicsSpace") {}

PhysicsSpace::~PhysicsSpace() {
    // Members that outlive the space (outside its subtree) forget it.
    for (NodeRef<CollisionObject>& m : members_) {
        // The world dies with the space, so the members need no detach.
        if (CollisionObject* o = m.get()) o->space_.reset();
    }
}

void PhysicsSpace::_enter_tree() {
    add_to_group(kGroup);
}

PhysicsSpace* PhysicsSpace::find_for(const Node* node) {
    // The search begins at the parent, so a node that is itself a space is not its own ancestor
    // here.
    for (Node* n = node ? node->get_parent() : nullptr; n; n = n->get_parent()) {
        if (auto* s = dynamic_cast<PhysicsSpace*>(n)) return s;
    }
    SceneTree* tree = node ? node->get_tree() : nullptr;
    return tree ? dynamic_cast<PhysicsSpace*>(tree->get_first_node_in_group(kGroup)) : nullptr;
}

void PhysicsSpace::join(CollisionObject* object) {
    if (object->space_.get() == this) return;
    if (PhysicsSpace* old = object->space_.get()) old->leave(object);
    // Set before attach_to(), which reaches the space through the object to bind its body.
    object->space_ = NodeRef<PhysicsSpace>(this);
    members_.push_back(NodeRef<CollisionObject>(object));
    object->attach_to(world_);
}

void PhysicsSpace::leave(CollisionObject* object) {
    // Detach first: detach_from() still uses space().
    object->detach_from(world_);
    object->space_.reset();
    std::erase_if(members_, [&](const NodeRef<CollisionObject>& m) { return m.get_unchecked() == object; });
}

void PhysicsSpace::bind(BodyId body, Node* node) {
    body_nodes_[body] = NodeRef<Node>(node);
}

void PhysicsSpace::unbind(BodyId body) {
    unbound_.push_back(body);
}

Node* PhysicsSpace::node_of(BodyId body) const {
    return ref_of(body).get();
}

NodeRef<Node> PhysicsSpace::ref_of(BodyId body) const {
    auto it = body_nodes_.find(body);
    return it == body_nodes_.end() ? NodeRef<Node>() : it->second;
}

std::vector<Node*> PhysicsSpace::nodes_of(const std::vector<BodyId>& bodies) const {
    std::vector<Node*> out;
    for (BodyId b : bodies) {
        if (Node* n = node_of(b)) out.push_back(n);
    }
    return out;
}

std::optional<SpaceRayHit> PhysicsSpace::ray_cast(Vector2 from, Vector2 to, LayerBits mask,
                                                  std::span<Node* const> exclude) const {
    std::vector<BodyId> skip;
    if (exclude.empty()) return hit_of(world_.ray_cast({from.x, from.y}, {to.x, to.y}, mask));
    for (const auto& [body, ref] : body_nodes_) {
        // Nodes are compared by pointer; a node bound to several bodies has them all skipped.
        if (std::find(exclude.begin(), exclude.end(), ref.get_unchecked()) != exclude.end())
            skip.push_back(body);
    }
    return hit_of(world_.ray_cast({from.x, from.y}, {to.x, to.y}, mask, skip));
}

std::optional<SpaceRayHit> PhysicsSpace::hit_of(const std::optional<RayHit>& hit) const {
    if (!hit) return std::nullopt;
    return SpaceRayHit{
        ref_of(hit->body), hit->user_data, {hit->point.x, hit->point.y}, {hit->normal.x, hit->normal.y}};
}

std::vector<Node*> PhysicsSpace::bodies_in_circle(Vector2 centre, float radius, LayerBits mask) const {
    return nodes_of(world_.bodies_in_circle({centre.x, centre.y}, radius, mask));
}

std::vector<Node*> PhysicsSpace::bodies_in_box(Vector2 centre, Vector2 half_extents, LayerBits mask) const {
    return nodes_of(world_.bodies_in_box({centre.x, centre.y}, {half_extents.x, half_extents.y}, mask));
}

void PhysicsSpace::_physics_process(double) {
    // A copy, so that the loop stays valid if members_ changes under it.
    std::vector<NodeRef<CollisionObject>> members = members_;
    for (NodeRef<CollisionObject>& m : members) {
        if (CollisionObject* o = m.get()) o->sync_to_world(world_);
    }
    std::vector<BodyId> gone;
    // Taken before the step: a body removed by a listener during step() lands in the emptied
    // unbound_ and keeps its node until the next step reports its exit.
    gone.swap(unbound_);
    world_.step();
    for (BodyId b : gone) body_nodes_.erase(b);
}

void PhysicsSpace::flush_at_end_of_frame() {
    // Several changes in a frame share one deferred flush.
    if (flush_queued_) return;
    flush_queued_ = true;
    call_deferred([this] {
        flush_queued_ = false;
        world_.flush_deferred();
    });
}

}  // namespace engine
