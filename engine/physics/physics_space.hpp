#pragma once
// The node that owns a PhysicsWorld and steps it at the tree's fixed rate.
// Physics nodes join the nearest PhysicsSpace above them (or, lacking one,
// the first in the group "physics_space") when they enter the tree. The space
// is pausable by default, so physics stops while the tree is paused.
//
//   auto* space = map->emplace_child<engine::PhysicsSpace>();
//   auto* walls = space->emplace_child<engine::StaticBody>();
//   walls->add_rects(tile_map->get_blocking_rects());
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/core/node.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/render/vector2.hpp"

namespace engine {

class CollisionObject;

struct SpaceRayHit {
    NodeRef<Node> collider;
    uint64_t user_data = 0;
    Vector2 point;
    Vector2 normal;
};

class PhysicsSpace : public Node {
  public:
    static constexpr const char* kGroup = "physics_space";

    PhysicsSpace();
    ~PhysicsSpace() override;

    PhysicsWorld& world() { return world_; }
    // The space a node belongs to: its nearest PhysicsSpace ancestor, else
    // the first of the group; null when there is none.
    static PhysicsSpace* find_for(const Node* node);

    // The node of a world body (null when gone or not a node's body).
    Node* node_of(BodyId body) const;
    NodeRef<Node> ref_of(BodyId body) const;

    // Queries in global pixels, answering with nodes.
    std::optional<SpaceRayHit> ray_cast(Vector2 from, Vector2 to, LayerBits mask,
                                        std::span<Node* const> exclude = {}) const;
    std::vector<Node*> bodies_in_circle(Vector2 centre, float radius, LayerBits mask) const;
    std::vector<Node*> bodies_in_box(Vector2 centre, Vector2 half_extents, LayerBits mask) const;

    // Syncs moved nodes into the world, then steps it (areas fire here).
    void _physics_process(double step) override;
    void _enter_tree() override;

    // Applies deferred layer and mask changes at the end of this frame.
    void flush_at_end_of_frame();

  private:
    friend class CollisionObject;
    friend class CharacterBody;
    friend class StaticBody;
    friend class Area;
    void join(CollisionObject* object);
    void leave(CollisionObject* object);
    void bind(BodyId body, Node* node);
    void unbind(BodyId body);
    std::vector<Node*> nodes_of(const std::vector<BodyId>& bodies) const;
    std::optional<SpaceRayHit> hit_of(const std::optional<RayHit>& hit) const;

    PhysicsWorld world_;
    std::vector<NodeRef<CollisionObject>> members_;
    std::unordered_map<BodyId, NodeRef<Node>> body_nodes_;
    // Bodies gone since the last step: still named in that step's exit events.
    std::vector<BodyId> unbound_;
    bool flush_queued_ = false;
};

}  // namespace engine
