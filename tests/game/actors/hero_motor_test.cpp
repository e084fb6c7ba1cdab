/*
 * Drives a real Player in a bare scene tree and checks what its motor does with keys, the stick,
 * tapped points and the passing of time. Input is pushed into the tree, process_frame advances it
 * in steps of 1/60 s, and the results are read from the hero's position, stamina and target, from
 * the motor's figure and camera, or from hooks that record calls. Plain markers in the groups
 * "npcs" and "enemies" stand for the people and monsters around. The service behind game()
 * outlives each test, so the flags, settings and HUD pointer that tests change are put back
 * afterwards.
 */
#include "game/actors/hero_motor.hpp"

#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "engine/core/scene_tree.hpp"
#include "engine/core/user_files.hpp"
#include "engine/physics/physics_space.hpp"
#include "engine/physics/static_body.hpp"
#include "engine/render/camera_2d.hpp"
#include "engine/render/cpu_particles.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/core/key_bindings.hpp"
#include "game/data/item_db.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/hud.hpp"
#include "tests/engine/core/temp_dir.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// Carries nothing but a group and a position, so whatever the motor does with an enemy or an NPC
// here rests on those two alone.
class Marker : public engine::CanvasItem {
  public:
    Marker(const char* group, Vector2 at) : CanvasItem(group) {
        add_to_group(group);
        position = at;
    }
};

// A fresh archer (84.5 px/s) in an empty physics space, the real input
// actions, and the idle game service for the flags and settings.
class HeroMotorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Comes first so that anything saved during a test lands in the temporary directory; the
        // zoom test looks for settings.cfg there.
        engine::user_files().set_root(data.path());
        keys.register_actions(tree.input());
        space = tree.root()->add_child(std::make_unique<engine::PhysicsSpace>());
        // Class, stats and position are set before the hero enters the tree. Ownership then moves
        // to the space, and hero and motor are plain pointers into it.
        auto p = std::make_unique<Player>();
        p->set_class("archer");
        p->recalc_stats(true);
        p->position = {400, 400};
        hero = space->add_child(std::move(p));
        motor = hero->motor();
        // The hooks replace the real talk, potion and attack with records, so these tests check
        // when the motor asks for an action, not what the action does.
        motor->hooks.talk = [this](engine::Node* npc) { talked.push_back(npc); };
        motor->hooks.drink = [this](bool) { ++drinks; };
        motor->hooks.basic_attack = [this] { ++attacks; };
        game().popup_requested.connect(popups_token, [this](Vector2, const std::string& text, engine::Color,
                                                            bool) { popups.push_back(text); });
    }
    void TearDown() override {
        // game() is shared by all tests in the process. A flag left on would stop the next hero, a
        // changed zoom would break the test that expects 3.0, and one test points hud at a local
        // object.
        game().input_blocked = false;
        game().attack_blocked = false;
        game().settings = Settings{};
        game().hud = nullptr;
    }

    void run(double seconds) {
        // Adding 0.5 rounds to whole frames, so a product just under an integer does not lose one:
        // 0.3 s gives 18.5, cut to 18 frames.
        const int frames = static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames; ++i) tree.process_frame(1.0 / 60.0);
    }
    void press(const char* action, bool down = true) { tree.push_action(action, down); }
    // Holds the action for exactly one frame. The release is pushed afterwards, so the motor meets
    // it in the next run.
    void tap(const char* action) {
        press(action);
        run(1.0 / 60.0);
        press(action, false);
    }
    Marker* add(const char* group, Vector2 at) {
        return space->add_child(std::make_unique<Marker>(group, at));
    }

    // Declared first and therefore destroyed last, after the tree and the hero inside it.
    engine::test::TempDir data{"walk"};
    engine::SceneTree tree;
    KeyBindings keys;
    engine::PhysicsSpace* space = nullptr;
    Player* hero = nullptr;
    HeroMotor* motor = nullptr;
    std::vector<engine::Node*> talked;
    std::vector<std::string> popups;
    std::shared_ptr<int> popups_token = std::make_shared<int>(0);
    int drinks = 0;
    int attacks = 0;
};

