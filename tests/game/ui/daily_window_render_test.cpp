// The daily and bestiary windows as drawn: the cell of the login day
// reached is framed in gold, and a species not yet met is a dark
// silhouette while a met one shows its colours.
#include <gtest/gtest.h>

#include "engine/ui/texture_rect.hpp"
#include "game/systems/daily_state.hpp"
#include "game/ui/bestiary_window.hpp"
#include "game/ui/daily_window.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;
using test::near;

// Sets up a level 10 hero for the windows; a test changes the hero's records first and then calls
// add_window(), so the window opens on the finished state.
class DailyWindowRenderTest : public test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // If the base skipped the test, nothing below may run; hero stays null.
        if (IsSkipped()) return;
        hero = add_player();
        hero->level = 10;
        hero->recalc_stats(true);
    }
    // Works for a window type with a player member and an open() method. One frame passes before
    // opening and one after, so the rectangles read later come from a finished layout.
    template <class W>
    W* add_window() {
        auto w = std::make_unique<W>();
        w->player = hero;
        W* raw = layer->add_child(std::move(w));
        step();
        raw->open();
        step();
        return raw;
    }
    // The brightest pixel of a rectangle's inside, as a sum of channels.
    static int brightest(const engine::Image& img, const engine::Rect2& r) {
        // Two pixels are left out on each side to keep the surroundings out of the result. The sum
        // runs from 0 to 765, and a rectangle of 4 pixels or less a side gives 0.
        int best = 0;
        for (int y = static_cast<int>(r.position.y) + 2; y < static_cast<int>(r.position.y + r.size.y) - 2;
             ++y)
            for (int x = static_cast<int>(r.position.x) + 2;
                 x < static_cast<int>(r.position.x + r.size.x) - 2; ++x) {
                const auto px = img.rgba8(x, y);
                best = std::max(best, int(px[0]) + int(px[1]) + int(px[2]));
            }
        return best;
    }

    test::FakePlayer* hero = nullptr;
};

TEST_F(DailyWindowRenderTest, TheLoginDayReachedIsFramedInGold) {
    // Cells count from 0, so day 3 is cell 2; cell 4 is day 5, still ahead.
    hero->daily->login_streak = 3;
    DailyWindow* window = add_window<DailyWindow>();
    const engine::Image img = draw("daily_window.png");
    const engine::Rect2 current = window->login_cells()[2]->get_global_rect();
    const engine::Rect2 ahead = window->login_cells()[4]->get_global_rect();
    // A cell without width would mean the layout has not run, and the pixel checks below would
    // look at the wrong place.
    ASSERT_GT(current.size.x, 0.0f);
    EXPECT_GE(current.position.y + current.size.y, 0.0f);
    EXPECT_LE(current.position.y + current.size.y, 720.0f) << "the track is on screen";
    // Halfway down the left edge, the sample lies on the border and away from the corners.
    const float mid = current.size.y * 0.5f;
    EXPECT_TRUE(near(img, {current.position.x, current.position.y + mid}, DailyWindow::CURRENT_BORDER, 24));
    EXPECT_TRUE(near(img, {ahead.position.x, ahead.position.y + mid}, DailyWindow::OTHER_BORDER, 24));
    // Three pixels in from the corner is past the border, on the cell's background.
    EXPECT_TRUE(near(img, {ahead.position.x + 3.0f, ahead.position.y + 3.0f}, DailyWindow::AHEAD_BG, 12));
}

TEST_F(DailyWindowRenderTest, ASpeciesNotYetMetIsASilhouette) {
    // Only the slime has a count, so slime_blue stands for a species not yet met.
    hero->progress.stats.by_type = {{"slime", 1}};
    BestiaryWindow* window = add_window<BestiaryWindow>();
    const engine::Image img = draw("bestiary_window.png");
    const engine::TextureRect* met = nullptr;
    const engine::TextureRect* unmet = nullptr;
    for (const BestiaryWindow::Card& c : window->cards()) {
        if (c.type_id == "slime") met = c.icon;
        if (c.type_id == "slime_blue") unmet = c.icon;
    }
    // Both cards must have been found before their icons are used.
    ASSERT_TRUE(met && unmet);
    // One bright pixel is enough to pass here, while the check below needs every scanned pixel to
    // be dark. The gap between 120 and 200 keeps the two cases clearly apart.
    EXPECT_GT(brightest(img, met->get_global_rect()), 200) << "a met species shows its colours";
    EXPECT_LT(brightest(img, unmet->get_global_rect()), 120) << "an unmet one is dark all over";
}

}  // namespace
}  // namespace lomavia
