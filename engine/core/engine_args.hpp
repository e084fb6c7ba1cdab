#pragma once
// The engine's own command-line options, kept apart from the program's:
//   --headless        run without window or sound, stepping a fixed delta
//   --quit-after=N    quit after N frames
// Everything else (for the game: --api=..., --online, --update-test) is a user
// argument, in order; after a lone "--" everything is.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

struct EngineArgs {
    bool headless = false;
    int64_t quit_after = -1;  // frames; -1 runs until asked to quit
    std::string executable;
    std::vector<std::string> user_args;
    // Engine options that could not be read (e.g. "--quit-after=abc").
    std::vector<std::string> errors;

    static EngineArgs parse(int argc, const char* const* argv);
    // Arguments without the program name.
    static EngineArgs parse(const std::vector<std::string>& args);
};

}  // namespace engine
