/*
 * Pins down how a skill changes with level and refinement, what it costs, how schools, books and
 * tomes are named and drawn, and which defaults a cast takes from the hero's class. Most checks
 * push a table row through scaled(), which returns a changed copy and leaves the row alone.
 * Expected numbers are written out as literals, so a changed balance formula shows up here. The
 * tome test feeds scripted draws to the roll and so also fixes the number and order of the draws.
 */
#include "game/data/skill_db.hpp"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "engine/core/scripted_rng.hpp"
#include "tests/game/data/fake_hero.hpp"

namespace lomavia {
namespace {

// Gives a reference to the table row itself, so a test that wants other values has to copy it
// first.
const SkillRecord& whirl() {
    return SkillDB::class_skills("warrior")[0];
}  // spin, cd 4, mp 25, power 1.6
const SkillRecord& guard() {
    return SkillDB::class_skills("warrior")[4];
}  // cd 16, mp 45, shield 0.12

TEST(SkillDB, ScaledSpinAtLevelsAndRefinements) {
    struct Case {
        int level;
        bool refined;
        double power, cooldown, mp, radius;
        std::string_view tier;
        std::optional<Rgba> color;
    };
    // Each level takes 3 % off the cooldown and refinement another 8 %: refined 8 gives 4 × (1 −
    // 0.21 − 0.08) = 2.84. The radius grows only from level 9, by 12 % a level, plus 20 % when
    // refined: 30 × (1 + 0.48 + 0.2) = 50.4 at refined 12.
    const Case cases[] = {
        {1, false, 1.6, 4.0, 25, 30, "", std::nullopt},
        {5, false, 2.368, 3.52, 30, 30, "", std::nullopt},
        {8, false, 2.944, 3.16, 34, 30, "", std::nullopt},
        {8, true, 4.64, 2.84, 34, 36, "Dị Biến", Rgba{0.8f, 0.45f, 1.0f, 1.0f}},
        {9, false, 6.72, 3.04, 40, 33.6, "Cấm Chú Cửu Giai", Rgba{1.0f, 0.35f, 0.35f, 1.0f}},
        {12, true, 52.8, 2.36, 59, 50.4, "Vô Song Cấm Chú · Dị Biến", Rgba{1.0f, 0.95f, 0.7f, 1.0f}},
        // Out-of-range levels are clamped first.
        {0, false, 1.6, 4.0, 25, 30, "", std::nullopt},
        {15, false, 38.4, 2.68, 59, 44.4, "Vô Song Cấm Chú", Rgba{1.0f, 1.0f, 1.0f, 1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << (c.refined ? " refined" : ""));
        SkillRecord s = SkillDB::scaled(whirl(), c.level, c.refined);
        // The stored level is the clamped one, so 0 becomes 1 and 15 becomes 12.
        EXPECT_EQ(s.level, std::clamp(c.level, 1, 12));
        EXPECT_EQ(s.refined, c.refined);
        EXPECT_NEAR(*s.power, c.power, 1e-9);
        EXPECT_NEAR(s.cooldown, c.cooldown, 1e-9);
        EXPECT_EQ(s.mp, c.mp);
        EXPECT_NEAR(*s.radius, c.radius, 1e-9);
        EXPECT_EQ(s.tier, c.tier);
        EXPECT_EQ(s.color, c.color);
        EXPECT_EQ(*s.knockback, 120.0);  // not scaled
    }
    // If scaling wrote into the table, a second cast would be scaled on top of the first.
    EXPECT_EQ(whirl().level, 1);  // the table row is untouched
    EXPECT_DOUBLE_EQ(*whirl().power, 1.6);
}

TEST(SkillDB, ScaledGuardCountsTicksAndStatus) {
    SkillRecord g = SkillDB::scaled(guard(), 12, true);
    // 16 × (1 − 0.33 − 0.08) = 9.44, by the same rule as for the spin.
    EXPECT_NEAR(g.cooldown, 9.44, 1e-9);
    EXPECT_EQ(g.mp, 106.0);
    EXPECT_NEAR(*g.duration, 9.0, 1e-12);
    EXPECT_NEAR(*g.reduction, 59.0, 1e-12);
    EXPECT_NEAR(*g.shield, 0.5304, 1e-12);

    SkillRecord strong = guard();
    strong.reduction = 70.0;
    // The reduction gains 2 points per level: 70 + 4 × 2 = 78 at level 5 and 80 at level 6. That
    // is the ceiling, so level 12 stays at 80 even when refined.
    EXPECT_EQ(*SkillDB::scaled(strong, 5).reduction, 78.0);
    EXPECT_EQ(*SkillDB::scaled(strong, 6).reduction, 80.0);
    EXPECT_EQ(*SkillDB::scaled(strong, 12, true).reduction, 80.0);

    struct Step {
        int level;
        bool refined;
        // Beyond level 8 each level adds one and refinement adds two. A count of 7 is 9 at level
        // 8, so refined 12 gives 9 + 4 + 2 = 15; 6 ticks become 8 and then 14.
        int count7, ticks6;
        // Seconds added to the stun: 0.05 per level, twice that for each level beyond 8, and 0.4
        // for refinement. Refined 12 gives 0.35 + 4 × 0.15 + 0.4 = 1.35.
        double stun_add;
    };
    // clang-format off
    const Step steps[] = {
        {1, false, 7, 6, 0.0},  {4, false, 7, 7, 0.15}, {5, false, 8, 7, 0.2},   {7, false, 8, 7, 0.3},
        {8, false, 9, 8, 0.35}, {8, true, 11, 10, 0.75}, {9, false, 10, 9, 0.5}, {12, true, 15, 14, 1.35},
    };
    // clang-format on
    SkillRecord fan = SkillDB::class_skills("warrior")[9];       // count 7
    SkillRecord rain = SkillDB::class_skills("warrior")[11];     // ticks 6
    SkillRecord single = SkillDB::class_skills("mage")[2];       // ticks 1
    SkillRecord straight = SkillDB::class_skills("warrior")[3];  // no count
    SkillRecord slam = SkillDB::class_skills("warrior")[2];      // stun 1.2
    SkillRecord slow = SkillDB::class_skills("archer")[5];       // slow 2, count 3
    for (const auto& st : steps) {
        SCOPED_TRACE(testing::Message() << "level " << st.level << (st.refined ? " refined" : ""));
        EXPECT_EQ(*SkillDB::scaled(fan, st.level, st.refined).count, st.count7);
        EXPECT_EQ(*SkillDB::scaled(rain, st.level, st.refined).ticks, st.ticks6);
        // A skill with a single tick is one hit and must not turn into a series of hits.
        EXPECT_EQ(*SkillDB::scaled(single, st.level, st.refined).ticks, 1);
        // Scaling must not create a field that the row does not have.
        EXPECT_FALSE(SkillDB::scaled(straight, st.level, st.refined).count.has_value());
        EXPECT_NEAR(*SkillDB::scaled(slam, st.level, st.refined).stun, 1.2 + st.stun_add, 1e-9);
        // The slow ignores the level and gains one second only through refinement.
        EXPECT_EQ(*SkillDB::scaled(slow, st.level, st.refined).slow, st.refined ? 3.0 : 2.0);
    }
    // A summon's duration is not a guard's and does not grow.
    EXPECT_EQ(*SkillDB::scaled(SkillDB::class_skills("mage_death")[1], 12, true).duration, 20.0);
}

TEST(SkillDB, ManaIsScaledInWholeNumbers) {
    // At level 4 the factor is 1.15; in floating point 50 × 1.15 is 57.4999...
    struct Case {
        double mp;
        double at4;
    };
    // Each of these lands exactly on a half that must round up: 57.5, 103.5, 126.5 and 195.5. A
    // product just below the half would lose a point of mana.
    for (const auto& c : {Case{50, 58}, Case{90, 104}, Case{110, 127}, Case{170, 196}}) {
        SkillRecord r = whirl();
        r.mp = c.mp;
        EXPECT_EQ(SkillDB::scaled(r, 4).mp, c.at4) << c.mp;
    }
}

TEST(SkillDB, TiersAndPowerMultipliers) {
    // Up to level 8 the factor grows by 0.12 a level and then leaps from 1.84 to 4.2. The refined
    // row is the same up to level 7, since refinement starts at 8.
    const double normal[] = {1.0, 1.12, 1.24, 1.36, 1.48, 1.6, 1.72, 1.84, 4.2, 8.0, 14.0, 24.0};
    const double refined[] = {1.0, 1.12, 1.24, 1.36, 1.48, 1.6, 1.72, 2.9, 6.0, 11.0, 19.0, 33.0};
    for (int l = 1; l <= 12; ++l) {
        EXPECT_NEAR(SkillDB::power_mult(l, false), normal[l - 1], 1e-12) << l;
        EXPECT_NEAR(SkillDB::power_mult(l, true), refined[l - 1], 1e-12) << l;
    }
    // A level below the range counts as level 1, where refinement has no effect.
    EXPECT_EQ(SkillDB::power_mult(-3, true), 1.0);
    EXPECT_EQ(SkillDB::tier_name(8, false), "Bát Giai");
    EXPECT_EQ(SkillDB::tier_name(10, true), "Siêu Thần Cấm Chú · Dị Biến");
    EXPECT_EQ(SkillDB::tier_name(7, true), "");
    EXPECT_EQ(SkillDB::tier_name(13, false), "");
    EXPECT_EQ(SkillDB::tier_color(3, true), (Rgba{0.85f, 0.9f, 1.0f, 1.0f}));
    EXPECT_EQ(SkillDB::tier_color(11, false), (Rgba{0.4f, 1.0f, 0.9f, 1.0f}));

    EXPECT_EQ(SkillDB::display_name(whirl()), "Toàn Phong Trảm");
    // A level alone does not change the shown name; only refinement puts a tag in front of it.
    EXPECT_EQ(SkillDB::display_name(SkillDB::scaled(whirl(), 8)), "Toàn Phong Trảm");
    EXPECT_EQ(SkillDB::display_name(SkillDB::scaled(whirl(), 8, true)), "[Dị Biến] Toàn Phong Trảm");
}

TEST(SkillDB, Prices) {
    // The price is 300 × (i + 1)², from 300 for the first skill to 300 × 144 = 43200 for the
    // twelfth.
    const int64_t learn[] = {300, 1200, 2700, 4800, 7500, 10800, 14700, 19200, 24300, 30000, 36300, 43200};
    for (int i = 0; i < 12; ++i) EXPECT_EQ(SkillDB::learn_gold(i), learn[i]) << i;
    // Upgrades cost a base times the square of the next level. The base is 100 for the first skill
    // and 375 for the twelfth: 375 × 8² = 24000.
    const int64_t up0[] = {400, 900, 1600, 2500, 3600, 4900, 6400};
    const int64_t up11[] = {1500, 3375, 6000, 9375, 13500, 18375, 24000};
    for (int next = 2; next <= 8; ++next) {
        EXPECT_EQ(SkillDB::upgrade_gold(0, next), up0[next - 2]) << next;
        EXPECT_EQ(SkillDB::upgrade_gold(11, next), up11[next - 2]) << next;
    }
    struct Refine {
        int level;
        RefineCost cost;
        int64_t ascend;
    };
    // Refining covers levels 8 to 12 and ascending covers 9 to 12. Outside those ranges the answer
    // is a cost of zero, not an error.
    const Refine refines[] = {
        {7, {0, 0, 0, 0}, 0},
        {8, {10, 50000, 50000, 0}, 0},
        {9, {30, 150000, 200000, 0}, 100000},
        {10, {60, 400000, 600000, 0}, 400000},
        {11, {100, 1000000, 1500000, 5}, 1000000},
        {12, {160, 2500000, 3000000, 15}, 2500000},
        {13, {0, 0, 0, 0}, 0},
    };
    for (const auto& r : refines) {
        RefineCost c = SkillDB::refine_cost(r.level);
        EXPECT_EQ(c.stones, r.cost.stones) << r.level;
        EXPECT_EQ(c.gold, r.cost.gold) << r.level;
        EXPECT_EQ(c.skill_points, r.cost.skill_points) << r.level;
        EXPECT_EQ(c.star_crystals, r.cost.star_crystals) << r.level;
        EXPECT_EQ(SkillDB::ascend_sp(r.level), r.ascend) << r.level;
    }
    EXPECT_EQ(SkillDB::kill_sp(9), 1);
    EXPECT_EQ(SkillDB::kill_sp(0), 1);
    // One point per ten levels, with the fraction dropped, and never less than 1: level 129 gives
    // 12, while levels 9 and 0 give 1.
    EXPECT_EQ(SkillDB::kill_sp(129), 12);
    // Points are paid when the first number is beyond the second; when both are 12 nothing is
    // paid, so repeating a floor earns none.
    EXPECT_EQ(SkillDB::abyss_floor_sp(12, 11), 6000);
    EXPECT_EQ(SkillDB::abyss_floor_sp(12, 12), 0);
}

TEST(SkillDB, FormatsThousands) {
    const std::pair<int64_t, std::string_view> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1.000"}, {1234567, "1.234.567"}, {-1234, "-1.234"}, {-999, "-999"}};
    // The minus sign must not count as a digit when grouping, or -999 would get a dot right after
    // the sign.
    for (const auto& [n, text] : cases) EXPECT_EQ(SkillDB::fmt(n), text) << n;
}

TEST(SkillDB, SchoolsBooksAndTomes) {
    // The default school shares the plain class key, and other schools of the class get a suffix.
    // A school of another class, such as "bow" for a mage, falls back to the class key.
    EXPECT_EQ(SkillDB::book_key("mage", "fire"), "mage");
    EXPECT_EQ(SkillDB::book_key("mage", "ice"), "mage_ice");
    EXPECT_EQ(SkillDB::book_key("mage", "bow"), "mage");
    EXPECT_EQ(SkillDB::book_key("archer", ""), "archer");
    EXPECT_EQ(SkillDB::book_key("paladin", "ice"), "paladin");
    EXPECT_EQ(SkillDB::school_class("bow"), "archer");
    EXPECT_EQ(SkillDB::school_class("nope"), "");
    EXPECT_TRUE(SkillDB::is_default_school("fire"));
    EXPECT_FALSE(SkillDB::is_default_school("ice"));
    EXPECT_FALSE(SkillDB::is_default_school("nope"));
    EXPECT_EQ(SkillDB::default_school("tank"), "bulwark");
    EXPECT_EQ(SkillDB::default_school("paladin"), "");
    EXPECT_TRUE(SkillDB::schools_of("paladin").empty());
    EXPECT_EQ(SkillDB::school_title("archer"), "Tiễn Pháp & Hỏa Khí");
    EXPECT_EQ(SkillDB::tome_name("ice"), "Sách Kỹ Năng: Băng Hệ");
    // An unknown school still gets a readable name, built from its raw id.
    EXPECT_EQ(SkillDB::tome_name("mystery"), "Sách Kỹ Năng: mystery");
    EXPECT_TRUE(SkillDB::school_info("mystery").id.empty());
    EXPECT_EQ(SkillDB::school_info("rifle").weapon, "rifle");
    EXPECT_EQ(SkillDB::school_info("oblivion").basic->element, Element::none);
    EXPECT_EQ(SkillDB::school_info("shotgun").basic->count, 4);

    // The order is part of the contract, because the tome roll picks by index: the same drawn
    // number would give another school if the list were rearranged.
    const auto& tomes = SkillDB::tome_schools();
    ASSERT_EQ(tomes.size(), 28u);
    EXPECT_EQ(tomes.front(), "ice");
    EXPECT_EQ(tomes[7], "flame");
    EXPECT_EQ(tomes.back(), "oblivion");
    std::set<std::string_view> ids;
    for (auto t : tomes) {
        EXPECT_FALSE(SkillDB::is_default_school(t)) << t;
        EXPECT_FALSE(SkillDB::school_info(t).id.empty()) << t;
        ids.insert(t);
    }
    // As many different ids as entries, so no school is listed twice, which would double its
    // chance in a uniform pick.
    EXPECT_EQ(ids.size(), 28u);
    size_t records = SkillDB::MAGE_SCHOOLS.size() + SkillDB::OTHER_SCHOOLS.size();
    EXPECT_EQ(records, 37u);
}

TEST(SkillDB, TomeRollsPreferOwnLockedSchools) {
    test::FakeHero hero;
    hero.cls = "tank";  // tome schools paladin and earth
    struct Case {
        std::string_view name;
        std::set<std::string, std::less<>> learned;
        std::vector<double> floats;
        int64_t pick;
        std::string_view school;
    };
    // The first float is tested against 0.6 for the hero's own schools, the second against 0.85
    // for any locked one. Both limits are strict, so 0.6 itself already misses. The integer then
    // picks inside the chosen pool: 1 is the second of paladin and earth, and 27 the last of all
    // 28.
    const Case cases[] = {
        {"own locked school below 0.6", {}, {0.59}, 1, "earth"},
        {"any locked school below 0.85", {}, {0.6, 0.84}, 0, "ice"},
        {"any tome school otherwise", {}, {0.6, 0.85}, 27, "oblivion"},
        {"own schools all learned", {"paladin", "earth"}, {0.1}, 14, "swordqi"},
        {"nothing locked: one uniform choice", {}, {}, 3, "void"},
    };
    for (const auto& c : cases) {
        test::FakeHero h = hero;
        h.schools = c.learned;
        // The case is recognised by its name, so renaming it would leave the schools locked and
        // change the draws. With nothing locked no float is drawn at all; with only the own
        // schools learned, one is.
        if (c.name.starts_with("nothing"))
            for (auto s : SkillDB::tome_schools()) h.schools.insert(std::string(s));
        engine::ScriptedRng rng;
        for (double f : c.floats) rng.push_f(f);
        rng.push_i(c.pick);
        EXPECT_EQ(SkillDB::roll_tome_school(h, rng), c.school) << c.name;
        EXPECT_EQ(rng.pending(), 0u) << c.name << ": every scripted draw used, no extra";
    }
}

}  // namespace
}  // namespace lomavia

namespace lomavia {
namespace {

TEST(SkillDB, CastDefaultsComeFromTheClass) {
    const ClassRecord& mage = HeroClasses::get_data("mage");
    const ClassRecord& warrior = HeroClasses::get_data("warrior");
    SkillRecord bolt{.type = SkillType::projectile};
    // The mage has a projectile record to borrow from and the warrior has none, so the warrior's
    // color, speed and kind below are the general defaults.
    EXPECT_EQ(SkillDB::cast_color(bolt, mage), mage.projectile->color);
    EXPECT_EQ(SkillDB::cast_color(bolt, warrior), Rgba{});
    EXPECT_EQ(SkillDB::cast_speed(bolt, mage), 210.0);
    EXPECT_EQ(SkillDB::cast_speed(bolt, warrior), 240.0);
    EXPECT_EQ(SkillDB::cast_kind(bolt, mage), ProjectileKind::bolt);
    EXPECT_EQ(SkillDB::cast_kind(bolt, warrior), ProjectileKind::arrow);
    EXPECT_EQ(SkillDB::cast_range(bolt, warrior), 62.0);
    EXPECT_EQ(SkillDB::cast_dmg(bolt, mage), DamageType::magic);
    // A skill that names its own damage type keeps it, even where the class would give magic.
    EXPECT_EQ(SkillDB::cast_dmg(SkillDB::class_skills("mage_metal")[0], mage), DamageType::physical);

    SkillRecord ring{.type = SkillType::nova};
    // Each channel moves 40 % of the way to 1: 0.78 + 0.22 × 0.4 = 0.868, and likewise 0.544 and
    // 0.532.
    Rgba lit = SkillDB::cast_color(ring, warrior);  // 0.78, 0.24, 0.22 lightened by 40 %
    EXPECT_NEAR(lit.r, 0.868f, 1e-6);
    EXPECT_NEAR(lit.g, 0.544f, 1e-6);
    EXPECT_NEAR(lit.b, 0.532f, 1e-6);
    // A slowing ring has a fixed color, which takes precedence over the lightened class color.
    ring.slow = 2.0;
    EXPECT_EQ(SkillDB::cast_color(ring, warrior), SkillDB::SLOW_RING_COLOR);
    EXPECT_EQ(SkillDB::cast_color(SkillRecord{.type = SkillType::rain}, warrior), SkillDB::RAIN_COLOR);
    EXPECT_EQ(SkillDB::cast_color(SkillDB::class_skills("warrior")[3], warrior),
              (Rgba{1.0f, 0.5f, 0.4f, 1.0f}));
}

}  // namespace
}  // namespace lomavia
