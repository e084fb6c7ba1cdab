#pragma once
// The hero's skill book as it is changed: learning and raising skills with
// skill points and gold, refining and ascending them at the astrology tower,
// and the loadout edits. Reads go through HeroLoadout; these operations keep
// the stored lists of the current book in shape (12 levels and marks, skill
// 0 at least level 1, a loadout of 5) before they change them.
//
// Every operation that can be refused returns an empty text on success or
// the Vietnamese reason for the caller to show.
#include <string>
#include <string_view>
#include <vector>

#include "game/actors/player.hpp"

namespace lomavia {

struct HeroBook {
    HeroBook() = delete;

    static constexpr std::string_view ASTROLOGY_TOWER = "astro_tower";
    // The abyss floor from which star crystals drop, named in the refusal.
    static constexpr int STAR_CRYSTAL_FLOOR = 70;

    // "learn", "upgrade", "refine", "ascend" or "max".
    static std::string_view skill_next_step(const Player& hero, int index);
    // Why the next step of skill `index` cannot be taken now; empty when it can.
    static std::string skill_blocker(const Player& hero, int index);
    // Takes the next step, paying its costs.
    static std::string upgrade_skill(Player& hero, int index);
    static bool at_astrology_tower();
    // The administrator's direct edit: clamped to 0..12, skill 0 to 1..12.
    static void set_skill_level(Player& hero, int index, int level);

    // The stored loadout of the current book, made first when it is not five entries long.
    static std::vector<int>& loadout(Player& hero);
    static std::string equip_skill(Player& hero, int index, int slot);
    static void unequip_skill(Player& hero, int slot);

  private:
    static std::vector<int>& levels(Player& hero);
    static std::vector<int>& refined(Player& hero);
    static std::string learn_blocker(const Player& hero, int index);
    static std::string refine_blocker(const Player& hero, int level);
    static void learn(Player& hero, int index);
};

}  // namespace lomavia
