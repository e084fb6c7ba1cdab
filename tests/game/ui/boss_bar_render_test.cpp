// Draws the boss bar and the touch layer offscreen (under Xvfb) over black
// and checks chosen pixels: the bar's fill, trail, track, highlight, 40 %
// mark and rage colour, the stick resting and held, a held round button and
// the walk marker.
#include <gtest/gtest.h>

#include "game/actors/enemy.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/combat/hit_result.hpp"
#include "game/ui/boss_bar.hpp"
#include "game/ui/round_button.hpp"
#include "game/ui/touch_controls.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Vector2;
using test::near;
using test::over_black;

class BossBarRenderTest : public test::RenderFixture {};

Color over(Color below, Color top) {
    return below.lerp(top.with_alpha(1.0f), top.a);
}

TEST_F(BossBarRenderTest, FillTrailTrackMarkAndRageColour) {
    test::FakePlayer* hero = add_player();
    hero->position = {500, 500};
    auto* actors = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Actors"));
    game->fx_layer = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Fx"));
    auto e = Enemy::create("boss_slime", {560, 500});
    e->set_process_mode(engine::ProcessMode::disabled);
    e->hide();  // only the interface is looked at
    Enemy* boss = actors->add_child(std::move(e));
    auto b = std::make_unique<BossBar>();
    b->player = hero;
    BossBar* bar = layer->add_child(std::move(b));
    bar->set_position({360, 92});
    step();
    boss->hp = boss->max_hp * 0.5;
    step(1.0);  // the trail has drained to 65 %
    ASSERT_NEAR(bar->trail(), 0.65, 1e-6);
    engine::Image img = draw("boss_bar.png");

    const float x0 = 360, mid = 92 + BossBar::BAR_TOP + 12;
    EXPECT_TRUE(near(img, {x0 + 40, mid}, BossBar::FILL)) << "health fill";
    EXPECT_TRUE(near(img, {x0 + 40, 92 + BossBar::BAR_TOP + 1}, over(BossBar::FILL, BossBar::HIGHLIGHT)))
        << "highlight along the fill's top";
    EXPECT_TRUE(near(img, {x0 + 330, mid}, over(BossBar::TRACK, BossBar::TRAIL))) << "trail behind the fill";
    EXPECT_TRUE(near(img, {x0 + 440, mid}, BossBar::TRACK)) << "empty track";
    EXPECT_TRUE(near(img, {x0 + 224, mid}, BossBar::MARK)) << "the 40 % mark of a two-phase boss";
    EXPECT_TRUE(near(img, {x0 - 2, mid}, over_black(BossBar::BACKING))) << "backing";
    EXPECT_TRUE(near(img, {x0 + 40, 92 + BossBar::BAR_TOP - 6}, Color::black())) << "no backing above it";

    boss->take_hit(HitResult{.damage = static_cast<int>(boss->max_hp * 0.2)}, {}, {}, Element::none);
    ASSERT_TRUE(boss->is_enraged());
    img = draw("boss_bar_rage.png");
    EXPECT_TRUE(near(img, {x0 + 40, mid}, BossBar::RAGE_FILL)) << "rage fill";
}

TEST_F(BossBarRenderTest, TouchLayerRestingStickAndAHeldButton) {
    auto* touch = layer->add_child(std::make_unique<TouchControls>());
    engine::Image img = draw("touch_rest.png");
    // The resting hint: a faint disc under a brighter knob.
    const float hint = 0.06f * (1.0f - 0.18f) + 0.18f;
    EXPECT_TRUE(near(img, {130, 510}, Color(hint, hint, hint)));
    const Vector2 ring{1186 + 54, 540};
    EXPECT_TRUE(near(img, ring, over_black(RoundButton::RING.with_alpha(RoundButton::RING_ALPHA))));

    tree->push_input(engine::InputEvent::touch(0, true, 1186, 560));
    ASSERT_TRUE(touch->button("attack")->held());
    img = draw("touch_held.png");
    EXPECT_TRUE(near(img, ring, over_black(RoundButton::RING.with_alpha(RoundButton::RING_HELD_ALPHA))))
        << "a held button's ring brightens";
}

TEST_F(BossBarRenderTest, TheHeldStickAndTheWalkMarker) {
    test::FakePlayer* hero = add_player();
    hero->position = {300, 300};
    auto* touch = layer->add_child(std::make_unique<TouchControls>());
    for (int i = 0; i < 120; ++i) step();  // the camera has caught up with the hero
    tree->push_input(engine::InputEvent::touch(0, true, 200, 450));
    tree->push_input(engine::InputEvent::drag(0, 300, 450, 100, 0));
    ASSERT_TRUE(touch->is_stick_active());
    engine::Image img = draw("touch_stick.png");
    EXPECT_TRUE(near(img, {262, 450}, Color(0.55f, 0.55f, 0.55f))) << "the knob, 70 px right of the centre";
    EXPECT_TRUE(near(img, {140, 450}, Color::black())) << "the stick left its resting place";

    // Walking by stick drops a walk target, so the finger lifts first.
    tree->push_input(engine::InputEvent::touch(0, false, 300, 450));
    const Vector2 target = hero->position + Vector2(40, -20);
    hero->motor()->walk_to(target);
    img = draw("touch_walk.png");
    const Color dot = over_black(TouchControls::MARKER.with_alpha(TouchControls::MARKER_DOT_ALPHA));
    EXPECT_TRUE(near(img, TouchControls::world_to_layout(target), dot)) << "the walk marker's dot";
}

}  // namespace
}  // namespace lomavia
