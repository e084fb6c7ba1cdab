#pragma once
// The SDL window and its OpenGL 3.3 core context. A hidden window serves
// offscreen rendering (tests, tools); creation fails cleanly, with a reason,
// when there is no display.
#include <memory>
#include <string>

#include "engine/core/window_host.hpp"

struct SDL_Window;

namespace engine {

class SdlWindowHost;

struct WindowSettings {
    std::string title;
    int width = 1280;
    int height = 720;
    bool hidden = false;
    // The mode a shown window opens in, so that it needs no switch later.
    WindowMode mode = WindowMode::windowed;
    bool resizable = true;
    bool vsync = true;
    // Ask for OpenGL ES 3.0 first (phones); desktop GL 3.3 core otherwise.
    bool prefer_es = false;
};

class GlContext {
  public:
    // nullptr with *error set when SDL video or the GL context is unavailable.
    static std::unique_ptr<GlContext> create(const WindowSettings& settings, std::string* error = nullptr);
    // A small hidden context shared by everything in the process that only
    // renders offscreen (tests); created on first use, nullptr without display.
    static GlContext* shared_offscreen(std::string* error = nullptr);
    ~GlContext();
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;

    SDL_Window* window() const { return window_; }
    // Switches the window's mode (the settings screen, the saved setting).
    SdlWindowHost& window_host() { return *host_; }
    void make_current();
    void swap();
    // Whether swap() waits for the display: vsync was asked for and the
    // driver took it.
    bool vsync() const { return vsync_; }
    // Drawable size of the window in pixels.
    int drawable_width() const;
    int drawable_height() const;
    // "3.3 core" / "3.0 es" and the driver's renderer string.
    std::string describe() const;
    // A number naming the current context (0 when none). GL objects remember
    // it: made under another context, or one now gone, they are made afresh
    // instead of being used or deleted through the wrong context.
    static int generation();
    static bool any_alive() { return generation() != 0; }

    struct Token {};
    explicit GlContext(Token);

  private:
    SDL_Window* window_ = nullptr;
    std::unique_ptr<SdlWindowHost> host_;
    void* gl_ = nullptr;  // SDL_GLContext
    int serial_ = 0;
    bool vsync_ = false;
};

}  // namespace engine
