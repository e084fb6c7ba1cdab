/*
 * Applies the rules for the hero's pets, martial soul and guild, and turns their state into stat
 * bonuses and exp and gold multipliers. Costs, rolls and experience steps come from the companion
 * and soul skill tables, while the checks, the spending and the announcements happen here. Pet
 * experience goes through give_pet_exp and guild experience through add_guild_exp, so each kind of
 * levelling has one home. Paid steps test their conditions before they take anything, so a refusal
 * leaves the state as it was.
 */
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

// Far below the int64_t limit, so a loaded count still has room for later gains.
constexpr int64_t COUNT_LIMIT = 1'000'000'000'000;

int64_t count_at(const nlohmann::json& obj, std::string_view key) {
    return std::clamp<int64_t>(Json::get_int(obj, key, 0), 0, COUNT_LIMIT);
}

// The clamp works on the 64-bit value before the cast, so a huge saved number lands on hi instead
// of wrapping. With bounds 1 and 50, a saved 70 reads as 50 and a saved -3 as 1.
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
            // The table's own entry is stored, not saved_class, so nothing refers to that local
            // string afterwards. An unknown class becomes the first in ORDER.
            const auto base = std::find(HeroClasses::ORDER.begin(), HeroClasses::ORDER.end(), saved_class);
            guild.members.push_back(
                {.name = Json::get_text(m, "name", ""),
                 .class_id = base != HeroClasses::ORDER.end() ? *base : HeroClasses::ORDER[0],
                 .level = small_at(m, "level", 1, 9999, 1)});
        }
    }
    return guild;
}

// Buffs are saved under their ids, so reordering BUFF_IDS does not mix them up in old saves. The
// result is never an empty object, which leaves that value free to mean no guild.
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

std::string_view species_name(std::string_view id) {
    const PetRecord* row = CompanionDB::pet(id);
    return row ? row->name : id;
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
    // A choice beyond the unlocked count is passed over, not erased. With soul_skill 4 and three
    // skills unlocked the first skill is used, and index 4 counts again once enough stars or tiers
    // open it.
    const bool unlocked = soul_skill >= 0 && soul_skill < SoulSkillDB::unlocked_count(soul_star, soul_tier);
    return &skills[unlocked ? static_cast<size_t>(soul_skill) : 0];
}

BonusDict CompanionState::bonus() const {
    BonusDict result;
    if (auto pet = pets.find(active_pet); pet != pets.end())
        result.merge(CompanionDB::pet_bonus(pet->first, pet->second.level));
    if (!soul.empty()) result.merge(CompanionDB::soul_bonus(soul, soul_star, soul_tier));
    if (guild) {
        // A level 3 attack buff adds 2.0 * 3 = 6 to atk_pct.
        if (int atk = guild->buff("atk"); atk > 0) result.add("atk_pct", GUILD_BUFF_PCT * atk);
        if (int hp = guild->buff("hp"); hp > 0) result.add("max_hp_pct", GUILD_BUFF_PCT * hp);
    }
    return result;
}

// A level 4 buff gives 1.0 + 5.0 * 4 / 100 = 1.2. Without a guild the factor is 1.0, so the result
// can be multiplied in either case.
double CompanionState::exp_mult() const {
    return guild ? 1.0 + GUILD_MULT_PCT * guild->buff("exp") / 100.0 : 1.0;
}

double CompanionState::gold_mult() const {
    return guild ? 1.0 + GUILD_MULT_PCT * guild->buff("gold") / 100.0 : 1.0;
}

void CompanionState::add_pet_exp(int64_t amount) {
    give_pet_exp(active_pet, amount);
}

// False means that no level was gained, not that the experience was refused: a small amount is
// stored and still returns false, with no message and no changed signal.
bool CompanionState::give_pet_exp(std::string_view id, int64_t amount) {
    auto it = pets.find(id);
    if (it == pets.end() || amount <= 0) return false;
    PetProgress& pet = it->second;
    if (pet.level >= PET_MAX_LEVEL) return false;
    pet.exp += amount;
    bool gained = false;
    // The need is read again at each level, so one gain can pass several. If the steps were 100
    // and 150, a pet at 0 given 270 would rise two levels and keep 20. The subtraction comes
    // before ++level because it must use the price of the level being left.
    while (pet.level < PET_MAX_LEVEL && pet.exp >= CompanionDB::pet_exp_to_next(pet.level)) {
        pet.exp -= CompanionDB::pet_exp_to_next(pet.level);
        ++pet.level;
        gained = true;
    }
    if (!gained) return false;
    game().message(engine::format("%s lên cấp %d!", {species_name(it->first), pet.level}));
    changed.emit();
    return true;
}

