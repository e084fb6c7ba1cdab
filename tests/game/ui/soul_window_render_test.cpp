// The soul window as drawn: whole on the base screen, the active soul
// skill's row framed far brighter than a locked one.
#include <gtest/gtest.h>

#include "engine/ui/panel_container.hpp"
#include "game/ui/soul_window.hpp"
#include "tests/game/ui/companion_window_fixture.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

// The shared companion fixture is laid over RenderFixture here, so the window it opens can also be
// drawn and sampled.
class SoulWindowRenderTest : public test::CompanionWindowFixture<SoulWindow, test::RenderFixture> {};

int brightness(const engine::Image& img, engine::Vector2 p) {
    // Cuts the point down to whole pixels and sums red, green and blue, giving 0 to 765; alpha is
    // left out.
    const auto px = img.rgba8(static_cast<int>(p.x), static_cast<int>(p.y));
    return int(px[0]) + int(px[1]) + int(px[2]);
}

TEST_F(SoulWindowRenderTest, TheActiveSkillIsFramedBrighterThanALockedOne) {
    companions().soul = "tiger";
    // One star makes the first skill active and leaves the second locked, which gives the two rows
    // compared below.
    companions().soul_star = 1;
    open();
    const engine::Image img = draw("soul_window.png");

    const engine::Rect2 area = window->get_global_rect();
    EXPECT_GE(area.position.y, 0.0f);
    EXPECT_LE(area.position.y + area.size.y, 720.0f) << "the content scrolls instead of running off";
    EXPECT_GE(area.size.x, SoulWindow::MIN_WIDTH);
    const engine::Rect2 active = window->skill_rows()[0].panel->get_global_rect();
    const engine::Rect2 locked = window->skill_rows()[1].panel->get_global_rect();
    // Half way down the left side, x is the row's first pixel column, where the frame is drawn.
    const auto left_edge = [](const engine::Rect2& r) {
        return engine::Vector2{r.position.x, r.position.y + r.size.y * 0.5f};
    };
    // The margin of 200 out of 765 demands a clear difference, beyond slight variations in
    // drawing.
    EXPECT_GT(brightness(img, left_edge(active)), brightness(img, left_edge(locked)) + 200);
}

}  // namespace
}  // namespace lomavia
