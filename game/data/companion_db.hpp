#pragma once
// The hero's companions: the eight grades shared by pets and martial souls,
// the nine pets with their stages, skills and growth, the six martial souls
// with their tiers, power units and prices, and the guild's formulas.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/rng.hpp"
#include "game/data/bonus_dict.hpp"
#include "game/data/cost_dict.hpp"
#include "game/data/element.hpp"
#include "game/data/rgba.hpp"
#include "game/data/shop_offer.hpp"
#include "game/data/soul_skill_db.hpp"

namespace lomavia {

struct GradeRecord {
    std::string_view name;
    Rgba color;
    double mult = 1.0;
};

// A pet's contribution to one bonus key: base + per_level × (level − 1).
struct PetBonusRow {
    std::string_view key;
    double base = 0.0;
    double per_level = 0.0;
};

struct PetRecord {
    std::string_view id;
    std::string_view name;   // the species (stage-0) name
    std::string_view shape;  // rabbit, fox, turtle, bird or chanlong
    Rgba color;
    Element element = Element::none;
    int weight = 0;  // hatching weight
    int grade = 0;
    std::string_view desc;
    std::vector<PetBonusRow> bonus;
};

struct PetStage {
    int level = 1;  // from
    double mult = 1.0;
    double scale = 1.0;
    bool max = false;  // the true form
    std::string_view prefix;
};

struct PetStageNames {
    std::string_view id;
    std::array<std::string_view, 4> names;
};

enum class PetSkillKind : uint8_t { blast, shield, strike, heal, dragon };

struct PetSkill {
    std::string_view id;
    std::string_view name;
    PetSkillKind kind = PetSkillKind::blast;
    double power = 0.0;      // blast, strike, dragon
    double radius = 0.0;     // blast, dragon
    std::string_view sheet;  // blast
    double value = 0.0;      // shield, heal: fraction of max health
    double stun = 0.0;       // strike
};

struct SoulRecord {
    std::string_view id;
    std::string_view name;
    Rgba color;
    Element element = Element::none;
    int weight = 0;  // awakening weight
    int grade = 4;
    std::string_view desc;
    BonusDict bonus;  // per power unit
};

struct SoulTier {
    std::string_view name;
    double per_star = 1.0;
    Rgba color;
    // To evolve into this tier (none for the first).
    int level = 0;
    int64_t stones = 0;
    int64_t gold = 0;
};

struct GuildBuffRecord {
    std::string_view id;
    std::string_view name;
    std::string_view desc;
    std::string_view key;  // a bonus key, or exp_pct / gold_pct
    double per = 0.0;
};

struct GuildMember {
    std::string name;
    std::string_view class_id;
    int level = 1;
};

struct CompanionDB {
    CompanionDB() = delete;

    // --- Grades ------------------------------------------------------------
    static const std::array<GradeRecord, 8> GRADES;
    static constexpr int GRADE_CHI_TON = 6;
    static constexpr int GRADE_VO_SONG = 7;
    static std::string_view grade_name(int grade);
    static Rgba grade_color(int grade);
    static double grade_mult(int grade);

    // --- Pets --------------------------------------------------------------
    static constexpr int PET_MAX_LEVEL = 50;
    static constexpr int64_t EGG_PRICE = 300;
    static constexpr double PET_SKILL_COOLDOWN = 9.0;
    static constexpr int64_t DUPLICATE_PET_EXP = 200;
    static const std::array<PetRecord, 9> PETS;
    static const std::array<PetStage, 4> PET_STAGES;
    static const std::array<PetStageNames, 9> PET_STAGE_NAMES;
    static const BonusDict PET_MAX_BONUS;
    static const std::array<PetSkill, 9> PET_SKILLS;

    static const PetRecord* pet(std::string_view id);
    static const PetSkill* pet_skill(std::string_view id);
    static int pet_grade(std::string_view id);
    static double pet_grade_factor(std::string_view id);
    static bool pet_is_max(int level);
    static int pet_stage(int level);
    static std::string_view pet_name(std::string_view id, int level);
    static int64_t pet_exp_to_next(int level);
    static int64_t pet_train_gold(std::string_view id, int level);
    static BonusDict pet_bonus(std::string_view id, int level);
    // Without an id the grade plays no part.
    static double pet_power(int level, std::string_view id = {});
    static std::string_view roll_pet(engine::Rng& rng = engine::global_rng());

    // --- Martial souls -----------------------------------------------------
    static constexpr int SOUL_MIN_LEVEL = 10;
    static constexpr int SOUL_MAX_STAR = 10;
    static constexpr int SOUL_MAX_TIER = 4;
    static constexpr int64_t SOUL_REROLL_GOLD = 2000;
    static constexpr double SOUL_SKILL_COOLDOWN = 30.0;
    static constexpr int SOUL_REFERENCE_GRADE = 4;
    static const std::array<SoulRecord, 6> SOULS;
    static const std::array<SoulTier, 5> SOUL_TIERS;

    static const SoulRecord* soul(std::string_view id);
    static int soul_tier_index(int tier);
    static std::string_view soul_tier_name(int tier);
    static Rgba soul_tier_color(int tier);
    static double soul_units(int star, int tier = 0);
    static int soul_grade(std::string_view id);
    static double soul_grade_mult(std::string_view id);
    static double soul_cost_mult(std::string_view id);
    static int64_t soul_upgrade_cost(int star, int tier = 0, std::string_view id = {});
    // Nothing from the last tier on.
    static std::optional<CostDict> soul_evolve_cost(int tier, std::string_view id = {});
    static BonusDict soul_bonus(std::string_view id, int star, int tier = 0);
    static double soul_value(const SoulRange& range, double units) { return range.at(units); }
    static double soul_value(double value, double /*units*/) { return value; }
    static std::string_view roll_soul(engine::Rng& rng = engine::global_rng());

    // --- Guild -------------------------------------------------------------
    static constexpr int GUILD_MIN_LEVEL = 10;
    static constexpr int64_t GUILD_CREATE_GOLD = 3000;
    static constexpr int GUILD_MAX_LEVEL = 10;
    static constexpr int GUILD_QUEST_KILLS = 50;
    static constexpr int64_t GUILD_QUEST_EXP = 300;
    static constexpr int64_t GUILD_QUEST_CONTRIBUTION = 150;
    static constexpr size_t GUILD_NAME_MAX = 20;
    static constexpr int GUILD_MIN_MEMBERS = 8;
    static constexpr int GUILD_MAX_MEMBERS = 14;
    static const std::array<GuildBuffRecord, 4> GUILD_BUFFS;
    static const std::array<ShopOffer, 4> GUILD_SHOP;
    static const std::array<std::string_view, 6> GUILD_NAME_IDEAS;
    static const std::array<std::string_view, 16> MEMBER_NAMES;
    static const std::array<int64_t, 3> DONATIONS;

    static const GuildBuffRecord* guild_buff(std::string_view id);
    static int64_t guild_exp_to_next(int level);
    static int64_t guild_buff_cost(int level);
    // Adds guild experience and raises the level while it reaches the need,
    // up to the last level (where experience keeps accumulating). Returns the
    // levels gained.
    static int add_guild_exp(int& level, int64_t& exp, int64_t amount);
    // The simulated members of a new guild: 8 to 14, member i named
    // MEMBER_NAMES[i % 16], a base class and a level from 5 to 45.
    static std::vector<GuildMember> roll_members(engine::Rng& rng = engine::global_rng());
};

}  // namespace lomavia
