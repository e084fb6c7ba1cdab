#include "tools/sound_gen/sound_writer.hpp"

#include <string>
#include <thread>

#include "tools/sound_gen/sfx_bank.hpp"
#include "tools/sound_gen/sound_file.hpp"

namespace lomavia::sound_gen {

namespace {

SoundReport write_sfx(const std::filesystem::path& dir, const SfxRecipe& recipe) {
    std::string name(recipe.name);
    Samples s = recipe.render();
    SoundReport report = measure(name, s);
    report.error = write_wav((dir / (name + ".wav")).string(), s);
    return report;
}

}  // namespace

std::vector<SoundReport> write_all_sounds(const std::filesystem::path& sfx_dir,
                                          const std::filesystem::path& music_dir) {
    (void)music_dir;
    std::vector<SoundReport> reports(SfxBank::all().size());
    std::vector<std::thread> workers;
    workers.emplace_back([&] {
        for (size_t i = 0; i < SfxBank::all().size(); ++i) reports[i] = write_sfx(sfx_dir, SfxBank::all()[i]);
    });
    for (std::thread& w : workers) w.join();
    return reports;
}

}  // namespace lomavia::sound_gen