TEST_F(HeroMotorTest, WalksAtTheStatSpeedWithKeysAndWithTheStick) {
    press("move_right");
    run(1.0);
    press("move_right", false);
    EXPECT_NEAR(hero->position.x, 400.0f + 84.5f, 2.0f);
    EXPECT_EQ(motor->facing, Vector2(1, 0));
    // The release has been pushed but no frame has run since, so the figure still walks; the next
    // six frames clear it.
    EXPECT_TRUE(motor->figure()->moving);
    run(0.1);
    EXPECT_FALSE(motor->figure()->moving);

    // Half a stick up: past the 0.25 dead zone, slower than a key.
    const float y0 = hero->position.y;
    // (0.625 - 0.25) / 0.75 = 0.5, half of the travel beyond the dead zone. Half of 84.5 px/s is
    // about 42 px in the second, well inside the bounds of 20 and 80. A negative axis value points
    // up.
    tree.push_input(engine::InputEvent::joy_axis(SDL_CONTROLLER_AXIS_LEFTY, -0.625f));
    run(1.0);
    tree.push_input(engine::InputEvent::joy_axis(SDL_CONTROLLER_AXIS_LEFTY, 0.0f));
    EXPECT_LT(hero->position.y, y0 - 20.0f);
    EXPECT_GT(hero->position.y, y0 - 80.0f);
    EXPECT_EQ(motor->facing, Vector2(0, -1));
}

TEST_F(HeroMotorTest, DashCostsStaminaAndWaitsForItsCooldown) {
    // One point below the price of 20: the dash is refused with a single popup and the hero does
    // not move.
    hero->stamina = 19.0;
    tap("dash");
    EXPECT_EQ(popups, std::vector<std::string>{"Hết thể lực"});
    EXPECT_FALSE(motor->dashing());
    EXPECT_FLOAT_EQ(hero->position.x, 400.0f);

    hero->stamina = 20.0;
    // No movement key is down, so the dash goes where the hero faces; it covers about 44 px.
    motor->facing = {1, 0};
    motor->mark_combat();  // no regeneration meanwhile
    tap("dash");
    EXPECT_DOUBLE_EQ(hero->stamina, 0.0);
    run(0.3);
    EXPECT_NEAR(hero->position.x, 444.0f, 5.0f);
    // Refilled so that stamina cannot be what refuses the second dash. The third tap comes 38
    // frames, about 0.63 s, after the first and goes through, from 444 to 488.
    hero->stamina = 100.0;
    tap("dash");  // 0.35 s after the first: still cooling down
    run(0.1);
    EXPECT_NEAR(hero->position.x, 444.0f, 5.0f);
    run(0.2);
    tap("dash");
    run(0.3);
    EXPECT_NEAR(hero->position.x, 488.0f, 8.0f);
}

TEST_F(HeroMotorTest, TapsWalkToPointsNpcsAndTargetEnemies) {
    // Open ground: 50 px at 84.5 px/s take about 0.6 s, so the walk is over within the second.
    motor->walk_to({450, 400});
    run(1.0);
    EXPECT_FALSE(motor->walking());
    EXPECT_NEAR(hero->position.x, 450.0f, 4.0f);

    Marker* enemy = add("enemies", {500, 400});
    // About 7 px from the enemy, since 5 px on each axis give the square root of 50. The tap
    // selects it and starts no walk.
    motor->walk_to({505, 405});
    EXPECT_EQ(hero->target.get(), enemy);
    EXPECT_FALSE(motor->walking());

    Marker* npc = add("npcs", {hero->position.x, 300});
    motor->walk_to({npc->position.x + 19.0f, 300});  // 19 px from the NPC: walks to it
    // The goal is the NPC's own position, not the tapped point 19 px beside it. The 100 px upward
    // take less than 1.2 s, and the hero stops short of the NPC to talk.
    EXPECT_EQ(motor->move_target(), npc->position);
    run(2.0);
    ASSERT_EQ(talked.size(), 1u);
    EXPECT_EQ(talked[0], npc);
    EXPECT_LE(hero->position.distance_to(npc->position), 24.5f);
    EXPECT_FALSE(motor->walking());
}

