// The generated rivals: the roster, one rival's day, and the server history
// whose cache, extended day by day, must equal a fresh rebuild.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/math_util.hpp"
#include "engine/core/scripted_rng.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/rank_db.hpp"

namespace lomavia {
namespace {

// The simulation cache is static and would carry one test's seed and day into the next, so it is
// emptied before and after each test.
class RankRivals : public ::testing::Test {
  protected:
    void SetUp() override { RankDB::clear_cache(); }
    void TearDown() override { RankDB::clear_cache(); }
};

TEST_F(RankRivals, RosterIsFixedBySeedWithUniqueNames) {
    for (int64_t seed : {1, 77, 123456789}) {
        const auto roster = RankDB::bots(seed);
        ASSERT_EQ(roster.size(), 60u);
        EXPECT_EQ(roster, RankDB::bots(seed));
        std::set<std::string> names;
        for (size_t i = 0; i < roster.size(); ++i) {
            const BotRecord& b = roster[i];
            names.insert(b.name);
            // The style follows from the index alone, so the same slot has the same style under
            // different seeds; names, classes and talents are what the seed can change.
            EXPECT_EQ(b.style, RankDB::style_of(static_cast<int>(i)));
            EXPECT_GE(b.talent, 0.85);
            EXPECT_LT(b.talent, 1.15);
            // Only the first six slots may hold a hidden class.
            if (i >= 6) {
                EXPECT_FALSE(HeroClasses::is_hidden(b.class_id)) << seed << " " << i;
            }
        }
        EXPECT_EQ(names.size(), 60u) << seed;
    }
    EXPECT_NE(RankDB::bots(1), RankDB::bots(2));
    const std::array<int, 4> per_style = {6, 14, 22, 18};
    for (int s = 0; s < 4; ++s) {
        int n = 0;
        // The comparison adds 1 or 0, so n counts the slots of one style. The expected counts 6,
        // 14, 22 and 18 add up to the roster of 60.
        for (int i = 0; i < 60; ++i) n += RankDB::style_of(i) == s;
        EXPECT_EQ(n, per_style[static_cast<size_t>(s)]);
    }
}

TEST_F(RankRivals, PowerAndLadderNeeds) {
    EXPECT_DOUBLE_EQ(RankDB::trial_req(50), 100000.0);
    EXPECT_DOUBLE_EQ(RankDB::abyss_req(25), 1200000.0);
    EXPECT_DOUBLE_EQ(RankDB::rift_req(10), 240000.0);
    // 15 × 1 × 52 × 1 × 1 × 1 × 1.12
    EXPECT_EQ(RankDB::power_of(RankDB::new_state(), 1.0), 874);
    // The level factor is 40 + 12 × level, so 52 at level 1 and 1240 here; the skill factor is 1 +
    // 0.12 × 4 = 1.48. The whole product is about 167,944.9 and rounds to 167,945.
    BotState s{.lv = 100, .adv = 3, .rarity = 5, .enh = 10, .skill = 4.0};
    EXPECT_EQ(RankDB::power_of(s, 1.1),
              engine::round_to_int(15 * 1.1 * (40 + 1200) * 1.45 * 2.25 * 1.7 * 1.48));
}

BotRecord bot_of_style(int style) {
    return {.name = "Thử", .class_id = "mage", .style = style, .talent = 1.0};
}

TEST_F(RankRivals, SkippedDayChangesNothingUnlessRacing) {
    const BotRecord lazy = bot_of_style(3);  // skips at 0.4
    std::vector<std::string> news;
    BotState s = RankDB::new_state();
    engine::ScriptedRng skip;
    // The first draw of a day decides about skipping: 0.39 is below 0.4, so the day is lost and no
    // further draw is scripted.
    skip.push_f(0.39);
    RankDB::play_day(s, lazy, skip, false, news);
    EXPECT_EQ(s, RankDB::new_state());

    // The same draw no longer skips the day once the rival is racing. The state is still a new
    // one, because the skipped day left it alone, so the sums below start at level 1.
    engine::ScriptedRng racing;
    racing.push_f(0.39);
    racing.push_range(1.0);  // effort 0.45 × 1.0 × 1.6 = 0.72, bouts 4
    RankDB::play_day(s, lazy, racing, true, news);
    EXPECT_TRUE(s.rival);
    // The sum is about 6.75, and the fraction is dropped, not rounded.
    EXPECT_EQ(s.lv, 6);  // 1 + 0.72 × 8 × (1 − 1/420), cut
    EXPECT_NEAR(s.skill, 1.0 + 0.72 * 0.12, 1e-12);
}

TEST_F(RankRivals, CappedLevelWaitsForTheTrial) {
    const BotRecord bot = bot_of_style(0);
    // Level 30 is the ceiling while adv is 0, and trial 4 is not yet enough to lift it.
    BotState s{.lv = 30, .adv = 0, .trial = 4};
    std::vector<std::string> news;
    engine::Rng rng(5);
    RankDB::play_day(s, bot, rng, false, news);
    EXPECT_EQ(s.lv, 30);
    EXPECT_EQ(s.adv, 0);  // the check comes before today's climb
    EXPECT_GE(s.trial, 5);
    // The second day starts with the trial floor reached the day before, so now the check passes
    // and adv rises.
    engine::Rng next(6);
    RankDB::play_day(s, bot, next, false, news);
    EXPECT_EQ(s.adv, 1);
}

TEST_F(RankRivals, EnhancementAtTheRarityCap) {
    const BotRecord bot = bot_of_style(1);
    struct Case {
        int enh;
        // The scripted enhancement roll: 1 succeeds and 100 fails.
        int64_t k;
        // A failure at 9 costs nothing, while a failure at 10 or 13 takes one level away. At 15
        // even a winning roll changes nothing, since that is the cap.
        int after;
    };
    // With the rarity at its cap, every bout tries an enhancement.
    const Case cases[] = {{9, 100, 9}, {10, 100, 9}, {13, 100, 12}, {12, 1, 13}, {15, 1, 15}};
    for (const auto& c : cases) {
        BotState s{.lv = 10, .rarity = 2, .enh = c.enh};
        engine::ScriptedRng rng;
        rng.push_f(0.9);       // not skipped
        rng.push_range(0.16);  // effort 1.25 × 0.16 = 0.2: one bout
        rng.push_i(c.k);
        std::vector<std::string> news;
        RankDB::play_day(s, bot, rng, false, news);
        EXPECT_EQ(s.enh, c.after) << c.enh << " " << c.k;
        EXPECT_EQ(s.rarity, 2);
        // Attempts from 12 upwards make the news whether they succeed or fail: 12 rolling 1 and 13
        // rolling 100 both leave one line. At 15 there is no attempt left to report.
        EXPECT_EQ(news.size(), c.enh >= 12 && c.enh < 15 ? 1u : 0u) << c.enh;
    }
}

TEST_F(RankRivals, ExtendedCacheEqualsARebuild) {
    for (int64_t seed : {3, 1000, 987654321}) {
        for (int64_t d : {0, 7, 45}) {
            SCOPED_TRACE(testing::Message() << "seed " << seed << " day " << d);
            RankDB::clear_cache();
            RankDB::simulate(seed, d);
            // Extends the cache in jumps of seven days: d + 1, d + 8, d + 15, d + 22 and d + 29.
            // The call below adds the last day.
            for (int64_t step = d + 1; step <= d + 30; step += 7) RankDB::simulate(seed, step);
            // The hero's power must be the same in both final calls, because it decides who races
            // on the last day.
            const SimResult extended = RankDB::simulate(seed, d + 30, 50000);
            RankDB::clear_cache();
            const SimResult rebuilt = RankDB::simulate(seed, d + 30, 50000);
            EXPECT_EQ(extended.states, rebuilt.states);
            EXPECT_EQ(extended.news, rebuilt.news);
            EXPECT_LE(rebuilt.news.size(), RankDB::NEWS_LINES);
        }
    }
}

TEST_F(RankRivals, ClockGoingBackRebuildsAndTodayIsRepeatable) {
    const SimResult later = RankDB::simulate(11, 40);
    // Day 10 lies before the cached day 40, and a cache cannot be played backwards, so this has to
    // start over from the beginning.
    const SimResult back = RankDB::simulate(11, 10);
    RankDB::clear_cache();
    EXPECT_EQ(back.states, RankDB::simulate(11, 10).states);
    EXPECT_EQ(RankDB::simulate(11, 40).states, later.states);
    // Asked twice for the same day. The day shown must not be written into the settled cache, or
    // the second call would play it again on top.
    EXPECT_EQ(RankDB::simulate(11, 40).states, later.states);
    // Rivals grow: by day 40 every one has left level 1.
    for (const auto& s : later.states) EXPECT_GT(s.lv, 1);
}

TEST_F(RankRivals, RacingNeedsAHeroOfSimilarPower) {
    for (const auto& s : RankDB::simulate(8, 20, 0).states) EXPECT_FALSE(s.rival);
    // Yesterday's settled state is what the day before shows without a hero.
    int racing_days = 0, tried = 0;
    for (int64_t day = 20; day < 60; ++day, ++tried) {
        // A power of -1 stands for "no hero", so nobody races and the settled powers show.
        const SimResult yesterday = RankDB::simulate(8, day - 1, -1);
        // The hero copies rival 30's power exactly, which keeps that rival within reach each day.
        // For the others the limit is 15 %: with h = 2000, from 1700 to 2300.
        const int64_t h = yesterday.states[30].power;
        const SimResult today = RankDB::simulate(8, day, h);
        for (size_t i = 0; i < today.states.size(); ++i) {
            if (today.states[i].rival) {
                EXPECT_LE(std::abs(static_cast<double>(yesterday.states[i].power - h)), 0.15 * h) << i;
            }
        }
        racing_days += today.states[30].rival;
        EXPECT_LE(today.news.size(), RankDB::NEWS_LINES);
    }
    // Racing is also a matter of chance, so only wide bounds are checked: more than 13 and fewer
    // than 40 of the 40 days.
    EXPECT_GT(racing_days, tried / 3);  // about seven days in ten
    EXPECT_LT(racing_days, tried);
}

TEST_F(RankRivals, DescribeBot) {
    BotState s{.adv = 3, .rarity = 5, .enh = 12};
    EXPECT_EQ(RankDB::describe_bot(s), "Chuyển 3 · Thần thoại +12");
    s.rival = true;
    EXPECT_EQ(RankDB::describe_bot(s), "Chuyển 3 · Thần thoại +12 · đua top!");
}

}  // namespace
}  // namespace lomavia
