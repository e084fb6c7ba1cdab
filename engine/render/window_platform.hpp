#pragma once
// The desktop and phone platform of the main loop: SDL events in, the tree
// drawn into the window, frames paced by vsync when the driver grants it
// (by the main loop's sleep otherwise).
//
//   auto platform = engine::WindowPlatform::open(tree, settings, &error);
//   engine::MainLoop loop(tree, platform.get());
//   return loop.run();
#include <memory>
#include <string>

#include "engine/core/platform.hpp"
#include "engine/core/sdl_input.hpp"
#include "engine/render/display.hpp"

namespace engine {

class WindowPlatform : public Platform {
  public:
    // nullptr with *error when no window can be opened (fall back to headless).
    static std::unique_ptr<WindowPlatform> open(SceneTree& tree, const WindowSettings& settings,
                                                std::string* error = nullptr);

    struct Token {};
    WindowPlatform(Token, SceneTree& tree, std::unique_ptr<Display> display, bool vsync);

    void poll_events(SceneTree& tree) override;
    void draw(SceneTree& tree) override;
    void present() override { display_->present(); }
    bool paces_frames() const override { return vsync_; }

    Display& display() { return *display_; }
    SdlInput& input() { return input_; }

  private:
    std::unique_ptr<Display> display_;
    SdlInput input_;
    bool vsync_;
};

}  // namespace engine
