#pragma once
// The scene tree: owns the root node and runs frames over it.
//
//   engine::SceneTree tree;
//   tree.add_autoload(std::make_unique<Game>());        // survives scene changes
//   tree.register_scene("title", [] { return std::make_unique<TitleScene>(); });
//   tree.change_scene("title");
//   tree.process_frame(1.0 / 60.0);                      // one frame, headless
//
// One frame (process_frame / run_frame), in order:
//   1. physics: the scaled frame time is added to an accumulator, and
//      _physics_process(1/60) runs once per whole 1/60 s in it, at most
//      max_physics_steps() times; lag beyond that is dropped;
//   2. timers and tweens advance;
//   3. _process(scaled delta) on every node that can process, in tree order;
//   4. deferred calls run (first in, first out);
//   5. nodes queued for deletion are freed;
//   6. a requested scene change happens (the old scene is freed).
//
// Pausing stops nodes whose effective mode is `pausable` and lets
// `when_paused` ones run; `always` runs in both states. The time scale
// multiplies every game-time delta (process, physics accumulator, game-time
// timers and tweens); real-time timers see the unscaled frame time.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/call_queue.hpp"
#include "engine/core/input_event.hpp"
#include "engine/core/input_map.hpp"
#include "engine/core/node.hpp"
#include "engine/core/node_ref.hpp"
#include "engine/core/os.hpp"
#include "engine/core/scene_tree_timer.hpp"
#include "engine/core/tween.hpp"

namespace engine {

class SceneTree {
  public:
    static constexpr double physics_step = 1.0 / 60.0;
    using SceneFactory = std::function<std::unique_ptr<Node>()>;

    SceneTree();
    virtual ~SceneTree();
    SceneTree(const SceneTree&) = delete;
    SceneTree& operator=(const SceneTree&) = delete;

    // The most recently made tree that still exists (the running one).
    static SceneTree* current();

    Node* root() const { return root_.get(); }

    // ---- frames -----------------------------------------------------------
    // begin_frame() + run_frame(real_delta).
    void process_frame(double real_delta);
    // Starts a frame: counts it (input "just pressed" states refer to it).
    void begin_frame();
    // Runs the frame's updates; `real_delta` is the unscaled frame time.
    void run_frame(double real_delta);

    uint64_t frame_count() const { return frame_; }
    uint64_t physics_frame_count() const { return physics_frames_; }
    // Scaled, unpaused seconds since start (the game clock).
    double game_time() const { return game_time_; }
    // Unscaled seconds since start, paused or not.
    double real_time() const { return real_time_; }
    // Share of a physics step left in the accumulator, 0..1 (for smoothing).
    double physics_fraction() const { return accumulator_ / physics_step; }

    void set_time_scale(double scale) { time_scale_ = scale < 0.0 ? 0.0 : scale; }
    double time_scale() const { return time_scale_; }
    void set_paused(bool paused);
    bool is_paused() const { return paused_; }
    // Sent with the new state when the pause changes (for things outside the
    // node walk that must follow it, such as sounding voices).
    Signal<bool> pause_changed;
    void set_max_physics_steps(int steps) { max_physics_steps_ = steps < 1 ? 1 : steps; }
    int max_physics_steps() const { return max_physics_steps_; }

    // ---- groups -----------------------------------------------------------
    // Members in tree order. The list is a copy: freeing or removing members
    // while walking it is fine, but check each with is_inside_tree() or keep
    // NodeRefs if earlier steps of the walk may free later members.
    std::vector<Node*> get_nodes_in_group(std::string_view group);
    Node* get_first_node_in_group(std::string_view group);
    size_t group_size(std::string_view group) const;
    // Calls `fn` on each member in tree order, skipping members freed or
    // removed by earlier calls.
    void call_group(std::string_view group, const std::function<void(Node*)>& fn);

    // ---- deferred calls and deletion --------------------------------------
    void call_deferred(std::function<void()> call) { deferred_.push(std::move(call)); }
    // Takes a node already detached from the tree and frees it with this
    // frame's deletions (see Node::clear_children).
    void free_at_frame_end(std::unique_ptr<Node> node);
    CallQueue& deferred_calls() { return deferred_; }
    size_t node_count() const { return node_count_; }

    // ---- scenes and global services ---------------------------------------
    void register_scene(std::string name, SceneFactory factory);
    // Builds the named scene and swaps it in at the end of the frame.
    // False when no scene of that name is registered.
    bool change_scene(std::string_view name);
    // Swaps `scene` in at the end of the frame; the old scene is freed then.
    void change_scene_to(std::unique_ptr<Node> scene);
    Node* current_scene() const { return current_scene_.get(); }
    // A global service node under the root, kept across scene changes and
    // placed before the current scene (so it processes first).
    Node* add_autoload(std::unique_ptr<Node> service);
    Node* get_autoload(std::string_view name) const;

