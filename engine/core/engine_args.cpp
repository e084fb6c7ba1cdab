/*
 * Sorts command-line arguments into engine options, user arguments and unreadable options in one
 * pass. The argc/argv form drops the program name, hands the rest to the vector form, then fills
 * in the executable.
 */
#include "engine/core/engine_args.hpp"

#include <charconv>
#include <string_view>

namespace engine {

EngineArgs EngineArgs::parse(int argc, const char* const* argv) {
    std::vector<std::string> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i] ? argv[i] : "");
    EngineArgs out = parse(args);
    if (argc > 0 && argv[0]) out.executable = argv[0];
    return out;
}

EngineArgs EngineArgs::parse(const std::vector<std::string>& args) {
    constexpr std::string_view quit_prefix = "--quit-after=";
    EngineArgs out;
    bool only_user = false;
    for (const std::string& arg : args) {
        std::string_view a = arg;
        if (only_user) {
            out.user_args.push_back(arg);
        } else if (a == "--") {
            // The separator itself is not stored, but a second "--" is kept as a user argument.
            only_user = true;
        } else if (a == "--headless") {
            out.headless = true;
        } else if (a.starts_with(quit_prefix)) {
            std::string_view digits = a.substr(quit_prefix.size());
            int64_t frames = 0;
            auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), frames);
            // The end check rejects trailing characters such as "12x", and `ec` catches overflow.
            // A rejected value leaves quit_after as it was; among valid ones the last wins.
            if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty() || frames < 0) {
                out.errors.push_back(arg);
            } else {
                out.quit_after = frames;
            }
        } else {
            out.user_args.push_back(arg);
        }
    }
    return out;
}

}  // namespace engine
