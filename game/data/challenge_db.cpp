/*
 * Turns fixed tables of dungeons and difficulties, plus formulas on a stage or floor number, into
 * a RunRecord, and prices the victory of such a record. build_run picks one of three builders by
 * kind; each works out a monster level, appends the waves in order, then fills in theme, time,
 * rarity and reward factors. The victory functions read the finished record alone, taking their
 * level from its last wave, so a boss has to be appended after the ordinary waves.
 */
#include "game/data/challenge_db.hpp"

#include <algorithm>

#include "engine/core/math_util.hpp"
#include "engine/core/text_format.hpp"
#include "game/data/table_rows.hpp"

namespace lomavia {

// waves counts the ordinary waves only; build_dungeon appends the boss as one more.
const std::array<DungeonRecord, 3> ChallengeDB::DUNGEONS = {{
    {.id = "dungeon_normal",
     .name = "Phó bản Thường",
     .desc = "Hang động quanh làng. Phù hợp để luyện cấp và kiếm trang bị.",
     .req_level = 5,
     .theme = "meadow",
     .level_offset = 0,
     .mult = 1.0,
     .waves = 3,
     .pool = {"slime_blue", "mushroom", "wolf"},
     .boss = "boss_mushroom",
     .rarity = {1, 4},
     .items = 2,
     .gold = 1.0,
     .time = 240.0,
     .music = "theme_dungeon.ogg"},
    {.id = "dungeon_astral",
     .name = "Phó bản Tinh Không",
     .desc = "Mảnh vỡ của bầu trời sao. Quái mạnh, rơi đồ Sử thi trở lên.",
     .req_level = 30,
     .theme = "astral",
     .level_offset = 3,
     .mult = 1.8,
     .waves = 4,
     .pool = {"snow_owl", "ice_spirit", "snow_bear"},
     .boss = "boss_spirit",
     .rarity = {3, 7},
     .items = 3,
     .gold = 2.5,
     .time = 300.0,
     .music = "theme_mystical.ogg"},
    {.id = "dungeon_abyss",
     .name = "Phó bản Huyết Ngục",
     .desc = "Ngục máu dưới Ma Vực. Cơ hội nhận đồ Khởi nguyên. (Giáng Uyên thật nằm ở thẻ riêng.)",
     .req_level = 60,
     .theme = "abyss",
     .level_offset = 6,
     .mult = 3.2,
     .waves = 5,
     .pool = {"skull", "demon_eye", "hell_flame"},
     .boss = "boss_demon",
     .rarity = {5, 9},
     .items = 4,
     .gold = 5.0,
     .time = 360.0,
     .music = "theme_curse.ogg"},
}};

const std::array<DifficultyRecord, 3> ChallengeDB::STAGE_DIFFICULTIES = {{
    {.id = "normal", .name = "Thường", .mult = 1.0, .rarity = {0, 3}, .color = {0.6f, 0.9f, 0.6f, 1.0f}},
    {.id = "hard", .name = "Khó", .mult = 1.8, .rarity = {1, 5}, .color = {1.0f, 0.75f, 0.3f, 1.0f}},
    {.id = "hell", .name = "Địa Ngục", .mult = 3.2, .rarity = {3, 7}, .color = {1.0f, 0.3f, 0.3f, 1.0f}},
}};

const std::array<std::string_view, 3> ChallengeDB::STAGE_ORDER = {"normal", "hard", "hell"};
// Order matters: stages and trial floors draw from a prefix of this list, so later entries join at
// higher numbers.
const std::array<std::string_view, 5> ChallengeDB::STAGE_POOL = {"slime", "slime_blue", "mushroom", "wolf",
                                                                 "boar"};

namespace {

std::vector<std::string> stage_pool_prefix(int count) {
    // The lower bound keeps a wave's pool from being empty, the upper one keeps the end iterator
    // inside the array.
    count = std::clamp(count, 1, static_cast<int>(ChallengeDB::STAGE_POOL.size()));
    return {ChallengeDB::STAGE_POOL.begin(), ChallengeDB::STAGE_POOL.begin() + count};
}

// Remainder in 0..m-1 also for negative numbers.
int positive_mod(int v, int m) {
    // C++ division truncates toward zero, so -1 % 3 is -1; adding m gives 2. m must be positive.
    return ((v % m) + m) % m;
}

}  // namespace

const DungeonRecord* ChallengeDB::dungeon(std::string_view id) {
    return find_row(DUNGEONS, id);
}

const DifficultyRecord* ChallengeDB::difficulty(std::string_view id) {
    return find_row(STAGE_DIFFICULTIES, id);
}

// Stage 1 is level 1, stage 2 level 4, stage 60 level 178. n is not clamped.
int ChallengeDB::stage_level(int n) {
    return 1 + 3 * (n - 1);
}

int ChallengeDB::trial_level(int floor) {
    return std::max(1, 2 * floor);
}

// player_level affects dungeons alone; stage and trial levels follow from their number.
std::optional<RunRecord> ChallengeDB::build_run(std::string_view kind, std::string_view id_text,
                                                int id_number, int player_level) {
    if (kind == "dungeon") return build_dungeon(id_text, player_level);
    if (kind == "stage") return build_stage(id_text, id_number);
    return build_trial(id_number, kind);
}

std::optional<RunRecord> ChallengeDB::build_dungeon(std::string_view dungeon_id, int player_level) {
    const DungeonRecord* d = dungeon(dungeon_id);
    if (!d) return std::nullopt;
    // The dungeon grows with the player but not below its requirement: in dungeon_astral a level
    // 10 player meets level 33, a level 40 player level 43.
    const int base = std::max(player_level, d->req_level) + d->level_offset;
    const std::vector<std::string> pool(d->pool.begin(), d->pool.end());
    RunRecord run{.kind = "dungeon", .id_text = std::string(d->id)};
    // Each wave adds two monsters: three waves hold 5, 7 and 9.
    for (int w = 0; w < d->waves; ++w) run.waves.push_back({.count = 5 + 2 * w, .pool = pool, .level = base});
    // Being last, the boss sets the victory level, so rewards are paid at base + 2.
    run.waves.push_back({.count = 1, .pool = {std::string(d->boss)}, .level = base + 2, .boss = true});
    run.name = d->name;
    run.theme = d->theme;
    run.mult = d->mult;
    run.time = d->time;
    run.rarity = d->rarity;
    run.items = d->items;
    run.gold = d->gold;
    // An empty name stays empty instead of becoming the bare directory path.
    run.music = d->music.empty() ? std::string() : std::string(MUSIC_DIR) + std::string(d->music);
    return run;
}

std::optional<RunRecord> ChallengeDB::build_stage(std::string_view difficulty_id, int n) {
    const DifficultyRecord* diff = difficulty(difficulty_id);
    if (!diff) return std::nullopt;
    static constexpr std::array<std::string_view, 5> themes = {"meadow", "forest", "lair", "astral", "abyss"};
    const int level = stage_level(n);
    // One monster kind up to stage 5, two from stage 6, all five from stage 24.
    const auto pool = stage_pool_prefix(1 + n / 6);
    RunRecord run{.kind = "stage", .id_text = std::string(diff->id), .id_number = n};
    run.waves.push_back({.count = 4 + n / 4, .pool = pool, .level = level});
    run.waves.push_back({.count = 5 + n / 3, .pool = pool, .level = level});
    // Every fifth stage ends in a boss: 5 and 15 get the mushroom, 10 and 20 the wolf.
    if (n % 5 == 0) {
        const char* boss = n % 10 == 0 ? "boss_wolf" : "boss_mushroom";
        run.waves.push_back({.count = 1, .pool = {boss}, .level = level + 1, .boss = true});
    }
    run.name = engine::format("Ải %d — %s", {n, diff->name});
    // The theme changes every 12 stages; stage 60 would give index 5, so the clamp holds it at the
    // last theme.
    run.theme = themes[static_cast<size_t>(std::clamp(n / 12, 0, 4))];
    run.mult = diff->mult;
    run.time = 180.0;
    run.rarity = diff->rarity;
    run.items = n % 5 == 0 ? 2 : 1;
    // The difficulty enters victory_gold twice, through gold and mult: hell pays 3.2 x 3.2 = 10.24
    // times the base gold, but 3.2 times the experience.
    run.gold = 1.0 * diff->mult;
    run.music = std::string(MUSIC_DIR) + "theme_fight.ogg";
    return run;
}

RunRecord ChallengeDB::build_trial(int floor, std::string_view kind) {
    static constexpr std::array<std::string_view, 3> themes = {"lair", "abyss", "astral"};
    const int level = trial_level(floor);
    RunRecord run{.kind = std::string(kind), .id_number = floor};
    run.waves.push_back({.count = 4 + floor / 3, .pool = stage_pool_prefix(1 + floor / 4), .level = level});
    if (floor % 5 == 0) {
        const char* boss = floor % 10 == 0 ? "boss_wolf" : "boss_mushroom";
        // The boss shares the floor's level, unlike in stages and dungeons, so it does not raise
        // the victory level.
        run.waves.push_back({.count = 1, .pool = {boss}, .level = level, .boss = true});
    }
    run.name = engine::format("Thí Luyện — Tầng %d", {floor});
    // Floor 3 is lair, 4 abyss, 5 astral. A plain % on a negative floor would turn into a huge
    // index after the cast.
    run.theme = themes[static_cast<size_t>(positive_mod(floor, 3))];
    run.mult = 1.0 + 0.04 * floor;
    run.time = 90.0;
    // Both ends rise with the floor: 24 gives 3 to 6, and from floor 40 the range stays at 5 to 8.
    run.rarity = {std::clamp(floor / 8, 0, 5), std::clamp(2 + floor / 6, 0, 8)};
    run.items = 1;
    run.gold = 1.5;
    run.music = std::string(MUSIC_DIR) + "theme_dungeon.ogg";
    return run;
}

int ChallengeDB::victory_level(const RunRecord& run) {
    // back() on an empty vector is undefined, so a run without waves counts as level 0.
    return run.waves.empty() ? 0 : run.waves.back().level;
}

int64_t ChallengeDB::victory_gold(const RunRecord& run) {
    const double L = victory_level(run);
    // Stage 5 on hard has a level 14 boss: (60 + 350) x 1.8 x 1.8, about 1328 gold.
    return engine::round_to_int((60.0 + 25.0 * L) * run.gold * run.mult);
}

int64_t ChallengeDB::victory_exp(const RunRecord& run) {
    const double L = victory_level(run);
    return engine::round_to_int((40.0 + 3.0 * L * L) * run.mult);
}

int64_t ChallengeDB::victory_soul_stones(const RunRecord& run) {
    return 2 + 2 * int64_t{run.items};
}

}  // namespace lomavia
