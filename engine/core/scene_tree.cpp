/*
 * Runs a tree of nodes frame by frame. A frame opens with begin_frame(), takes events through
 * push_input(), and is carried out by run_frame(): fixed physics steps, timers and tweens,
 * per-frame processing, deferred calls and frees, then a pending scene change. Node callbacks may
 * add, free or move nodes at any point, so walks go over a shared snapshot in tree order and check
 * each entry again before using it. Removals and scene swaps are queued and carried out near the
 * end of the frame, when no walk is under way.
 */
#include "engine/core/scene_tree.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Live trees, newest last; the newest is the current one.
std::vector<SceneTree*>& live_trees() {
    static std::vector<SceneTree*> trees;
    return trees;
}
}  // namespace

SceneTree::SceneTree() : root_(std::make_unique<Node>("root")) {
    // Registered before the root enters, so code run by that entry already finds this tree through
    // current().
    live_trees().push_back(this);
    CallQueue::set_main(&deferred_);
    root_->set_process_mode(ProcessMode::pausable);
    root_->enter_tree(this);
    root_->propagate_ready();
}

SceneTree::~SceneTree() {
    // Everything leaves the tree with its exit hooks while the tree is whole.
    if (root_->tree_) root_->exit_tree();
    pending_scene_.reset();
    root_.reset();
    // Taken off the list only after the nodes are gone, so exit hooks can still find this tree.
    // Trees may be destroyed in any order, so it is searched for by value, and the main call queue
    // goes to the newest one left.
    auto& trees = live_trees();
    trees.erase(std::remove(trees.begin(), trees.end(), this), trees.end());
    CallQueue::set_main(trees.empty() ? nullptr : &trees.back()->deferred_);
}

SceneTree* SceneTree::current() {
    auto& trees = live_trees();
    return trees.empty() ? nullptr : trees.back();
}

// ---- frames -------------------------------------------------------------

void SceneTree::process_frame(double real_delta) {
    begin_frame();
    run_frame(real_delta);
}

void SceneTree::begin_frame() {
    // run_frame() calls this as well, so a loop may open the frame early, before pushing input,
    // without counting it twice. run_frame() clears the flag at its end.
    if (frame_begun_) return;
    frame_begun_ = true;
    ++frame_;
    input_.begin_frame(frame_);
}

// ---- input ------------------------------------------------------------------

void SceneTree::push_input(InputEvent event) {
    // A claimed press is kept out of input_ but still goes to the handlers below. Only presses are
    // offered for claiming; a release is fed regardless, so a key already held can be let go.
    const bool claimed = event.kind == InputKind::key && event.pressed && key_claim_ && key_claim_(event);
    if (!claimed) input_.feed(event);
    bool outer_handled = input_handled_;  // a handler may push events of its own
    input_handled_ = false;
    // Three stages, each reached only while the event is unhandled: _input, then the GUI, then
    // _unhandled_input.
    if (!dispatch_input(event, false)) {
        if (gui_stage_ && !input_handled_) gui_stage_(event);
        if (!input_handled_) dispatch_input(event, true);
    }
    input_handled_ = outer_handled;
}

void SceneTree::push_action(std::string_view action, bool pressed, float strength) {
    push_input(InputEvent::make_action(action, pressed, strength));
}

bool SceneTree::dispatch_input(InputEvent& event, bool unhandled) {
    auto list = take_walk_list();
    // Walks backwards, so children come before their parents and later siblings before earlier
    // ones: for a root with A (child A1) and B, the order is B, A1, A, root.
    for (auto it = list->rbegin(); it != list->rend(); ++it) {
        // The token must be tested before the node pointer is touched, since an earlier handler
        // may have freed the node.
        if (it->life.expired()) continue;
        Node* n = it->node;
        if (n->tree_ != this || n->queued_ || !n->input_enabled_ || !mode_runs(n->effective_mode_)) continue;
        if (unhandled) {
            n->_unhandled_input(event);
        } else {
            n->_input(event);
        }
        if (input_handled_) return true;
    }
    return false;
}

