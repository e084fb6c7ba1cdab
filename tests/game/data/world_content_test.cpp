// Fishing, mounts, NPCs, the quest chain and class advancement.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/scripted_rng.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/fishing_db.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/mount_db.hpp"
#include "game/data/npc_db.hpp"
#include "game/data/quest_db.hpp"
#include "game/data/stat_block.hpp"
#include "tests/game/data/fake_ledger.hpp"

namespace lomavia {
namespace {

// The cases sit on both sides of every border between two fish. Carp takes 0 to 54, gold 55 to 79,
// squid 80 to 89, dragon 90 to 92 and junk 93 to 99, which makes the weights 55, 25, 10, 3 and 7.
TEST(FishingDB, CatchDrawsWalkTheOdds) {
    struct Case {
        int64_t draw;
        std::string_view fish;
    };
    const Case cases[] = {{0, "carp"},   {54, "carp"},   {55, "gold"},   {79, "gold"}, {80, "squid"},
                          {89, "squid"}, {90, "dragon"}, {92, "dragon"}, {93, "junk"}, {99, "junk"}};
    for (const auto& c : cases) {
        engine::ScriptedRng rng;
        rng.push_i(c.draw);
        EXPECT_EQ(FishingDB::roll_fish(rng), c.fish) << c.draw;
    }
    int total = 0;
    for (const auto& f : FishingDB::FISH) total += f.weight;
    // The draws above run from 0 to 99, so the weights have to fill exactly 100 for the borders to
    // hold.
    EXPECT_EQ(total, 100);
}

TEST(FishingDB, RecipesAndWhatTheBagCovers) {
    EXPECT_EQ(FishingDB::needs_text("feast"), "1 Cá Rồng + 1 Cá Vàng + 2 Cá Chép");
    EXPECT_EQ(FishingDB::needs_text("grilled"), "2 Cá Chép");
    EXPECT_EQ(FishingDB::needs_text("squid"), "1 Mực Đầm + 1 Cá Chép");

    test::FakeLedger hero;
    for (const auto& d : FishingDB::DISHES) EXPECT_FALSE(FishingDB::can_cook(hero, d.id)) << d.id;
    // Two carp cover the grilled dish alone; the squid dish also needs a squid, so owning part of
    // a recipe is not enough.
    hero.fish = {{"carp", 2}};
    for (const auto& d : FishingDB::DISHES)
        EXPECT_EQ(FishingDB::can_cook(hero, d.id), d.id == "grilled") << d.id;
    // Exactly what the feast asks for, with nothing to spare, so taking one carp away below must
    // make it impossible again.
    hero.fish = {{"carp", 2}, {"gold", 1}, {"dragon", 1}};
    EXPECT_TRUE(FishingDB::can_cook(hero, "feast"));
    hero.fish["carp"] = 1;
    EXPECT_FALSE(FishingDB::can_cook(hero, "feast"));
    // An unknown dish has no needs to fail on, yet it must still count as one that cannot be
    // cooked.
    EXPECT_FALSE(FishingDB::can_cook(hero, "no_such_dish"));

    const DishRecord* feast = FishingDB::dish("feast");
    // Stops the test here when the dish is missing, because the next lines read through the
    // pointer.
    ASSERT_NE(feast, nullptr);
    EXPECT_EQ(feast->minutes, 10);
    EXPECT_EQ(feast->bonus, (BonusDict{{"atk_pct", 20.0}, {"max_hp_pct", 10.0}, {"crit_damage", 25.0}}));
}

TEST(MountDB, FramesAreTheTwoHalvesOfThePicture) {
    EXPECT_EQ(MountDB::frame_rects(64, 32)[0], (FrameRect{0, 0, 32, 32}));
    EXPECT_EQ(MountDB::frame_rects(64, 32)[1], (FrameRect{32, 0, 32, 32}));
    // An odd width is halved downwards: 63 / 2 = 31, so the second frame starts at 31, is 31 wide,
    // and the last column belongs to neither frame.
    EXPECT_EQ(MountDB::frame_rects(63, 20)[1], (FrameRect{31, 0, 31, 20}));
    EXPECT_EQ(MountDB::picture_path("lion_red"), "assets/ninja_adventure/actors/mount_lion_red.png");
    EXPECT_EQ(MountDB::picture_path("unicorn"), "");
    // Sizes must match before the loop, which uses one index for both tables; ORDER has to list
    // the ids in the same order as the rows of DATA.
    ASSERT_EQ(MountDB::ORDER.size(), MountDB::DATA.size());
    for (size_t i = 0; i < MountDB::ORDER.size(); ++i) EXPECT_EQ(MountDB::ORDER[i], MountDB::DATA[i].id);
    EXPECT_EQ(MountDB::get("lion_white")->price, 200000);
}

TEST(NpcDB, LookupsFallBackToTheVillageChild) {
    // The fallback is the child's own record, so its id reads villager_a and not the id that was
    // asked for.
    const NpcRecord& unknown = NpcDB::get_data("nobody");
    EXPECT_EQ(unknown.id, "villager_a");
    EXPECT_EQ(unknown.name, "Bé Na");
    EXPECT_EQ(unknown.role, "talk");
    EXPECT_TRUE(unknown.wander);
    // Comparing addresses shows that a lookup hands out the same record each time, so references
    // to it agree with one another.
    EXPECT_EQ(&NpcDB::get_data("camp_merchant"), &NpcDB::get_data("camp_merchant"));
    EXPECT_EQ(NpcDB::get_data("elder").where, "Làng Khởi Đầu");
    EXPECT_EQ(NpcDB::get_data("merchant").where, "");
}

TEST(NpcDB, RowsHoldTheCountedLinesAndEveryRoleBarks) {
    // Lists only the rows that differ; an id not found here must have exactly one line. A new row
    // with more lines needs an entry.
    const std::map<std::string_view, size_t> line_counts = {
        {"smith", 3}, {"astrologer", 2}, {"villager_a", 3}, {"villager_b", 3}};
    std::set<std::string_view> ids;
    int wanderers = 0, givers_with_place = 0;
    for (const auto& n : NpcDB::DATA) {
        ids.insert(n.id);
        auto it = line_counts.find(n.id);
        EXPECT_EQ(n.lines.size(), it == line_counts.end() ? 1u : it->second) << n.id;
        EXPECT_EQ(NpcDB::pool_for_role(n.role), n.role) << n.id;  // every role has a pool of its own
        wanderers += n.wander;
        givers_with_place += !n.where.empty();
        // Holds in both directions: a quest giver must name its place, and any other role must
        // leave it empty.
        EXPECT_EQ(n.role == "quest", !n.where.empty()) << n.id;
    }
    EXPECT_EQ(ids.size(), 15u);
    EXPECT_EQ(wanderers, 2);
    EXPECT_EQ(givers_with_place, 5);
    // A role without a pool of its own gets the talk pool, so it still has something to say.
    EXPECT_EQ(NpcDB::pool_for_role("juggler"), "talk");

    const std::map<std::string_view, size_t> bark_counts = {
        {"quest", 3},      {"shop_potion", 3}, {"shop_gear", 3}, {"challenge", 3},
        {"astrologer", 4}, {"guild", 2},       {"pet_shop", 3},  {"travel", 2},
        {"tailor", 3},     {"talk", 5},        {"night", 3}};
    for (const auto& [pool, count] : bark_counts) EXPECT_EQ(NpcDB::barks(pool).size(), count) << pool;
}

// Counting works only while the night lines differ from those of shop_gear, since a bark is
// recognised by its text. With 4000 draws at one half the standard deviation is about 0.008, so
// the tolerance of 0.04 is about five of them, and the fixed seed makes the result repeat.
TEST(NpcDB, NightBarksComeAboutEverySecondTime) {
    engine::Rng rng(42);
    int night = 0;
    const int n = 4000;
    const auto night_lines = NpcDB::barks("night");
    for (int i = 0; i < n; ++i) {
        std::string_view bark = NpcDB::choose_bark("shop_gear", 22.0, rng);
        night += std::find(night_lines.begin(), night_lines.end(), bark) != night_lines.end();
    }
    EXPECT_NEAR(night / static_cast<double>(n), 0.5, 0.04);
    // These hours count as day, including 5.0 and 19.99 close to its ends, so the bark must come
    // from the role's own pool.
    for (double hour : {5.0, 12.0, 19.99}) {
        std::string_view bark = NpcDB::choose_bark("guild", hour, rng);
        const auto guild = NpcDB::barks("guild");
        EXPECT_NE(std::find(guild.begin(), guild.end(), bark), guild.end()) << hour;
    }
}

TEST(QuestDB, ChainShapeGiversAndRewards) {
    // Has to stop the test on failure, because the loop and the lines after it index the chain up
    // to 24.
    ASSERT_EQ(QuestDB::CHAIN.size(), 25u);
    const std::array<std::string_view, 5> givers = {"elder", "desert_scout", "snow_hermit", "swamp_shaman",
                                                    "abyss_general"};
    int mana_steps = 0;
    for (int i = 0; i < QuestDB::STEPS; ++i) {
        const QuestStep& s = QuestDB::CHAIN[static_cast<size_t>(i)];
        // Five steps belong to each giver, so i / 5 picks the chapter: step index 7 gives 1, the
        // desert_scout. The first five leave their giver field empty, and giver() must supply the
        // elder for them.
        EXPECT_EQ(QuestDB::giver(s), givers[static_cast<size_t>(i / 5)]) << i;
        EXPECT_EQ(s.giver.empty(), i < 5) << i;
        const bool boss = s.targets.front().starts_with("boss_");
        // Boss steps and single-kill steps are the same set; a boss step asking for two, or a
        // common enemy asked for once, would fail here.
        EXPECT_EQ(boss, s.count == 1) << i;
        if (!boss) {
            EXPECT_GE(s.count, 6) << i;
            EXPECT_LE(s.count, 18) << i;
        }
        EXPECT_FALSE(s.text.empty());
        EXPECT_FALSE(s.done_text.empty());
        mana_steps += s.reward.mp_potions > 0;
    }
    EXPECT_EQ(mana_steps, 1);
    // Together with the count of one above, this makes the fourth step the only one that gives
    // mana potions.
    EXPECT_EQ(QuestDB::CHAIN[3].reward.mp_potions, 5);
    // The last steps of chapters 1-4 point on; the first chapter's after a blank line.
    EXPECT_NE(QuestDB::CHAIN[4].done_text.find("\n\n"), std::string_view::npos);
    EXPECT_NE(QuestDB::CHAIN[24].done_text.find("Lomavia"), std::string_view::npos);
    EXPECT_EQ(QuestDB::CHAIN[24].targets, std::vector<std::string_view>{"boss_demon"});
    // The valid indexes are 0 to 24; one past either end gives a null pointer rather than the
    // nearest step.
    EXPECT_EQ(QuestDB::step(25), nullptr);
    EXPECT_EQ(QuestDB::step(-1), nullptr);
}

TEST(QuestDB, TwoTypeStepsCountEitherAndRewardsMatchTheTable) {
    // A step with two targets keeps one shared count, so any mix of the two enemies adds up to the
    // 15.
    const QuestStep& spiders = QuestDB::CHAIN[7];
    EXPECT_TRUE(spiders.counts("sand_spider"));
    EXPECT_TRUE(spiders.counts("rock_mole"));
    EXPECT_FALSE(spiders.counts("desert_snake"));
    EXPECT_EQ(spiders.count, 15);
    EXPECT_EQ(spiders.target_name, "Nhện Cát / Chuột Chũi");

    struct Case {
        int step;
        int64_t exp, gold, hp, souls;
        std::optional<ItemSlot> slot;
        int rarity;
    };
    const Case cases[] = {
        {1, 60, 40, 3, 0, std::nullopt, 1},          {2, 160, 80, 0, 0, ItemSlot::weapon, 1},
        {5, 1800, 800, 0, 0, ItemSlot::ring, 3},     {9, 3671, 1000, 0, 9, ItemSlot::weapon, 4},
        {15, 8203, 1680, 0, 12, ItemSlot::head, 6},  {23, 8264, 990, 7, 0, std::nullopt, 1},
        {25, 18915, 2880, 0, 17, ItemSlot::ring, 8},
    };
    for (const auto& c : cases) {
        // Steps in the table are numbered from 1, while CHAIN starts at 0. Rewards without an item
        // keep no slot and a rarity of 1, as steps 1 and 23 show.
        const QuestReward& r = QuestDB::CHAIN[static_cast<size_t>(c.step - 1)].reward;
        EXPECT_EQ(r.exp, c.exp) << c.step;
        EXPECT_EQ(r.gold, c.gold) << c.step;
        EXPECT_EQ(r.hp_potions, c.hp) << c.step;
        EXPECT_EQ(r.soul_stones, c.souls) << c.step;
        EXPECT_EQ(r.item_slot, c.slot) << c.step;
        EXPECT_EQ(r.item_rarity, c.rarity) << c.step;
    }
}

// Stages outside 0 to 10 take the nearest end, so -1 reads as 0 and 12 as 10. An unknown class
// still gets a title from the table instead of an empty text.
TEST(ClassAdvancement, TitlesClampAndFallBack) {
    EXPECT_EQ(ClassAdvancement::title("warrior", 0), "Chiến Binh");
    EXPECT_EQ(ClassAdvancement::title("warrior", 10), "Thiên Kiếm Chí Tôn");
    EXPECT_EQ(ClassAdvancement::title("warrior", -1), "Chiến Binh");
    EXPECT_EQ(ClassAdvancement::title("warrior", 12), "Thiên Kiếm Chí Tôn");
    EXPECT_EQ(ClassAdvancement::title("bard", 3), "Phong Xạ Thủ");
    // Stage 0 is the class's own name.
    for (const auto& row : ClassAdvancement::TITLES)
        EXPECT_EQ(row.titles[0], HeroClasses::get_data(row.class_id).name) << row.class_id;
}

TEST(ClassAdvancement, CapsRequirementsBonusAndCapes) {
    // The two ends fit 30 * (stage + 1), so each stage is worth 30 more levels.
    EXPECT_EQ(ClassAdvancement::level_cap(0), 30);
    EXPECT_EQ(ClassAdvancement::level_cap(10), 330);
    EXPECT_EQ(ClassAdvancement::advance_requirements(1),
              (CostDict{.gold = 1000, .level = 30, .trial_floor = 5}));
    EXPECT_EQ(ClassAdvancement::advance_requirements(10),
              (CostDict{.gold = 100000, .level = 300, .trial_floor = 50}));
    // A hero standing at the cap of one stage must already meet the level for the next, or it
    // could neither level nor advance. Stage 10 asks for level 300, the cap of stage 9.
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(ClassAdvancement::advance_requirements(n).level, ClassAdvancement::level_cap(n - 1));

    StatBlock block;
    block[Stat::atk] = 100.0;
    block[Stat::def] = 10.0;
    block[Stat::crit_chance] = 5.0;
    block[Stat::crit_damage] = 150.0;
    StatBlock staged = block;
    ClassAdvancement::apply_stage_bonus(staged, 4);
    // Four stages at 15% add up to a factor of 1 + 4 * 0.15 = 1.6, where compounding would give
    // about 174.9. Critical chance instead gains flat points, 5 + 4 * 2 = 13, and critical damage
    // stays as it was.
    EXPECT_DOUBLE_EQ(staged[Stat::atk], 160.0);  // linear, not 1.15^4
    EXPECT_DOUBLE_EQ(staged[Stat::def], 16.0);
    EXPECT_DOUBLE_EQ(staged[Stat::crit_chance], 13.0);
    EXPECT_DOUBLE_EQ(staged[Stat::crit_damage], 150.0);
    StatBlock unstaged = block;
    ClassAdvancement::apply_stage_bonus(unstaged, 0);
    EXPECT_EQ(unstaged, block);

    // Stage 0 has a fully transparent cape, so a hero that never advanced shows none.
    EXPECT_EQ(ClassAdvancement::cape_color(0).a, 0.0f);
    EXPECT_EQ(ClassAdvancement::cape_color(99), ClassAdvancement::CAPE_COLORS[10]);
    EXPECT_EQ(ClassAdvancement::cape_color(-3), ClassAdvancement::CAPE_COLORS[0]);
}

}  // namespace
}  // namespace lomavia
