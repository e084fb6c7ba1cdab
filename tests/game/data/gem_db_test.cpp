/*
 * Checks how gem ids of the form type_tier are built, parsed and repaired, and what is looked up
 * from them. Tiers run from 1 to 5. Random drops are tested twice: with scripted draws that fix
 * the exact order of use, and with a seeded generator that checks the limits.
 */
#include <gtest/gtest.h>

#include "engine/core/rng.hpp"
#include "engine/core/scripted_rng.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/item_record.hpp"
#include "tests/game/data/item_print.hpp"
#include "tests/game/data/rng_scope.hpp"

namespace lomavia {
namespace {

using test::RngScope;

TEST(GemDB, IdsAreMadeParsedAndNamed) {
    EXPECT_EQ(GemDB::make_id("ruby", 0), "ruby_1");
    // make_id() clamps the tier at both ends: 0 becomes 1 and 9 becomes 5.
    EXPECT_EQ(GemDB::make_id("ruby", 9), "ruby_5");
    EXPECT_EQ(GemDB::parse("sapphire_3"), (GemParts{"sapphire", 3}));
    // An id without a tier reads as tier 1.
    EXPECT_EQ(GemDB::parse("ruby"), (GemParts{"ruby", 1}));
    EXPECT_EQ(GemDB::display_name("ruby_1"), "Hồng Ngọc Mảnh");
    EXPECT_EQ(GemDB::display_name("diamond_5"), "Kim Cương Thần Thánh");
    EXPECT_EQ(GemDB::color("emerald_2"), (Rgba{0.35f, 0.9f, 0.45f}));
    EXPECT_EQ(
        GemDB::stats("diamond_5"),
        (StatList{{Stat::fire_res, 22}, {Stat::ice_res, 22}, {Stat::poison_res, 22}, {Stat::dark_res, 22}}));
    EXPECT_EQ(GemDB::stats("topaz_3"), (StatList{{Stat::crit_chance, 3.5}}));
    EXPECT_EQ(GemDB::fused_id("amethyst_4"), "amethyst_5");
    // The top tier has nothing to fuse into, so the optional is empty.
    EXPECT_FALSE(GemDB::fused_id("amethyst_5"));
    EXPECT_EQ(GemDB::fuse_gold(3), 1800);
}

// Gem ids come back from saves and pickups: none of these may crash, index
// past the tiers, or give stats of a gem that does not exist.
TEST(GemDB, HostileIdsAreClampedOrUnknown) {
    struct Case {
        const char* id;
        std::optional<std::string> normal;
    };
    // A number that parses is clamped, so ruby_9 turns into ruby_5. One too large for 64 bits, or
    // with text after it, makes the id unknown instead.
    for (const Case& c : {Case{"ruby_9", "ruby_5"}, Case{"ruby_0", "ruby_1"}, Case{"ruby_-4", "ruby_1"},
                          Case{"ruby_99999999999999999999", std::nullopt}, Case{"ruby_x", std::nullopt},
                          Case{"ruby_", std::nullopt}, Case{"ruby_2x", std::nullopt},
                          Case{"_3", std::nullopt}, Case{"", std::nullopt}, Case{"opal_2", std::nullopt},
                          Case{"ruby", "ruby_1"}, Case{"ruby_ruby_2", std::nullopt}}) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(GemDB::normalize(c.id), c.normal);
        const StatList stats = GemDB::stats(c.id);
        const std::string name = GemDB::display_name(c.id);
        if (!c.normal) {
            EXPECT_TRUE(stats.empty());
            // An unknown id is shown as it is, so the name still tells what was stored.
            EXPECT_EQ(name, c.id);
            EXPECT_EQ(GemDB::color(c.id), Rgba{});
            EXPECT_FALSE(GemDB::fused_id(c.id));
        } else {
            // Callers may pass the raw id: the lookup repairs it the same way normalize() does.
            EXPECT_EQ(stats, GemDB::stats(*c.normal));
        }
    }
}

TEST(GemDB, SocketsFollowTheRarity) {
    EXPECT_EQ(GemDB::socket_count(nullptr), 0);
    struct Case {
        int rarity, sockets;
    };
    // Rarities outside the table are clamped, so 40 still gives four sockets and -2 gives none.
    for (const Case& c :
         {Case{0, 0}, Case{2, 1}, Case{3, 2}, Case{7, 4}, Case{11, 4}, Case{40, 4}, Case{-2, 0}}) {
        ItemRecord item;
        item.rarity = c.rarity;
        EXPECT_EQ(GemDB::socket_count(item), c.sockets) << c.rarity;
    }
}

TEST(GemDB, RollDrawsBossBonusLuckThenType) {
    engine::ScriptedRng rng;
    RngScope scope(rng);
    rng.push_f(0.2).push_i(0);  // no boss draw; lucky
    EXPECT_EQ(GemDB::roll(17), "ruby_1");
    // The draw of 0.1 earns the luck bonus that 0.2 missed, lifting level 17 from tier 1 to tier
    // 2. Without the boss flag there is no boss draw to script.
    rng.push_f(0.1).push_i(5);
    EXPECT_EQ(GemDB::roll(17), "diamond_2");
    rng.push_f(0.4).push_f(0.1).push_i(1);  // boss bonus and luck
    EXPECT_EQ(GemDB::roll(17, true), "sapphire_3");
    rng.push_f(0.9).push_f(0.9).push_i(2);
    EXPECT_EQ(GemDB::roll(36, true), "emerald_3");
    // Both bonuses land at level 100, yet the tier ends at 5.
    rng.push_f(0.0).push_f(0.0).push_i(3);
    EXPECT_EQ(GemDB::roll(100, true), "topaz_5");
    EXPECT_EQ(rng.pending(), 0u);

    engine::Rng seeded(4);
    RngScope seeded_scope(seeded);
    for (int i = 0; i < 500; ++i) {
        // A negative level starts at tier 1, and the two bonuses can add one tier each, hence the
        // limit of 3.
        auto parts = GemDB::parse(GemDB::roll(-50, true));
        ASSERT_TRUE(parts);
        EXPECT_GE(parts->tier, 1);
        EXPECT_LE(parts->tier, 3);
        EXPECT_TRUE(GemDB::type(parts->type));
    }
}

}  // namespace
}  // namespace lomavia