void SceneTree::run_frame(double real_delta) {
    begin_frame();
    real_delta = std::max(0.0, real_delta);
    last_real_delta_ = real_delta;
    const double scaled = real_delta * time_scale_;

    accumulator_ += scaled;
    int steps = 0;
    // The step length is fixed and only the number of steps varies. With a step of 0.02 and 0.05
    // accumulated, two steps run and 0.01 carries over. With at most 3 steps and 0.11 accumulated,
    // 0.05 is left, which the fmod below cuts to 0.01.
    while (accumulator_ >= physics_step && steps < max_physics_steps_) {
        physics_tick();
        accumulator_ -= physics_step;
        ++steps;
    }
    // A frame too slow to catch up with drops the lag instead of spiralling.
    if (accumulator_ >= physics_step) accumulator_ = std::fmod(accumulator_, physics_step);

    // Comes before process_nodes(), so _process sees what timers and tweens changed in this frame.
    advance_timers(scaled, real_delta);
    process_nodes(scaled);
    // The pause is read after the nodes have run, so a frame in which a node pauses the tree adds
    // nothing to game_time_.
    if (!paused_) game_time_ += scaled;
    real_time_ += real_delta;

    // Freeing runs exit hooks, which may queue further calls and frees.
    for (int round = 0; round < 8; ++round) {
        // Calls go before frees, so a deferred call can still reach a node queued for deletion.
        // The limit of 8 rounds keeps hooks that queue more work each time from holding up the
        // frame; queued deletions left over wait for the next one.
        deferred_.flush();
        flush_deletions();
        if (deferred_.empty() && delete_queue_.empty() && detached_.empty()) break;
    }
    apply_scene_change();
    frame_begun_ = false;
}

void SceneTree::set_paused(bool paused) {
    if (paused == paused_) return;
    // Set before the signal, so listeners see the new state. Walks ask mode_runs() for each node,
    // so a change in mid-walk applies from the next node on.
    paused_ = paused;
    pause_changed.emit(paused);
}

bool SceneTree::mode_runs(ProcessMode mode) const {
    switch (mode) {
        case ProcessMode::always:
            return true;
        case ProcessMode::when_paused:
            return paused_;
        case ProcessMode::disabled:
            return false;
        // Callers pass the node's effective mode; a plain inherit is treated as pausable.
        case ProcessMode::inherit:
        case ProcessMode::pausable:
            return !paused_;
    }
    return false;
}

void SceneTree::ensure_order() {
    // Rebuilding waits until an order is needed, so many nodes entering or leaving in a row cost
    // one rebuild.
    if (order_version_ == structure_version_) return;
    auto list = std::make_shared<std::vector<Entry>>();
    list->reserve(node_count_);
    uint32_t order = 0;
    // Iterative pre-order walk: deep trees must not overflow the stack.
    std::vector<Node*> stack{root_.get()};
    while (!stack.empty()) {
        Node* n = stack.back();
        stack.pop_back();
        n->tree_order_ = order++;
        list->push_back(Entry{n, n->lifetime().token()});
        // Pushed in reverse because the stack pops the last one first: with children A and B, A
        // and everything below it are listed before B.
        for (auto it = n->children_.rbegin(); it != n->children_.rend(); ++it) stack.push_back(it->get());
    }
    // Replaces the list rather than editing it, so a walk that still holds the old one can finish.
    walk_list_ = std::move(list);
    order_version_ = structure_version_;
}

std::shared_ptr<const std::vector<SceneTree::Entry>> SceneTree::take_walk_list() {
    ensure_order();
    return walk_list_;
}

void SceneTree::physics_tick() {
    ++physics_frames_;
    input_.begin_physics_step(physics_frames_);
    auto list = take_walk_list();
    for (const Entry& e : *list) {
        if (e.life.expired()) continue;
        Node* n = e.node;
        // Tested at the moment of the visit, because an earlier node in the same walk may have
        // removed, queued or disabled this one, or paused the tree.
        if (n->tree_ != this || n->queued_ || !n->physics_enabled_ || !mode_runs(n->effective_mode_))
            continue;
        n->_physics_process(physics_step);
    }
    input_.end_physics_step();
}

