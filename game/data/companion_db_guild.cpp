// The guild: buffs, the contribution shop, name ideas, simulated members and
// the level curve.
#include <cmath>

#include "engine/core/math_util.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/table_rows.hpp"

namespace lomavia {

const std::array<GuildBuffRecord, 4> CompanionDB::GUILD_BUFFS = {{
    {.id = "atk", .name = "Sĩ khí", .desc = "+2% Tấn công mỗi cấp", .key = "atk_pct", .per = 2.0},
    {.id = "hp", .name = "Kiên cường", .desc = "+2% HP mỗi cấp", .key = "max_hp_pct", .per = 2.0},
    {.id = "exp", .name = "Học hỏi", .desc = "+5% EXP nhận được mỗi cấp", .key = "exp_pct", .per = 5.0},
    {.id = "gold", .name = "Thương hội", .desc = "+5% vàng nhặt được mỗi cấp", .key = "gold_pct", .per = 5.0},
}};

const std::array<ShopOffer, 4> CompanionDB::GUILD_SHOP = {{
    {.id = "soul_stones", .name = "5 Hồn Thạch", .price = 200, .amount = 5},
    {.id = "egg", .name = "1 Trứng Thú", .price = 250, .amount = 1},
    {.id = "hp_potions", .name = "10 Bình máu", .price = 80, .amount = 10},
    {.id = "mp_potions", .name = "10 Bình mana", .price = 80, .amount = 10},
}};

const std::array<std::string_view, 6> CompanionDB::GUILD_NAME_IDEAS = {
    "Thiên Long Hội", "Huyết Ảnh Môn", "Phong Vân Các", "Tinh Hà Bang", "Bạch Hổ Đường", "Vô Song Minh"};

const std::array<std::string_view, 16> CompanionDB::MEMBER_NAMES = {
    "KiếmKhách99", "ThầnTốc_88", "BáVươngThương", "MèoMập",    "ÁnhTrăng",  "SóiĐơnĐộc",
    "PhongVũ",     "HuyềnThoại", "CungThủ_Pro",   "PhápSưNhỏ", "ThiếtGiáp", "LãngKhách",
    "HồngNhan",    "VôDanh",     "BăngTâm",       "XíchLong"};

const std::array<int64_t, 3> CompanionDB::DONATIONS = {100, 1000, 10000};

const GuildBuffRecord* CompanionDB::guild_buff(std::string_view id) {
    return find_row(GUILD_BUFFS, id);
}

// Grows with level to the power 1.5, rounded to a whole number: level 1 needs 1000, level 2 needs
// 2828 and level 4 needs 8000.
int64_t CompanionDB::guild_exp_to_next(int level) {
    return engine::round_to_int(1000.0 * std::pow(static_cast<double>(level), 1.5));
}

// Linear price, 300 at level 3; widening level first makes the multiplication run in 64 bits.
int64_t CompanionDB::guild_buff_cost(int level) {
    return 100 * int64_t{level};
}

// Updates level and exp in place; exp holds only the progress inside the current level. One large
// amount can pass several levels: from level 1 with 0 exp, 4000 pays 1000, then 2828, leaving
// level 3 with 172 exp and a return of 2, if the cap allows it.
int CompanionDB::add_guild_exp(int& level, int64_t& exp, int64_t amount) {
    exp += amount;
    int gained = 0;
    // At the level cap the loop stops, but the amount stays added to exp.
    while (level < GUILD_MAX_LEVEL && exp >= guild_exp_to_next(level)) {
        // The price depends on level, so it must be taken off before level goes up.
        exp -= guild_exp_to_next(level);
        ++level;
        ++gained;
    }
    return gained;
}

std::vector<GuildMember> CompanionDB::roll_members(engine::Rng& rng) {
    const int64_t count = rng.randi_range(GUILD_MIN_MEMBERS, GUILD_MAX_MEMBERS);
    std::vector<GuildMember> members;
    for (int64_t i = 0; i < count; ++i) {
        GuildMember m;
        // Names go by position, not by chance: the first member gets the first name, and a
        // seventeenth would start the list again.
        m.name = std::string(MEMBER_NAMES[static_cast<size_t>(i) % MEMBER_NAMES.size()]);
        // The class is drawn before the level; swapping the two draws changes the members a given
        // seed produces.
        m.class_id =
            HeroClasses::ORDER[static_cast<size_t>(rng.randi_range(0, HeroClasses::ORDER.size() - 1))];
        m.level = static_cast<int>(rng.randi_range(5, 45));
        members.push_back(std::move(m));
    }
    return members;
}

}  // namespace lomavia
