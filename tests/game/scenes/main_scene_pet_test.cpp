// The hero's pet in a running game: a save with a followed pet brings it on
// the first map beside the hero, and it arrives beside the hero on the next.
#include <gtest/gtest.h>

#include "game/actors/pet.hpp"
#include "game/actors/player.hpp"
#include "game/scenes/main_scene.hpp"
#include "game/world/world_map.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

class MainScenePetTest : public test::GameFixture {
  protected:
    MainScene* scene = nullptr;

    void open_scene() {
        MainSceneParts p;
        // Plain stand-ins keep the maps empty: only the hero and its pet act.
        p.npc = [](const std::string&, engine::Vector2) { return std::make_unique<engine::Node>("Npc"); };
        p.enemy = [](const std::string&, engine::Vector2, int, double, bool) {
            return std::make_unique<engine::Node>("Enemy");
        };
        auto s = std::make_unique<MainScene>(std::move(p));
        scene = s.get();
        tree->root()->add_child(std::move(s));
    }
};

TEST_F(MainScenePetTest, SavedFollowedPetWalksBesideTheHeroFromMapToMap) {
    start(true);
    SaveRecord record = SaveRecord::object();
    record["class_id"] = "archer";
    record["map"] = "village";
    record["companions"] = {{"pets", {{"fox", {{"level", 22}, {"exp", 5}}}}}, {"active_pet", "fox"}};
    game->slots().write(game->slot_path(1), record);
    open_scene();
    Player* hero = scene->player();
    ASSERT_NE(hero, nullptr);
    Pet* pet = hero->pet();
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->pet_id, "fox");
    EXPECT_EQ(pet->level(), 22);
    frames(2);
    EXPECT_LT(pet->get_global_position().distance_to(hero->get_global_position()), Pet::LEASH);
    EXPECT_EQ(pet->stage(), 1);

    game->change_map("meadow", "");
    frames(60);
    ASSERT_EQ(game->current_map, "meadow");
    EXPECT_EQ(hero->pet(), pet) << "it moves with the hero";
    EXPECT_LT(pet->get_global_position().distance_to(hero->get_global_position()), 20.0f);
}

}  // namespace
}  // namespace lomavia
