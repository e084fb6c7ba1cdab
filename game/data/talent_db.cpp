/*
 * Holds the talent table and works out what a talent is worth, costs and reads like at a grade.
 * Grades are indexes from 0 to 9 shared by the names, colours, weights and multipliers, and
 * lookups by grade clamp first. A draw picks a talent, rolls a grade and compares it with the
 * grade held; it reports the outcome and leaves applying it to the caller.
 */
#include "game/data/talent_db.hpp"

#include "engine/core/math_util.hpp"
#include "engine/core/text_format.hpp"
#include "game/data/bonus_dict.hpp"
#include "game/data/stat_defs.hpp"
#include "game/data/table_rows.hpp"

namespace lomavia {

const std::array<TalentRecord, 14> TalentDB::TALENTS = {{
    {.id = "cuong_luc", .name = "Cuồng Lực", .stat = "atk_pct", .value = 2.0},
    {.id = "kim_than", .name = "Kim Cương Thân", .stat = "max_hp_pct", .value = 2.5},
    {.id = "thiet_bich", .name = "Thiết Bích", .stat = "def_pct", .value = 3.0},
    {.id = "linh_hai", .name = "Linh Hải", .stat = "max_mp_pct", .value = 3.0},
    {.id = "ung_nhan", .name = "Ưng Nhãn", .stat = "crit_chance", .value = 0.6},
    {.id = "sat_than", .name = "Sát Thần", .stat = "crit_damage", .value = 3.0},
    {.id = "tat_phong", .name = "Tật Phong", .stat = "attack_speed", .value = 0.015},
    {.id = "thoi_khong", .name = "Thời Không", .stat = "cooldown_reduction", .value = 0.5},
    {.id = "huyet_ma", .name = "Huyết Ma", .stat = "life_steal", .value = 0.3},
    {.id = "ho_than", .name = "Hộ Thần", .stat = "shield_power", .value = 2.0},
    {.id = "pha_giap", .name = "Phá Giáp", .stat = "armor_pen", .value = 0.8},
    {.id = "nguyen_to", .name = "Nguyên Tố Chi Tử", .stat = "element_pen", .value = 0.8},
    {.id = "bat_diet", .name = "Bất Diệt", .stat = "damage_reduction_pct", .value = 0.4},
    {.id = "hoi_xuan", .name = "Hồi Xuân", .stat = "healing_power", .value = 2.0},
}};

// The position is the grade, so the order must match GRADE_COLORS, WEIGHTS and GRADE_MULT.
const std::array<std::string_view, TalentDB::GRADE_COUNT> TalentDB::GRADES = {
    "F", "E", "D", "C", "B", "A", "S", "SS", "SSS", "Vô Song"};

// clang-format off
const std::array<Rgba, TalentDB::GRADE_COUNT> TalentDB::GRADE_COLORS = {{
    {0.62f, 0.62f, 0.62f, 1.0f}, {0.75f, 0.75f, 0.7f, 1.0f}, {0.45f, 0.85f, 0.45f, 1.0f},
    {0.35f, 0.75f, 1.0f, 1.0f},  {0.7f, 0.45f, 1.0f, 1.0f},  {1.0f, 0.6f, 0.2f, 1.0f},
    {1.0f, 0.85f, 0.3f, 1.0f},   {1.0f, 0.4f, 0.4f, 1.0f},   {1.0f, 0.3f, 0.75f, 1.0f},
    {1.0f, 1.0f, 1.0f, 1.0f},
}};
// clang-format on

const TalentRecord* TalentDB::find(std::string_view id) {
    return find_row(TALENTS, id);
}

// The -1 that stands for "not held" in a draw also becomes 0, so value(id, -1) gives the grade F
// bonus and not zero.
int TalentDB::clamp_grade(int grade) {
    return engine::clamp(grade, 0, GRADE_COUNT - 1);
}

std::string_view TalentDB::grade_name(int grade) {
    return GRADES[static_cast<size_t>(clamp_grade(grade))];
}

Rgba TalentDB::grade_color(int grade) {
    return GRADE_COLORS[static_cast<size_t>(clamp_grade(grade))];
}

double TalentDB::value(std::string_view id, int grade) {
    const TalentRecord* t = find(id);
    return t ? t->value * GRADE_MULT[static_cast<size_t>(clamp_grade(grade))] : 0.0;
}

// When the top grade is not allowed, its 10 chances in 10000 fall to grade F, which then has 3010
// instead of 3000; the other odds stay the same.
int TalentDB::roll_grade(bool allow_top, engine::Rng& rng) {
    const int grade = rng.weighted_index_int(WEIGHTS);
    return grade == VO_SONG && !allow_top ? 0 : grade;
}

// The price rises with the grade passed in: grade 3 costs 2 + 2 * 3 = 8 essence and 20000 * 4 * 4
// = 320000 gold. The top grade still gets a price, so the limit has to be checked elsewhere.
TalentCost TalentDB::upgrade_cost(int grade) {
    int64_t g = clamp_grade(grade);
    return {.essence = 2 + 2 * g, .gold = 20000 * (g + 1) * (g + 1)};
}

std::string TalentDB::describe(std::string_view id, int grade) {
    const TalentRecord* t = find(id);
    if (!t) return {};
    double v = value(id, grade);
    // A multiplier key is shown under the name of its stem and always as a percentage, whatever
    // unit the stem has. For cuong_luc at grade 2 the number is 2.0 * 2.4 = 4.8, shown as "+4.8%".
    if (BonusDict::is_multiplier(t->stat))
        return std::string(StatDefs::display_name(BonusDict::stem(t->stat))) + " +" + engine::fixed(v, 1) +
               "%";
    return std::string(StatDefs::display_name(t->stat)) + " " + StatDefs::format_value(t->stat, v, true);
}

TalentDraw TalentDB::draw(const std::function<int(std::string_view)>& held_grade, bool peerless,
                          engine::Rng& rng) {
    // The talent is drawn before the grade; swapping the two changes what a given seed yields.
    const auto& talent = TALENTS[static_cast<size_t>(rng.randi_range(0, TALENTS.size() - 1))];
    TalentDraw out{.id = talent.id, .drawn_grade = roll_grade(peerless, rng)};
    int held = held_grade(talent.id);
    if (held < 0) {
        out.outcome = TalentDraw::Outcome::added;
        out.new_grade = out.drawn_grade;
    } else if (out.drawn_grade > held) {
        // The lower of the two grades is paid out as essence, plus one. Held 1 and drawn 4 raises
        // to 4 and pays 2; held 5 and drawn 2 keeps 5 and pays 3. An equal grade counts as a
        // duplicate.
        out.outcome = TalentDraw::Outcome::raised;
        out.new_grade = out.drawn_grade;
        out.essence = 1 + held;
    } else {
        out.outcome = TalentDraw::Outcome::duplicate;
        out.new_grade = held;
        out.essence = 1 + out.drawn_grade;
    }
    return out;
}

}  // namespace lomavia
