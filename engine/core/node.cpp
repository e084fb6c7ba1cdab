/*
 * Implements ownership, tree entry and exit, lookup, groups and process modes for nodes. Adding a
 * child under a node that is in a tree runs enter_tree over the subtree, parents first, then
 * propagate_ready, children first; remove_child runs exit_tree before it gives up ownership. Hooks
 * and signals may free or move nodes in the middle of these walks, so the walks go over weak
 * snapshots from child_refs and check the node again after each hook. The tree_ pointer marks
 * membership, and groups, modes and deferred work depend on it.
 */
#include "engine/core/node.hpp"

#include <algorithm>
#include <atomic>

#include "engine/core/scene_tree.hpp"
#include "engine/core/tween.hpp"

namespace engine {

namespace {
// Counting starts at 1 because an empty NodeRef has id 0 and handles compare by id.
std::atomic<NodeId> g_next_node_id{1};

// Empty pieces are dropped, so "/root//a/" gives "root" and "a". The views point into the caller's
// text, which must outlive them.
std::vector<std::string_view> split_path(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        // Without a further slash the piece runs to the end; start then becomes size + 1, which
        // ends the loop.
        if (slash == std::string_view::npos) slash = path.size();
        if (slash > start) parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}
}  // namespace

Node::Node(std::string name) : id_(g_next_node_id.fetch_add(1)), name_(std::move(name)) {}

Node::~Node() {
    // Normally a node leaves its tree before it is destroyed. This covers a
    // tree torn down without exit hooks: the tree must not keep pointers to us.
    if (tree_) {
        // Groups go first because leave_tree_groups reaches the tree through tree_.
        leave_tree_groups();
        tree_->node_exited(this);
        tree_ = nullptr;
    }
    // Children go first, last child first, while this node is still whole.
    while (!children_.empty()) {
        // The child is taken out of the list before it is destroyed, so code run by its destructor
        // does not find a half-destroyed node among the children.
        std::unique_ptr<Node> child = std::move(children_.back());
        children_.pop_back();
        child->parent_ = nullptr;
        child.reset();
    }
}

// ---- hierarchy ------------------------------------------------------------

Node* Node::add_child_node(std::unique_ptr<Node> child, int index) {
    // The parameter owns the child, so a refused child is destroyed on return; nullptr does not
    // hand it back.
    if (!child || child->parent_ || child.get() == this) return nullptr;
    Node* raw = child.get();
    raw->parent_ = this;
    if (index < 0 || index >= get_child_count()) {
        children_.push_back(std::move(child));
    } else {
        children_.insert(children_.begin() + index, std::move(child));
    }
    mark_tree_changed();
    if (tree_) {
        // Hooks run by enter_tree may free the child or take it out again, so readiness follows
        // only if it is still alive and in a tree.
        NodeRef<Node> guard(raw);
        raw->enter_tree(tree_);
        if (guard.is_valid() && raw->tree_) raw->propagate_ready();
    }
    return raw;
}

std::unique_ptr<Node> Node::remove_child(Node* child) {
    if (!child || child->parent_ != this) return nullptr;
    // The exit walk runs while the child is still in children_ with its parent set, so its hooks
    // can still use both.
    if (child->tree_) child->exit_tree();
    // An exit hook may have moved the child elsewhere already.
    if (child->parent_ != this) return nullptr;
    auto it = std::find_if(children_.begin(), children_.end(),
                           [child](const std::unique_ptr<Node>& c) { return c.get() == child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<Node> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    mark_tree_changed();
    return owned;
}

void Node::clear_children() {
    // Read up front, because the exit hooks run below may take this node out of its tree.
    SceneTree* tree = get_tree();
    for (Node* child : get_children()) {
        std::unique_ptr<Node> detached = remove_child(child);
        if (tree) tree->free_at_frame_end(std::move(detached));
    }
}

bool Node::move_child(Node* child, int index) {
    if (!child || child->parent_ != this) return false;
    int from = child->get_index();
    int count = get_child_count();
    if (index < 0) index += count;
    // With four children, -1 has become 3 and stays, -9 has become -5 and is raised to 0, and 10
    // is lowered to 3.
    index = std::clamp(index, 0, count - 1);
    if (from == index) return true;
    auto begin = children_.begin();
    if (from < index) {
        // Moving A from 0 to 2 in A B C D rotates the first three slots and gives B C A D.
        std::rotate(begin + from, begin + from + 1, begin + index + 1);
    } else {
        // Moving D from 3 to 1 in A B C D rotates the last three slots and gives A D B C.
        std::rotate(begin + index, begin + from, begin + from + 1);
    }
    mark_tree_changed();
    return true;
}

bool Node::reparent(Node* new_parent, int index) {
    // A move under a descendant would make the node own itself through its own subtree, so it is
    // refused before anything is detached.
    if (!parent_ || !new_parent || new_parent == this || is_ancestor_of(new_parent)) return false;
    // Under the same parent this is a plain reorder, with no exit or enter hooks. Any negative
    // index means the end here, as in add_child_node.
    if (new_parent == parent_) return move_child(this, index < 0 ? -1 : index);
    std::unique_ptr<Node> self = parent_->remove_child(this);
    // remove_child gives nothing back when an exit hook has already moved this node elsewhere.
    if (!self) return false;
    return new_parent->add_child_node(std::move(self), index) != nullptr;
}

Node* Node::get_child(int index) const {
    int count = get_child_count();
    if (index < 0) index += count;
    if (index < 0 || index >= count) return nullptr;
    return children_[static_cast<size_t>(index)].get();
}

std::vector<Node*> Node::get_children() const {
    std::vector<Node*> out;
    out.reserve(children_.size());
    for (const auto& c : children_) out.push_back(c.get());
    return out;
}

int Node::get_index() const {
    if (!parent_) return -1;
    const auto& siblings = parent_->children_;
    for (size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return -1;
}

bool Node::is_ancestor_of(const Node* other) const {
    for (const Node* n = other ? other->parent_ : nullptr; n; n = n->parent_)
        if (n == this) return true;
    return false;
}

// An empty path gives this node. Among siblings with the same name the first one wins.
Node* Node::get_node(std::string_view path) const {
    const Node* at = this;
    if (!path.empty() && path.front() == '/') {
        if (!tree_) return nullptr;
        std::vector<std::string_view> parts = split_path(path);
        if (parts.empty() || parts.front() != tree_->root()->name()) return nullptr;
        at = tree_->root();
        // Cuts the path just after the root's name, so "/root/a/b" leaves "/a/b"; split_path
        // ignores the leading slash.
        path = path.substr(path.find(parts.front()) + parts.front().size());
    }
    for (std::string_view part : split_path(path)) {
        if (part == ".") continue;
        if (part == "..") {
            // Going above the topmost node makes this null, which the check below turns into a
            // nullptr result.
            at = at->parent_;
        } else {
            const Node* next = nullptr;
            for (const auto& c : at->children_) {
                if (c->name_ == part) {
                    next = c.get();
                    break;
                }
            }
            at = next;
        }
        if (!at) return nullptr;
    }
    return const_cast<Node*>(at);
}

Node* Node::find_child(std::string_view name, bool recursive) const {
    // Direct children are tried before any subtree, so a child wins over a deeper node of the same
    // name under an earlier sibling.
    for (const auto& c : children_)
        if (c->name_ == name) return c.get();
    if (!recursive) return nullptr;
    for (const auto& c : children_)
        if (Node* found = c->find_child(name, true)) return found;
    return nullptr;
}

std::string Node::get_path() const {
    std::vector<const Node*> chain;
    for (const Node* n = this; n; n = n->parent_) chain.push_back(n);
    std::string path;
    // The last entry of the chain is the topmost ancestor; the path gets a leading slash only when
    // that is the tree's root.
    bool absolute = tree_ && chain.back() == tree_->root();
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        if (absolute || it != chain.rbegin()) path += '/';
        path += (*it)->name_;
    }
    return path;
}

// ---- tree -------------------------------------------------------------------

void Node::queue_free() {
    if (queued_) return;
    queued_ = true;
    // Outside a tree only the flag is set; enter_tree queues the node if it enters one later.
    if (tree_) tree_->queue_delete(this);
}

void Node::call_deferred(std::function<void()> call) {
    if (!call) return;
    SceneTree* tree = tree_ ? tree_ : SceneTree::current();
    // The closure holds a weak handle, so a call still waiting when the node is freed is dropped.
    NodeRef<Node> self(this);
    auto guarded = [self, call = std::move(call)]() {
        if (self.is_valid()) call();
    };
    if (tree) {
        tree->call_deferred(std::move(guarded));
    } else {
        // With no tree to hold the call, it runs at once.
        guarded();
    }
}

std::shared_ptr<Tween> Node::create_tween() {
    SceneTree* tree = tree_ ? tree_ : SceneTree::current();
    if (tree) return tree->create_tween(this);
    auto inert = std::make_shared<Tween>();
    inert->bind_node(this);
    return inert;
}

std::shared_ptr<SceneTreeTimer> Node::create_timer(double seconds, std::function<void()> callback,
                                                   TimerOptions options) {
    SceneTree* tree = tree_ ? tree_ : SceneTree::current();
    if (tree) return tree->create_timer(this, seconds, std::move(callback), options);
    return std::make_shared<SceneTreeTimer>(this, seconds, std::move(callback), options);
}

void Node::mark_tree_changed() {
    if (tree_) tree_->structure_changed();
}

// Hooks may add or remove children and so invalidate iterators into children_. Weak handles let a
// walk continue and skip children that were freed.
std::vector<NodeRef<Node>> Node::child_refs() const {
    std::vector<NodeRef<Node>> refs;
    refs.reserve(children_.size());
    for (const auto& c : children_) refs.emplace_back(c.get());
    return refs;
}

void Node::enter_tree(SceneTree* tree) {
    tree_ = tree;
    // Done before any hook so that can_process() already answers correctly there. The parent has
    // entered first, so its effective mode is settled.
    update_effective_mode();
    join_tree_groups();
    tree->node_entered(this);
    // Covers a queue_free() made while the node was outside a tree.
    if (queued_) tree->queue_delete(this);
    NodeRef<Node> self(this);
    _enter_tree();
    // The hook may have freed this node or moved it; touching members after that would be wrong,
    // hence the handle is tested before tree_.
    if (!self.is_valid() || tree_ != tree) return;
    tree_entered.emit();
    if (!self.is_valid() || tree_ != tree) return;
    for (const NodeRef<Node>& ref : child_refs()) {
        Node* child = ref.get();
        // Children added by a hook above have entered on their own already.
        if (child && child->parent_ == this && child->tree_ != tree) child->enter_tree(tree);
        if (!self.is_valid() || tree_ != tree) return;
    }
}

void Node::propagate_ready() {
    NodeRef<Node> self(this);
    for (const NodeRef<Node>& ref : child_refs()) {
        Node* child = ref.get();
        // A child that a hook removed or moved elsewhere is skipped.
        if (child && child->parent_ == this && child->tree_) child->propagate_ready();
        if (!self.is_valid()) return;
    }
    if (!ready_done_ && tree_) {
        // Set before the call, so a _ready() that reparents its own node does not start a second
        // one through add_child_node.
        ready_done_ = true;
        _ready();
    }
}

void Node::exit_tree() {
    SceneTree* tree = tree_;
    NodeRef<Node> self(this);
    std::vector<NodeRef<Node>> refs = child_refs();
    // Children leave in reverse order, the last one first, and before this node's own hook.
    for (auto it = refs.rbegin(); it != refs.rend(); ++it) {
        Node* child = it->get();
        if (child && child->parent_ == this && child->tree_) child->exit_tree();
        if (!self.is_valid()) return;
    }
    // A child's hook may already have taken this node out, in which case its exit work is done.
    if (tree_ != tree) return;
    _exit_tree();
    if (!self.is_valid() || tree_ != tree) return;
    tree_exiting.emit();
    if (!self.is_valid() || tree_ != tree) return;
    // The tree forgets the node only after _exit_tree and tree_exiting, which still see it inside.
    // tree_ is cleared before tree_exited, whose listeners see it outside.
    leave_tree_groups();
    tree->node_exited(this);
    tree_ = nullptr;
    tree_exited.emit();
}

// ---- groups -------------------------------------------------------------

void Node::add_to_group(std::string_view group) {
    // Keeps each name at most once in groups_, so remove_from_group needs to erase just one entry.
    if (is_in_group(group)) return;
    groups_.emplace_back(group);
    if (tree_) tree_->group_add(this, groups_.back());
}

void Node::remove_from_group(std::string_view group) {
    auto it = std::find(groups_.begin(), groups_.end(), group);
    if (it == groups_.end()) return;
    // The tree is told first, because the string passed to it is destroyed by the erase.
    if (tree_) tree_->group_remove(this, *it);
    groups_.erase(it);
}

bool Node::is_in_group(std::string_view group) const {
    return std::find(groups_.begin(), groups_.end(), group) != groups_.end();
}

void Node::join_tree_groups() {
    for (const std::string& g : groups_) tree_->group_add(this, g);
}

void Node::leave_tree_groups() {
    for (const std::string& g : groups_) tree_->group_remove(this, g);
}

// ---- processing -----------------------------------------------------------

void Node::set_process_mode(ProcessMode mode) {
    mode_ = mode;
    // Outside a tree the mode is just stored; enter_tree resolves it.
    if (tree_) update_effective_mode();
}

void Node::update_effective_mode() {
    // A node with no parent in a tree inherits pausable. Under a parent resolved to always, an
    // inheriting child becomes always, while a child set to disabled stays disabled.
    ProcessMode inherited = parent_ && parent_->tree_ ? parent_->effective_mode_ : ProcessMode::pausable;
    ProcessMode resolved = mode_ == ProcessMode::inherit ? inherited : mode_;
    effective_mode_ = resolved;
    // Children that have not entered yet are skipped, since each resolves its mode on its own
    // entry.
    for (const auto& c : children_)
        if (c->tree_) c->update_effective_mode();
}

bool Node::can_process() const {
    return tree_ && tree_->mode_runs(effective_mode_);
}

}  // namespace engine
