/*
 * Ranks the hero against simulated rivals on five boards and pays a daily reward per board for the
 * place reached. The ledger holds the lasting state: a seed that fixes the rivals, an epoch that
 * dates the server, and the claim dates. Functions that read this record from a mutable ledger
 * first go through ensure_server. standings then simulates the rivals, adds the hero and the
 * online rows and sorts them; player_rank and claim build on that order.
 */
#include "game/data/rank_db.hpp"

#include <algorithm>

#include "engine/core/clock.hpp"
#include "engine/core/text_format.hpp"
#include "game/data/hero_ledger.hpp"
#include "game/data/skill_db.hpp"
#include "game/data/table_rows.hpp"

namespace lomavia {

// The ids are also spelled out in player_value and bot_value, so a new board needs a branch in
// both or the hero and the rivals score 0 on it.
const std::array<BoardRecord, 5> RankDB::BOARDS = {{
    {.id = "power", .name = "Lực Chiến", .fmt = "%s"},
    {.id = "level", .name = "Cấp Độ", .fmt = "Lv %s"},
    {.id = "trial", .name = "Tháp Thí Luyện", .fmt = "Tầng %s"},
    {.id = "abyss", .name = "Giáng Uyên", .fmt = "Tầng %s"},
    {.id = "rift", .name = "Bí Cảnh", .fmt = "Bậc %s"},
}};

const std::array<std::string_view, 5> RankDB::BOARD_ORDER = {"power", "level", "trial", "abyss", "rift"};

// The ranges follow each other without gap or overlap, so a rank from 1 to 999 fits exactly one
// tier. A last of 999 means open-ended, which tier_label shows as a plus sign.
const std::array<RankTier, 5> RankDB::REWARD_TIERS = {{
    {.first = 1,
     .last = 1,
     .reward =
         {.gold = 2000000, .gem_tier = 5, .skill_points = 300000, .refine_stone = 40, .star_crystal = 3}},
    {.first = 2,
     .last = 3,
     .reward =
         {.gold = 1000000, .gem_tier = 5, .skill_points = 150000, .refine_stone = 25, .star_crystal = 1}},
    {.first = 4,
     .last = 10,
     .reward = {.gold = 500000, .gem_tier = 4, .skill_points = 60000, .refine_stone = 12}},
    {.first = 11,
     .last = 30,
     .reward = {.gold = 200000, .gem_tier = 3, .skill_points = 20000, .refine_stone = 5}},
    {.first = 31, .last = 999, .reward = {.gold = 50000, .enhance_stone = 10, .skill_points = 5000}},
}};

const BoardRecord* RankDB::board(std::string_view id) {
    return find_row(BOARDS, id);
}

// A value of 0 or less counts as missing. An existing seed and epoch are kept, because another
// seed would mean other rivals and another epoch would change how many days they have played.
void RankDB::ensure_server(HeroLedger& hero) {
    RankServerRecord& server = hero.rank_server();
    if (server.seed <= 0) server.seed = engine::global_rng().randi_range(1, SEED_MAX);
    if (server.epoch <= 0) server.epoch = day_number();
}

int64_t RankDB::day_number() {
    return engine::global_clock().utc_day();
}

// With an epoch of 20000, day 20003 gives 3; a clock set back to 19990 gives 0 instead of a
// negative day.
int64_t RankDB::server_day(const RankServerRecord& server) {
    if (server.epoch <= 0) return 0;
    return std::max<int64_t>(0, day_number() - server.epoch);
}

int64_t RankDB::player_value(const HeroView& hero, std::string_view board) {
    if (board == "power") return hero.combat_power();
    if (board == "level") return hero.level();
    if (board == "trial") return hero.trial_best();
    if (board == "abyss") return hero.abyss_best();
    if (board == "rift") return hero.rift_best();
    return 0;
}

std::vector<RankRow> RankDB::standings(HeroLedger& hero, std::string_view board,
                                       std::span<const RankRow> online) {
    ensure_server(hero);
    const RankServerRecord& server = hero.rank_server();
    const std::vector<BotRecord> roster = bots(server.seed);
    // simulate builds its states from the same seed and in the same order as bots, so index i
    // means the same rival in both lists.
    const SimResult sim = simulate(server.seed, server_day(server), hero.combat_power());

    std::vector<RankRow> rows;
    rows.reserve(roster.size() + 1 + online.size());
    for (size_t i = 0; i < roster.size(); ++i) {
        const BotState& s = sim.states[i];
        rows.push_back(
            {.name = roster[i].name,
             .class_id = std::string(roster[i].class_id),
             .value = bot_value(s, board),
             .build = engine::format("%s · %s",
                                     {STYLES[static_cast<size_t>(roster[i].style)].label, describe_bot(s)})});
    }
    rows.push_back({.name = std::string(hero.hero_name().empty() ? NAMELESS_HERO : hero.hero_name()),
                    .class_id = std::string(hero.class_id()),
                    .value = player_value(hero, board),
                    .is_player = true,
                    .build = engine::format("Chuyển %d", {hero.advancement()})});
    for (const RankRow& r : online) {
        RankRow row = r;
        row.is_player = false;
        row.online = true;
        rows.push_back(std::move(row));
    }
    // The comparator treats two rivals of equal value as equal, and the stable sort then keeps
    // them in the order added: roster first, online rows after.
    std::stable_sort(rows.begin(), rows.end(), [](const RankRow& a, const RankRow& b) {
        if (a.value != b.value) return a.value > b.value;
        if (a.is_player == b.is_player) return false;
        // Among equal values the hero leads when the value counts for
        // something, and trails everyone at 0.
        return a.is_player ? a.value > 0 : b.value <= 0;
    });
    return rows;
}

int RankDB::player_rank(HeroLedger& hero, std::string_view board, std::span<const RankRow> online) {
    const std::vector<RankRow> rows = standings(hero, board, online);
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].is_player) return static_cast<int>(i) + 1;
    return static_cast<int>(rows.size());
}

