// Generating and building each of the sixteen wild areas: the layout alone
// (MapGen) and the whole build (ground, objects, collision, minimap), in
// milliseconds per map. Atlases and props are warmed first, as on any visit
// after a theme's first.
#include <benchmark/benchmark.h>

#include <string>

#include "game/data/map_db.hpp"
#include "game/world/map_gen.hpp"
#include "game/world/world_map.hpp"

namespace {

// By name: the map table is not yet made while benchmarks register.
constexpr const char* WILD_AREAS[] = {
    "meadow",    "lair",    "forest",  "desert_1",   "desert_2", "flam_lair", "snow_1",       "snow_2",
    "snow_lair", "swamp_1", "swamp_2", "swamp_lair", "abyss_1",  "abyss_2",   "abyss_throne", "dragon_nest"};

void generate(benchmark::State& state, const char* id) {
    const lomavia::MapDef& def = lomavia::MapDB::get_def(id);
    for (auto _ : state) benchmark::DoNotOptimize(lomavia::MapGen::generate(def));
}

void build(benchmark::State& state, const char* id) {
    {
        auto warm = std::make_unique<lomavia::WorldMap>();
        warm->build(id);
    }
    for (auto _ : state) {
        auto map = std::make_unique<lomavia::WorldMap>();
        map->build(id);
        benchmark::DoNotOptimize(map.get());
    }
}

const bool registered = [] {
    for (const char* id : WILD_AREAS) {
        benchmark::RegisterBenchmark((std::string("generate/") + id).c_str(), generate, id)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("build/") + id).c_str(), build, id)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
