// The pause menu drawn over a light scene: the shade darkens the whole
// screen, and the menu panel and then the settings panel sit in its centre.
#include <gtest/gtest.h>

#include "engine/ui/color_rect.hpp"
#include "game/ui/pause_menu.hpp"
#include "game/ui/settings_panel.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;
using test::near;

class PauseMenuRenderTest : public test::RenderFixture {};

// A colour drawn at alpha a over another.
Color blend(Color top, Color under) {
    const float a = top.a;
    return {top.r * a + under.r * (1 - a), top.g * a + under.g * (1 - a), top.b * a + under.b * (1 - a)};
}

TEST_F(PauseMenuRenderTest, ShadeCoversTheScreenAndPanelsSitInItsCentre) {
    auto* scene = layer->add_child(std::make_unique<engine::ColorRect>(Color::white(), "Scene"));
    scene->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    auto* menu = layer->add_child(std::make_unique<PauseMenu>());
    menu->open();
    const engine::Image shown = draw("pause_menu.png");

    const Color shade = Color::black().with_alpha(PauseMenu::SHADE_ALPHA);
    const Color shaded = blend(shade, Color::white());
    EXPECT_TRUE(near(shown, {5, 5}, shaded));
    EXPECT_TRUE(near(shown, {1270, 710}, shaded));
    const engine::Rect2 r = menu->menu_panel()->get_global_rect();
    EXPECT_NEAR(r.position.x + r.size.x * 0.5f, 640.0f, 1.0f);
    EXPECT_NEAR(r.position.y + r.size.y * 0.5f, 360.0f, 1.0f);
    // Just inside the panel's border, left of the title.
    EXPECT_TRUE(near(shown, {r.position.x + 4, r.position.y + 8}, blend(UIStyle::PANEL_BG, shaded)));

    menu->show_settings();
    const engine::Image settings = draw("pause_settings.png");
    const engine::Rect2 s = menu->settings()->get_global_rect();
    EXPECT_GE(s.size.x, SettingsPanel::MIN_WIDTH);
    EXPECT_NEAR(s.position.x + s.size.x * 0.5f, 640.0f, 1.0f);
    EXPECT_GE(s.position.y, 0.0f);
    EXPECT_LE(s.position.y + s.size.y, 720.0f);
    EXPECT_TRUE(near(settings, {s.position.x + 4, s.position.y + 8}, blend(UIStyle::PANEL_BG, shaded)));

    menu->settings()->open_keys();
    draw("pause_keys.png");
    const engine::Rect2 k = menu->settings()->get_global_rect();
    EXPECT_GE(k.position.x, 0.0f);
    EXPECT_LE(k.position.x + k.size.x, 1280.0f);
    EXPECT_LE(k.position.y + k.size.y, 720.0f);
}

}  // namespace
}  // namespace lomavia
