#include "game/systems/companion_state.hpp"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/json.hpp"
#include "engine/core/text_format.hpp"
#include "game/core/game.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/soul_skill_db.hpp"

namespace lomavia {

namespace {

using engine::Json;

constexpr int64_t COUNT_LIMIT = 1'000'000'000'000;

int64_t count_at(const nlohmann::json& obj, std::string_view key) {
    return std::clamp<int64_t>(Json::get_int(obj, key, 0), 0, COUNT_LIMIT);
}

int small_at(const nlohmann::json& obj, std::string_view key, int lo, int hi, int fallback = 0) {
    return static_cast<int>(std::clamp<int64_t>(Json::get_int(obj, key, fallback), lo, hi));
}

GuildRecord read_guild(const nlohmann::json& g) {
    GuildRecord guild;
    guild.name = Json::get_text(g, "name", "");
    guild.level = small_at(g, "level", 1, GuildRecord::MAX_LEVEL, 1);
    guild.exp = count_at(g, "exp");
    guild.contribution = count_at(g, "contribution");
    guild.kills = small_at(g, "kills", 0, 1'000'000);
    if (const auto* buffs = Json::member(g, "buffs"); buffs && buffs->is_object()) {
        for (size_t i = 0; i < GuildRecord::BUFF_IDS.size(); ++i)
            guild.buffs[i] = small_at(*buffs, GuildRecord::BUFF_IDS[i], 0, GuildRecord::MAX_LEVEL);
    }
    if (const auto* members = Json::member(g, "members"); members && members->is_array()) {
        for (const auto& m : *members) {
            if (!m.is_object()) continue;
            const std::string saved_class = Json::get_text(m, "class", "");
            const auto base = std::find(HeroClasses::ORDER.begin(), HeroClasses::ORDER.end(), saved_class);
            guild.members.push_back(
                {.name = Json::get_text(m, "name", ""),
                 .class_id = base != HeroClasses::ORDER.end() ? *base : HeroClasses::ORDER[0],
                 .level = small_at(m, "level", 1, 9999, 1)});
        }
    }
    return guild;
}

nlohmann::json write_guild(const GuildRecord& guild) {
    nlohmann::json buffs = nlohmann::json::object();
    for (size_t i = 0; i < GuildRecord::BUFF_IDS.size(); ++i)
        buffs[std::string(GuildRecord::BUFF_IDS[i])] = guild.buffs[i];
    nlohmann::json members = nlohmann::json::array();
    for (const GuildMember& m : guild.members)
        members.push_back({{"name", m.name}, {"class", std::string(m.class_id)}, {"level", m.level}});
    return {{"name", guild.name},
            {"level", guild.level},
            {"exp", guild.exp},
            {"contribution", guild.contribution},
            {"kills", guild.kills},
            {"buffs", std::move(buffs)},
            {"members", std::move(members)}};
}

}  // namespace

int GuildRecord::buff(std::string_view id) const {
    for (size_t i = 0; i < BUFF_IDS.size(); ++i)
        if (BUFF_IDS[i] == id) return buffs[i];
    return 0;
}

bool CompanionState::is_pet(std::string_view id) {
    return CompanionDB::pet(id) != nullptr;
}

bool CompanionState::is_soul(std::string_view id) {
    return CompanionDB::soul(id) != nullptr;
}

const SoulSkillRecord* CompanionState::active_soul_skill() const {
    const auto skills = SoulSkillDB::skills_of(soul);
    if (soul.empty() || skills.empty()) return nullptr;
    const bool unlocked = soul_skill >= 0 && soul_skill < SoulSkillDB::unlocked_count(soul_star, soul_tier);
    return &skills[unlocked ? static_cast<size_t>(soul_skill) : 0];
}

BonusDict CompanionState::bonus() const {
    BonusDict result;
    if (auto pet = pets.find(active_pet); pet != pets.end())
        result.merge(CompanionDB::pet_bonus(pet->first, pet->second.level));
    if (!soul.empty()) result.merge(CompanionDB::soul_bonus(soul, soul_star, soul_tier));
    if (guild) {
        if (int atk = guild->buff("atk"); atk > 0) result.add("atk_pct", GUILD_BUFF_PCT * atk);
        if (int hp = guild->buff("hp"); hp > 0) result.add("max_hp_pct", GUILD_BUFF_PCT * hp);
    }
    return result;
}

double CompanionState::exp_mult() const {
    return guild ? 1.0 + GUILD_MULT_PCT * guild->buff("exp") / 100.0 : 1.0;
}

double CompanionState::gold_mult() const {
    return guild ? 1.0 + GUILD_MULT_PCT * guild->buff("gold") / 100.0 : 1.0;
}

void CompanionState::add_pet_exp(int64_t amount) {
    auto it = pets.find(active_pet);
    if (it == pets.end() || amount <= 0) return;
    PetProgress& pet = it->second;
    if (pet.level >= PET_MAX_LEVEL) return;
    pet.exp += amount;
    bool gained = false;
    while (pet.level < PET_MAX_LEVEL && pet.exp >= CompanionDB::pet_exp_to_next(pet.level)) {
        pet.exp -= CompanionDB::pet_exp_to_next(pet.level);
        ++pet.level;
        gained = true;
    }
    if (!gained) return;
    const PetRecord* row = CompanionDB::pet(it->first);
    game().message(
        engine::format("%s lên cấp %d!", {row ? row->name : std::string_view(it->first), pet.level}));
    changed.emit();
}

nlohmann::json CompanionState::to_save() const {
    nlohmann::json pet_map = nlohmann::json::object();
    for (const auto& [id, pet] : pets) pet_map[id] = {{"level", pet.level}, {"exp", pet.exp}};
    return {{"pets", std::move(pet_map)},
            {"active_pet", active_pet},
            {"eggs", eggs},
            {"soul", soul},
            {"soul_star", soul_star},
            {"soul_tier", soul_tier},
            {"soul_skill", soul_skill},
            {"soul_stones", soul_stones},
            {"guild", guild ? write_guild(*guild) : nlohmann::json::object()}};
}

void CompanionState::load_save(const nlohmann::json& record) {
    pets.clear();
    if (const auto* saved = Json::member(record, "pets"); saved && saved->is_object()) {
        for (const auto& [id, pet] : saved->items()) {
            if (!is_pet(id)) continue;
            pets[id] = {.level = small_at(pet, "level", 1, PET_MAX_LEVEL, 1), .exp = count_at(pet, "exp")};
        }
    }
    active_pet = Json::get_text(record, "active_pet", "");
    if (!pets.contains(active_pet)) active_pet.clear();
    eggs = count_at(record, "eggs");
    soul = Json::get_text(record, "soul", "");
    if (!is_soul(soul)) soul.clear();
    soul_star = small_at(record, "soul_star", 0, MAX_SOUL_STAR);
    soul_tier = small_at(record, "soul_tier", 0, MAX_SOUL_TIER);
    soul_skill = small_at(record, "soul_skill", 0, MAX_SOUL_SKILL);
    soul_stones = count_at(record, "soul_stones");
    guild.reset();
    if (const auto* g = Json::member(record, "guild"); g && g->is_object() && !g->empty())
        guild = read_guild(*g);
    changed.emit();
}

}  // namespace lomavia
