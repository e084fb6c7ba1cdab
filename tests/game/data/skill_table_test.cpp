// Checks the built skill table against the counts, bounds and patterns the
// game design states for it, so a mistyped row shows up here.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>

#include "game/data/skill_db.hpp"

namespace lomavia {
namespace {

// Starts inverted, so the first add sets both ends: add(5) then add(3) gives lo 3, hi 5. A Range
// that is never fed keeps 1e18 and -1e18 and fails expect_range, so a field that vanished from the
// table can't pass unnoticed.
struct Range {
    double lo = 1e18;
    double hi = -1e18;
    void add(double v) {
        lo = std::min(lo, v);
        hi = std::max(hi, v);
    }
};

// Checks that both ends are really reached, not just that values lie between them. If the longest
// cooldown fell from 24 to 23, the table would still be within bounds but this would fail. The
// 1e-9 slack absorbs rounding in decimals such as 91.2.
void expect_range(const Range& r, double lo, double hi, const char* what) {
    EXPECT_NEAR(r.lo, lo, 1e-9) << what;
    EXPECT_NEAR(r.hi, hi, 1e-9) << what;
}

// Skips empty optionals, so a row without the field doesn't drag the low end to 0. The cast lets
// whole-number and fractional fields share one Range type.
template <class T>
void track(Range& r, const std::optional<T>& v) {
    if (v) r.add(static_cast<double>(*v));
}

// A misspelt book key does not fail here: class_skills falls back to the archer book, so the
// checks would then run on an archer row. The index is passed on unchecked, and the returned
// reference needs the table rows to outlive this call.
const SkillRecord& row(std::string_view book, int index) {
    return SkillDB::class_skills(book)[index];
}

// One pass over the rows gathers sets, counts and ranges, and the totals are compared after the
// loop. A mistyped row therefore tends to show as a total off by one, while the per-row checks
// inside the loop name the row itself.
TEST(SkillTable, ShapeCountsAndBounds) {
    auto books = SkillDB::all_books();
    // Stops the test on a wrong book count, since the totals below are worked out for 37 books.
    ASSERT_EQ(books.size(), 37u);
    // The sets hold views, not copies, so the strings behind the rows must stay alive until the
    // comparisons at the end.
    std::set<std::string_view> names, keys;
    std::map<SkillType, int> types;
    // Number of rows that carry each optional field, by label.
    std::map<std::string, int> carried;
    std::set<std::string_view> icons, fx;
    std::set<Element> elements;
    std::set<DamageType> dmgs;
    std::set<ProjectileKind> kinds;
    // Duration gets two ranges because guards and summons use it on different scales.
    Range cooldown, mp, power, radius, knockback, stun, slow, delay, ticks, interval, speed, count, spread,
        explode, guard_duration, summon_duration, reduction, shield, distance, range, heal;

    for (const auto& book : books) {
        // insert reports false for a key already present, so two books with the same key fail
        // here.
        EXPECT_TRUE(keys.insert(book.key).second) << book.key;
        for (const auto& r : book.rows) {
            names.insert(r.name);
            ++types[r.type];
            icons.insert(r.icon);
            cooldown.add(r.cooldown);
            mp.add(r.mp);
            // mp must be a whole number: 24.5 would be compared with its floor, 24, and fail.
            EXPECT_EQ(r.mp, std::floor(r.mp)) << r.name;
            // Adds 0 for an absent field, which still creates the label. A field that no row
            // carries then appears as 0 in the comparison instead of as a missing entry.
            auto count_key = [&](const char* k, bool present) { carried[k] += present ? 1 : 0; };
            count_key("power", r.power.has_value());
            count_key("color", r.color.has_value());
            // Not each field is an optional: element and kind use none for absent, pierce is a
            // plain flag and fx is absent when empty. The presence test has to match the field.
            count_key("element", r.element != Element::none);
            count_key("dmg", r.dmg.has_value());
            count_key("stun", r.stun.has_value());
            count_key("slow", r.slow.has_value());
            count_key("speed", r.speed.has_value());
            count_key("pierce", r.pierce);
            count_key("spread", r.spread.has_value());
            count_key("explode", r.explode.has_value());
            count_key("kind", r.kind != ProjectileKind::none);
            count_key("range", r.range.has_value());
            count_key("heal", r.heal.has_value());
            count_key("fx", !r.fx.empty());
            // Summons are counted apart from the other rows with a count, giving 3 and 69. One
            // shared label would hide a count that moved from one group to the other.
            if (r.count) ++carried[r.type == SkillType::summon ? "summon count" : "projectile count"];
            if (r.element != Element::none) elements.insert(r.element);
            if (r.dmg) dmgs.insert(*r.dmg);
            if (r.kind != ProjectileKind::none) kinds.insert(r.kind);
            if (!r.fx.empty()) fx.insert(r.fx);
            track(power, r.power);
            track(radius, r.radius);
            track(knockback, r.knockback);
            track(stun, r.stun);
            track(slow, r.slow);
            track(delay, r.delay);
            track(ticks, r.ticks);
            track(interval, r.interval);
            track(speed, r.speed);
            track(count, r.count);
            track(spread, r.spread);
            track(explode, r.explode);
            // A single range would run from 6 to 25 and accept a guard lasting 15. Any row that
            // isn't a summon lands in the guard range, so a stray duration on another type shows
            // up there if it lies outside 6 to 8.
            track(r.type == SkillType::summon ? summon_duration : guard_duration, r.duration);
            track(reduction, r.reduction);
            track(shield, r.shield);
            track(distance, r.distance);
            track(range, r.range);
            track(heal, r.heal);

            // Keys each type needs, and keys kept to their types.
            switch (r.type) {
                // The conditions test whether the optionals are set, not what they hold, so a
                // stored 0 would pass here. The ranges at the end of the test catch bad values.
                case SkillType::rain:
                    EXPECT_TRUE(r.power && r.radius && r.delay && r.ticks && r.interval) << r.name;
                    break;
                case SkillType::nova:
                case SkillType::spin:
                    EXPECT_TRUE(r.power && r.radius && r.knockback) << r.name;
                    break;
                case SkillType::dash_strike:
                    EXPECT_TRUE(r.power && r.distance && r.knockback) << r.name;
                    break;
                // Guards must not have power, which ties two totals together: 444 rows less 52
                // guards leaves the 392 rows counted under "power".
                case SkillType::guard:
                    EXPECT_TRUE(r.duration && r.reduction && r.shield && !r.power) << r.name;
                    break;
                case SkillType::summon:
                    EXPECT_TRUE(r.count && r.power && r.duration) << r.name;
                    break;
                // Speed is not demanded: 84 rows carry it against 144 projectiles, so at least 60
                // projectiles go without.
                case SkillType::projectile:
                    EXPECT_TRUE(r.power) << r.name;
                    break;
            }
            // Holds in one direction only. A heal must sit on a guard, but just 7 rows have one
            // against 52 guards.
            if (r.heal) {
                EXPECT_EQ(r.type, SkillType::guard) << r.name;
            }
            // Also one-way: fx may appear only on a spin, and 7 of the 35 spins have it.
            if (!r.fx.empty()) {
                EXPECT_EQ(r.type, SkillType::spin) << r.name;
            }
            // Leaving out guards, dash strikes and summons, 444 - 52 - 47 - 3 = 342 rows may have
            // a color. 324 do, so a missing color on an allowed type is not an error here.
            if (r.color) {
                EXPECT_TRUE(r.type != SkillType::guard && r.type != SkillType::dash_strike &&
                            r.type != SkillType::summon)
                    << r.name;
            }
        }
    }
    // 37 books of 12 rows make 444, so this also proves that names are unique across the books.
    // One repeated name would give 443.
    EXPECT_EQ(names.size(), 444u);
    // The counts add up to 444. Changing the type of one row moves two of them, so both need
    // updating together.
    EXPECT_EQ(types, (std::map<SkillType, int>{{SkillType::projectile, 144},
                                               {SkillType::rain, 97},
                                               {SkillType::nova, 66},
                                               {SkillType::spin, 35},
                                               {SkillType::dash_strike, 47},
                                               {SkillType::guard, 52},
                                               {SkillType::summon, 3}}));
    // Whole maps are compared, so an unexpected label fails as well as a wrong number. When a row
    // gains or loses a field, its count here has to follow.
    EXPECT_EQ(carried, (std::map<std::string, int>{{"power", 392},
                                                   {"color", 324},
                                                   {"element", 238},
                                                   {"dmg", 91},
                                                   {"stun", 99},
                                                   {"slow", 86},
                                                   {"speed", 84},
                                                   {"pierce", 84},
                                                   {"projectile count", 69},
                                                   {"summon count", 3},
                                                   {"spread", 69},
                                                   {"explode", 64},
                                                   {"kind", 41},
                                                   {"range", 30},
                                                   {"heal", 7},
                                                   {"fx", 7}}));
    // Element::none was filtered out before inserting and is not one of the seven.
    EXPECT_EQ(elements.size(), 7u);
    EXPECT_EQ(dmgs, (std::set<DamageType>{DamageType::physical, DamageType::true_damage}));
    EXPECT_EQ(kinds, (std::set<ProjectileKind>{ProjectileKind::bullet, ProjectileKind::shell,
                                               ProjectileKind::slash}));
    EXPECT_EQ(fx, (std::set<std::string_view>{"dragon"}));
    EXPECT_EQ(icons, (std::set<std::string_view>{"Explosion", "Vision", "OrbLight", "Rain", "DefenseUpgrade",
                                                 "RockSpike", "Cut", "OrbWater", "item_Arrow", "Fireball",
                                                 "AttackUpgrade", "Heal", "item_Guard", "BookIce", "Counter",
                                                 "MagicWeapon", "Upgrade"}));

    // Many of these ends belong to rows that ExtremeAndSingularRows names, such as power 8.28 in
    // demon_archer_hellgun and 0.55 in mage_death. Changing such a row means updating both tests,
    // and the per-index bounds where they apply.
    expect_range(cooldown, 3, 24, "cooldown");
    expect_range(mp, 24, 230, "mp");
    expect_range(power, 0.55, 8.28, "power");
    expect_range(radius, 30, 91.2, "radius");
    // The low end is negative because the fallen_god books have a nova with knockback -120.
    expect_range(knockback, -120, 312, "knockback");
    expect_range(stun, 0.3, 2.5, "stun");
    expect_range(slow, 1, 4, "slow");
    expect_range(delay, 0.3, 0.9, "delay");
    expect_range(ticks, 1, 16, "ticks");
    expect_range(interval, 0.1, 0.35, "interval");
    expect_range(speed, 150, 600, "speed");
    expect_range(count, 2, 12, "count");
    expect_range(spread, 18, 315, "spread");
    expect_range(explode, 14, 59.8, "explode");
    expect_range(guard_duration, 6, 8, "guard duration");
    expect_range(summon_duration, 20, 25, "summon duration");
    expect_range(reduction, 15, 70, "reduction");
    // Shield and heal stay below 1 while reduction runs from 15 to 70, so a value entered on the
    // wrong scale fails.
    expect_range(shield, 0.084, 0.38, "shield");
    expect_range(distance, 70, 140, "distance");
    expect_range(range, 140, 270, "range");
    expect_range(heal, 0.1, 0.18, "heal");
}

// Narrows the table-wide bounds to each row position. A cooldown of 20 at index 0 would fit the
// overall 3 to 24, but not the 3 to 6 allowed there.
TEST(SkillTable, PerIndexBounds) {
    // Low and high pairs for cooldown, mp and power. The rows below are filled by position, so
    // this order must not change without them.
    struct Bound {
        double cd_lo, cd_hi, mp_lo, mp_hi, pw_lo, pw_hi;
    };
    // clang-format off
    const Bound bounds[12] = {
        {3, 6, 24, 45, 0.9, 2.52},  {5, 14, 25, 60, 0.55, 3.33}, {5, 15, 38, 100, 0.68, 5.25},
        {5, 16, 35, 60, 0.6, 3.17}, {6, 16, 35, 80, 1.7, 3.67},  {6, 18, 50, 96, 0.7, 5.4},
        {6, 10, 45, 100, 0.95, 5.94}, {7, 16, 50, 120, 2.04, 4.83}, {9, 13, 75, 130, 1.44, 5.37},
        {9, 22, 85, 150, 1.02, 6.3}, {15, 23, 100, 180, 0.95, 8.28}, {22, 24, 120, 230, 1.27, 6.83},
    };
    // clang-format on
    for (int i = 0; i < 12; ++i) {
        // Declared inside the loop so that values from one index don't widen the next.
        Range cd, mp, pw;
        for (const auto& book : SkillDB::all_books()) {
            // Indexing is unchecked and relies on each book having 12 rows.
            const auto& r = book.rows[i];
            cd.add(r.cooldown);
            mp.add(r.mp);
            // Guard rows have no power and are skipped. At index 4, for instance, the low end of
            // 1.7 comes from books whose fifth skill is not a guard.
            track(pw, r.power);
        }
        // expect_range reports only the field name, so the trace adds which index failed.
        SCOPED_TRACE("index " + std::to_string(i));
        expect_range(cd, bounds[i].cd_lo, bounds[i].cd_hi, "cooldown");
        expect_range(mp, bounds[i].mp_lo, bounds[i].mp_hi, "mp");
        expect_range(pw, bounds[i].pw_lo, bounds[i].pw_hi, "power");
    }
}

// Compares each book with the default book of its class, which is stored under the class id
// itself. A school may change a skill's flavour but not where guards sit or, summons aside, what a
// skill costs.
TEST(SkillTable, PatternsDownEachBook) {
    // clang-format off
    const std::map<std::string_view, std::vector<int>> guards = {
        {"warrior", {4}}, {"mage", {4}}, {"yin_yang", {4}}, {"fallen_god", {4}}, {"archer", {7}},
        {"demon_archer", {5}}, {"blood_reaver", {3, 9}}, {"tank", {2, 5, 9}}, {"dragon_knight", {2, 5, 9}}};
    // clang-format on
    const std::set<std::string_view> reshaped = {"mage_death", "warrior_swordqi", "blood_reaver_bloodqi"};
    // Books exempt from the type comparison; their cooldown, mp and guard positions are still
    // checked.
    for (const auto& book : SkillDB::all_books()) {
        SCOPED_TRACE(std::string(book.key));
        // The key must be the one book_key builds from the class and school, or lookups by those
        // two would miss the book.
        EXPECT_EQ(book.key, SkillDB::book_key(book.class_id, book.school));
        EXPECT_EQ(book.rows[11].type, SkillType::rain);
        std::vector<int> guard_rows;
        for (int i = 0; i < 12; ++i)
            if (book.rows[i].type == SkillType::guard) guard_rows.push_back(i);
        // at() throws for a class that is not in the map, so a new class fails until its guard
        // positions are listed.
        EXPECT_EQ(guard_rows, guards.at(book.class_id));
        const auto& base = SkillDB::class_skills(book.class_id);
        for (int i = 0; i < 12; ++i) {
            const auto& r = book.rows[i];
            // A summon is exempt from the whole comparison, type included, because it may replace
            // a skill with its own cooldown and mp.
            if (r.type == SkillType::summon) continue;
            EXPECT_EQ(r.cooldown, base[i].cooldown) << i;
            EXPECT_EQ(r.mp, base[i].mp) << i;
            if (!reshaped.contains(book.key)) {
                EXPECT_EQ(r.type, base[i].type) << i;
            }
        }
    }
}

// EXPECT_EQ on doubles is exact, unlike the ranges with their 1e-9 slack. A value reached by
// arithmetic that differs in the last bit fails here.
TEST(SkillTable, ExtremeAndSingularRows) {
    // Holds the table's highest power, speed and range.
    const auto& hellgun = row("demon_archer_hellgun", 10);
    EXPECT_EQ(hellgun.name, "Diệt Hồn Thần Thương");
    EXPECT_EQ(*hellgun.power, 8.28);
    EXPECT_EQ(*hellgun.speed, 600.0);
    EXPECT_EQ(*hellgun.range, 270.0);
    EXPECT_TRUE(hellgun.pierce);
    EXPECT_EQ(*hellgun.explode, 46.0);
    EXPECT_EQ(hellgun.kind, ProjectileKind::bullet);

    // Supplies the lowest power, count and summon duration. Its cooldown of 14 and mp of 60 are
    // also the upper bounds for index 1.
    const auto& bones = row("mage_death", 1);
    EXPECT_EQ(bones.name, "Triệu Hồi Khô Lâu");
    EXPECT_EQ(bones.type, SkillType::summon);
    EXPECT_EQ(*bones.count, 2);
    EXPECT_EQ(*bones.power, 0.55);
    EXPECT_EQ(*bones.duration, 20.0);
    EXPECT_EQ(bones.cooldown, 14.0);
    EXPECT_EQ(bones.mp, 60.0);
    EXPECT_EQ(bones.icon, "Heal");

    // The three books of this class must agree on these values, several of which are table limits:
    // knockback -120, slow 4, speed 150 and mp 230.
    for (auto key : {"fallen_god", "fallen_god_judgment", "fallen_god_oblivion"}) {
        const auto& pull = row(key, 5);
        EXPECT_EQ(pull.type, SkillType::nova) << key;
        EXPECT_EQ(*pull.knockback, -120.0) << key;
        EXPECT_EQ(*pull.radius, 60.0) << key;
        EXPECT_EQ(*pull.stun, 1.5) << key;
        EXPECT_EQ(*row(key, 7).slow, 4.0) << key;
        EXPECT_EQ(*row(key, 9).speed, 150.0) << key;
        EXPECT_EQ(*row(key, 9).explode, 56.0) << key;
        EXPECT_EQ(row(key, 11).mp, 230.0) << key;
        EXPECT_EQ(*row(key, 10).ticks, 1) << key;
    }
    EXPECT_EQ(*row("warrior_berserk", 10).knockback, 312.0);
    EXPECT_EQ(*row("warrior_berserk", 10).power, 7.32);
    const auto& quake = row("tank_earth", 10);
    EXPECT_EQ(quake.name, "Địa Long Phiên Thân");
    EXPECT_EQ(*quake.radius, 91.2);
    EXPECT_EQ(*quake.stun, 2.5);
    const auto& storm = row("archer_shotgun", 8);
    EXPECT_EQ(*storm.count, 12);
    EXPECT_EQ(*storm.spread, 110.0);
    EXPECT_EQ(*storm.power, 1.8);
    // In these reshaped books the three rows carry a count and spread and must have no radius left
    // over.
    for (auto key : {"warrior_swordqi", "blood_reaver_bloodqi"})
        for (int i : {0, 5, 10}) {
            EXPECT_EQ(*row(key, i).count, 8) << key << i;
            EXPECT_EQ(*row(key, i).spread, 315.0) << key << i;
            EXPECT_FALSE(row(key, i).radius.has_value()) << key << i;
        }
    EXPECT_EQ(*row("archer_venom", 11).ticks, 16);
    EXPECT_EQ(*row("archer_venom", 11).interval, 0.15);
    EXPECT_EQ(*row("mage_dark", 9).explode, 59.8);
    EXPECT_EQ(*row("tank_earth", 9).reduction, 70.0);
    for (auto key : {"dragon_knight", "dragon_knight_frostdragon", "dragon_knight_stormdragon"}) {
        EXPECT_EQ(*row(key, 9).shield, 0.38) << key;
        EXPECT_EQ(*row(key, 9).reduction, 62.0) << key;
    }
    // Low end of the table for reduction, shield and heal at once.
    const auto& weakest = row("warrior_berserk", 4);
    EXPECT_EQ(*weakest.reduction, 15.0);
    EXPECT_EQ(*weakest.shield, 0.084);
    EXPECT_EQ(*weakest.heal, 0.1);
    for (const auto& book : SkillDB::all_books()) {
        if (book.class_id == "mage" || book.class_id == "yin_yang") {
            EXPECT_EQ(*book.rows[2].ticks, 1) << book.key;
            EXPECT_EQ(*book.rows[2].interval, 0.1) << book.key;
        }
        if (book.class_id == "mage" || book.class_id == "yin_yang" || book.class_id == "fallen_god") {
            EXPECT_EQ(book.rows[11].cooldown, 24.0) << book.key;
        }
        // The default mage book is left out, so this asks only that its schools have no fx on row
        // 6.
        if (book.class_id == "mage" && book.key != "mage") {
            EXPECT_TRUE(book.rows[6].fx.empty()) << book.key;
        }
    }
}

TEST(SkillTable, SchoolRulesKeepWhatTheyDoNotName) {
    // Copies, so renaming one below leaves the table untouched.
    SkillRecord frost = row("archer_frost", 5);
    SkillRecord plain = row("archer", 5);
    frost.name = plain.name;
    EXPECT_EQ(frost.element, plain.element);
    EXPECT_EQ(frost.slow, plain.slow);
    EXPECT_EQ(frost.color, plain.color);
    EXPECT_EQ(frost.count, plain.count);
    EXPECT_EQ(frost.power, plain.power);
    EXPECT_EQ(*row("archer_flame", 5).slow, 2.0);
    EXPECT_EQ(*row("archer_venom", 5).slow, 2.0);
    EXPECT_FALSE(row("archer_shotgun", 3).explode.has_value());
    EXPECT_FALSE(row("archer_cannon", 1).pierce);
    // Icons change row by row: within one school, row 0 shows BookIce while row 2 does not.
    EXPECT_EQ(row("mage_ice", 0).icon, "BookIce");
    EXPECT_EQ(row("mage_ice", 2).icon, "Explosion");  // not a fire icon in the default book
    // Comparing an optional with a plain value also fails when it is empty, so this covers both
    // presence and value.
    EXPECT_EQ(row("mage_void", 0).dmg, DamageType::true_damage);
    EXPECT_EQ(row("mage_void", 0).element, Element::none);
    EXPECT_EQ(row("fallen_god_judgment", 2).dmg, std::nullopt);
}

// The two lookups treat bad input differently: class_skills returns the archer book for an unknown
// or empty key, while skill_at returns null for an index outside 0 to 11.
TEST(SkillTable, UnknownBookFallsBackToArcher) {
    EXPECT_EQ(SkillDB::class_skills("nope")[0].name, "Tam Liên Tiễn");
    EXPECT_EQ(SkillDB::class_skills("").size(), 12u);
    EXPECT_EQ(SkillDB::skill_at("mage", 12), nullptr);
    EXPECT_EQ(SkillDB::skill_at("mage", -1), nullptr);
    EXPECT_EQ(SkillDB::skill_at("mage", 0)->name, "Hỏa Cầu");
}

}  // namespace
}  // namespace lomavia
