// The season pass and the offline leaderboards: rewards, texts, standings
// and daily claims.
#include <gtest/gtest.h>

#include "engine/core/fake_clock.hpp"
#include "engine/core/scripted_rng.hpp"
#include "game/data/rank_db.hpp"
#include "game/data/season_db.hpp"
#include "tests/game/data/fake_ledger.hpp"
#include "tests/game/data/rng_scope.hpp"

namespace lomavia {
namespace {

TEST(SeasonDB, TheThirtyRewards) {
    struct Case {
        int tier;
        RewardRecord reward;
    };
    // The plain tiers follow simple sums: gold is 500 × tier, so 14500 at 29, and the stones fit 5
    // + tier / 3 in whole numbers, so 5 + 9 = 14 at 28. Multiples of five have rewards of their
    // own.
    const Case cases[] = {
        {1, {.gold = 500}},
        {2, {.enhance_stone = 5}},
        {4, {.enhance_stone = 6}},
        {5, {.eggs = 1, .gem_tier = 2}},
        {8, {.enhance_stone = 7}},
        {10, {.soul_stones = 20, .gem_tier = 3, .skill_points = 2}},
        {15, {.eggs = 1, .gem_tier = 3}},
        {20, {.soul_stones = 20, .gem_tier = 3, .skill_points = 2}},
        {25, {.eggs = 1, .gem_tier = 4}},
        {28, {.enhance_stone = 14}},
        {29, {.gold = 14500}},
        {30, {.enhance_stone = 50, .gem_tier = 4, .mount = "lion_red"}},
    };
    // Whole records are compared, so a field not named in a case must still have its default; an
    // extra item in a reward fails too.
    for (const auto& c : cases) EXPECT_EQ(SeasonDB::reward(c.tier), c.reward) << c.tier;
    // The text has its own order, with skill points before soul stones before gems, and leaves out
    // what the reward does not contain.
    EXPECT_EQ(SeasonDB::describe(SeasonDB::reward(10)),
              "2 điểm kỹ năng, 20 Hồn Thạch, 1 ngọc bậc Tinh Luyện");
    EXPECT_EQ(SeasonDB::describe(SeasonDB::reward(30)),
              "Thú cưỡi Hỏa Sư, 50 Đá Cường Hóa, 1 ngọc bậc Hoàn Mỹ");
    EXPECT_EQ(SeasonDB::describe(SeasonDB::reward(5)), "1 ngọc bậc Thường, 1 Trứng Thú");
    EXPECT_EQ(SeasonDB::describe(SeasonDB::reward(7)), "3500 vàng");
}

TEST(SeasonDB, PointsTiersAndClaims) {
    // A tier takes 100 points: 99 is still tier 0, one kill carries it over, and 3000 points make
    // tier 30.
    EXPECT_EQ(SeasonDB::tier_of(99), 0);
    EXPECT_EQ(SeasonDB::tier_of(SeasonDB::add_xp(99, "kill")), 1);
    EXPECT_EQ(SeasonDB::add_xp(2990, "boss"), 3000);
    // An unknown activity adds nothing and is not an error.
    EXPECT_EQ(SeasonDB::add_xp(50, "nap"), 50);
    EXPECT_EQ(SeasonDB::tier_of(3000), 30);

    // The hero's season record as the progress record keeps it.
    struct Season {
        // The claim functions accept this local struct, so they depend on the field names xp and
        // claimed and not on one particular season type.
        int64_t xp = 0;
        std::vector<int64_t> claimed;
    } season{.xp = 250, .claimed = {1}};
    EXPECT_FALSE(SeasonDB::can_claim(season, 1));  // claimed
    // 250 points reach tier 2. Tier 1 is already claimed, and tier 3 would need 300.
    EXPECT_TRUE(SeasonDB::can_claim(season, 2));
    EXPECT_FALSE(SeasonDB::can_claim(season, 3));  // not reached
    season.xp = 3000;
    EXPECT_FALSE(SeasonDB::all_claimed(season));  // full points do not end a season
    // Fills in tiers 2 to 30; tier 1 is in the list from the start.
    for (int t = 2; t <= 30; ++t) season.claimed.push_back(t);
    EXPECT_TRUE(SeasonDB::all_claimed(season));
}

TEST(SeasonDB, MountRewardOnlyWhenNew) {
    engine::Rng rng(3);
    // grant takes no generator as an argument and draws the gem from the global one, so one must
    // be installed for the whole test.
    test::RngScope scope(rng);
    test::FakeLedger first;
    SeasonDB::grant(first, SeasonDB::reward(30));
    EXPECT_EQ(first.mounts, std::vector<std::string>{"lion_red"});
    // A hero without a mount gets the new one and rides it at once.
    EXPECT_EQ(first.mount, "lion_red");
    EXPECT_EQ(first.stones, 50);
    ASSERT_EQ(first.gems.size(), 1u);
    // Only the tier at the end of the gem id is checked, because the kind before it is drawn at
    // random.
    EXPECT_TRUE(first.gems[0].ends_with("_4"));

    test::FakeLedger owner;
    owner.mounts = {"horse_brown", "lion_red"};
    owner.mount = "horse_brown";
    // The mount is already owned: it is not added twice and does not replace the one being ridden,
    // but the rest of the reward still arrives.
    SeasonDB::grant(owner, SeasonDB::reward(30));
    EXPECT_EQ(owner.mounts.size(), 2u);
    EXPECT_EQ(owner.mount, "horse_brown");
    EXPECT_EQ(owner.stones, 50);

    test::FakeLedger rider;
    rider.mount = "horse_black";
    rider.mounts = {"horse_black"};
    // This reward has no mount, so the current one must stay as it is.
    SeasonDB::grant(rider, SeasonDB::reward(10));
    EXPECT_EQ(rider.skill_points, 2);
    EXPECT_EQ(rider.soul_stones, 20);
    EXPECT_EQ(rider.mount, "horse_black");
}

class RankBoards : public ::testing::Test {
  protected:
    // Day 20000 since the Unix epoch, at noon, which leaves twelve hours either way before the day
    // number changes.
    static constexpr double kNoon = 20000.0 * 86400.0 + 12 * 3600.0;
    void SetUp() override {
        engine::set_global_clock(&clock_);
        RankDB::clear_cache();
    }
    void TearDown() override {
        // The global clock pointer is dropped here, while clock_ is still alive; the fixture's
        // members are destroyed only after TearDown.
        engine::set_global_clock(nullptr);
        RankDB::clear_cache();
    }
    engine::FakeClock clock_{kNoon};
    engine::Rng rng_{17};
    // Must be declared after rng_: members are destroyed in reverse order, so the global pointer
    // is reset before the generator it points to goes away.
    test::RngScope scope_{rng_};
};

TEST_F(RankBoards, NewSaveOpensItsServerToday) {
    test::FakeLedger hero;
    // Asking for the standings is what opens the server: the call writes a seed and today's day
    // number into the hero's record.
    const auto rows = RankDB::standings(hero, "power");
    EXPECT_GE(hero.server.seed, 1);
    EXPECT_LE(hero.server.seed, RankDB::SEED_MAX);
    EXPECT_EQ(hero.server.epoch, 20000);
    EXPECT_EQ(RankDB::server_day(hero.server), 0);
    // The 60 rivals and the hero.
    EXPECT_EQ(rows.size(), 61u);
    const int64_t seed = hero.server.seed;
    clock_.advance(3 * 86400.0);
    RankDB::standings(hero, "power");
    EXPECT_EQ(hero.server.seed, seed);  // the server never resets
    EXPECT_EQ(RankDB::server_day(hero.server), 3);
    clock_.set_unix_time(kNoon - 10 * 86400.0);  // clock set back before the epoch
    // The difference would be 19990 − 20000 = −10, but the server day never goes below 0 here, so
    // the simulation is not asked for a negative day.
    EXPECT_EQ(RankDB::server_day(hero.server), 0);
}

TEST_F(RankBoards, HeroTiesLeadAboveZeroAndTrailAtZero) {
    test::FakeLedger hero;
    hero.server = {.seed = 4242, .epoch = 20000};
    // Same seed, day and hero power as the standings below use, so the levels read from it are the
    // ones on the board.
    const SimResult sim = RankDB::simulate(4242, 0, 0);
    // Day 0 of a fresh server: few rivals reach the abyss, so many share 0 floors.
    auto rows = RankDB::standings(hero, "abyss");
    // With a value of 0 the hero goes behind rivals who have 0 as well, so an unplayed board does
    // not show a good rank.
    EXPECT_TRUE(rows.back().is_player);
    EXPECT_EQ(rows.back().name, "Bạn");

    int64_t some_value = 0;
    for (const auto& s : sim.states) some_value = std::max<int64_t>(some_value, s.lv);
    // The hero is given exactly the best rival's level. Above zero a tie goes to the hero, so the
    // first row with this value must be the hero's.
    hero.lv = static_cast<int>(some_value);
    rows = RankDB::standings(hero, "level");
    // The row count serves as "not found", which the assertion after the loop rules out before the
    // index is used.
    size_t first_equal = rows.size();
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].value == some_value) {
            first_equal = i;
            break;
        }
    ASSERT_LT(first_equal, rows.size());
    EXPECT_TRUE(rows[first_equal].is_player);
    EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                               [](const RankRow& a, const RankRow& b) { return a.value > b.value; }));
}

