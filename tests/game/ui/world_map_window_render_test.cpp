// The world map window as drawn: the link between two boxes shows in the
// gap between them, gold between visited maps and grey otherwise.
#include <gtest/gtest.h>

#include "game/ui/ui_style.hpp"
#include "game/ui/world_map_window.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

class WorldMapWindowRenderTest : public test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        if (IsSkipped()) return;
        hero = add_player("Lan");
        auto made = std::make_unique<WorldMapWindow>();
        made->player = hero;
        window = layer->add_child(std::move(made));
        step();
    }
    // The link's colour over the window's background, over the black clear.
    static engine::Color over_panel(engine::Color link) {
        const engine::Color bg = test::over_black(UIStyle::PANEL_BG);
        return bg.lerp(link.with_alpha(1.0f), link.a);
    }
    // Midway between the village's and the meadow's boxes, in the gap.
    engine::Vector2 gap() {
        const engine::Vector2 a = window->positions().at("village");
        const engine::Vector2 b = window->positions().at("meadow");
        return window->canvas()->get_global_position() + (a + b) * 0.5f;
    }

    test::FakePlayer* hero = nullptr;
    WorldMapWindow* window = nullptr;
};

TEST_F(WorldMapWindowRenderTest, LinkBetweenVisitedMapsIsGoldAndOtherwiseGrey) {
    hero->progress.visited = {"village", "meadow"};
    window->open();
    const engine::Image lit = draw("world_map_lit.png");
    EXPECT_TRUE(test::near(lit, gap(), over_panel(WorldMapWindow::LIT_LINK), 14));

    hero->progress.visited = {"village"};
    window->refresh();
    const engine::Image dark = draw("world_map_dark.png");
    EXPECT_TRUE(test::near(dark, gap(), over_panel(WorldMapWindow::DARK_LINK), 14));
    EXPECT_TRUE(test::near(dark, gap() + engine::Vector2{0.0f, 6.0f}, test::over_black(UIStyle::PANEL_BG), 6))
        << "a 2 px line, not a band";
}

}  // namespace
}  // namespace lomavia
