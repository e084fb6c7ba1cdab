// The game as a player sees it, drawn with real OpenGL into a 1280 x 720
// target (run under xvfb-run): the title screen, the real main scene in the
// village and in the meadow with the HUD and about twenty actors, the hero
// standing, walking and fighting. Each frame runs the tree one step and
// draws it; the counters are the renderer's for the last frame (draw calls,
// texture switches, uploaded bytes), the worst frame seen and the resident
// memory of this process. A tour of portal changes reports the longest
// frame of each change. The start-up benchmarks time the real game program
// as a player sees it start, watching the X screen: from launch until the
// title's first picture is on it, and until the saved slot's map is. The
// memory benchmarks run the program per scene and report its own
// high-water mark, since this process adds up the caches of every scene.
#include <benchmark/benchmark.h>

#include <SDL.h>
#include <epoxy/gl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "bench/first_picture/first_picture.hpp"
#include "engine/audio/audio_server.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/user_files.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/gl_context.hpp"
#include "engine/render/renderer.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/scenes/main_scene.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/title_scene.hpp"
#include "game/world/world_map.hpp"

namespace {

using namespace lomavia;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int W = 1280;
constexpr int H = 720;
constexpr double STEP = 1.0 / 60.0;

double resident_mib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

fs::path fresh_folder(const std::string& name) {
    fs::path dir = fs::temp_directory_path() / ("lomavia-bench-" + name + "-" + std::to_string(getpid()));
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    return dir;
}

// One game in a tree of its own, with a window-sized offscreen target.
class LiveGame {
  public:
    explicit LiveGame(benchmark::State& state, const fs::path& data = fresh_folder("data")) {
        std::string error;
        if (!engine::GlContext::shared_offscreen(&error)) {
            state.SkipWithError(("no OpenGL context (run under xvfb-run): " + error).c_str());
            return;
        }
        renderer_ = engine::Renderer::create(&error);
        target_ = engine::RenderTarget::create(W, H, &error);
        if (!renderer_ || !target_) {
            state.SkipWithError(error.c_str());
            return;
        }
        // As the game program: the one context outlives the textures.
        engine::Texture::release_uploaded_pages(true);
        engine::Resources::init(LOMAVIA_BUILD_DIR);
        engine::user_files().set_root(data);
        audio_ = engine::AudioServer::create(/*headless=*/true);
        tree_ = std::make_unique<engine::SceneTree>();
        tree_->os().set_touchscreen_override(false);
        game_ = static_cast<Game*>(tree_->add_autoload(std::make_unique<Game>()));
        ok_ = true;
    }
    ~LiveGame() {
        tree_.reset();
        audio_.reset();
    }
    bool ok() const { return ok_; }
    engine::SceneTree& tree() { return *tree_; }
    Game& game() { return *game_; }
    const engine::RenderStats& stats() const { return renderer_->stats(); }
    void count_fill(bool on) { renderer_->count_fill(on); }

    void frame() {
        tree_->process_frame(STEP);
        renderer_->begin_frame(target_.get(), W, H);
        renderer_->clear(engine::Color::black());
        engine::CanvasRenderer(*renderer_).draw_tree(tree_->root());
        renderer_->end_frame();
        glFinish();
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) frame();
    }

    MainScene* enter_main(const std::string& map_id) {
        tree_->change_scene_to(std::make_unique<MainScene>());
        frames(2);
        auto* scene = dynamic_cast<MainScene*>(tree_->current_scene());
        if (!scene) return nullptr;
        if (scene->map() && scene->map()->map_id != map_id) game_->change_map(map_id);
        for (int i = 0; i < 240 && (scene->loading() || !scene->map()); ++i) frame();
        frames(60);  // the fade-in and the welcome are over
        return scene;
    }

  private:
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::RenderTarget> target_;
    std::unique_ptr<engine::AudioServer> audio_;
    std::unique_ptr<engine::SceneTree> tree_;
    Game* game_ = nullptr;
    bool ok_ = false;
};

