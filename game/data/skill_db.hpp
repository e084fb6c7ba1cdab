#pragma once
// The active skills: 37 books of 12 skills (one book per class and school),
// the level scale 1..12 with its tiers, the prices of the skill ladder, the
// skill-point payouts, the schools with their tomes, and the number format
// used across the interface.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rng.hpp"
#include "game/data/damage_type.hpp"
#include "game/data/element.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/hero_view.hpp"
#include "game/data/rgba.hpp"
#include "game/data/skill_record.hpp"

namespace lomavia {

struct SkillBook {
    std::string_view key;  // the class id for a default school, else class_school
    std::string_view class_id;
    std::string_view school;
    std::array<SkillRecord, 12> rows;
};

// One level of the tiers (8..12): names, power, colours and ladder prices.
struct SkillTier {
    int level = 8;
    std::string_view name;
    std::string_view refined_name;
    double power = 1.0;
    double refined_power = 1.0;
    Rgba color;
    Rgba refined_color;
    int64_t refine_stones = 0;
    int64_t refine_gold = 0;
    int64_t refine_sp = 0;
    int64_t refine_star = 0;
    int64_t ascend_sp = 0;  // the ascent that reaches this level; 0 at 8
};

// All costs of one refine, paid together.
struct RefineCost {
    int64_t stones = 0;
    int64_t gold = 0;
    int64_t skill_points = 0;
    int64_t star_crystals = 0;
};

// How a school changes the hero's basic attack; empty fields keep the class's.
struct SchoolBasic {
    std::optional<Element> element;  // Element::none removes the class's element
    std::optional<Rgba> color;
    std::optional<double> slow;
    ProjectileKind kind = ProjectileKind::none;
    std::optional<double> speed;
    std::optional<double> range;
    std::optional<int> count;
    std::optional<double> spread;
    std::optional<double> explode;
    std::optional<double> power;
    bool pierce = false;
    std::optional<DamageType> dmg;
};

struct SchoolRecord {
    std::string_view id;  // empty for the empty record of an unknown school
    std::string_view name;
    Rgba color;
    std::string_view desc;
    std::string_view weapon;  // rifle, shotgun, cannon, or empty for the class's
    std::optional<SchoolBasic> basic;
};

struct ClassSchools {
    std::string_view class_id;
    std::span<const std::string_view> schools;  // default first
    std::string_view title;
};

struct SkillDB {
    SkillDB() = delete;

    static constexpr int COUNT = 12;
    static constexpr int NORMAL_MAX = 8;
    static constexpr int MAX_LEVEL = 12;
    static constexpr int LOADOUT_SIZE = 5;
    static constexpr std::string_view STAR_CRYSTAL_NAME = "Ma Thạch Tinh Không";
    static constexpr int64_t KILL_SP_DIV = 10;
    static constexpr int64_t ADVANCE_SP = 5000;
    static constexpr int64_t ABYSS_FLOOR_SP = 500;
    static constexpr std::string_view TOME_NAME = "Sách Kỹ Năng";
    static constexpr std::string_view FALLBACK_BOOK = "archer";
    static constexpr Rgba BASE_TIER_COLOR = {0.85f, 0.9f, 1.0f, 1.0f};

    static const std::array<SkillTier, 5> TIERS;  // levels 8..12
    static const std::array<SkillBook, 9> DEFAULT_BOOKS;
    static const std::array<SkillBook, 28> SCHOOL_BOOKS;
    static const std::array<std::string_view, 8> MAGE_SCHOOL_ORDER;
    static const std::array<SchoolRecord, 8> MAGE_SCHOOLS;
    static const std::array<SchoolRecord, 29> OTHER_SCHOOLS;
    static const std::array<ClassSchools, 9> CLASS_SCHOOLS;

    // ---- levels, tiers and prices ----
    static int clamp_level(int level);
    static std::string fmt(int64_t n);
    static int64_t learn_gold(int index);
    static int64_t upgrade_gold(int index, int next_level);
    static double power_mult(int level, bool refined);
    static std::string_view tier_name(int level, bool refined);
    static Rgba tier_color(int level, bool refined);
    static const SkillTier* tier(int level);   // nullptr outside 8..12
    static RefineCost refine_cost(int level);  // zero outside 8..12
    static int64_t ascend_sp(int level);       // to reach that level; 0 outside 9..12
    static SkillRecord scaled(const SkillRecord& row, int level, bool refined = false);
    static std::string display_name(const SkillRecord& record);

    // ---- values a cast uses for keys a row leaves out (they depend on the class) ----
    static constexpr Rgba RAIN_COLOR = {1.0f, 0.92f, 0.6f, 1.0f};
    static constexpr Rgba SLOW_RING_COLOR = {0.6f, 0.85f, 1.0f, 1.0f};
    static constexpr double DEFAULT_PROJECTILE_SPEED = 240.0;
    static constexpr double PROJECTILE_RANGE_BONUS = 40.0;
    // Projectiles: the class's projectile colour, else white; rains a pale
    // gold; spins and novas the class colour lightened by 40 %, or ice blue
    // when they slow.
    static Rgba cast_color(const SkillRecord& skill, const ClassRecord& cls);
    static double cast_speed(const SkillRecord& skill, const ClassRecord& cls);
    static ProjectileKind cast_kind(const SkillRecord& skill, const ClassRecord& cls);
    static double cast_range(const SkillRecord& skill, const ClassRecord& cls);
    static DamageType cast_dmg(const SkillRecord& skill, const ClassRecord& cls);

    // ---- skill-point payouts ----
    static int64_t kill_sp(int64_t kill_exp);
    // For clearing floor F: 500 × F when F beats the best floor, else 0.
    static int64_t abyss_floor_sp(int64_t floor, int64_t best_floor);

    // ---- books ----
    static std::span<const SkillBook> all_books();  // defaults first, then the schools
    static const SkillBook* find_book(std::string_view key);
    // The book's 12 rows; the archer book for a key the table lacks.
    static std::span<const SkillRecord, 12> class_skills(std::string_view key);
    // One row by book and index; nullptr for an index outside 0..11.
    static const SkillRecord* skill_at(std::string_view key, int index);

    // ---- schools and tomes ----
    static std::span<const std::string_view> schools_of(std::string_view class_id);
    static std::string_view default_school(std::string_view class_id);
    static std::string_view school_title(std::string_view class_id);
    static const SchoolRecord& school_info(std::string_view school_id);
    static std::string_view school_class(std::string_view school_id);
    static bool is_default_school(std::string_view school_id);
    static const std::vector<std::string_view>& tome_schools();
    static std::string book_key(std::string_view class_id, std::string_view school_id);
    static std::string tome_name(std::string_view school_id);
    static std::string_view roll_tome_school(const HeroView& hero, engine::Rng& rng = engine::global_rng());
};

}  // namespace lomavia
