/*
 * Answers questions about the platform and carries out requests to it: feature tags, opening URLs,
 * restarting the program, window mode and touch input. The feature list comes from the build
 * target, and set_headless adds or removes one tag at run time. Headless state also decides
 * whether open_url reaches SDL.
 */
#include "engine/core/os.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#if defined(__linux__) || defined(__APPLE__)
#include <unistd.h>
#endif
#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {

namespace {
std::vector<std::string> built_features() {
#if defined(__ANDROID__)
    return {"mobile", "android"};
#elif defined(_WIN32)
    return {"pc", "windows"};
#elif defined(__APPLE__)
#if TARGET_OS_IPHONE
    return {"mobile", "ios"};
#else
    return {"pc", "macos"};
#endif
#else
    return {"pc", "linux"};
#endif
}

// Only the text is lowered, so the prefix must be given in lower case.
bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}
}  // namespace

Os::Os() : features_(built_features()) {}

bool Os::has_feature(std::string_view tag) const {
    return std::find(features_.begin(), features_.end(), tag) != features_.end();
}

void Os::set_headless(bool headless) {
    headless_ = headless;
    // Erasing first keeps the tag single when headless mode is set repeatedly.
    std::erase(features_, "headless");
    if (headless) features_.emplace_back("headless");
}

bool Os::is_openable_url(std::string_view url) {
    bool scheme_ok = starts_with_nocase(url, "https://") || starts_with_nocase(url, "http://") ||
                     starts_with_nocase(url, "mailto:");
    // Refuses control characters such as newline and tab. The cast keeps UTF-8 bytes from counting
    // as negative, and so below 0x20, where char is signed.
    bool clean =
        std::none_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
    return scheme_ok && clean;
}

bool Os::open_url(std::string_view url) {
    if (!is_openable_url(url)) return false;
    // Stored before the headless return, so a headless run still records the URL and reports
    // success. The copy also gives SDL a null-terminated string.
    last_url_ = std::string(url);
    if (headless_) return true;
    return SDL_OpenURL(last_url_.c_str()) == 0;
}

void Os::set_restart_on_exit(bool restart, std::vector<std::string> args) {
    restart_ = restart;
    restart_args_ = restart ? std::move(args) : std::vector<std::string>{};
}

// A successful execv replaces the process and does not return, so coming back at all means the
// restart did not happen.
bool Os::restart() const {
#if defined(__linux__) || defined(__APPLE__)
#if defined(__linux__)
    // The running image itself: argv[0] may be a bare name found on PATH.
    const std::string exe = "/proc/self/exe";
#else
    const std::string exe = executable_;
#endif
    std::vector<std::string> args{executable_.empty() ? exe : executable_};
    args.insert(args.end(), restart_args_.begin(), restart_args_.end());
    std::vector<char*> argv;
    // Pointers are taken once args is complete, because growing the vector could move the strings.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(exe.c_str(), argv.data());
#endif
    return false;
}

void Os::set_window_mode(WindowMode mode) {
    // Remembered even with a window attached, so window_mode() has an answer when there is none.
    fallback_mode_ = mode;
    if (window_) window_->set_window_mode(mode);
}

WindowMode Os::window_mode() const {
    return window_ ? window_->window_mode() : fallback_mode_;
}

bool Os::has_touchscreen() const {
    if (touch_override_) return *touch_override_;
    return SDL_GetNumTouchDevices() > 0;
}

}  // namespace engine
