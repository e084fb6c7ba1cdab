/*
 * Pins how soul skills progress, scale and read as text. Star and tier combine into a stage, which
 * decides how many skills are unlocked and whether the soul is maxed. Skill rows come from
 * skills_of and are then passed, with a level or a true-form flag, to the functions that compute
 * power, buffs and descriptions. The tests share no state and can run in any order.
 */
#include "game/data/soul_skill_db.hpp"

#include <gtest/gtest.h>

namespace lomavia {
namespace {

TEST(SoulSkillDB, StagesAndUnlocks) {
    // The stage is tier * 10 + star, held within 0 to 50: 9 stars at tier 4 give 49. The unlock
    // counts fit one skill per five stages begun, so stage 5 gives 1 and stage 6 gives 2. In the
    // last case tier * 10 would overflow a 32-bit int, yet the result must still be 50.
    struct Case {
        int star, tier, stage, unlocked;
        bool max;
    };
    // clang-format off
    const Case cases[] = {
        {0, 0, 0, 0, false}, {1, 0, 1, 1, false},   {5, 0, 5, 1, false},   {6, 0, 6, 2, false},
        {9, 4, 49, 10, false}, {10, 4, 50, 10, true}, {12, 5, 50, 10, true}, {-3, 0, 0, 0, false},
        {10, 2000000000, 50, 10, true},
    };
    // clang-format on
    for (const auto& c : cases) {
        EXPECT_EQ(SoulSkillDB::stage(c.star, c.tier), c.stage) << c.star << "/" << c.tier;
        EXPECT_EQ(SoulSkillDB::unlocked_count(c.star, c.tier), c.unlocked) << c.star << "/" << c.tier;
        EXPECT_EQ(SoulSkillDB::is_max(c.star, c.tier), c.max) << c.star << "/" << c.tier;
    }
    // A tier's stars run from 1 to 10, not 0 to 9, so stage 10 is still tier 0 with 10 stars and
    // stage 11 opens tier 1.
    EXPECT_EQ(SoulSkillDB::stage_tier(10), 0);
    EXPECT_EQ(SoulSkillDB::stage_star(10), 10);
    EXPECT_EQ(SoulSkillDB::stage_tier(11), 1);
    EXPECT_EQ(SoulSkillDB::stage_star(11), 1);
    EXPECT_EQ(SoulSkillDB::stage_tier(50), 4);
    EXPECT_EQ(SoulSkillDB::stage_star(50), 10);
}

TEST(SoulSkillDB, EverySoulHasTenSkillsAndUnknownSoulsNone) {
    for (auto soul : {"tiger", "tortoise", "bird", "qilin", "monkey", "dragon"}) {
        auto skills = SoulSkillDB::skills_of(soul);
        ASSERT_EQ(skills.size(), 10u) << soul;
        // Comparing two booleans checks both directions: a buff has no power, and anything else
        // must have it.
        for (const auto& s : skills) EXPECT_EQ(s.kind == SoulSkillKind::buff, !s.power.has_value()) << s.name;
    }
    // An unknown soul gets an empty list, not a fallback.
    EXPECT_TRUE(SoulSkillDB::skills_of("phoenix").empty());
}

TEST(SoulSkillDB, Describes) {
    auto tiger = SoulSkillDB::skills_of("tiger");
    auto tortoise = SoulSkillDB::skills_of("tortoise");
    auto monkey = SoulSkillDB::skills_of("monkey");
    // The second argument is the level. From 1 to 10 damage rises by 450 points, 50 a level, while
    // radius, stun and cooldown stay put.
    EXPECT_EQ(SoulSkillDB::describe(tiger[0], 1.0),
              "Sát thương 400% • quanh mình, phạm vi 70 • choáng 1.2s • hồi 30s");
    EXPECT_EQ(SoulSkillDB::describe(tiger[0], 10.0),
              "Sát thương 850% • quanh mình, phạm vi 70 • choáng 1.2s • hồi 30s");
    EXPECT_EQ(SoulSkillDB::describe(tortoise[0], 1.0), "Sát thương 150% • khiên 25% HP • làm chậm • hồi 30s");
    // The caller supplies the bonus text, which is placed after the duration.
    EXPECT_EQ(SoulSkillDB::describe(monkey[5], 1.0, "+50% Tấn công, +0.30 Tốc độ đánh, +15% Né tránh"),
              "12s: +50% Tấn công, +0.30 Tốc độ đánh, +15% Né tránh • hồi 50s");
    EXPECT_EQ(SoulSkillDB::describe(tiger[1], 1.0), "Sát thương 350% • lao tới 110 • hồi 20s");
}

TEST(SoulSkillDB, TrueFormRaisesPowerAndBuffsButNotShields) {
    // Refers into the rows behind skills_of, which must outlive the call.
    const auto& tiger1 = SoulSkillDB::skills_of("tiger")[0];
    EXPECT_DOUBLE_EQ(SoulSkillDB::power_at(tiger1, 1.0, true), 4.0 * 1.3);
    const auto& buff = SoulSkillDB::skills_of("tortoise")[8];
    BonusDict strong = SoulSkillDB::buff_bonus(buff, true);
    // Keys are compared in iteration order, which is not alphabetical here.
    std::vector<std::string> keys;
    for (const auto& [k, v] : strong) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<std::string>{"def_pct", "damage_reduction_pct", "max_hp_pct"}));
    EXPECT_DOUBLE_EQ(strong.get("def_pct"), 156.0);
    // The shield fraction is read from the row alone; the true form has no say in it.
    const auto& shield = SoulSkillDB::skills_of("tortoise")[0];
    // 25% at level 1 plus 0.02 for each of two further levels.
    EXPECT_DOUBLE_EQ(shield.shield->at(3.0), 0.29);
    BonusDict passive = SoulSkillDB::passive_bonus(10);
    EXPECT_DOUBLE_EQ(passive.get("atk_pct"), 20.0);
    EXPECT_DOUBLE_EQ(passive.get("max_hp_pct"), 20.0);
}

}  // namespace
}  // namespace lomavia
