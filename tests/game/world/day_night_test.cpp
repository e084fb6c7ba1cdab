/*
 * Checks the light and darkness for each hour, then the node that applies them to a scene, then
 * one rendered frame. The scene tests set game().day_time, a fraction of a day, step once and read
 * the tint and the lamps' alpha. The render test reads pixels to show which layers the tint
 * reaches. The clock belongs to the shared game service, so tests that move it put it back to
 * 8:00.
 */
#include "game/world/day_night.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "game/core/game.hpp"
#include "game/world/weather.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace lomavia {
namespace {

// Alpha is not compared; the scene test checks it on its own where it matters. The tolerance is a
// little more than one step of an 8-bit channel.
void expect_color(engine::Color got, engine::Color want, const char* where) {
    EXPECT_NEAR(got.r, want.r, 0.005f) << where;
    EXPECT_NEAR(got.g, want.g, 0.005f) << where;
    EXPECT_NEAR(got.b, want.b, 0.005f) << where;
}

TEST(DayNight, LightAndDarknessFollowTheHours) {
    const engine::Color white = engine::Color::white();
    struct Case {
        double hour;
        engine::Color light;
        double darkness;
    };
    // Between fixed hours both values move in a straight line. Half past five is halfway from 4.5
    // to 6.5, so its darkness is (1 + 0.358) / 2 = 0.679, and its light is halfway from night to
    // dawn.
    const Case cases[] = {
        {0.0, DayNight::NIGHT, 1.0},
        {4.49, DayNight::NIGHT, 1.0},
        {4.5, DayNight::NIGHT, 1.0},  // stretches include their lower bound
        {5.5, DayNight::NIGHT.lerp(DayNight::DAWN, 0.5f), 0.679},
        {6.5, DayNight::DAWN, 0.358},
        {7.25, DayNight::DAWN.lerp(white, 0.5f), 0.179},
        {8.0, white, 0.0},
        {12.0, white, 0.0},
        {17.0, white, 0.0},
        {18.0, engine::Color(1.0f, 0.87f, 0.79f), 0.266},
        {19.0, DayNight::DUSK, 0.531},
        {20.0, DayNight::DUSK.lerp(DayNight::NIGHT, 0.5f), 0.766},
        {21.0, DayNight::NIGHT, 1.0},
        {23.0, DayNight::NIGHT, 1.0},
    };
    for (const Case& c : cases) {
        const std::string where = "hour " + std::to_string(c.hour);
        expect_color(DayNight::light_at(c.hour), c.light, where.c_str());
        EXPECT_NEAR(DayNight::darkness(c.hour), c.darkness, 0.002) << where;
    }
}

// The idle game service carries the clock for these tests.
class DayNightScene : public ::testing::Test {
  protected:
    void TearDown() override { game().day_time = 8.0 / 24.0; }

    DayNight* add_day_night(engine::Color base) {
        auto dn = std::make_unique<DayNight>();
        dn->base_tint = base;
        return tree.root()->add_child(std::move(dn));
    }
    engine::CanvasItem* add_lamp() {
        auto lamp = std::make_unique<engine::CanvasItem>("Glow");
        lamp->modulate.a = 0.0f;
        // Lamps are found through this group, so they need no link to the DayNight node. They
        // start dark to show that the node is what lights them.
        lamp->add_to_group(DayNight::LIGHTS_GROUP);
        return tree.root()->add_child(std::move(lamp));
    }

