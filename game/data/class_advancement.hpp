#pragma once
// Class advancement: ten stages, one at each level cap. Every stage raises
// the cap by 30 levels, multiplies attack, health, mana and defence, adds
// critical chance, gives a new title and a cape colour.
#include <array>
#include <string_view>

#include "game/data/cost_dict.hpp"
#include "game/data/rgba.hpp"
#include "game/data/stat_block.hpp"

namespace lomavia {

struct ClassTitles {
    std::string_view class_id;
    std::array<std::string_view, 11> titles;  // by stage
};

struct ClassAdvancement {
    ClassAdvancement() = delete;

    static constexpr int ADVANCE_EVERY = 30;
    static constexpr int MAX_ADVANCEMENT = 10;
    static constexpr double ADVANCE_STAT_BONUS = 0.15;
    static constexpr double ADVANCE_CRIT_BONUS = 2.0;
    static constexpr std::string_view FALLBACK_CLASS = "archer";

    static const std::array<ClassTitles, 9> TITLES;
    static const std::array<Rgba, 11> CAPE_COLORS;

    // The title at the stage clamped to 0..10; the archer row for an unknown class.
    static std::string_view title(std::string_view class_id, int stage);
    // 30 × (stage + 1); not clamped.
    static int level_cap(int stage);
    // What reaching stage `next` asks: level 30 n, gold 1000 n², trial floor 5 n.
    static CostDict advance_requirements(int next);
    // The cape of a stage, clamped to the table (stage 0 is invisible).
    static Rgba cape_color(int stage);
    // The stage bonus on a block: at stage s > 0, atk, max_hp, max_mp and def
    // × (1 + 0.15 s) and crit_chance + 2 s. Nothing at stage 0.
    static void apply_stage_bonus(StatBlock& block, int stage);
};

}  // namespace lomavia
