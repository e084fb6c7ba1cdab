// Generating and building each of the sixteen wild areas: the layout alone
// (MapGen) and the whole build (ground, objects, collision, minimap), in
// milliseconds per map. Atlases and props are warmed first, as on any visit
// after a theme's first.
#include <benchmark/benchmark.h>

#include "engine/core/scene_tree.hpp"
#include "game/data/map_db.hpp"
#include "game/world/map_gen.hpp"
#include "game/world/world_map.hpp"

namespace {

void generate(benchmark::State& state, const lomavia::MapDef* def) {
    for (auto _ : state) benchmark::DoNotOptimize(lomavia::MapGen::generate(*def));
}

void build(benchmark::State& state, const lomavia::MapDef* def) {
    engine::SceneTree tree;
    {
        auto warm = std::make_unique<lomavia::WorldMap>();
        warm->build(def->id);
    }
    for (auto _ : state) {
        auto map = std::make_unique<lomavia::WorldMap>();
        map->build(def->id);
        benchmark::DoNotOptimize(map.get());
    }
}

const bool registered = [] {
    for (const lomavia::MapDef& def : lomavia::MapDB::MAPS) {
        if (def.laid_out()) continue;
        benchmark::RegisterBenchmark(("generate/" + def.id).c_str(), generate, &def)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("build/" + def.id).c_str(), build, &def)->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace
