// The HUD's frames over a hero, CPU side: one frame of the tree (the HUD
// refreshing its panel, target frame, skill bar and map label from the hero)
// and the draw walk into a sink that discards the vertices.
//   steady: nothing about the hero changes (texts and bars stay as they are)
//   live:   health, mana and a cooldown change every frame, so captions,
//           bar fills and a slot's shade and seconds are rewritten
#include <benchmark/benchmark.h>

#include "bench/discard_sink.hpp"

#include <memory>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/draw_sink.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/ui/hud.hpp"

namespace {

using namespace lomavia;

using bench_support::DiscardSink;

struct HudScene {
    engine::SceneTree tree;
    Player* hero = nullptr;
    Hud* hud = nullptr;

    HudScene() {
        engine::Resources::init(LOMAVIA_BUILD_DIR);
        hero = tree.root()->add_child(std::make_unique<Player>());
        auto made = std::make_unique<Hud>();
        made->player = hero;
        hud = tree.root()->add_child(std::move(made));
        hud->fade_to(0.0, 0.0);
        tree.process_frame(1.0 / 60.0);
    }
};

void run(benchmark::State& state, bool live) {
    HudScene scene;
    DiscardSink sink;
    engine::CanvasRenderer canvas(sink, {1280, 720});
    int64_t n = 0;
    for (auto _ : state) {
        if (live) {
            ++n;
            scene.hero->hp = scene.hero->max_hp() * (0.5 + 0.5 * static_cast<double>(n % 100) / 100.0);
            scene.hero->mp = scene.hero->max_mp() * static_cast<double>(n % 50) / 50.0;
            scene.hero->cooldowns[0] = {.left = 4.0 - static_cast<double>(n % 240) / 60.0, .total = 4.0};
        }
        scene.tree.process_frame(1.0 / 60.0);
        canvas.draw_tree(scene.tree.root());
        benchmark::DoNotOptimize(sink.vertices);
    }
    state.counters["frames/s"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_HudFramesSteady(benchmark::State& state) {
    run(state, false);
}
BENCHMARK(BM_HudFramesSteady)->Unit(benchmark::kMicrosecond);

void BM_HudFramesLive(benchmark::State& state) {
    run(state, true);
}
BENCHMARK(BM_HudFramesLive)->Unit(benchmark::kMicrosecond);

}  // namespace
