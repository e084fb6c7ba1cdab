#pragma once
// Scene-tree node.
//
//   class Slime : public engine::Node {
//   public:
//       Slime() : Node("Slime") {}
//       void _ready() override { add_to_group("enemies"); }
//       void _process(double delta) override { x += speed * delta; }
//       void _physics_process(double step) override { ... }      // fixed 60 Hz
//       void _exit_tree() override { ... }
//   };
//
//   Slime* s = map->add_child(std::make_unique<Slime>());       // parent owns it
//   engine::NodeRef<Slime> target = s;                          // weak handle
//   if (Slime* t = target.get()) ...                            // nullptr once freed
//   s->queue_free();                                            // freed at end of frame
//   auto body = parent->remove_child(s);                        // ownership back, now
//   s->reparent(other_parent);                                  // keeps its state
//
// Ownership: a node owns its children (std::unique_ptr); the SceneTree owns the
// root. Everything else holds NodeRef handles (or connects signals bound to the
// node, which drop themselves when it is freed).
//
// Hooks, called by the tree: _enter_tree when the node enters a tree (parent
// first), _ready once in the node's life after its children are ready,
// _exit_tree when it leaves (children first), _process / _physics_process
// every frame / physics step while the node can process (see ProcessMode),
// _input and _unhandled_input for input events (see SceneTree::push_input).
//
// Signals tree_entered (after _enter_tree), tree_exiting (after _exit_tree,
// still in the tree) and tree_exited (out of it) let others follow a node
// without subclassing it.
//
// Game state records that are not nodes (an inventory, a quest log) are
// shared with std::shared_ptr; signals may bind to them the same way.
//
// Changing the tree from inside any hook is safe: the tree walks a snapshot
// and skips nodes that were freed or removed meanwhile.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/lifetime.hpp"
#include "engine/core/node_ref.hpp"
#include "engine/core/scene_tree_timer.hpp"
#include "engine/core/signal.hpp"

namespace engine {

class SceneTree;
class Tween;
struct InputEvent;

// How a node behaves while the tree is paused. `inherit` takes the parent's
// mode (the root is `pausable`); `disabled` never processes.
enum class ProcessMode : uint8_t { inherit, pausable, when_paused, always, disabled };

class Node {
  public:
    explicit Node(std::string name = "Node");
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // ---- identity ---------------------------------------------------------
    NodeId id() const { return id_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const Lifetime& lifetime() const { return lifetime_; }
    template <class T = Node>
    NodeRef<T> ref() {
        return NodeRef<T>(dynamic_cast<T*>(this));
    }

    // ---- hierarchy --------------------------------------------------------
    // Adds `child` at `index` (appended when index is negative or past the
    // end). Returns the child, or nullptr when it is null or already has a
    // parent. When this node is in a tree the child enters it at once.
    template <class T>
    T* add_child(std::unique_ptr<T> child, int index = -1) {
        T* raw = child.get();
        return add_child_node(std::unique_ptr<Node>(std::move(child)), index) ? raw : nullptr;
    }
    template <class T, class... A>
    T* emplace_child(A&&... args) {
        return add_child(std::make_unique<T>(std::forward<A>(args)...));
    }
    Node* add_child_node(std::unique_ptr<Node> child, int index = -1);
    // Detaches `child` at once (its exit hooks run and it leaves its groups)
    // and hands it back; nullptr when it is not a child of this node. A node
    // that wants itself gone uses queue_free(): dropping the returned pointer
    // from inside the child's own hook would free the object that is running.
    std::unique_ptr<Node> remove_child(Node* child);
    // Detaches every child at once, so a rebuild starts from an empty node,
    // and frees them at the end of the frame, so a button may clear the list
    // it sits in. Outside a tree they are freed at once.
    void clear_children();
    // Moves a child to `index` among its siblings (negative counts from the end).
    bool move_child(Node* child, int index);
    // Moves this node under `new_parent` without freeing it; _ready does not
    // run again. Fails for a node without a parent or a move into itself.
    bool reparent(Node* new_parent, int index = -1);

    Node* get_parent() const { return parent_; }
    int get_child_count() const { return static_cast<int>(children_.size()); }
    // Child at `index`; negative counts from the end; nullptr when out of range.
    Node* get_child(int index) const;
    std::vector<Node*> get_children() const;
    int get_index() const;
    bool is_ancestor_of(const Node* other) const;

    // "a/b/c" relative to this node, ".." for the parent, "." for itself,
    // "/root/a" from the tree's root. nullptr when nothing is there.
    Node* get_node(std::string_view path) const;
    template <class T>
    T* get_node_as(std::string_view path) const {
        return dynamic_cast<T*>(get_node(path));
    }
    // First descendant (tree order) with this name.
    Node* find_child(std::string_view name, bool recursive = true) const;
    // "/root/Main/Map" inside a tree; the chain of names up to the topmost
    // ancestor otherwise.
    std::string get_path() const;

    // ---- tree -------------------------------------------------------------
    SceneTree* get_tree() const { return tree_; }
    bool is_inside_tree() const { return tree_ != nullptr; }
    bool is_ready() const { return ready_done_; }
    // Frees this node (and its children) at the end of the current frame.
    void queue_free();
    bool is_queued_for_deletion() const { return queued_; }
    // Runs `call` after this frame's updates, unless this node is freed first.
    void call_deferred(std::function<void()> call);

    // A tween bound to this node (dies with it, pauses with it). Outside a
    // tree it goes to the current tree; with no tree at all it never runs.
    std::shared_ptr<Tween> create_tween();
    // A one-shot timer owned by this node (see SceneTreeTimer).
    std::shared_ptr<SceneTreeTimer> create_timer(double seconds, std::function<void()> callback = {},
                                                 TimerOptions options = {});

    // ---- groups -----------------------------------------------------------
    // Membership is kept by the node; while it is in a tree the tree lists it.
    void add_to_group(std::string_view group);
    void remove_from_group(std::string_view group);
    bool is_in_group(std::string_view group) const;
    const std::vector<std::string>& get_groups() const { return groups_; }

    // ---- processing -------------------------------------------------------
    void set_process_mode(ProcessMode mode);
    ProcessMode process_mode() const { return mode_; }
    // The mode after resolving `inherit` (only meaningful inside a tree).
    ProcessMode effective_process_mode() const { return effective_mode_; }
    // True when the node is in a tree and its mode lets it run in the tree's
    // current pause state.
    bool can_process() const;
    void set_process(bool enabled) { process_enabled_ = enabled; }
    bool is_processing() const { return process_enabled_; }
    void set_physics_process(bool enabled) { physics_enabled_ = enabled; }
    bool is_physics_processing() const { return physics_enabled_; }
    void set_process_input(bool enabled) { input_enabled_ = enabled; }
    bool is_processing_input() const { return input_enabled_; }

    // ---- hooks ------------------------------------------------------------
    virtual void _enter_tree() {}
    virtual void _ready() {}
    virtual void _exit_tree() {}
    virtual void _process(double /*delta*/) {}
    virtual void _physics_process(double /*step*/) {}
    virtual void _input(InputEvent& /*event*/) {}
    virtual void _unhandled_input(InputEvent& /*event*/) {}

    Signal<> tree_entered;
    Signal<> tree_exiting;
    Signal<> tree_exited;

  private:
    friend class SceneTree;

    void enter_tree(SceneTree* tree);
    void propagate_ready();
    void exit_tree();
    void update_effective_mode();
    void join_tree_groups();
    void leave_tree_groups();
    void mark_tree_changed();
    std::vector<NodeRef<Node>> child_refs() const;

    Lifetime lifetime_;
    NodeId id_;
    std::string name_;
    Node* parent_ = nullptr;
    SceneTree* tree_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::string> groups_;
    uint32_t tree_order_ = 0;  // pre-order position, kept by the tree
    ProcessMode mode_ = ProcessMode::inherit;
    ProcessMode effective_mode_ = ProcessMode::pausable;
    bool ready_done_ = false;
    bool queued_ = false;
    bool process_enabled_ = true;
    bool physics_enabled_ = true;
    bool input_enabled_ = true;
};

}  // namespace engine
