// The skill window drawn: every tab fits the screen at the base resolution
// with its list scrolling inside, and a row from level 8 wears its tier's
// colour on its border.
#include <gtest/gtest.h>

#include "engine/ui/scroll_container.hpp"
#include "game/actors/hero_book.hpp"
#include "game/actors/hero_loadout.hpp"
#include "game/data/skill_db.hpp"
#include "game/ui/skill_window.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

// Holds a level 40 warrior and a window placed directly on the layer with no HUD, so a test opens
// it, picks a tab and draws.
class SkillWindowRenderTest : public test::RenderFixture {
  protected:
    void SetUp() override {
        RenderFixture::SetUp();
        // A skip in the base SetUp only leaves that function, so this one must check before it
        // uses the hero or the layer.
        if (IsSkipped()) return;
        hero = add_player("Lan");
        hero->set_class("warrior");
        hero->level = 40;
        hero->recalc_stats(true);
        auto w = std::make_unique<SkillWindow>();
        w->player = hero;
        window = layer->add_child(std::move(w));
        window->set_position({190.0f, 20.0f});
    }

    test::FakePlayer* hero = nullptr;
    SkillWindow* window = nullptr;
};

TEST_F(SkillWindowRenderTest, EveryTabFitsTheScreenAndATieredRowWearsItsColour) {
    HeroBook::set_skill_level(*hero, 0, 9);
    HeroBook::set_skill_level(*hero, 1, 3);
    hero->advancement = 1;
    hero->talents = {{"cuong_luc", 3}, {"kim_than", 9}, {"thiet_bich", 0}};
    window->open();
    // Skills come last so that the loop leaves the window on the tab whose list and rows are
    // checked next.
    for (SkillWindow::Tab tab :
         {SkillWindow::Tab::attributes, SkillWindow::Tab::talents, SkillWindow::Tab::skills}) {
        window->set_tab(tab);
        const std::string name = "skill_window_" + std::to_string(static_cast<int>(tab)) + ".png";
        draw(name);
        const engine::Rect2 r = window->get_global_rect();
        EXPECT_GE(r.size.x, SkillWindow::MIN_WIDTH);
        EXPECT_LE(r.position.y + r.size.y, 720.0f) << name;
        EXPECT_LE(r.position.x + r.size.x, 1280.0f) << name;
    }
    EXPECT_TRUE(window->list_scroll()->can_scroll_vertically()) << "twelve rows scroll inside the list";
    const engine::Image img = draw("skill_window_skills.png");
    const engine::Rect2 row = window->skill_rows()[0].panel->get_global_rect();
    const Rgba tier = SkillDB::tier_color(9, false);
    // The sample is the middle of the row's topmost pixel line, which lies on its border. Skill 0
    // stands at level 9 unrefined, the same pair given to tier_color, and each channel has a
    // tolerance of 30.
    EXPECT_TRUE(
        test::near(img, {row.position.x + row.size.x * 0.5f, row.position.y}, {tier.r, tier.g, tier.b}, 30));
}

}  // namespace
}  // namespace lomavia
