#pragma once
// What a dying enemy leaves on the ground, rolled from the global generator
// in a fixed order: gold, a potion, boss soul stones and egg, the treasure
// runner's hoard, stones and gems, an elite's extras and the chance item.
// Each drop goes to the sink as soon as it is rolled, so the pickups it
// makes draw their toss in the same sequence.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/render/vector2.hpp"
#include "game/data/item_record.hpp"

namespace lomavia {

class Enemy;
class Player;

struct LootDrop {
    std::string kind;  // a pickup kind
    int64_t amount = 1;
    std::string gem;                 // "gem"
    std::optional<ItemRecord> item;  // "item"
};

struct EnemyLoot {
    EnemyLoot() = delete;

    using Sink = std::function<void(const LootDrop&)>;

    static constexpr double HP_POTION_SHARE = 0.65;
    static constexpr double EGG_CHANCE = 0.25;
    static constexpr double STONE_CHANCE = 0.12;
    static constexpr double GEM_CHANCE = 0.03;
    static constexpr double CLASS_ITEM_CHANCE = 0.7;

    // Rolls the loot of a dead enemy for a hero (none: items for no class)
    // and hands each drop to the sink in order.
    static void roll(const Enemy& enemy, const Player* hero, const Sink& sink);
    // The sink that makes pickups at a point.
    static Sink pickups_at(engine::Vector2 at);
};

}  // namespace lomavia
