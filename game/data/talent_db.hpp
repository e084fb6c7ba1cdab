#pragma once
// Talents: permanent stat bonuses drawn at one of ten grades, with the draw
// weights, grade multipliers and colours, and the prices of bought draws and
// grade upgrades.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/rng.hpp"
#include "game/data/rgba.hpp"

namespace lomavia {

struct TalentRecord {
    std::string_view id;
    std::string_view name;
    std::string_view stat;  // a stat key, or one with "_pct"
    double value = 0.0;     // the bonus at grade F
};

struct TalentCost {
    int64_t essence = 0;
    int64_t gold = 0;
};

// What a talent draw did to the hero's talents.
struct TalentDraw {
    enum class Outcome : uint8_t { added, raised, duplicate };
    std::string_view id;
    int drawn_grade = 0;
    Outcome outcome = Outcome::added;
    int new_grade = 0;    // the grade held after the draw
    int64_t essence = 0;  // essence gained
};

struct TalentDB {
    TalentDB() = delete;

    static constexpr int GRADE_COUNT = 10;
    static constexpr int VO_SONG = 9;
    static constexpr int64_t WEIGHT_SUM = 10000;
    static constexpr int64_t EXTRA_ROLL_STONES = 20;
    static constexpr int64_t EXTRA_ROLL_GOLD = 100000;
    // A draw at this grade or above is announced in a toast.
    static constexpr int ANNOUNCE_GRADE = 6;

    static const std::array<TalentRecord, 14> TALENTS;
    static const std::array<std::string_view, GRADE_COUNT> GRADES;
    static constexpr std::array<int64_t, GRADE_COUNT> WEIGHTS = {3000, 2200, 1600, 1200, 800,
                                                                 550,  350,  200,  90,   10};
    static constexpr std::array<double, GRADE_COUNT> GRADE_MULT = {1.0, 1.6, 2.4,  3.4,  4.8,
                                                                   6.6, 9.0, 12.5, 17.0, 25.0};
    static const std::array<Rgba, GRADE_COUNT> GRADE_COLORS;

    static const TalentRecord* find(std::string_view id);
    static bool is_talent(std::string_view id) { return find(id) != nullptr; }
    static int clamp_grade(int grade);
    static std::string_view grade_name(int grade);
    static Rgba grade_color(int grade);
    // The bonus at that grade; 0 for an id outside the table.
    static double value(std::string_view id, int grade);
    static int roll_grade(bool allow_top, engine::Rng& rng = engine::global_rng());
    static int max_grade(bool peerless) { return peerless ? VO_SONG : VO_SONG - 1; }
    static TalentCost upgrade_cost(int grade);
    static std::string describe(std::string_view id, int grade);

    // One draw as the hero makes it: a talent of the fourteen with equal odds,
    // then a grade. held_grade answers the grade the hero holds, -1 for none.
    static TalentDraw draw(const std::function<int(std::string_view)>& held_grade, bool peerless,
                           engine::Rng& rng = engine::global_rng());
};

}  // namespace lomavia
