// Pickups on an effects layer with a real hero: the gold split, the toss
// and bounce, the pull and touch, what each kind gives, the loot filter,
// the full bag (with the daily loot task) and the announcement of rare items.
#include "game/actors/pickup.hpp"

#include <gtest/gtest.h>

#include "game/data/item_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/daily_state.hpp"
#include "game/systems/inventory.hpp"
#include "game/world/chest.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// Coins are equal integer shares, and the last one also takes the remainder: 13 gives 6 and 7, and
// 1000 gives five of 166 plus one of 170. Eleven stays whole, so tests that want a single coin
// stay below 12.
TEST(PickupSplit, GoldOfTwelveOrMoreSplitsIntoCoinsThatAddUp) {
    struct Case {
        int64_t amount;
        std::vector<int64_t> coins;
    } cases[] = {
        {11, {11}},
        {12, {6, 6}},
        {13, {6, 7}},
        {45, {15, 15, 15}},
        {100, {25, 25, 25, 25}},
        {1000, {166, 166, 166, 166, 166, 170}},
    };
    for (const Case& c : cases) EXPECT_EQ(Pickup::split_gold(c.amount), c.coins) << c.amount;
}

// Gives the tests a started game with a hero beside the origin and an effects layer whose children
// are the pickups under test. Popup texts and announced items are recorded through the game's
// signals, so a test can check what the player was told as well as what was gained.
class PickupTest : public test::GameFixture {
  protected:
    engine::CanvasItem* fx = nullptr;
    test::FakePlayer* hero = nullptr;
    std::vector<std::string> popups;
    std::vector<ItemRecord> announced;

    void SetUp() override {
        test::GameFixture::SetUp();
        start(true);
        hero = add_player();
        hero->position = {0.0f, 4.0f};  // the pickup point is 4 px above the feet: (0, 0)
        fx = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Fx"));
        game->fx_layer = fx;
        game->popup_requested.connect(
            [this](Vector2, const std::string& text, engine::Color, bool) { popups.push_back(text); });
        game->loot_announced.connect([this](const ItemRecord& item) { announced.push_back(item); });
    }

    // A pickup lying still at a point (no toss).
    Pickup* lay(Vector2 at, std::string_view kind, int64_t amount, PickupPayload payload = {}) {
        // The effects layer owns the pickup. The returned pointer must not be used once the pickup
        // has been collected or has expired.
        Pickup* p = Pickup::_spawn(at, kind, amount, std::move(payload));
        // With no ground or vertical speed it stays where it was put, so a later change of
        // position can only come from the pull.
        p->set_toss({}, 0.0);
        return p;
    }

    static ItemRecord item_of(int rarity) {
        ItemRecord item = ItemDB::generate(10, ItemSlot::ring, "warrior", rarity);
        return item;
    }

    int count() const { return fx->get_child_count(); }
};

// A missing layer must make both drop calls do nothing, instead of reaching through a null
// pointer.
TEST_F(PickupTest, NothingIsMadeWithoutAnEffectsLayer) {
    game->fx_layer = nullptr;
    Pickup::drop({0, 0}, "gold", 100);
    Pickup::drop_item({0, 0}, item_of(1));
    EXPECT_EQ(count(), 0);
}

TEST_F(PickupTest, DroppedPickupsAreTossedAndSettle) {
    Pickup::drop({50, 50}, "gold", 45);
    ASSERT_EQ(count(), 3);
    for (engine::Node* n : fx->get_children()) {
        auto* p = static_cast<Pickup*>(n);
        // The toss is random, so ranges are checked: 25 to 60 along the ground and 70 to 120
        // upwards. The small slack covers rounding in the float length.
        const float speed = p->ground_velocity().length();
        EXPECT_GE(speed, 25.0f - 1e-3f);
        EXPECT_LE(speed, 60.0f + 1e-3f);
        EXPECT_GE(p->vertical_speed(), 70.0);
        EXPECT_LE(p->vertical_speed(), 120.0);
    }
}

TEST_F(PickupTest, BounceReturnsAThirdOfTheSpeedThenStops) {
    // A dead hero collects nothing, which leaves the pickup at his feet free to bounce for the
    // full two seconds.
    hero->set_dead(true);
    Pickup* p = Pickup::_spawn({0, 0}, "egg", 1);
    p->set_toss({}, 100.0);
    double peak_after_bounce = 0.0;
    bool bounced = false;
    for (int i = 0; i < 120; ++i) {
        const double before = p->vertical_speed();
        frames(1);
        // Falling before the frame and rising after it marks a bounce. A later bounce would
        // overwrite the stored speed with a smaller one and fail the check below, so this also
        // proves there is just one.
        if (before < 0.0 && p->vertical_speed() > 0.0) {
            bounced = true;
            peak_after_bounce = p->vertical_speed();
        }
    }
    ASSERT_TRUE(bounced);
    // A throw at 100 lands at about 100 and leaves at 0.35 of that. The tolerance of 3 allows for
    // landing between two frames.
    EXPECT_NEAR(peak_after_bounce, 35.0, 3.0);
    EXPECT_EQ(p->vertical_speed(), 0.0);
    EXPECT_EQ(p->height(), 0.0);
}

