/*
 * Runs a tween's steps against frame time. The building calls fill steps_, and each advance()
 * feeds the frame's time to the unfinished tweeners of the current step, carrying what is left
 * into the next step or loop. Tweeners report back through their return value: negative while
 * running, otherwise the unused time. Callbacks can kill the tween or free its node, so valid_ is
 * checked again after they run.
 */
#include "engine/core/tween.hpp"

#include <algorithm>

#include "engine/core/node.hpp"
#include "engine/core/scene_tree.hpp"

namespace engine {

double IntervalTweener::advance(double dt) {
    elapsed_ += dt;
    return elapsed_ >= duration_ ? elapsed_ - duration_ : -1.0;
}

double CallbackTweener::advance(double dt) {
    elapsed_ += dt;
    if (elapsed_ < delay_) return -1.0;
    if (fn_) fn_();
    // Without a delay the whole dt is returned, so a callback takes no time from the step after
    // it.
    return elapsed_ - delay_;
}

IntervalTweener& Tween::tween_interval(double seconds) {
    return add(std::make_unique<IntervalTweener>(seconds));
}

CallbackTweener& Tween::tween_callback(std::function<void()> fn) {
    return add(std::make_unique<CallbackTweener>(std::move(fn)));
}

Tween& Tween::set_parallel(bool parallel) {
    parallel_all_ = parallel;
    return *this;
}
Tween& Tween::parallel() {
    // parallel() and chain() cancel each other: the last one called before a tweener is added
    // decides.
    parallel_next_ = true;
    chain_next_ = false;
    return *this;
}
Tween& Tween::chain() {
    chain_next_ = true;
    parallel_next_ = false;
    return *this;
}
Tween& Tween::set_loops(int loops) {
    // Negative counts become 0, which repeats forever.
    loops_ = std::max(0, loops);
    return *this;
}
Tween& Tween::set_trans(Trans trans) {
    trans_ = trans;
    return *this;
}
Tween& Tween::set_ease(Ease ease) {
    ease_ = ease;
    return *this;
}
Tween& Tween::set_speed_scale(double scale) {
    speed_ = std::max(0.0, scale);
    return *this;
}
Tween& Tween::set_pause_mode(TweenPause mode) {
    pause_mode_ = mode;
    return *this;
}
Tween& Tween::set_ignore_time_scale(bool ignore) {
    ignore_time_scale_ = ignore;
    return *this;
}
Tween& Tween::bind_node(Node* node) {
    owner_ = node;
    bound_ = node != nullptr;
    return *this;
}
Tween& Tween::on_finished(std::function<void()> fn) {
    if (fn) on_finished_.push_back(std::move(fn));
    return *this;
}

void Tween::kill() {
    // Only the flag changes; the tweeners stay in place, as one of them may be running the
    // callback that called this.
    valid_ = false;
}

bool Tween::runs_in(const SceneTree& tree) const {
    return pause_allows(tree, pause_mode_, bound_, owner_.get());
}

void Tween::start_step(size_t index) {
    current_ = index;
    done_.assign(steps_[index].size(), false);
    for (auto& tweener : steps_[index]) tweener->start();
}

void Tween::finish() {
    valid_ = false;
    std::vector<std::function<void()>> callbacks;
    // The list is moved out first, so a callback that registers another does not alter the vector
    // being walked.
    callbacks.swap(on_finished_);
    for (auto& fn : callbacks) fn();
    finished.emit();
}

bool Tween::advance(double scaled, double real) {
    if (!valid_) return false;
    // Checked before running_, so a paused tween also ends once its node is gone.
    if (owner_lost()) {
        kill();
        return false;
    }
    if (!running_) return true;
    // start_step(0) needs at least one step.
    if (steps_.empty()) {
        finish();
        return false;
    }
    if (!started_) {
        started_ = true;
        start_step(0);
    }
    double left = (ignore_time_scale_ ? real : scaled) * speed_;
    elapsed_ += left;
    double loop_start_left = left;
    while (true) {
        auto& step = steps_[current_];
        bool all_done = true;
        double leftover = left;
        for (size_t i = 0; i < step.size(); ++i) {
            if (done_[i]) continue;
            double rest = step[i]->advance(left);
            // A callback may have freed the tween's node, killed the tween or
            // freed whoever held it (the tree keeps it alive meanwhile).
            if (!valid_ || owner_lost()) {
                valid_ = false;
                return false;
            }
            if (rest < 0.0) {
                all_done = false;
            } else {
                done_[i] = true;
                // The slowest tweener sets the leftover: with 0.1 s to spend, lengths of 0.05 and
                // 0.08 leave 0.02. Those finished in earlier frames are skipped and do not count.
                leftover = std::min(leftover, rest);
            }
        }
        if (!all_done) return true;
        step_finished.emit(static_cast<int>(current_));
        if (!valid_) return false;
        left = leftover;
        if (current_ + 1 < steps_.size()) {
            start_step(current_ + 1);
            continue;
        }
        ++loops_done_;
        if (loops_ != 0 && loops_done_ >= loops_) {
            finish();
            return false;
        }
        loop_finished.emit(loops_done_);
        if (!valid_) return false;
        start_step(0);
        // A loop that takes no time would spin forever: wait for the next frame.
        if (left >= loop_start_left) return true;
        // Long frames can cover several loops: 0.25 s over a 0.1 s loop completes two and enters
        // the third with 0.05.
        loop_start_left = left;
    }
}

}  // namespace engine
