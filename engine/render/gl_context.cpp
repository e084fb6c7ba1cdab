/*
 * Opens an SDL window with an OpenGL context, in the preferred flavour or else the other, and
 * hands both out as one owning object. A process-wide number tells which context is current:
 * creating a context or making it current sets it, and destroying the current one puts it back to
 * 0. A failed creation returns no object, so the other methods use the window and context without
 * checking them.
 */
#include "engine/render/gl_context.hpp"

#include <SDL.h>
#include <epoxy/gl.h>

#include "engine/render/sdl_window_host.hpp"

namespace engine {

namespace {

// Video that is already running is left as it is, so several contexts can be created one after
// another.
bool init_video(std::string* error) {
    if (SDL_WasInit(SDL_INIT_VIDEO)) return true;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        if (error) *error = std::string("SDL video unavailable: ") + SDL_GetError();
        return false;
    }
    return true;
}

void request_core_33() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
}

void request_es_30() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

int g_next_serial = 1;
int g_current = 0;

}  // namespace

int GlContext::generation() {
    return g_current;
}

std::unique_ptr<GlContext> GlContext::create(const WindowSettings& settings, std::string* error) {
    if (!init_video(error)) return nullptr;
    // Hidden until it is in its mode: see SdlWindowHost::show_in.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    if (!settings.hidden) flags |= SDL_WINDOW_ALLOW_HIGHDPI;

    auto ctx = std::make_unique<GlContext>(Token{});
    // Desktop first; phones only offer ES 3.0, for which the shaders are written too.
    for (int attempt = 0; attempt < 2 && !ctx->gl_; ++attempt) {
        // With prefer_es false, attempt 0 compares true with false and asks for desktop 3.3, then
        // attempt 1 asks for ES 3.0; with prefer_es true the order is reversed. The attributes
        // must be set before the window is created, since SDL picks the window's pixel format from
        // them.
        bool es = (attempt == 0) == settings.prefer_es;
        es ? request_es_30() : request_core_33();
        ctx->window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
        if (!ctx->window_) continue;
        ctx->gl_ = SDL_GL_CreateContext(ctx->window_);
        if (!ctx->gl_) {
            // The window was made for the attributes of the failed attempt, so the next one starts
            // with a new window.
            SDL_DestroyWindow(ctx->window_);
            ctx->window_ = nullptr;
        }
    }
    if (!ctx->gl_) {
        if (error) *error = std::string("OpenGL 3.3 / ES 3.0 context unavailable: ") + SDL_GetError();
        return nullptr;
    }
    ctx->host_ = std::make_unique<SdlWindowHost>(ctx->window_);
    if (!settings.hidden) ctx->host_->show_in(settings.mode);
    // Drivers may refuse vsync; the loop then has to pace frames itself.
    ctx->vsync_ = SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0) == 0 && settings.vsync;
    // Serials start at 1, which keeps 0 free to mean no context. SDL makes a new context current
    // as it creates it, so the number can be set here without make_current.
    ctx->serial_ = g_next_serial++;
    g_current = ctx->serial_;
    return ctx;
}

GlContext* GlContext::shared_offscreen(std::string* error) {
    static std::string failure;
    // Runs once per process: a failed first try is remembered too, and later calls return nullptr
    // with the stored reason.
    static std::unique_ptr<GlContext> shared = [] {
        WindowSettings s;
        s.title = "offscreen";
        s.width = 64;
        s.height = 64;
        s.hidden = true;
        s.resizable = false;
        s.vsync = false;
        return create(s, &failure);
    }();
    if (!shared && error) *error = failure;
    // Another context may have become current since the last call.
    if (shared) shared->make_current();
    return shared.get();
}

GlContext::GlContext(Token) {}

GlContext::~GlContext() {
    if (gl_) {
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(gl_));
        // Destroying a context that is not the current one leaves the number alone.
        if (g_current == serial_) g_current = 0;
    }
    if (window_) SDL_DestroyWindow(window_);
}

void GlContext::make_current() {
    SDL_GL_MakeCurrent(window_, static_cast<SDL_GLContext>(gl_));
    g_current = serial_;
}

void GlContext::swap() {
    SDL_GL_SwapWindow(window_);
}

int GlContext::drawable_width() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int GlContext::drawable_height() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

std::string GlContext::describe() const {
    // glGetString gives null when no context is current, hence the fallback to a question mark.
    const char* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    const char* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::string(version ? version : "?") + " / " + (renderer ? renderer : "?");
}

}  // namespace engine