    engine::SceneTree tree;
};

TEST_F(DayNightScene, TintsTheMapAndLightsTheLampsByTheClock) {
    game().day_time = 12.0 / 24.0;
    const engine::Color base(0.9f, 1.0f, 0.8f);
    DayNight* dn = add_day_night(base);
    engine::CanvasItem* lamp = add_lamp();
    tree.process_frame(1.0 / 60.0);
    expect_color(dn->color, base, "noon");
    EXPECT_FLOAT_EQ(lamp->modulate.a, 0.0f);

    game().day_time = 23.0 / 24.0;
    tree.process_frame(1.0 / 60.0);
    // The map's own tint is multiplied by the light, not replaced. At noon the light is white,
    // which leaves the base as it was.
    expect_color(dn->color, base * DayNight::NIGHT, "23:00");
    EXPECT_FLOAT_EQ(dn->color.a, 1.0f);
    EXPECT_FLOAT_EQ(lamp->modulate.a, 1.0f);

    game().day_time = 18.0 / 24.0;
    tree.process_frame(1.0 / 60.0);
    // A lamp's alpha is the darkness of the hour, so at 18:00 it is only about a quarter lit.
    EXPECT_NEAR(lamp->modulate.a, 0.266f, 0.002f);
}

TEST_F(DayNightScene, BirdCallsComeEvery7To18Seconds) {
    DayNight* dn = add_day_night(engine::Color::white());
    EXPECT_DOUBLE_EQ(dn->bird_timer(), 6.0);
    // 362 frames are just over 6 s, enough for the first call and a new wait of 7 to 18 s. The
    // lower bound is 6.9 because the new wait may already have run for a frame or two.
    for (int i = 0; i < 6 * 60 + 2; ++i) tree.process_frame(1.0 / 60.0);
    EXPECT_GE(dn->bird_timer(), 6.9);
    EXPECT_LE(dn->bird_timer(), 18.0);
}

// The night tint on a white world, the weather layer and the interface layer.
class DayNightRender : public engine::test::RenderFixture {};

// Drawn in plain white, so a pixel of it in the image is the tint itself, or white where no tint
// applies.
class Block : public engine::CanvasItem {
  public:
    explicit Block(engine::Rect2 r) : rect(r) {}
    engine::Rect2 rect;
    void _draw(engine::Canvas& canvas) override { canvas.draw_rect(rect, engine::Color::white()); }
};

TEST_F(DayNightRender, NightTintNeverReachesTheWeatherOrInterfaceLayers) {
    engine::SceneTree tree;
    game().day_time = 23.0 / 24.0;
    // Sits directly under the root and covers the whole target, so it takes the map's tint
    // wherever no other block lies on top.
    tree.root()->add_child(std::make_unique<Block>(engine::Rect2(0, 0, 64, 64)));
    auto dn = std::make_unique<DayNight>();
    tree.root()->add_child(std::move(dn));
    auto weather = std::make_unique<Weather>();
    weather->kind = "none";  // an unknown kind shows no particles; the layer itself stays
    Weather* w = tree.root()->add_child(std::move(weather));
    // Interface pixels: a 64 px target shows the 1280 x 720 layout at 1/20.
    w->add_child(std::make_unique<Block>(engine::Rect2(0, 360, 640, 360)));
    auto* hud = tree.root()->add_child(std::make_unique<engine::CanvasLayer>("Hud", 10));
    // The two interface blocks share the lower half side by side, weather on the left and HUD on
    // the right, so each can be sampled alone.
    hud->add_child(std::make_unique<Block>(engine::Rect2(640, 360, 640, 360)));
    tree.process_frame(1.0 / 60.0);

    engine::CanvasRenderer(*renderer_).draw_tree(tree.root());
    engine::Image out = finish();
    keep(out, "day_night_layers");
    // This fixture does not restore the clock by itself, so the test does it once the image is
    // drawn.
    game().day_time = 8.0 / 24.0;
    EXPECT_EQ(w->layer, Weather::LAYER);
    EXPECT_TRUE(engine::test::pixel_near(out, 32, 4, DayNight::NIGHT));          // the world, tinted
    EXPECT_TRUE(engine::test::pixel_near(out, 8, 38, engine::Color::white()));   // weather layer
    EXPECT_TRUE(engine::test::pixel_near(out, 56, 38, engine::Color::white()));  // interface layer
}

}  // namespace
}  // namespace lomavia
