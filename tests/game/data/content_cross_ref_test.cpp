// Every id that the content tables name exists in its own table.
#include <gtest/gtest.h>

#include <set>

#include "game/data/abyss_db.hpp"
#include "game/data/achievement_db.hpp"
#include "game/data/arena_db.hpp"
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

bool is_map_name(std::string_view name) {
    return std::any_of(MapDB::MAPS.begin(), MapDB::MAPS.end(),
                       [name](const MapDef& m) { return m.name == name; });
}

bool is_bonus_key(std::string_view key) {
    return stat_from_key(BonusDict::stem(key)).has_value();
}

void expect_bonus_keys(const BonusDict& bonus, std::string_view where) {
    for (const auto& [key, value] : bonus) EXPECT_TRUE(is_bonus_key(key)) << where << ": " << key;
}

TEST(ContentCrossRef, EnemyTypes) {
    std::vector<std::pair<std::string, std::string>> named;  // id, where
    for (const auto& s : QuestDB::CHAIN)
        for (auto t : s.targets) named.emplace_back(t, s.name);
    for (auto t : AbyssDB::POOL) named.emplace_back(t, "abyss pool");
    for (auto t : AbyssDB::BOSSES) named.emplace_back(t, "abyss bosses");
    for (const auto& w : AbyssDB::build_peerless().waves)
        for (const auto& t : w.pool) named.emplace_back(t, "peerless");
    for (auto t : RiftDB::POOL) named.emplace_back(t, "rift pool");
    for (auto t : RiftDB::BOSSES) named.emplace_back(t, "rift bosses");
    for (int rank = 1; rank <= ArenaDB::RANKS; ++rank)
        named.emplace_back(ArenaDB::build_run(rank).waves[0].pool[0], "arena");
    for (const auto& e : AchievementDB::LIST)
        for (auto t : e.types) named.emplace_back(t, e.id);
    for (const auto& [id, where] : named) EXPECT_TRUE(EnemyTypes::has(id)) << id << " in " << where;

    // A one-type step calls its targets by the enemy's own name.
    for (const auto& s : QuestDB::CHAIN)
        if (s.targets.size() == 1) {
            EXPECT_EQ(s.target_name, EnemyTypes::get_data(s.targets[0]).name) << s.name;
        }
}

TEST(ContentCrossRef, NpcsMapsAndClasses) {
    for (const auto& s : QuestDB::CHAIN) {
        ASSERT_TRUE(NpcDB::has(QuestDB::giver(s))) << s.name;
        EXPECT_EQ(NpcDB::get_data(QuestDB::giver(s)).role, "quest") << s.name;
    }
    for (const auto& n : NpcDB::DATA)
        if (!n.where.empty()) {
            EXPECT_TRUE(is_map_name(n.where)) << n.id;
        }
    for (const auto& e : AchievementDB::LIST)
        if (!e.map.empty()) {
            EXPECT_TRUE(MapDB::has(e.map)) << e.id;
        }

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
    std::set<std::string> placed;
    for (const MapDef& m : MapDB::MAPS) {
        for (const auto& key : m.npcs) placed.insert(key.id);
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
    EXPECT_EQ(NpcDB::get_data("elder").where, MapDB::get_def("village").name);

    // The quest guide leads to the first map that places a step's target.
    for (const auto& s : QuestDB::CHAIN) {
        const bool found = std::any_of(MapDB::MAPS.begin(), MapDB::MAPS.end(), [&s](const MapDef& m) {
            return std::any_of(m.enemies.begin(), m.enemies.end(),
                               [&s](const EnemyEntry& e) { return s.counts(e.type); });
        });
        EXPECT_TRUE(found) << s.name;
    }
}

TEST(ContentCrossRef, RewardsItemsAndCompanions) {
    for (int t = 1; t <= SeasonDB::TIERS; ++t) {
        const RewardRecord r = SeasonDB::reward(t);
        if (!r.mount.empty()) {
            EXPECT_NE(MountDB::get(r.mount), nullptr) << t;
        }
        EXPECT_LE(r.gem_tier, GemDB::MAX_TIER) << t;
    }
    for (const auto& tier : RankDB::REWARD_TIERS) EXPECT_LE(tier.reward.gem_tier, GemDB::MAX_TIER);
    for (const auto& offer : ArenaDB::SHOP)
        if (offer.id == "gem") {
            EXPECT_GE(offer.tier, 1);
            EXPECT_LE(offer.tier, GemDB::MAX_TIER);
        }
    for (const auto& d : FishingDB::DISHES) {
        for (const auto& need : d.needs) EXPECT_NE(FishingDB::fish(need.fish), nullptr) << d.id;
        expect_bonus_keys(d.bonus, d.id);
    }
    for (const auto& e : AchievementDB::LIST) expect_bonus_keys(e.bonus, e.id);

    for (const auto& p : CompanionDB::PETS) {
        EXPECT_NE(CompanionDB::pet_skill(p.id), nullptr) << p.id;
        for (const auto& row : p.bonus) EXPECT_TRUE(is_bonus_key(row.key)) << p.id << " " << row.key;
    }
    for (const auto& n : CompanionDB::PET_STAGE_NAMES) EXPECT_NE(CompanionDB::pet(n.id), nullptr) << n.id;
    expect_bonus_keys(CompanionDB::PET_MAX_BONUS, "pet max bonus");
    for (const auto& s : CompanionDB::SOULS) {
        EXPECT_EQ(SoulSkillDB::skills_of(s.id).size(), 10u) << s.id;
        expect_bonus_keys(s.bonus, s.id);
    }
    for (const auto& set : SoulSkillDB::SKILLS)
        EXPECT_NE(CompanionDB::soul(set.soul_id), nullptr) << set.soul_id;
    for (const auto& b : CompanionDB::GUILD_BUFFS)
        if (b.id == "atk" || b.id == "hp") {
            EXPECT_TRUE(is_bonus_key(b.key)) << b.id;
        }
}

TEST(ContentCrossRef, ModifiersAreOnesTheRunnerKnows) {
    const std::set<std::string_view> runner = {"fast",   "fury",  "armored", "volatile", "regen",
                                               "elite",  "order", "seal",    "split",    "revive",
                                               "hazard", "curse", "time"};
    for (const auto& m : AbyssDB::MECHANICS) EXPECT_TRUE(runner.contains(m.id)) << m.id;
    for (const auto& m : RiftDB::MODS) EXPECT_TRUE(runner.contains(m.id)) << m.id;
    for (const auto& id : AbyssDB::build_peerless().mods) EXPECT_NE(AbyssDB::mechanic(id), nullptr) << id;
}

}  // namespace
}  // namespace lomavia