TEST_F(RankBoards, OnlineRowsCountTowardThePosition) {
    test::FakeLedger hero;
    hero.name = "Lam";
    hero.server = {.seed = 99, .epoch = 20000};
    const int alone = RankDB::player_rank(hero, "power");
    EXPECT_EQ(alone, 61);  // a hero of 0 power trails every rival
    std::vector<RankRow> online(5, RankRow{.name = "Ai Đó", .class_id = "mage", .value = 10, .build = "x"});
    const auto rows = RankDB::standings(hero, "power", online);
    EXPECT_EQ(rows.size(), 66u);
    // The five online rows have a value of 10 and so stand above the hero's 0, which moves the
    // hero from 61 to 66.
    EXPECT_EQ(RankDB::player_rank(hero, "power", online), 66);
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(), [](const RankRow& r) { return r.online; }), 5);
    // The last reward band is open at the lower end, so a rank beyond the 60 rivals still earns
    // something.
    EXPECT_EQ(RankDB::reward_for(61), RankDB::REWARD_TIERS[4].reward);
}

TEST_F(RankBoards, ClaimsOncePerBoardAndLocalDay) {
    test::FakeLedger hero;
    hero.server = {.seed = 5, .epoch = 20000};
    // The hero has no trial floors, so the rank is last and the claim pays the lowest band.
    const RewardRecord got = RankDB::claim(hero, "trial");
    EXPECT_EQ(got, RankDB::REWARD_TIERS[4].reward);
    EXPECT_EQ(hero.gold, 50000);
    EXPECT_EQ(hero.stones, 10);
    EXPECT_EQ(hero.skill_points, 5000);
    EXPECT_TRUE(RankDB::claimed_today(hero, "trial"));
    // A second claim on the same day returns an empty reward and leaves the ledger untouched.
    // Claims are kept per board, so "rift" is still open.
    EXPECT_TRUE(RankDB::claim(hero, "trial").empty());
    EXPECT_EQ(hero.gold, 50000);
    EXPECT_FALSE(RankDB::claimed_today(hero, "rift"));
    EXPECT_FALSE(RankDB::claim(hero, "rift").empty());
    // One day later the same board can be claimed again.
    clock_.advance(86400.0);
    EXPECT_FALSE(RankDB::claimed_today(hero, "trial"));
}