// ---- pets ------------------------------------------------------------------------

std::string CompanionState::hatch_egg(engine::Rng& rng) {
    if (eggs <= 0) return {};
    --eggs;
    const std::string id(CompanionDB::roll_pet(rng));
    // Ownership is tested before pets[id] is assigned, since the assignment would reset the level
    // and experience of a pet already owned.
    if (pets.contains(id)) {
        give_pet_exp(id, CompanionDB::DUPLICATE_PET_EXP);
        game().message(
            engine::format("Nở ra %s trùng lặp — chuyển thành 200 EXP cho thú sủng.", {species_name(id)}));
    } else {
        pets[id] = {};
        game().message(engine::format("Trứng nở ra %s!", {species_name(id)}));
        if (active_pet.empty()) active_pet = id;
    }
    changed.emit();
    return id;
}

void CompanionState::set_active_pet(std::string_view id) {
    if (!id.empty() && !pets.contains(id)) return;
    active_pet = std::string(id);
    changed.emit();
}

std::string CompanionState::train_pet(std::string_view id, int64_t& gold) {
    auto it = pets.find(id);
    if (it == pets.end()) return "Chưa có thú sủng này.";
    PetProgress& pet = it->second;
    if (pet.level >= PET_MAX_LEVEL) return "Đã đạt cấp tối đa (Chân Hình).";
    const int64_t price = CompanionDB::pet_train_gold(id, pet.level);
    if (gold < price) return engine::format("Cần %d vàng.", {price});
    gold -= price;
    // Gives just what is missing: with a need of 100 and 30 earned it adds 70, and the pet levels
    // with nothing left over. The floor of 1 matters when nothing is missing, because give_pet_exp
    // refuses 0 and the gold would be spent for no level.
    give_pet_exp(id, std::max<int64_t>(1, CompanionDB::pet_exp_to_next(pet.level) - pet.exp));
    return {};
}

// ---- martial soul -------------------------------------------------------------------

std::string CompanionState::awaken_soul(engine::Rng& rng) {
    // An earlier soul is replaced along with its stars, tier and chosen skill; the soul stones
    // stay.
    soul = std::string(CompanionDB::roll_soul(rng));
    soul_star = 1;
    soul_tier = 0;
    soul_skill = 0;
    changed.emit();
    return soul;
}

int CompanionState::soul_skills_unlocked() const {
    return soul.empty() ? 0 : SoulSkillDB::unlocked_count(soul_star, soul_tier);
}

std::string CompanionState::set_soul_skill(int index) {
    // Has to come first, because index is used below to read UNLOCK_STAGE.
    if (index < 0 || index > MAX_SOUL_SKILL) return {};
    if (index >= soul_skills_unlocked())
        return engine::format(
            "Hồn Kỹ này mở ở %s.",
            {SoulSkillDB::stage_label(SoulSkillDB::UNLOCK_STAGE[static_cast<size_t>(index)])});
    soul_skill = index;
    changed.emit();
    return {};
}

std::string CompanionState::upgrade_soul() {
    if (soul.empty()) return "Chưa thức tỉnh võ hồn.";
    if (soul_star >= MAX_SOUL_STAR) {
        if (soul_tier < MAX_SOUL_TIER)
            return engine::format("Đã đủ %d sao — hãy Tiến hóa lên %s.",
                                  {MAX_SOUL_STAR, CompanionDB::soul_tier_name(soul_tier + 1)});
        return engine::format("Võ hồn đã đạt tối đa %d sao.", {MAX_SOUL_STAR});
    }
    const int64_t cost = CompanionDB::soul_upgrade_cost(soul_star, soul_tier, soul);
    if (soul_stones < cost) return engine::format("Cần %d Hồn Thạch (đang có %d).", {cost, soul_stones});
    soul_stones -= cost;
    ++soul_star;
    changed.emit();
    return {};
}

bool CompanionState::can_evolve_soul_tier() const {
    return !soul.empty() && soul_tier < MAX_SOUL_TIER;
}

