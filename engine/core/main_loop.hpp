#pragma once
// The frame loop around a SceneTree.
//
//   engine::SceneTree tree;
//   engine::MainLoop loop(tree);                 // headless until a platform is set
//   loop.apply_args(engine::EngineArgs::parse(argc, argv));
//   loop.step_frames(120, 1.0 / 60);              // tests: fixed steps from code
//   return loop.run();                            // the program: until quit
//
// Each frame: the tree begins the frame, the platform polls events, the tree
// runs its updates, the platform draws and presents. run() measures real
// frame time and paces frames by the platform's vsync or by sleeping until
// the next frame is due; it never spins (with vsync it still sleeps should
// frames come faster than kVsyncBackstopFactor times the target rate). A headless run steps a fixed delta
// as fast as it can (or paced, when asked to).
#include <chrono>
#include <cstdint>

#include "engine/core/engine_args.hpp"
#include "engine/core/platform.hpp"
#include "engine/core/scene_tree.hpp"

namespace engine {

class MainLoop {
  public:
    static constexpr int kVsyncBackstopFactor = 4;

    explicit MainLoop(SceneTree& tree, Platform* platform = nullptr);

    SceneTree& tree() { return tree_; }
    // nullptr returns to headless running.
    void set_platform(Platform* platform);
    Platform& platform() { return *platform_; }

    // Engine options: headless mode, quit-after, the user arguments (to Os).
    void apply_args(const EngineArgs& args);
    void set_headless(bool headless);
    bool is_headless() const { return headless_mode_; }
    // Quits once this many frames have run (-1: never).
    void set_quit_after(int64_t frames) { quit_after_ = frames; }
    // Frames per second when the platform does not pace (0: unpaced).
    void set_target_fps(int fps) { target_fps_ = fps < 0 ? 0 : fps; }
    // Delta of a headless frame.
    void set_fixed_delta(double seconds) { fixed_delta_ = seconds > 0.0 ? seconds : 1.0 / 60.0; }
    // Headless runs sleep like windowed ones (for a long-running server);
    // apply_args turns this on for a headless run without a frame count.
    void set_pace_headless(bool pace) { pace_headless_ = pace; }
    bool paces_headless() const { return pace_headless_; }
    // Real frame times are cut to this (a phone back from the background).
    void set_max_frame_delta(double seconds) { max_frame_delta_ = seconds; }

    // One frame with the given delta.
    void step(double delta);
    void step_frames(int frames, double delta = 1.0 / 60.0);
    // Runs frames until the tree asks to quit or quit-after is reached;
    // returns the tree's exit code.
    int run();
    uint64_t frames_run() const { return frames_; }

  private:
    using Clock = std::chrono::steady_clock;
    void pace(Clock::time_point& next_due);

    SceneTree& tree_;
    HeadlessPlatform headless_;
    Platform* platform_;
    int64_t quit_after_ = -1;
    int target_fps_ = 60;
    double fixed_delta_ = 1.0 / 60.0;
    double max_frame_delta_ = 0.25;
    uint64_t frames_ = 0;
    bool headless_mode_ = false;
    bool pace_headless_ = false;
};

}  // namespace engine