TEST_F(HeroMotorTest, WalkIntoAWallTowardAnNpcGivesUpAndTalksWhenNearEnough) {
    auto wall = std::make_unique<engine::StaticBody>();
    // Covers x 420 to 428 and 20 px above and below the hero's row, so a straight walk to the
    // right runs into it.
    wall->add_rects({engine::Rect2(420, 380, 8, 40)});
    space->add_child(std::move(wall));
    Marker* npc = add("npcs", {440, 400});  // 40 px away, behind the wall
    motor->walk_to(npc->position);
    run(1.0);
    EXPECT_FALSE(motor->walking());
    ASSERT_EQ(talked.size(), 1u);
    EXPECT_EQ(talked[0], npc);

    npc->position = {470, 400};  // 70 px: too far to talk over the wall
    // The wall holds the hero left of x 420, at least 50 px from the NPC. The walk must still end,
    // but the count of talks stays at one.
    motor->walk_to(npc->position);
    run(1.0);
    EXPECT_FALSE(motor->walking());
    EXPECT_EQ(talked.size(), 1u);
}

TEST_F(HeroMotorTest, RidingAddsTheMountsSpeed) {
    hero->mounted = true;
    hero->mount_id = "horse_brown";  // +40 %
    press("move_down");
    run(1.0);
    press("move_down", false);
    // 84.5 × 1.4 = 118.3 px in one second, so y ends near 518.
    EXPECT_NEAR(hero->position.y, 400.0f + 84.5f * 1.4f, 3.0f);
    EXPECT_FALSE(motor->figure()->moving);  // the mount walks, not the figure
    // Negative y is up: the rider is lifted by MOUNT_RAISE to sit on the mount.
    EXPECT_FLOAT_EQ(motor->figure()->position.y, -HeroMotor::MOUNT_RAISE);
    EXPECT_TRUE(motor->mount_sprite()->visible);
}

TEST_F(HeroMotorTest, InteractTalksWithin28PxAndLooksForWaterBeyond) {
    int fishing_asks = 0;
    motor->hooks.try_fishing = [&](Vector2) {
        ++fishing_asks;
        return true;
    };
    Hud hud;
    engine::Node map;
    hud.set_map(&map, true);
    game().hud = &hud;
    // 27 px from the hero, just inside the talking distance. At x 428 the distance is exactly 28
    // and no longer counts, so the same key asks for fishing instead.
    Marker* npc = add("npcs", {427, 400});
    tap("interact");
    EXPECT_EQ(talked.size(), 1u);
    EXPECT_EQ(fishing_asks, 0);
    npc->position.x = 428.0f;
    run(0.1);
    tap("interact");
    EXPECT_EQ(talked.size(), 1u);
    EXPECT_EQ(fishing_asks, 1);
}

TEST_F(HeroMotorTest, TargetsCycleNearestFirstAndDropBeyond272Px) {
    Marker* far = add("enemies", {400 + 150, 400});
    Marker* near = add("enemies", {400 - 60, 400});
    add("enemies", {400, 400 + 400});  // out of range
    // Distances are 60, 150 and 400 px. The first tap takes the nearest, the second the next one
    // out, and the third wraps round without ever reaching the one at 400.
    tap("next_target");
    EXPECT_EQ(hero->target.get(), near);
    tap("next_target");
    EXPECT_EQ(hero->target.get(), far);
    tap("next_target");
    EXPECT_EQ(hero->target.get(), near);

    // Two ranges are at work: at 200 px a target already chosen is kept, as that is within 272,
    // but it is too far for an attack to pick, as that is beyond 170.
    far->position.x = 400 + 200;
    hero->target = far;
    run(0.1);
    EXPECT_EQ(hero->target.get(), far);        // validation keeps it
    EXPECT_EQ(motor->acquire_target(), near);  // an attack takes the nearest within 170
    hero->target = far;
    // Freed only once a frame has run. After that the remaining enemies stand at 200 and 400 px,
    // so an attack finds none.
    near->queue_free();
    run(0.1);
    EXPECT_EQ(motor->acquire_target(), nullptr);
    // One pixel past the holding range; the next frames clear the target by themselves.
    far->position.x = 400 + 273;
    hero->target = far;
    run(0.1);
    EXPECT_EQ(hero->target.get(), nullptr);
}

