/*
 * Checks tile maps and CPU particles twice over: as plain objects whose numbers are read directly,
 * and as drawn frames whose pixels are read back. The tile tests share one small atlas and look at
 * merged collision rectangles, cell arithmetic and chunk rebuilds. The particle tests step time by
 * hand through advance(), or let preprocessing do it, and then count live particles or lit pixels.
 * In the render tests a node goes into a scene tree, the canvas renderer draws that tree, and
 * finish() hands back the image.
 */
#include <gtest/gtest.h>

#include "engine/core/scene_tree.hpp"
#include "engine/core/scripted_rng.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/cpu_particles.hpp"
#include "engine/render/tile_map.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace engine::test {
namespace {

// A 2-tile atlas: tile (0,0) red, tile (1,0) blue and blocking.
std::shared_ptr<TileSet> two_tile_set() {
    Image atlas(32, 16);
    atlas.fill_rect(0, 0, 16, 16, Color(1, 0, 0));
    atlas.fill_rect(16, 0, 16, 16, Color(0, 0, 1));
    auto set = std::make_shared<TileSet>(16);
    int src = set->add_atlas_source(Texture::from_image(atlas));
    // The tests below name this source as 0 when they set cells, so they rely on the first source
    // added getting that id.
    set->set_tile_collision(src, {1, 0}, true);
    return set;
}

TEST(TileMap, MergesBlockingCellsIntoRectangles) {
    TileMap map;
    map.set_tile_set(two_tile_set());
    // ##.      an L of blocking cells and one open tile:
    // ##.      the 2x2 block merges, the lone cell below stays apart
    // #..
    for (Vector2i c : {Vector2i{0, 0}, {1, 0}, {0, 1}, {1, 1}, {0, 2}}) map.set_cell(0, c, 0, {1, 0});
    map.set_cell(0, {2, 0}, 0, {0, 0});
    map.set_cell(0, {5, 5}, 0, {7, 7});  // not in the atlas: ignored
    auto rects = map.get_blocking_rects();
    // Stops here on a wrong count, since the next lines index both entries. Rectangles are in
    // pixels: the 2x2 block of 16 px tiles gives 32x32, and cell (0,2) starts at y = 2 * 16 = 32.
    ASSERT_EQ(rects.size(), 2u);
    EXPECT_EQ(rects[0], Rect2(0, 0, 32, 32));
    EXPECT_EQ(rects[1], Rect2(0, 32, 16, 16));
    EXPECT_TRUE(map.is_cell_blocking({0, 2}));
    EXPECT_FALSE(map.is_cell_blocking({2, 0}));
    EXPECT_EQ(map.get_cell_source_id(0, {5, 5}), -1);
    // Cells are found by rounding down, not toward zero: -1 / 16 gives column -1, and 17 / 16
    // gives row 1.
    EXPECT_EQ(map.local_to_map({-1, 17}), Vector2i(-1, 1));
    // The result is the cell's centre: 1 * 16 + 8 = 24 across and 8 down.
    EXPECT_EQ(map.map_to_local({1, 0}), Vector2(24, 8));
}

using TileMapRenderTest = RenderFixture;

TEST_F(TileMapRenderTest, DrawsBakedChunksAndRebuildsOnlyChangedOnes) {
    SceneTree tree;
    auto* map = tree.root()->add_child(std::make_unique<TileMap>());
    map->set_tile_set(two_tile_set());
    // Two chunks far apart; only the one in view is drawn.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) map->set_cell(0, {x, y}, 0, {0, 0});
    map->set_cell(0, {200, 0}, 0, {0, 0});
    // Replaces the red tile set by the loop; pixel (24,24) checked below is the centre of this
    // cell.
    map->set_cell(0, {1, 1}, 0, {1, 0});
    CanvasRenderer canvas(*renderer_);
    canvas.draw_tree(tree.root());
    Image out = finish();
    EXPECT_TRUE(pixel_near(out, 8, 8, Color(1, 0, 0)));
    EXPECT_TRUE(pixel_near(out, 24, 24, Color(0, 0, 1)));
    EXPECT_EQ(map->chunks_drawn(), 1);
    EXPECT_EQ(renderer_->stats().draw_calls, 1);
    // The counter keeps running from frame to frame, so later checks compare against this value.
    int rebuilt = map->chunks_rebuilt();

    renderer_->begin_frame(target_.get(), kWidth, kHeight);
    canvas.draw_tree(tree.root());
    EXPECT_EQ(map->chunks_rebuilt(), rebuilt);  // nothing changed: nothing rebuilt
    map->set_cell(0, {2, 2}, 0, {1, 0});
    renderer_->begin_frame(target_.get(), kWidth, kHeight);
    canvas.draw_tree(tree.root());
    EXPECT_EQ(map->chunks_rebuilt(), rebuilt + 1);
    EXPECT_TRUE(pixel_near(finish(), 40, 40, Color(0, 0, 1)));
}

TEST(CpuParticles, EmitsOverTheCycleAndFinishesOneShot) {
    CpuParticles p;
    p.set_amount(10);
    p.lifetime = 1.0f;
    p.local_coords = true;
    // Ten births over one second come 0.1 s apart, so at 0.45 s those due at 0, 0.1, 0.2, 0.3 and
    // 0.4 have happened.
    p.advance(0.45);
    EXPECT_EQ(p.active_count(), 5);  // births spread over the cycle
    p.advance(1.0);
    EXPECT_EQ(p.active_count(), 10);

    CpuParticles burst;
    burst.set_amount(6);
    burst.lifetime = 0.5f;
    burst.one_shot = true;
    burst.explosiveness = 1.0f;
    burst.local_coords = true;
    int finished = 0;
    burst.finished.connect([&] { ++finished; });
    burst.advance(0.01);
    EXPECT_EQ(burst.active_count(), 6);  // all at once
    // The total of 0.61 s is past the 0.5 s lifetime; a one-shot emitter starts no second cycle,
    // so the count drops to zero and the signal fires once.
    burst.advance(0.6);
    EXPECT_EQ(burst.active_count(), 0);
    EXPECT_EQ(finished, 1);
    burst.advance(1.0);
    EXPECT_EQ(finished, 1);
    burst.restart();
    burst.advance(0.01);
    EXPECT_EQ(burst.active_count(), 6);
}

TEST(CpuParticles, RampsAndCurvesInterpolate) {
    std::vector<GradientStop> ramp{{0.0f, Color(1, 0, 0)}, {1.0f, Color(0, 0, 1)}};
    EXPECT_EQ(CpuParticles::sample_ramp(ramp, 0.5f), Color(0.5f, 0, 0.5f));
    // 0.625 lies halfway between the points at 0.25 and 1.0, so the value is halfway from 1 to 0.
    EXPECT_FLOAT_EQ(CpuParticles::sample_curve({{0.0f, 0.0f}, {0.25f, 1.0f}, {1.0f, 0.0f}}, 0.625f), 0.5f);
    EXPECT_FLOAT_EQ(CpuParticles::sample_curve({}, 0.3f), 1.0f);
}

using ParticleRenderTest = RenderFixture;

TEST_F(ParticleRenderTest, PreprocessFillsTheScreenAndAdditiveAdds) {
    SceneTree tree;
    auto rain = std::make_unique<CpuParticles>();
    rain->set_amount(60);
    rain->lifetime = 1.0f;
    // Two whole lifetimes are simulated up front, which is why the count below is full without an
    // advance() call.
    rain->preprocess = 2.0f;
    rain->direction = {0, 1};
    rain->spread = 0;
    rain->gravity = {};
    // Equal limits take the randomness out of the speed: 64 px/s for one second carries a drop
    // down the 64 rows that are scanned.
    rain->initial_velocity_min = rain->initial_velocity_max = 64.0f;
    rain->emission_shape = EmissionShape::box;
    // Extents are half sizes, so around x = 32 the box spans columns 0 to 64.
    rain->emission_rect_extents = {32, 1};
    rain->scale_amount_min = rain->scale_amount_max = 3.0f;
    rain->color = Color(0.5f, 0.5f, 0.5f);
    rain->blend_mode = BlendMode::additive;
    rain->position = {32, 0};
    CpuParticles* p = tree.root()->add_child(std::move(rain));
    EXPECT_EQ(p->active_count(), 60);  // the weather starts full
    renderer_->clear(Color(0.2f, 0.2f, 0.2f));
    CanvasRenderer(*renderer_).draw_tree(tree.root());
    Image out = finish();
    int lit = 0, below = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            int r = out.rgba8(x, y)[0];
            // 0.7 is about 178 of 255. Plain blending of this opaque grey would give about 127 and
            // light nothing.
            lit += r > 170 ? 1 : 0;  // 0.2 + 0.5 = 0.7
            // The cleared background is 51, and adding can't darken it, so a value under 40 means
            // the blend went wrong.
            below += r < 40 ? 1 : 0;
        }
    EXPECT_GT(lit, 60);
    EXPECT_EQ(below, 0);
}

}  // namespace
}  // namespace engine::test
