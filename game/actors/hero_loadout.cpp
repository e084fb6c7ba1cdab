/*
 * Answers every question about the skill book from the Player's stored maps, using one key built
 * from class and school, and fills gaps with defaults instead of writing them back. book_skill
 * joins a database row with the stored level and mark, and skills applies it to each slot that
 * loadout yields.
 */
#include "game/actors/hero_loadout.hpp"

#include <algorithm>

#include "game/data/hero_classes.hpp"
#include "game/data/skill_db.hpp"

namespace lomavia {

namespace {

// Entry `index` of a stored list, or `fallback` when the list is missing or short.
int stored(const Player::LevelBook& book, const std::string& key, int index, int fallback) {
    auto it = book.find(key);
    // Covers a book never written, a list that is too short and a negative index alike.
    if (it == book.end() || index < 0 || index >= static_cast<int>(it->second.size())) return fallback;
    return it->second[index];
}

}  // namespace

std::string HeroLoadout::school(const Player& hero) {
    if (auto it = hero.class_schools.find(hero.class_id); it != hero.class_schools.end()) return it->second;
    return std::string(SkillDB::default_school(hero.class_id));
}

std::string HeroLoadout::book_key(const Player& hero) {
    return SkillDB::book_key(hero.class_id, school(hero));
}

const std::optional<SchoolBasic>& HeroLoadout::school_basic(const Player& hero) {
    return SkillDB::school_info(school(hero)).basic;
}

int HeroLoadout::skill_level(const Player& hero, int index) {
    if (index < 0 || index >= Player::SKILL_COUNT) return 0;
    const int level = stored(hero.skill_levels, book_key(hero), index, 0);
    // Skill 0 counts as learned even in an empty book, so a new hero has something to cast.
    return index == 0 ? std::max(level, 1) : level;
}

bool HeroLoadout::skill_is_refined(const Player& hero, int index) {
    return stored(hero.skill_refined, book_key(hero), index, 0) != 0;
}

HeroLoadout::Slots HeroLoadout::loadout(const Player& hero) {
    Slots slots;
    slots.fill(-1);
    const std::string key = book_key(hero);
    // A list of any other length is ignored as a whole, not padded or cut.
    if (auto it = hero.loadouts.find(key);
        it != hero.loadouts.end() && it->second.size() == static_cast<size_t>(Player::LOADOUT_SIZE)) {
        std::copy(it->second.begin(), it->second.end(), slots.begin());
        return slots;
    }
    // With skills 0, 2 and 3 learned the slots become 0, 2, 3, -1, -1.
    size_t next = 0;
    for (int i = 0; i < Player::SKILL_COUNT && next < slots.size(); ++i)
        if (skill_level(hero, i) > 0) slots[next++] = i;
    return slots;
}

std::optional<SkillRecord> HeroLoadout::book_skill(const Player& hero, int index) {
    const SkillRecord* row = SkillDB::skill_at(book_key(hero), index);
    if (!row || index < 0 || index >= Player::SKILL_COUNT) return std::nullopt;
    // An unlearned skill is scaled as level 1, so its record can still be shown before it is
    // learned.
    SkillRecord skill =
        SkillDB::scaled(*row, std::max(1, skill_level(hero, index)), skill_is_refined(hero, index));
    skill.index = index;
    return skill;
}

std::array<std::optional<SkillRecord>, Player::LOADOUT_SIZE> HeroLoadout::skills(const Player& hero) {
    std::array<std::optional<SkillRecord>, Player::LOADOUT_SIZE> out;
    const Slots slots = loadout(hero);
    // Slots holding -1 keep their empty optional.
    for (size_t s = 0; s < slots.size(); ++s)
        if (slots[s] >= 0) out[s] = book_skill(hero, slots[s]);
    return out;
}

std::optional<SkillRecord> HeroLoadout::ultimate(const Player& hero) {
    return HeroClasses::ultimate_for(hero.class_id, hero.advancement, hero.is_peerless());
}

Cooldown HeroLoadout::slot_cooldown(const Player& hero, int slot) {
    if (slot == Player::ULT_INDEX) return hero.cooldowns[Player::ULT_INDEX];
    if (slot < 0 || slot >= Player::LOADOUT_SIZE) return {};
    const int index = loadout(hero)[static_cast<size_t>(slot)];
    if (index < 0 || index >= Player::SKILL_COUNT) return {};
    // Cooldowns are stored by book index, not by slot, so moving a skill to another slot does not
    // reset its wait.
    return hero.cooldowns[static_cast<size_t>(index)];
}

}  // namespace lomavia
