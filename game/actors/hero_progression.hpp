#pragma once
// How the hero grows and what it keeps count of: experience and level-ups
// under the advancement's level cap, class advancement, cleared challenge
// runs, the count of kills (daily tasks, season pass, statistics, bestiary),
// hidden class unlocks, achievements, the season pass and earned gold. A
// part of one Player, made with it; the hero's own operations forward here.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace lomavia {

class Player;
struct RunRecord;
struct SeasonRecord;

class HeroProgression {
  public:
    static constexpr double HIDDEN_CHECK_EVERY = 2.0;
    static constexpr double ACHIEVEMENT_CHECK_EVERY = 1.0;

    explicit HeroProgression(Player& hero) : hero_(hero) {}

    // The pet's half share, then level-ups while the level is below the cap;
    // at the cap experience only fills up to one level's worth.
    void gain_exp(int64_t amount);
    // A positive amount also counts as earned gold; a negative one spends.
    void add_gold(int64_t amount);

    // The current class title for the advancement.
    std::string title() const;
    // Empty when the next advancement is allowed, else the first reason.
    std::string advance_blocker() const;
    bool advance();

    // A challenge run won: its record, honour or skill points by kind.
    void record_clear(const RunRecord& run);
    // Every enemy kill of the game, heard in this order: the quest log, the
    // item effects, the companions' guild count, then the hero's own count.
    void on_enemy_killed(const std::string& enemy_type);
    // One enemy of a type killed: daily tasks, season pass, statistics and
    // the bestiary's mastery notice.
    void count_kill(const std::string& enemy_type);

    // The class ids unlocked by this check.
    std::vector<std::string> check_hidden_unlocks();
    // Unlocks at most one achievement: the first reached, in list order.
    void check_achievements();

    SeasonRecord& season();
    void add_season_xp(std::string_view source);
    // Once every tier is claimed, the next season starts.
    void next_season_if_done();

    // The checks' clocks at the fixed rate; the hidden classes are checked at
    // the first step.
    void fixed_step(double step);

  private:
    void show_level_up();
    void record_abyss(int floor);
    void record_arena(int rank);
    // Advances today's daily tasks of a kind.
    void add_daily(std::string_view kind, int64_t amount = 1);

    Player& hero_;
    double hidden_clock_ = 0.0;
    double achievement_clock_ = 0.0;
    bool first_step_done_ = false;
};

}  // namespace lomavia
