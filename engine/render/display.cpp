/*
 * Ties the window's GL context, the renderer and the canvas together, and draws one frame at a
 * time.
 */
#include "engine/render/display.hpp"

namespace engine {

std::unique_ptr<Display> Display::open(const WindowSettings& settings, std::string* error) {
    auto context = GlContext::create(settings, error);
    if (!context) return nullptr;
    // Creating the renderer needs a current GL context, so this must come first.
    context->make_current();
    auto renderer = Renderer::create(error);
    if (!renderer) return nullptr;
    return std::make_unique<Display>(Token{}, std::move(context), std::move(renderer));
}

Display::Display(Token, std::unique_ptr<GlContext> context, std::unique_ptr<Renderer> renderer)
    : context_(std::move(context)), renderer_(std::move(renderer)), canvas_(*renderer_) {}

void Display::draw(Node* root) {
    context_->make_current();
    renderer_->begin_frame(nullptr, context_->drawable_width(), context_->drawable_height());
    renderer_->clear(clear_color);
    canvas_.draw_tree(root);
    renderer_->end_frame();
    // Saving happens after end_frame and before present swaps the buffers. Clearing the path makes
    // a request good for one frame.
    if (!screenshot_path_.empty()) {
        std::string error;
        bool ok = renderer_->save_screenshot(screenshot_path_, &error);
        screenshot_path_.clear();
        if (auto done = std::move(screenshot_done_)) done(ok, error);
        screenshot_done_ = nullptr;
    }
}

// A second request before the next draw replaces the first, path and callback both.
void Display::request_screenshot(std::string path, std::function<void(bool, const std::string&)> done) {
    screenshot_path_ = std::move(path);
    screenshot_done_ = std::move(done);
}

}  // namespace engine
