// Three maps drawn through the real renderer into an offscreen target (under
// Xvfb in CI): the pictures go to LOMAVIA_TEST_OUTPUT for a look by eye, and
// a few pixels and a physics probe are checked.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/scene_tree.hpp"
#include "engine/physics/character_body.hpp"
#include "engine/physics/physics_space.hpp"
#include "engine/render/camera_2d.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/gl_context.hpp"
#include "engine/render/renderer.hpp"
#include "game/art/tile_art.hpp"
#include "game/world/world_map.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Image;

// Members are destroyed in reverse order, so the target goes before the renderer and the tree goes
// last.
class WorldMapRender : public ::testing::Test {
  protected:
    // The target shows 20 by 12 cells of 16 px.
    static constexpr int kW = 320;
    static constexpr int kH = 192;

    void SetUp() override {
        std::string error;
        // A missing context skips the test, while a context without a working renderer or target
        // fails it.
        if (!engine::GlContext::shared_offscreen(&error))
            GTEST_SKIP() << "no OpenGL context (run under xvfb-run): " << error;
        renderer_ = engine::Renderer::create(&error);
        ASSERT_NE(renderer_, nullptr) << error;
        target_ = engine::RenderTarget::create(kW, kH, &error);
        ASSERT_NE(target_, nullptr) << error;
    }

    // The map with its top-left cell at the target's top-left (no camera).
    Image draw(WorldMap* map, const std::string& name, engine::Vector2 view_origin) {
        // Shifting the map by the negated origin does a camera's work: with origin (224, 192),
        // cell (14, 12) lands at pixel (0, 0).
        map->position = -view_origin;
        renderer_->begin_frame(target_.get(), kW, kH);
        renderer_->clear(Color::black());
        engine::CanvasRenderer(*renderer_).draw_tree(tree_.root());
        renderer_->end_frame();
        Image out = renderer_->read_pixels();
        if (const char* dir = std::getenv("LOMAVIA_TEST_OUTPUT"))
            out.save_png(std::string(dir) + "/world_map_" + name + ".png");
        return out;
    }

    // The map gets a physics space of its own as direct parent; the tests reach it through
    // get_parent, to step it or to free both together.
    WorldMap* build(std::string_view id) {
        auto* space = tree_.root()->emplace_child<engine::PhysicsSpace>();
        auto* map = space->emplace_child<WorldMap>();
        map->build(id);
        return map;
    }

    // The atlas colour of a tile pixel, under the map's light.
    static Color atlas_colour(const WorldMap& map, engine::Vector2i cell, int px, int py) {
        // An atlas tile is 16 px square: tile (3, 10) with pixel (8, 8) is read at (56, 168). Only
        // a fixed tint changes the expected colour; under the other lights the tile must show as
        // painted.
        const engine::Vector2i tile = map.ground->get_cell_atlas_coords(0, cell);
        const Color c = TileArt::atlas(map.def.theme)->image().get_pixel(tile.x * 16 + px, tile.y * 16 + py);
        const Color tint = map.light == MapLight::fixed_tint ? map.light_tint : Color::white();
        return {c.r * tint.r, c.g * tint.g, c.b * tint.b, 1.0f};
    }

    static ::testing::AssertionResult near(const Image& img, int x, int y, Color want, int tol = 3) {
        auto got = img.rgba8(x, y);
        auto w = want.to_rgba8();
        // Alpha is left out, and the three colour channels may be off by up to 3 of 255 by
        // default, which leaves room for rounding.
        for (int i = 0; i < 3; ++i) {
            if (std::abs(int(got[i]) - int(w[i])) > tol) {
                return ::testing::AssertionFailure()
                       << "(" << x << ", " << y << ") is " << int(got[0]) << "," << int(got[1]) << ","
                       << int(got[2]) << " want " << int(w[0]) << "," << int(w[1]) << "," << int(w[2]);
            }
        }
        return ::testing::AssertionSuccess();
    }

