// Renderer cost per frame: 10,000 sprites from one atlas, 2,000 shapes
// redrawn every frame and 3,000 glyphs of text that changes every frame,
// drawn into a 1280 x 720 offscreen target (run under xvfb-run).
#include <benchmark/benchmark.h>

#include "bench/discard_sink.hpp"

#include <epoxy/gl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/rng.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/gl_context.hpp"
#include "engine/render/renderer.hpp"
#include "engine/render/sprite.hpp"

namespace {

using namespace engine;

// Measures the canvas walk alone and the same walk with OpenGL behind it, on scenes mixed from
// sprites, shapes and text. make_scene builds a tree with the requested amounts, and the
// benchmarks then draw that tree repeatedly without stepping it. Shapes and text queue their own
// redraw while drawing, so they are recorded anew each frame, while the sprites are set up once
// and left alone. The CPU-only benchmarks draw into a discarding sink; the others go through
// run_frames, which also reports the renderer's counters.
constexpr int kSprites = 10000;
constexpr int kShapes = 2000;
constexpr int kGlyphs = 3000;

// The generator is seeded once and runs on from frame to frame, so positions and colours differ in
// each frame while a run as a whole follows from its seed. The four kinds of shape take turns,
// which interleaves them in the draw order.
class ShapeBatch : public CanvasItem {
  public:
    explicit ShapeBatch(int count, uint64_t seed) : count_(count), rng_(seed) {}
    void _draw(Canvas& c) override {
        for (int i = 0; i < count_; ++i) {
            Vector2 p(static_cast<float>(rng_.randf_range(0, 1280)),
                      static_cast<float>(rng_.randf_range(0, 720)));
            Color col(static_cast<float>(rng_.randf()), 0.5f, 0.8f, 0.7f);
            switch (i % 4) {
                case 0:
                    c.draw_rect(Rect2(p, {12, 8}), col);
                    break;
                case 1:
                    c.draw_circle(p, 6.0f, col, 16);
                    break;
                case 2:
                    c.draw_line(p, p + Vector2(20, 6), col, 2.0f);
                    break;
                default:
                    c.draw_arc(p, 10.0f, 0.0f, 3.14f, 10, col, 1.5f);
                    break;
            }
        }
        queue_redraw();  // immediate drawing: every frame anew
    }

  private:
    int count_;
    Rng rng_;
};

// Sprites drawn per second of frame time (the benchmark prints it as a rate).
void count_sprites(benchmark::State& state, int sprites) {
    // The library multiplies this per-frame value by the iterations and divides by the time:
    // 10,000 sprites at 5 ms a frame print as 2 million per second.
    state.counters["sprites_per_second"] =
        benchmark::Counter(static_cast<double>(sprites), benchmark::Counter::kIsIterationInvariantRate);
}

// Lines of 50 glyphs (code points, not bytes) until the count is drawn.
class Counter : public CanvasItem {
  public:
    Counter(FontPtr font, int glyphs) : font_(std::move(font)), glyphs_(glyphs) {}
    void _draw(Canvas& c) override {
        ++frame_;
        TextStyle style;
        style.size = 14;
        style.outline_size = 0;
        std::string line;
        int drawn = 0;
        int row = 0;
        while (drawn < glyphs_) {
            // The number makes each line's text new, so a layout kept from the frame before can't
            // be reused. With 60 rows, frame 1 uses 7919 to 7978 and frame 2 starts at 15838.
            line = "Sát thương " + std::to_string(frame_ * 7919 + row) + " • ★ HP 1.234/5.678 ";
            pad_to_glyphs(line, 50);
            // 3,000 glyphs make 60 rows, but only 40 fit the height used here. Row 40 starts again
            // at y = 4, over row 0, and the lowest row sits at y = 628, inside the target.
            c.draw_text(*font_, {4.0f, 4.0f + static_cast<float>(row % 40) * 16.0f}, line, style);
            // Counts whole lines, so a glyph count that isn't a multiple of 50 is rounded up.
            drawn += 50;
            ++row;
        }
        queue_redraw();
    }

  private:
    static void pad_to_glyphs(std::string& line, int glyphs) {
        int count = 0;
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx, so skipping them
        // counts code points: the three bytes of ★ count once. A line already long enough gets no
        // dots.
        for (unsigned char ch : line) count += (ch & 0xC0) != 0x80;
        line.append(static_cast<size_t>(std::max(0, glyphs - count)), '.');
    }