TEST_F(PickupTest, CollectedOnlyByTheLivingHeroAfterItsFirstMoment) {
    Pickup::drop({0, 0}, "potion_hp", 2);
    Pickup* p = static_cast<Pickup*>(fx->get_child(0));
    // Stopping the toss keeps the potion within reach, so that age and the hero's state alone
    // decide when it is taken.
    p->set_toss({}, 0.0);
    const int64_t before = hero->hp_potions;
    frames(20);  // 0.33 s: not yet
    EXPECT_EQ(count(), 1);
    hero->set_dead(true);
    // By now 40 frames have passed, and other tests here see a pickup taken within 30. Its age no
    // longer holds it back, only the hero's death does.
    frames(20);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(hero->hp_potions, before);
    hero->set_dead(false);
    // Waiting does not start again when the hero revives: two frames are enough.
    frames(2);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(hero->hp_potions, before + 2);
    EXPECT_EQ(popups.back(), "+2 Bình máu");
}

TEST_F(PickupTest, NearPickupsArePulledToTheHero) {
    // The two distances lie on either side of the pull radius: 30 px is drawn in, 60 px is not.
    Pickup* near = lay({30, 0}, "enhance_stone", 3);
    Pickup* far = lay({60, 0}, "enhance_stone", 1);
    frames(25);
    EXPECT_LT(near->position.x, 30.0f);
    // Exact equality is right here, because a pickup out of range must not have its position
    // touched at all.
    EXPECT_FLOAT_EQ(far->position.x, 60.0f);
    frames(30);
    // The near stone has arrived and the far one is the child that remains.
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(hero->materials.enhance_stone, 3);
}

TEST_F(PickupTest, EachKindGivesItsContents) {
    // Stones and eggs start from zero so that the totals below can be absolute. Gold and mana
    // potions are compared with the values read beforehand.
    hero->companions->soul_stones = 0;
    hero->companions->eggs = 0;
    const int64_t gold = hero->gold;
    lay({0, 0}, "gold", 40);
    lay({0, 0}, "soul_stone", 4);
    lay({0, 0}, "refine_stone", 2);
    lay({0, 0}, "star_crystal", 1);
    lay({0, 0}, "gem", 1, {.gem = "sapphire_2"});
    lay({0, 0}, "gem", 1);  // no id: a ruby of tier 1
    lay({0, 0}, "egg", 1);
    lay({0, 0}, "potion_mp", 3);
    lay({0, 0}, "tome", 1);  // no school: ice
    // Reading this after the pickups are laid is still in time, since nothing is collected until
    // frames run.
    const int64_t mp = hero->mp_potions;
    frames(30);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(hero->gold - gold, 40);
    EXPECT_EQ(hero->progress.stats.gold_earned, 40);
    EXPECT_EQ(hero->companions->soul_stones, 4);
    EXPECT_EQ(hero->materials.refine_stone, 2);
    EXPECT_EQ(hero->materials.star_crystal, 1);
    EXPECT_EQ(HeroMaterials::count_in(hero->materials.gems, "sapphire_2"), 1);
    EXPECT_EQ(HeroMaterials::count_in(hero->materials.gems, "ruby_1"), 1);
    EXPECT_EQ(hero->companions->eggs, 1);
    EXPECT_EQ(hero->mp_potions - mp, 3);
    // The tomes are optional and must be present before the next line dereferences them.
    ASSERT_TRUE(hero->materials.tomes);
    EXPECT_EQ(HeroMaterials::count_in(*hero->materials.tomes, "ice"), 1);
    EXPECT_NE(std::find(popups.begin(), popups.end(), "+40 vàng"), popups.end());
}

// Coins, the main source of gold, used to skip the hero's gold path and so
// never advanced the daily task "Kiếm %d vàng".
TEST_F(PickupTest, CoinsAdvanceTheDailyGoldTask) {
    hero->daily->date = DailyState::today();
    hero->daily->tasks = {DailyTask{.kind = "gold", .target = 1000}};
    lay({0, 0}, "gold", 40);
    frames(30);
    EXPECT_EQ(hero->daily->tasks[0].progress, 40);
    EXPECT_EQ(hero->progress.stats.gold_earned, 40);
}