// The first match wins: rank 5 passes over 1 and 2-3 and lands in 4-10. A rank outside the table,
// such as 1000, gets the last tier.
const RankTier& RankDB::tier_for(int rank) {
    for (const auto& t : REWARD_TIERS)
        if (rank >= t.first && rank <= t.last) return t;
    return REWARD_TIERS.back();
}

RewardRecord RankDB::reward_for(int rank) {
    return tier_for(rank).reward;
}

std::string RankDB::tier_label(const RankTier& tier) {
    if (tier.first == tier.last) return engine::format("Top %d", {tier.first});
    if (tier.last >= 999) return engine::format("Hạng %d+", {tier.first});
    return engine::format("Top %d-%d", {tier.first, tier.last});
}

std::string RankDB::describe(const RewardRecord& reward) {
    std::string out;
    auto part = [&out](const std::string& p) {
        if (p.empty()) return;
        if (!out.empty()) out += ", ";
        out += p;
    };
    if (reward.skill_points) part(SkillDB::fmt(reward.skill_points) + " điểm kỹ năng");
    if (reward.refine_stone) part(engine::format("%d Đá Chuyên Tinh", {reward.refine_stone}));
    if (reward.star_crystal) part(engine::format("%d %s", {reward.star_crystal, SkillDB::STAR_CRYSTAL_NAME}));
    if (reward.gold) part(SkillDB::fmt(reward.gold) + " vàng");
    // Gold is already written above, so it is cleared in a copy before daily_text describes the
    // rest.
    RewardRecord rest = reward;
    rest.gold = 0;
    part(rest.daily_text());
    return out;
}

std::string RankDB::format_value(std::string_view board_id, int64_t value) {
    const BoardRecord* b = board(board_id);
    return engine::format(b ? b->fmt : "%s", {SkillDB::fmt(value)});
}

// Only an entry with the current local date counts, so an older one needs no cleanup and is
// overwritten by the next claim.
bool RankDB::claimed_today(HeroLedger& hero, std::string_view board) {
    ensure_server(hero);
    const auto& claims = hero.rank_server().claims;
    auto it = claims.find(board);
    return it != claims.end() && it->second == engine::global_clock().local_date();
}

RewardRecord RankDB::claim(HeroLedger& hero, std::string_view board, std::span<const RankRow> online) {
    if (claimed_today(hero, board)) return {};
    // The rank is worked out at the moment of claiming. The date is stored before anything is
    // granted, so a second call on the same date stops at the check above.
    const RewardRecord reward = reward_for(player_rank(hero, board, online));
    hero.rank_server().claims[std::string(board)] = engine::global_clock().local_date();
    reward.grant_daily(hero);
    if (reward.skill_points) hero.add_skill_points(reward.skill_points);
    if (reward.refine_stone) hero.add_refine_stones(reward.refine_stone);
    if (reward.star_crystal) hero.add_star_crystals(reward.star_crystal);
    return reward;
}

// Passes the same inputs as standings, so the feed tells of the same simulated day that the boards
// show.
std::vector<std::string> RankDB::news(HeroLedger& hero) {
    ensure_server(hero);
    const RankServerRecord& server = hero.rank_server();
    return simulate(server.seed, server_day(server), hero.combat_power()).news;
}

}  // namespace lomavia
