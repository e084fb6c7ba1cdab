/*
 * Checks that an item survives being saved as JSON and that damaged saves still load into usable
 * items. item_from_json refuses a text only when it finds no valid slot; other bad fields are
 * clamped, dropped or replaced by a fallback. The long table then sends each accepted item through
 * the effect and forge functions, because those index tables and multiply by the loaded numbers.
 * The last test names the exact fallback values.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/rng.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/item_db.hpp"
#include "game/data/item_effect_db.hpp"
#include "game/data/item_record.hpp"
#include "tests/game/data/item_print.hpp"
#include "tests/game/data/rng_scope.hpp"

namespace lomavia {
namespace {

using json = nlohmann::json;
using test::RngScope;

TEST(ItemRecordSave, GeneratedItemsRoundTrip) {
    engine::Rng seeded(21);
    RngScope scope(seeded);
    // Fifty items cover the twelve rarities and sixteen enhancement levels, with item levels from
    // 1 to 148.
    for (int i = 0; i < 50; ++i) {
        ItemRecord item = ItemDB::generate(1 + i * 3, std::nullopt, i % 2 ? "archer" : "", i % 12);
        item.gems = {"ruby_2"};
        // Reading cuts gems down to the sockets, so an item without a socket must lose its gem
        // here or it would not come back equal.
        item.gems.resize(std::min<size_t>(1, static_cast<size_t>(GemDB::socket_count(item))));
        item.enhance = i % 16;
        // Tempering stops at 9 because level 10 reads back with no experience, and the value set
        // below would be lost.
        item.temper = i % 10;
        // At i = 40 the item has temper 0 and 40 experience, more than the 30 its next level
        // needs. It must come back like that: loading does not raise levels.
        item.temper_exp = i;
        item.locked = i % 3 == 0;
        // Going through text and not just the JSON object also tests that the stat values survive
        // printing and parsing.
        const auto back = item_from_json(json::parse(item_to_json(item).dump()));
        ASSERT_TRUE(back);
        EXPECT_EQ(*back, item);
    }
}

TEST(ItemRecordSave, WritesTheSaveShape) {
    ItemRecord item;
    item.slot = ItemSlot::off_hand;
    item.kind = ItemKind::shield;
    item.name = "Khiên Gỗ";
    item.stats = {{Stat::def, 5}, {Stat::block_chance, 3}};
    item.value = 13;
    // Enhancement, tempering, lock, gems and specials are at their defaults and must not appear in
    // the output, while rarity 0 and level 1 are written all the same.
    const json j = item_to_json(item);
    EXPECT_EQ(j, json::parse(R"({"slot":"off_hand","kind":"shield","name":"Khiên Gỗ","rarity":0,"level":1,
        "stats":{"def":5.0,"block_chance":3.0},"two_handed":false,"value":13})"));
}

// Items read back from a save file are untrusted: none of these may crash or
// leave a number outside its range for the formulas and tables that read it.
TEST(ItemRecordSave, HostileItemsAreClampedOrRefused) {
    // The label names the row in a failure, and accepted tells whether an item is expected at all.
    struct Case {
        const char* what;
        const char* text;
        bool accepted;
    };
    // The refused rows are those without a usable slot. Some numbers are too large for a 32-bit
    // int, such as rarity 4000000000 or level 1e300, so they have to be limited before they are
    // narrowed.
    const std::vector<Case> cases = {
        {"not an object", R"([1, 2])", false},
        {"a number", R"(42)", false},
        {"no slot", R"({"kind":"sword"})", false},
        {"unknown slot", R"({"slot":"tail","kind":"sword"})", false},
        {"slot of wrong type", R"({"slot":5})", false},
        {"bare slot", R"({"slot":"ring"})", true},
        {"rarity far above", R"({"slot":"ring","rarity":4000000000})", true},
        {"rarity negative", R"({"slot":"ring","rarity":-3})", true},
        {"rarity as text", R"({"slot":"ring","rarity":"11"})", true},
        {"enhance above", R"({"slot":"weapon","kind":"bow","enhance":99})", true},
        {"enhance negative", R"({"slot":"weapon","enhance":-5})", true},
        {"temper above", R"({"slot":"head","temper":11,"temper_exp":500})", true},
        {"temper negative", R"({"slot":"head","temper":-1,"temper_exp":-40})", true},
        {"level zero", R"({"slot":"chest","level":0})", true},
        {"level huge", R"({"slot":"chest","level":1e300})", true},
        {"unknown kind", R"({"slot":"weapon","kind":"laser"})", true},
        {"kind of another slot", R"({"slot":"boots","kind":"staff","two_handed":true})", true},
        {"stat keys outside the catalogue", R"({"slot":"ring","stats":{"atk":5,"luck":9,"":1,"atk_pct":3}})",
         true},
        {"stat values of wrong type", R"({"slot":"ring","stats":{"atk":"5","def":null,"crit_chance":[1]}})",
         true},
        {"stats not an object", R"({"slot":"ring","stats":[["atk",5]]})", true},
        {"huge stat", R"({"slot":"ring","stats":{"atk":1e308}})", true},
        {"gems hostile", R"({"slot":"ring","rarity":7,"gems":["ruby_9","ruby_x",3,null,"opal_1","topaz_2"]})",
         true},
        {"gems past the sockets", R"({"slot":"ring","rarity":2,"gems":["ruby_1","ruby_1","ruby_1"]})", true},
        {"gems not a list", R"({"slot":"ring","rarity":5,"gems":"ruby_1"})", true},
        {"specials hostile",
         R"({"slot":"ring","rarity":11,"specials":[{"id":"thunder","q":1000},{"id":7},"x",{"q":1},{"id":"flame"}]})",
         true},
        {"name of wrong type", R"({"slot":"ring","name":{"a":1}})", true},
        {"value negative", R"({"slot":"ring","value":-500})", true},
    };
    // The calls at the end of the loop draw lines and affixes, so a fixed seed keeps a failing row
    // repeatable.
    engine::Rng seeded(8);
    RngScope scope(seeded);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto item = item_from_json(json::parse(c.text));
        ASSERT_EQ(item.has_value(), c.accepted);
        if (!item) continue;
        EXPECT_GE(item->rarity, 0);
        EXPECT_LE(item->rarity, 11);
        EXPECT_GE(item->enhance, 0);
        EXPECT_LE(item->enhance, 15);
        EXPECT_GE(item->temper, 0);
        EXPECT_LE(item->temper, 10);
        EXPECT_GE(item->temper_exp, 0);
        EXPECT_GE(item->level, 1);
        EXPECT_GE(item->value, 0);
        // The flag follows from the kind and not from the save: boots saved as a two-handed staff
        // load as plain boots.
        EXPECT_EQ(item->two_handed, item->kind == ItemKind::bow || item->kind == ItemKind::staff);
        if (item->slot == ItemSlot::weapon) {
            EXPECT_TRUE(is_weapon_kind(item->kind));
        } else {
            // Outside the weapon slot there is one kind for each slot, so the saved kind has no
            // say.
            EXPECT_EQ(item->kind, default_kind(item->slot));
        }
        EXPECT_LE(item->gems.size(), static_cast<size_t>(GemDB::socket_count(*item)));
        // An id that normalizing leaves unchanged is already in its final form, with a known gem
        // and a tier in range.
        for (const auto& gem : item->gems) EXPECT_EQ(GemDB::normalize(gem), gem);
        for (const auto& line : item->specials) {
            EXPECT_GE(line.q, 0.8);
            EXPECT_LE(line.q, 1.2);
        }
        // Everything the windows and the forge compute on a loaded item.
        ItemEffectDB::ensure_specials(*item);
        // Must come after ensure_specials, since reading alone does not promise that the lines fit
        // the rarity.
        EXPECT_LE(item->specials.size(), static_cast<size_t>(ItemEffectDB::special_count(item->rarity)));
        for (const auto& line : item->specials) EXPECT_TRUE(ItemEffectDB::special(line.id));
        EXPECT_FALSE(ItemDB::display_name(*item).empty());
        // Calls without a check are here only to show that they get through the loaded values.
        ItemDB::describe_stats(*item);
        ItemEffectDB::tooltip_lines(*item, 11);
        // Atk counts three times in the score, so a stored 1e308 would overflow a double to
        // infinity unless loading limits it.
        EXPECT_TRUE(std::isfinite(ItemDB::item_score(*item)));
        ItemDB::enhance_cost(*item);
        ItemDB::rarity_up_cost(*item);
        ItemDB::smelt_yield(*item);
        ItemDB::temper_feed_exp(*item);
        const ItemRecord up = ItemDB::rarity_up(*item);
        EXPECT_LE(up.rarity, 11);
        ItemDB::reroll_affixes(*item);
        // 100000 is more than the 11550 of the whole curve, so each item ends at level 10 wherever
        // it started.
        ItemDB::add_temper_exp(*item, 100000);
        EXPECT_EQ(item->temper, 10);
    }
}

TEST(ItemRecordSave, HostileFieldsReadAsTheirFallbacks) {
    // The result is dereferenced without a test, so a text used here must name a valid slot.
    auto read = [](const char* text) { return *item_from_json(json::parse(text)); };
    EXPECT_EQ(read(R"({"slot":"ring","rarity":99})").rarity, 11);
    EXPECT_EQ(read(R"({"slot":"ring","enhance":99})").enhance, 15);
    // Temper 50 is cut to 10, and at that level the 77 experience is dropped.
    EXPECT_EQ(read(R"({"slot":"ring","temper":50,"temper_exp":77})").temper_exp, 0) << "none left at the top";
    EXPECT_EQ(read(R"({"slot":"weapon","kind":"laser"})").kind, ItemKind::sword);
    EXPECT_EQ(read(R"({"slot":"boots","kind":"staff"})").kind, ItemKind::boots);
    EXPECT_EQ(read(R"({"slot":"ring"})").name, "?");
    EXPECT_EQ(read(R"({"slot":"ring"})").value, 10);
    EXPECT_EQ(read(R"({"slot":"ring","stats":{"atk":5,"luck":9}})").stats, (StatList{{Stat::atk, 5}}));
    // A tier above the range is lowered, ruby_9 to ruby_5, but a tier that is no number removes
    // the gem.
    EXPECT_EQ(read(R"({"slot":"ring","rarity":7,"gems":["ruby_9","ruby_x","topaz_2"]})").gems,
              (std::vector<std::string>{"ruby_5", "topaz_2"}));
    // Rarity 2 gives the ring one socket; the first gem keeps it and the later one is cut.
    EXPECT_EQ(read(R"({"slot":"ring","rarity":2,"gems":["ruby_1","emerald_1"]})").gems,
              (std::vector<std::string>{"ruby_1"}));
    // A line without a quality counts as 1.0, the neutral factor. Known lines are kept at this
    // stage, and ensure_specials later fits them to the rarity.
    EXPECT_EQ(read(R"({"slot":"ring","specials":[{"id":"thunder"}]})").specials,
              (std::vector<SpecialLine>{{"thunder", 1.0}}));
}

}  // namespace
}  // namespace lomavia
