/*
 * Changes what the hero has learned and which skills sit in its slots. Levels, refine marks and
 * loadouts are stored on the Player under the key from HeroLoadout::book_key, and levels, refined
 * and loadout repair the stored list before handing out a reference to it. skill_next_step names
 * the one step open to a skill, skill_blocker says why it cannot be taken, and upgrade_skill asks
 * both before it pays and applies it. Refusals come back as text for the player, and an empty
 * string means success.
 */
#include "game/actors/hero_book.hpp"

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "game/actors/hero_loadout.hpp"
#include "game/core/game.hpp"
#include "game/data/skill_db.hpp"

namespace lomavia {

namespace {

constexpr int COUNT = Player::SKILL_COUNT;

bool in_book(int index) {
    return index >= 0 && index < COUNT;
}

std::string gold_refusal(int64_t gold) {
    return engine::format("Cần %d vàng.", {gold});
}

std::string sp_refusal(int64_t need, int64_t have) {
    return engine::format("Cần %s điểm kỹ năng (có %s).", {SkillDB::fmt(need), SkillDB::fmt(have)});
}

// A stored list of the wrong length keeps its old entries as far as they go.
std::vector<int>& sized(Player::LevelBook& book, const std::string& key) {
    // A key seen for the first time starts as an empty list and is filled with zeros, meaning
    // unlearned or unrefined.
    std::vector<int>& list = book[key];
    if (list.size() != static_cast<size_t>(COUNT)) list.resize(static_cast<size_t>(COUNT), 0);
    return list;
}

}  // namespace

std::vector<int>& HeroBook::levels(Player& hero) {
    std::vector<int>& list = sized(hero.skill_levels, HeroLoadout::book_key(hero));
    // The first skill counts as learned from the start, so its level is raised to at least 1 on
    // each access.
    list[0] = std::max(list[0], 1);
    return list;
}

std::vector<int>& HeroBook::refined(Player& hero) {
    return sized(hero.skill_refined, HeroLoadout::book_key(hero));
}

std::vector<int>& HeroBook::loadout(Player& hero) {
    const std::string key = HeroLoadout::book_key(hero);
    // A stored loadout is used only at the right length. Otherwise a new one is made and saved, so
    // that edits through the returned reference last.
    if (auto it = hero.loadouts.find(key);
        it != hero.loadouts.end() && it->second.size() == static_cast<size_t>(Player::LOADOUT_SIZE))
        return it->second;
    const HeroLoadout::Slots made = HeroLoadout::loadout(hero);  // the first five learned skills
    std::vector<int>& list = hero.loadouts[key];
    list.assign(made.begin(), made.end());
    return list;
}

// ---- the ladder ----------------------------------------------------------------

std::string_view HeroBook::skill_next_step(const Player& hero, int index) {
    const int level = HeroLoadout::skill_level(hero, index);
    if (level <= 0) return "learn";
    if (level < SkillDB::NORMAL_MAX) return "upgrade";
    // From NORMAL_MAX on, each level must be refined before the next, because ascending clears the
    // mark. The top level too counts as "max" only once refined.
    if (!HeroLoadout::skill_is_refined(hero, index)) return "refine";
    if (level < SkillDB::MAX_LEVEL) return "ascend";
    return "max";
}

bool HeroBook::at_astrology_tower() {
    return game().current_map == ASTROLOGY_TOWER;
}

std::string HeroBook::learn_blocker(const Player& hero, int index) {
    // Skills open in order: each one after the first needs its predecessor at NORMAL_MAX.
    if (index > 0 && HeroLoadout::skill_level(hero, index - 1) < SkillDB::NORMAL_MAX) {
        const SkillRecord* before = SkillDB::skill_at(HeroLoadout::book_key(hero), index - 1);
        return engine::format("Cần nâng %s lên cấp %d.",
                              {before ? before->name : std::string_view{}, SkillDB::NORMAL_MAX});
    }
    if (hero.skill_points < 1) return "Cần 1 điểm kỹ năng.";
    if (hero.gold < SkillDB::learn_gold(index)) return gold_refusal(SkillDB::learn_gold(index));
    return {};
}

std::string HeroBook::refine_blocker(const Player& hero, int level) {
    if (!at_astrology_tower()) return "Chuyên tinh chỉ làm được ở Tháp Chiêm Tinh.";
    // Checks the same cost that upgrade_skill later subtracts, and reports only the first thing
    // lacking: skill points, stones, gold, then star crystals.
    const RefineCost cost = SkillDB::refine_cost(level);
    if (hero.skill_points < cost.skill_points) return sp_refusal(cost.skill_points, hero.skill_points);
    const int64_t stones = hero.materials.refine_stone;
    if (stones < cost.stones)
        return engine::format("Cần %d Đá Chuyên Tinh (có %d) — rơi ở Phó bản Giáng Uyên.",
                              {cost.stones, stones});
    if (hero.gold < cost.gold) return gold_refusal(cost.gold);
    const int64_t stars = hero.materials.star_crystal;
    if (stars < cost.star_crystals)
        return engine::format(
            "Thức tỉnh Lv%d cần %d %s (có %d) — rơi ở Giáng Uyên tầng %d+ và Thử Thách Vô Song.",
            {level, cost.star_crystals, SkillDB::STAR_CRYSTAL_NAME, stars, STAR_CRYSTAL_FLOOR});
    return {};
}

std::string HeroBook::skill_blocker(const Player& hero, int index) {
    // Must come before the lookups by index; upgrade_skill relies on it as its range check too.
    if (!in_book(index)) return "Không có kỹ năng này.";
    const std::string_view step = skill_next_step(hero, index);
    const int level = HeroLoadout::skill_level(hero, index);
    if (step == "learn") return learn_blocker(hero, index);
    if (step == "upgrade") {
        if (hero.skill_points < 1) return "Không còn điểm kỹ năng (nhận 1 điểm mỗi lần lên cấp).";
        // Priced by the level to be reached, as in upgrade_skill. The two must agree, or a step
        // could pass here and cost something else there.
        const int64_t gold = SkillDB::upgrade_gold(index, level + 1);
        return hero.gold < gold ? gold_refusal(gold) : std::string();
    }
    if (step == "refine") return refine_blocker(hero, level);
    if (step == "ascend") {
        if (!at_astrology_tower()) return "Tăng giai Cấm Chú chỉ làm được ở Tháp Chiêm Tinh.";
        const int64_t sp = SkillDB::ascend_sp(level + 1);
        return hero.skill_points < sp ? sp_refusal(sp, hero.skill_points) : std::string();
    }
    return "Đã đạt Vô Song Cấm Chú · Dị Biến.";
}

void HeroBook::learn(Player& hero, int index) {
    hero.skill_points -= 1;
    hero.gold -= SkillDB::learn_gold(index);
    std::vector<int>& slots = loadout(hero);  // made before the new level counts
    levels(hero)[static_cast<size_t>(index)] = 1;
    // A skill already in the loadout stays where it is. Otherwise it takes the first empty slot,
    // and with none free it is learned but not equipped.
    if (std::find(slots.begin(), slots.end(), index) != slots.end()) return;
    if (auto empty = std::find(slots.begin(), slots.end(), -1); empty != slots.end()) *empty = index;
}

std::string HeroBook::upgrade_skill(Player& hero, int index) {
    // Nothing has been changed yet at this point, so a refusal costs nothing. The branches below
    // subtract without checking again.
    if (std::string why = skill_blocker(hero, index); !why.empty()) return why;
    const std::string_view step = skill_next_step(hero, index);
    const auto i = static_cast<size_t>(index);
    // References into the stored lists, so writing `level` or `mark` changes the hero directly.
    int& level = levels(hero)[i];
    int& mark = refined(hero)[i];
    if (step == "learn") {
        learn(hero, index);
    } else if (step == "upgrade") {
        hero.skill_points -= 1;
        hero.gold -= SkillDB::upgrade_gold(index, level + 1);
        ++level;
    } else if (step == "refine") {
        const RefineCost cost = SkillDB::refine_cost(level);
        hero.materials.refine_stone -= cost.stones;
        hero.gold -= cost.gold;
        hero.skill_points -= cost.skill_points;
        hero.materials.star_crystal -= cost.star_crystals;
        mark = 1;
    } else if (step == "ascend") {
        // Paid before the level goes up, since the price is looked up with level + 1; the other
        // order would charge for one level too high.
        hero.skill_points -= SkillDB::ascend_sp(level + 1);
        ++level;
        // The new level starts unrefined, which makes "refine" the next step again.
        mark = 0;
    }
    return {};
}

void HeroBook::set_skill_level(Player& hero, int index, int level) {
    if (!in_book(index)) return;
    // The floor is 1 for the first skill and 0 for the others, in line with `levels`. Nothing is
    // paid, and the refine mark and loadout stay as they are.
    levels(hero)[static_cast<size_t>(index)] = std::clamp(level, index == 0 ? 1 : 0, SkillDB::MAX_LEVEL);
}

// ---- the loadout -----------------------------------------------------------------

std::string HeroBook::equip_skill(Player& hero, int index, int slot) {
    if (HeroLoadout::skill_level(hero, index) <= 0) return "Chưa học kỹ năng này.";
    if (slot < 0 || slot >= Player::LOADOUT_SIZE) return {};
    std::vector<int>& slots = loadout(hero);
    const auto target = static_cast<size_t>(slot);
    // A skill already in another slot swaps places, so it never sits in two: putting 2 into the
    // first slot of 0, 1, 2 gives 2, 1, 0. If the target slot already holds it, nothing changes.
    if (auto held = std::find(slots.begin(), slots.end(), index); held != slots.end()) *held = slots[target];
    slots[target] = index;
    return {};
}

void HeroBook::unequip_skill(Player& hero, int slot) {
    if (slot < 0 || slot >= Player::LOADOUT_SIZE) return;
    // -1 marks an empty slot, the value `learn` searches for when it places a new skill.
    loadout(hero)[static_cast<size_t>(slot)] = -1;
}

}  // namespace lomavia
