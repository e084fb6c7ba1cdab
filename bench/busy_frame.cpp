// A busy frame: the village with its critters, clouds, day and night, rain
// and 20 figures walking round the hero (drawn humanoids with gear, slimes,
// beasts, mushrooms and sheet figures). Update (one frame of the tree with
// its physics) and draw (the canvas walk and tessellation into a sink that
// throws the vertices away) are measured apart and together, CPU only.
#include <benchmark/benchmark.h>

#include "bench/discard_sink.hpp"

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "engine/core/resources.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/physics/physics_space.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/draw_sink.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/player.hpp"
#include "game/art/actor_sheets.hpp"
#include "game/core/game.hpp"
#include "game/scenes/main_map_hooks.hpp"
#include "game/world/weather.hpp"
#include "game/world/world_map.hpp"

namespace {

using namespace lomavia;
using engine::Vector2;

// The first 17 figures index SHAPES and the last three index SHEETS, so a higher count needs
// longer tables: i = 20 would ask for SHEETS[3].
constexpr int FIGURES = 20;

using bench_support::DiscardSink;

// An actor walking a circle round a centre, steering its figure.
class Walker : public engine::CanvasItem {
  public:
    // The phase is the starting angle in radians. The position is not set here; the first _process
    // puts the walker on its circle.
    Walker(Vector2 centre, float radius, float phase)
        : CanvasItem("Walker"), centre_(centre), radius_(radius), angle_(phase) {}
    // The tree owns the figure as this walker's child. _process uses the pointer unchecked, so it
    // must be set before the first frame runs.
    ChibiVisual* figure = nullptr;
    void _process(double delta) override {
        // The walker turns 0.8 radians a second, so a full circle takes about 7.9 seconds,
        // whatever its radius: outer walkers move faster.
        angle_ += static_cast<float>(delta) * 0.8f;
        const Vector2 next = centre_ + Vector2::from_angle(angle_) * radius_;
        // Facing comes from the step between the old and the new position, so it must be worked
        // out before position is overwritten below.
        figure->facing = (next - position).normalized();
        figure->moving = true;
        position = next;
        // The angle in thirds of a radian, cut to a whole number, is a multiple of 7 for a third
        // of a radian at a time: from 0 to 0.33, then from 2.33 to 2.67. At 60 frames a second
        // that asks for a swing on about 25 frames in a row.
        if (static_cast<int>(angle_ * 3.0f) % 7 == 0) figure->swing();
    }

  private:
    Vector2 centre_;
    float radius_;
    float angle_;
};

// Builds the whole scene in its constructor and keeps it alive with the tree. The tree owns the
// nodes; actors and the game's player are plain pointers into it.
struct BusyVillage {
    engine::SceneTree tree;
    engine::CanvasItem* actors = nullptr;

    BusyVillage() {
        engine::Resources::init(LOMAVIA_BUILD_DIR);
        // The time of day is a fraction of a whole day: 19.5 / 24 is 0.8125.
        game().day_time = 19.5 / 24.0;  // dusk: lamps half lit
        // The map hangs below a physics space, so that a frame of the tree includes the physics
        // work.
        auto* space = tree.root()->add_child(std::make_unique<engine::PhysicsSpace>());
        auto m = std::make_unique<WorldMap>();
        WorldMap* map = space->add_child(std::move(m));
        map->build("village", main_map_hooks());
        actors = map->actors;
        auto rain = std::make_unique<Weather>();
        rain->kind = "rain";
        map->add_child(std::move(rain));
        // The hero comes after build() because the spawn point and bounds are read from the
        // finished map. Ownership moves into the tree, so the pointer returned by add_child is the
        // one to keep.
        auto hero = std::make_unique<Player>();
        hero->position = map->player_spawn;
        Player* h = actors->add_child(std::move(hero));
        game().player = h;
        // The limits go in as left, top, right and bottom: the origin of the bounds, then their
        // far corner.
        h->set_camera_limits(map->bounds.position.x, map->bounds.position.y, map->bounds.end().x,
                             map->bounds.end().y);
        h->set_ambient(engine::Color(1.0f, 0.95f, 0.7f));
        add_figures(map->player_spawn);
        // Runs half a second of game time (30 frames of 1/60 s) before anything is measured, which
        // keeps the work of the first frames out of the results.
        for (int i = 0; i < 30; ++i) tree.process_frame(1.0 / 60.0);
    }
    // This body runs before the tree member is destroyed, so the game drops its pointer while the
    // hero still exists.
    ~BusyVillage() { game().player = nullptr; }

