// Draws the whole HUD with a hero offscreen (under Xvfb) and probes its
// frames: the health and mana bars fill to the hero's share as it is hurt
// and spends mana, the target frame's bar appears with a target and is gone
// with it, and a cooling skill slot is shaded over its lower part only.
#include <gtest/gtest.h>

#include "engine/ui/color_rect.hpp"
#include "game/actors/enemy.hpp"
#include "game/data/stat_block.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/player_panel.hpp"
#include "game/ui/skill_bar.hpp"
#include "game/ui/target_frame.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Rect2;
using engine::Vector2;
using test::near;

Color at(const engine::Image& img, Vector2 p) {
    const auto c = img.rgba8(static_cast<int>(p.x), static_cast<int>(p.y));
    return Color::from_rgba8(c[0], c[1], c[2]);
}

// An enemy whose life the test decides.
class Dummy : public Enemy {
  public:
    bool alive = true;
    bool is_alive() const override { return alive; }
};

class HudFramesRenderTest : public test::RenderFixture {
  protected:
    void SetUp() override {
        test::RenderFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        hero = add_player();
        hero->stats[Stat::max_hp] = 400.0;
        hero->stats[Stat::max_mp] = 200.0;
        hero->hp = 400.0;
        hero->mp = 200.0;
        hud = layer->add_child(std::make_unique<Hud>());
        hud->player = hero;
        hud->fade_to(0.0, 0.0);
        step();
    }

    // A point at `share` of a bar's width, at its middle height.
    static Vector2 along(const engine::Control& bar, float share) {
        const Rect2 r = bar.get_global_rect();
        return {r.position.x + r.size.x * share, r.position.y + r.size.y * 0.5f};
    }
    Dummy* add_target() {
        Dummy* enemy = tree->root()->add_child(std::make_unique<Dummy>());
        enemy->position = hero->position + Vector2(120.0f, 0.0f);  // within the hero's targeting range
        step();
        enemy->display_name = "Sói Xám";
        enemy->level = 7;
        enemy->max_hp = 100.0;
        enemy->hp = 100.0;
        hero->target = enemy;
        return enemy;
    }

    test::FakePlayer* hero = nullptr;
    Hud* hud = nullptr;
};

TEST_F(HudFramesRenderTest, HealthAndManaBarsFollowTheHero) {
    const engine::Control& hp = hud->player_panel->hp_bar();
    const engine::Control& mp = hud->player_panel->mp_bar();
    engine::Image full = draw("hud_frames_full.png");
    EXPECT_TRUE(near(full, along(hp, 0.9f), PlayerPanel::HP_FILL)) << "full health";
    EXPECT_TRUE(near(full, along(mp, 0.9f), PlayerPanel::MP_FILL)) << "full mana";

    // The probes stay clear of the caption in the middle third of each bar.
    hero->hp = 300.0;  // three quarters
    hero->mp = 50.0;   // a quarter
    engine::Image hurt = draw("hud_frames_hurt.png");
    EXPECT_TRUE(near(hurt, along(hp, 0.7f), PlayerPanel::HP_FILL));
    EXPECT_TRUE(near(hurt, along(hp, 0.85f), UIStyle::BAR_BG)) << "the lost health shows the background";
    EXPECT_TRUE(near(hurt, along(mp, 0.15f), PlayerPanel::MP_FILL));
    EXPECT_TRUE(near(hurt, along(mp, 0.3f), UIStyle::BAR_BG));
}

TEST_F(HudFramesRenderTest, TargetFrameComesAndGoesWithTheTarget) {
    const engine::Control& bar = hud->target_frame->hp_bar();
    Dummy* enemy = add_target();
    engine::Image with = draw("hud_target.png");
    ASSERT_TRUE(hud->target_frame->is_visible());
    const Rect2 frame = hud->target_frame->get_global_rect();
    EXPECT_NEAR(frame.position.x + frame.size.x * 0.5f, Hud::SCREEN_W * 0.5f, 1.0f) << "top centre";
    EXPECT_TRUE(near(with, along(bar, 0.9f), TargetFrame::HP_FILL));

    enemy->hp = 25.0;
    engine::Image hurt = draw("hud_target_hurt.png");
    EXPECT_TRUE(near(hurt, along(bar, 0.1f), TargetFrame::HP_FILL));
    EXPECT_TRUE(near(hurt, along(bar, 0.9f), UIStyle::BAR_BG));

    const Vector2 probe = along(bar, 0.1f);
    enemy->alive = false;
    engine::Image dead = draw("hud_target_dead.png");
    EXPECT_FALSE(hud->target_frame->is_visible());
    EXPECT_TRUE(near(dead, probe, Color::black())) << "nothing is drawn where the bar was";

    enemy->alive = true;
    hero->target = enemy;  // the hero dropped its dead target
    draw("hud_target_again.png");
    EXPECT_TRUE(hud->target_frame->is_visible());
    enemy->queue_free();
    engine::Image gone = draw("hud_target_gone.png");
    EXPECT_TRUE(near(gone, probe, Color::black())) << "a freed target takes the frame with it";
}

TEST_F(HudFramesRenderTest, CoolingSkillIsShadedFromTheBottomUp) {
    const SkillBar::Slot& slot = hud->skill_bar->slots()[1];  // loadout slot 1 holds skill 0
    const Rect2 holder = slot.holder->get_global_rect();
    const Vector2 high{holder.position.x + 20.0f, holder.position.y + 8.0f};
    const Vector2 low{holder.position.x + 20.0f, holder.position.y + 34.0f};
    engine::Image ready = draw("hud_slot_ready.png");

    hero->cooldowns[0] = {.left = 2.0, .total = 4.0};
    engine::Image cooling = draw("hud_slot_cooling.png");
    EXPECT_TRUE(near(cooling, high, at(ready, high), 2)) << "the upper half is uncovered";
    const Color shaded = at(ready, low).lerp(Color::black(), SkillBar::SHADE.a);
    EXPECT_TRUE(near(cooling, low, shaded, 3)) << "the lower half lies under the shade";
}

}  // namespace
}  // namespace lomavia
