// Pictures of the game as a person sees it, rendered offscreen under Xvfb
// and written to LOMAVIA_TEST_OUTPUT: the hero in the village at noon, the
// village at night in the rain, and a generated snow area.
#include <gtest/gtest.h>

#include "engine/render/canvas_renderer.hpp"
#include "engine/render/cpu_particles.hpp"
#include "engine/render/gl_context.hpp"
#include "engine/render/renderer.hpp"
#include "game/actors/player.hpp"
#include "game/data/map_db.hpp"
#include "game/scenes/main_scene.hpp"
#include "game/ui/help_panel.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/map_banner.hpp"
#include "game/world/weather.hpp"
#include "game/world/world_map.hpp"
#include "tests/game/core/main_scene_render_fixture.hpp"

namespace lomavia {
namespace {

constexpr int W = 640;
constexpr int H = 360;

double mean_light(const engine::Image& img) {
    double sum = 0.0;
    for (int y = 0; y < img.height(); y += 4) {
        for (int x = 0; x < img.width(); x += 4) {
            const auto p = img.rgba8(x, y);
            sum += 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
        }
    }
    return sum / ((img.width() / 4) * (img.height() / 4));
}

int white_specks(const engine::Image& img) {
    int n = 0;
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            const auto p = img.rgba8(x, y);
            if (p[0] > 235 && p[1] > 235 && p[2] > 235) ++n;
        }
    }
    return n;
}

class HeroScreenshotTest : public test::MainSceneRenderFixture {
  protected:
    HeroScreenshotTest() : MainSceneRenderFixture(W, H) {}

    // The help panel and the map's banner stand over the hero at first; the
    // pictures are of the world.
    engine::Image shot(const std::string& name) {
        if (Hud* hud = game->hud.get()) {
            if (hud->help) hud->help->set_visible(false);
            if (hud->map_banner) hud->map_banner->set_visible(false);
        }
        draw_frame();
        engine::Image img = renderer->read_pixels();
        if (const char* dir = std::getenv("LOMAVIA_TEST_OUTPUT"))
            img.save_png(std::string(dir) + "/" + name + ".png");
        return img;
    }
    void walk_right(double seconds) {
        tree->push_action("move_right", true);
        frames(static_cast<int>(seconds * 60));
        tree->push_action("move_right", false);
        frames(10);
    }
};

TEST_F(HeroScreenshotTest, VillageAtNoonAndAtNightInTheRain) {
    game->day_time = 12.0 / 24.0;
    walk_right(0.5);
    const engine::Image noon = shot("village_noon");
    // The hero stands in the middle of the view: its outlined figure is there.
    const auto centre = noon.rgba8(W / 2, H / 2 - 20);
    EXPECT_GT(centre[3], 0);

    game->day_time = 23.0 / 24.0;
    auto rain = std::make_unique<Weather>();
    rain->kind = "rain";
    Weather* weather = scene->map()->add_child(std::move(rain));
    frames(30);
    const engine::Image night = shot("village_night_rain");
    ASSERT_NE(weather->particles(), nullptr);
    EXPECT_GT(weather->particles()->active_count(), 100);
    EXPECT_LT(mean_light(night), 0.75 * mean_light(noon));
}

TEST_F(HeroScreenshotTest, GeneratedSnowArea) {
    game->day_time = 10.0 / 24.0;
    scene->change_map("snow_1");
    for (int i = 0; i < 120 && (scene->loading() || scene->map()->map_id != "snow_1"); ++i) frames(1);
    ASSERT_EQ(scene->map()->map_id, "snow_1");
    frames(60);
    const engine::Image snow = shot("snow_area");
    EXPECT_GT(white_specks(snow), 50);  // flakes over the ground
}

}  // namespace
}  // namespace lomavia
