/*
 * Turns the hero's progress into the rows of the challenge tabs, and a chosen row into a run.
 * tab() sends a tab id to one builder, which reads the hero and the challenge tables and fills
 * rows with a title, a detail text, a colour and a lock reason. Each row also carries a kind plus
 * a text or number id, and build() needs nothing else from it to find the right table. An empty
 * lock means the row is open. No state is kept between calls, so the tabs show progress as it was
 * when they were built.
 */
#include "game/ui/challenge_rows.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text_format.hpp"
#include "game/actors/player.hpp"
#include "game/data/abyss_db.hpp"
#include "game/data/arena_db.hpp"
#include "game/data/challenge_db.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/item_db.hpp"
#include "game/data/rift_db.hpp"

namespace lomavia {

namespace {

// These two intervals only decide when a row's text mentions a boss; the runs themselves come from
// the tables.
constexpr int BOSS_EVERY = 5;
constexpr int ABYSS_BOSS_EVERY = 10;

// An index outside the table is pulled to its nearest end, so -1 gives the lowest rarity and a too
// large one the highest.
const RarityRecord& rarity(int index) {
    return ItemDB::RARITIES[static_cast<size_t>(std::clamp(index, 0, ItemDB::MAX_RARITY))];
}

std::string rarity_span(const RarityRange& r) {
    return engine::format("%s → %s", {rarity(r.lowest).name, rarity(r.highest).name});
}

std::string mod_line(const ModRecord& m) {
    return engine::format("• %s: %s", {m.name, m.desc});
}

// Reaching the needed level exactly is enough; the empty result is what marks a row as open.
std::string level_lock(int hero_level, int needed) {
    return hero_level < needed ? engine::format("Cần cấp %d", {needed}) : std::string();
}

// With a best of 12, floor 13 gets the title for conquering and floor 12 the one for practising
// again. The last floor has its own title once it is beaten.
ChallengeRow abyss_row(int floor, int64_t best) {
    // The chosen text is still a format string; its %d is filled with the floor when the row is
    // made.
    const char* title = floor > best                                ? "Tầng %d — chinh phục"
                        : floor == AbyssDB::FLOORS && best >= floor ? "Tầng %d — đáy vực"
                                                                    : "Tầng %d — luyện lại";
    std::string detail =
        engine::format("Quái cấp %d, sức mạnh x%.1f  •  %d Đá Chuyên Tinh%s",
                       {AbyssDB::floor_level(floor), AbyssDB::floor_mult(floor), AbyssDB::stones_for(floor),
                        floor % ABYSS_BOSS_EVERY == 0 ? "  •  TẦNG BOSS" : ""});
    // An id that the table does not know adds no line.
    for (const std::string& id : AbyssDB::floor_mechanics(floor))
        if (const ModRecord* m = AbyssDB::mechanic(id)) detail.append("\n").append(mod_line(*m));
    // The lock is left empty because abyss() sets it for its rows afterwards.
    return {.title = engine::format(title, {floor}),
            .detail = std::move(detail),
            .color = ChallengeRows::VIOLET,
            .lock = {},
            .kind = "abyss",
            .id_text = {},
            .id_number = floor};
}

// The index i picks both the difficulty record and the hero's count of cleared stages, so the two
// lists must keep the same order.
ChallengeRow stage_row(const Player& hero, size_t i) {
    const DifficultyRecord& diff = ChallengeDB::STAGE_DIFFICULTIES[i];
    const int64_t cleared = hero.progress.stages[i];
    // After 7 cleared stages the row offers stage 8. Once all are cleared the cap holds it at the
    // last stage, which can then be played again.
    const int n = static_cast<int>(std::min<int64_t>(cleared + 1, ChallengeDB::STAGE_COUNT));
    std::string lock;
    // The first difficulty has none before it and never locks. Elsewhere stage n needs stage n of
    // the difficulty before: with 7 cleared there, stage 8 stays locked here until the eighth is
    // done.
    if (i > 0 && hero.progress.stages[i - 1] < n)
        lock = engine::format("Cần qua Ải %d %s", {n, ChallengeDB::STAGE_DIFFICULTIES[i - 1].name});
    return {.title = engine::format("Ải %s — Ải %d", {diff.name, n}),
            .detail = engine::format("Đã qua: %d/%d  •  Ải tiếp theo: %d (quái cấp %d, sức mạnh x%.1f)%s",
                                     {cleared, ChallengeDB::STAGE_COUNT, n, ChallengeDB::stage_level(n),
                                      diff.mult, n % BOSS_EVERY == 0 ? "  •  Có BOSS" : ""}),
            .color = diff.color,
            .lock = std::move(lock),
            .kind = "stage",
            .id_text = std::string(diff.id),
            .id_number = n};
}

}  // namespace

// The dungeon tab is also the fallback, so an unknown id shows dungeons and not an empty tab. Only
// the rift tab uses the modifiers.
ChallengeTab ChallengeRows::tab(std::string_view id, const Player& hero,
                                std::span<const std::string> rift_mods) {
    if (id == "abyss") return abyss(hero);
    if (id == "stage") return stages(hero);
    if (id == "trial") return trial(hero);
    if (id == "arena") return arena(hero);
    if (id == "rift") return rift(hero, rift_mods);
    return dungeons(hero);
}

ChallengeTab ChallengeRows::dungeons(const Player& hero) {
    ChallengeTab tab;
    for (const DungeonRecord& d : ChallengeDB::DUNGEONS) {
        // A dungeon without an entry in the hero's progress counts as cleared 0 times.
        const auto found = hero.progress.dungeons.find(d.id);
        const int64_t clears = found == hero.progress.dungeons.end() ? 0 : found->second;
        tab.rows.push_back(
            {.title = std::string(d.name),
             .detail = std::string(d.desc) + "\n" +
                       engine::format("Cần cấp %d  •  %d đợt + Boss  •  Đồ rơi: %s  •  Đã qua: %d lần",
                                      {d.req_level, d.waves, rarity_span(d.rarity), clears}),
             .color = rarity(d.rarity.highest).color,
             .lock = level_lock(hero.level, d.req_level),
             .kind = "dungeon",
             .id_text = std::string(d.id),
             .id_number = 0});
    }
    return tab;
}

ChallengeTab ChallengeRows::abyss(const Player& hero) {
    // The clamp keeps a stored record outside the table's range from asking for a floor that does
    // not exist.
    const int64_t best = std::clamp<int64_t>(hero.progress.abyss_best, 0, AbyssDB::FLOORS);
    ChallengeTab tab;
    tab.intro.push_back(engine::format(
        "Vực sâu 100 tầng — nơi duy nhất rơi Đá Chuyên Tinh (chuyên tinh pháp thuật, Cấm Chú). Quái mạnh gấp "
        "%d lần Phó bản Thường và mạnh dần mỗi tầng; tầng càng sâu càng nhiều cơ chế phải giải. Kỷ lục: tầng "
        "%d/%d.",
        {static_cast<int>(std::lround(AbyssDB::BASE_MULT)), best, AbyssDB::FLOORS}));
    // A best of 0 offers floor 1 and a best of 12 offers floor 13; at the last floor next equals
    // best.
    const int next = static_cast<int>(std::min<int64_t>(best + 1, AbyssDB::FLOORS));
    tab.rows.push_back(abyss_row(next, best));
    // The second row repeats the best floor. It is left out when no floor is beaten yet, and at
    // the bottom, where it would double the first row.
    if (best >= 1 && best != next) tab.rows.push_back(abyss_row(static_cast<int>(best), best));
    // Applied after the rows are made, since the advancement requirement is the same for all
    // floors.
    if (hero.advancement < AbyssDB::REQ_ADVANCEMENT)
        for (ChallengeRow& row : tab.rows)
            row.lock = engine::format("Cần chuyển chức %d lần", {AbyssDB::REQ_ADVANCEMENT});
    return tab;
}

ChallengeTab ChallengeRows::stages(const Player& hero) {
    ChallengeTab tab;
    for (size_t i = 0; i < ChallengeDB::STAGE_DIFFICULTIES.size(); ++i)
        tab.rows.push_back(stage_row(hero, i));
    return tab;
}

// The next advancement's floor is left out at the last advancement: there
// is nothing left to advance to.
ChallengeTab ChallengeRows::trial(const Player& hero) {
    // The row offers the floor right after the record, and the same number goes into the title,
    // the level, the boss note and the run's id.
    const int64_t best = hero.progress.trial_best;
    const int f = static_cast<int>(best + 1);
    std::string detail =
        engine::format("Kỷ lục: tầng %d  •  Tầng %d: quái cấp %d, 90 giây%s",
                       {best, f, ChallengeDB::trial_level(f), f % BOSS_EVERY == 0 ? "  •  Có BOSS" : ""});
    // The test also keeps the lookup below from going beyond MAX_ADVANCEMENT.
    if (hero.advancement < ClassAdvancement::MAX_ADVANCEMENT)
        detail.append("\n").append(
            engine::format("Chuyển chức tiếp theo cần vượt tầng %d.",
                           {ClassAdvancement::advance_requirements(hero.advancement + 1).trial_floor}));
    ChallengeTab tab;
    tab.rows.push_back({.title = engine::format("Tháp Thí Luyện — Tầng %d", {f}),
                        .detail = std::move(detail),
                        .color = PALE_BLUE,
                        .lock = {},
                        .kind = "trial",
                        .id_text = {},
                        .id_number = f});
    return tab;
}

ChallengeTab ChallengeRows::arena(const Player& hero) {
    // A smaller number is a better rank, and one beyond RANKS stands for a hero not ranked yet.
    const int r = hero.progress.arena_rank;
    ChallengeTab tab;
    const std::string rank_text = r > ArenaDB::RANKS ? std::string("Chưa có hạng")
                                                     : engine::format("Hạng %d / %d", {r, ArenaDB::RANKS});
    tab.intro.push_back(engine::format("%s   •   Điểm Danh Dự: %d", {rank_text, hero.progress.honor}));
    if (r == 1) tab.intro.push_back("Bạn là Quán Quân Đấu Trường! Có thể đấu lại Hạng 1 để kiếm danh dự.");
    // The opponent, the honour and the run's id all follow from this target rank. The promise of a
    // climb appears only when the target is better than the hero's rank, so a rematch for rank 1
    // names honour alone.
    const int t = ArenaDB::challenge_rank(r);
    const DuelistRecord o = ArenaDB::opponent(t);
    std::string detail =
        engine::format("%s cấp %d  •  Trang bị %s  •  120 giây",
                       {HeroClasses::get_data(o.class_id).name, o.level, rarity(o.rarity).name}) +
        "\n" +
        engine::format(
            "Thắng: +%d Điểm Danh Dự%s",
            {ArenaDB::honor_for(t), t < r ? engine::format(" và lên hạng %d", {t}) : std::string()});
    tab.rows.push_back({.title = engine::format("Khiêu chiến %s (hạng %d)", {o.name, t}),
                        .detail = std::move(detail),
                        .color = rarity(o.rarity).color,
                        .lock = level_lock(hero.level, ArenaDB::MIN_LEVEL),
                        .kind = "arena",
                        .id_text = {},
                        .id_number = t});
    return tab;
}

ChallengeTab ChallengeRows::rift(const Player& hero, std::span<const std::string> mods) {
    const int k = static_cast<int>(hero.progress.rift_best + 1);
    // A full run is built just to read its level, strength and loot range. The row tells the truth
    // only if build() later gets the same modifiers and hero level.
    const RunRecord preview = RiftDB::build_run(k, hero.level, mods);
    std::string detail;
    // An unknown modifier id gets no line here, though it was still passed to the preview run.
    for (const std::string& id : mods)
        if (const ModRecord* m = RiftDB::mod(id)) detail += mod_line(*m) + "\n";
    // A run without waves shows level 0, as there is no first wave to read it from.
    detail += engine::format(
        "3 đợt + boss  •  quái cấp %d (x%.2f)  •  150 giây  •  Đồ rơi %s",
        {preview.waves.empty() ? 0 : preview.waves.front().level, preview.mult, rarity_span(preview.rarity)});
    ChallengeTab tab;
    tab.intro.push_back(engine::format(
        "Kỷ lục: bậc %d  •  Mỗi lần vào có 2 hiệu ứng ngẫu nhiên; bậc càng cao thưởng càng lớn.",
        {hero.progress.rift_best}));
    tab.rows.push_back({.title = engine::format("Bí Cảnh bậc %d", {k}),
                        .detail = std::move(detail),
                        .color = VIOLET,
                        .lock = level_lock(hero.level, RiftDB::MIN_LEVEL),
                        .kind = "rift",
                        .id_text = {},
                        .id_number = k});
    return tab;
}

// The row's kind picks the table. Arena and abyss need only the number, while the rift also takes
// the hero's level and the modifiers. The lock is not looked at here, so testing it is up to the
// caller.
std::optional<RunRecord> ChallengeRows::build(const ChallengeRow& row, int level,
                                              std::span<const std::string> rift_mods) {
    if (row.kind == "arena") return ArenaDB::build_run(row.id_number);
    if (row.kind == "rift") return RiftDB::build_run(row.id_number, level, rift_mods);
    if (row.kind == "abyss") return AbyssDB::build_run(row.id_number);
    // Dungeon, stage and trial rows end here: a dungeon is told by its text id, a trial by its
    // floor number, and a stage by both its difficulty id and its number.
    return ChallengeDB::build_run(row.kind, row.id_text, row.id_number, level);
}

}  // namespace lomavia
