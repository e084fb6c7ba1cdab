#pragma once
// One-shot timers run by the scene tree.
//
//   tree.create_timer(enemy, 3.0, [enemy] { enemy->respawn(); });
//   auto t = node->create_timer(0.5, {}, {.clock = engine::TimerClock::real});
//   t->timeout.connect(...);
//   t->cancel();
//
// A timer with an owner never fires once the owner is freed, and by default
// pauses with the owner's process mode; a timer without an owner stops while
// the tree is paused unless its pause policy says otherwise. Game-time timers
// count scaled time, real-time ones the unscaled frame time.
#include <cstdint>
#include <functional>

#include "engine/core/lifetime.hpp"
#include "engine/core/node_ref.hpp"
#include "engine/core/signal.hpp"

namespace engine {

class Node;
class SceneTree;

enum class TimerClock : uint8_t { game, real };

// What a timer or a tween follows while the tree is paused: its owner's
// process mode (the tree's pause when it has no owner), the tree's pause,
// or nothing at all.
enum class PauseFollow : uint8_t { follow_owner, follow_node = follow_owner, pausable, always };
using TimerPause = PauseFollow;

// Whether something that follows `rule` runs in the tree's current state. An
// owner that is gone (`has_owner` but null) stops it.
bool pause_allows(const SceneTree& tree, PauseFollow rule, bool has_owner, const Node* owner);

struct TimerOptions {
    TimerClock clock = TimerClock::game;
    TimerPause pause = TimerPause::follow_owner;
};

class SceneTreeTimer {
  public:
    SceneTreeTimer(Node* owner, double seconds, std::function<void()> callback, TimerOptions options);
    SceneTreeTimer(const SceneTreeTimer&) = delete;
    SceneTreeTimer& operator=(const SceneTreeTimer&) = delete;

    double time_left() const { return left_; }
    void set_time_left(double seconds) { left_ = seconds; }
    // Done once fired, cancelled or orphaned by its owner.
    bool is_done() const { return done_; }
    void cancel() { done_ = true; }
    const TimerOptions& options() const { return options_; }

    Signal<> timeout;

    const Lifetime& lifetime() const { return lifetime_; }

    // Driven by the tree. Returns false once the timer is done.
    bool advance(const SceneTree& tree, double scaled, double real);

  private:
    Lifetime lifetime_;
    NodeRef<Node> owner_;
    bool has_owner_;
    double left_;
    std::function<void()> callback_;
    TimerOptions options_;
    bool done_ = false;
};

}  // namespace engine
