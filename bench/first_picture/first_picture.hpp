#pragma once
// Times a program as a player sees it start: from launching it until its
// first picture is on the screen, then how long it takes to quit (after a
// SIGTERM to its process group, or by itself when it is told to quit).
#include <string>
#include <vector>

#include "bench/first_picture/screen_watch.hpp"

namespace bench {

class FirstPicture {
  public:
    struct Options {
        double timeout_s = 20.0;
        int poll_us = 2000;
        // Wait for the program to quit by itself instead of ending it.
        bool let_quit = false;
        bool quiet = true;      // the program's output goes to /dev/null
        std::string save_path;  // where to write the first picture (PPM), if anywhere
    };
    struct Result {
        bool ok = false;
        double picture_ms = 0.0;
        double quit_ms = 0.0;
        std::string error;
    };

    static Result run(ScreenWatch& watch, const std::vector<std::string>& command, const Options& options);
};

}  // namespace bench