TEST_F(PickupTest, GoldTakesTheGuildMultiplierWhenCollectedNotWhenDropped) {
    hero->companions->guild = GuildRecord{.name = "Phong Vân Các", .buffs = {0, 0, 0, 2}};  // gold +10 %
    // Eleven is below the splitting limit, so the drop is one coin and child 0 holds the whole
    // amount.
    Pickup::drop({0, 0}, "gold", 11);
    auto* coin = static_cast<Pickup*>(fx->get_child(0));
    // The coin keeps the plain amount. The multiplier is applied on collection: 11 × 1.1 = 12.1,
    // paid and shown as 12.
    EXPECT_EQ(coin->amount, 11);
    coin->set_toss({}, 0.0);
    const int64_t before = hero->gold;
    frames(30);
    EXPECT_EQ(hero->gold - before, 12);  // round(12.1)
    EXPECT_EQ(popups.back(), "+12 vàng");
}

TEST_F(PickupTest, ChestLootBecomesPickups) {
    ChestLoot loot{.gold = 30,
                   .enhance_stones = 2,
                   .health_potion = true,
                   .gem = "topaz_3",
                   .soul_stones = 5,
                   .item = item_of(2)};
    // The 30 gold splits into two coins, so six kinds of loot become seven pickups and the gem
    // sits at index 4.
    Pickup::drop_chest_loot({0, 0}, loot);
    std::vector<std::string> kinds;
    for (engine::Node* n : fx->get_children()) kinds.push_back(static_cast<Pickup*>(n)->kind);
    EXPECT_EQ(kinds, (std::vector<std::string>{"gold", "gold", "enhance_stone", "potion_hp", "gem",
                                               "soul_stone", "item"}));
    EXPECT_EQ(static_cast<Pickup*>(fx->get_child(4))->payload.gem, "topaz_3");
}

TEST_F(PickupTest, LootFilterLeavesLowItemsButNotGold) {
    game->settings.loot_min_rarity = 2;
    // This item lies 20 px away, well inside the pull range, so only the filter can keep it still.
    // The gold at the same point shows that the pull does work there.
    Pickup* low = lay({20, 0}, "item", 1, {.item = item_of(1)});
    lay({20, 0}, "gold", 5);
    // A rarity equal to the minimum passes the filter.
    lay({0, 0}, "item", 1, {.item = item_of(2)});
    frames(60);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(fx->get_child(0), low);
    EXPECT_FLOAT_EQ(low->position.x, 20.0f);  // never pulled
    EXPECT_TRUE(low->filtered());
    EXPECT_EQ(hero->inventory->items.size(), 1u);
    low->position = {0, 0};
    frames(5);
    EXPECT_EQ(count(), 1);  // not taken even on the hero's feet
}

TEST_F(PickupTest, RareItemsAnnounceThemselvesOnce) {
    lay({0, 0}, "item", 1, {.item = item_of(3)});
    lay({0, 0}, "item", 1, {.item = item_of(5)});
    frames(30);
    // Rarity 3 goes into the bag silently, while rarity 5 is also announced, and once.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].rarity, 5);
    EXPECT_EQ(hero->inventory->items.size(), 2u);
}

TEST_F(PickupTest, FullBagKeepsTheItemAndWarnsOnceAndTheLootTaskWaits) {
    hero->daily->date = DailyState::today();
    hero->daily->tasks = {{.kind = "loot", .target = 8}};
    while (!hero->inventory->is_full()) hero->inventory->add(item_of(0));
    lay({0, 0}, "item", 1, {.item = item_of(1)});
    // The item lies at the hero for many frames after it becomes collectable, yet the warning must
    // appear a single time.
    frames(60);
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "Túi đồ đầy!"), 1);
    EXPECT_EQ(hero->daily->tasks[0].progress, 0);  // only an item in the bag counts
    // Freeing one place is enough. The waiting pickup is taken within two frames, and the loot
    // task advances at that moment.
    hero->inventory->items.pop_back();
    frames(2);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(hero->daily->tasks[0].progress, 1);
}

TEST_F(PickupTest, ExpiresAfterItsLifetime) {
    // With the hero dead, age is the one thing left that can remove the coin.
    hero->set_dead(true);
    lay({0, 0}, "gold", 3);
    // The two checks fall five frames before and five frames after the end of the lifetime, which
    // leaves room for rounding in the summed frame times.
    frames(static_cast<int>(Pickup::LIFETIME * 60) - 5);
    EXPECT_EQ(count(), 1);
    frames(10);
    EXPECT_EQ(count(), 0);
}

}  // namespace
}  // namespace lomavia
