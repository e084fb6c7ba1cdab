/*
 * Derives an abyss floor from its number alone: level, strength, mechanics, boss and rewards come
 * from small formulas, and build_run gathers them into one RunRecord. The functions that take a
 * floor clamp it themselves, so they can be called separately with any number. No state is kept
 * between calls, and the random draws come from a local generator seeded by the floor.
 * build_peerless uses none of the floor formulas; its values are written out by hand.
 */
#include "game/data/abyss_db.hpp"

#include <algorithm>

#include "engine/core/math_util.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text_format.hpp"
#include "game/data/table_rows.hpp"

namespace lomavia {

const std::array<std::string_view, 4> AbyssDB::POOL = {"skull", "demon_eye", "hell_flame", "cyclops"};

const std::array<std::string_view, 8> AbyssDB::BOSSES = {"boss_flam",  "boss_samurai", "boss_spirit",
                                                         "boss_squid", "boss_frog",    "boss_tengu",
                                                         "boss_demon", "boss_dragon"};

// Row order matters: floor_mechanics fills its drawing pool in this order, so inserting, removing
// or moving a row can change the draws of the floors that row is open to. The ids "seal" and
// "time" are also used by name in the code below.
const std::array<ModRecord, 12> AbyssDB::MECHANICS = {{
    {.id = "fury", .name = "Cuồng Nộ", .desc = "Quái +30% tấn công.", .from = 1},
    {.id = "armored", .name = "Giáp Uyên", .desc = "Quái +50% HP.", .from = 1},
    {.id = "fast", .name = "Tật Ảnh", .desc = "Quái chạy nhanh hơn 40%.", .from = 1},
    {.id = "regen", .name = "Tái Sinh", .desc = "Quái hồi 2% HP mỗi giây — dồn sát thương.", .from = 5},
    {.id = "volatile", .name = "Tự Bạo", .desc = "Quái nổ khi chết — tránh xa xác.", .from = 5},
    {.id = "revive",
     .name = "Bất Tử Hồn",
     .desc = "Quái gục sẽ sống lại sau 5 giây nếu đồng bọn còn sống — phải hạ cả đợt cùng lúc.",
     .from = 10},
    {.id = "hazard",
     .name = "Uyên Hỏa",
     .desc = "Lửa vực giáng xuống chỗ bạn đứng mỗi 3 giây — luôn di chuyển.",
     .from = 15},
    {.id = "split", .name = "Phân Liệt", .desc = "Quái thường chết sẽ tách làm hai.", .from = 25},
    {.id = "order",
     .name = "Thứ Tự Thiên Mệnh",
     .desc = "Quái mang số ①②③… Hạ sai thứ tự: cả đợt hồi 50% HP và mạnh thêm.",
     .from = 35},
    {.id = "seal",
     .name = "Phong Ấn",
     .desc = "Boss bất khả xâm phạm cho tới khi phá hết Trụ Phong Ấn.",
     .from = 40},
    {.id = "curse",
     .name = "Lời Nguyền Vực Sâu",
     .desc = "Mất 0.6% HP mỗi giây khi còn quái (không dưới 10%).",
     .from = 50},
    {.id = "time", .name = "Thời Không Hỗn Loạn", .desc = "Thời gian chỉ còn một nửa.", .from = 60},
}};

const ModRecord* AbyssDB::mechanic(std::string_view id) {
    return find_row(MECHANICS, id);
}

int AbyssDB::clamp_floor(int f) {
    return engine::clamp(f, 1, FLOORS);
}

int AbyssDB::floor_level(int f) {
    return BASE_LEVEL + clamp_floor(f);
}

// Two factors multiply: a gentle one from floor 2 on and a steep one past DEEP_FROM. Floor 80
// gives 10 × 1.79 = 17.9, floor 100 gives 10 × 1.99 × 2.2 = 43.78.
double AbyssDB::floor_mult(int f) {
    f = clamp_floor(f);
    return BASE_MULT * (1.0 + MULT_PER_FLOOR * (f - 1)) *
           (1.0 + DEEP_MULT_PER_FLOOR * std::max(0, f - DEEP_FROM));
}

// Floors 1 to 19 give 1, floors 20 to 39 give 2, and so on; floor 100 would give 6 and is held at
// 5.
int AbyssDB::mechanic_count(int f) {
    return engine::clamp(1 + clamp_floor(f) / 20, 1, 5);
}

std::vector<std::string> AbyssDB::floor_mechanics(int f) {
    f = clamp_floor(f);
    engine::Rng rng(static_cast<uint64_t>(7919 * f + 13));
    std::vector<std::string_view> pool;
    for (const auto& m : MECHANICS)
        if (m.from <= f) pool.push_back(m.id);
    std::vector<std::string> list;
    auto has = [&list](std::string_view id) { return std::find(list.begin(), list.end(), id) != list.end(); };
    // The lookup's result is dereferenced unchecked, so MECHANICS must keep its "seal" row. On
    // floor 40 this line adds the seal, and the has() test below stops it from being added again
    // as a newcomer.
    if (f % 10 == 0 && f >= mechanic("seal")->from) list.emplace_back("seal");
    // Floor 1 is left out because three mechanics start there and would all be forced at once.
    // Forced ones may exceed the count: floor 5 introduces two although mechanic_count gives 1.
    if (f > 1)
        for (const auto& m : MECHANICS)
            if (m.from == f && !has(m.id)) list.emplace_back(m.id);
    const size_t want = static_cast<size_t>(mechanic_count(f));
    // A repeated pick is dropped and drawn again; the pool size check ends the loop should there
    // be fewer open mechanics than wanted.
    while (list.size() < want && list.size() < pool.size()) {
        std::string_view pick = pool[rng.next_u32() % pool.size()];
        if (!has(pick)) list.emplace_back(pick);
    }
    return list;
}

// Tenth floors pay double: floor 40 gives (3 + 10) × 2 = 26, floor 41 gives 13.
int AbyssDB::stones_for(int f) {
    f = clamp_floor(f);
    const int stones = 3 + f / 4;
    return f % 10 == 0 ? stones * 2 : stones;
}

// The two extras add up: floor 71 gives 1, floors 70 and 95 give 3, floor 100 gives 5.
int AbyssDB::star_crystals_for(int f) {
    f = clamp_floor(f);
    if (f < STAR_CRYSTAL_FLOOR) return 0;
    return 1 + (f % 10 == 0 ? 2 : 0) + (f >= 95 ? 2 : 0);
}

// A boss holds 13 floors in a row, the last one floors 92 to 100. The cap at 7 keeps the index
// inside BOSSES should FLOORS grow past 104.
std::string_view AbyssDB::boss_for(int f) {
    return BOSSES[static_cast<size_t>(std::min((clamp_floor(f) - 1) / 13, 7))];
}

namespace {
std::vector<std::string> pool_ids() {
    return {AbyssDB::POOL.begin(), AbyssDB::POOL.end()};
}
}  // namespace

RunRecord AbyssDB::build_run(int f) {
    f = clamp_floor(f);
    const int level = floor_level(f);
    RunRecord run;
    run.kind = "abyss";
    run.id_number = f;
    run.name = engine::format("Giáng Uyên — Tầng %d", {f});
    run.theme = "abyss";
    run.mult = floor_mult(f);
    // Floor 40 gets five waves of 7, 8, 9, 10 and 11 enemies at level 120, then the boss alone at
    // level 122.
    for (int w = 0; w < 3 + f / 20; ++w)
        run.waves.push_back({.count = 5 + w + f / 15, .pool = pool_ids(), .level = level});
    run.waves.push_back({.count = 1, .pool = {std::string(boss_for(f))}, .level = level + 2, .boss = true});
    run.mods = floor_mechanics(f);
    run.time = std::find(run.mods.begin(), run.mods.end(), "time") != run.mods.end() ? 150.0 : 300.0;
    run.rarity = {.lowest = 5, .highest = 9 + (f >= 60 ? 1 : 0) + (f >= 95 ? 1 : 0)};
    run.items = 2 + (f % 10 == 0 ? 2 : 0);
    run.gold = 6.0;
    run.refine_stones = stones_for(f);
    run.star_crystals = star_crystals_for(f);
    run.music = MUSIC;
    return run;
}

RunRecord AbyssDB::build_peerless() {
    RunRecord run;
    run.kind = "peerless";
    run.id_number = 1;
    run.name = "Thử Thách Vô Song";
    run.theme = "abyss";
    run.mult = 25.0;
    run.time = 480.0;
    run.rarity = {.lowest = 8, .highest = 11};
    run.items = 6;
    run.gold = 20.0;
    run.refine_stones = 200;
    run.star_crystals = 10;
    run.mods = {"fury", "revive", "hazard", "seal", "curse"};
    run.music = MUSIC;
    run.waves = {
        {.count = 10, .pool = pool_ids(), .level = 340},
        {.count = 1, .pool = {"boss_demon"}, .level = 340, .boss = true},
        {.count = 12, .pool = pool_ids(), .level = 342},
        {.count = 1, .pool = {"boss_dragon"}, .level = 345, .boss = true},
    };
    return run;
}

}  // namespace lomavia
