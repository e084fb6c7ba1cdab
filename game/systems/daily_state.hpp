#pragma once
// The hero's daily activity: four tasks rolled per local calendar day, the
// activity chests claimed for that day and the login streak with its
// seven-day reward cycle. Saved as the "daily" record.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/rng.hpp"
#include "engine/core/signal.hpp"
#include "game/data/reward_record.hpp"

namespace lomavia {

class HeroLedger;

struct DailyTaskKind {
    std::string_view kind;
    std::string_view text;  // filled with the target
    double base = 0.0;
    double per_level = 0.0;
};

struct DailyTask {
    std::string kind;
    int64_t target = 0;
    int64_t progress = 0;
    bool claimed = false;
    bool operator==(const DailyTask&) const = default;
};

class DailyState {
  public:
    static constexpr int TASKS_PER_DAY = 4;
    static constexpr int POINTS_PER_TASK = 25;
    static constexpr std::array<int, 3> CHEST_POINTS = {40, 80, 100};
    static const std::array<DailyTaskKind, 7> POOL;
    static const std::array<RewardRecord, 7> LOGIN_REWARDS;

    std::string date;
    std::vector<DailyTask> tasks;
    std::vector<int> chests_claimed;
    std::string login_date;
    int login_streak = 0;
    engine::Signal<> changed;

    // The local calendar date, year-month-day.
    static std::string today();
    // The kinds this hero cannot do yet: "soul" without an awakened soul,
    // "clear" below level 5.
    static std::vector<std::string> excluded_for(int level, bool soul_awakened);
    static int64_t target_for(const DailyTaskKind& kind, int level);
    static const DailyTaskKind* kind_of(std::string_view kind);

    // Rolls today's tasks when the day changed or none exists; true when it rolled.
    bool refresh_day(int level, const std::vector<std::string>& excluded = {},
                     engine::Rng& rng = engine::global_rng());
    // The day's login reward; empty when already claimed today.
    RewardRecord claim_login();

    // The kind's text filled with the target; empty for an unknown kind.
    static std::string task_text(const DailyTask& task);
    // Advances today's unfinished tasks of that kind; announces each one it
    // finishes. Tasks of an earlier day no longer advance.
    void add(std::string_view kind, int64_t amount = 1);
    // 25 for every claimed task.
    int points() const;
    static RewardRecord task_reward(int level);
    // Chest 0, 1, and 2 for any other index.
    static RewardRecord chest_reward(int chest, int level);
    // Takes a finished, unclaimed task of today's list: marks it claimed and
    // grants one task's reward for the hero's level. False otherwise.
    bool claim_task(size_t index, HeroLedger& hero);
    // Opens chest 0..2 once per rolled day when the points reach its
    // threshold: grants its reward and posts it. False otherwise.
    bool claim_chest(int chest, HeroLedger& hero);

    // The reward as text ("%d vàng", "%d Đá Cường Hóa", ...), empty when none.
    static std::string describe(const RewardRecord& reward);
    // Hands the daily keys of a reward to the hero: gold straight into its
    // purse (not earned gold), stones, potions, soul stones and eggs, one gem.
    static void grant(HeroLedger& hero, const RewardRecord& reward);

    nlohmann::json to_save() const;
    // Takes the values as saved (chest indexes 0..2, the streak not below 0);
    // neither tests nor re-rolls any task.
    void load_save(const nlohmann::json& record);
};

}  // namespace lomavia
