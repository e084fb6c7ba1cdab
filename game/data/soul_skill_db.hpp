#pragma once
// The active skills of the martial souls: ten per soul in unlock order, the
// stage at which each unlocks, the passive bonus of unlocked skills and the
// power of the soul's true form.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "game/data/bonus_dict.hpp"

namespace lomavia {

enum class SoulSkillKind : uint8_t { nova, dash, buff, strikes, chain, rain, shield, barrage, heal, dragon };

// A value that grows with the soul's power units: base + per_unit × (u − 1).
struct SoulRange {
    double base = 0.0;
    double per_unit = 0.0;
    constexpr double at(double units) const { return base + per_unit * (units - 1.0); }
};

struct BonusEntry {
    std::string_view key;
    double value;
};

struct SoulSkillRecord {
    std::string_view name;
    SoulSkillKind kind = SoulSkillKind::nova;
    double cooldown = 30.0;
    std::optional<SoulRange> power;  // every kind but buff
    std::optional<double> radius;
    std::optional<double> stun;
    std::optional<double> slow;
    std::optional<double> knockback;
    std::optional<int> ticks;          // rain
    std::optional<int> targets;        // chain
    std::optional<int> hits;           // strikes
    std::optional<int> count;          // barrage
    std::optional<double> distance;    // dash
    std::optional<SoulRange> shield;   // fraction of max health
    std::optional<SoulRange> heal;     // fraction of max health
    std::optional<double> duration;    // buff
    std::span<const BonusEntry> buff;  // in the order given

    // Values a cast uses where the row has none: a nova pushes with 180, a
    // dash with 200 and stuns for 0.6 s.
    double effective_knockback() const {
        return knockback.value_or(kind == SoulSkillKind::dash ? 200.0 : 180.0);
    }
    double effective_stun() const { return stun.value_or(kind == SoulSkillKind::dash ? 0.6 : 0.0); }
};

struct SoulSkills {
    std::string_view soul_id;
    std::array<SoulSkillRecord, 10> skills;
};

struct SoulSkillDB {
    SoulSkillDB() = delete;

    static constexpr int COUNT = 10;
    static constexpr std::array<int, 10> UNLOCK_STAGE = {1, 6, 11, 16, 21, 26, 31, 36, 41, 46};
    static constexpr int MAX_STAGE = 50;
    static constexpr int SOUL_MAX_STAR = 10;
    static constexpr double MAX_FORM_POWER = 1.3;
    static constexpr std::array<BonusEntry, 2> PASSIVE_PER_SKILL = {BonusEntry{"atk_pct", 2.0},
                                                                    BonusEntry{"max_hp_pct", 2.0}};
    static const std::array<SoulSkills, 6> SKILLS;

    // The soul's ten skills, or an empty list for an id without them.
    static std::span<const SoulSkillRecord> skills_of(std::string_view soul_id);
    static int stage(int star, int tier);
    static int unlocked_count(int star, int tier);
    static bool is_max(int star, int tier);
    // The soul tier (0..4) and the star (1..10) of a stage, for its label.
    static int stage_tier(int stage);
    static int stage_star(int stage);

    // The damage multiplier at those units, × 1.3 in the true form; 0 for a buff.
    static double power_at(const SoulSkillRecord& skill, double units, bool true_form);
    // A buff skill's bonus, every value × 1.3 in the true form.
    static BonusDict buff_bonus(const SoulSkillRecord& skill, bool true_form);
    // PASSIVE_PER_SKILL once per unlocked skill.
    static BonusDict passive_bonus(int unlocked);
    // The one-line description at those units, a buff's bonus described by
    // the item tables' bonus text (without the true-form multiplier).
    static std::string describe(const SoulSkillRecord& skill, double units);
    // The same with a buff's bonus text given.
    static std::string describe(const SoulSkillRecord& skill, double units, std::string_view buff_text);
    // "<tier name> <star>★" of a stage: 10 is "Sơ cấp 10★", 11 "Trung cấp 1★".
    static std::string stage_label(int stage);
};

}  // namespace lomavia
