// Pets, martial souls, the guild and the soul-skill texts that read them.
#include "game/data/companion_db.hpp"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/scripted_rng.hpp"
#include "game/data/item_db.hpp"

namespace lomavia {
namespace {

// Checks for the exact set of keys: the size catches an extra key, and the loop catches a wrong
// value. The tolerance of 1e-4 is there because callers write some expected values rounded to four
// decimals, such as 127.1429.
void expect_bonus(const BonusDict& got, std::initializer_list<std::pair<std::string_view, double>> want) {
    EXPECT_EQ(got.size(), want.size());
    for (const auto& [key, value] : want) EXPECT_NEAR(got.get(key), value, 1e-4) << key;
}

TEST(CompanionGrades, ClampToTheScale) {
    EXPECT_EQ(CompanionDB::grade_name(9), "Vô Song");
    // Grades outside the table are pulled to its nearest end, so -2 reads the lowest grade instead
    // of indexing before the array.
    EXPECT_EQ(CompanionDB::grade_mult(-2), 1.0);
    EXPECT_EQ(CompanionDB::grade_color(7), CompanionDB::GRADES[7].color);
}

TEST(CompanionPets, StagesNamesAndFactors) {
    // The pairs sit on both sides of the thresholds 20, 40 and 50, where an off-by-one would show.
    const std::pair<int, int> stages[] = {{0, 0},  {1, 0},  {19, 0}, {20, 1},
                                          {39, 1}, {40, 2}, {49, 2}, {50, 3}};
    for (auto [level, stage] : stages) EXPECT_EQ(CompanionDB::pet_stage(level), stage) << level;
    EXPECT_EQ(CompanionDB::pet_name("fox", 45), "Cửu Vĩ Hỏa Hồ");
    EXPECT_EQ(CompanionDB::pet_name("fox", 50), "Hỏa Hồ Thần Quân");
    // Listed in the order of PETS, with one factor per pet. The loop runs to PETS.size(), so a new
    // pet needs its factor here at the same position.
    const double factors[] = {1.0, 1.08, 1.08, 1.18, 1.3, 1.44, 1.64, 1.92, 2.4};
    for (size_t i = 0; i < CompanionDB::PETS.size(); ++i)
        EXPECT_NEAR(CompanionDB::pet_grade_factor(CompanionDB::PETS[i].id), factors[i], 1e-12) << i;
}

TEST(CompanionPets, BonusAtLevels) {
    // The fox's values fit (3 + 0.3 per level after the first) × stage multiplier × its grade
    // factor of 1.08. Level 1 gives 3 × 1.08 = 3.24, and level 19 gives 8.4 × 1.08 = 9.072.
    expect_bonus(CompanionDB::pet_bonus("fox", 1), {{"atk_pct", 3.24}});
    expect_bonus(CompanionDB::pet_bonus("fox", 19), {{"atk_pct", 9.072}});
    // Level 20 enters stage 1, whose multiplier fits 1.3: 8.7 × 1.3 × 1.08 = 12.2148. The jump
    // from level 19 is therefore larger than one level's growth.
    expect_bonus(CompanionDB::pet_bonus("fox", 20), {{"atk_pct", 12.2148}});
    expect_bonus(CompanionDB::pet_bonus("fox", 49), {{"atk_pct", 31.9464}});
    // The last stage fits a multiplier of 2.2 and adds flat bonuses, which the grade factor scales
    // too: (17.7 × 2.2 + 15) × 1.08 = 58.2552. The rabbit below has factor 1.0 and shows those
    // flat bonuses unscaled.
    expect_bonus(CompanionDB::pet_bonus("fox", 50),
                 {{"atk_pct", 58.2552}, {"max_hp_pct", 16.2}, {"def_pct", 10.8}, {"crit_damage", 21.6}});
    expect_bonus(CompanionDB::pet_bonus("rabbit", 50), {{"hp_regen", 58.3},
                                                        {"healing_power", 64.9},
                                                        {"atk_pct", 15.0},
                                                        {"max_hp_pct", 15.0},
                                                        {"def_pct", 10.0},
                                                        {"crit_damage", 20.0}});
    EXPECT_NEAR(CompanionDB::pet_bonus("panda", 1).get("damage_reduction_pct"), 1.44, 1e-12);
}

TEST(CompanionPets, PowerExperienceAndTraining) {
    EXPECT_NEAR(CompanionDB::pet_power(1), 0.26, 1e-12);
    EXPECT_NEAR(CompanionDB::pet_power(1, "rabbit"), 0.26, 1e-12);
    EXPECT_NEAR(CompanionDB::pet_power(50, "rabbit"), 1.65, 1e-12);
    // At the same level the dragon has 1.35 times the rabbit's power, a much smaller gap than a
    // full grade factor of 2.4 would give.
    EXPECT_NEAR(CompanionDB::pet_power(50, "dragon"), 2.2275, 1e-12);

    // The needs fit 20 × level^1.4, rounded to the nearest whole number: level 2 gives 52.78, so
    // 53, and level 10 gives 502.4, so 502.
    const std::pair<int, int64_t> exp[] = {{1, 20}, {2, 53}, {10, 502}, {20, 1326}, {40, 3499}, {49, 4648}};
    for (auto [level, need] : exp) EXPECT_EQ(CompanionDB::pet_exp_to_next(level), need) << level;
    int64_t total = 0;
    // Level 50 is the top, so the sum takes the 49 steps that start at levels 1 to 49. It also
    // guards the levels not listed above.
    for (int l = 1; l < 50; ++l) total += CompanionDB::pet_exp_to_next(l);
    EXPECT_EQ(total, 97238);

    struct Train {
        std::string_view pet;
        int level;
        int64_t gold;
    };
    // The price fits a base per pet times level^1.5. For the rabbit at level 49 that is 150 × 343
    // = 51450; the fox pays 2 times and the dragon 8 times as much.
    const Train train[] = {{"rabbit", 1, 150},  {"rabbit", 49, 51450}, {"fox", 1, 300},
                           {"fox", 49, 102900}, {"dragon", 1, 1200},   {"dragon", 49, 411600}};
    for (const auto& t : train)
        EXPECT_EQ(CompanionDB::pet_train_gold(t.pet, t.level), t.gold) << t.pet << t.level;
}

TEST(CompanionPets, HatchingWalksTheWeights) {
    // The draw runs from 0 to the weight total less one, here 207. Draws 59 and 60 mark where the
    // rabbit's share ends, and 207 is the dragon's single chance, so reordering or reweighting
    // PETS moves these borders.
    const std::pair<int64_t, std::string_view> draws[] = {{0, "rabbit"},       {59, "rabbit"},
                                                          {60, "fox"},         {205, "nine_tails"},
                                                          {206, "nine_tails"}, {207, "dragon"}};
    int total = 0;
    for (const auto& p : CompanionDB::PETS) total += p.weight;
    EXPECT_EQ(total, 208);
    for (auto [draw, pet] : draws) {
        // A fresh generator per case keeps a scripted number from reaching the next draw.
        engine::ScriptedRng rng;
        rng.push_i(draw);
        EXPECT_EQ(CompanionDB::roll_pet(rng), pet) << draw;
    }
}

TEST(CompanionSouls, UnitsCostsAndMultipliers) {
    EXPECT_DOUBLE_EQ(CompanionDB::soul_units(0, 0), 0.0);
    // Stars beyond 10 add nothing: 15 stars count as 10. The next line goes past the last tier in
    // the same way and stays below the 25 units of a full soul.
    EXPECT_DOUBLE_EQ(CompanionDB::soul_units(15, 0), 10.0);
    EXPECT_NEAR(CompanionDB::soul_units(5, 9), 22.75, 1e-12);
    EXPECT_NEAR(CompanionDB::soul_units(1, 1), 10.3, 1e-12);
    EXPECT_NEAR(CompanionDB::soul_units(10, 4), 25.0, 1e-12);

    EXPECT_EQ(CompanionDB::soul_cost_mult("tiger"), 1.0);
    EXPECT_EQ(CompanionDB::soul_cost_mult(""), 1.0);
    // These multipliers are repeating fractions written to six decimals, hence the tolerance of
    // 1e-6.
    EXPECT_NEAR(CompanionDB::soul_cost_mult("dragon"), 2.142857, 1e-6);
    EXPECT_NEAR(CompanionDB::soul_grade_mult("qilin"), 1.238095, 1e-6);
    EXPECT_NEAR(CompanionDB::soul_grade_mult("monkey"), 1.571429, 1e-6);
    EXPECT_EQ(CompanionDB::soul_upgrade_cost(0), 0);

    // The cost fits 5 × star × (tier + 1) × the soul's multiplier, rounded last. For the dragon's
    // first star that is 5 × 2.142857 = 10.71, so 11. Rounding the price of one star first would
    // give 55 instead of 54 at star 5.
    const int64_t dragon_costs[] = {11, 21, 32, 43, 54, 64, 75, 86, 96};
    int64_t all_stars = 0;
    for (int star = 1; star <= 9; ++star) {
        EXPECT_EQ(CompanionDB::soul_upgrade_cost(star, 0, "dragon"), dragon_costs[star - 1]) << star;
        EXPECT_EQ(CompanionDB::soul_upgrade_cost(star, 0, "tiger"), 5 * star);
        EXPECT_EQ(CompanionDB::soul_upgrade_cost(star, 4, "tiger"), 25 * star);
        // A tier has ten stars and so nine upgrades. With the bird's multiplier of 1 the sum is 5
        // × 45 × (1 + 2 + 3 + 4 + 5) = 3375.
        for (int tier = 0; tier <= 4; ++tier) all_stars += CompanionDB::soul_upgrade_cost(star, tier, "bird");
    }
    EXPECT_EQ(all_stars, 3375);  // every star upgrade of every tier
}

TEST(CompanionSouls, EvolutionCosts) {
    struct Case {
        std::string_view soul;
        std::array<std::pair<int64_t, int64_t>, 4> steps;  // stones, gold
    };
    // The tiger's row is the base price, and the others are that row times the soul's multiplier,
    // rounded. For the qilin, 40 × 1.238095 = 49.52 becomes 50 stones, and 20000 × 1.238095
    // becomes 24762 gold. The level requirement is the same for all four souls.
    const Case cases[] = {
        {"tiger", {{{40, 20000}, {80, 60000}, {150, 150000}, {250, 400000}}}},
        {"qilin", {{{50, 24762}, {99, 74286}, {186, 185714}, {310, 495238}}}},
        {"monkey", {{{63, 31429}, {126, 94286}, {236, 235714}, {393, 628571}}}},
        {"dragon", {{{86, 42857}, {171, 128571}, {321, 321429}, {536, 857143}}}},
    };
    const int levels[] = {20, 35, 50, 65};
    for (const auto& c : cases)
        for (int tier = 0; tier < 4; ++tier) {
            const auto cost = CompanionDB::soul_evolve_cost(tier, c.soul);
            ASSERT_TRUE(cost.has_value());
            EXPECT_EQ(cost->stones, c.steps[static_cast<size_t>(tier)].first) << c.soul << tier;
            EXPECT_EQ(cost->gold, c.steps[static_cast<size_t>(tier)].second) << c.soul << tier;
            EXPECT_EQ(cost->level, levels[tier]);
        }
    // Tier 4 is the last, so there is no next step to price. Callers must test the result before
    // reading a cost from it.
    EXPECT_FALSE(CompanionDB::soul_evolve_cost(4).has_value());
    EXPECT_EQ(CompanionDB::soul_evolve_cost(0), (CostDict{.gold = 20000, .stones = 40, .level = 20}));
}

TEST(CompanionSouls, BonusAtStarsAndTiers) {
    // The tiger's crit_chance equals its soul units. Its attack fits 4 × units plus the same flat
    // amount as max_hp_pct: 4 × 10.3 + 6 = 47.2 at tier 1 with one star, and 4 × 25 + 20 = 120
    // when full.
    expect_bonus(CompanionDB::soul_bonus("tiger", 1, 0),
                 {{"atk_pct", 6.0}, {"crit_chance", 1.0}, {"max_hp_pct", 2.0}});
    expect_bonus(CompanionDB::soul_bonus("tiger", 10, 0),
                 {{"atk_pct", 44.0}, {"crit_chance", 10.0}, {"max_hp_pct", 4.0}});
    expect_bonus(CompanionDB::soul_bonus("tiger", 1, 1),
                 {{"atk_pct", 47.2}, {"crit_chance", 10.3}, {"max_hp_pct", 6.0}});
    expect_bonus(CompanionDB::soul_bonus("tiger", 10, 4),
                 {{"atk_pct", 120.0}, {"crit_chance", 25.0}, {"max_hp_pct", 20.0}});
    expect_bonus(CompanionDB::soul_bonus("dragon", 10, 4), {{"atk_pct", 127.1429},
                                                            {"cooldown_reduction", 26.7857},
                                                            {"attack_speed", 0.5357},
                                                            {"max_hp_pct", 20.0}});
    // A range starts at its first number for one unit and grows from there, while a plain number
    // stays the same at any count of units.
    EXPECT_DOUBLE_EQ(CompanionDB::soul_value(SoulRange{4.0, 0.5}, 1.0), 4.0);
    EXPECT_DOUBLE_EQ(CompanionDB::soul_value(2.5, 9.0), 2.5);
}

TEST(CompanionSouls, AwakeningDrawsAndTierNames) {
    // Neighbouring draws mark the borders: the dragon owns only 75, between the bird's 74 and the
    // qilin's 76, while the qilin reaches 83 and the monkey starts at 84.
    const std::pair<int64_t, std::string_view> draws[] = {{0, "tiger"},  {74, "bird"},  {75, "dragon"},
                                                          {76, "qilin"}, {83, "qilin"}, {84, "monkey"},
                                                          {86, "monkey"}};
    for (auto [draw, soul] : draws) {
        engine::ScriptedRng rng;
        rng.push_i(draw);
        EXPECT_EQ(CompanionDB::roll_soul(rng), soul) << draw;
    }
    EXPECT_EQ(CompanionDB::soul_tier_name(7), "Thần cấp");
    EXPECT_EQ(CompanionDB::soul_tier_name(-1), "Sơ cấp");
}

TEST(SoulSkillTexts, StageLabelsAndBuffDescriptions) {
    // Stages count from 1 across five tiers of ten stars. Stage 36 is 3 full tiers and 6 stars, so
    // it gets the fourth tier's name. Stages 10 and 11 check that a full tier reads as 10 stars,
    // not as 0 stars of the next.
    const std::pair<int, std::string_view> labels[] = {{1, "Sơ cấp 1★"},
                                                       {10, "Sơ cấp 10★"},
                                                       {11, "Trung cấp 1★"},
                                                       {36, "Thánh cấp 6★"},
                                                       {50, "Thần cấp 10★"}};
    for (auto [stage, text] : labels) EXPECT_EQ(SoulSkillDB::stage_label(stage), text) << stage;
    for (const auto& soul : SoulSkillDB::SKILLS)
        for (const auto& skill : soul.skills) {
            const std::string text = SoulSkillDB::describe(skill, 3.0);
            if (skill.kind != SoulSkillKind::buff) {
                EXPECT_EQ(text, SoulSkillDB::describe(skill, 3.0, "")) << skill.name;
                continue;
            }
            EXPECT_FALSE(text.starts_with("Sát thương")) << skill.name;  // a buff deals no damage
            // The expected part comes from the item texts, so a buff skill must word its bonus
            // exactly as an item does.
            const std::string bonus = ItemDB::describe_bonus(SoulSkillDB::buff_bonus(skill, false));
            EXPECT_NE(text.find(bonus), std::string::npos) << skill.name;
        }
}

TEST(CompanionGuild, LevelsBuffCostsAndMembers) {
    // The needs fit 1000 × level^1.5, rounded to the nearest whole number: level 4 gives exactly
    // 8000.
    const int64_t needs[] = {1000, 2828, 5196, 8000, 11180, 14697, 18520, 22627, 27000};
    int64_t total = 0;
    for (int l = 1; l <= 9; ++l) {
        EXPECT_EQ(CompanionDB::guild_exp_to_next(l), needs[l - 1]) << l;
        total += CompanionDB::guild_exp_to_next(l);
    }
    EXPECT_EQ(total, 111048);
    EXPECT_EQ(CompanionDB::guild_buff_cost(1), 100);
    int64_t all = 0;
    for (int l = 1; l <= 10; ++l) all += CompanionDB::guild_buff_cost(l);
    EXPECT_EQ(all, 5500);

    int level = 1;
    int64_t exp = 0;
    // Level and experience are passed in and changed in place. The first 1000 fills level 1 and
    // leaves 0; the next two reach 2000, short of the 2828 that level 2 needs.
    for (int i = 0; i < 3; ++i) CompanionDB::add_guild_exp(level, exp, 10000 / 10);
    EXPECT_EQ(level, 2);
    EXPECT_EQ(exp, 2000);
    level = 10;
    exp = 0;
    EXPECT_EQ(CompanionDB::add_guild_exp(level, exp, 500000), 0);
    EXPECT_EQ(exp, 500000);  // the last level keeps counting

    // Only the member count is scripted, so the levels are checked as a range of 5 to 45 and not
    // as exact values.
    for (int64_t count : {8, 13, 14}) {
        engine::ScriptedRng rng;
        rng.push_i(count);
        const auto members = CompanionDB::roll_members(rng);
        ASSERT_EQ(members.size(), static_cast<size_t>(count));
        std::set<std::string> names;
        for (size_t i = 0; i < members.size(); ++i) {
            // Names are handed out in table order, which keeps them distinct as long as the table
            // holds no repeats and at least 14 names.
            EXPECT_EQ(members[i].name, CompanionDB::MEMBER_NAMES[i]);
            EXPECT_GE(members[i].level, 5);
            EXPECT_LE(members[i].level, 45);
            names.insert(members[i].name);
        }
        EXPECT_EQ(names.size(), members.size());
    }
}

}  // namespace
}  // namespace lomavia