void SceneTree::process_nodes(double delta) {
    // Taken afresh, so nodes added by physics steps or timers are included, while those added
    // during this walk wait for the next frame.
    auto list = take_walk_list();
    for (const Entry& e : *list) {
        if (e.life.expired()) continue;
        Node* n = e.node;
        if (n->tree_ != this || n->queued_ || !n->process_enabled_ || !mode_runs(n->effective_mode_))
            continue;
        n->_process(delta);
    }
}

std::shared_ptr<SceneTreeTimer> SceneTree::create_timer(Node* owner, double seconds,
                                                        std::function<void()> callback,
                                                        TimerOptions options) {
    auto timer = std::make_shared<SceneTreeTimer>(owner, seconds, std::move(callback), options);
    // The tree shares ownership until the timer is done, so the caller may drop the handle. A
    // timer made in a physics step already advances in the same frame, one made in _process in the
    // next.
    timers_.push_back(timer);
    return timer;
}

std::shared_ptr<Tween> SceneTree::create_tween(Node* owner) {
    auto tween = std::make_shared<Tween>();
    if (owner) tween->bind_node(owner);
    tweens_.push_back(tween);
    return tween;
}

void SceneTree::advance_timers(double scaled, double real) {
    // Snapshots: callbacks may create timers and tweens (they start next frame).
    if (!timers_.empty()) {
        std::vector<std::shared_ptr<SceneTreeTimer>> batch = timers_;
        for (const auto& t : batch) t->advance(*this, scaled, real);
        std::erase_if(timers_, [](const std::shared_ptr<SceneTreeTimer>& t) { return t->is_done(); });
    }
    if (!tweens_.empty()) {
        std::vector<std::shared_ptr<Tween>> batch = tweens_;
        for (const auto& tw : batch) {
            // Checked at its turn, since a callback of an earlier tween may have killed this one.
            if (tw->is_valid() && tw->runs_in(*this)) tw->advance(scaled, real);
        }
        // Paused tweens whose node was freed go too, without running.
        for (const auto& tw : tweens_)
            if (tw->is_orphaned()) tw->kill();
        std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tw) { return !tw->is_valid(); });
    }
}

// ---- membership ---------------------------------------------------------

void SceneTree::node_entered(Node*) {
    ++node_count_;
    structure_changed();
}

void SceneTree::node_exited(Node*) {
    --node_count_;
    structure_changed();
}

void SceneTree::group_add(Node* node, const std::string& group) {
    // The node must not be in the group yet: duplicates are not looked for, and group_remove()
    // erases a single entry.
    Group& g = groups_[group];
    g.members.push_back(node);
    g.sorted_version = 0;
}

void SceneTree::group_remove(Node* node, const std::string& group) {
    auto it = groups_.find(group);
    if (it == groups_.end()) return;
    auto& members = it->second.members;
    auto pos = std::find(members.begin(), members.end(), node);
    // Erasing keeps the others in order, so the group needs no new sort.
    if (pos != members.end()) members.erase(pos);
}

std::vector<Node*> SceneTree::get_nodes_in_group(std::string_view group) {
    auto it = groups_.find(std::string(group));
    if (it == groups_.end()) return {};
    Group& g = it->second;
    // Must precede the sort, which relies on the tree_order_ values refreshed here. The result is
    // a copy, so callers may change the group while looping over it.
    ensure_order();
    if (g.sorted_version != order_version_) {
        std::sort(g.members.begin(), g.members.end(),
                  [](const Node* a, const Node* b) { return a->tree_order_ < b->tree_order_; });
        g.sorted_version = order_version_;
    }
    return g.members;
}

Node* SceneTree::get_first_node_in_group(std::string_view group) {
    std::vector<Node*> members = get_nodes_in_group(group);
    return members.empty() ? nullptr : members.front();
}