// A frame loop that also keeps the worst frame and reports the counters.
void measure(benchmark::State& state, LiveGame& live, const std::function<void(int)>& before_frame) {
    double worst = 0.0;
    int frame = 0;
    for (auto _ : state) {
        before_frame(frame++);
        const Clock::time_point t0 = Clock::now();
        live.frame();
        worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - t0).count());
    }
    // The counters come from one more frame, untimed, that also counts the
    // fill (a pass over every triangle, kept out of the timed frames).
    live.count_fill(true);
    before_frame(frame);
    live.frame();
    live.count_fill(false);
    const engine::RenderStats& s = live.stats();
    state.counters["draw_calls"] = static_cast<double>(s.draw_calls);
    state.counters["batched_draws"] = static_cast<double>(s.batched_draws);
    state.counters["texture_switches"] = static_cast<double>(s.texture_switches);
    state.counters["vertices"] = static_cast<double>(s.vertices);
    state.counters["upload_KiB"] = static_cast<double>(s.uploaded_bytes) / 1024.0;
    state.counters["orphans"] = static_cast<double>(s.stream_orphans);
    // Screens of pixels shaded: what the software rasteriser's threads pay for.
    state.counters["overdraw"] = static_cast<double>(s.covered_pixels) / (double(W) * double(H));
    state.counters["ring_waits"] = static_cast<double>(s.stream_waits);
    state.counters["worst_ms"] = worst;
    state.counters["rss_MiB"] = resident_mib();
}

// About twenty actors around the hero: the map's own and a ring of slimes.
void crowd(MainScene& scene, int count) {
    Player* hero = scene.player();
    WorldMap* map = scene.map();
    if (!hero || !map || !map->actors) return;
    for (int i = 0; i < count; ++i) {
        const float a = 6.2831853f * static_cast<float>(i) / static_cast<float>(count);
        const engine::Vector2 at = hero->position + engine::Vector2(std::cos(a), std::sin(a)) * 90.0f;
        map->actors->add_child(Enemy::create(i % 5 == 0 ? "mushroom" : "slime", at));
    }
}

void BM_TitleFrame(benchmark::State& state) {
    LiveGame live(state);
    if (!live.ok()) return;
    live.tree().change_scene_to(std::make_unique<TitleScene>());
    live.frames(30);
    measure(state, live, [](int) {});
}
BENCHMARK(BM_TitleFrame)->Unit(benchmark::kMillisecond)->Iterations(120);

void BM_VillageIdle(benchmark::State& state) {
    LiveGame live(state);
    if (!live.ok()) return;
    MainScene* scene = live.enter_main("village");
    if (!scene) return state.SkipWithError("no main scene");
    measure(state, live, [](int) {});
}
BENCHMARK(BM_VillageIdle)->Unit(benchmark::kMillisecond)->Iterations(120);

// Walking east and back along the meadow, so new ground scrolls in.
void BM_MeadowWalk(benchmark::State& state) {
    LiveGame live(state);
    if (!live.ok()) return;
    MainScene* scene = live.enter_main("meadow");
    if (!scene) return state.SkipWithError("no main scene");
    engine::InputMap& input = live.tree().input();
    measure(state, live, [&input](int frame) {
        const bool east = (frame / 90) % 2 == 0;
        input.action_release(east ? "move_left" : "move_right");
        input.action_press(east ? "move_right" : "move_left");
    });
}
BENCHMARK(BM_MeadowWalk)->Unit(benchmark::kMillisecond)->Iterations(180);

// The hero swings at a ring of enemies that fight back.
void BM_MeadowFight(benchmark::State& state) {
    LiveGame live(state);
    if (!live.ok()) return;
    MainScene* scene = live.enter_main("meadow");
    if (!scene) return state.SkipWithError("no main scene");
    crowd(*scene, 16);
    engine::InputMap& input = live.tree().input();
    measure(state, live, [&input](int frame) {
        if (frame % 2 == 0) {
            input.action_press("attack");
        } else {
            input.action_release("attack");
        }
    });
}
BENCHMARK(BM_MeadowFight)->Unit(benchmark::kMillisecond)->Iterations(180);

// ---- where a slot load and a map change spend their time ------------------

// Milliseconds since the last step, per step of the main scene's start and
// of one change to the meadow (the portal frame), averaged over the runs.
class StepTimes {
  public:
    std::function<void(std::string_view)> recorder() {
        last_ = Clock::now();
        return [this](std::string_view name) {
            const Clock::time_point now = Clock::now();
            std::string key(name);
            if (const size_t colon = key.find(':'); colon != std::string::npos) key.resize(colon);
            totals_[key] += std::chrono::duration<double, std::milli>(now - last_).count();
            last_ = now;
        };
    }
    void report(benchmark::State& state, int runs) const {
        for (const auto& [name, ms] : totals_) state.counters[name + "_ms"] = ms / runs;
    }

