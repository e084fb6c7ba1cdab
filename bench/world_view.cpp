// The HUD's view into the world, CPU side: one frame of the tree (the HUD
// placing the plates of 12 NPCs, 8 portals, 2 bosses and the hero, ageing
// 12 speech bubbles and writing the tracker, the minimap asking to redraw)
// and the draw walk into a sink that discards the vertices. The minimap
// shows the village with 40 enemies, the NPCs with their markers and the
// portals. The actors stand still, so only the HUD's work is measured.
#include <benchmark/benchmark.h>

#include "bench/discard_sink.hpp"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/draw_sink.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/npc.hpp"
#include "game/actors/player.hpp"
#include "game/ui/hud.hpp"
#include "game/world/portal.hpp"
#include "game/world/world_map.hpp"

namespace {

using namespace lomavia;
using engine::Vector2;

using bench_support::DiscardSink;

constexpr const char* NPC_IDS[] = {"elder", "merchant", "teleporter"};

struct WorldViewScene {
    engine::SceneTree tree;
    WorldMap map;
    Player* hero = nullptr;
    Hud* hud = nullptr;
    std::vector<Npc*> npcs;

    WorldViewScene() {
        engine::Resources::init(LOMAVIA_BUILD_DIR);
        map.build("village");
        engine::Node* actors = tree.root()->add_child(std::make_unique<engine::Node>("Actors"));
        hero = actors->add_child(std::make_unique<Player>());
        hero->position = map.player_spawn;
        for (int i = 0; i < 12; ++i)
            npcs.push_back(still(actors->add_child(Npc::create(NPC_IDS[i % 3], around(i, 12, 200.0f)))));
        for (int i = 0; i < 8; ++i) {
            auto portal = std::make_unique<Portal>();
            portal->label = "Đồng Cỏ Gió";
            portal->position = around(i, 8, 320.0f);
            actors->add_child(std::move(portal));
        }
        for (int i = 0; i < 40; ++i)
            still(actors->add_child(Enemy::create(i < 2 ? "boss_mushroom" : "slime", around(i, 40, 420.0f))));
        auto made = std::make_unique<Hud>();
        made->player = hero;
        hud = tree.root()->add_child(std::move(made));
        hud->fade_to(0.0, 0.0);
        hud->set_map(&map);
        tree.process_frame(1.0 / 60.0);
    }
    Vector2 around(int i, int count, float radius) const {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        return hero->position + Vector2(std::cos(a), std::sin(a)) * radius;
    }
    template <class T>
    static T* still(T* actor) {
        actor->set_process_mode(engine::ProcessMode::disabled);
        return actor;
    }
};

void BM_HudWorldView(benchmark::State& state) {
    WorldViewScene scene;
    DiscardSink sink;
    engine::CanvasRenderer canvas(sink, {1280, 720});
    for (auto _ : state) {
        // A bubble ends after 3.8 s; a new one starts at once.
        for (Npc* npc : scene.npcs) scene.hud->bark(npc, "Dạo này quái vật quanh làng mỗi lúc một đông!");
        scene.tree.process_frame(1.0 / 60.0);
        canvas.draw_tree(scene.tree.root());
        benchmark::DoNotOptimize(sink.vertices);
    }
    state.counters["frames/s"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_HudWorldView)->Unit(benchmark::kMicrosecond);

}  // namespace
