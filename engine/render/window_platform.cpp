/*
 * Joins the SDL window, its input and the scene tree for the main loop; the platform is built only
 * once a display has been opened, and then owns it.
 */
#include "engine/render/window_platform.hpp"

#include "engine/core/scene_tree.hpp"

namespace engine {

std::unique_ptr<WindowPlatform> WindowPlatform::open(SceneTree& tree, const WindowSettings& settings,
                                                     std::string* error) {
    auto display = Display::open(settings, error);
    if (!display) return nullptr;
    // Read first, because the next statement gives the display away.
    bool vsync = display->context().vsync();
    return std::make_unique<WindowPlatform>(Token{}, tree, std::move(display), vsync);
}

WindowPlatform::WindowPlatform(Token, SceneTree& tree, std::unique_ptr<Display> display, bool vsync)
    : display_(std::move(display)), input_(tree), vsync_(vsync) {
    input_.open_connected_pads();
}

void WindowPlatform::poll_events(SceneTree&) {
    // Drains the queue on each call, so several events can be handled in one frame.
    SDL_Event event;
    while (SDL_PollEvent(&event)) input_.handle(event);
}

void WindowPlatform::draw(SceneTree& tree) {
    display_->draw(tree.root());
}

}  // namespace engine