TEST_F(HeroMotorTest, BlockedFlagsStopWhatTheyShould) {
    // This flag stops attacks alone: the held key never reaches the hook, while the potion tapped
    // meanwhile does.
    game().attack_blocked = true;
    press("attack");
    tap("potion");
    run(0.2);
    press("attack", false);
    EXPECT_EQ(attacks, 0);
    EXPECT_EQ(drinks, 1);

    game().attack_blocked = false;
    // 200 px would take over two seconds, so the hero is still on the way when input is blocked.
    // That flag cancels the walk and swallows the potion too.
    motor->walk_to({600, 400});
    run(0.2);
    game().input_blocked = true;
    run(0.1);
    const Vector2 stopped = hero->position;
    tap("potion");
    run(0.5);
    EXPECT_FALSE(motor->walking());
    EXPECT_EQ(hero->position, stopped);
    EXPECT_EQ(drinks, 1);
}

TEST_F(HeroMotorTest, SwitchClassCyclesThePlayableClassesAndWraps) {
    hero->set_class("tank");  // the last of the four base classes, no hidden one unlocked
    tap("switch_class");
    EXPECT_EQ(hero->class_id, "warrior");
    // The figure's weapon follows the class without a call to apply_look here.
    EXPECT_EQ(motor->figure()->weapon, std::string(hero->class_data->weapon));
    tap("switch_class");
    EXPECT_EQ(hero->class_id, "archer");
}

TEST_F(HeroMotorTest, DishRunsOutAndPlayTimeCountsOnlyWhileAlive) {
    std::vector<std::string> messages;
    game().message_posted.connect(popups_token, [&](const std::string& text) { messages.push_back(text); });
    // Half a second is left of the dish, so it ends midway through the run, and its end is
    // reported once, not in each later frame.
    hero->food = FoodState{"grilled", 0.5};
    run(1.0);
    EXPECT_FALSE(hero->food.has_value());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("đã hết"), std::string::npos);
    EXPECT_NEAR(hero->progress.stats.play_time.value_or(0.0), 1.0, 0.02);
}

TEST_F(HeroMotorTest, RegenerationWaitsThreeSecondsAfterCombat) {
    game().settings.auto_potion = false;  // the potion would heal it first
    hero->hp = 1.0;
    motor->mark_combat();
    // Compared exactly, so even the smallest healing within the 2.9 s would fail. The next half
    // second passes the three-second mark.
    run(2.9);
    EXPECT_DOUBLE_EQ(hero->hp, 1.0);
    run(0.5);
    EXPECT_GT(hero->hp, 1.0);
}

TEST_F(HeroMotorTest, WheelZoomStopsAtTheLimitAndIsSaved) {
    // More notches than the way from the usual zoom of 3 to the limit needs, so the surplus must
    // be ignored.
    for (int i = 0; i < 10; ++i) {
        tree.push_input(engine::InputEvent::mouse_button(engine::MouseButton::wheel_up, true));
        tree.push_input(engine::InputEvent::mouse_button(engine::MouseButton::wheel_up, false));
    }
    run(0.3);
    EXPECT_DOUBLE_EQ(game().settings.zoom, 4.0);
    EXPECT_FLOAT_EQ(motor->camera()->zoom.x, 4.0f);
    EXPECT_TRUE(std::filesystem::exists(data.path() / "settings.cfg"));
    EXPECT_DOUBLE_EQ(HeroMotor::zoom_level(), 4.0);
}

TEST_F(HeroMotorTest, MapBuildSetsCameraLimitsAndTheAmbientDrift) {
    EXPECT_TRUE(motor->camera()->is_current());
    EXPECT_FLOAT_EQ(motor->camera()->zoom.x, 3.0f);
    hero->set_camera_limits(0, 0, 832, 576);
    EXPECT_EQ(motor->camera()->limit_right, 832);
    EXPECT_EQ(motor->camera()->limit_bottom, 576);
    EXPECT_FALSE(motor->ambient()->emitting);
    hero->set_ambient(engine::Color(0.6f, 1.0f, 0.5f));
    EXPECT_TRUE(motor->ambient()->emitting);
    // No frame has run since set_ambient, so these particles cannot come from normal emission.
    EXPECT_GT(motor->ambient()->active_count(), 20);  // pre-run: the view is full at once
    EXPECT_EQ(motor->ambient()->color, engine::Color(0.6f, 1.0f, 0.5f));
    hero->set_ambient(std::nullopt);
    EXPECT_FALSE(motor->ambient()->emitting);
    EXPECT_FALSE(motor->ambient()->visible);
}

