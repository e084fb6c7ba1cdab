#pragma once
// The texts of the skill window that do not depend on its controls: the
// short form of large prices, the one-line description of a skill, the
// label of a skill's next step, and the odds line of a talent draw.
#include <cstdint>
#include <string>

#include "game/data/skill_record.hpp"

namespace lomavia {

class Player;

struct SkillTexts {
    SkillTexts() = delete;

    // 2500000 -> "2.5M", 50000 -> "50k", 5000 -> "5000".
    static std::string short_number(int64_t n);
    // Damage, volleys, waves, area, shield, stun, slow, then always cooldown and mana.
    static std::string describe(const SkillRecord& skill);
    // The button text of the next step of skill `index`; empty at the top of the ladder.
    static std::string step_label(const Player& hero, int index);
    // The preview line of what the next step gives; empty for learn and max.
    static std::string preview(const Player& hero, int index);
    // "Tỉ lệ: F 30% · ..." with the grades a draw can give this hero.
    static std::string odds_line(bool peerless);
};

}  // namespace lomavia
