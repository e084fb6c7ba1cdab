/*
 * Chooses whom a follower fights and works out how far it walks in a frame. The functions keep no
 * state: the caller passes its current target to pick and stores the answer, and passes its
 * position to step, with hero_speed as a pace that matches the hero's.
 */
#include "game/actors/follower_aim.hpp"

#include <limits>

#include "engine/core/scene_tree.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/player.hpp"
#include "game/combat/hittable.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/mount_db.hpp"

namespace lomavia {

Hittable* FollowerAim::valid(const Player& hero, engine::Node* target) {
    auto* enemy = dynamic_cast<Hittable*>(target);
    if (!enemy || !enemy->is_alive()) return nullptr;
    // The leash is measured from the hero, not from the follower, so a target is dropped when the
    // hero walks away from it.
    return enemy->hit_position().distance_to(hero.get_global_position()) <= LEASH ? enemy : nullptr;
}

engine::Node* FollowerAim::pick(const Player& hero, engine::Node* current, engine::Vector2 self,
                                float search) {
    if (valid(hero, current)) return current;
    if (engine::Node* own = hero.target.get(); valid(hero, own)) return own;
    engine::SceneTree* tree = hero.get_tree();
    if (!tree) return nullptr;
    engine::Node* best = nullptr;
    float best_distance = std::numeric_limits<float>::max();
    for (engine::Node* node : tree->get_nodes_in_group("enemies")) {
        auto* enemy = dynamic_cast<Hittable*>(node);
        if (!enemy || !enemy->is_alive() || node->is_queued_for_deletion()) continue;
        // Passive enemies are skipped only in this scan; one the hero has targeted is still
        // accepted above.
        if (const auto* typed = dynamic_cast<const Enemy*>(node); typed && typed->data.passive) continue;
        const float d = enemy->hit_position().distance_to(self);
        if (d < search && d < best_distance) {
            best = node;
            best_distance = d;
        }
    }
    return best;
}

engine::Vector2 FollowerAim::step(engine::Vector2 from, engine::Vector2 goal, double speed, double delta) {
    const engine::Vector2 way = goal - from;
    const float length = way.length();
    const auto reach = static_cast<float>(speed * delta);
    // Arriving returns the goal itself, which also keeps a zero length out of the division below.
    // From (0, 0) to (30, 40) at speed 100 for 0.1 s, reach is 10 of 50 and the result is (6, 8).
    if (length <= reach || length <= 0.0f) return goal;
    return from + way * (reach / length);
}

double FollowerAim::hero_speed(const Player& hero) {
    double speed = hero.stats[Stat::move_speed] * HeroClasses::MOVE_SPEED_TO_PX;
    if (hero.mounted) {
        // A mount id without a record leaves the speed on foot; a record speed of 0.5 makes it 1.5
        // times as fast.
        if (const MountRecord* m = MountDB::get(hero.mount_id)) speed *= 1.0 + m->speed;
    }
    return speed;
}

}  // namespace lomavia
