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

#include "engine/core/rng.hpp"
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

    // ---- pets --------------------------------------------------------------
    // Spends one egg on a weighted species: a new one joins at level 1 (and
    // follows when none does), a repeat turns into experience. Empty without eggs.
    std::string hatch_egg(engine::Rng& rng = engine::global_rng());
    // An owned pet or empty (none); anything else changes nothing.
    void set_active_pet(std::string_view id);
    // Buys exactly one level with the hero's gold; empty text or the reason.
    std::string train_pet(std::string_view id, int64_t& gold);

    // ---- martial soul ---------------------------------------------------------
    // A new weighted soul at star 1, tier 0, skill 0; charges nothing.
    std::string awaken_soul(engine::Rng& rng = engine::global_rng());
    int soul_skills_unlocked() const;
    std::string set_soul_skill(int index);
    // One star for soul stones.
    std::string upgrade_soul();
    bool can_evolve_soul_tier() const;
    // The next tier for the hero's level, soul stones and gold; stars restart at 1.
    std::string evolve_soul(int hero_level, int64_t& gold);

    // ---- guild ------------------------------------------------------------------
    // The founding conditions are the guild window's; this only builds the guild.
    void create_guild(std::string_view name, engine::Rng& rng = engine::global_rng());
    void add_guild_exp(int64_t amount);
    // Gold / 10 as contribution and as guild experience (the window takes the gold).
    void donate(int64_t gold);
    // One kill toward the guild quest.
    void on_monster_killed();
    std::string upgrade_buff(std::string_view buff_id);

    nlohmann::json to_save() const;
    // Reads the record with its defaults and clamps, then emits changed once.
    void load_save(const nlohmann::json& record);

  private:
    // The pet experience rule for any owned pet; true when it levelled.
    bool give_pet_exp(std::string_view id, int64_t amount);
};

}  // namespace lomavia
