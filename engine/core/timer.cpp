#include "engine/core/timer.hpp"

#include "engine/core/scene_tree.hpp"

namespace engine {

Timer::Timer(double wait_time, bool one_shot, std::string name)
    : Node(std::move(name)), wait_time_(wait_time), one_shot_(one_shot) {}

void Timer::start(double seconds) {
    left_ = seconds > 0.0 ? seconds : wait_time_;
    stopped_ = false;
}

void Timer::_ready() {
    if (autostart_) start();
}

void Timer::_process(double delta) {
    if (stopped_) return;
    left_ -= clock_ == TimerClock::game ? delta : get_tree()->last_real_delta();
    if (left_ > 1e-9) return;  // ten frames of 0.1 s make one second
    if (one_shot_) {
        stopped_ = true;
        left_ = 0.0;
    } else {
        // Keep the overshoot so a repeating timer does not drift.
        left_ += wait_time_ > 0.0 ? wait_time_ : 0.0;
        if (left_ <= 0.0) left_ = wait_time_;
    }
    timeout.emit();
}

}  // namespace engine