    // A body dropped onto a cell's centre and pushed into it: does it get in?
    static bool blocks(WorldMap& map, engine::PhysicsSpace& space, MapCell from, MapCell to) {
        auto* body = map.actors->emplace_child<engine::CharacterBody>();
        body->set_collision_layer(2);
        body->set_collision_mask(WorldMap::WORLD_LAYER);
        body->set_shape(engine::CollisionShape::circle(5.0f));
        body->position = WorldMap::cell_center(from);
        const engine::Vector2 goal = WorldMap::cell_center(to);
        // Sixty steps at 60 px a second can cover about 60 px, and the goals used here lie 32 px
        // away. Aiming anew at each step lets the body settle at the goal instead of running past
        // it.
        for (int i = 0; i < 60; ++i) {
            body->velocity = (goal - body->position).normalized() * 60.0f;
            body->move_and_slide();
            space._physics_process(1.0 / 60.0);
        }
        // A body of radius 5 held at the edge of a full solid cell stays about 13 px from its
        // centre, well over the limit of 6; one that gets in ends within a pixel or so.
        const bool stopped = body->position.distance_to(goal) > 6.0f;
        body->queue_free();
        return stopped;
    }

    engine::SceneTree tree_;
    std::unique_ptr<engine::Renderer> renderer_;
    std::unique_ptr<engine::RenderTarget> target_;
};

TEST_F(WorldMapRender, VillageMeadowAndLair) {
    struct Case {
        std::string_view id;
        engine::Vector2 origin;
    };
    for (const Case& c : {Case{"village", {16 * 14, 16 * 12}}, Case{"meadow", {0, 16 * 24}},
                          Case{"lair", {16 * 8, 16 * 20}}}) {
        WorldMap* map = build(c.id);
        Image out = draw(map, std::string(c.id), c.origin);
        // A ground cell without anything on it shows its atlas tile under the light.
        int checked = 0;
        for (int cy = 1; cy < kH / 16 - 1 && checked < 3; ++cy) {
            for (int cx = 1; cx < kW / 16 - 1 && checked < 3; ++cx) {
                const MapCell cell{int(c.origin.x) / 16 + cx, int(c.origin.y) / 16 + cy};
                bool clear = map->is_open(cell);
                // Objects stand on their lower edge and reach upwards, so the search looks two
                // rows down but one row up, and two columns to either side.
                for (int dy = -1; dy <= 2 && clear; ++dy) {
                    for (int dx = -2; dx <= 2 && clear; ++dx) clear = map->is_open(cell + MapCell{dx, dy});
                }
                if (!clear) continue;
                EXPECT_TRUE(near(out, cx * 16 + 8, cy * 16 + 8, atlas_colour(*map, {cell.x, cell.y}, 8, 8)))
                    << c.id;
                ++checked;
            }
        }
        // Without this, a view with no clear cell would pass unchecked.
        EXPECT_GT(checked, 0) << c.id;
        // Freeing the parent takes the space and the map together. The frame of zero seconds lets
        // the queued deletion happen, so that this map is not drawn into the next picture.
        map->get_parent()->queue_free();
        tree_.process_frame(0.0);
    }
}

TEST_F(WorldMapRender, BlockedCellsStopABody) {
    WorldMap* map = build("village");
    auto* space = static_cast<engine::PhysicsSpace*>(map->get_parent());
    space->_physics_process(1.0 / 60.0);
    // The pond at (4, 21) from the sand at (2, 21); the house at (5, 8) from the grass below.
    EXPECT_TRUE(blocks(*map, *space, {2, 21}, {4, 21}));
    EXPECT_TRUE(blocks(*map, *space, {5, 9}, {5, 7}));
    EXPECT_FALSE(blocks(*map, *space, {28, 21}, {28, 23}));
}

}  // namespace
}  // namespace lomavia
