#pragma once
// The offline leaderboards: every save has its own "server" of five boards on
// which the hero is ranked against 60 generated rivals (and real players when
// the online board answers), with a daily reward per board by rank and a news
// feed of the rivals' feats. The rivals' history is simulated day by day from
// the server's seed, the same on every platform.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rng.hpp"
#include "game/data/reward_record.hpp"

namespace lomavia {

class HeroLedger;
class HeroView;
struct RankServerRecord;

struct BoardRecord {
    std::string_view id;
    std::string_view name;
    std::string_view fmt;  // one %s
};

struct RankRow {
    std::string name;
    std::string class_id;
    int64_t value = 0;
    bool is_player = false;
    std::string build;
    bool online = false;  // a real player's row
};

struct RankTier {
    int first = 1;
    int last = 1;
    RewardRecord reward;
};

struct BotStyle {
    std::string_view label;
    double effort = 1.0;
    double skip_chance = 0.0;
    int head_start = 0;  // days
};

struct BotRecord {
    std::string name;
    std::string_view class_id;
    int style = 0;
    double talent = 1.0;
    bool operator==(const BotRecord&) const = default;
};

struct BotState {
    int lv = 1;
    int adv = 0;
    int rarity = 0;
    int enh = 0;
    double skill = 1.0;
    int trial = 0;
    int abyss = 0;
    int rift = 0;
    int64_t power = 0;
    bool rival = false;  // racing the hero today
    bool operator==(const BotState&) const = default;
};

struct SimResult {
    std::vector<BotState> states;   // as of today, in roster order
    std::vector<std::string> news;  // newest first, at most 12
};

struct RankDB {
    RankDB() = delete;

    // --- Boards and rewards --------------------------------------------------
    static constexpr int64_t SEED_MAX = 2000000000;
    static const std::array<BoardRecord, 5> BOARDS;
    static const std::array<std::string_view, 5> BOARD_ORDER;
    static const std::array<RankTier, 5> REWARD_TIERS;
    static constexpr std::string_view NAMELESS_HERO = "Bạn";

    static const BoardRecord* board(std::string_view id);
    // Draws a seed, sets the epoch to today and makes the claims when missing.
    static void ensure_server(HeroLedger& hero);
    // Whole UTC days since 1970-01-01 by the engine's clock.
    static int64_t day_number();
    // Days since the server opened, never below 0 (no epoch: opened today).
    static int64_t server_day(const RankServerRecord& server);
    static int64_t player_value(const HeroView& hero, std::string_view board);
    // Rivals, the hero and the given online rows, best first. Ties keep the
    // roster order; the hero comes first among equals above 0 and last at 0.
    static std::vector<RankRow> standings(HeroLedger& hero, std::string_view board,
                                          std::span<const RankRow> online = {});
    static int player_rank(HeroLedger& hero, std::string_view board, std::span<const RankRow> online = {});
    static const RankTier& tier_for(int rank);
    static RewardRecord reward_for(int rank);
    static std::string tier_label(const RankTier& tier);
    static std::string describe(const RewardRecord& reward);
    static std::string format_value(std::string_view board, int64_t value);
    static bool claimed_today(HeroLedger& hero, std::string_view board);
    // The reward granted, or an empty record when the board was claimed today.
    static RewardRecord claim(HeroLedger& hero, std::string_view board, std::span<const RankRow> online = {});
    static std::vector<std::string> news(HeroLedger& hero);

    // --- Rivals and their simulation ---------------------------------------
    static constexpr int BOT_COUNT = 60;
    static constexpr double POWER_K = 15.0;
    static constexpr int TRIAL_MAX = 300;
    static constexpr int RIFT_MAX = 100;
    static constexpr size_t CACHE_NEWS = 30;
    static constexpr size_t NEWS_LINES = 12;
    static const std::array<BotStyle, 4> STYLES;
    static const std::array<std::string_view, 4> CLASSES;
    static const std::array<std::string_view, 34> SURNAMES;
    static const std::array<std::string_view, 25> GIVEN;
    static const std::array<std::string_view, 20> HANDLES;

    static double trial_req(int floor);
    static double abyss_req(int floor);
    static double rift_req(int tier);
    // A real in [0, 1) from the engine's hash of the four numbers.
    static double rand01(int64_t a, int64_t b = 0, int64_t c = 0, int64_t d = 0);
    static int style_of(int index);
    static std::vector<BotRecord> bots(int64_t seed);
    static BotState new_state() { return {}; }
    static int64_t power_of(const BotState& state, double talent);
    // The generator of one rival's day, seeded from (seed, index, day, 77).
    static engine::Rng day_rng(int64_t seed, int index, int64_t day);
    // One day of one rival; appends at most one news line (the day's last).
    static void play_day(BotState& state, const BotRecord& bot, engine::Rng& rng, bool rival,
                         std::vector<std::string>& news);
    // The rivals as of `day` for a hero of `hero_power` (-1: not given).
    static SimResult simulate(int64_t seed, int64_t day, int64_t hero_power = -1);
    static std::string describe_bot(const BotState& state);
    static int64_t bot_value(const BotState& state, std::string_view board);
    // Forgets every server's cached history (the next call rebuilds it).
    static void clear_cache();
};

}  // namespace lomavia
