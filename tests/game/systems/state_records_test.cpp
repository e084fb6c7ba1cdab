// Load rules of the quest log, the daily state and the companions' records.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/fake_clock.hpp"
#include "engine/core/rng.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/daily_state.hpp"
#include "game/systems/quest_log.hpp"

namespace lomavia {
namespace {

using nlohmann::json;

TEST(QuestLogLoad, ReadsFieldsAndFinishesPastTheChain) {
    // An index written as 3.0 is read as 3. An index of 900 is cut to 25, the end of the chain,
    // which forces the finished state, and a negative progress becomes 0. Fields of the wrong type
    // fall back to a new log. "finished" at index 4 contradicts the index, so that step is offered
    // again.
    struct Case {
        const char* saved;
        int index;
        int progress;
        QuestState state;
    } cases[] = {
        {R"({})", 0, 0, QuestState::available},
        {R"({"index": 3.0, "progress": 2, "state": "active"})", 3, 2, QuestState::active},
        {R"({"index": 25, "state": "available"})", 25, 0, QuestState::finished},
        {R"({"index": 900, "progress": -4, "state": "ready"})", 25, 0, QuestState::finished},
        {R"({"index": "x", "progress": [], "state": 5})", 0, 0, QuestState::available},
        {R"({"index": 4, "state": "finished"})", 4, 0, QuestState::available},
    };
    for (const Case& c : cases) {
        QuestLog log;
        log.load_save(json::parse(c.saved));
        EXPECT_EQ(log.index, c.index) << c.saved;
        EXPECT_EQ(log.progress, c.progress) << c.saved;
        EXPECT_EQ(log.state, c.state) << c.saved;
    }
    QuestLog log;
    // A valid record in the middle of the chain has to come back unchanged from a save and a load.
    log.load_save(json::parse(R"({"index": 7, "progress": 3, "state": "ready"})"));
    QuestLog again;
    again.load_save(log.to_save());
    EXPECT_EQ(again.to_save(), log.to_save());
}

// Puts a settable clock in place of the global one. It must be taken away again after each test,
// because the clock is a member and dies with the fixture.
class DailyClock : public ::testing::Test {
  protected:
    // 2026-03-10 12:00 local time, seven hours ahead of UTC.
    engine::FakeClock clock{1773144000.0 - 7 * 3600, 7 * 3600};
    void SetUp() override { engine::set_global_clock(&clock); }
    void TearDown() override { engine::set_global_clock(nullptr); }
};

TEST_F(DailyClock, RefreshRollsOncePerDayLeavingOutExcludedKinds) {
    engine::Rng rng(42);
    DailyState daily;
    // For level 3 the kinds "soul" and "clear" are left out of the roll, as the loop below
    // confirms.
    const auto excluded = DailyState::excluded_for(3, false);
    ASSERT_TRUE(daily.refresh_day(3, excluded, rng));
    ASSERT_EQ(daily.tasks.size(), 4u);
    for (const DailyTask& t : daily.tasks) {
        EXPECT_NE(t.kind, "soul");
        EXPECT_NE(t.kind, "clear");
        // Which kinds come up depends on the roll, so a target is checked only when its kind was
        // drawn. At level 3 that is 43 kills or 2240 gold.
        if (t.kind == "kills") {
            EXPECT_EQ(t.target, 43);
        }
        if (t.kind == "gold") {
            EXPECT_EQ(t.target, 2240);
        }
    }
    daily.tasks[0].progress = 1;
    daily.chests_claimed = {0};
    // A second call on the same day must not roll again, or the progress made so far would be
    // lost. The next day replaces the tasks and clears the claimed chests.
    EXPECT_FALSE(daily.refresh_day(3, excluded, rng));
    EXPECT_EQ(daily.tasks[0].progress, 1);
    clock.advance(86400);
    EXPECT_TRUE(daily.refresh_day(3, excluded, rng));
    EXPECT_TRUE(daily.chests_claimed.empty());
}

TEST_F(DailyClock, LoginStreakFollowsConsecutiveDays) {
    DailyState daily;
    EXPECT_EQ(daily.claim_login(), DailyState::LOGIN_REWARDS[0]);
    EXPECT_TRUE(daily.claim_login().empty());  // same day
    clock.advance(86400);
    EXPECT_EQ(daily.claim_login(), DailyState::LOGIN_REWARDS[1]);
    EXPECT_EQ(daily.login_streak, 2);
    // Two days after the last claim the chain is broken, so the streak starts at 1 with the first
    // reward.
    clock.advance(2 * 86400);  // a day missed
    EXPECT_EQ(daily.claim_login(), DailyState::LOGIN_REWARDS[0]);
    EXPECT_EQ(daily.login_streak, 1);
    // The streak is set by hand while the last claim is one day old after the next advance, so the
    // following claim counts as consecutive.
    daily.login_streak = 7;
    clock.advance(86400);
    EXPECT_EQ(daily.claim_login(), DailyState::LOGIN_REWARDS[0]);  // day 8 starts the cycle again
    EXPECT_EQ(DailyState::describe(DailyState::LOGIN_REWARDS[6]),
              "15 Đá Cường Hóa, 20 Hồn Thạch, 1 ngọc bậc Tinh Luyện");
}

TEST_F(DailyClock, LoadKeepsClaimsAndDropsWhatNoTableKnows) {
    DailyState daily;
    // The date matches the fixture's clock, so the tasks count as today's. Of the chests 0 and 2
    // remain: the repeated 2, the unknown 9, the -1 and the text are dropped. Progress 50 is cut
    // to the target 43, and the tasks "dance" and "junk" are left out.
    daily.load_save(json::parse(R"({
        "date": "2026-03-10", "login_date": "2026-03-10", "login_streak": 4.0,
        "chests": [0, 2, 2, 9, -1, "x"],
        "tasks": [{"kind": "kills", "target": 43, "progress": 50, "claimed": true},
                  {"kind": "dance", "target": 3}, "junk"]
    })"));
    EXPECT_EQ(daily.chests_claimed, (std::vector<int>{0, 2}));
    ASSERT_EQ(daily.tasks.size(), 1u);
    EXPECT_EQ(daily.tasks[0].progress, 43);
    EXPECT_TRUE(daily.tasks[0].claimed);
    EXPECT_EQ(daily.login_streak, 4);
    EXPECT_FALSE(daily.refresh_day(10));  // today's tasks stay
    // The saved login date is today, so there is nothing more to claim.
    EXPECT_TRUE(daily.claim_login().empty());
    DailyState again;
    again.load_save(daily.to_save());
    EXPECT_EQ(again.to_save(), daily.to_save());
}

TEST(CompanionLoad, DropsUnknownIdsAndClampsNumbers) {
    CompanionState c;
    int changes = 0;
    c.changed.connect([&] { ++changes; });
    // An unknown pet is dropped, but a known one with an unreadable record is kept at level 1.
    // Numbers are brought into range: level 80 becomes 50, star 14 becomes 10, tier 9 becomes 4
    // and skill -3 becomes 0. Experience 12.7 loses its fraction.
    c.load_save(json::parse(R"({
        "pets": {"fox": {"level": 80, "exp": 12.7}, "unicorn": {"level": 3}, "hawk": "bad"},
        "active_pet": "unicorn", "eggs": 2,
        "soul": "phoenix", "soul_star": 14, "soul_tier": 9, "soul_skill": -3, "soul_stones": 40,
        "guild": {"name": "Phong Vân Các", "level": 3, "buffs": {"atk": 2, "hp": 1, "gold": 3},
                  "members": [{"name": "A", "class": "tank", "level": 12}]}
    })"));
    EXPECT_EQ(changes, 1);
    ASSERT_EQ(c.pets.size(), 2u);
    EXPECT_EQ(c.pets.at("fox").level, 50);
    EXPECT_EQ(c.pets.at("fox").exp, 12);
    EXPECT_EQ(c.pets.at("hawk").level, 1);
    EXPECT_EQ(c.active_pet, "");
    EXPECT_EQ(c.soul, "");
    EXPECT_EQ(c.soul_star, 10);
    EXPECT_EQ(c.soul_tier, 4);
    EXPECT_EQ(c.soul_skill, 0);
    ASSERT_TRUE(c.guild);
    EXPECT_EQ(c.guild->members.size(), 1u);
    // The unknown active pet and soul add nothing, so the guild's buffs remain: atk level 2 shows
    // as 4 percent, hp level 1 as 2 percent and gold level 3 as a factor of 1.15.
    const BonusDict bonus = c.bonus();
    EXPECT_DOUBLE_EQ(bonus.get("atk_pct"), 4.0);
    EXPECT_DOUBLE_EQ(bonus.get("max_hp_pct"), 2.0);
    EXPECT_DOUBLE_EQ(c.gold_mult(), 1.15);

    CompanionState again;
    again.load_save(c.to_save());
    EXPECT_EQ(again.to_save(), c.to_save());
    CompanionState none;
    // A guild object without content counts as no guild, and the multiplier stays neutral.
    none.load_save(json::parse(R"({"guild": {}})"));
    EXPECT_FALSE(none.guild);
    EXPECT_DOUBLE_EQ(none.exp_mult(), 1.0);
}

}  // namespace
}  // namespace lomavia
