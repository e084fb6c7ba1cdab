/*
 * Checks the grade draw, the duplicate rules, the upgrade costs and the wording of TalentDB
 * through its static functions, with no scene running. Where chance is involved, a ScriptedRng
 * hands out the integers pushed into it in order, so each case fixes its own result. The other
 * tests compare fixed inputs with the figures and texts expected.
 */
#include "game/data/talent_db.hpp"

#include <gtest/gtest.h>

#include <numeric>

#include "engine/core/scripted_rng.hpp"

namespace lomavia {
namespace {

// Each grade owns a run of draws as long as its weight: grade 0 covers 0 to 2999 and grade 1
// covers 3000 to 5199, so they weigh 3000 and 2200. Changing one weight moves the borders of the
// grades after it.
TEST(TalentDB, GradeDrawsWalkTheWeights) {
    struct Case {
        int64_t draw;
        bool allow_top;
        int grade;
    };
    // clang-format off
    const Case cases[] = {
        {0, false, 0},    {2999, false, 0}, {3000, false, 1}, {5199, false, 1}, {5200, false, 2},
        {9899, false, 7}, {9900, false, 8}, {9989, true, 8},  {9990, true, 9},  {9999, true, 9},
        // A top-grade draw without the peerless trial falls back to F.
        {9990, false, 0}, {9999, false, 0},
    };
    // clang-format on
    for (const auto& c : cases) {
        engine::ScriptedRng rng;
        rng.push_i(c.draw);
        EXPECT_EQ(TalentDB::roll_grade(c.allow_top, rng), c.grade) << c.draw;
    }
    EXPECT_EQ(std::accumulate(TalentDB::WEIGHTS.begin(), TalentDB::WEIGHTS.end(), int64_t{0}),
              TalentDB::WEIGHT_SUM);
}

// Essence is the grade given up plus one: raising 1 to 3 pays 2, a second grade 3 pays 4, and
// drawing 0 while holding 6 pays 1 and keeps the 6. A talent not held yet pays nothing.
TEST(TalentDB, DrawAddsRaisesOrPaysEssenceForDuplicates) {
    struct Case {
        std::string_view name;
        int held;  // grade held of the drawn talent, -1 for none
        int64_t grade_draw;
        TalentDraw::Outcome outcome;
        int new_grade;
        int64_t essence;
    };
    const Case cases[] = {
        {"new talent", -1, 5300, TalentDraw::Outcome::added, 2, 0},
        {"higher grade raises and pays the old grade", 1, 6800, TalentDraw::Outcome::raised, 3, 2},
        {"same grade is a duplicate", 3, 6800, TalentDraw::Outcome::duplicate, 3, 4},
        {"lower grade is a duplicate", 6, 0, TalentDraw::Outcome::duplicate, 6, 1},
    };
    for (const auto& c : cases) {
        engine::ScriptedRng rng;
        rng.push_i(4).push_i(c.grade_draw);  // talent index 4, then the grade
        auto held = [&](std::string_view id) { return id == "ung_nhan" ? c.held : -1; };
        TalentDraw d = TalentDB::draw(held, false, rng);
        EXPECT_EQ(d.id, "ung_nhan") << c.name;
        EXPECT_EQ(d.outcome, c.outcome) << c.name;
        EXPECT_EQ(d.new_grade, c.new_grade) << c.name;
        EXPECT_EQ(d.essence, c.essence) << c.name;
    }
}

TEST(TalentDB, ValuesGradesAndCostsClampTheGrade) {
    EXPECT_EQ(TalentDB::grade_name(-1), "F");
    EXPECT_EQ(TalentDB::grade_name(12), "Vô Song");
    EXPECT_DOUBLE_EQ(TalentDB::value("cuong_luc", 15), 50.0);
    EXPECT_DOUBLE_EQ(TalentDB::value("kim_than", 7), 31.25);
    EXPECT_DOUBLE_EQ(TalentDB::value("tat_phong", 7), 0.1875);
    EXPECT_EQ(TalentDB::value("unknown", 3), 0.0);
    EXPECT_EQ(TalentDB::grade_color(99), (Rgba{1.0f, 1.0f, 1.0f, 1.0f}));
    EXPECT_EQ(TalentDB::max_grade(false), 8);
    EXPECT_EQ(TalentDB::max_grade(true), 9);

    // These figures fit 2 * (g + 1) essence and 20000 * (g + 1)^2 gold for the step from g to g +
    // 1; at g = 8 that is 18 and 20000 * 81 = 1620000.
    EXPECT_EQ(TalentDB::upgrade_cost(0).essence, 2);
    EXPECT_EQ(TalentDB::upgrade_cost(0).gold, 20000);
    EXPECT_EQ(TalentDB::upgrade_cost(8).essence, 18);
    EXPECT_EQ(TalentDB::upgrade_cost(8).gold, 1620000);
    TalentCost to_sss, to_top;
    for (int g = 0; g < 9; ++g) {
        auto c = TalentDB::upgrade_cost(g);
        // The comma operator keeps both additions under the if, so the step from 8 to 9 counts
        // only towards to_top.
        if (g < 8) to_sss.essence += c.essence, to_sss.gold += c.gold;
        to_top.essence += c.essence, to_top.gold += c.gold;
    }
    EXPECT_EQ(to_sss.essence, 72);
    EXPECT_EQ(to_sss.gold, 4080000);
    EXPECT_EQ(to_top.essence, 90);
    EXPECT_EQ(to_top.gold, 5700000);
}

// Number formats differ by talent: cuong_luc keeps a decimal even for 50.0%, tat_phong shows two
// and no percent sign, and bat_diet writes a plain 10%.
TEST(TalentDB, Describes) {
    struct Case {
        std::string_view id;
        int grade;
        std::string_view text;
    };
    // clang-format off
    const Case cases[] = {
        {"cuong_luc", 0, "Tấn công +2.0%"},     {"cuong_luc", 9, "Tấn công +50.0%"},
        {"kim_than", 0, "HP tối đa +2.5%"},     {"ung_nhan", 0, "Tỉ lệ chí mạng +0.6%"},
        {"ung_nhan", 1, "Tỉ lệ chí mạng +1.0%"}, {"tat_phong", 2, "Tốc độ đánh +0.04"},
        {"bat_diet", 0, "Giảm sát thương +0.4%"}, {"bat_diet", 9, "Giảm sát thương +10%"},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(TalentDB::describe(c.id, c.grade), c.text) << c.id << c.grade;
}

}  // namespace
}  // namespace lomavia
