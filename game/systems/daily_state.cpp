/*
 * Runs the daily tasks, the activity chests and the login streak. refresh_day draws tasks for the
 * local date, add moves their progress, claim_task pays a finished one, and claimed tasks give the
 * points that open chests. On a new day refresh_day has to run first, because add ignores progress
 * while the stored date is not today's. Task and chest rewards are granted here, but claim_login
 * only returns its reward, so the caller has to hand it out.
 */
#include "game/systems/daily_state.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/clock.hpp"
#include "engine/core/json.hpp"
#include "engine/core/math_util.hpp"
#include "engine/core/text_format.hpp"
#include "game/core/game.hpp"
#include "game/data/hero_ledger.hpp"

namespace lomavia {

namespace {
constexpr engine::Color TASK_DONE_COLOR{0.6f, 1.0f, 0.6f};
}  // namespace

// kind is the key that add matches and the save stores, so renaming one makes load_save drop saved
// tasks of that kind.
const std::array<DailyTaskKind, 7> DailyState::POOL = {{
    {.kind = "kills", .text = "Hạ %d quái vật", .base = 40, .per_level = 1},
    {.kind = "boss", .text = "Hạ %d boss bất kỳ", .base = 1},
    {.kind = "clear", .text = "Vượt %d phó bản / ải / thí luyện", .base = 2},
    {.kind = "enhance", .text = "Cường hóa trang bị %d lần", .base = 3},
    {.kind = "soul", .text = "Dùng Hồn Kỹ %d lần", .base = 5},
    {.kind = "loot", .text = "Nhặt %d trang bị", .base = 8},
    {.kind = "gold", .text = "Kiếm %d vàng", .base = 2000, .per_level = 80},
}};

// claim_login picks row (login_streak - 1) % 7: day 1 takes the first, day 7 the last and day 8
// the first again.
const std::array<RewardRecord, 7> DailyState::LOGIN_REWARDS = {{
    {.gold = 500, .enhance_stone = 3},
    {.hp_potions = 10, .mp_potions = 10},
    {.gold = 1500, .enhance_stone = 6},
    {.soul_stones = 10},
    {.enhance_stone = 8, .gem_tier = 2},
    {.gold = 3000, .eggs = 1},
    {.enhance_stone = 15, .soul_stones = 20, .gem_tier = 3},
}};

std::string DailyState::today() {
    return engine::global_clock().local_date();
}

std::vector<std::string> DailyState::excluded_for(int level, bool soul_awakened) {
    std::vector<std::string> out;
    if (!soul_awakened) out.emplace_back("soul");
    if (level < 5) out.emplace_back("clear");
    return out;
}

// Gold at level 20 gives 2000 + 80 * 20 = 3600. The task stores the result, so levelling up later
// that day does not move its target.
int64_t DailyState::target_for(const DailyTaskKind& kind, int level) {
    return engine::round_to_int(kind.base + kind.per_level * level);
}

const DailyTaskKind* DailyState::kind_of(std::string_view kind) {
    for (const DailyTaskKind& k : POOL)
        if (k.kind == kind) return &k;
    return nullptr;
}

bool DailyState::refresh_day(int level, const std::vector<std::string>& excluded, engine::Rng& rng) {
    const std::string now = today();
    // An empty list is drawn again even on the same date, which covers a save whose tasks were all
    // dropped on load.
    if (date == now && !tasks.empty()) return false;
    date = now;
    tasks.clear();
    chests_claimed.clear();
    std::vector<const DailyTaskKind*> kinds;
    for (const DailyTaskKind& k : POOL)
        if (std::find(excluded.begin(), excluded.end(), k.kind) == excluded.end()) kinds.push_back(&k);
    // Taking the first few of the shuffled kinds means no kind comes twice in a day. If the
    // exclusions leave fewer than TASKS_PER_DAY, the day has fewer tasks.
    rng.shuffle(kinds);
    for (size_t i = 0; i < kinds.size() && i < static_cast<size_t>(TASKS_PER_DAY); ++i)
        tasks.push_back({.kind = std::string(kinds[i]->kind), .target = target_for(*kinds[i], level)});
    changed.emit();
    return true;
}

RewardRecord DailyState::claim_login() {
    const engine::Clock& clock = engine::global_clock();
    const std::string now = clock.local_date();
    if (login_date == now) return {};
    const double day_before = clock.unix_time() - 86400.0;
    // Uses the offset that held at that earlier moment, since it can differ from today's when the
    // clocks change.
    const std::string yesterday = engine::Clock::date_text(day_before, clock.utc_offset_at(day_before));
    // Worked out before login_date is overwritten. A claim yesterday at streak 3 makes it 4; after
    // a gap it restarts at 1.
    login_streak = login_date == yesterday ? login_streak + 1 : 1;
    login_date = now;
    changed.emit();
    return LOGIN_REWARDS[static_cast<size_t>((login_streak - 1) % static_cast<int>(LOGIN_REWARDS.size()))];
}

std::string DailyState::task_text(const DailyTask& task) {
    const DailyTaskKind* k = kind_of(task.kind);
    return k ? engine::format(k->text, {task.target}) : std::string();
}

void DailyState::add(std::string_view kind, int64_t amount) {
    if (amount <= 0 || date != today()) return;
    for (DailyTask& task : tasks) {
        // Finished tasks are skipped, so completion is announced once. At 38 of 40, an amount of 5
        // stops at 40 and announces it.
        if (task.kind != kind || task.progress >= task.target) continue;
        task.progress = std::min(task.target, task.progress + amount);
        if (task.progress >= task.target) {
            const std::string text = task_text(task);
            game().message(engine::format(
                "Nhiệm vụ ngày hoàn thành: %s — mở bảng Hằng Ngày (N) để nhận thưởng.", {text}));
            game().toast("Nhiệm vụ ngày hoàn thành", text + "  (phím N để nhận)", TASK_DONE_COLOR);
            game().sfx("success");
        }
        changed.emit();
    }
}

// Counts claimed tasks, not finished ones, so a reward must be collected before it helps to open a
// chest.
int DailyState::points() const {
    return POINTS_PER_TASK * static_cast<int>(std::count_if(tasks.begin(), tasks.end(),
                                                            [](const DailyTask& t) { return t.claimed; }));
}

// At level 45 this is 200 + 40 * 45 = 2000 gold and 2 + 45 / 20 = 4 stones, as the division drops
// the rest.
RewardRecord DailyState::task_reward(int level) {
    return {.gold = 200 + 40 * int64_t{level}, .enhance_stone = 2 + level / 20};
}

RewardRecord DailyState::chest_reward(int chest, int level) {
    if (chest == 0) return {.gold = 500 + 60 * int64_t{level}, .enhance_stone = 4};
    // At level 50 this gives 5 + 5 = 10 soul stones and a gem of tier 1 + 2 = 3. The cap of 4 is
    // reached at level 75.
    if (chest == 1) return {.soul_stones = 5 + level / 10, .gem_tier = std::clamp(1 + level / 25, 1, 4)};
    return {.enhance_stone = 10 + level / 6, .eggs = 1, .gem_tier = std::clamp(2 + level / 25, 2, 5)};
}

bool DailyState::claim_task(size_t index, HeroLedger& hero) {
    if (index >= tasks.size()) return false;
    DailyTask& task = tasks[index];
    if (task.claimed || task.progress < task.target) return false;
    // Set before the grant, so anything the grant sets off already sees the task as paid.
    task.claimed = true;
    grant(hero, task_reward(hero.level()));
    changed.emit();
    return true;
}

bool DailyState::claim_chest(int chest, HeroLedger& hero) {
    if (chest < 0 || chest >= static_cast<int>(CHEST_POINTS.size())) return false;
    // Points are compared, not spent, so the same points count toward every chest.
    if (points() < CHEST_POINTS[static_cast<size_t>(chest)]) return false;
    if (std::find(chests_claimed.begin(), chests_claimed.end(), chest) != chests_claimed.end()) return false;
    chests_claimed.push_back(chest);
    const RewardRecord reward = chest_reward(chest, hero.level());
    grant(hero, reward);
    game().reward(engine::format("Rương năng động: %s", {describe(reward)}));
    changed.emit();
    return true;
}

std::string DailyState::describe(const RewardRecord& reward) {
    return reward.daily_text();
}

void DailyState::grant(HeroLedger& hero, const RewardRecord& reward) {
    reward.grant_daily(hero);
}

nlohmann::json DailyState::to_save() const {
    nlohmann::json task_list = nlohmann::json::array();
    for (const DailyTask& t : tasks)
        task_list.push_back(
            {{"kind", t.kind}, {"target", t.target}, {"progress", t.progress}, {"claimed", t.claimed}});
    return {{"date", date},
            {"tasks", std::move(task_list)},
            {"chests", chests_claimed},
            {"login_date", login_date},
            {"login_streak", login_streak}};
}

void DailyState::load_save(const nlohmann::json& record) {
    using engine::Json;
    date = Json::get_text(record, "date", "");
    tasks.clear();
    chests_claimed.clear();
    if (const auto* list = Json::member(record, "tasks"); list && list->is_array()) {
        for (const auto& entry : *list) {
            const std::string kind = Json::get_text(entry, "kind", "");
            if (!kind_of(kind)) continue;
            DailyTask task{.kind = kind, .target = std::max<int64_t>(1, Json::get_int(entry, "target", 1))};
            task.progress = std::clamp<int64_t>(Json::get_int(entry, "progress", 0), 0, task.target);
            task.claimed = Json::get_bool(entry, "claimed", false);
            tasks.push_back(std::move(task));
        }
    }
    if (const auto* list = Json::member(record, "chests"); list && list->is_array()) {
        for (const auto& entry : *list) {
            if (!entry.is_number()) continue;
            const double saved = entry.get<double>();
            // The negated range also refuses NaN. It runs before the conversion, so only a number
            // from 0 up to the chest count becomes a chest index.
            if (!(saved >= 0.0 && saved < static_cast<double>(CHEST_POINTS.size()))) continue;
            const int chest = static_cast<int>(engine::real_to_int(saved, 0));
            if (std::find(chests_claimed.begin(), chests_claimed.end(), chest) == chests_claimed.end())
                chests_claimed.push_back(chest);
        }
    }
    login_date = Json::get_text(record, "login_date", "");
    // The floor of 0 matters: a negative streak would give claim_login a negative remainder and an
    // index outside LOGIN_REWARDS.
    login_streak =
        static_cast<int>(std::clamp<int64_t>(Json::get_int(record, "login_streak", 0), 0, 1'000'000));
}

}  // namespace lomavia
