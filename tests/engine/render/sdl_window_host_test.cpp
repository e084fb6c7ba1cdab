// Window modes on a real SDL window under the test X server, which has no
// window manager: fullscreen there must cover the desktop without SDL's
// fullscreen request, whose wait for an answer costs 100 ms at every switch,
// at the window's first showing and at its close.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/gl_context.hpp"
#include "engine/render/sdl_window_host.hpp"

namespace engine::test {
namespace {

SDL_Rect geometry(SDL_Window* window) {
    SDL_Rect r;
    SDL_GetWindowPosition(window, &r.x, &r.y);
    SDL_GetWindowSize(window, &r.w, &r.h);
    return r;
}

bool same(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

TEST(SdlWindowHost, FullscreenWithoutWindowManagerCoversTheDesktopFromTheStart) {
    WindowSettings settings{
        .title = "modes", .width = 640, .height = 360, .mode = WindowMode::fullscreen, .vsync = false};
    std::string error;
    auto context = GlContext::create(settings, &error);
    if (!context) GTEST_SKIP() << "no window (run under xvfb-run): " << error;
    SdlWindowHost& host = context->window_host();
    if (host.window_manager_fullscreen()) GTEST_SKIP() << "this display has a window manager";
    SDL_Window* window = context->window();
    SDL_Rect desktop;
    ASSERT_EQ(SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &desktop), 0) << SDL_GetError();

    // Opened shown and already covering, with no fullscreen request to SDL.
    EXPECT_TRUE(SDL_GetWindowFlags(window) & SDL_WINDOW_SHOWN);
    EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
    EXPECT_TRUE(same(geometry(window), desktop));
    EXPECT_EQ(host.window_mode(), WindowMode::fullscreen);

    // The settings screen's switches: each leaves the window where its mode
    // says, and leaving fullscreen gives the window its own size back.
    struct Step {
        WindowMode mode;
        bool covers;
    };
    const Step steps[] = {{WindowMode::maximized, false},
                          {WindowMode::fullscreen, true},
                          {WindowMode::windowed, false},
                          {WindowMode::fullscreen, true},
                          {WindowMode::fullscreen, true}};
    for (const Step& step : steps) {
        host.set_window_mode(step.mode);
        EXPECT_EQ(host.window_mode(), step.mode);
        EXPECT_FALSE(SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN);
        const SDL_Rect now = geometry(window);
        if (step.covers) {
            EXPECT_TRUE(same(now, desktop));
        } else {
            EXPECT_EQ(now.w, 640);
            EXPECT_EQ(now.h, 360);
        }
    }
}

}  // namespace
}  // namespace engine::test