std::string CompanionState::evolve_soul(int hero_level, int64_t& gold) {
    if (soul.empty()) return "Chưa thức tỉnh võ hồn.";
    // The price is read only after the !cost test below, so a tier without an evolution price ends
    // in the highest-tier answer.
    const std::optional<CostDict> cost = CompanionDB::soul_evolve_cost(soul_tier, soul);
    if (!can_evolve_soul_tier() || !cost)
        return engine::format("Võ hồn đã ở giai cao nhất (%s).", {CompanionDB::soul_tier_name(soul_tier)});
    if (soul_star < MAX_SOUL_STAR)
        return engine::format("Cần nâng đủ %d sao trước khi tiến hóa.", {MAX_SOUL_STAR});
    if (hero_level < cost->level)
        return engine::format("Cần đạt cấp %d để tiến hóa lên %s.",
                              {cost->level, CompanionDB::soul_tier_name(soul_tier + 1)});
    if (soul_stones < cost->stones)
        return engine::format("Cần %d Hồn Thạch (đang có %d).", {cost->stones, soul_stones});
    if (gold < cost->gold) return engine::format("Cần %d vàng (đang có %d).", {cost->gold, gold});
    // Evolving from tier 1 at 10 stars leads to tier 2 at 1 star.
    soul_stones -= cost->stones;
    gold -= cost->gold;
    ++soul_tier;
    soul_star = 1;
    changed.emit();
    return {};
}

// ---- guild ------------------------------------------------------------------------------

void CompanionState::create_guild(std::string_view name, engine::Rng& rng) {
    // Overwrites a guild that already exists; the new one starts at level 1 with no contribution
    // and every buff at 0.
    guild = GuildRecord{.name = std::string(name), .members = CompanionDB::roll_members(rng)};
    changed.emit();
}

void CompanionState::add_guild_exp(int64_t amount) {
    if (!guild || amount <= 0) return;
    const int before = guild->level;
    CompanionDB::add_guild_exp(guild->level, guild->exp, amount);
    // The old level is kept so that each level passed gets its own message: a rise from 2 to 4
    // announces 3, then 4.
    for (int level = before + 1; level <= guild->level; ++level)
        game().message(engine::format("Bang hội %s lên cấp %d!", {guild->name, level}));
    changed.emit();
}

void CompanionState::donate(int64_t gold) {
    if (!guild || gold <= 0) return;
    // Integer division drops the rest, so 95 gold gives 9 contribution and 9 experience. Below 10
    // gold both are 0, and add_guild_exp returns without emitting changed.
    guild->contribution += gold / 10;
    add_guild_exp(gold / 10);
}

void CompanionState::on_monster_killed() {
    if (!guild) return;
    // Kills short of the quest size only raise the counter and emit nothing. The kill that fills
    // it sets the counter back to 0, so the quest starts over at once.
    if (++guild->kills < CompanionDB::GUILD_QUEST_KILLS) return;
    guild->kills = 0;
    guild->contribution += CompanionDB::GUILD_QUEST_CONTRIBUTION;
    game().reward(
        engine::format("Hoàn thành nhiệm vụ bang! +%d cống hiến", {CompanionDB::GUILD_QUEST_CONTRIBUTION}));
    add_guild_exp(CompanionDB::GUILD_QUEST_EXP);
}

std::string CompanionState::upgrade_buff(std::string_view buff_id) {
    if (!guild) return {};
    size_t slot = GuildRecord::BUFF_IDS.size();
    for (size_t i = 0; i < GuildRecord::BUFF_IDS.size(); ++i)
        if (GuildRecord::BUFF_IDS[i] == buff_id) slot = i;
    if (slot == GuildRecord::BUFF_IDS.size()) return {};
    int& level = guild->buffs[slot];
    // A buff cannot pass the guild's own level: in a level 3 guild, a buff at 3 asks for guild
    // level 4. Since level is a reference into buffs, the ++level below changes the guild itself.
    if (level >= guild->level) return engine::format("Cần nâng cấp bang hội lên cấp %d.", {level + 1});
    const int64_t cost = CompanionDB::guild_buff_cost(level + 1);
    if (guild->contribution < cost) return engine::format("Cần %d cống hiến.", {cost});
    guild->contribution -= cost;
    ++level;
    changed.emit();
    return {};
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
    // Must follow the pets loop, because the active pet is kept only if it was loaded as an owned
    // one.
    if (!pets.contains(active_pet)) active_pet.clear();
    eggs = count_at(record, "eggs");
    soul = Json::get_text(record, "soul", "");
    if (!is_soul(soul)) soul.clear();
    soul_star = small_at(record, "soul_star", 0, MAX_SOUL_STAR);
    soul_tier = small_at(record, "soul_tier", 0, MAX_SOUL_TIER);
    soul_skill = small_at(record, "soul_skill", 0, MAX_SOUL_SKILL);
    soul_stones = count_at(record, "soul_stones");
    guild.reset();
    // to_save writes an empty object when there is no guild, so that must not turn into a guild
    // full of defaults.
    if (const auto* g = Json::member(record, "guild"); g && g->is_object() && !g->empty())
        guild = read_guild(*g);
    // Emitted last, so listeners see the fully loaded state and not a mix of old and new.
    changed.emit();
}

}  // namespace lomavia
