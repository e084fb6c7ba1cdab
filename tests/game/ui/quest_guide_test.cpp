// The quest arrow: the map a quest step leads to, the first map of the
// shortest portal route, and what the arrow points at from the hero (the
// giver, the nearest living quarry, the portal toward the goal) or that it
// points at nothing.
#include <gtest/gtest.h>

#include "game/actors/enemy.hpp"
#include "game/actors/npc.hpp"
#include "game/systems/quest_log.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/quest_guide.hpp"
#include "game/world/world_map.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// An enemy whose life the test decides.
class Quarry : public Enemy {
  public:
    // Read when the guide chooses a target, so a dead quarry can stay in the scene as a node and
    // must still be passed over.
    bool alive = true;
    bool is_alive() const override { return alive; }
};

// A neighbouring goal is itself the next map, as in village to meadow. A farther one gives the
// first map on the way: lair to desert_1 starts with meadow. Starting at the goal, or naming a map
// outside the route table, gives no next map.
TEST(QuestGuideRoute, NextMapIsTheFirstStepOfAShortestRouteInPortalOrder) {
    struct Case {
        const char* from;
        const char* goal;
        const char* next;
    };
    for (const Case& c : {Case{"village", "forest", "meadow"}, Case{"forest", "village", "meadow"},
                          Case{"village", "meadow", "meadow"}, Case{"lair", "desert_1", "meadow"},
                          Case{"astro_tower", "smithy", "village"}, Case{"desert_2", "snow_1", "snow_1"},
                          Case{"nowhere", "village", ""}, Case{"village", "nowhere", ""},
                          Case{"instance", "village", ""}, Case{"village", "village", ""}}) {
        EXPECT_EQ(QuestGuide::next_map(c.from, c.goal), c.next) << c.from << " -> " << c.goal;
    }
}

// An offered or ready step leads to its giver's map and an active one to the hunting ground: step
// 0 goes from village to meadow and back. The finished log stands at index STEPS, past the steps,
// and has no goal.
TEST(QuestGuideRoute, GoalMapFollowsTheStepState) {
    struct Case {
        int index;
        QuestState state;
        const char* goal;
    };
    // Step 0 hunts slimes for the elder; step 5 is the desert scout's.
    for (const Case& c :
         {Case{0, QuestState::available, "village"}, Case{0, QuestState::ready, "village"},
          Case{0, QuestState::active, "meadow"}, Case{5, QuestState::available, "desert_1"},
          Case{5, QuestState::active, "desert_1"}, Case{QuestDB::STEPS, QuestState::finished, ""}}) {
        QuestLog log;
        log.index = c.index;
        log.state = c.state;
        EXPECT_EQ(QuestGuide::goal_map(log), c.goal) << c.index << " " << QuestLog::state_name(c.state);
    }
}

class QuestGuideTest : public test::UiFixture {
  protected:
    void SetUp() override {
        test::UiFixture::SetUp();
        hero = add_player();
        hero->position = {400, 300};
        scene = hero->get_parent();
        auto made = std::make_unique<Hud>();
        // Set before the HUD joins the tree, so the hero is already known when the HUD puts the
        // guide on it.
        made->player = hero;
        hud = tree->root()->add_child(std::move(made));
        game->current_map = "village";
        step();
    }
    Npc* add_npc(const char* id, Vector2 at) { return scene->add_child(Npc::create(id, at)); }
    Quarry* add_enemy(const char* type, Vector2 at, bool alive = true) {
        auto e = std::make_unique<Quarry>();
        e->type_id = type;
        e->position = at;
        e->alive = alive;
        return scene->add_child(std::move(e));
    }
    // Past the next choice of target.
    void retarget() {
        // The guide chooses again about four times a second. At sixty steps a second, 15 steps
        // make 0.25 s, and the sixteenth covers the frame in which the choice falls.
        for (int i = 0; i < 16; ++i) step();
    }
    QuestGuide& guide() const { return *hud->guide; }

    test::FakePlayer* hero = nullptr;
    engine::Node* scene = nullptr;
    Hud* hud = nullptr;
};

TEST_F(QuestGuideTest, TheHudPutsTheArrowOnTheHeroAboveTheActors) {
    ASSERT_NE(hud->guide, nullptr);
    EXPECT_EQ(guide().get_parent(), hero);
    EXPECT_EQ(guide().z_index(), QuestGuide::DRAW_ORDER);
    EXPECT_EQ(guide().player.get(), hero);
}

