// Reading settings files: the game's own settings file, and files of many
// unknown keys (a hand-edited or hostile settings.cfg), up to the limit a
// file may hold. Parsing should grow in step with the number of keys; the
// time per key is reported as items per second.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/config_file.hpp"

namespace {

std::string junk_file(int64_t keys) {
    std::string text = "[settings]\nlast_slot = 1\nmaster = 0.9\nfullscreen = true\n[junk]\n";
    for (int64_t i = 0; i < keys; ++i)
        text += "unknown_key_" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    return text;
}

void parse_keys(benchmark::State& state) {
    const std::string text = junk_file(state.range(0));
    for (auto _ : state) {
        engine::ConfigFile cfg;
        benchmark::DoNotOptimize(cfg.parse(text));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(parse_keys)
    ->RangeMultiplier(4)
    ->Range(64, static_cast<int64_t>(engine::ConfigFile::MAX_ENTRIES) - 8)
    ->Unit(benchmark::kMicrosecond);

// One file past the limit: refused, and no slower than a full one.
void parse_past_the_limit(benchmark::State& state) {
    const std::string text = junk_file(100000);
    for (auto _ : state) {
        engine::ConfigFile cfg;
        benchmark::DoNotOptimize(cfg.parse(text));
    }
}
BENCHMARK(parse_past_the_limit)->Unit(benchmark::kMicrosecond);

}  // namespace
