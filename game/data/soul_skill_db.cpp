/*
 * Holds a fixed table of six souls with ten active skills each and answers questions about it
 * without keeping any changing state. Star and tier are folded into one clamped stage, and the
 * stage decides how many skills from the front of a soul's list are unlocked; that count is what
 * the passive bonus expects. Separately, a skill row and the soul's power units give a damage
 * multiplier and a line of Vietnamese text, while a buff's bonus depends on the row and the true
 * form alone. Rows refer to the buff lists by span, and callers get spans of the rows.
 */
#include "game/data/soul_skill_db.hpp"

#include <cmath>

#include "engine/core/math_util.hpp"
#include "engine/core/text_format.hpp"

namespace lomavia {

namespace {

using K = SoulSkillKind;

// A row's buff is a span that owns nothing, so these lists need static storage for as long as
// SKILLS is read; a temporary list written inside the table would leave the span dangling. The
// number in each name is the skill's place in its soul's list, counted from 1.
constexpr BonusEntry BUFF_TIGER_3[] = {{"atk_pct", 25.0}, {"crit_chance", 10.0}};
constexpr BonusEntry BUFF_TIGER_7[] = {{"atk_pct", 45.0}, {"life_steal", 6.0}};
// Keys are plain text and nothing checks them here. Some are stat keys and some are not, whatever
// their ending: damage_reduction_pct is in STAT_KEYS, but def_pct is not, so StatBlock::add would
// return false for it.
constexpr BonusEntry BUFF_TORTOISE_3[] = {{"def_pct", 60.0}, {"damage_reduction_pct", 15.0}};
constexpr BonusEntry BUFF_TORTOISE_9[] = {
    {"def_pct", 120.0}, {"damage_reduction_pct", 30.0}, {"max_hp_pct", 20.0}};
constexpr BonusEntry BUFF_BIRD_3[] = {{"crit_damage", 40.0}, {"atk_pct", 15.0}};
constexpr BonusEntry BUFF_QILIN_3[] = {{"atk_pct", 20.0}, {"def_pct", 20.0}, {"max_hp_pct", 10.0}};
constexpr BonusEntry BUFF_MONKEY_3[] = {{"crit_chance", 20.0}, {"crit_damage", 60.0}, {"armor_pen", 20.0}};
constexpr BonusEntry BUFF_MONKEY_6[] = {{"atk_pct", 50.0}, {"attack_speed", 0.3}, {"dodge_chance", 15.0}};
constexpr BonusEntry BUFF_DRAGON_3[] = {{"atk_pct", 30.0}, {"cooldown_reduction", 15.0}};
constexpr BonusEntry BUFF_DRAGON_9[] = {{"atk_pct", 70.0}, {"crit_damage", 80.0}, {"max_hp_pct", 30.0}};

}  // namespace

// clang-format off
const std::array<SoulSkills, 6> SoulSkillDB::SKILLS = {{
    {.soul_id = "tiger", .skills = {{
     {.name = "Hổ Gầm", .kind = K::nova, .cooldown = 30.0, .power = SoulRange{4.0, 0.5}, .radius = 70.0, .stun = 1.2},
     {.name = "Hổ Trảo", .kind = K::dash, .cooldown = 20.0, .power = SoulRange{3.5, 0.45}, .distance = 110.0},
     {.name = "Bạch Hổ Sát Khí", .kind = K::buff, .cooldown = 40.0, .duration = 10.0, .buff = BUFF_TIGER_3},
     {.name = "Phong Hổ Liệt Trảm", .kind = K::strikes, .cooldown = 28.0, .power = SoulRange{2.5, 0.35}, .radius = 110.0, .hits = 8},
     {.name = "Bạch Hổ Hống Thiên", .kind = K::nova, .cooldown = 32.0, .power = SoulRange{6.0, 0.7}, .radius = 95.0, .stun = 1.8},
     {.name = "Kim Hổ Phá Giáp", .kind = K::chain, .cooldown = 26.0, .power = SoulRange{5.0, 0.6}, .radius = 130.0, .targets = 5},
     {.name = "Hổ Phách Huyết Nộ", .kind = K::buff, .cooldown = 45.0, .duration = 12.0, .buff = BUFF_TIGER_7},
     {.name = "Thiên Hổ Lạc Vân", .kind = K::rain, .cooldown = 30.0, .power = SoulRange{3.0, 0.4}, .radius = 90.0, .ticks = 7},
     {.name = "Bạch Hổ Trấn Tây", .kind = K::nova, .cooldown = 35.0, .power = SoulRange{9.0, 1.0}, .radius = 120.0, .stun = 2.2},
     {.name = "Bạch Hổ Thần Uy", .kind = K::strikes, .cooldown = 40.0, .power = SoulRange{6.0, 0.8}, .radius = 150.0, .hits = 16},
    }}},
    {.soul_id = "tortoise", .skills = {{
     {.name = "Huyền Thuẫn", .kind = K::shield, .cooldown = 30.0, .power = SoulRange{1.5, 0.2}, .radius = 60.0, .slow = 3.0, .shield = SoulRange{0.25, 0.02}},
     {.name = "Huyền Băng Trận", .kind = K::rain, .cooldown = 24.0, .power = SoulRange{1.8, 0.25}, .radius = 70.0, .slow = 2.0, .ticks = 6},
     {.name = "Quy Giáp Bất Phá", .kind = K::buff, .cooldown = 40.0, .duration = 10.0, .buff = BUFF_TORTOISE_3},
     {.name = "Hàn Thủy Liên Hoàn", .kind = K::barrage, .cooldown = 22.0, .power = SoulRange{2.0, 0.3}, .count = 12},
     {.name = "Huyền Vũ Trấn Bắc", .kind = K::shield, .cooldown = 32.0, .power = SoulRange{3.0, 0.4}, .radius = 90.0, .slow = 4.0, .shield = SoulRange{0.4, 0.03}},
     {.name = "Thủy Long Quyển", .kind = K::nova, .cooldown = 28.0, .power = SoulRange{4.5, 0.55}, .radius = 90.0, .slow = 3.0},
     {.name = "Huyền Quy Hồi Xuân", .kind = K::heal, .cooldown = 40.0, .power = SoulRange{2.0, 0.3}, .radius = 70.0, .heal = SoulRange{0.4, 0.02}},
     {.name = "Bắc Hải Băng Phong", .kind = K::rain, .cooldown = 30.0, .power = SoulRange{3.0, 0.4}, .radius = 100.0, .slow = 3.0, .ticks = 8},
     {.name = "Vạn Niên Huyền Giáp", .kind = K::buff, .cooldown = 50.0, .duration = 12.0, .buff = BUFF_TORTOISE_9},
     {.name = "Huyền Vũ Thần Hình", .kind = K::shield, .cooldown = 40.0, .power = SoulRange{7.0, 0.9}, .radius = 130.0, .slow = 5.0, .shield = SoulRange{0.7, 0.04}},
    }}},
    {.soul_id = "bird", .skills = {{
     {.name = "Phượng Hỏa", .kind = K::rain, .cooldown = 30.0, .power = SoulRange{1.2, 0.15}, .radius = 80.0, .ticks = 6},
     {.name = "Chu Tước Vũ", .kind = K::barrage, .cooldown = 20.0, .power = SoulRange{1.8, 0.25}, .count = 10},
     {.name = "Hỏa Linh Hộ Thể", .kind = K::buff, .cooldown = 40.0, .duration = 10.0, .buff = BUFF_BIRD_3},
     {.name = "Liệt Diễm Phần Thiên", .kind = K::nova, .cooldown = 26.0, .power = SoulRange{4.5, 0.55}, .radius = 85.0},
     {.name = "Phượng Hoàng Niết Bàn", .kind = K::heal, .cooldown = 45.0, .power = SoulRange{3.0, 0.4}, .radius = 80.0, .heal = SoulRange{0.5, 0.02}},
     {.name = "Thiên Hỏa Lưu Tinh", .kind = K::rain, .cooldown = 30.0, .power = SoulRange{2.5, 0.35}, .radius = 100.0, .ticks = 8},
     {.name = "Chu Tước Truy Hồn", .kind = K::chain, .cooldown = 24.0, .power = SoulRange{4.0, 0.5}, .radius = 140.0, .targets = 6},
     {.name = "Hỏa Vũ Liên Thiên", .kind = K::barrage, .cooldown = 28.0, .power = SoulRange{3.5, 0.45}, .count = 20},
     {.name = "Chu Tước Trấn Nam", .kind = K::nova, .cooldown = 34.0, .power = SoulRange{8.0, 0.95}, .radius = 120.0},
     {.name = "Bất Tử Phượng Hoàng", .kind = K::rain, .cooldown = 40.0, .power = SoulRange{4.0, 0.55}, .radius = 140.0, .ticks = 12},
    }}},
    {.soul_id = "qilin", .skills = {{
     {.name = "Thánh Quang", .kind = K::heal, .cooldown = 30.0, .power = SoulRange{3.0, 0.4}, .radius = 75.0, .heal = SoulRange{0.3, 0.02}},
     {.name = "Kỳ Lân Đạp Vân", .kind = K::dash, .cooldown = 20.0, .power = SoulRange{3.5, 0.45}, .distance = 120.0},
     {.name = "Thánh Thú Chúc Phúc", .kind = K::buff, .cooldown = 40.0, .duration = 12.0, .buff = BUFF_QILIN_3},
     {.name = "Quang Minh Liên Châu", .kind = K::chain, .cooldown = 24.0, .power = SoulRange{3.5, 0.45}, .radius = 140.0, .targets = 8},
     {.name = "Kỳ Lân Thánh Hỏa", .kind = K::rain, .cooldown = 28.0, .power = SoulRange{2.4, 0.35}, .radius = 90.0, .ticks = 7},
     {.name = "Thánh Quang Phổ Chiếu", .kind = K::heal, .cooldown = 40.0, .power = SoulRange{5.0, 0.6}, .radius = 110.0, .heal = SoulRange{0.5, 0.03}},
     {.name = "Kỳ Lân Giác", .kind = K::barrage, .cooldown = 24.0, .power = SoulRange{3.0, 0.4}, .count = 14},
     {.name = "Thiên Lân Trấn Áp", .kind = K::nova, .cooldown = 32.0, .power = SoulRange{7.0, 0.85}, .radius = 110.0, .stun = 1.5},
     {.name = "Tường Vân Hộ Pháp", .kind = K::shield, .cooldown = 40.0, .power = SoulRange{4.0, 0.5}, .radius = 100.0, .slow = 3.0, .shield = SoulRange{0.5, 0.03}},
     {.name = "Kỳ Lân Thánh Thể", .kind = K::strikes, .cooldown = 40.0, .power = SoulRange{6.5, 0.85}, .radius = 150.0, .hits = 14},
    }}},
    {.soul_id = "monkey", .skills = {{
     {.name = "Như Ý Kim Cô Bổng", .kind = K::nova, .cooldown = 26.0, .power = SoulRange{5.0, 0.6}, .radius = 85.0, .stun = 1.0, .knockback = 260.0},
     {.name = "Cân Đẩu Vân", .kind = K::dash, .cooldown = 14.0, .power = SoulRange{4.0, 0.5}, .distance = 170.0},
     {.name = "Hỏa Nhãn Kim Tinh", .kind = K::buff, .cooldown = 40.0, .duration = 12.0, .buff = BUFF_MONKEY_3},
     {.name = "Thân Ngoại Hóa Thân", .kind = K::strikes, .cooldown = 26.0, .power = SoulRange{3.0, 0.4}, .radius = 130.0, .hits = 12},
     {.name = "Bổng Đả Thiên Quân", .kind = K::chain, .cooldown = 24.0, .power = SoulRange{5.5, 0.65}, .radius = 150.0, .targets = 7},
     {.name = "Thất Thập Nhị Biến", .kind = K::buff, .cooldown = 50.0, .duration = 12.0, .buff = BUFF_MONKEY_6},
     {.name = "Kim Cô Định Hải", .kind = K::nova, .cooldown = 32.0, .power = SoulRange{9.0, 1.0}, .radius = 120.0, .stun = 2.0, .knockback = 300.0},
     {.name = "Đại Náo Thiên Cung", .kind = K::rain, .cooldown = 30.0, .power = SoulRange{3.5, 0.45}, .radius = 120.0, .ticks = 10},
     {.name = "Vạn Hầu Triều Bái", .kind = K::strikes, .cooldown = 35.0, .power = SoulRange{5.5, 0.7}, .radius = 160.0, .hits = 24},
     {.name = "Tề Thiên Đại Thánh Pháp Tướng", .kind = K::nova, .cooldown = 45.0, .power = SoulRange{16.0, 1.6}, .radius = 170.0, .stun = 3.0, .knockback = 340.0},
    }}},
    {.soul_id = "dragon", .skills = {{
     {.name = "Long Lôi", .kind = K::chain, .cooldown = 30.0, .power = SoulRange{3.0, 0.4}, .radius = 140.0, .targets = 8},
     {.name = "Chân Long Tức", .kind = K::dragon, .cooldown = 24.0, .power = SoulRange{4.0, 0.5}, .radius = 90.0},
     {.name = "Long Uy", .kind = K::buff, .cooldown = 40.0, .duration = 12.0, .buff = BUFF_DRAGON_3},
     {.name = "Thanh Long Phi Thiên", .kind = K::dash, .cooldown = 16.0, .power = SoulRange{4.5, 0.55}, .distance = 160.0},
     {.name = "Cửu Thiên Lôi Đình", .kind = K::chain, .cooldown = 28.0, .power = SoulRange{6.0, 0.7}, .radius = 170.0, .targets = 12},
     {.name = "Long Quyển Phong Bạo", .kind = K::dragon, .cooldown = 30.0, .power = SoulRange{6.5, 0.8}, .radius = 120.0},
     {.name = "Long Lân Hộ Thể", .kind = K::shield, .cooldown = 40.0, .power = SoulRange{4.0, 0.5}, .radius = 100.0, .slow = 3.0, .shield = SoulRange{0.55, 0.03}},
     {.name = "Thiên Long Giáng Thế", .kind = K::rain, .cooldown = 32.0, .power = SoulRange{4.5, 0.55}, .radius = 130.0, .ticks = 10},
     {.name = "Long Hoàng Thần Nộ", .kind = K::buff, .cooldown = 55.0, .duration = 15.0, .buff = BUFF_DRAGON_9},
     {.name = "Vô Song Chân Long Diệt Thế", .kind = K::dragon, .cooldown = 45.0, .power = SoulRange{20.0, 2.0}, .radius = 200.0, .stun = 2.5},
    }}},
}};
// clang-format on

std::span<const SoulSkillRecord> SoulSkillDB::skills_of(std::string_view soul_id) {
    // A linear scan is enough for six souls. The span returned points into SKILLS, so it stays
    // valid after the call and must not outlive the program's static data.
    for (const auto& soul : SKILLS)
        if (soul.soul_id == soul_id) return soul.skills;
    return {};
}

// Puts star and tier on one scale of ten stages per tier, with tier counted from 0: tier 2 with
// star 3 is 2 × 10 + 3 = 23, and tier 4 with star 10 is 50, the top.
int SoulSkillDB::stage(int star, int tier) {
    // Computed wide so that absurd saved values cannot overflow.
    int64_t s = static_cast<int64_t>(tier) * SOUL_MAX_STAR + star;
    // The clamp has to come before the narrowing cast, since only a value already within 0..50 is
    // sure to fit an int. Negative input ends at 0, where no skill is unlocked.
    return static_cast<int>(engine::clamp<int64_t>(s, 0, MAX_STAGE));
}

int SoulSkillDB::unlocked_count(int star, int tier) {
    int s = stage(star, tier);
    int n = 0;
    // Thresholds rise in steps of five, so the count also says which skills are open: the first n
    // of the soul's list. Stage 10 passes 1 and 6 and gives 2, stage 11 gives 3, and stage 46 or
    // more gives all ten.
    for (int need : UNLOCK_STAGE) n += need <= s ? 1 : 0;
    return n;
}

bool SoulSkillDB::is_max(int star, int tier) {
    // The stage is already capped, so this holds at exactly 50, and also for saved values beyond
    // the top.
    return stage(star, tier) >= MAX_STAGE;
}

int SoulSkillDB::stage_tier(int stage) {
    // Subtracting 1 keeps the tenth star in its own tier: stage 10 gives 9 / 10 = 0 and stage 11
    // gives 1. Stage 0 gives tier 0 as well, because -1 / 10 truncates toward zero.
    return engine::clamp((stage - 1) / 10, 0, 4);
}

int SoulSkillDB::stage_star(int stage) {
    // Inverse of stage() for 1..50: stage 20 is tier 1, so 20 - 10 leaves star 10, not star 0 of
    // the next tier. Stage 0 gives star 0.
    return stage - stage_tier(stage) * 10;
}

double SoulSkillDB::power_at(const SoulSkillRecord& skill, double units, bool true_form) {
    // Tests the power itself and not the kind, so a row without power yields 0 whatever its kind.
    if (!skill.power) return 0.0;
    // For a base of 4.0 and 0.5 per unit, 3 units give 4.0 + 0.5 × 2 = 5.0, and the true form
    // raises that to 6.5. One unit gives just the base.
    return skill.power->at(units) * (true_form ? MAX_FORM_POWER : 1.0);
}

BonusDict SoulSkillDB::buff_bonus(const SoulSkillRecord& skill, bool true_form) {
    BonusDict out;
    // The factor applies to every entry alike, flat or percentage: in BUFF_MONKEY_6, atk_pct goes
    // from 50 to 65 and attack_speed from 0.3 to 0.39. The duration stays in the row and is not
    // scaled.
    for (const auto& e : skill.buff) out.add(e.key, e.value * (true_form ? MAX_FORM_POWER : 1.0));
    return out;
}

BonusDict SoulSkillDB::passive_bonus(int unlocked) {
    BonusDict out;
    // Bounds the count to the skills a soul has, so a bad count can neither turn the bonus
    // negative nor take it past 20 per key. Three unlocked skills give 6 for atk_pct and 6 for
    // max_hp_pct.
    int n = engine::clamp(unlocked, 0, COUNT);
    for (const auto& e : PASSIVE_PER_SKILL) out.add(e.key, e.value * n);
    return out;
}

namespace {

int64_t whole(double v) {
    return engine::round_to_int(v);
}
int64_t percent(double fraction) {
    return engine::round_to_int(fraction * 100.0);
}

// Gives the part of the description that differs by kind. Optional values fall back to 0, so a row
// lacking the field for its kind prints a zero instead of reading an empty optional. Only shield
// and heal use the units, and only buff uses buff_text.
std::string kind_part(const SoulSkillRecord& s, double units, std::string_view buff_text) {
    // With no default label, a compiler can point out a kind added to the enum without its text
    // here.
    switch (s.kind) {
        case K::nova:
            return engine::format("quanh mình, phạm vi %d", {whole(s.radius.value_or(0.0))});
        case K::rain:
            return engine::format("%d đợt lên mục tiêu", {s.ticks.value_or(0)});
        case K::chain:
            return engine::format("đánh %d kẻ gần nhất", {s.targets.value_or(0)});
        case K::shield:
            return engine::format("khiên %d%% HP", {percent(s.shield ? s.shield->at(units) : 0.0)});
        case K::heal:
            return engine::format("hồi %d%% HP", {percent(s.heal ? s.heal->at(units) : 0.0)});
        case K::barrage:
            return engine::format("%d luồng hồn lực tỏa tròn", {s.count.value_or(0)});
        case K::dash:
            return engine::format("lao tới %d", {whole(s.distance.value_or(0.0))});
        case K::strikes:
            return engine::format("%d đòn lên kẻ địch xung quanh", {s.hits.value_or(0)});
        case K::dragon:
            return engine::format("Chân Long cuộn quanh, phạm vi %d", {whole(s.radius.value_or(0.0))});
        case K::buff:
            return engine::format("%ds: %s", {whole(s.duration.value_or(0.0)), buff_text});
    }
    return {};
}

}  // namespace

// Joins the parts in a fixed order: damage, the kind's own part, stun, slow, cooldown. The first
// tiger skill at 1 unit gives "Sát thương 400% • quanh mình, phạm vi 70 • choáng 1.2s • hồi 30s".
// A buff row has no power, so its text starts with the duration and buff_text.
std::string SoulSkillDB::describe(const SoulSkillRecord& skill, double units, std::string_view buff_text) {
    std::string out;
    // Puts the separator before each part except the first, so callers need not know whether the
    // damage part was written.
    auto part = [&out](const std::string& p) {
        if (!out.empty()) out += " • ";
        out += p;
    };
    // Reads the range directly and not through power_at, so the figure leaves out the true-form
    // factor.
    if (skill.power) part(engine::format("Sát thương %d%%", {percent(skill.power->at(units))}));
    part(kind_part(skill, units, buff_text));
    // Looks at the row's own stun, not effective_stun, so a default stun such as a dash's 0.6 s is
    // not mentioned.
    if (skill.stun) part(engine::format("choáng %.1fs", {*skill.stun}));
    // Says only that the skill slows; the row's number is not shown.
    if (skill.slow) part("làm chậm");
    part(engine::format("hồi %ds", {whole(skill.cooldown)}));
    return out;
}

}  // namespace lomavia