TEST_F(QuestGuideTest, AnOfferedStepPointsAtTheElderInTheVillage) {
    // Added before the elder, so taking the first NPC found would fail the test.
    add_npc("merchant", {100, 100});
    add_npc("elder", {400, 200});
    retarget();
    ASSERT_TRUE(guide().target());
    EXPECT_EQ(*guide().target(), Vector2(400, 200));
    EXPECT_TRUE(guide().arrow_shown());
}

TEST_F(QuestGuideTest, FromAWildMapTheArrowPointsAtThePortalOfTheRouteHome) {
    WorldMap forest;
    forest.build("forest");
    // This and current_map are both needed: current_map is where the route search starts, and the
    // map object supplies the portal's cell.
    hud->set_map(&forest, true);
    game->current_map = "forest";
    retarget();
    const WorldMap::PortalRecord* west = forest.portal(forest.def.portals.front().id);
    ASSERT_NE(west, nullptr);
    ASSERT_EQ(west->def.to, "meadow");
    ASSERT_TRUE(guide().target());
    EXPECT_EQ(*guide().target(), WorldMap::cell_center(west->cell));
}

TEST_F(QuestGuideTest, OfTwoPortalsToTheNextMapTheFirstListedWins) {
    WorldMap map;
    map.def = MapDB::get_def("meadow");
    map.def.portals = {{.id = "a", .to = "village"}, {.id = "b", .to = "village"}};
    // The records lie in the other order; the table's order decides.
    map.portals = {{.id = "b", .cell = {10, 3}, .def = map.def.portals[1]},
                   {.id = "a", .cell = {2, 7}, .def = map.def.portals[0]}};
    hud->set_map(&map, true);
    game->current_map = "meadow";
    retarget();
    ASSERT_TRUE(guide().target());
    EXPECT_EQ(*guide().target(), WorldMap::cell_center({2, 7}));
}

TEST_F(QuestGuideTest, AHuntPointsAtTheNearestLivingQuarryOnceOneLives) {
    // Accepting moves the goal from the elder's village to the meadow, where the guide looks for
    // slimes instead of a person.
    hero->quests->accept();
    game->current_map = "meadow";
    add_enemy("slime", {430, 300}, false);
    add_enemy("wolf", {410, 300});
    retarget();
    EXPECT_FALSE(guide().target()) << "no living quarry";
    // Both new slimes are 200 px from the hero at (400, 300), so the expected (400, 500) also
    // fixes the tie: the one added first is kept. The blue one counts as a slime for this step.
    add_enemy("slime_blue", {400, 500});
    add_enemy("slime", {200, 300});
    retarget();
    ASSERT_TRUE(guide().target());
    EXPECT_EQ(*guide().target(), Vector2(400, 500));
}

TEST_F(QuestGuideTest, ATargetCloserThan40PxHidesTheArrow) {
    // 300 - 261 = 39 px is under the limit, which hides the arrow but keeps the target; 300 - 259
    // = 41 px further down shows it again.
    Npc* elder = add_npc("elder", {400, 261});
    retarget();
    ASSERT_TRUE(guide().target());
    EXPECT_FALSE(guide().arrow_shown());
    elder->position = {400, 259};
    retarget();
    EXPECT_TRUE(guide().arrow_shown());
}

TEST_F(QuestGuideTest, NoTargetInARunWithTheSettingOffOrOnceTheChainIsDone) {
    add_npc("elder", {400, 100});
    retarget();
    ASSERT_TRUE(guide().target());

    game->instance = scene->add_child(std::make_unique<engine::Node>("Run"));
    retarget();
    EXPECT_FALSE(guide().target()) << "instance run";
    // The node goes away later, not during this call. The test does not reset game->instance, yet
    // the guide must take the run as over once the node is freed.
    game->instance.get()->queue_free();
    retarget();
    ASSERT_TRUE(guide().target());

    game->settings.quest_guide = false;
    retarget();
    EXPECT_FALSE(guide().target()) << "setting off";
    game->settings.quest_guide = true;
    for (int i = 0; i < 16; ++i) step();
    EXPECT_TRUE(guide().target()) << "back within a quarter second and a frame";

    hero->quests->index = QuestDB::STEPS;
    hero->quests->state = QuestState::finished;
    retarget();
    EXPECT_FALSE(guide().target()) << "finished chain";
}

TEST_F(QuestGuideTest, NoTargetWithoutAMapOrARoute) {
    // No set_map() has been called, so although a route from the forest exists, there is no portal
    // list to find a position in.
    game->current_map = "forest";
    retarget();
    EXPECT_FALSE(guide().target()) << "no current map";
    WorldMap forest;
    forest.build("forest");
    hud->set_map(&forest, true);
    game->current_map = "instance";
    retarget();
    EXPECT_FALSE(guide().target()) << "a map outside the table has no route";
}

}  // namespace
}  // namespace lomavia
