// first_picture: how long a program takes to show its first picture, and to
// quit after it, measured on the X display it runs on (works for any
// program that draws into an X window).
//
//   first_picture [--runs=N] [--timeout=S] [--let-quit] [--save=FILE.ppm] [--verbose] -- COMMAND [ARGS...]
//
// Each run launches COMMAND, polls the screen until it shows a picture, then
// ends the program's process group with SIGTERM (--let-quit: waits for the
// program to quit by itself) and times that too. --save writes the first
// picture seen (the last run's) as a PPM file. Prints one line per run and
// the median, the lowest and the highest time of each.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "bench/first_picture/first_picture.hpp"

namespace {

struct Args {
    int runs = 5;
    bench::FirstPicture::Options options;
    std::vector<std::string> command;
    bool ok = true;
};

Args parse(int argc, char** argv) {
    Args args;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg.starts_with("--runs=")) {
            args.runs = std::max(1, std::atoi(argv[i] + 7));
        } else if (arg.starts_with("--timeout=")) {
            args.options.timeout_s = std::atof(argv[i] + 10);
        } else if (arg == "--let-quit") {
            args.options.let_quit = true;
        } else if (arg.starts_with("--save=")) {
            args.options.save_path = std::string(arg.substr(7));
        } else if (arg == "--verbose") {
            args.options.quiet = false;
        } else {
            break;
        }
    }
    for (; i < argc; ++i) args.command.emplace_back(argv[i]);
    args.ok = !args.command.empty() && args.options.timeout_s > 0.0;
    return args;
}

void print_spread(const char* name, std::vector<double> values) {
    std::sort(values.begin(), values.end());
    std::printf("%s: median %.0f ms, min %.0f, max %.0f\n", name, values[values.size() / 2], values.front(),
                values.back());
}

}  // namespace

int main(int argc, char** argv) {
    const Args args = parse(argc, argv);
    if (!args.ok) {
        std::fprintf(stderr,
                     "usage: first_picture [--runs=N] [--timeout=S] [--let-quit] [--save=FILE.ppm] "
                     "[--verbose] -- COMMAND [ARGS...]\n");
        return 2;
    }
    bench::ScreenWatch watch;
    if (!watch.ok()) {
        std::fprintf(stderr, "first_picture: %s\n", watch.error().c_str());
        return 1;
    }
    std::vector<double> pictures, quits;
    for (int run = 1; run <= args.runs; ++run) {
        const bench::FirstPicture::Result r = bench::FirstPicture::run(watch, args.command, args.options);
        if (!r.ok) {
            std::fprintf(stderr, "first_picture: run %d: %s\n", run, r.error.c_str());
            return 1;
        }
        std::printf("run %d: first picture %.0f ms, quit %.0f ms\n", run, r.picture_ms, r.quit_ms);
        std::fflush(stdout);
        pictures.push_back(r.picture_ms);
        quits.push_back(r.quit_ms);
        // Let the screen settle before the next snapshot.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    print_spread("first picture", pictures);
    print_spread("quit", quits);
    return 0;
}