TEST(RankDB, TierLabelsRewardTextsAndValues) {
    const std::array<std::string_view, 5> labels = {"Top 1", "Top 2-3", "Top 4-10", "Top 11-30", "Hạng 31+"};
    for (size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(RankDB::tier_label(RankDB::REWARD_TIERS[i]), labels[i]);
    EXPECT_EQ(RankDB::describe(RankDB::reward_for(1)),
              "300.000 điểm kỹ năng, 40 Đá Chuyên Tinh, 3 Ma Thạch Tinh Không, 2.000.000 vàng, 1 ngọc bậc "
              "Thần Thánh");
    EXPECT_EQ(RankDB::describe(RankDB::reward_for(500)), "5.000 điểm kỹ năng, 50.000 vàng, 10 Đá Cường Hóa");
    // Bands include their upper rank: 3 still belongs to "Top 2-3".
    EXPECT_EQ(RankDB::reward_for(3).star_crystal, 1);
    EXPECT_EQ(RankDB::reward_for(4000), RankDB::REWARD_TIERS[4].reward);
    EXPECT_EQ(RankDB::format_value("power", 1234567), "1.234.567");
    EXPECT_EQ(RankDB::format_value("level", 45), "Lv 45");
    EXPECT_EQ(RankDB::format_value("trial", 1000), "Tầng 1.000");
    EXPECT_EQ(RankDB::format_value("rift", 7), "Bậc 7");
    test::FakeLedger hero;
    hero.power = 900;
    EXPECT_EQ(RankDB::player_value(hero, "power"), 900);
    // An unknown board counts as 0 and is not an error.
    EXPECT_EQ(RankDB::player_value(hero, "elsewhere"), 0);
}

}  // namespace
}  // namespace lomavia
