/*
 * Answers questions about combat stats from one static table. A key text becomes a Stat through
 * find_info, and the name, unit, amount per attribute point and formatting all follow from the row
 * found. INFO is indexed directly by stat_index, so its rows must stay in Stat order. A key
 * outside the catalogue is no error: it shows under its own text, counts as a flat amount and
 * gains nothing from attribute points.
 */
#include "game/data/stat_defs.hpp"

#include <cmath>

#include "engine/core/math_util.hpp"
#include "engine/core/text_format.hpp"
#include "game/data/hero_classes.hpp"

namespace lomavia {

namespace {
// The rows of INFO and the GROUPS list take their group from these same constants, so a label
// changed here changes in both places.
constexpr std::string_view RES = "Tài nguyên";
constexpr std::string_view ATK = "Tấn công";
constexpr std::string_view PEN = "Xuyên thủng";
constexpr std::string_view DEF = "Phòng thủ";
constexpr std::string_view CC = "Chống khống chế";
constexpr std::string_view ELEM = "Kháng nguyên tố";
constexpr std::string_view OTHER = "Khác";
using U = StatUnit;
}  // namespace

// The groups stand in the order in which their rows follow each other in INFO.
const std::array<std::string_view, 7> StatDefs::GROUPS = {RES, ATK, PEN, DEF, CC, ELEM, OTHER};

// clang-format off
const std::array<StatInfo, STAT_COUNT> StatDefs::INFO = {{
    {.stat = Stat::max_hp, .name = "HP tối đa", .unit = U::flat, .group = RES, .per_point = 60.0},
    {.stat = Stat::max_mp, .name = "MP tối đa", .unit = U::flat, .group = RES, .per_point = 25.0},
    {.stat = Stat::max_stamina, .name = "Thể lực tối đa", .unit = U::flat, .group = RES, .per_point = 4.0},
    {.stat = Stat::hp_regen, .name = "Hồi HP/giây", .unit = U::flat1, .group = RES, .per_point = 1.0},
    {.stat = Stat::mp_regen, .name = "Hồi MP/giây", .unit = U::flat1, .group = RES, .per_point = 0.5},
    {.stat = Stat::stamina_regen, .name = "Hồi thể lực/giây", .unit = U::flat1, .group = RES, .per_point = 0.5},
    {.stat = Stat::atk, .name = "Tấn công", .unit = U::flat, .group = ATK, .per_point = 8.0},
    {.stat = Stat::crit_chance, .name = "Tỉ lệ chí mạng", .unit = U::pct, .group = ATK, .per_point = 0.3},
    {.stat = Stat::crit_damage, .name = "Sát thương chí mạng", .unit = U::pct, .group = ATK, .per_point = 1.5},
    {.stat = Stat::attack_speed, .name = "Tốc độ đánh", .unit = U::mult, .group = ATK, .per_point = 0.01},
    {.stat = Stat::cast_speed, .name = "Tốc độ thi triển", .unit = U::mult, .group = ATK, .per_point = 0.01},
    {.stat = Stat::accuracy, .name = "Chính xác", .unit = U::flat, .group = ATK, .per_point = 2.0},
    {.stat = Stat::armor_pen, .name = "Xuyên giáp", .unit = U::pct, .group = PEN, .per_point = 0.4},
    {.stat = Stat::magic_pen, .name = "Xuyên phép", .unit = U::pct, .group = PEN, .per_point = 0.4},
    {.stat = Stat::element_pen, .name = "Xuyên nguyên tố", .unit = U::pct, .group = PEN, .per_point = 0.4},
    {.stat = Stat::def, .name = "Phòng thủ", .unit = U::flat, .group = DEF, .per_point = 4.0},
    {.stat = Stat::damage_reduction_pct, .name = "Giảm sát thương", .unit = U::pct, .group = DEF, .per_point = 0.15},
    {.stat = Stat::armor, .name = "Giáp (chưa có công thức)", .unit = U::flat, .group = DEF, .per_point = 4.0, .inactive = true},
    {.stat = Stat::physical_res, .name = "Kháng vật lý (chưa có công thức)", .unit = U::pct, .group = DEF, .per_point = 0.3, .inactive = true},
    {.stat = Stat::magic_res, .name = "Kháng phép", .unit = U::pct, .group = DEF, .per_point = 0.3},
    {.stat = Stat::stagger_res, .name = "Kháng choáng", .unit = U::pct, .group = CC, .per_point = 0.5},
    {.stat = Stat::knockback_res, .name = "Kháng đẩy lùi", .unit = U::pct, .group = CC, .per_point = 0.5},
    {.stat = Stat::block_chance, .name = "Tỉ lệ đỡ đòn", .unit = U::pct, .group = CC, .per_point = 0.3},
    {.stat = Stat::block_reduction, .name = "Giảm sát thương khi đỡ", .unit = U::pct, .group = CC, .per_point = 0.5},
    {.stat = Stat::dodge_chance, .name = "Né tránh", .unit = U::pct, .group = CC, .per_point = 0.2},
    {.stat = Stat::poison_res, .name = "Kháng độc", .unit = U::pct, .group = ELEM, .per_point = 0.5},
    {.stat = Stat::fire_res, .name = "Kháng lửa", .unit = U::pct, .group = ELEM, .per_point = 0.5},
    {.stat = Stat::ice_res, .name = "Kháng băng", .unit = U::pct, .group = ELEM, .per_point = 0.5},
    {.stat = Stat::lightning_res, .name = "Kháng sét", .unit = U::pct, .group = ELEM, .per_point = 0.5},
    {.stat = Stat::wind_res, .name = "Kháng gió", .unit = U::pct, .group = ELEM, .per_point = 0.5},
    {.stat = Stat::light_res, .name = "Kháng ánh sáng", .unit = U::pct, .group = ELEM, .per_point = 0.5},
    {.stat = Stat::dark_res, .name = "Kháng bóng tối", .unit = U::pct, .group = ELEM, .per_point = 0.5},
    {.stat = Stat::move_speed, .name = "Tốc chạy", .unit = U::mult, .group = OTHER, .per_point = 0.03},
    {.stat = Stat::cooldown_reduction, .name = "Giảm hồi chiêu", .unit = U::pct, .group = OTHER, .per_point = 0.2},
    {.stat = Stat::life_steal, .name = "Hút máu", .unit = U::pct, .group = OTHER, .per_point = 0.1},
    {.stat = Stat::healing_power, .name = "Hiệu quả hồi máu", .unit = U::pct, .group = OTHER, .per_point = 0.5},
    {.stat = Stat::shield_power, .name = "Sức mạnh khiên", .unit = U::pct, .group = OTHER, .per_point = 0.5},
}};
// clang-format on

const StatInfo* StatDefs::find_info(std::string_view key) {
    // The pointer leads into the static table, so it stays valid and is not owned by the caller.
    auto s = stat_from_key(key);
    return s ? &INFO[stat_index(*s)] : nullptr;
}

// Walks the short CAPS list: damage_reduction_pct gives 85.0, atk gives -1.0. The limit on
// elemental resistances is the separate constant ELEMENT_RES_CAP and is not found here, so
// fire_res gives -1.0 too.
double StatDefs::cap_of(Stat s) {
    for (const auto& c : CAPS)
        if (c.stat == s) return c.cap;
    return -1.0;
}

std::optional<Stat> StatDefs::res_stat(Element e) {
    // With no default branch, a compiler that has switch warnings on points out an element added
    // to the enum but not here.
    switch (e) {
        case Element::poison:
            return Stat::poison_res;
        case Element::fire:
            return Stat::fire_res;
        case Element::ice:
            return Stat::ice_res;
        case Element::lightning:
            return Stat::lightning_res;
        case Element::wind:
            return Stat::wind_res;
        case Element::light:
            return Stat::light_res;
        case Element::dark:
            return Stat::dark_res;
        case Element::none:
            break;
    }
    return std::nullopt;
}

// Multiplies the row's amount per point by the class growth factor and the points. With a growth
// factor of 1.5, 5 points in atk give 8.0 * 1.5 * 5 = 60.
double StatDefs::attr_value(std::string_view key, int64_t points, int level) {
    const StatInfo* row = find_info(key);
    if (!row) return 0.0;
    double per = row->per_point * HeroClasses::growth_factor(row->stat, level);
    return per * static_cast<double>(points);
}

// The whole-number division must come before the multiplication, so points arrive in batches at
// full tens of levels. Level 27 with 3 bonus points gives 27 / 10 = 2, times 10 is 20, plus 3 is
// 23; level 9 earns none. A negative level counts as 0.
int64_t StatDefs::attr_points(int level, int64_t bonus_points) {
    int64_t levels = level < 0 ? 0 : level;
    return levels / ATTR_POINTS_EVERY * ATTR_POINTS_PER + bonus_points;
}

// For an unknown key the result is the caller's own text, so the view lasts only as long as the
// storage behind that key.
std::string_view StatDefs::display_name(std::string_view key) {
    const StatInfo* row = find_info(key);
    return row ? row->name : key;
}

// The flat fallback makes format_value and round_value treat unknown keys as whole amounts.
StatUnit StatDefs::unit_of(std::string_view key) {
    const StatInfo* row = find_info(key);
    return row ? row->unit : StatUnit::flat;
}

namespace {

// A percentage shows as a whole number when it is one, within a relative
// tolerance (an absolute one below 1 in size), else with one decimal.
std::string pct_number(double value) {
    double nearest = engine::round_half_away(value);
    // The tolerance grows with the value, so residue from adding fractions does not bring out a
    // needless decimal: 3.0000000000000004 shows as "3", while 12.34 is well outside and shows as
    // "12.3".
    double tolerance = std::fabs(value) < 1.0 ? 1e-5 : 1e-5 * std::fabs(value);
    if (std::fabs(value - nearest) <= tolerance) return engine::fixed(nearest, 0);
    return engine::fixed(value, 1);
}

// floor(value / step + 0.5) steps, divided back by the whole inverse of the
// step so that 2.3 comes out as 2.3 and not 2.3000000000000003.
double snap_decimals(double value, double step, double inverse) {
    // The step and its inverse must belong together (0.1 with 10, 0.01 with 100). Halves go upward
    // below zero as well: -2.5 steps become -2.
    return std::floor(value / step + 0.5) / inverse;
}

}  // namespace

// Only the shown text is rounded here; the value itself is left alone. The plus sign is added for
// zero and above when asked for, and a negative number brings its own minus. Signed examples:
// crit_chance 12.5 gives "+12.5%", move_speed 0.03 gives "+0.03", atk 7.6 gives "+8".
std::string StatDefs::format_value(std::string_view key, double value, bool is_signed) {
    std::string out = is_signed && value >= 0.0 ? "+" : "";
    switch (unit_of(key)) {
        case StatUnit::pct:
            return out + pct_number(value) + "%";
        case StatUnit::mult:
            return out + engine::fixed(value, 2);
        case StatUnit::flat1:
            return out + engine::fixed(value, 1);
        case StatUnit::flat:
            break;
    }
    return out + engine::fixed(engine::round_half_away(value), 0);
}

// Rounds the number itself by unit, without applying caps.
double StatDefs::round_value(std::string_view key, double value) {
    switch (unit_of(key)) {
        case StatUnit::mult:
            return snap_decimals(value, 0.01, 100.0);
        case StatUnit::flat1:
            return snap_decimals(value, 0.1, 10.0);
        case StatUnit::pct:
            // Small percentages keep one decimal because a whole step would be coarse for them:
            // 4.26 becomes 4.3, but 12.4 becomes 12.
            return value < 10.0 ? snap_decimals(value, 0.1, 10.0) : engine::round_half_away(value);
        case StatUnit::flat:
            break;
    }
    double whole = engine::round_half_away(value);
    // A flat amount never comes out below 1: 0.3 rounds to 0 and is lifted to 1, and so are zero
    // and negative input.
    return whole < 1.0 ? 1.0 : whole;
}

}  // namespace lomavia
