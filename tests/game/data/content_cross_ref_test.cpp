// Every id that the content tables name exists in its own table.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "game/data/abyss_db.hpp"
#include "game/data/achievement_db.hpp"
#include "game/data/arena_db.hpp"
#include "game/data/challenge_db.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/enemy_types.hpp"
#include "game/data/fishing_db.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/map_db.hpp"
#include "game/data/mount_db.hpp"
#include "game/data/npc_db.hpp"
#include "game/data/quest_db.hpp"
#include "game/data/rank_db.hpp"
#include "game/data/rift_db.hpp"
#include "game/data/season_db.hpp"
#include "game/data/stat_block.hpp"

namespace lomavia {
namespace {

// Compares the display name, not the map id. NPC records store their place by that name, while
// achievements use the id with MapDB::has.
bool is_map_name(std::string_view name) {
    return std::any_of(MapDB::MAPS.begin(), MapDB::MAPS.end(),
                       [name](const MapDef& m) { return m.name == name; });
}

// The key is reduced to its stem before the lookup, so it passes when the stem names a stat,
// whatever BonusDict::stem removed from it.
bool is_bonus_key(std::string_view key) {
    return stat_from_key(BonusDict::stem(key)).has_value();
}

// Reports all bad keys of a bonus in one run; the second argument names the table row in the
// message.
void expect_bonus_keys(const BonusDict& bonus, std::string_view where) {
    for (const auto& [key, value] : bonus) EXPECT_TRUE(is_bonus_key(key)) << where << ": " << key;
}

// Every enemy type id that any table names, with where it is named.
std::map<std::string, std::string> enemy_ids_named() {
    std::map<std::string, std::string> named;
    // emplace keeps the first entry for an id, so a type named by several tables is reported with
    // the place found first. The order of the blocks below decides which one that is.
    auto name = [&named](std::string_view id, std::string where) { named.emplace(id, std::move(where)); };
    // Walks the pools of a built run, so ids that a builder picks by number are collected as well
    // as those written in a table.
    auto waves = [&name](const RunRecord& run) {
        for (const auto& w : run.waves)
            for (const auto& t : w.pool) name(t, run.name);
    };
    for (const auto& row : EnemyTypes::data()) {
        const EnemyTypeRecord r = EnemyTypes::get_data(row.id);
        // An empty minion means that the type has none, and the empty id must not enter the map,
        // where it would fail as an unknown type.
        if (!r.minion.empty()) name(r.minion, "minion of " + std::string(row.id));
    }
    for (const MapDef& m : MapDB::MAPS)
        for (const auto& e : m.enemies) name(e.type, "map " + m.id);
    for (const auto& s : QuestDB::CHAIN)
        for (auto t : s.targets) name(t, std::string(s.name));
    for (const auto& e : AchievementDB::LIST)
        for (auto t : e.types) name(t, std::string(e.id));
    for (const auto& rule : HeroClasses::HIDDEN)
        if (!rule.boss.empty()) name(rule.boss, "unlock of " + std::string(rule.class_id));
    for (const auto& d : ChallengeDB::DUNGEONS) waves(*ChallengeDB::build_dungeon(d.id, 1));
    // Takes the whole pool directly, so its types count as named even if no stage from the loop
    // below used one.
    for (auto t : ChallengeDB::STAGE_POOL) name(t, "stage pool");
    // One difficulty is walked here; the challenge tests check the pools of all difficulties in
    // STAGE_ORDER.
    for (int n = 1; n <= ChallengeDB::STAGE_COUNT; ++n) waves(*ChallengeDB::build_stage("normal", n));
    for (int f = 1; f <= 100; ++f) waves(ChallengeDB::build_trial(f));
    for (int f = 1; f <= AbyssDB::FLOORS; ++f) waves(AbyssDB::build_run(f));
    waves(AbyssDB::build_peerless());
    // Sweeps the rift tiers 1 to 60 with a fixed hero level and fixed modifiers, because only the
    // enemy ids of the result matter here.
    for (int t = 1; t <= 60; ++t) waves(RiftDB::build_run(t, 30, std::vector<std::string>{"elite", "fast"}));
    for (int rank = 1; rank <= ArenaDB::RANKS; ++rank) waves(ArenaDB::build_run(rank));
    // The world boss pool of the chapter bosses and the main scene's runner.
    for (std::string_view id :
         {"boss_slime", "boss_mushroom", "boss_wolf", "boss_racoon", "boss_flam", "boss_samurai",
          "boss_spirit", "boss_squid", "boss_frog", "boss_tengu", "boss_demon", "treasure_racoon"})
        name(id, "world boss pool or treasure runner");
    return named;
}

TEST(ContentCrossRef, EnemyIdsNamedAnywhereAreTypes) {
    const auto named = enemy_ids_named();
    for (const auto& [id, where] : named) EXPECT_TRUE(EnemyTypes::has(id)) << id << " named by " << where;
    // No type is left unused: each one is named by some table.
    for (const auto& row : EnemyTypes::data()) EXPECT_TRUE(named.contains(std::string(row.id))) << row.id;

    for (const auto& row : EnemyTypes::data()) {
        const EnemyTypeRecord r = EnemyTypes::get_data(row.id);
        // Collects the summon attack from both phases. A boss that summons only in its second
        // phase still needs a minion, and looking at the first attack list alone would miss it.
        bool summons = false;
        for (AttackKind k : r.attacks) summons |= k == AttackKind::summon;
        // The second phase is optional, so it is tested before it is read.
        if (r.phase2) {
            for (AttackKind k : *r.phase2) summons |= k == AttackKind::summon;
        }
        if (summons) {
            EXPECT_FALSE(r.minion.empty()) << row.id << " summons nothing";
        }
    }
    // A one-type step calls its targets by the enemy's own name.
    for (const auto& s : QuestDB::CHAIN)
        if (s.targets.size() == 1) {
            EXPECT_EQ(s.target_name, EnemyTypes::get_data(s.targets[0]).name) << s.name;
        }
}

// The actor sheets of the art resources are keyed by enemy type, NPC and
// "pet_" + species ids; the art library is not linked here, so the ids stand
// in this fixture as the sheet table lists them.
constexpr std::string_view SHEET_IDS[] = {
    // Monster sheets.
    "slime", "slime_blue", "mushroom", "wolf", "boss_mushroom", "boss_wolf", "desert_snake", "fire_lizard",
    "sand_spider", "rock_mole", "snow_owl", "snow_bear", "ice_spirit", "swamp_larva", "kappa", "swamp_snail",
    "skull", "demon_eye", "hell_flame", "cyclops", "treasure_racoon", "pet_hawk", "pet_panda",
    // Side views.
    "boar", "pet_fox", "pet_rabbit", "pet_turtle", "pet_lion", "pet_phoenix", "pet_nine_tails",
    // Large bosses.
    "boss_slime", "boss_racoon", "boss_flam", "boss_samurai", "boss_spirit", "boss_squid", "boss_frog",
    "boss_tengu", "boss_demon",
    // Townsfolk, each with a portrait of the same id.
    "elder", "merchant", "smith", "envoy", "astrologer", "guild_master", "pet_keeper", "villager_a",
    "villager_b", "teleporter", "desert_scout", "snow_hermit", "swamp_shaman", "abyss_general",
    "camp_merchant"};

// The one-shot effect sheets a table may name.
constexpr std::string_view EFFECT_SHEETS[] = {"cut",           "circular",  "claw",  "explosion",
                                              "ice",           "rockspike", "smoke", "circle",
                                              "circle_orange", "spark",     "spirit"};

TEST(ContentCrossRef, SheetIdsNameActorsOfTheTables) {
    // The array length catches a forgotten or added entry, and the set size after it catches an id
    // listed twice. Both numbers change together when a sheet is added.
    ASSERT_EQ(std::size(SHEET_IDS), 54u);
    std::set<std::string_view> sheets(std::begin(SHEET_IDS), std::end(SHEET_IDS));
    EXPECT_EQ(sheets.size(), 54u);
    for (auto id : sheets) {
        // Strips the 4 characters of "pet_" and looks up the species, so "pet_hawk" asks for
        // "hawk". The prefix alone proves nothing: "pet_keeper" has it too and is accepted as an
        // NPC.
        const bool pet = id.starts_with("pet_") && CompanionDB::pet(id.substr(4)) != nullptr;
        EXPECT_TRUE(EnemyTypes::has(id) || NpcDB::has(id) || pet) << id << " is no actor of the tables";
    }
    // Raised minions always take the skull's sheet.
    EXPECT_TRUE(sheets.contains("skull"));

    // An actor without a sheet is drawn in code, so its row must say how.
    std::set<std::string_view> enemies_without;
    for (const auto& row : EnemyTypes::data())
        if (!sheets.contains(row.id)) {
            enemies_without.insert(row.id);
            const EnemyTypeRecord r = EnemyTypes::get_data(row.id);
            // The dragon boss is the one enemy without a sheet that is exempt from the humanoid
            // shape and the weapon.
            if (row.id != "boss_dragon") {
                EXPECT_EQ(r.shape, "humanoid") << row.id;
                EXPECT_FALSE(r.weapon.empty()) << row.id;
            }
        }
    // Compares the exact set, so a new enemy without a sheet fails here until it gets one or is
    // added to this list. A listed enemy that gains a sheet fails as well.
    EXPECT_EQ(enemies_without, (std::set<std::string_view>{"duelist_warrior", "duelist_archer",
                                                           "duelist_mage", "duelist_tank", "boss_dragon"}));
    // NPCs have no exception: each one needs a sheet of its own id.
    for (const auto& n : NpcDB::DATA) EXPECT_TRUE(sheets.contains(n.id)) << n.id;
    std::set<std::string_view> pets_without;
    for (const auto& p : CompanionDB::PETS)
        if (!sheets.contains("pet_" + std::string(p.id))) pets_without.insert(p.id);
    // The dragon is the only pet without a sheet, so its row must name a shape to draw, which the
    // next line checks.
    EXPECT_EQ(pets_without, (std::set<std::string_view>{"dragon"}));
    EXPECT_EQ(CompanionDB::pet("dragon")->shape, "chanlong");

    const std::set<std::string_view> effects(std::begin(EFFECT_SHEETS), std::end(EFFECT_SHEETS));
    for (const auto& s : CompanionDB::PET_SKILLS)
        if (!s.sheet.empty()) {
            // A skill may leave the sheet empty, but a name that it does give must be one of the
            // effect sheets listed above.
            EXPECT_TRUE(effects.contains(s.sheet)) << s.id << " " << s.sheet;
        }
}

TEST(ContentCrossRef, NpcsMapsAndClasses) {
    std::set<std::string_view> givers;
    for (const auto& s : QuestDB::CHAIN) {
        // ASSERT stops the test before the record of an unknown giver is read on the next line.
        ASSERT_TRUE(NpcDB::has(QuestDB::giver(s))) << s.name;
        EXPECT_EQ(NpcDB::get_data(QuestDB::giver(s)).role, "quest") << s.name;
        givers.insert(QuestDB::giver(s));
    }
    // Every quest NPC gives steps of the chain, and the story achievement
    // counts the whole chain.
    for (const auto& n : NpcDB::DATA)
        if (n.role == "quest") {
            EXPECT_TRUE(givers.contains(n.id)) << n.id << " gives no step";
        }
    // The goal of the story achievement must move with the chain. Adding a quest step without this
    // link would let the achievement complete too early or never.
    EXPECT_EQ(AchievementDB::target(*AchievementDB::get_entry("story")), QuestDB::STEPS);
    // The place is a display name here, and NPCs without one are skipped.
    for (const auto& n : NpcDB::DATA)
        if (!n.where.empty()) {
            EXPECT_TRUE(is_map_name(n.where)) << n.id;
        }
    for (const auto& e : AchievementDB::LIST)
        if (!e.map.empty()) {
            // Achievements refer to the map by id, unlike the NPC records above.
            EXPECT_TRUE(MapDB::has(e.map)) << e.id;
        }

    // Checked in both directions: a title row must belong to a real class, and a class must have a
    // title row. The set keeps the ids found in the first loop for the second.
    std::set<std::string_view> titled;
    for (const auto& t : ClassAdvancement::TITLES) {
        EXPECT_TRUE(HeroClasses::has_class(t.class_id)) << t.class_id;
        titled.insert(t.class_id);
    }
    for (const auto& c : HeroClasses::DATA) EXPECT_TRUE(titled.contains(c.id)) << c.id;
    for (auto c : ArenaDB::CLASSES) EXPECT_TRUE(HeroClasses::has_class(c)) << c;
    for (auto c : RankDB::CLASSES) EXPECT_TRUE(HeroClasses::has_class(c)) << c;
}

TEST(ContentCrossRef, PlacementsAndGiversOnTheMaps) {
    // Gathers the NPC ids from the map lists and the camps, so the two loops below can compare
    // both directions: a placed id must exist, and an existing NPC must stand somewhere.
    std::set<std::string> placed;
    for (const MapDef& m : MapDB::MAPS) {
        for (const auto& key : m.npcs) placed.insert(key.id);
        // Not every map needs a camp, so its fields are read only after this test. A camp brings
        // its giver and a list of extra NPCs.
        if (m.camp) {
            placed.insert(m.camp->npc);
            placed.insert(m.camp->extra.begin(), m.camp->extra.end());
            // A camp's giver stands on the map its record names.
            EXPECT_EQ(NpcDB::get_data(m.camp->npc).where, m.name) << m.id;
        }
    }
    for (const auto& id : placed) EXPECT_TRUE(NpcDB::has(id)) << id;
    for (const auto& n : NpcDB::DATA)
        EXPECT_TRUE(placed.contains(std::string(n.id))) << n.id << " is placed nowhere";
    // The elder's record must carry the display name of the village map, so renaming the map means
    // changing both tables.
    EXPECT_EQ(NpcDB::get_data("elder").where, MapDB::get_def("village").name);

    // The quest guide leads to the first map that places a step's target.
    for (const auto& s : QuestDB::CHAIN) {
        // Asks the step itself whether an enemy counts, so the test follows the same matching rule
        // as the step instead of comparing ids on its own. One matching enemy on one map is
        // enough.
        const bool found = std::any_of(MapDB::MAPS.begin(), MapDB::MAPS.end(), [&s](const MapDef& m) {
            return std::any_of(m.enemies.begin(), m.enemies.end(),
                               [&s](const EnemyEntry& e) { return s.counts(e.type); });
        });
        EXPECT_TRUE(found) << s.name;
    }
}

TEST(ContentCrossRef, RewardsItemsAndCompanions) {
    // Season tiers count from 1 and the last one is included.
    for (int t = 1; t <= SeasonDB::TIERS; ++t) {
        const RewardRecord r = SeasonDB::reward(t);
        if (!r.mount.empty()) {
            EXPECT_NE(MountDB::get(r.mount), nullptr) << t;
        }
        // Only the upper limit is checked for reward gems; the gem offers of the arena shop below
        // must also be at least tier 1.
        EXPECT_LE(r.gem_tier, GemDB::MAX_TIER) << t;
    }
    for (const auto& tier : RankDB::REWARD_TIERS) EXPECT_LE(tier.reward.gem_tier, GemDB::MAX_TIER);
    // The tier is checked only for gem offers; other shop rows are skipped.
    for (const auto& offer : ArenaDB::SHOP)
        if (offer.id == "gem") {
            EXPECT_GE(offer.tier, 1);
            EXPECT_LE(offer.tier, GemDB::MAX_TIER);
        }
    for (const auto& d : FishingDB::DISHES) {
        // A dish naming an unknown fish would get a null pointer from the lookup.
        for (const auto& need : d.needs) EXPECT_NE(FishingDB::fish(need.fish), nullptr) << d.id;
        expect_bonus_keys(d.bonus, d.id);
    }
    for (const auto& e : AchievementDB::LIST) expect_bonus_keys(e.bonus, e.id);

    for (const auto& p : CompanionDB::PETS) {
        // A pet row must have a matching skill row, so a new species needs both.
        EXPECT_NE(CompanionDB::pet_skill(p.id), nullptr) << p.id;
        for (const auto& row : p.bonus) EXPECT_TRUE(is_bonus_key(row.key)) << p.id << " " << row.key;
    }
    // The reverse direction for the stage names: a row left behind after a pet id changes fails
    // here.
    for (const auto& n : CompanionDB::PET_STAGE_NAMES) EXPECT_NE(CompanionDB::pet(n.id), nullptr) << n.id;
    expect_bonus_keys(CompanionDB::PET_MAX_BONUS, "pet max bonus");
    for (const auto& s : CompanionDB::SOULS) {
        // Ten skills are required for each soul. The loop after this one checks the other
        // direction, so no skill set belongs to an unknown soul.
        EXPECT_EQ(SoulSkillDB::skills_of(s.id).size(), 10u) << s.id;
        expect_bonus_keys(s.bonus, s.id);
    }
    for (const auto& set : SoulSkillDB::SKILLS)
        EXPECT_NE(CompanionDB::soul(set.soul_id), nullptr) << set.soul_id;
    // Only the atk and hp buffs must have a key that names a stat; the keys of the other guild
    // buffs are not checked.
    for (const auto& b : CompanionDB::GUILD_BUFFS)
        if (b.id == "atk" || b.id == "hp") {
            EXPECT_TRUE(is_bonus_key(b.key)) << b.id;
        }
}

TEST(ContentCrossRef, ModifiersAreOnesTheRunnerKnows) {
    // A copy of the modifier ids kept in this test. A new modifier in the abyss or rift table must
    // be added here too, or the test fails.
    const std::set<std::string_view> runner = {"fast",   "fury",  "armored", "volatile", "regen",
                                               "elite",  "order", "seal",    "split",    "revive",
                                               "hazard", "curse", "time"};
    for (const auto& m : AbyssDB::MECHANICS) EXPECT_TRUE(runner.contains(m.id)) << m.id;
    for (const auto& m : RiftDB::MODS) EXPECT_TRUE(runner.contains(m.id)) << m.id;
    // The peerless run must take its modifiers from the abyss table itself, a tighter rule than
    // the shared set above, which rift modifiers pass as well.
    for (const auto& id : AbyssDB::build_peerless().mods) EXPECT_NE(AbyssDB::mechanic(id), nullptr) << id;
}

}  // namespace
}  // namespace lomavia
