#pragma once
// Window modes on an SDL window: desktop fullscreen, a maximised window or a
// plain one.
//
// Desktop fullscreen is the window manager's to grant; SDL asks for it and
// then waits up to 100 ms for the window to change. A display without a
// window manager (a kiosk X server, Xvfb) never answers, so there the host
// covers the desktop itself, which is all a window manager would do, and
// every switch and the window's close go without that wait.
#include <SDL.h>

#include "engine/core/window_host.hpp"

namespace engine {

class SdlWindowHost : public WindowHost {
  public:
    explicit SdlWindowHost(SDL_Window* window) : window_(window) {}

    // Shows the still hidden window in `mode`, in the order that needs no
    // waiting: a window manager resizes a shown window to fullscreen at once,
    // anything else is set before the window first appears.
    void show_in(WindowMode mode);

    void set_window_mode(WindowMode mode) override;
    WindowMode window_mode() const override;

    // Whether fullscreen goes through the window manager (false: the host
    // covers the desktop itself).
    bool window_manager_fullscreen() const;

  private:
    void cover_desktop();
    void uncover_desktop();

    SDL_Window* window_;
    mutable int window_manager_ = -1;  // unknown until first asked
    bool covering_ = false;
    SDL_Rect windowed_{};  // the geometry to go back to from covering
};

}  // namespace engine
