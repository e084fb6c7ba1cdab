/*
 * Checks what a chest holds, how opened chests are remembered for a day, and how a chest opens in
 * a running scene. The loot tests queue random draws in a scripted generator, so roll_loot can be
 * pinned at both ends of its ranges. The record test passes dates as text and needs no scene or
 * clock. The scene tests put a hero near a chest, step frames and collect the drops through a
 * handler. The generator, clock, drop handler and game service are global, so the fixtures clear
 * what they set when a test ends.
 */
#include "game/world/chest.hpp"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/fake_clock.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/scripted_rng.hpp"
#include "engine/render/sprite.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"

namespace lomavia {
namespace {

constexpr int64_t LOWEST = 0;
constexpr int64_t HIGHEST = INT64_MAX;  // clamped to the top of each range
// Just under 1, so the rarity draw lands on the last rarity that the chest allows.
constexpr double RARITY_TOP = 0.999999;

// Integer and float draws are queued apart: only the order within each kind has to match
// roll_loot, not how the two are mixed.
class ChestLootTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::set_global_rng(&rng); }
    // The generator is a member of the fixture, so the global pointer must not outlive it.
    void TearDown() override { engine::set_global_rng(nullptr); }
    engine::ScriptedRng rng{7};
};

TEST_F(ChestLootTest, SmallLevelOneChestAtItsExtremes) {
    // Lowest: 20 gold, 1 stone, a potion, an item of rarity 0.
    rng.push_i(LOWEST).push_i(LOWEST).push_f(0.0).push_f(0.0).push_f(0.0);
    // The integers are gold, then stones; the floats are the potion, the item's chance, then its
    // rarity.
    ChestLoot low = Chest::roll_loot(1, false, "archer");
    EXPECT_EQ(low.gold, 20);
    EXPECT_EQ(low.enhance_stones, 1);
    EXPECT_TRUE(low.health_potion);
    ASSERT_TRUE(low.item);
    EXPECT_EQ(low.item->rarity, 0);
    EXPECT_TRUE(low.gem.empty());
    EXPECT_EQ(low.soul_stones, 0);

    // Highest: 25 gold, 2 stones, an item of rarity 2 (a potion needs a draw below 0.5).
    rng.push_i(HIGHEST).push_i(HIGHEST).push_f(0.5).push_f(0.3499).push_f(RARITY_TOP);
    ChestLoot high = Chest::roll_loot(1, false, "archer");
    EXPECT_EQ(high.gold, 25);
    EXPECT_EQ(high.enhance_stones, 2);
    EXPECT_FALSE(high.health_potion);
    ASSERT_TRUE(high.item);
    EXPECT_EQ(high.item->rarity, 2);

    // The item needs a draw below 0.35: 0.3499 gave one above, while 0.35 gives none. No rarity is
    // queued, as there is no item to use it.
    rng.push_i(LOWEST).push_i(LOWEST).push_f(0.0).push_f(0.35);
    EXPECT_FALSE(Chest::roll_loot(1, false, "archer").item);
}

