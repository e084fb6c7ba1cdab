/*
 * Launches a program in its own process group and times it until its first picture shows, then
 * until it has quit. The screen is remembered before the launch, and the caller's ScreenWatch is
 * then polled in turn with the child's exit and the time-out. Once a child has started, each way
 * out of run() has waited for it, so no zombie is left to disturb the next run.
 */
#include "bench/first_picture/first_picture.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

namespace bench {

namespace {

using Clock = std::chrono::steady_clock;

double ms_since(Clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
}

// Returns the child's id, or a negative value when fork fails. The argument list is built before
// the fork and ends in the null that execvp needs; its pointers borrow from command, which must
// not be empty.
pid_t launch(const std::vector<std::string>& command, bool quiet) {
    std::vector<char*> argv;
    for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    // A group of its own, so that ending it ends what a wrapper script started too.
    setpgid(0, 0);
    if (quiet) {
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
    }
    execvp(argv[0], argv.data());
    // Reached only when execvp fails. _exit skips the exit handlers and stdio buffers copied from
    // the parent, which exit would run and flush a second time.
    _exit(127);
}

// Waits up to `limit_ms` for the program to exit; true when it did.
bool reap(pid_t pid, double limit_ms, int* status) {
    const Clock::time_point t0 = Clock::now();
    while (ms_since(t0) < limit_ms) {
        if (waitpid(pid, status, WNOHANG) == pid) return true;
        std::this_thread::sleep_for(std::chrono::microseconds(500));
    }
    return false;
}

}  // namespace

FirstPicture::Result FirstPicture::run(ScreenWatch& watch, const std::vector<std::string>& command,
                                       const Options& options) {
    Result result;
    if (command.empty()) {
        result.error = "no command";
        return result;
    }
    watch.take_snapshot();
    const Clock::time_point t0 = Clock::now();
    const pid_t pid = launch(command, options.quiet);
    if (pid < 0) {
        result.error = "cannot start the program";
        return result;
    }
    // Set here as well as in the child, because either may run first; the group has to exist
    // before kill(-pid) is used.
    setpgid(pid, pid);
    const double limit_ms = options.timeout_s * 1000.0;
    int status = 0;
    bool exited = false;
    // The screen is checked before the exit and the time-out, and result.ok keeps the outcome of
    // the last look.
    while (!(result.ok = watch.shows_picture())) {
        if (waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            break;
        }
        if (ms_since(t0) > limit_ms) break;
        std::this_thread::sleep_for(std::chrono::microseconds(options.poll_us));
    }
    const Clock::time_point shown = Clock::now();
    result.picture_ms = std::chrono::duration<double, std::milli>(shown - t0).count();
    if (exited) {
        // This is the raw wait status, not the exit code: on Linux an exit with 127 reads as 32512
        // (127 * 256).
        result.error = "the program ended before showing a picture (status " + std::to_string(status) + ")";
        return result;
    }
    if (!result.ok) result.error = "no picture within the time-out";
    if (result.ok && !options.save_path.empty()) watch.save(options.save_path);
    // The negative id signals the whole group. A run without a picture is ended even with let_quit
    // set.
    if (!options.let_quit || !result.ok) kill(-pid, SIGTERM);
    // reap starts a clock of its own, so quitting gets the full time-out again.
    if (!reap(pid, limit_ms, &status)) {
        // SIGKILL cannot be caught or ignored, so the wait below needs no limit.
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
        if (result.ok) result.error = "the program did not quit within the time-out";
        result.ok = false;
    }
    result.quit_ms = ms_since(shown);
    return result;
}

}  // namespace bench
