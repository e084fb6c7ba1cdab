#pragma once
// The hero's skill schools: tomes counted per school, learning a school by
// spending its tome, and choosing the school a class fights with. The chosen
// school names the skill book (HeroLoadout::book_key) and the figure's weapon.
//
// Refusable operations return an empty text on success or the Vietnamese reason.
#include <cstdint>
#include <string>
#include <string_view>

#include "game/actors/player.hpp"

namespace lomavia {

struct HeroSchools {
    HeroSchools() = delete;

    static constexpr float SWITCH_RING_RADIUS = 28.0f;
    static constexpr double SWITCH_RING_TIME = 0.5;

    static void add_tome(Player& hero, std::string_view school, int64_t amount = 1);
    static int64_t tome_count(const Player& hero, std::string_view school);
    static std::string learn_school(Player& hero, std::string_view school);
    // May choose for a class other than the current one; it applies when the hero switches to it.
    static std::string set_school(Player& hero, std::string_view school);
};

}  // namespace lomavia