TEST_F(ChestLootTest, BigChestRangesAndCappedRarities) {
    // Gold runs from 60 to 65 times the level, so level 40 gives 2400 to 2600. Rarity moves up
    // with the level, but its lower end is 3 at both level 40 and level 100.
    struct Case {
        int level;
        int64_t gold_low, gold_high;
        int rarity_low, rarity_high;
    };
    for (const Case& c : {Case{40, 2400, 2600, 3, 6}, Case{100, 6000, 6500, 3, 7}, Case{1, 60, 65, 1, 4}}) {
        // randf: potion, the gem's two bonus draws, the rarity; randi: gold, stones, gem type, soul stones.
        rng.push_i(LOWEST).push_i(LOWEST).push_i(LOWEST).push_i(LOWEST);
        // Unlike the small chest, there is no draw for the item's chance: a big chest has to hold
        // an item in both runs.
        rng.push_f(0.0).push_f(0.9).push_f(0.9).push_f(0.0);
        ChestLoot low = Chest::roll_loot(c.level, true, "mage");
        rng.push_i(HIGHEST).push_i(HIGHEST).push_i(HIGHEST).push_i(HIGHEST);
        rng.push_f(0.9).push_f(0.9).push_f(0.9).push_f(RARITY_TOP);
        ChestLoot high = Chest::roll_loot(c.level, true, "mage");
        SCOPED_TRACE("level " + std::to_string(c.level));
        EXPECT_EQ(low.gold, c.gold_low);
        EXPECT_EQ(high.gold, c.gold_high);
        EXPECT_EQ(low.enhance_stones, 3);
        EXPECT_EQ(high.enhance_stones, 6);
        EXPECT_EQ(low.soul_stones, 2);
        EXPECT_EQ(high.soul_stones, 4);
        EXPECT_FALSE(low.gem.empty());
        ASSERT_TRUE(low.item && high.item);
        EXPECT_EQ(low.item->rarity, c.rarity_low);
        EXPECT_EQ(high.item->rarity, c.rarity_high);
    }
}

TEST(ChestRecord, ListsTodaysChestsAndStartsAfreshOnANewDate) {
    ProgressRecord progress;
    // A hero who has never opened a chest has no record yet, and that counts as not opened.
    EXPECT_FALSE(Chest::is_opened(progress, "meadow:4:5", "2026-12-30"));
    Chest::mark_opened(progress, "meadow:4:5", "2026-12-30");
    Chest::mark_opened(progress, "meadow:9:9", "2026-12-30");
    Chest::mark_opened(progress, "meadow:4:5", "2026-12-30");
    EXPECT_TRUE(Chest::is_opened(progress, "meadow:4:5", "2026-12-30"));
    // Three calls but two entries, because marking the same chest again on the same day adds
    // nothing.
    EXPECT_EQ(progress.chests->opened.size(), 2u);

    // After midnight yesterday's list counts for nothing, and the first
    // chest opened replaces the whole record.
    EXPECT_FALSE(Chest::is_opened(progress, "meadow:4:5", "2026-12-31"));
    Chest::mark_opened(progress, "meadow:9:9", "2026-12-31");
    EXPECT_EQ(progress.chests->date, "2026-12-31");
    EXPECT_EQ(progress.chests->opened, std::vector<std::string>{"meadow:9:9"});
}

// Opens up the inherited death flag, so a test can kill and revive the hero without going through
// damage.
class TestHero : public Player {
  public:
    void set_dead(bool dead) { dead_ = dead; }
};

// Holds one scene with a hero, an effects layer and a clock that moves only when told to. The drop
// handler stands in for real loot on the ground and records where it fell and how much gold it
// held.
class ChestScene : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::set_global_clock(&clock);
        fx = tree.root()->add_child(std::make_unique<engine::CanvasItem>("Fx"));
        game().fx_layer = fx;
        hero = tree.root()->add_child(std::make_unique<TestHero>());
        hero->position = {100.0f, 100.0f};
        game().player = hero;
        Chest::set_drop_handler([this](engine::Vector2 at, const ChestLoot& loot) {
            drops.push_back(at);
            gold += loot.gold;
        });
    }
    void TearDown() override {
        engine::set_global_clock(nullptr);
        // The handler captures this fixture, and the game service points at nodes of its tree.
        // Both live longer than the test, so they are cleared before the members are destroyed.
        Chest::set_drop_handler({});
        game().player = nullptr;
        game().fx_layer = nullptr;
    }
    Chest* add_chest(engine::Vector2 at, bool big = false) {
        auto c = std::make_unique<Chest>();
        // The same id each time, so a chest added later counts as the same chest coming back.
        c->chest_id = "meadow:1:1";
        c->big = big;
        c->level = 5;
        c->position = at;
        return tree.root()->add_child(std::move(c));
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) tree.process_frame(1.0 / 60.0);
    }

    engine::FakeClock clock{1767225600.0};  // local noon or so, far from midnight either way
    engine::SceneTree tree;
    engine::CanvasItem* fx = nullptr;
    TestHero* hero = nullptr;
    std::vector<engine::Vector2> drops;
    int64_t gold = 0;
};

