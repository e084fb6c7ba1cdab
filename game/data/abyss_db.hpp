#pragma once
// The abyss: a tower of 100 floors for heroes of four advancements or more,
// growing stronger every floor and carrying more mechanics the deeper it
// goes; and the peerless trial, the one fixed run after the tenth advancement.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/mod_record.hpp"
#include "game/data/run_record.hpp"

namespace lomavia {

struct AbyssDB {
    AbyssDB() = delete;

    static constexpr int FLOORS = 100;
    static constexpr int REQ_ADVANCEMENT = 4;
    static constexpr int BASE_LEVEL = 80;
    static constexpr double BASE_MULT = 10.0;
    static constexpr double MULT_PER_FLOOR = 0.01;
    static constexpr int DEEP_FROM = 80;
    static constexpr double DEEP_MULT_PER_FLOOR = 0.06;
    static constexpr int STAR_CRYSTAL_FLOOR = 70;
    static constexpr std::string_view MUSIC = "assets/ninja_adventure/music/theme_curse.ogg";
    static const std::array<std::string_view, 4> POOL;
    static const std::array<std::string_view, 8> BOSSES;
    static const std::array<ModRecord, 12> MECHANICS;

    static constexpr int PEERLESS_ADVANCEMENT = 10;
    static constexpr std::string_view PEERLESS_TITLE = "Chiến Thần Vô Song";
    static constexpr double PEERLESS_STAT_MULT = 0.5;
    static constexpr double PEERLESS_CRIT = 10.0;
    static constexpr double PEERLESS_CRIT_DAMAGE = 50.0;
    static constexpr int64_t PEERLESS_SKILL_POINTS = 1000000;
    static constexpr int PEERLESS_TALENT_ROLLS = 3;
    static constexpr int PEERLESS_ATTR_POINTS = 100;

    // nullptr for an id that is not an abyss mechanic.
    static const ModRecord* mechanic(std::string_view id);

    // Floor numbers are clamped to 1..FLOORS.
    static int clamp_floor(int f);
    static int floor_level(int f);
    static double floor_mult(int f);
    static int mechanic_count(int f);
    // The floor's mechanics, the same on every call: the forced ones first
    // (seal on tenth floors from 40, those introduced on this floor), then
    // draws of a generator seeded from the floor.
    static std::vector<std::string> floor_mechanics(int f);
    static int stones_for(int f);
    static int star_crystals_for(int f);
    static std::string_view boss_for(int f);
    static RunRecord build_run(int f);
    static RunRecord build_peerless();
};

}  // namespace lomavia