// A shake keeps the strongest request, throws the view at most that far and
// dies down at its fixed rate; a critical punch zooms in a little and back.
TEST_F(HeroMotorTest, ShakeDecaysAndTheCriticalPunchReturnsToTheZoom) {
    game().shake(4.0);
    // The weaker request neither replaces the running shake nor adds to it: 4 stays, not 2 or 6.
    game().shake(2.0);
    EXPECT_FLOAT_EQ(motor->shake_strength, 4.0f);
    run(1.0 / 60.0);
    const Vector2 thrown = motor->camera()->offset;
    EXPECT_LE(std::abs(thrown.x), 4.0f);
    EXPECT_LE(std::abs(thrown.y), 4.0f);
    EXPECT_GT(std::abs(thrown.x) + std::abs(thrown.y), 0.0f);
    EXPECT_NEAR(motor->shake_strength, 4.0f - HeroMotor::SHAKE_DECAY / 60.0f, 1e-4);
    run(0.5);
    // The strength stops at zero instead of going negative. One more frame is run before the
    // offset is expected back at the centre.
    EXPECT_FLOAT_EQ(motor->shake_strength, 0.0f);
    run(1.0 / 60.0);
    EXPECT_EQ(motor->camera()->offset, Vector2{});

    const float base = motor->camera()->zoom.x;
    motor->crit_punch();
    // Three frames in, the zoom stands at its peak, 3 % above the base. A quarter of a second
    // later it must equal the base again, so repeated punches do not add up.
    run(0.05);
    EXPECT_NEAR(motor->camera()->zoom.x, base * 1.03f, 1e-3);
    run(0.25);
    EXPECT_FLOAT_EQ(motor->camera()->zoom.x, base);
}

TEST_F(HeroMotorTest, WeaponSparkleFromPlusTen) {
    struct Case {
        int enhance;
        bool on;
        int amount;
    };
    // From +10 on the amount is 6 + 3 × (enhance - 10): 6 at +10, 12 at +12, 21 at +15. At +9
    // nothing is emitted and the amount stays at 6.
    for (const Case& c : {Case{9, false, 6}, Case{10, true, 6}, Case{12, true, 12}, Case{15, true, 21}}) {
        ItemRecord bow = ItemDB::generate(10, ItemSlot::weapon, "archer", 4);
        bow.enhance = c.enhance;
        // Written straight into the slot, so the look has to be refreshed by hand with apply_look.
        hero->inventory->equipped[static_cast<size_t>(ItemSlot::weapon)] = bow;
        motor->apply_look();
        EXPECT_EQ(motor->sparkle()->emitting, c.on) << c.enhance;
        EXPECT_EQ(motor->sparkle()->amount(), c.amount) << c.enhance;
    }
    EXPECT_EQ(motor->figure()->hat, "none");
    hero->inventory->equipped[static_cast<size_t>(ItemSlot::head)] =
        ItemDB::generate(10, ItemSlot::head, "archer");
    motor->apply_look();
    EXPECT_EQ(motor->figure()->hat, "hood");
    EXPECT_TRUE(motor->figure()->gear.count("weapon"));
}

TEST_F(HeroMotorTest, FigureHoldsTheChosenSchoolsWeapon) {
    struct Case {
        const char* cls;
        const char* school;  // empty: none chosen
        const char* weapon;
    } cases[] = {{"archer", "", "bow"},
                 {"archer", "shotgun", "shotgun"},
                 {"archer", "cannon", "cannon"},
                 {"archer", "frost", "bow"},
                 {"mage", "fire", "staff"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.cls) + "/" + c.school);
        // The hero is reused, so a school from the case before must go. The choice is stored per
        // class and set before set_class; a school such as frost keeps the class's usual weapon.
        hero->class_schools.clear();
        if (*c.school) hero->class_schools[c.cls] = c.school;
        hero->set_class(c.cls);
        motor->apply_look();
        EXPECT_EQ(motor->figure()->weapon, c.weapon);
    }
}

}  // namespace
}  // namespace lomavia
