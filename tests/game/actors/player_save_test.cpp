/*
 * Turns save records into heroes and heroes back into records, and checks that nothing is lost,
 * that older layouts are converted and that bad values cannot produce an unusable hero. Most tests
 * parse a short JSON text through loaded(), which applies it to a default hero, so whatever the
 * text leaves out shows the default or the migration. populated_hero() supplies the opposite case,
 * a full hero whose record is used for the round trip and as the base for damaged records.
 */
#include <gtest/gtest.h>

#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/daily_state.hpp"
#include "game/systems/inventory.hpp"
#include "game/systems/quest_log.hpp"

namespace lomavia {
namespace {

SaveRecord record(const char* text) {
    return SaveRecord::parse(text);
}

std::unique_ptr<Player> loaded(const char* text) {
    auto hero = std::make_unique<Player>();
    hero->apply_save(record(text));
    return hero;
}

// A hero with every persisted field away from its default.
std::unique_ptr<Player> populated_hero() {
    auto hero = std::make_unique<Player>();
    Player& h = *hero;
    // Level 42 stays under the cap of 60 that goes with advancement 1; a higher level would be cut
    // on loading and break the round trip.
    h.level = 42;
    h.experience = 1234;
    h.gold = 98765;
    h.hp_potions = 17;
    h.mp_potions = 9;
    h.advancement = 1;
    h.skill_points = 77;
    // A full skill book has twelve entries for a class. Shorter lists from old records are padded
    // to this length, so a short one here might not come back unchanged.
    h.skill_levels["warrior"] = {8, 7, 6, 5, 4, 3, 2, 1, 1, 1, 0, 12};
    h.skill_refined["warrior"] = {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};
    // Five slots, holding skill indexes from 0 to 11 or -1. Loading forces other values into this
    // range.
    h.loadouts["warrior"] = {0, 3, -1, 11, 2};
    // The school has to be listed as learned, because loading drops a class's school that is not
    // in this list.
    h.progress.mage_schools = {"ice"};
    h.class_schools = {{"mage", "ice"}};
    h.attributes = {{"atk", 12}, {"max_hp", 3}};
    h.bonus_attr_points = 100;
    h.talents = {{"cuong_luc", 4}, {"bat_diet", 9}};
    h.talent_essence = 33;
    h.mounts = {"horse_brown", "lion_red"};
    h.mount_id = "lion_red";
    h.look_colors = {{"body", "a83232"}, {"hair", "ffffff"}};
    h.hero_name = "Lan Anh";
    h.online_id = "p-123";
    h.save_tampered = true;
    h.materials.enhance_stone = 5;
    h.materials.refine_stone = 6;
    h.materials.star_crystal = 7;
    h.materials.iron = 8;
    h.materials.charm = 9;
    h.materials.gems = {{"ruby_2", 3}};
    h.materials.fish = {{"carp", 4}};
    // The tomes are optional, so they need a value of their own to appear in the round trip.
    h.materials.tomes = HeroMaterials::Counts{{"ice", 1}};
    h.food = FoodState{.id = "grilled", .time_left = 123.5};
    ProgressRecord& p = h.progress;
    p.stages = {12, 4, 1};
    p.trial_best = 9;
    p.dungeons = {{"dungeon_normal", 3}};
    p.visited = {"village", "meadow", "forest"};
    p.stats.kills = 500;
    p.stats.by_type = {{"slime", 300}, {"boss_slime", 2}};
    p.stats.gold_earned = 40000;
    p.stats.fish = 12;
    p.stats.chests = 3;
    p.stats.world_bosses = 1;
    p.stats.deaths = 4;
    p.stats.play_time = 3600.25;
    p.achievements = {"first_blood"};
    p.title_id = "first_blood";
    p.tutorial = 99;
    p.arena_rank = 17;
    p.honor = 250;
    p.rift_best = 6;
    p.abyss_best = 2;
    p.peerless = true;
    p.hidden_classes = {"blood_reaver"};
    // The experience must not exceed 3000, the limit applied when a season is loaded.
    p.season = {.num = 2, .xp = 340, .claimed = {1, 2, 3}};
    p.rank = RankServerRecord{.seed = 991, .epoch = 20500, .claims = {{"power", "2026-03-09"}}};
    p.chests = ChestDay{.date = "2026-03-10", .opened = {"village_0", "meadow_1"}};
    ItemRecord sword;
    sword.slot = ItemSlot::weapon;
    sword.rarity = 2;
    sword.stats.set(Stat::atk, 25);
    h.inventory->equipped[static_cast<size_t>(ItemSlot::weapon)] = sword;
    ItemRecord ring;
    ring.slot = ItemSlot::ring;
    ring.kind = ItemKind::ring;
    ring.stats.set(Stat::crit_chance, 2);
    h.inventory->items.push_back(ring);
    h.quests->index = 6;
    h.quests->progress = 2;
    h.quests->state = QuestState::active;
    h.companions->pets["fox"] = {.level = 12, .exp = 40};
    h.companions->active_pet = "fox";
    h.companions->eggs = 2;
    h.companions->soul = "tiger";
    h.companions->soul_star = 3;
    h.companions->soul_tier = 1;
    h.companions->soul_skill = 1;
    h.companions->soul_stones = 55;
    h.daily->date = "2026-03-10";
    h.daily->tasks = {{.kind = "kills", .target = 82, .progress = 10}};
    h.daily->chests_claimed = {0};
    h.daily->login_date = "2026-03-10";
    h.daily->login_streak = 5;
    h.class_id = "warrior";
    return hero;
}

TEST(PlayerSave, RoundTripOfAFullyPopulatedHero) {
    auto hero = populated_hero();
    const SaveRecord first = hero->to_save();
    Player again;
    again.apply_save(first);
    // Comparing the dumped text covers all keys, their values and their order at once. The indent
    // puts entries on separate lines, which makes a failure readable.
    EXPECT_EQ(again.to_save().dump(1), first.dump(1));
    // The version is the first key, so the record keeps the order of writing; sorted keys would
    // put "gold" and "level" before it.
    EXPECT_EQ(first.begin().key(), "version");
    EXPECT_EQ(first["version"], 2);
    // This marks the current skill book. Without it the next load would treat the levels as an old
    // book and convert them again.
    EXPECT_EQ(first["skill_book"], 2);
}

TEST(PlayerSave, EmptyRecordLeavesAFreshHero) {
    // With no keys at all, the starting values must stay and no migration may fail.
    auto hero = loaded("{}");
    EXPECT_EQ(hero->level, 1);
    EXPECT_EQ(hero->hp_potions, 3);
    EXPECT_EQ(hero->mp_potions, 2);
    EXPECT_EQ(hero->class_id, "archer");
    EXPECT_EQ(hero->progress.visited, (std::vector<std::string>{"village"}));
}

TEST(PlayerSave, OlderRecordsMigrate) {
    // The old single potion count becomes health potions. Skill points are absent too, so they are
    // derived as level minus one: 2 - 1 = 1.
    auto potions = loaded(R"({"potions": 7, "level": 2})");
    EXPECT_EQ(potions->hp_potions, 7);
    EXPECT_EQ(potions->skill_points, 1);

    // No skill_book key means an old book. Level 10 is cut to 8, the unlearned skill is raised to
    // 1, the list is padded to twelve and the unknown class is dropped.
    auto old_book = loaded(R"({"level": 12, "gold": 100,
        "skill_levels": {"warrior": [10, 0, 3], "nobody": [5]}})");
    ASSERT_TRUE(old_book->skill_levels.contains("warrior"));
    EXPECT_FALSE(old_book->skill_levels.contains("nobody"));
    const std::vector<int>& lv = old_book->skill_levels.at("warrior");
    EXPECT_EQ(lv[0], 8);
    EXPECT_EQ(lv[1], 1);
    EXPECT_EQ(lv[2], 3);
    EXPECT_EQ(lv.size(), 12u);
    // Eleven points for level 12, plus the two levels taken off the first skill.
    EXPECT_EQ(old_book->skill_points, 11 + 2);
    EXPECT_EQ(old_book->gold, 100 + 18100);