size_t SceneTree::group_size(std::string_view group) const {
    auto it = groups_.find(std::string(group));
    return it == groups_.end() ? 0 : it->second.members.size();
}

void SceneTree::call_group(std::string_view group, const std::function<void(Node*)>& fn) {
    // fn may free nodes, move them out of the tree or take them out of the group, so each is held
    // by reference and checked again at its turn. Nodes that join meanwhile are not called.
    std::vector<NodeRef<Node>> refs;
    for (Node* n : get_nodes_in_group(group)) refs.emplace_back(n);
    for (const NodeRef<Node>& ref : refs) {
        Node* n = ref.get();
        if (n && n->tree_ == this && n->is_in_group(group)) fn(n);
    }
}

// ---- deletion -----------------------------------------------------------

void SceneTree::queue_delete(Node* node) {
    // The root belongs to the tree itself and cannot be queued. queued_ is not set here, yet
    // flush_deletions() skips nodes without it, so it must be set elsewhere.
    if (node == root_.get()) return;
    delete_queue_.emplace_back(node);
}

void SceneTree::free_at_frame_end(std::unique_ptr<Node> node) {
    if (node) detached_.push_back(std::move(node));
}

void SceneTree::flush_deletions() {
    std::vector<std::unique_ptr<Node>> detached;
    // Both queues are swapped into locals first, because destructors and exit hooks may queue
    // more; run_frame() picks that up in its next round.
    detached.swap(detached_);
    detached.clear();
    std::vector<NodeRef<Node>> batch;
    batch.swap(delete_queue_);
    for (const NodeRef<Node>& ref : batch) {
        Node* n = ref.get();
        if (!n || !n->queued_) continue;  // already gone with a freed ancestor
        if (Node* parent = n->get_parent()) {
            // Removal hands over ownership, so the node has left its parent before it is
            // destroyed. A queued node without a parent is not freed here.
            std::unique_ptr<Node> owned = parent->remove_child(n);
            owned.reset();
        }
    }
}

// ---- scenes ---------------------------------------------------------------

void SceneTree::register_scene(std::string name, SceneFactory factory) {
    scenes_[std::move(name)] = std::move(factory);
}

bool SceneTree::change_scene(std::string_view name) {
    auto it = scenes_.find(name);
    if (it == scenes_.end() || !it->second) return false;
    // The scene is built at once, but enters the tree only at the end of the frame. A false return
    // leaves an earlier request standing.
    std::unique_ptr<Node> scene = it->second();
    if (!scene) return false;
    change_scene_to(std::move(scene));
    return true;
}

void SceneTree::change_scene_to(std::unique_ptr<Node> scene) {
    // A later request in the same frame replaces the earlier scene, which is destroyed without
    // entering. Null is allowed and just removes the current scene, which is why a separate flag
    // marks the request.
    pending_scene_ = std::move(scene);
    scene_change_pending_ = true;
}

void SceneTree::apply_scene_change() {
    if (!scene_change_pending_) return;
    scene_change_pending_ = false;
    if (Node* old = current_scene_.get()) {
        // The old scene is removed and destroyed before the new one is added, so the two are never
        // in the tree together.
        if (Node* parent = old->get_parent()) parent->remove_child(old).reset();
    }
    current_scene_.reset();
    if (pending_scene_) current_scene_ = root_->add_child_node(std::move(pending_scene_));
}

Node* SceneTree::add_autoload(std::unique_ptr<Node> service) {
    // Dead entries go first, because the count of live ones is the child index for the new
    // service: with two alive it gets index 2, behind them and ahead of a scene added after them.
    std::erase_if(autoloads_, [](const NodeRef<Node>& r) { return !r.is_valid(); });
    Node* added = root_->add_child_node(std::move(service), static_cast<int>(autoloads_.size()));
    if (added) autoloads_.emplace_back(added);
    return added;
}

Node* SceneTree::get_autoload(std::string_view name) const {
    for (const NodeRef<Node>& r : autoloads_)
        if (Node* n = r.get(); n && n->name() == name) return n;
    return nullptr;
}

}  // namespace engine
