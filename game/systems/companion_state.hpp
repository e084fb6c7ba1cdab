#pragma once
// The hero's companions: owned pets with their levels, the active pet, eggs,
// the martial soul (stars, tier, chosen soul skill, soul stones) and the
// local guild. Saved as the "companions" record.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/signal.hpp"
#include "game/data/bonus_dict.hpp"
#include "game/data/companion_db.hpp"

namespace lomavia {

struct SoulSkillRecord;

struct PetProgress {
    int level = 1;
    int64_t exp = 0;
    bool operator==(const PetProgress&) const = default;
};

struct GuildRecord {
    static constexpr int MAX_LEVEL = 10;
    static constexpr std::array<std::string_view, 4> BUFF_IDS = {"atk", "hp", "exp", "gold"};

    std::string name;
    int level = 1;
    int64_t exp = 0;
    int64_t contribution = 0;
    int kills = 0;
    std::array<int, 4> buffs{};  // by BUFF_IDS
    std::vector<GuildMember> members;

    int buff(std::string_view id) const;
};

class CompanionState {
  public:
    static constexpr int MAX_SOUL_TIER = 4;
    static constexpr int MAX_SOUL_STAR = 10;
    static constexpr int MAX_SOUL_SKILL = 9;
    static constexpr int PET_MAX_LEVEL = 50;
    static constexpr double GUILD_BUFF_PCT = 2.0;  // atk and hp buffs per level
    static constexpr double GUILD_MULT_PCT = 5.0;  // exp and gold buffs per level

    std::map<std::string, PetProgress, std::less<>> pets;
    std::string active_pet;
    int64_t eggs = 0;
    std::string soul;
    int soul_star = 0;
    int soul_tier = 0;
    int soul_skill = 0;
    int64_t soul_stones = 0;
    std::optional<GuildRecord> guild;
    engine::Signal<> changed;

    // Ids the companion tables know; saved ids outside them are dropped.
    static bool is_pet(std::string_view id);
    static bool is_soul(std::string_view id);

    // The pet, the soul and the guild's attack and health buffs.
    BonusDict bonus() const;
    double exp_mult() const;
    double gold_mult() const;
    // The chosen soul skill once unlocked, else the soul's first; null without a soul.
    const SoulSkillRecord* active_soul_skill() const;

    // Experience for the active pet: levels while it covers the next level,
    // up to the last level; a level gained is announced and emits changed.
    void add_pet_exp(int64_t amount);

    nlohmann::json to_save() const;
    // Reads the record with its defaults and clamps, then emits changed once.
    void load_save(const nlohmann::json& record);
};

}  // namespace lomavia
