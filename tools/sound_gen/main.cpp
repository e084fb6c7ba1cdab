// sound_gen <assets dir> <review dir> [--effects-only]
// Synthesises every stand-in sound effect (WAV) and music theme (Ogg Vorbis)
// of the game, and a short report of their levels for review. With
// --effects-only it skips the music, which takes most of the time.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "tools/sound_gen/sound_report.hpp"
#include "tools/sound_gen/sound_writer.hpp"

namespace fs = std::filesystem;
using namespace lomavia::sound_gen;

int main(int argc, char** argv) {
    bool effects_only = argc == 4 && std::string_view(argv[3]) == "--effects-only";
    if (argc < 3 || (argc > 3 && !effects_only)) {
        std::fprintf(stderr, "usage: %s <assets dir> <review dir> [--effects-only]\n", argv[0]);
        return 2;
    }
    fs::path assets = fs::path(argv[1]) / "ninja_adventure";
    fs::path review = fs::path(argv[2]) / "sound";
    std::error_code ec;
    for (const fs::path& dir : {assets / "sfx", assets / "music", review}) {
        fs::create_directories(dir, ec);
        if (ec) {
            std::fprintf(stderr, "sound_gen: cannot create %s: %s\n", dir.string().c_str(),
                         ec.message().c_str());
            return 1;
        }
    }
    std::vector<SoundReport> reports = write_all_sounds(assets / "sfx", assets / "music", !effects_only);
    int failures = 0;
    for (const SoundReport& r : reports) {
        if (r.error.empty()) continue;
        std::fprintf(stderr, "sound_gen: %s\n", r.error.c_str());
        ++failures;
    }
    std::ofstream(review / "sounds.txt") << format_reports(reports);
    return failures == 0 ? 0 : 1;
}
