// The guild window as drawn: a full guild of fourteen members stands whole
// on the screen in the windows row, at least 680 px wide, on the panel's
// background.
#include <gtest/gtest.h>

#include "game/data/companion_db.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/guild_fixture.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

using test::near;

class GuildWindowRenderTest : public test::GuildFixture<test::RenderFixture> {};

TEST_F(GuildWindowRenderTest, AFullGuildFitsOnTheScreen) {
    GuildRecord& guild = founded(3, 500);
    while (guild.members.size() < CompanionDB::GUILD_MAX_MEMBERS) guild.members.push_back(guild.members[0]);
    window->refresh();
    step();
    const engine::Image img = draw("guild_window.png");

    const engine::Rect2 rect = window->get_global_rect();
    EXPECT_GE(rect.size.x, GuildWindow::MIN_WIDTH);
    EXPECT_GE(rect.position.x, 0.0f);
    EXPECT_GE(rect.position.y, 0.0f);
    EXPECT_LE(rect.position.x + rect.size.x, 1280.0f);
    EXPECT_LE(rect.position.y + rect.size.y, 720.0f);
    EXPECT_GT(rect.size.y, 300.0f) << "the column is laid out, not a bare frame";
    EXPECT_TRUE(near(img, {rect.position.x + 4.0f, rect.position.y + rect.size.y * 0.5f},
                     test::over_black(UIStyle::PANEL_BG)));
}

}  // namespace
}  // namespace lomavia
