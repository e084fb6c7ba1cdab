#pragma once
// A timer node: counts down while it can process (so it follows its own
// process mode), emits `timeout`, and restarts itself unless one-shot.
//
//   auto* t = node->emplace_child<engine::Timer>(1.5, /*one_shot=*/false);
//   t->timeout.connect(node, [node] { node->tick(); });
//   t->start();
#include "engine/core/node.hpp"
#include "engine/core/scene_tree_timer.hpp"
#include "engine/core/signal.hpp"

namespace engine {

class Timer : public Node {
  public:
    explicit Timer(double wait_time = 1.0, bool one_shot = true, std::string name = "Timer");

    void set_wait_time(double seconds) { wait_time_ = seconds; }
    double wait_time() const { return wait_time_; }
    void set_one_shot(bool one_shot) { one_shot_ = one_shot; }
    bool is_one_shot() const { return one_shot_; }
    // Starts when the node is ready.
    void set_autostart(bool autostart) { autostart_ = autostart; }
    // Counts the unscaled frame time instead of game time.
    void set_clock(TimerClock clock) { clock_ = clock; }

    // Starts (or restarts) with `seconds`, or the wait time when not positive.
    void start(double seconds = -1.0);
    void stop() { stopped_ = true; }
    bool is_stopped() const { return stopped_; }
    double time_left() const { return stopped_ ? 0.0 : left_; }

    Signal<> timeout;

    void _ready() override;
    void _process(double delta) override;

  private:
    double wait_time_;
    double left_ = 0.0;
    bool one_shot_;
    bool autostart_ = false;
    bool stopped_ = true;
    TimerClock clock_ = TimerClock::game;
};

}  // namespace engine
