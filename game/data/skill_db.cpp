/*
 * Computes what a skill costs, how strong it is at a level and how its cast looks, and finds skill
 * rows by book. A row fetched through class_skills or skill_at goes through scaled, which returns
 * a copy adjusted for level and refinement; display_name and the cast_ methods then read that
 * copy, the latter filling gaps from the hero's class. Levels 1 to 8 grow by formulas, while
 * levels 8 to 12 also have a row in the tier table, so level 8 belongs to both ranges. The book
 * lookups share static data built on first use.
 */
#include "game/data/skill_db.hpp"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/core/math_util.hpp"
#include "engine/core/text_format.hpp"

namespace lomavia {

// clang-format off
const std::array<SkillTier, 5> SkillDB::TIERS = {{
    {.level = 8, .name = "Bát Giai", .refined_name = "Dị Biến", .power = 1.84, .refined_power = 2.9,
     .color = Rgba{0.85f, 0.9f, 1.0f}, .refined_color = Rgba{0.8f, 0.45f, 1.0f}, .refine_stones = 10,
     .refine_gold = 50000, .refine_sp = 50000, .refine_star = 0, .ascend_sp = 0},
    {.level = 9, .name = "Cấm Chú Cửu Giai", .refined_name = "Cấm Chú Dị Thường", .power = 4.2,
     .refined_power = 6.0, .color = Rgba{1.0f, 0.35f, 0.35f}, .refined_color = Rgba{1.0f, 0.2f, 0.6f},
     .refine_stones = 30, .refine_gold = 150000, .refine_sp = 200000, .refine_star = 0, .ascend_sp = 100000},
    {.level = 10, .name = "Siêu Thần Cấm Chú", .refined_name = "Siêu Thần Cấm Chú · Dị Biến", .power = 8.0,
     .refined_power = 11.0, .color = Rgba{1.0f, 0.85f, 0.3f}, .refined_color = Rgba{1.0f, 0.65f, 0.15f},
     .refine_stones = 60, .refine_gold = 400000, .refine_sp = 600000, .refine_star = 0, .ascend_sp = 400000},
    {.level = 11, .name = "Vạn Cổ Cấm Chú", .refined_name = "Vạn Cổ Cấm Chú · Dị Biến", .power = 14.0,
     .refined_power = 19.0, .color = Rgba{0.4f, 1.0f, 0.9f}, .refined_color = Rgba{0.3f, 0.75f, 1.0f},
     .refine_stones = 100, .refine_gold = 1000000, .refine_sp = 1500000, .refine_star = 5,
     .ascend_sp = 1000000},
    {.level = 12, .name = "Vô Song Cấm Chú", .refined_name = "Vô Song Cấm Chú · Dị Biến", .power = 24.0,
     .refined_power = 33.0, .color = Rgba{1.0f, 1.0f, 1.0f}, .refined_color = Rgba{1.0f, 0.95f, 0.7f},
     .refine_stones = 160, .refine_gold = 2500000, .refine_sp = 3000000, .refine_star = 15,
     .ascend_sp = 2500000},
}};
// clang-format on

int SkillDB::clamp_level(int level) {
    return engine::clamp(level, 1, MAX_LEVEL);
}

std::string SkillDB::fmt(int64_t n) {
    return engine::thousands(n);
}

int64_t SkillDB::learn_gold(int index) {
    // Out-of-range indexes are priced as the nearest skill. The cost grows with the square of the
    // position: 300 for index 0, 43200 for index 11.
    int64_t i = engine::clamp(index, 0, COUNT - 1);
    return 300 * (i + 1) * (i + 1);
}

int64_t SkillDB::upgrade_gold(int index, int next_level) {
    // 100 × L² × (1 + 0.25 × i) = 25 × L² × (4 + i): kept in whole numbers.
    int64_t i = engine::clamp(index, 0, COUNT - 1);
    // Index 2 raised to level 3 costs 25 × 9 × 6 = 1350.
    int64_t l = clamp_level(next_level);
    return 25 * l * l * (4 + i);
}

const SkillTier* SkillDB::tier(int level) {
    if (level < NORMAL_MAX || level > MAX_LEVEL) return nullptr;
    // The row is found by position, so the table must stay in level order without gaps: level 10
    // reads entry 2.
    return &TIERS[static_cast<size_t>(level - NORMAL_MAX)];
}

double SkillDB::power_mult(int level, bool refined) {
    if (const SkillTier* t = tier(level)) return refined ? t->refined_power : t->power;
    // Below level 8 the refined flag has no effect. The line runs from 1.0 at level 1 to 1.72 at
    // level 7, and the next step, 1.84, is the unrefined power in the level 8 row, so changing one
    // without the other breaks the even growth.
    return 1.0 + 0.12 * (std::max(1, std::min(level, NORMAL_MAX)) - 1);
}

std::string_view SkillDB::tier_name(int level, bool refined) {
    const SkillTier* t = tier(level);
    if (!t) return {};
    return refined ? t->refined_name : t->name;
}

Rgba SkillDB::tier_color(int level, bool refined) {
    const SkillTier* t = tier(level);
    if (!t) return BASE_TIER_COLOR;
    return refined ? t->refined_color : t->color;
}

RefineCost SkillDB::refine_cost(int level) {
    const SkillTier* t = tier(level);
    if (!t) return {};
    return {.stones = t->refine_stones,
            .gold = t->refine_gold,
            .skill_points = t->refine_sp,
            .star_crystals = t->refine_star};
}

int64_t SkillDB::ascend_sp(int level) {
    const SkillTier* t = tier(level);
    return t ? t->ascend_sp : 0;
}

namespace {

// MP × (1 + 0.05 s + 0.25 e), rounded halves away from zero, in whole
// numbers: in floating point 57.5 can come out as 57.4999... and round down.
double scaled_mp(double mp, int s, int e) {
    // The base is made whole first. A base of 50 with s = 3 and e = 0 gives 50 × 115 = 5750
    // hundredths, and adding 50 before the division yields 58. Negative values are mirrored
    // because integer division truncates toward zero.
    int64_t base = engine::round_to_int(mp);
    int64_t percent = 100 + 5 * s + 25 * e;
    int64_t hundredths = base * percent;
    int64_t whole = hundredths >= 0 ? (hundredths + 50) / 100 : -((-hundredths + 50) / 100);
    return static_cast<double>(whole);
}

}  // namespace

// Expects an unscaled table row: passing in a result of this method would multiply its bonuses a
// second time. Optional fields the row leaves out stay out, so a level never adds a new effect
// such as a stun.
SkillRecord SkillDB::scaled(const SkillRecord& row, int level, bool refined) {
    const int l = clamp_level(level);
    // The level splits into normal steps s (0 to 7) and steps past level 8, e (0 to 4): level 10
    // has s = 7 and e = 2.
    const int s = std::min(l, NORMAL_MAX) - 1;
    const int e = std::max(0, l - NORMAL_MAX);
    const int r = refined ? 1 : 0;
    SkillRecord out = row;
    out.level = l;
    out.refined = refined;
    if (out.power) *out.power *= power_mult(l, refined);
    // Level 10 refined keeps 1 - 0.21 - 0.08 - 0.06 = 0.65 of the row's cooldown; the floor stops
    // reductions at 0.55.
    out.cooldown *= std::max(0.55, 1.0 - 0.03 * s - 0.08 * r - 0.03 * e);
    out.mp = scaled_mp(row.mp, s, e);
    const double area = 1.0 + 0.2 * r + 0.12 * e;
    if (out.radius) *out.radius *= area;
    if (out.explode) *out.explode *= area;
    // A single shot stays single. A count of 3 becomes 5 at level 8, and 9 at level 10 refined.
    if (out.count && *out.count > 1) *out.count += (l >= 5) + (l >= NORMAL_MAX) + 2 * r + e;
    // The division adds nothing up to level 3, one tick from level 4 and two from level 8, before
    // the refined and tier bonuses.
    if (out.ticks && *out.ticks > 1) *out.ticks += std::min(l, NORMAL_MAX) / 4 + 2 * r + e;
    if (out.shield) {
        *out.shield *= (1.0 + 0.1 * s) * (refined ? 1.3 : 1.0) * (1.0 + 0.25 * e);
        // Reduction and duration grow only on skills with a shield; elsewhere they keep the row's
        // values. A reduction of 30 at level 12 refined becomes 30 + 14 + 8 + 12 = 64, under the
        // cap of 80.
        if (out.reduction) *out.reduction = std::min(80.0, *out.reduction + 2 * s + 8 * r + 3 * e);
        if (out.duration) *out.duration += 1.0 * r + 0.5 * e;
    }
    if (out.stun) *out.stun += 0.05 * s + 0.4 * r + 0.15 * e;
    if (out.slow) *out.slow += 1.0 * r;
    // An unrefined level 8 skill, or one below level 8, keeps its own colour and tier text.
    // Otherwise the tier colour set here also wins in cast_color, which looks at the skill's
    // colour first.
    if (l >= NORMAL_MAX && (refined || e > 0)) {
        out.color = tier_color(l, refined);
        out.tier = tier_name(l, refined);
    }
    return out;
}

std::string SkillDB::display_name(const SkillRecord& record) {
    if (record.tier.empty()) return std::string(record.name);
    return engine::format("[%s] %s", {record.tier, record.name});
}

Rgba SkillDB::cast_color(const SkillRecord& skill, const ClassRecord& cls) {
    if (skill.color) return *skill.color;
    switch (skill.type) {
        case SkillType::projectile:
            return cls.projectile ? cls.projectile->color : Rgba{};
        case SkillType::rain:
            return RAIN_COLOR;
        case SkillType::spin:
        case SkillType::nova: {
            if (skill.slow) return SLOW_RING_COLOR;
            // Moves a component 40 % of the way to 1, so 0.5 becomes 0.7; alpha is left alone.
            auto lighten = [](float c) { return c + (1.0f - c) * 0.4f; };
            return {lighten(cls.color.r), lighten(cls.color.g), lighten(cls.color.b), cls.color.a};
        }
        default:
            break;
    }
    return Rgba{};
}

double SkillDB::cast_speed(const SkillRecord& skill, const ClassRecord& cls) {
    if (skill.speed) return *skill.speed;
    return cls.projectile ? cls.projectile->speed : DEFAULT_PROJECTILE_SPEED;
}

ProjectileKind SkillDB::cast_kind(const SkillRecord& skill, const ClassRecord& cls) {
    // ProjectileKind::none stands for a kind the row leaves out, so it falls through to the
    // class's projectile.
    if (skill.kind != ProjectileKind::none) return skill.kind;
    return cls.projectile ? cls.projectile->kind : ProjectileKind::arrow;
}

double SkillDB::cast_range(const SkillRecord& skill, const ClassRecord& cls) {
    return skill.range.value_or(cls.attack_range + PROJECTILE_RANGE_BONUS);
}

DamageType SkillDB::cast_dmg(const SkillRecord& skill, const ClassRecord& cls) {
    return skill.dmg.value_or(cls.dmg);
}

int64_t SkillDB::kill_sp(int64_t kill_exp) {
    // Division rounds down, but a kill pays at least 1: 57 experience gives 5 points, and 4 gives
    // 1.
    return std::max<int64_t>(1, kill_exp / KILL_SP_DIV);
}

int64_t SkillDB::abyss_floor_sp(int64_t floor, int64_t best_floor) {
    return floor > best_floor && floor > 0 ? ABYSS_FLOOR_SP * floor : 0;
}

std::span<const SkillBook> SkillDB::all_books() {
    // Joined once, on the first call, and kept until the program ends, so the returned span stays
    // valid. The entries are copies of the two tables.
    static const std::vector<SkillBook> books = [] {
        std::vector<SkillBook> all(DEFAULT_BOOKS.begin(), DEFAULT_BOOKS.end());
        all.insert(all.end(), SCHOOL_BOOKS.begin(), SCHOOL_BOOKS.end());
        return all;
    }();
    return books;
}

const SkillBook* SkillDB::find_book(std::string_view key) {
    static const std::unordered_map<std::string_view, const SkillBook*> index = [] {
        std::unordered_map<std::string_view, const SkillBook*> map;
        // The index points into the original tables, so its addresses differ from those in
        // all_books; compare books by key. emplace keeps the first entry, so a default book would
        // win over a school book with the same key.
        for (const auto& b : DEFAULT_BOOKS) map.emplace(b.key, &b);
        for (const auto& b : SCHOOL_BOOKS) map.emplace(b.key, &b);
        return map;
    }();
    auto it = index.find(key);
    return it == index.end() ? nullptr : it->second;
}

std::span<const SkillRecord, 12> SkillDB::class_skills(std::string_view key) {
    const SkillBook* book = find_book(key);
    // This relies on the tables holding the fallback key, as the second result is used directly.
    if (!book) book = find_book(FALLBACK_BOOK);
    return book->rows;
}

const SkillRecord* SkillDB::skill_at(std::string_view key, int index) {
    // Only a bad index gives nullptr; an unknown key yields a row of the fallback book.
    if (index < 0 || index >= COUNT) return nullptr;
    return &class_skills(key)[static_cast<size_t>(index)];
}

}  // namespace lomavia
