#include "engine/core/main_loop.hpp"

#include <algorithm>
#include <thread>

namespace engine {

MainLoop::MainLoop(SceneTree& tree, Platform* platform)
    : tree_(tree), platform_(platform ? platform : &headless_) {
    headless_mode_ = platform == nullptr;
    tree_.os().set_headless(headless_mode_);
}

void MainLoop::apply_args(const EngineArgs& args) {
    if (args.headless) set_headless(true);
    quit_after_ = args.quit_after;
    // A headless run with a frame count steps as fast as it can (tests,
    // scripts); one without runs until asked to quit, at the target rate
    // rather than spinning a core.
    pace_headless_ = quit_after_ < 0;
    tree_.os().set_user_args(args.user_args);
    if (!args.executable.empty()) tree_.os().set_executable_path(args.executable);
}

void MainLoop::set_platform(Platform* platform) {
    platform_ = platform ? platform : &headless_;
    headless_mode_ = platform == nullptr;
    tree_.os().set_headless(headless_mode_);
}

void MainLoop::set_headless(bool headless) {
    headless_mode_ = headless;
    if (headless) platform_ = &headless_;
    tree_.os().set_headless(headless);
}

void MainLoop::step(double delta) {
    tree_.begin_frame();
    platform_->poll_events(tree_);
    tree_.run_frame(delta);
    platform_->draw(tree_);
    platform_->present();
    ++frames_;
    if (quit_after_ >= 0 && frames_ >= static_cast<uint64_t>(quit_after_)) tree_.quit(tree_.exit_code());
}

void MainLoop::step_frames(int frames, double delta) {
    for (int i = 0; i < frames && !tree_.quit_requested(); ++i) step(delta);
}

void MainLoop::pace(Clock::time_point& next_due) {
    if (target_fps_ <= 0) return;
    if (headless_mode_ && !pace_headless_) return;
    // A platform that waits for vsync paces frames itself; the sleep stays
    // as a backstop at a few times the target rate, for a present() that
    // does not block after all (a driver without vsync, a hidden window).
    double fps = platform_->paces_frames() ? target_fps_ * kVsyncBackstopFactor : target_fps_;
    auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
    next_due += frame;
    auto now = Clock::now();
    // Far behind (a long frame): start the schedule afresh rather than
    // rushing several frames out back to back.
    if (next_due < now - frame) next_due = now;
    if (next_due > now) std::this_thread::sleep_until(next_due);
}

int MainLoop::run() {
    if (quit_after_ == 0) return tree_.exit_code();
    Clock::time_point last = Clock::now();
    Clock::time_point next_due = last;
    while (!tree_.quit_requested()) {
        Clock::time_point now = Clock::now();
        double real = std::chrono::duration<double>(now - last).count();
        last = now;
        double delta = headless_mode_ ? fixed_delta_ : std::clamp(real, 0.0, max_frame_delta_);
        step(delta);
        if (!tree_.quit_requested()) pace(next_due);
    }
    return tree_.exit_code();
}

}  // namespace engine
