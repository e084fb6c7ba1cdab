// What a frame of the real main scene costs the renderer, counted rather
// than timed: the props, figures, icons and shapes share atlas pages, so a
// y-sorted layer of mixed sprites is a handful of draw calls, and the vertex
// stream is not reallocated per draw. Before, the meadow took about a
// thousand draw calls and gave up its vertex buffer on every one of them.
#include <gtest/gtest.h>

#include "game/world/world_map.hpp"
#include "tests/game/core/main_scene_render_fixture.hpp"

namespace lomavia {
namespace {

class MainSceneDrawTest : public test::MainSceneRenderFixture {
  protected:
    MainSceneDrawTest() : MainSceneRenderFixture(1280, 720) {}

    void go_to(const std::string& map_id) {
        if (scene->map()->map_id != map_id) scene->change_map(map_id);
        for (int i = 0; i < 120 && (scene->loading() || scene->map()->map_id != map_id); ++i) frames(1);
        ASSERT_EQ(scene->map()->map_id, map_id);
        frames(30);
    }
};

// The world is a few atlas pages (ground, props and figures, effects); the
// HUD alternates icon pages and glyph pages between its panels. A frame
// that breaks the batch per sprite again lands in the hundreds.
TEST_F(MainSceneDrawTest, AFrameOfTheVillageAndTheMeadowIsAFewDrawCalls) {
    struct Case {
        const char* map;
        int64_t max_draw_calls;
    };
    for (const Case& c : {Case{"village", 40}, Case{"meadow", 40}}) {
        SCOPED_TRACE(c.map);
        go_to(c.map);
        int64_t orphans = 0;
        for (int i = 0; i < 5; ++i) {
            frames(1);
            draw_frame();
            const engine::RenderStats stats = renderer->stats();
            EXPECT_LE(stats.draw_calls, c.max_draw_calls);
            EXPECT_GT(stats.batched_draws, 3 * stats.draw_calls);
            EXPECT_EQ(stats.uploaded_bytes, stats.vertices * static_cast<int64_t>(sizeof(engine::Vertex)));
            orphans += stats.stream_orphans;
        }
        // The vertex ring wraps in place: its store is made once.
        EXPECT_EQ(orphans, 0);
    }
}

// The ground covers the screen once; props, figures, cloud shadows and the
// HUD's panels add about as much again. The HUD's faded-out flash and fade
// overlays and the lamps' unlit glows once added two more screens of fill
// that changed no pixel, in every frame.
TEST_F(MainSceneDrawTest, AFrameShadesAboutTwoScreensOfPixels) {
    constexpr int64_t screen = 1280 * 720;
    renderer->count_fill(true);
    for (const char* map : {"village", "meadow"}) {
        SCOPED_TRACE(map);
        go_to(map);
        frames(1);
        draw_frame();
        const engine::RenderStats stats = renderer->stats();
        EXPECT_GE(stats.covered_pixels, screen);
        EXPECT_LE(stats.covered_pixels, 3 * screen);
    }
}

}  // namespace
}  // namespace lomavia