    FontPtr font_;
    int glyphs_;
    int frame_ = 0;
};

// Members are destroyed in reverse order: the target, then the renderer, then the tree with its
// nodes.
struct Scene {
    SceneTree tree;
    std::unique_ptr<Renderer> renderer;
    std::unique_ptr<RenderTarget> target;
};

// Returns null after marking the benchmark as skipped, so callers must test the result before
// drawing. The context comes first because the renderer, target and texture are made after it; the
// CPU-only benchmarks therefore need one too.
std::unique_ptr<Scene> make_scene(benchmark::State& state, int sprites, int shapes, int glyphs) {
    std::string error;
    if (!GlContext::shared_offscreen(&error)) {
        state.SkipWithError(("no OpenGL context (run under xvfb-run): " + error).c_str());
        return nullptr;
    }
    auto scene = std::make_unique<Scene>();
    scene->renderer = Renderer::create(&error);
    scene->target = RenderTarget::create(1280, 720, &error);
    if (!scene->renderer || !scene->target) {
        state.SkipWithError(error.c_str());
        return nullptr;
    }
    Image atlas_image(256, 256);
    for (int i = 0; i < 256; ++i)
        atlas_image.fill_rect(i % 16 * 16, i / 16 * 16, 15, 15, Color::from_hsv(float(i), 0.6f, 0.9f));
    TexturePtr atlas = Texture::from_image(atlas_image);
    Rng rng(7);
    auto* world = scene->tree.root()->add_child(std::make_unique<CanvasItem>("World"));
    // Sprites are added at random heights, so sorting by y has unordered children to work on.
    world->y_sort_enabled = true;
    for (int i = 0; i < sprites; ++i) {
        auto sprite = std::make_unique<Sprite>();
        sprite->texture = atlas;
        sprite->region_enabled = true;
        int cell = static_cast<int>(rng.randi_range(0, 255));
        sprite->region_rect = Rect2(float(cell % 16 * 16), float(cell / 16 * 16), 16, 16);
        sprite->position = {static_cast<float>(rng.randf_range(0, 1280)),
                            static_cast<float>(rng.randf_range(0, 720))};
        world->add_child(std::move(sprite));
    }
    if (shapes > 0) {
        // Splits the shapes over 20 nodes, 100 each for 2,000, with seeds 100 to 119 so that the
        // nodes don't draw the same pattern. The division drops a remainder, so the count should
        // be a multiple of 20.
        for (int i = 0; i < 20; ++i)
            scene->tree.root()->add_child(std::make_unique<ShapeBatch>(shapes / 20, 100 + i));
    }
    if (glyphs > 0) scene->tree.root()->add_child(std::make_unique<Counter>(Font::default_font(), glyphs));
    return scene;
}

void run_frames(benchmark::State& state, Scene& scene, int sprites) {
    CanvasRenderer canvas(*scene.renderer);
    RenderStats last;
    for (auto _ : state) {
        scene.renderer->begin_frame(scene.target.get(), 1280, 720);
        scene.renderer->clear(Color::black());
        canvas.draw_tree(scene.tree.root());
        scene.renderer->end_frame();
        // Waits until OpenGL has finished the frame; without it the loop would time little more
        // than queuing the commands.
        glFinish();
        // Copied after end_frame on each pass, so the counters below describe the last frame and
        // are not sums.
        last = scene.renderer->stats();
    }
    state.counters["draw_calls"] = static_cast<double>(last.draw_calls);
    state.counters["batched_draws"] = static_cast<double>(last.batched_draws);
    state.counters["texture_switches"] = static_cast<double>(last.texture_switches);
    state.counters["vertices"] = static_cast<double>(last.vertices);
    // Scenes without sprites pass 0 and get no sprite rate.
    if (sprites > 0) {
        count_sprites(state, sprites);
    }
}

using bench_support::DiscardSink;

// Drawing goes to the sink, so the scene's renderer and target stay idle and no frame is begun on
// them.
void BM_CpuOnlyFrame(benchmark::State& state) {
    auto scene = make_scene(state, kSprites, kShapes, kGlyphs);
    if (!scene) return;
    DiscardSink sink;
    CanvasRenderer canvas(sink, {1280, 720});
    for (auto _ : state) {
        canvas.draw_tree(scene->tree.root());
        benchmark::DoNotOptimize(sink.vertices);
    }
    count_sprites(state, kSprites);
}
BENCHMARK(BM_CpuOnlyFrame)->Unit(benchmark::kMillisecond);

// Has no node that queues its own redraw, so the gap to BM_CpuOnlyFrame is the cost of the shapes
// and text.
void BM_CpuOnlySprites(benchmark::State& state) {
    auto scene = make_scene(state, kSprites, 0, 0);
    if (!scene) return;
    DiscardSink sink;
    CanvasRenderer canvas(sink, {1280, 720});
    for (auto _ : state) {
        canvas.draw_tree(scene->tree.root());
        benchmark::DoNotOptimize(sink.vertices);
    }
    count_sprites(state, kSprites);
}
BENCHMARK(BM_CpuOnlySprites)->Unit(benchmark::kMillisecond);

void BM_FullFrame(benchmark::State& state) {
    auto scene = make_scene(state, kSprites, kShapes, kGlyphs);
    if (scene) run_frames(state, *scene, kSprites);
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

void BM_SpritesOnly(benchmark::State& state) {
    auto scene = make_scene(state, kSprites, 0, 0);
    if (scene) run_frames(state, *scene, kSprites);
}
BENCHMARK(BM_SpritesOnly)->Unit(benchmark::kMillisecond);

// The sprite parent is still in the tree but has no children, so the time is that of the shape
// nodes.
void BM_ShapesOnly(benchmark::State& state) {
    auto scene = make_scene(state, 0, kShapes, 0);
    if (scene) run_frames(state, *scene, 0);
}
BENCHMARK(BM_ShapesOnly)->Unit(benchmark::kMillisecond);

void BM_TextOnly(benchmark::State& state) {
    auto scene = make_scene(state, 0, 0, kGlyphs);
    if (scene) run_frames(state, *scene, 0);
}
BENCHMARK(BM_TextOnly)->Unit(benchmark::kMillisecond);

}  // namespace
