/*
 * Works out the arena's rivals and duels from the rank alone. A caller turns the hero's rank into
 * the one to fight with challenge_rank, and build_run then makes a one-wave run around the rival
 * that opponent() computes. Nothing is random or stored, so a rank has the same rival every time.
 */
#include "game/data/arena_db.hpp"

#include <algorithm>

#include "engine/core/math_util.hpp"
#include "engine/core/text_format.hpp"

namespace lomavia {

const std::array<std::string_view, 4> ArenaDB::CLASSES = {"warrior", "archer", "mage", "tank"};

// A list shorter than RANKS would still compile and leave the last ranks with empty names.
const std::array<std::string_view, ArenaDB::RANKS> ArenaDB::NAMES = {
    "Lăng Thiên Kiếm", "Bạch Vân Cơ",  "Hắc Phong",     "Tử Yên",        "Mạc Vô Danh",  "Lam Tuyết",
    "Diệp Cô Hàn",     "Hỏa Linh Nhi", "Thiết Diện",    "Vân Phi Dương", "Cổ Nguyệt",    "Kim Lăng",
    "Phong Vũ",        "Lôi Đình",     "Băng Tâm",      "Thanh Ảnh",     "Huyết Lang",   "Ngọc Lan",
    "Thạch Kiên",      "Lưu Tinh",     "Mộ Dung Tuyết", "Thiên Cơ",      "Hàn Sương",    "Liệt Hỏa",
    "Bích Hải",        "Long Ngâm",    "Tà Kiếm",       "Phi Yến",       "Hoàng Phủ Vũ", "Vô Song",
};

const std::array<ShopOffer, 6> ArenaDB::SHOP = {{
    {.id = "enhance_stone", .name = "10 Đá Cường Hóa", .price = 30, .amount = 10},
    {.id = "gem", .name = "Ngọc bậc Tinh Luyện (ngẫu nhiên)", .price = 60, .tier = 3},
    {.id = "gem", .name = "Ngọc bậc Hoàn Mỹ (ngẫu nhiên)", .price = 180, .tier = 4},
    {.id = "soul_stones", .name = "20 Hồn Thạch", .price = 50, .amount = 20},
    {.id = "skill_point", .name = "1 Điểm kỹ năng", .price = 120, .amount = 1},
    {.id = "egg", .name = "1 Trứng Thú", .price = 80, .amount = 1},
}};

// Rank 5 duels 4, rank 1 duels 1, and 0 or 31 both lead to 30.
int ArenaDB::challenge_rank(int hero_rank) {
    if (hero_rank <= 0) hero_rank = UNRANKED;
    return std::max(1, std::min(hero_rank - 1, RANKS));
}

DuelistRecord ArenaDB::opponent(int rank) {
    // climb is the number of steps above the bottom rank. Rank 30 has climb 0: level 6, rarity 0,
    // mult 1.0. Rank 1 has climb 29: level 6 + 58 + 7 = 71, rarity 7, mult 1.87.
    const int i = engine::clamp(rank, 1, RANKS) - 1;
    const int climb = RANKS - (i + 1);
    return {
        .rank = rank,
        .name = std::string(NAMES[static_cast<size_t>(i)]),
        .class_id = std::string(CLASSES[static_cast<size_t>((i * 7) % 4)]),
        .level = 6 + 2 * climb + climb / 4,
        .rarity = engine::clamp(climb / 4, 0, 8),
        .mult = 1.0 + 0.03 * climb,
    };
}

// Rank 30 pays 10 and rank 1 pays 97.
int ArenaDB::honor_for(int rank) {
    return 10 + 3 * (RANKS - rank);
}

RunRecord ArenaDB::build_run(int rank) {
    // The run's rank is what a victory pays honor for and what the hero takes,
    // so it must be a rank of the ladder.
    rank = engine::clamp(rank, 1, RANKS);
    DuelistRecord o = opponent(rank);
    RunRecord run;
    run.kind = "arena";
    run.id_number = rank;
    run.name = engine::format("Đấu Trường — hạng %d: %s", {rank, o.name});
    run.theme = "lair";
    run.mult = o.mult;
    run.time = DUEL_TIME;
    run.rarity = {.lowest = 0, .highest = 0};
    run.items = 0;
    run.gold = 0.5;
    run.music = MUSIC;
    run.waves.push_back({.count = 1, .pool = {"duelist_" + o.class_id}, .level = o.level, .boss = true});
    // The move comes last because the name, mult, class and level of o are read above.
    run.duelist = std::move(o);
    return run;
}

}  // namespace lomavia
