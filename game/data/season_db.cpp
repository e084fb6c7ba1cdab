/*
 * Works out the season pass from two values the caller keeps, the points and the claimed tier
 * numbers, and stores no progress itself. Points become a tier, tier and claimed list decide
 * whether a claim is allowed, and reward yields the record that describe prints and grant hands
 * out. grant neither checks nor records the claim, so both are left to its caller.
 */
#include "game/data/season_db.hpp"

#include <algorithm>

#include "engine/core/math_util.hpp"
#include "engine/core/text_format.hpp"
#include "game/data/hero_ledger.hpp"
#include "game/data/mount_db.hpp"

namespace lomavia {

const std::array<SeasonXpSource, 5> SeasonDB::XP = {{
    {.source = "kill", .points = 1},
    {.source = "boss", .points = 15},
    {.source = "clear", .points = 25},
    {.source = "chest", .points = 5},
    {.source = "daily", .points = 20},
}};

int64_t SeasonDB::xp_for(std::string_view source) {
    for (const auto& x : XP)
        if (x.source == source) return x.points;
    return 0;
}

int SeasonDB::tier_of(int64_t xp) {
    // The division drops the remainder, so 250 points are tier 2; clamping before the cast keeps
    // huge values from overflowing int.
    return static_cast<int>(std::clamp<int64_t>(xp / XP_PER_TIER, 0, TIERS));
}

int64_t SeasonDB::add_xp(int64_t xp, std::string_view source) {
    return std::min(MAX_XP, xp + xp_for(source));
}

namespace {
bool holds(std::span<const int64_t> claimed, int tier) {
    return std::find(claimed.begin(), claimed.end(), tier) != claimed.end();
}
}  // namespace

bool SeasonDB::can_claim(int64_t xp, std::span<const int64_t> claimed, int tier) {
    return tier >= 1 && tier <= tier_of(xp) && !holds(claimed, tier);
}

bool SeasonDB::all_claimed(std::span<const int64_t> claimed) {
    // Looks for each tier instead of comparing sizes, so a repeated number in the list cannot
    // stand in for a missing one.
    for (int t = 1; t <= TIERS; ++t)
        if (!holds(claimed, t)) return false;
    return true;
}

RewardRecord SeasonDB::reward(int tier) {
    const int t = engine::clamp(tier, 1, TIERS);
    // The tests run from rarest to most common because they overlap: 30 also divides by 10, 5 and
    // 2. Tier 15 gives an egg and a tier 3 gem, tier 8 gives 7 enhancement stones, tier 7 gives
    // 3500 gold.
    if (t == TIERS) return {.enhance_stone = 50, .gem_tier = 4, .mount = "lion_red"};
    if (t % 10 == 0) return {.soul_stones = 20, .gem_tier = 3, .skill_points = 2};
    if (t % 5 == 0) return {.eggs = 1, .gem_tier = 2 + t / 10};
    if (t % 2 == 0) return {.enhance_stone = 5 + t / 3};
    return {.gold = 500 * int64_t{t}};
}

std::string SeasonDB::describe(const RewardRecord& r) {
    std::string out;
    auto part = [&out](std::string_view p) {
        if (p.empty()) return;
        if (!out.empty()) out += ", ";
        out += p;
    };
    if (!r.mount.empty()) {
        const MountRecord* m = MountDB::get(r.mount);
        // A mount id without a table row is shown as the raw id.
        part("Thú cưỡi " + std::string(m ? m->name : std::string_view(r.mount)));
    }
    if (r.skill_points) part(engine::format("%d điểm kỹ năng", {r.skill_points}));
    part(r.daily_text());
    return out;
}

void SeasonDB::grant(HeroLedger& hero, const RewardRecord& r) {
    r.grant_daily(hero);
    if (r.skill_points) hero.add_skill_points(r.skill_points);
    // A mount already owned is passed over with no substitute, and is not chosen either, even when
    // the hero rides none.
    if (!r.mount.empty() && !hero.owns_mount(r.mount)) {
        hero.add_mount(r.mount);
        if (hero.mount_id().empty()) hero.choose_mount(r.mount);
    }
}

}  // namespace lomavia