    // The same levels with the current marker stay as they are: no cut to 8, no raise to 1, and
    // the saved points are kept.
    auto new_book = loaded(R"({"skill_book": 2, "skill_points": 4, "skill_levels": {"warrior": [10, 0]}})");
    EXPECT_EQ(new_book->skill_levels.at("warrior")[0], 10);
    EXPECT_EQ(new_book->skill_levels.at("warrior")[1], 0);
    EXPECT_EQ(new_book->skill_points, 4);

    auto learned = loaded(R"({"mage_school": "ice", "progress": {"mage_schools": ["ice"]}})");
    EXPECT_EQ(learned->mage_school(), "ice");
    // Ice was never learned here, so the hero falls back to fire. Both class entries go as well,
    // one for an unlearned school and one for an unknown name.
    auto unlearned =
        loaded(R"({"mage_school": "ice", "class_schools": {"archer": "ice", "warrior": "nope"}})");
    EXPECT_EQ(unlearned->mage_school(), "fire");
    EXPECT_TRUE(unlearned->class_schools.empty());

    auto beyond_cap = loaded(R"({"level": 500, "advancement": 1})");
    EXPECT_EQ(beyond_cap->level, 60);

    // Neither record has tutorial progress, so the level decides: level 5 counts as finished (99),
    // level 2 starts at 0.
    auto tutorial_done = loaded(R"({"level": 5})");
    EXPECT_EQ(tutorial_done->progress.tutorial, 99);
    auto tutorial_new = loaded(R"({"level": 2})");
    EXPECT_EQ(tutorial_new->progress.tutorial, 0);
}

TEST(PlayerSave, TalentMigrationOnlyForSavesWithoutTalents) {
    auto before_talents = loaded(R"({"level": 70, "advancement": 3})");
    // Three draws: each either holds a talent or turned into essence.
    EXPECT_GE(static_cast<int64_t>(before_talents->talents.size()), 1);
    EXPECT_LE(static_cast<int64_t>(before_talents->talents.size()), 3);
    // The presence of the key matters, not its content. An empty talent list means the draws must
    // not be given again.
    auto with_key = loaded(R"({"level": 70, "advancement": 3, "talents": {}})");
    EXPECT_TRUE(with_key->talents.empty());
    EXPECT_EQ(with_key->talent_essence, 0);
}

TEST(PlayerSave, SignatureAndAdminFlags) {
    // A bad signature state sets the flag, and the flag is then saved under its own key, so it
    // outlives this one load.
    auto bad = loaded(R"({"level": 3, "_sig_state": "bad"})");
    EXPECT_TRUE(bad->save_tampered);
    EXPECT_EQ(bad->to_save()["save_tampered"], true);
    // The admin flag is not taken from the record, even when the signature state is "ok".
    auto admin = loaded(R"({"level": 3, "is_admin": true, "_sig_state": "ok"})");
    EXPECT_FALSE(admin->is_admin);
    EXPECT_FALSE(admin->save_tampered);
}

TEST(PlayerSave, HandEditedValuesAreClampedOrDropped) {
    auto hero = loaded(R"({
        "level": -5, "gold": "lots", "experience": 1e300, "class_id": "bard", "advancement": 99,
        "hp_potions": -3, "inventory": [1, 2], "quests": "x", "companions": 7, "daily": null,
        "progress": {"stages": {"normal": 1e9, "secret": 4}, "arena_rank": 0, "visited": "village",
                     "stats": {"kills": -1, "by_type": {"slime": "many", "wolf": 3}}, "hidden_classes": [5, "yin_yang"],
                     "season": {"num": 0, "xp": 99999, "claimed": [1, "2"]}},
        "talents": {"cuong_luc": 40, "ung_nhan": -2, "made_up": 3},
        "attributes": {"atk": 5, "def": 0, "luck": 9, "max_hp": -4},
        "loadouts": {"warrior": [99, -7, 2, "a", 3, 4, 5]},
        "skill_refined": {"warrior": [3, -1]},
        "materials": {"enhance_stone": -9, "gems": {"ruby_2": 2, "glass_9": 4}, "tomes": {"ice": 2.9}},
        "food": {"id": "grilled", "time_left": -4}, "mounts": ["horse_brown", 3], "look_colors": {"body": 5}
    })");
    EXPECT_EQ(hero->level, 1);
    // Text where a number belongs gives the default, whereas a number out of range is moved to the
    // nearest limit, as with level -5 to 1 and advancement 99 to 10.
    EXPECT_EQ(hero->gold, 0);
    EXPECT_EQ(hero->class_id, "archer");
    EXPECT_EQ(hero->advancement, 10);
    EXPECT_EQ(hero->hp_potions, 0);
    EXPECT_EQ(hero->progress.stages[0], 1000);
    EXPECT_EQ(hero->progress.arena_rank, 1);
    // A plain string is not accepted as a list, so the default list is what remains.
    EXPECT_EQ(hero->progress.visited, std::vector<std::string>{"village"});
    EXPECT_EQ(hero->progress.stats.kills, 0);
    EXPECT_EQ(hero->progress.stats.by_type.size(), 1u);
    // The number 5 in this list is turned into text and kept, while the 3 in the mounts and the
    // "2" in the claimed rewards below are dropped.
    EXPECT_EQ(hero->progress.hidden_classes, (std::vector<std::string>{"5", "yin_yang"}));
    EXPECT_EQ(hero->progress.season.num, 1);
    EXPECT_EQ(hero->progress.season.xp, 3000);
    EXPECT_EQ(hero->progress.season.claimed, std::vector<int64_t>{1});
    // Known talents are limited to 0 to 9 and an unknown id is removed. Attributes are stricter:
    // zero, negative and unknown entries all disappear.
    EXPECT_EQ(hero->talents, (std::map<std::string, int, std::less<>>{{"cuong_luc", 9}, {"ung_nhan", 0}}));
    EXPECT_EQ(hero->attributes, (std::map<std::string, int64_t, std::less<>>{{"atk", 5}}));
    // 99 becomes 11, -7 and the letter become -1, and the entries after the fifth are cut off.
    EXPECT_EQ(hero->loadouts.at("warrior"), (std::vector<int>{11, -1, 2, -1, 3}));
    EXPECT_EQ(hero->skill_refined.at("warrior")[0], 1);
    EXPECT_EQ(hero->skill_refined.at("warrior")[1], 0);
    EXPECT_EQ(hero->materials.enhance_stone, 0);
    EXPECT_EQ(hero->materials.gems.size(), 1u);
    // Fractions are cut, not rounded: 2.9 gives 2.
    EXPECT_EQ(HeroMaterials::count_in(*hero->materials.tomes, "ice"), 2);
    EXPECT_DOUBLE_EQ(hero->food->time_left, 0.0);
    EXPECT_EQ(hero->mounts, std::vector<std::string>{"horse_brown"});
    EXPECT_TRUE(hero->look_colors.empty());
    // The stats are built from the corrected values and health is filled to the new maximum, so a
    // damaged record still gives a living hero.
    EXPECT_GT(hero->max_hp(), 0.0);
    EXPECT_DOUBLE_EQ(hero->hp, hero->max_hp());
}

