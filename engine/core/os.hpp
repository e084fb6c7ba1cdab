#pragma once
// Operating-system services: platform feature tags, the user's command-line
// arguments, opening links, restarting on exit, window modes, touch-screen
// detection, and notifications from the system as signals.
//
//   if (tree.os().has_feature("mobile")) ...
//   tree.os().close_requested.connect(game, [game] { game->save_game(); });
//   tree.os().back_requested.connect(...);        // the phone's back button
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/core/window_host.hpp"

namespace engine {

class Os {
  public:
    Os();

    // Tags of the platform built for: "pc" or "mobile", and one of "linux",
    // "windows", "macos", "android", "ios"; "headless" in a headless run.
    bool has_feature(std::string_view tag) const;
    const std::vector<std::string>& features() const { return features_; }
    void set_features(std::vector<std::string> tags) { features_ = std::move(tags); }
    void set_headless(bool headless);
    bool is_headless() const { return headless_; }

    // The program's own arguments (engine options removed).
    const std::vector<std::string>& user_args() const { return user_args_; }
    void set_user_args(std::vector<std::string> args) { user_args_ = std::move(args); }
    void set_executable_path(std::string path) { executable_ = std::move(path); }
    const std::string& executable_path() const { return executable_; }

    // Opens a web or mail link in the system's handler. Other schemes (files,
    // programs) are refused. False when refused or when the system fails.
    bool open_url(std::string_view url);
    // The link last asked for (also in headless runs, where nothing opens).
    const std::string& last_opened_url() const { return last_url_; }
    static bool is_openable_url(std::string_view url);

    // Asks the program to start again once it has exited (the app's main
    // calls restart() after the loop ends).
    void set_restart_on_exit(bool restart, std::vector<std::string> args = {});
    bool restart_on_exit() const { return restart_; }
    const std::vector<std::string>& restart_args() const { return restart_args_; }
    // Replaces the running program with a fresh start of itself; returns
    // only on failure.
    bool restart() const;

    void set_window_host(WindowHost* host) { window_ = host; }
    void set_window_mode(WindowMode mode);
    WindowMode window_mode() const;

    // Whether a touch screen is present (SDL's touch devices, or the override).
    bool has_touchscreen() const;
    void set_touchscreen_override(std::optional<bool> present) { touch_override_ = present; }

    // After a close request the loop quits unless this is turned off (the
    // game may then quit itself once it has saved).
    void set_auto_accept_quit(bool accept) { auto_accept_quit_ = accept; }
    bool auto_accept_quit() const { return auto_accept_quit_; }

    // Notifications, raised by the platform layer (SdlInput).
    void notify_app_paused() { app_paused.emit(); }
    void notify_app_resumed() { app_resumed.emit(); }
    void notify_close_requested() { close_requested.emit(); }
    void notify_back_pressed() { back_requested.emit(); }
    void notify_focus_lost() { focus_lost.emit(); }

    Signal<> app_paused;  // sent to the background (phones)
    Signal<> app_resumed;
    Signal<> close_requested;  // window close or system quit
    Signal<> back_requested;   // the phone's back button
    Signal<> focus_lost;       // the window stopped receiving input (held inputs are let go)

  private:
    std::vector<std::string> features_;
    std::vector<std::string> user_args_;
    std::string executable_;
    std::string last_url_;
    std::vector<std::string> restart_args_;
    std::optional<bool> touch_override_;
    WindowHost* window_ = nullptr;
    WindowMode fallback_mode_ = WindowMode::windowed;
    bool headless_ = false;
    bool restart_ = false;
    bool auto_accept_quit_ = true;
};

}  // namespace engine