    // ---- timers and tweens ------------------------------------------------
    // A one-shot timer; with an owner it never fires after the owner is freed.
    std::shared_ptr<SceneTreeTimer> create_timer(Node* owner, double seconds,
                                                 std::function<void()> callback = {},
                                                 TimerOptions options = {});
    std::shared_ptr<SceneTreeTimer> create_timer(double seconds, std::function<void()> callback = {},
                                                 TimerOptions options = {}) {
        return create_timer(nullptr, seconds, std::move(callback), options);
    }
    // A tween that starts on the next frame; bound to `owner` when given.
    std::shared_ptr<Tween> create_tween(Node* owner = nullptr);
    size_t timer_count() const { return timers_.size(); }
    size_t tween_count() const { return tweens_.size(); }
    // Unscaled length of the frame being run (or the last one).
    double last_real_delta() const { return last_real_delta_; }

    // ---- input and system ---------------------------------------------------
    InputMap& input() { return input_; }
    const InputMap& input() const { return input_; }
    Os& os() { return os_; }
    const Os& os() const { return os_; }
    // Feeds an event to the input map, then offers it to the nodes: first
    // every _input (last in tree order first), then the interface stage, then
    // every _unhandled_input, stopping once someone marks it handled. Nodes
    // that cannot process (paused) or have input turned off are skipped.
    void push_input(InputEvent event);
    // A synthetic press and/or release of an action through the same path.
    void push_action(std::string_view action, bool pressed, float strength = 1.0f);
    void set_input_as_handled() { input_handled_ = true; }
    bool is_input_handled() const { return input_handled_; }
    // The interface toolkit's dispatch, between _input and _unhandled_input.
    using InputStage = std::function<void(InputEvent&)>;
    void set_gui_input_stage(InputStage stage) { gui_stage_ = std::move(stage); }
    // Asked before a key press reaches the input map: true keeps it from the
    // actions (the focused text entry takes it). Releases always pass, so a
    // key held before the entry took focus still lets go.
    using KeyClaim = std::function<bool(const InputEvent&)>;
    void set_key_claim(KeyClaim claim) { key_claim_ = std::move(claim); }

    // ---- quitting ---------------------------------------------------------
    void quit(int exit_code = 0) {
        quit_requested_ = true;
        exit_code_ = exit_code;
    }
    bool quit_requested() const { return quit_requested_; }
    int exit_code() const { return exit_code_; }

    // Whether a node in `mode` runs in the current pause state.
    bool mode_runs(ProcessMode effective_mode) const;

  private:
    friend class Node;

    struct Group {
        std::vector<Node*> members;
        uint64_t sorted_version = 0;
    };
    struct Entry {
        Node* node;
        std::weak_ptr<const void> life;
    };

    void node_entered(Node* node);
    void node_exited(Node* node);
    void structure_changed() { ++structure_version_; }
    void group_add(Node* node, const std::string& group);
    void group_remove(Node* node, const std::string& group);
    void queue_delete(Node* node);
    void ensure_order();
    std::shared_ptr<const std::vector<Entry>> take_walk_list();
    void physics_tick();
    bool dispatch_input(InputEvent& event, bool unhandled);
    void process_nodes(double delta);
    void flush_deletions();
    void apply_scene_change();
    void advance_timers(double scaled, double real);

    std::unique_ptr<Node> root_;
    CallQueue deferred_;
    std::unordered_map<std::string, Group> groups_;
    // Rebuilt as a new list when the tree changes, so walks in progress keep theirs.
    std::shared_ptr<const std::vector<Entry>> walk_list_;
    std::vector<std::shared_ptr<SceneTreeTimer>> timers_;
    std::vector<std::shared_ptr<Tween>> tweens_;
    double last_real_delta_ = 0.0;
    InputMap input_;
    Os os_;
    InputStage gui_stage_;
    KeyClaim key_claim_;
    bool input_handled_ = false;
    uint64_t structure_version_ = 1;
    uint64_t order_version_ = 0;
    std::vector<NodeRef<Node>> delete_queue_;
    std::vector<std::unique_ptr<Node>> detached_;
    std::map<std::string, SceneFactory, std::less<>> scenes_;
    NodeRef<Node> current_scene_;
    std::unique_ptr<Node> pending_scene_;
    bool scene_change_pending_ = false;
    std::vector<NodeRef<Node>> autoloads_;
    size_t node_count_ = 0;
    uint64_t frame_ = 0;
    uint64_t physics_frames_ = 0;
    bool frame_begun_ = false;
    double game_time_ = 0.0;
    double real_time_ = 0.0;
    double accumulator_ = 0.0;
    double time_scale_ = 1.0;
    int max_physics_steps_ = 4;
    bool paused_ = false;
    bool quit_requested_ = false;
    int exit_code_ = 0;
};

}  // namespace engine