  private:
    Clock::time_point last_;
    std::map<std::string, double> totals_;
};

void BM_SlotLoadSteps(benchmark::State& state) {
    LiveGame live(state);
    if (!live.ok()) return;
    live.game().use_slot(1);
    if (!live.enter_main("meadow")) return state.SkipWithError("no main scene");
    StepTimes times;
    int runs = 0;
    for (auto _ : state) {
        auto made = std::make_unique<MainScene>();
        MainScene* scene = made.get();
        scene->trace = times.recorder();
        live.tree().change_scene_to(std::move(made));
        live.frames(2);
        scene->change_map("village");
        for (int i = 0; i < 240 && scene->loading(); ++i) live.frame();
        ++runs;
    }
    times.report(state, runs);
}
BENCHMARK(BM_SlotLoadSteps)->Unit(benchmark::kMillisecond)->Iterations(3);

double thread_cpu_ms() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1.0e6;
}

// Every frame of a portal change, from the request through the fade out,
// the new map and the fade in, until the new map's music has started. The
// tour alternates maps seen for the first time in this run (their art is
// drawn then) with maps already seen. Reported: the longest frame of a
// change (wall, and the game thread's own CPU, which leaves out the
// rasteriser's threads), averaged over first visits and over returns, and
// the frames over 33 ms per change.
void BM_MapChangeFrames(benchmark::State& state) {
    static constexpr std::array<std::string_view, 10> TOUR = {"forest",  "meadow", "desert_1", "village",
                                                              "snow_1",  "meadow", "swamp_1",  "village",
                                                              "abyss_1", "meadow"};
    LiveGame live(state);
    if (!live.ok()) return;
    MainScene* scene = live.enter_main("meadow");
    if (!scene) return state.SkipWithError("no main scene");
    constexpr int AFTER_FADE = 90;  // the music's cross-fade ends within 1.5 s
    struct Longest {
        double wall = 0.0, cpu = 0.0;
        int changes = 0;
    } first, back;
    double over = 0.0;
    size_t stop = 0;
    std::set<std::string_view> seen = {"village", "meadow"};  // the start and enter_main
    for (auto _ : state) {
        const std::string_view to = TOUR[stop++ % TOUR.size()];
        const bool fresh = seen.insert(to).second;
        scene->change_map(std::string(to));
        double wall = 0.0, cpu = 0.0;
        for (int i = 0, after = 0; i < 600 && after < AFTER_FADE; ++i) {
            if (!scene->loading()) ++after;
            const Clock::time_point t0 = Clock::now();
            const double c0 = thread_cpu_ms();
            live.frame();
            const double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
            wall = std::max(wall, ms);
            cpu = std::max(cpu, thread_cpu_ms() - c0);
            if (ms > 33.0) over += 1.0;
        }
        Longest& l = fresh ? first : back;
        l.wall += wall;
        l.cpu += cpu;
        ++l.changes;
    }
    const auto per = [](double v, int n) { return n ? v / n : 0.0; };
    state.counters["first_visit_ms"] = per(first.wall, first.changes);
    state.counters["first_visit_cpu_ms"] = per(first.cpu, first.changes);
    state.counters["return_ms"] = per(back.wall, back.changes);
    state.counters["return_cpu_ms"] = per(back.cpu, back.changes);
    state.counters["frames_over_33ms"] = per(over, first.changes + back.changes);
}
BENCHMARK(BM_MapChangeFrames)->Unit(benchmark::kMillisecond)->Iterations(10);

// ---- start-up of the real program ------------------------------------------

// Runs the game program with a data folder of its own until its first
// picture is on the screen, then ends it. The time to that picture is the
// benchmark's; the time the program then takes to quit is "quit_ms".
void report_run(benchmark::State& state, const fs::path& home, const std::string& args) {
    bench::ScreenWatch watch;
    if (!watch.ok())
        return state.SkipWithError(("no screen to watch (run under xvfb-run): " + watch.error()).c_str());
    std::vector<std::string> command{"env", "XDG_DATA_HOME=" + home.string(), "SDL_AUDIODRIVER=dummy",
                                     std::string(LOMAVIA_BUILD_DIR) + "/lomavia"};
    if (!args.empty()) command.push_back(args);
    double quit_ms = 0.0;
    int runs = 0;
    for (auto _ : state) {
        const bench::FirstPicture::Result r = bench::FirstPicture::run(watch, command, {});
        if (!r.ok) return state.SkipWithError(("lomavia " + args + ": " + r.error).c_str());
        state.SetIterationTime(r.picture_ms / 1000.0);
        quit_ms += r.quit_ms;
        ++runs;
    }
    state.counters["quit_ms"] = quit_ms / std::max(runs, 1);
}