TEST_F(ChestScene, OpensOnceWhenTheLivingHeroComesWithin14Px) {
    Chest* chest = add_chest({100.0f, 114.0f});  // exactly 14 px: not yet
    frames(3);
    EXPECT_FALSE(chest->opened);
    EXPECT_TRUE(chest->is_in_group("chests"));

    // Now 13 px away. The distance has to be below 14, not equal to it.
    hero->position.y = 101.0f;
    frames(3);
    EXPECT_TRUE(chest->opened);
    // Three frames passed within reach, but only the first may drop anything.
    ASSERT_EQ(drops.size(), 1u);
    EXPECT_EQ(drops[0], engine::Vector2(100.0f, 110.0f));  // 4 px above the chest
    // The least gold for a small chest of level 5: 20 × 5.
    EXPECT_GE(gold, 100);
    // The cast depends on the sprite being the chest's first child.
    auto* sprite = static_cast<engine::Sprite*>(chest->get_child(0));
    EXPECT_EQ(sprite->frame, 1);
    EXPECT_EQ(sprite->modulate, Chest::OPEN_TINT);
}

TEST_F(ChestScene, StaysOpenAfterAReloadTheSameDayAndClosesOnTheNext) {
    hero->position = {0.0f, 0.0f};
    Chest* first = add_chest({0.0f, 5.0f});
    frames(1);
    ASSERT_TRUE(first->opened);
    EXPECT_EQ(hero->progress.stats.chests, 1);
    EXPECT_EQ(hero->progress.season.xp, 5);
    // The record travels in the save; the same chest on a later visit today.
    const SaveRecord saved = hero->to_save();
    first->queue_free();
    auto reloaded = std::make_unique<TestHero>();
    // The save is applied before the new hero enters the tree, so the chest added later already
    // finds today's record.
    reloaded->apply_save(saved);
    reloaded->position = {0.0f, 0.0f};
    tree.root()->remove_child(hero);
    hero = tree.root()->add_child(std::move(reloaded));
    // The old hero has just left the tree, so the service is pointed at the new one before another
    // frame runs.
    game().player = hero;
    drops.clear();
    Chest* again = add_chest({0.0f, 5.0f});
    frames(2);
    EXPECT_TRUE(again->opened);
    EXPECT_TRUE(drops.empty());
    again->queue_free();

    clock.advance(24 * 3600.0);  // after local midnight
    Chest* tomorrow = add_chest({0.0f, 5.0f});
    // The record still carries yesterday's date at this point. It is replaced only when the chest
    // is opened, which is why the list at the end has a single entry.
    EXPECT_FALSE(Chest::is_opened(hero->progress, "meadow:1:1", Chest::today()));
    frames(1);
    EXPECT_TRUE(tomorrow->opened);
    EXPECT_EQ(drops.size(), 1u);
    EXPECT_EQ(hero->progress.chests->opened, std::vector<std::string>{"meadow:1:1"});
}

TEST_F(ChestScene, ADeadHeroOrAMissingMapOpensNothing) {
    hero->set_dead(true);
    Chest* chest = add_chest({100.0f, 105.0f});
    frames(3);
    // The hero stands 5 px away, so only being dead can keep the chest shut.
    EXPECT_FALSE(chest->opened);

    hero->set_dead(false);
    game().fx_layer = nullptr;  // no map: opened, but nothing is dropped
    frames(1);
    EXPECT_TRUE(chest->opened);
    EXPECT_TRUE(drops.empty());
}

}  // namespace
}  // namespace lomavia
