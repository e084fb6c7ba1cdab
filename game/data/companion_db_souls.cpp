// Martial souls: the six souls, their tiers, power units, prices and bonus.
#include <algorithm>

#include "engine/core/math_util.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/table_rows.hpp"

namespace lomavia {

// The weights add up to 87, so dragon holds 1 part in 87 and each of the first three souls 25.
// Each bonus value is the amount for one power unit, which soul_bonus multiplies up.
const std::array<SoulRecord, 6> CompanionDB::SOULS = {{
    {.id = "tiger",
     .name = "Bạch Hổ",
     .color = Rgba{0.92f, 0.92f, 1.0f},
     .element = Element::none,
     .weight = 25,
     .grade = 4,
     .desc = "Bạch Hổ trấn giữ phương tây, sát khí ngút trời, chuyên về sức công phá.",
     .bonus = {{"atk_pct", 4.0}, {"crit_chance", 1.0}}},
    {.id = "tortoise",
     .name = "Huyền Vũ",
     .color = Rgba{0.35f, 0.55f, 0.85f},
     .element = Element::ice,
     .weight = 25,
     .grade = 4,
     .desc = "Huyền Vũ trấn giữ phương bắc, vững như núi, hàn khí bao bọc chở che chủ nhân.",
     .bonus = {{"def_pct", 5.0}, {"max_hp_pct", 3.0}}},
    {.id = "bird",
     .name = "Chu Tước",
     .color = Rgba{1.0f, 0.4f, 0.2f},
     .element = Element::fire,
     .weight = 25,
     .grade = 4,
     .desc = "Chu Tước trấn giữ phương nam, lửa thiêng thiêu đốt, đòn chí mạng hiểm hóc khôn lường.",
     .bonus = {{"crit_damage", 8.0}, {"atk_pct", 2.0}}},
    {.id = "dragon",
     .name = "Chân Long",
     .color = Rgba{0.3f, 0.85f, 0.75f},
     .element = Element::lightning,
     .weight = 1,
     .grade = 7,
     .desc = "Chân Long ngàn năm mới xuất thế, sấm sét trong tay, chiêu thức liên miên bất tận.",
     .bonus = {{"atk_pct", 2.0}, {"cooldown_reduction", 0.5}, {"attack_speed", 0.01}}},
    {.id = "qilin",
     .name = "Kỳ Lân",
     .color = Rgba{1.0f, 0.85f, 0.35f},
     .element = Element::light,
     .weight = 8,
     .grade = 5,
     .desc = "Kỳ Lân mang điềm lành, thánh quang chở che, công thủ vẹn toàn.",
     .bonus = {{"atk_pct", 2.0}, {"max_hp_pct", 2.0}, {"def_pct", 2.0}, {"life_steal", 0.5}}},
    {.id = "monkey",
     .name = "Tề Thiên Đại Thánh",
     .color = Rgba{1.0f, 0.75f, 0.2f},
     .element = Element::none,
     .weight = 3,
     .grade = 6,
     .desc = "Tề Thiên Đại Thánh ngông cuồng coi trời bằng vung, một gậy lay chuyển đất trời.",
     .bonus = {{"atk_pct", 2.6}, {"crit_damage", 5.0}, {"attack_speed", 0.01}}},
}};

// Row order is the tier number, from 0. The level, stones and gold of a row are the price of
// entering that tier, which is why the first row has none. The tiers after the first give less per
// star because their stars add to the full stars of the tiers below.
const std::array<SoulTier, 5> CompanionDB::SOUL_TIERS = {{
    {.name = "Sơ cấp", .per_star = 1.0, .color = Rgba{0.75f, 0.78f, 0.85f}},
    {.name = "Trung cấp",
     .per_star = 0.3,
     .color = Rgba{0.45f, 0.85f, 0.5f},
     .level = 20,
     .stones = 40,
     .gold = 20000},
    {.name = "Cao cấp",
     .per_star = 0.35,
     .color = Rgba{0.4f, 0.65f, 1.0f},
     .level = 35,
     .stones = 80,
     .gold = 60000},
    {.name = "Thánh cấp",
     .per_star = 0.4,
     .color = Rgba{0.8f, 0.5f, 1.0f},
     .level = 50,
     .stones = 150,
     .gold = 150000},
    {.name = "Thần cấp",
     .per_star = 0.45,
     .color = Rgba{1.0f, 0.75f, 0.3f},
     .level = 65,
     .stones = 250,
     .gold = 400000},
}};

const SoulRecord* CompanionDB::soul(std::string_view id) {
    return find_row(SOULS, id);
}

// Pulls an out-of-range tier to the nearest end, so the lookups that index SOUL_TIERS through it
// accept negative or too large tiers.
int CompanionDB::soul_tier_index(int tier) {
    return engine::clamp(tier, 0, SOUL_MAX_TIER);
}

std::string_view CompanionDB::soul_tier_name(int tier) {
    return SOUL_TIERS[static_cast<size_t>(soul_tier_index(tier))].name;
}

Rgba CompanionDB::soul_tier_color(int tier) {
    return SOUL_TIERS[static_cast<size_t>(soul_tier_index(tier))].color;
}

// Counts every lower tier as if all its stars were filled, then adds the stars of the current
// tier. Star 2 at tier 1 gives SOUL_MAX_STAR * 1.0 + 2 * 0.3 units. Star 0 of a new tier therefore
// equals a full previous tier, and evolving with full stars loses no power.
double CompanionDB::soul_units(int star, int tier) {
    const int t = soul_tier_index(tier);
    double units = 0.0;
    for (int below = 0; below < t; ++below)
        units += SOUL_MAX_STAR * SOUL_TIERS[static_cast<size_t>(below)].per_star;
    return units + engine::clamp(star, 0, SOUL_MAX_STAR) * SOUL_TIERS[static_cast<size_t>(t)].per_star;
}

// An unknown soul gets the reference grade, which makes its multiplier in soul_grade_mult neutral.
int CompanionDB::soul_grade(std::string_view id) {
    const SoulRecord* s = soul(id);
    return s ? s->grade : SOUL_REFERENCE_GRADE;
}

// Dividing by the multiplier of the reference grade makes strength relative: a soul of that grade
// scales by 1.
double CompanionDB::soul_grade_mult(std::string_view id) {
    return grade_mult(soul_grade(id)) / grade_mult(SOUL_REFERENCE_GRADE);
}

// The floor of 1.0 means a soul weaker than the reference grade gets a smaller bonus but no
// discount on its price.
double CompanionDB::soul_cost_mult(std::string_view id) {
    if (!soul(id)) return 1.0;
    return std::max(1.0, soul_grade_mult(id));
}

// With a cost multiplier of 1, star 3 at tier 1 costs 5 * 3 * 2 = 30. The tier is clamped but star
// is used as given, so star 0 costs 0. Rounding happens once, after the multiplier.
int64_t CompanionDB::soul_upgrade_cost(int star, int tier, std::string_view id) {
    return engine::round_to_int(5.0 * star * (1 + soul_tier_index(tier)) * soul_cost_mult(id));
}

std::optional<CostDict> CompanionDB::soul_evolve_cost(int tier, std::string_view id) {
    // The price is read from the row of the tier being entered; a negative tier counts as 0. From
    // tier 0 it is row 1: 20000 gold and 40 stones, before the soul's multiplier.
    const int next = std::max(0, tier) + 1;
    if (next > SOUL_MAX_TIER) return std::nullopt;
    const SoulTier& t = SOUL_TIERS[static_cast<size_t>(next)];
    const double m = soul_cost_mult(id);
    // Gold and stones grow with the soul's grade; the required level is the same for every soul.
    return CostDict{.gold = engine::round_to_int(t.gold * m),
                    .stones = engine::round_to_int(t.stones * m),
                    .level = t.level};
}

BonusDict CompanionDB::soul_bonus(std::string_view id, int star, int tier) {
    BonusDict out;
    const SoulRecord* s = soul(id);
    if (!s) return out;
    // Stars, tier and grade fold into one factor for all the soul's bonuses. Tiger at star 3, tier
    // 0 has 3 units, so its atk_pct is 12 before the grade multiplier.
    const double units = soul_units(star, tier) * soul_grade_mult(id);
    for (const auto& [key, value] : s->bonus) out.add(key, value * units);
    // Passive bonuses are merged after the scaling, so units and grade do not multiply them.
    out.merge(SoulSkillDB::passive_bonus(SoulSkillDB::unlocked_count(star, tier)));
    return out;
}

std::string_view CompanionDB::roll_soul(engine::Rng& rng) {
    return draw_weighted(SOULS, rng).id;
}

}  // namespace lomavia
