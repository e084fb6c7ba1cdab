/*
 * Runs critters in a scene tree and checks where they try to go, how fast they walk and how their
 * sprites are set up. An is_open callback takes the place of the map, so a test decides which
 * cells are free and can note the ones asked about.
 */
#include "game/world/critter.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.hpp"
#include "engine/render/animated_sprite.hpp"

namespace lomavia {
namespace {

class CritterTest : public ::testing::Test {
  protected:
    Critter* add(std::string kind, std::function<bool(engine::Vector2i)> open) {
        auto c = std::make_unique<Critter>();
        c->kind = std::move(kind);
        // Home is where wandering is measured from, so it starts out equal to the position.
        c->position = c->home = {160.0f, 160.0f};
        c->is_open = std::move(open);
        return tree.root()->add_child(std::move(c));
    }
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0); ++i) tree.process_frame(1.0 / 60.0);
    }
    engine::SceneTree tree;
};

TEST_F(CritterTest, NeverAimsAtABlockedCell) {
    std::vector<engine::Vector2i> asked;
    Critter* c = add("cow", [&](engine::Vector2i cell) {
        asked.push_back(cell);
        return false;  // water and trees all round
    });
    run(20.0);
    EXPECT_GE(asked.size(), 3u);  // a new point after every wait of 1.5 to 5 s
    EXPECT_EQ(c->position, c->home);
    for (engine::Vector2i cell : asked) {
        EXPECT_GE(cell.x, 7);  // (160 +- 48) / 16, cut toward zero
        EXPECT_LE(cell.x, 13);
    }
}

TEST_F(CritterTest, WalksToOpenPointsAtItsSpeedAndStopsThere) {
    Critter* c = add("dog", [](engine::Vector2i) { return true; });
    engine::Vector2 last = c->position;
    float fastest = 0.0f;
    bool moved = false;
    for (int i = 0; i < 60 * 20; ++i) {
        tree.process_frame(1.0 / 60.0);
        // Distance per frame times 60 gives pixels per second. The maximum is taken because the
        // critter stands still while it waits.
        fastest = std::max(fastest, last.distance_to(c->position) * 60.0f);
        moved = moved || c->position != c->home;
        last = c->position;
        // Targets come from a square around home, whose corners lie √2 times WANDER away; 1.415 is
        // just above that.
        EXPECT_LE(c->position.distance_to(c->home), Critter::WANDER * 1.415f);
    }
    EXPECT_TRUE(moved);
    EXPECT_NEAR(fastest, 22.0f, 0.5f);
}

TEST_F(CritterTest, SheetsCutIntoFramesAndFlyersBob) {
    Critter* chicken = add("chicken", {});
    Critter* butterfly = add("butterfly", {});
    tree.process_frame(1.0 / 60.0);
    ASSERT_NE(chicken->sprite(), nullptr);
    EXPECT_EQ(chicken->sprite()->sprite_frames->get_frame_count("default"), 2);
    EXPECT_GT(butterfly->sprite()->sprite_frames->get_frame_count("default"), 1);
    EXPECT_FLOAT_EQ(butterfly->sprite()->scale.x, 0.7f);
    const float y0 = butterfly->sprite()->position.y;
    run(0.3);
    EXPECT_NE(butterfly->sprite()->position.y, y0);
    // An unknown kind falls back to the first sheet. Addresses are compared, so it must be that
    // very entry.
    EXPECT_EQ(&Critter::sheet("unicorn"), &Critter::SHEETS[0]);
}

}  // namespace
}  // namespace lomavia
