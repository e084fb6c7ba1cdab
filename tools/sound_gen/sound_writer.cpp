/*
 * Renders, masters, measures and saves the effects and, if asked, the themes, sharing the work
 * among a few threads. Each sound goes through its whole chain inside one job, and its report
 * lands in a slot fixed beforehand, so the result order does not depend on which thread finishes
 * first. A failed write or score check is recorded in that sound's report.
 */
#include "tools/sound_gen/sound_writer.hpp"

#include <algorithm>
#include <atomic>
#include <string>
#include <thread>

#include "engine/core/rng.hpp"
#include "tools/sound_gen/mastering.hpp"
#include "tools/sound_gen/score_renderer.hpp"
#include "tools/sound_gen/sfx_bank.hpp"
#include "tools/sound_gen/sound_file.hpp"
#include "tools/sound_gen/theme_book.hpp"

namespace lomavia::sound_gen {

namespace {

// Vorbis quality: about 100 kbit/s for stereo chip music, clean on square
// waves and small enough to keep each theme under a megabyte.
constexpr double kOggQuality = 0.3;
constexpr size_t kMaxWorkers = 4;

SoundReport write_sfx(const std::filesystem::path& dir, const SfxRecipe& recipe) {
    std::string name(recipe.name);
    Samples s = recipe.render();
    Mastering::master_effect(s, recipe.kind, recipe.play_db, recipe.loop);
    SoundReport report = measure(name, std::string(Mastering::level(recipe.kind).name), s, {},
                                 recipe.play_db + Mastering::kSfxBusDb);
    report.error = write_wav((dir / (name + ".wav")).string(), s);
    return report;
}

SoundReport write_theme(const std::filesystem::path& dir, const ThemeRecipe& recipe) {
    std::string name(recipe.name);
    Score score = recipe.compose();
    std::vector<std::string> problems = score.errors();
    // A score with problems is not rendered or written; its report carries only the first problem
    // and leaves the figures at 0.
    if (!problems.empty()) return {.name = name, .error = name + ": " + problems.front()};
    StereoMix mix = render_score(score, engine::hash_text(name));
    Mastering::master_theme(mix);
    SoundReport report =
        measure(name, "music", mix.left, mix.right, Mastering::kMusicPlayerDb + Mastering::kMusicBusDb);
    report.error = write_ogg((dir / (name + ".ogg")).string(), mix.left, mix.right, kOggQuality);
    return report;
}

}  // namespace

std::vector<SoundReport> write_all_sounds(const std::filesystem::path& sfx_dir,
                                          const std::filesystem::path& music_dir, bool with_music) {
    auto effects = SfxBank::all();
    auto themes = with_music ? ThemeBook::all() : std::span<const ThemeRecipe>();
    // Sized before the threads start and not resized after, so the jobs can fill separate elements
    // without a lock.
    std::vector<SoundReport> reports(effects.size() + themes.size());
    // Job 0 writes all the effects, job 1 + t theme t. A few workers take
    // jobs in turn: fast, while keeping only a few minute-long mixes in
    // memory at once.
    size_t jobs = 1 + themes.size();
    std::atomic<size_t> next{0};
    auto work = [&] {
        // The atomic increment hands out each job number once; with nine themes there are ten
        // jobs, and job 3 writes themes[2].
        for (size_t job = next++; job < jobs; job = next++) {
            if (job == 0) {
                for (size_t i = 0; i < effects.size(); ++i) reports[i] = write_sfx(sfx_dir, effects[i]);
            } else {
                reports[effects.size() + job - 1] = write_theme(music_dir, themes[job - 1]);
            }
        }
    };
    // hardware_concurrency may return 0 when unknown, which becomes one worker; 16 gives four.
    size_t count = std::clamp<size_t>(std::thread::hardware_concurrency(), 1, kMaxWorkers);
    std::vector<std::thread> workers;
    for (size_t w = 0; w < count; ++w) workers.emplace_back(work);
    // The workers use this function's locals by reference, so they must finish before it returns.
    for (std::thread& w : workers) w.join();
    return reports;
}

}  // namespace lomavia::sound_gen
