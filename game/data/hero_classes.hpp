#pragma once
// The nine hero classes: four base classes and five hidden ones that unlock
// through feats. Looks, weapons, base stats and their growth, the unlock
// rules, one ultimate per class and the experience curve.
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/data/damage_type.hpp"
#include "game/data/element.hpp"
#include "game/data/hero_view.hpp"
#include "game/data/rgba.hpp"
#include "game/data/skill_record.hpp"
#include "game/data/stat_block.hpp"

namespace lomavia {

struct ProjectileLook {
    double speed = 240.0;
    Rgba color;
    ProjectileKind kind = ProjectileKind::arrow;
};

struct BaseStat {
    Stat stat;
    double value;
};

struct ClassRecord {
    std::string_view id;
    std::string_view name;
    Rgba color;
    Rgba hair;
    std::string_view weapon;  // sword, bow, staff or mace
    bool ranged = false;
    double attack_range = 0.0;
    DamageType dmg = DamageType::physical;
    std::optional<ProjectileLook> projectile;  // ranged classes only
    std::span<const BaseStat> base;            // unlisted stats are 0
    bool hidden = false;
    Element element = Element::none;    // of every basic attack
    std::span<const Element> elements;  // taken in turn (yin_yang)
    std::string_view desc;              // hidden classes: the unlock notice
    // The passive gravity pulse (fallen_god): every presence_every seconds in
    // combat, true damage of presence_power within presence_radius.
    double presence_every = 0.0;
    double presence_power = 0.0;
    double presence_radius = 0.0;
};

// All conditions must hold; a zero threshold or empty boss is no condition.
struct UnlockRule {
    std::string_view class_id;
    int adv = 0;
    int64_t kills = 0;
    int64_t trial = 0;
    int64_t rift = 0;
    std::string_view boss;  // one kill of this enemy type
    std::optional<int64_t> abyss_or_peerless;
};

struct Growth {
    Stat stat;
    double per_level;
};

struct HeroClasses {
    HeroClasses() = delete;

    static constexpr std::array<std::string_view, 4> ORDER = {"warrior", "archer", "mage", "tank"};
    static constexpr std::array<std::string_view, 5> HIDDEN_ORDER = {
        "demon_archer", "blood_reaver", "yin_yang", "dragon_knight", "fallen_god"};
    static constexpr std::string_view FALLBACK_ID = "archer";

    static const std::array<ClassRecord, 9> DATA;
    static const std::array<UnlockRule, 5> HIDDEN;
    static const std::array<SkillRecord, 9> ULTIMATES;  // in DATA order

    static constexpr std::array<Growth, 5> GROWTH_PER_LEVEL = {
        Growth{Stat::max_hp, 0.06}, Growth{Stat::max_mp, 0.04}, Growth{Stat::max_stamina, 0.02},
        Growth{Stat::atk, 0.07}, Growth{Stat::def, 0.06}};
    static constexpr double MOVE_SPEED_TO_PX = 13.0;
    static constexpr double BASE_ATTACK_INTERVAL = 0.6;
    static constexpr int ULTIMATE_INDEX = 12;
    // Levels given to the formulas are clamped into 1..MAX_HERO_LEVEL (the
    // highest level cap), so a corrupt save cannot feed them nonsense.
    static constexpr int MAX_HERO_LEVEL = 330;

    // The colours of an alternating class's ranged shots: light shots, and
    // shots of any other element of its list.
    static constexpr Rgba LIGHT_SHOT_COLOR = {1.0f, 1.0f, 0.85f, 1.0f};
    static constexpr Rgba OTHER_SHOT_COLOR = {0.45f, 0.3f, 0.65f, 1.0f};
    static Rgba alternating_shot_color(Element e) {
        return e == Element::light ? LIGHT_SHOT_COLOR : OTHER_SHOT_COLOR;
    }

    static int clamp_level(int level);
    static bool has_class(std::string_view id);
    static bool is_hidden(std::string_view id);
    static const UnlockRule* unlock_rule(std::string_view id);
    static bool meets_unlock(const HeroView& hero, std::string_view id);
    static bool is_unlocked(const HeroView& hero, std::string_view id);
    static std::vector<std::string_view> playable(const HeroView& hero);
    static const ClassRecord& get_data(std::string_view id);
    // 1 + growth × (level − 1) for the five growth stats, 1 for the others.
    static double growth_factor(Stat s, int level);
    static StatBlock base_stats(std::string_view id, int level);
    static int64_t exp_to_next(int level);
    // Seconds between basic attacks at that attack speed.
    static double attack_interval(double attack_speed);

    // The class's ultimate row (the archer's for an unknown id).
    static const SkillRecord& ultimate_row(std::string_view id);
    // The ultimate as the hero casts it: from the first advancement on, power
    // × (1 + 0.1 × (advancement − 1)), × 1.5 once peerless, slot index 12.
    static std::optional<SkillRecord> ultimate_for(std::string_view id, int advancement, bool peerless);
};

}  // namespace lomavia