    // Adds the walkers on widening circles round the centre. Figures 0 to 7 are geared humanoids,
    // 8 to 11 slimes, 12 to 14 beasts, 15 and 16 mushrooms, and 17 to 19 use sheets.
    void add_figures(Vector2 centre) {
        static const char* SHAPES[] = {"humanoid", "humanoid", "humanoid", "humanoid", "humanoid", "humanoid",
                                       "humanoid", "humanoid", "slime",    "slime",    "slime",    "slime",
                                       "beast",    "beast",    "beast",    "mushroom", "mushroom"};
        static const char* SHEETS[] = {"kappa", "boar", "skull"};
        static const char* WEAPONS[] = {"sword", "bow",     "staff",  "mace",
                                        "rifle", "shotgun", "cannon", "sword"};
        static const char* HATS[] = {"helmet", "hood",    "wizard", "knight",
                                     "elder",  "bandana", "straw",  "none"};
        for (int i = 0; i < FIGURES; ++i) {
            // Radii run from 30 to 106 and phases from 0 to 5.89 radians, just short of a full
            // turn, so the figures start spread out instead of in a line.
            auto w = std::make_unique<Walker>(centre, 30.0f + 4.0f * static_cast<float>(i),
                                              0.31f * static_cast<float>(i));
            auto fig = std::make_unique<ChibiVisual>();
            if (i < 17) {
                fig->shape = SHAPES[i];
                fig->body_color = engine::Color::from_hsv(18.0f * static_cast<float>(i), 0.6f, 0.9f);
                fig->size = fig->shape == "humanoid" ? 1.0f : 1.2f;
                // The eight humanoids come first in SHAPES, so the same index also picks their
                // weapon and hat. Reordering SHAPES would hand the gear to other shapes.
                if (i < 8) {
                    fig->weapon = WEAPONS[i];
                    fig->hat = HATS[i];
                    fig->cape_color = engine::Color(0.8f, 0.2f, 0.3f);
                    for (const char* slot : {"boots", "chest", "gloves", "shoulders", "necklace", "head",
                                             "tiara", "weapon", "off_hand"}) {
                        fig->gear[slot] = engine::Color(1.0f, 0.68f, 0.08f);
                    }
                }
            } else {
                // Indices 17, 18 and 19 map to sheets 0, 1 and 2.
                fig->use_sheet(ActorSheets::frames(SHEETS[i - 17]));
            }
            // The moves empty both unique_ptrs, so the pointers returned by add_child are used to
            // link the walker to its figure.
            Walker* walker = actors->add_child(std::move(w));
            walker->figure = walker->add_child(std::move(fig));
        }
    }
};

// Built on the first call and kept until the program exits. The benchmark library may call the
// function below several times, and each call carries on with the same village instead of building
// a new one.
BusyVillage& village() {
    static BusyVillage v;
    return v;
}

// One frame: the update, then the draw (figures and effects that queued a
// redraw during the update re-record their shapes there). Both halves are
// timed apart and reported per frame as counters.
void BM_BusyFrame(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    // Fetched before the timed loop, so that building the village is not measured.
    BusyVillage& v = village();
    DiscardSink sink;
    engine::CanvasRenderer canvas(sink, {1280, 720});
    double update_s = 0.0;
    double draw_s = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        v.tree.process_frame(1.0 / 60.0);
        // This one reading ends the update and starts the draw, so no time between the halves goes
        // uncounted.
        const auto t1 = Clock::now();
        canvas.draw_tree(v.tree.root());
        const auto t2 = Clock::now();
        benchmark::DoNotOptimize(sink.vertices);
        update_s += std::chrono::duration<double>(t1 - t0).count();
        draw_s += std::chrono::duration<double>(t2 - t1).count();
    }
    const double frames = static_cast<double>(state.iterations());
    // Seconds summed over the run become milliseconds per frame: 0.5 s over 100 frames gives 5 ms.
    state.counters["update_ms"] = update_s * 1000.0 / frames;
    state.counters["draw_ms"] = draw_s * 1000.0 / frames;
    state.counters["nodes"] = static_cast<double>(v.tree.node_count());
    state.counters["items"] = canvas.items_drawn();
}
BENCHMARK(BM_BusyFrame)->Unit(benchmark::kMillisecond);

}  // namespace
