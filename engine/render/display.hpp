#pragma once
// The game's window and its renderer: what the main loop calls once per
// frame to draw the tree, and what takes screenshots.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/node.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/gl_context.hpp"
#include "engine/render/renderer.hpp"

namespace engine {

class Display {
  public:
    // nullptr with *error when no window or GL context can be made.
    static std::unique_ptr<Display> open(const WindowSettings& settings, std::string* error = nullptr);

    struct Token {};
    Display(Token, std::unique_ptr<GlContext> context, std::unique_ptr<Renderer> renderer);

    // Clears and draws everything under `root` at the window's size.
    void draw(Node* root);
    // Shows what was drawn.
    void present() { context_->swap(); }
    void draw_frame(Node* root) {
        draw(root);
        present();
    }
    // Saves the next frame drawn as a PNG (parent folders are made) before
    // it is shown; `done` gets the outcome and the reason of a failure.
    void request_screenshot(std::string path,
                            std::function<void(bool ok, const std::string& error)> done = {});

    Color clear_color = Color::black();
    GlContext& context() { return *context_; }
    Renderer& renderer() { return *renderer_; }
    const RenderStats& stats() const { return renderer_->stats(); }

  private:
    std::unique_ptr<GlContext> context_;
    std::unique_ptr<Renderer> renderer_;
    CanvasRenderer canvas_;
    std::string screenshot_path_;
    std::function<void(bool, const std::string&)> screenshot_done_;
};

}  // namespace engine
