/*
 * Turns an enemy's type record, level, boss and elite flags into random drops and passes them one
 * at a time to a callback. Rolling knows nothing of the ground: pickups_at supplies a callback
 * that spawns the pickups, and another can be passed instead. Since the rolls share one global
 * generator, adding, removing or moving a draw changes the results of those after it.
 */
#include "game/actors/enemy_loot.hpp"

#include <algorithm>

#include "engine/core/math_util.hpp"
#include "engine/core/rng.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/pickup.hpp"
#include "game/actors/player.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/item_db.hpp"

namespace lomavia {

namespace {

LootDrop of(std::string kind, int64_t amount) {
    return LootDrop{std::move(kind), amount, {}, {}};
}
LootDrop gem(std::string id) {
    return LootDrop{"gem", 1, std::move(id), {}};
}
LootDrop item(ItemRecord record) {
    return LootDrop{"item", 1, {}, std::move(record)};
}

}  // namespace

void EnemyLoot::roll(const Enemy& enemy, const Player* hero, const Sink& sink) {
    auto& rng = engine::global_rng();
    const EnemyTypeRecord& d = enemy.data;
    const bool boss = enemy.is_boss;
    const std::string class_id = hero ? hero->class_id : std::string();

    const int64_t rolled = rng.randi_range(d.gold.first, d.gold.second);
    // Scaling raises gold but does not cut it: a roll of 10 gives 15 at factor 1.5 and still 10 at
    // 0.8.
    const int64_t gold =
        engine::round_to_int(static_cast<double>(rolled) * std::max(1.0, enemy.scale_factor()));
    if (gold > 0) sink(of("gold", gold));

    if (rng.randf() < d.potion_chance) sink(of(rng.randf() < HP_POTION_SHARE ? "potion_hp" : "potion_mp", 1));

    if (boss) {
        sink(of("soul_stone", rng.randi_range(1, 3)));
        if (rng.randf() < EGG_CHANCE) sink(of("egg", 1));
    }
    if (d.flee) {
        const int gem_level = std::max(enemy.level, hero ? hero->level : 1);
        for (int i = 0; i < 3; ++i) sink(gem(GemDB::roll(gem_level)));
        sink(of("enhance_stone", rng.randi_range(5, 10)));
    }
    // Kept apart from the first boss block, as joining them would put these rolls before the flee
    // hoard's.
    if (boss) {
        sink(of("enhance_stone", rng.randi_range(3, 8)));
        sink(gem(GemDB::roll(enemy.level, true)));
    } else if (rng.randf() < STONE_CHANCE) {
        sink(of("enhance_stone", 1));
    }
    if (!boss && rng.randf() < GEM_CHANCE) sink(gem(GemDB::roll(enemy.level)));

    if (enemy.elite) {
        sink(of("enhance_stone", rng.randi_range(2, 4)));
        sink(gem(GemDB::roll(enemy.level)));
        // Both ends rise two steps under caps: 1 to 4 becomes 3 to 6, while 4 to 6 becomes 5 to 7.
        const int rarity =
            ItemDB::roll_rarity(std::min(d.item_min_rarity + 2, 5), std::min(d.item_max_rarity + 2, 7));
        sink(item(ItemDB::generate(enemy.level, std::nullopt, class_id, rarity)));
    }
    if (rng.randf() < d.item_chance) {
        const bool for_class = rng.randf() < CLASS_ITEM_CHANCE;
        const int rarity = ItemDB::roll_rarity(d.item_min_rarity, d.item_max_rarity);
        sink(item(ItemDB::generate(enemy.level, std::nullopt, for_class ? class_id : std::string(), rarity)));
    }
}

EnemyLoot::Sink EnemyLoot::pickups_at(engine::Vector2 at) {
    // The point is captured by value, so the callback stays usable after this call returns.
    return [at](const LootDrop& drop) {
        if (drop.item) {
            Pickup::drop_item(at, *drop.item);
        } else if (drop.kind == "gem") {
            Pickup::_spawn(at, "gem", drop.amount, PickupPayload{.gem = drop.gem});
        } else {
            Pickup::drop(at, drop.kind, drop.amount);
        }
    };
}

}  // namespace lomavia