// Every key of a full record, at the top and one level down, replaced by a
// value of every other kind: loading never fails and the hero stays usable.
TEST(PlayerSave, AnyValueOfAnyKeyLoads) {
    const SaveRecord full = populated_hero()->to_save();
    // One value for each JSON kind, plus numbers far outside the integer range, where an unchecked
    // conversion would be undefined.
    const SaveRecord junk[] = {
        SaveRecord("x"),      SaveRecord(-1e300),  SaveRecord(1e300), SaveRecord::array({1, "a"}),
        SaveRecord::object(), SaveRecord(nullptr), SaveRecord(true),  SaveRecord(-7)};
    std::vector<std::vector<std::string>> paths;
    for (const auto& [key, value] : full.items()) {
        paths.push_back({key});
        if (value.is_object())
            for (const auto& [inner, ignored] : value.items()) paths.push_back({key, inner});
    }
    for (const auto& path : paths) {
        for (const SaveRecord& bad : junk) {
            // A fresh copy for each try keeps the damage to one key, so a failure points at that
            // key.
            SaveRecord edited = full;
            if (path.size() == 1) {
                edited[path[0]] = bad;
            } else {
                edited[path[0]][path[1]] = bad;
            }
            Player hero;
            hero.apply_save(edited);
            EXPECT_GE(hero.level, 1);
            EXPECT_TRUE(HeroClasses::has_class(hero.class_id));
            EXPECT_GT(hero.max_hp(), 0.0);
            // Saving again shows that the loaded state can still be written, not just read.
            EXPECT_TRUE(hero.to_save().is_object());
        }
    }
}

}  // namespace
}  // namespace lomavia
