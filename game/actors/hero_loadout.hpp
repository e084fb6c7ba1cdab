#pragma once
// What the hero's skill book holds for its current class and school, read
// without changing the record: the book key, the skill levels and refined
// marks, the five loadout slots and the skill records they name, the
// ultimate, and the cooldown each slot shows. The casting and the windows
// read the same records; the HUD's skill bar reads them every frame.
#include <array>
#include <optional>
#include <string>

#include "game/actors/player.hpp"
#include "game/data/skill_db.hpp"
#include "game/data/skill_record.hpp"

namespace lomavia {

struct HeroLoadout {
    HeroLoadout() = delete;

    using Slots = std::array<int, Player::LOADOUT_SIZE>;

    // The class's entry of the chosen schools, else its default school.
    static std::string school(const Player& hero);
    static std::string book_key(const Player& hero);
    // How the current school changes the basic shot; nothing when it does not.
    static const std::optional<SchoolBasic>& school_basic(const Player& hero);
    // 0 for an index outside the book; skill 0 is always at least level 1.
    static int skill_level(const Player& hero, int index);
    static bool skill_is_refined(const Player& hero, int index);
    // The stored loadout of the current book; without one of five entries,
    // the first five learned skills in index order, padded with -1.
    static Slots loadout(const Player& hero);
    // Skill `index` of the current book scaled to max(1, its level), with
    // its refined mark and index; nothing outside the book.
    static std::optional<SkillRecord> book_skill(const Player& hero, int index);
    // The record in each loadout slot; nothing for an empty slot.
    static std::array<std::optional<SkillRecord>, Player::LOADOUT_SIZE> skills(const Player& hero);
    // Nothing before the first advancement.
    static std::optional<SkillRecord> ultimate(const Player& hero);
    // Remaining and total seconds of loadout slot 0..4, or of the ultimate
    // for ULT_INDEX; (0, 1) for an empty or unknown slot.
    static Cooldown slot_cooldown(const Player& hero, int slot);
};

}  // namespace lomavia