// ---- memory of the real program --------------------------------------------

// One run of the game program: wall time, and the most memory it held.
struct GameRun {
    double ms = -1.0;  // negative on failure
    double peak_mib = 0.0;
};

// Runs the game program with a data folder of its own until it quits by
// itself. The peak is the child's own high-water mark (wait4), so runs of
// different scenes don't blur into each other or into this process.
GameRun run_game(const fs::path& data_home, const std::string& args) {
    const std::string exe = std::string(LOMAVIA_BUILD_DIR) + "/lomavia";
    const std::string command = "cd '" + std::string(LOMAVIA_BUILD_DIR) + "' && XDG_DATA_HOME='" +
                                data_home.string() + "' SDL_AUDIODRIVER=dummy exec '" + exe + "' " + args +
                                " >/dev/null 2>&1";
    char sh[] = "/bin/sh", flag[] = "-c";
    std::string line = command;
    char* argv[] = {sh, flag, line.data(), nullptr};
    const Clock::time_point t0 = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, argv, environ) != 0) return {};
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return {};
    GameRun run;
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        run.ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    run.peak_mib = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return run;
}

// Runs the program until it quits by itself; the most memory any run held.
void report_peak(benchmark::State& state, const fs::path& home, const std::string& args) {
    double peak = 0.0;
    for (auto _ : state) {
        const GameRun run = run_game(home, args);
        if (run.ms < 0) return state.SkipWithError(("the game failed: lomavia " + args).c_str());
        state.SetIterationTime(run.ms / 1000.0);
        peak = std::max(peak, run.peak_mib);
    }
    state.counters["peak_rss_MiB"] = peak;
}

// A data folder holding slot 1 saved by a game in this process on `map`, in
// the folder the program reads; empty on failure.
fs::path saved_slot_home(benchmark::State& state, const std::string& map) {
    const fs::path home = fresh_folder("slot-" + map);
    setenv("XDG_DATA_HOME", home.c_str(), 1);
    char* pref = SDL_GetPrefPath("Lomavia", "Lomavia");
    unsetenv("XDG_DATA_HOME");
    if (!pref) {
        state.SkipWithError("no data folder");
        return {};
    }
    LiveGame live(state, fs::path(pref));
    SDL_free(pref);
    if (!live.ok()) return {};
    live.game().use_slot(1);
    if (!live.enter_main(map)) {
        state.SkipWithError("no main scene");
        return {};
    }
    return home;
}

// Until the title's first picture is on the screen.
void BM_StartToTitle(benchmark::State& state) {
    const fs::path home = fresh_folder("title");
    report_run(state, home, "");
    fs::remove_all(home);
}
BENCHMARK(BM_StartToTitle)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// Until the saved slot's map (the meadow) is on the screen.
void BM_StartToGame(benchmark::State& state) {
    const fs::path home = saved_slot_home(state, "meadow");
    if (home.empty()) return;
    report_run(state, home, "--play-slot=1");
    fs::remove_all(home);
}
BENCHMARK(BM_StartToGame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

// The resident memory of the program on its own, per scene, each run for
// 600 frames: the title; the village, where a new hero in an empty slot
// starts; and a slot saved in the meadow. (Fighting needs a player at the
// keys; the notes have those figures.)
void BM_ProgramMemory(benchmark::State& state, const std::string& scene) {
    fs::path home = scene == "meadow" ? saved_slot_home(state, scene) : fresh_folder("memory");
    if (home.empty()) return;
    report_peak(state, home, (scene == "title" ? "" : "--play-slot=1 ") + std::string("--quit-after=600"));
    fs::remove_all(home);
}
BENCHMARK_CAPTURE(BM_ProgramMemory, title, std::string("title"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ProgramMemory, village, std::string("village"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);
BENCHMARK_CAPTURE(BM_ProgramMemory, meadow, std::string("meadow"))
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3);

}  // namespace
