/*
 * Switches an SDL window between fullscreen, maximised and plain, going by one remembered answer
 * to whether an X11 window manager is running. With a manager, fullscreen is requested through
 * SDL; without one, the window is moved and resized over its display, and the former geometry is
 * kept for the way back. The covering flag has to be read beside SDL's own flags, since SDL
 * doesn't count a window that merely covers the desktop as fullscreen.
 */
#include "engine/render/sdl_window_host.hpp"

#include <SDL_syswm.h>

#include <algorithm>
#if defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#endif

namespace engine {

namespace {

#if defined(SDL_VIDEO_DRIVER_X11)
// The window named by `owner`'s _NET_SUPPORTING_WM_CHECK, or None.
Window supporting_window(Display* display, Window owner, Atom check) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0, left = 0;
    unsigned char* data = nullptr;
    Window named = None;
    // A missing property, or one of another type, leaves `named` at None. Xlib hands back format
    // 32 items as longs, the type behind Window, so the cast reads one whole id.
    if (XGetWindowProperty(display, owner, check, 0, 1, False, XA_WINDOW, &type, &format, &count, &left,
                           &data) == Success &&
        type == XA_WINDOW && format == 32 && count == 1)
        named = *reinterpret_cast<Window*>(data);
    if (data) XFree(data);
    return named;
}

// EWMH: a window manager names a window of its own on the root, and that
// window names itself. A stale property (its manager gone) names a window
// that no longer exists or no longer points back.
bool x11_window_manager(Display* display) {
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
    if (check == None) return false;
    const Window named = supporting_window(display, DefaultRootWindow(display), check);
    if (named == None) return false;
    // Asking about a window that is gone raises an X error, and Xlib's default handler ends the
    // process on it. Errors are ignored for this one query, and XSync flushes out late ones before
    // the previous handler returns.
    int (*previous)(Display*, XErrorEvent*) = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    const bool manager = supporting_window(display, named, check) == named;
    XSync(display, False);
    XSetErrorHandler(previous);
    return manager;
}
#endif

// Anything but X11 is taken to have a window manager (or to be fullscreen
// by nature, as phones are).
bool has_window_manager(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    // SDL fills in `info` only if the version it was compiled against is set first.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11)
        return x11_window_manager(info.info.x11.display);
#else
    (void)window;
#endif
    return true;
}

}  // namespace

bool SdlWindowHost::window_manager_fullscreen() const {
    // Asked once per host and then kept, so entering and leaving fullscreen go the same way.
    if (window_manager_ < 0) window_manager_ = has_window_manager(window_) ? 1 : 0;
    return window_manager_ == 1;
}

void SdlWindowHost::show_in(WindowMode mode) {
    const bool after = mode == WindowMode::fullscreen && window_manager_fullscreen();
    if (!after) set_window_mode(mode);
    SDL_ShowWindow(window_);
    if (after) set_window_mode(mode);
}

void SdlWindowHost::set_window_mode(WindowMode mode) {
    if (mode == WindowMode::fullscreen) {
        if (window_manager_fullscreen()) {
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            cover_desktop();
        }
        return;
    }
    // The saved geometry goes back before maximising, so that the window is maximised from its
    // plain size and not from the desktop's. When the window isn't covering, this call does
    // nothing.
    uncover_desktop();
    SDL_SetWindowFullscreen(window_, 0);
    if (mode == WindowMode::maximized) {
        SDL_MaximizeWindow(window_);
    } else {
        SDL_RestoreWindow(window_);
    }
}

WindowMode SdlWindowHost::window_mode() const {
    const Uint32 flags = SDL_GetWindowFlags(window_);
    if (covering_ || (flags & SDL_WINDOW_FULLSCREEN)) return WindowMode::fullscreen;
    if (flags & SDL_WINDOW_MAXIMIZED) return WindowMode::maximized;
    return WindowMode::windowed;
}

void SdlWindowHost::cover_desktop() {
    SDL_Rect desktop;
    // A failed display lookup is negative and falls back to display 0. Without bounds nothing
    // changes, and window_mode keeps reporting the former mode.
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window_), 0), &desktop) != 0) return;
    // Saved only on the way in: a second fullscreen request while covering would otherwise record
    // the desktop's size as the one to go back to.
    if (!covering_) {
        SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
        SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
    }
    covering_ = true;
    SDL_SetWindowPosition(window_, desktop.x, desktop.y);
    SDL_SetWindowSize(window_, desktop.w, desktop.h);
}

void SdlWindowHost::uncover_desktop() {
    if (!covering_) return;
    covering_ = false;
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
}

}  // namespace engine
