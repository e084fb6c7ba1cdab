// The touch layer and the boss bar inside the real HUD of a running game:
// the layer exists only in touch mode, sits right above the frames, makes
// the skill slots touch buttons and hides while the dialogue box is open;
// a world boss placed by the director shows in the bar, takes the target
// frame's place, pushes the reward lines down and leaves the bar on death.
#include <gtest/gtest.h>

#include "game/actors/enemy.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/player.hpp"
#include "game/actors/world_boss_director.hpp"
#include "game/combat/hit_result.hpp"
#include "game/data/map_db.hpp"
#include "game/scenes/main_scene.hpp"
#include "game/ui/boss_bar.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/message_log.hpp"
#include "game/ui/reward_column.hpp"
#include "game/ui/round_button.hpp"
#include "game/ui/skill_bar.hpp"
#include "game/ui/target_frame.hpp"
#include "game/ui/touch_controls.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

class HudTouchBossTest : public test::GameFixture {
  protected:
    void TearDown() override {
        MapDB::TEMP.clear();
        test::GameFixture::TearDown();
    }
    // A game in the village, faded in, with touch mode on or off.
    void open_game(bool touch_mode) {
        start(true);
        game->settings.touch_controls = touch_mode;
        game->apply_settings();
        auto s = std::make_unique<MainScene>();
        scene = s.get();
        tree->root()->add_child(std::move(s));
        frames(40);
        hud = scene->hud();
        ASSERT_NE(hud, nullptr);
    }
    void finger(int index, Vector2 at, bool down) {
        tree->push_input(engine::InputEvent::touch(index, down, at.x, at.y));
    }
    static Vector2 centre(const engine::Control& c) {
        return c.get_global_rect().position + c.get_global_rect().size * 0.5f;
    }

    MainScene* scene = nullptr;
    Hud* hud = nullptr;
};

TEST_F(HudTouchBossTest, TheTouchLayerComesOnlyInTouchModeRightAboveTheFrames) {
    open_game(false);
    EXPECT_EQ(hud->touch, nullptr);
    open_game(true);
    ASSERT_NE(hud->touch, nullptr);
    engine::Node* frames_layer = hud->root->find_child("FrameLayer", false);
    ASSERT_NE(frames_layer, nullptr);
    EXPECT_EQ(hud->touch->get_index(), frames_layer->get_index() + 1);
    EXPECT_TRUE(hud->touch->is_visible());
}

TEST_F(HudTouchBossTest, SkillSlotsAndTheStickDriveTheHeroesActions) {
    open_game(true);
    for (const SkillBar::Slot& slot : hud->skill_bar->slots()) {
        const std::string action(slot.def.action);
        finger(5, centre(*slot.panel), true);
        EXPECT_TRUE(tree->input().is_action_pressed(action)) << action;
        finger(5, centre(*slot.panel), false);
        EXPECT_FALSE(tree->input().is_action_pressed(action)) << action;
    }
    HeroMotor* motor = scene->player()->motor();
    ASSERT_FALSE(motor->walking()) << "a slot tap is no walk";

    finger(0, {200, 450}, true);
    tree->push_input(engine::InputEvent::drag(0, 200, 540, 0, 90));
    frames(3);
    EXPECT_EQ(motor->facing, Vector2(0, 1)) << "the hero turns to walk down";
    finger(0, {200, 540}, false);
    EXPECT_FALSE(tree->input().is_action_pressed("move_down"));
}

// In touch mode the log stood at the right end of the skill bar, under the
// dash, mount and attack buttons.
TEST_F(HudTouchBossTest, InTouchModeTheMessageLogStandsClearOfTheRoundButtons) {
    open_game(true);
    ASSERT_NE(hud->touch, nullptr);
    for (int i = 0; i < 7; ++i) game->message("Nhặt được Bình máu. Một dòng tin khá dài cho đầy khung.");
    frames(2);
    const engine::Rect2 log = hud->log->get_global_rect();
    EXPECT_GE(log.position.x, 0.0f);
    EXPECT_LE(log.end().x, Hud::SCREEN_W);
    for (const RoundButton* b : hud->touch->buttons()) {
        const engine::Rect2 r = b->get_global_rect();
        const bool apart = log.end().x <= r.position.x || r.end().x <= log.position.x ||
                           log.end().y <= r.position.y || r.end().y <= log.position.y;
        EXPECT_TRUE(apart) << b->action();
    }
}

TEST_F(HudTouchBossTest, TheDialogueBoxHidesTheTouchLayer) {
    open_game(true);
    hud->dialog->show_dialog("Trưởng Làng", "Chào con!", {{"Tạm biệt"}});
    frames(1);
    EXPECT_FALSE(hud->touch->is_visible());
    finger(0, {800, 200}, true);
    finger(0, {800, 200}, false);
    EXPECT_FALSE(scene->player()->motor()->walking()) << "no tap-to-walk behind a window";
    hud->dialog->close();
    frames(1);
    EXPECT_TRUE(hud->touch->is_visible());
}

TEST_F(HudTouchBossTest, AWorldBossNearTheHeroShowsInTheBarUntilItDies) {
    open_game(false);
    auto* director = dynamic_cast<WorldBossDirector*>(game->world_boss_director.get());
    ASSERT_NE(director, nullptr);
    director->start();
    game->world_boss->map = "village";  // here, so it is placed at once
    frames(1);
    auto* boss = dynamic_cast<Enemy*>(director->boss());
    ASSERT_NE(boss, nullptr);
    Player& hero = *scene->player();
    hero.set_global_position(boss->get_global_position() + Vector2(BossBar::RANGE + 50, 0));
    frames(1);
    EXPECT_FALSE(hud->boss_bar->is_visible()) << "too far";

    hero.set_global_position(boss->get_global_position() + Vector2(60, 0));
    hero.target = boss;
    game->reward("+1 vàng");
    frames(2);
    ASSERT_EQ(hud->boss_bar->current(), boss);
    EXPECT_TRUE(hud->boss_bar->is_visible());
    EXPECT_FALSE(hud->target_frame->is_visible()) << "the bar stands for the target frame";
    const engine::Rect2 bar = hud->boss_bar->get_global_rect();
    EXPECT_FLOAT_EQ(bar.position.y, Hud::BOSS_ROW_TOP);
    EXPECT_FLOAT_EQ(bar.position.x + bar.size.x / 2, Hud::SCREEN_W / 2);
    EXPECT_GE(hud->rewards->get_global_rect().position.y, bar.end().y + RewardColumn::BELOW_GAP - 0.5f);

    boss->take_hit(HitResult{.damage = static_cast<int>(boss->max_hp * 0.3)}, {}, {}, Element::none);
    frames(1);
    EXPECT_NEAR(hud->boss_bar->ratio(), boss->hp / boss->max_hp, 1e-9);
    EXPECT_GT(hud->boss_bar->trail(), hud->boss_bar->ratio());
    boss->take_hit(HitResult{.damage = static_cast<int>(boss->max_hp)}, {}, {}, Element::none);
    frames(1);
    EXPECT_FALSE(hud->boss_bar->is_visible());
    EXPECT_EQ(hud->boss_bar->current(), nullptr);
}

}  // namespace
}  // namespace lomavia
