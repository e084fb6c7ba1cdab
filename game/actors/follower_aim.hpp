#pragma once
// What the hero's fighting followers (the hired ally, the raised minions)
// share: which enemy they fight and how they walk. A target stays theirs
// while it lives within LEASH of the hero; otherwise they take the hero's
// own target, else the nearest living enemy that is not passive.
#include "engine/core/node_ref.hpp"
#include "engine/render/vector2.hpp"

namespace engine {
class Node;
}

namespace lomavia {

class Hittable;
class Player;

struct FollowerAim {
    FollowerAim() = delete;

    static constexpr float LEASH = 200.0f;  // of a target from the hero
    static constexpr float SETTLED = 2.0f;  // px from the goal counts as there

    // The target as a living enemy within LEASH of the hero, else null.
    static Hittable* valid(const Player& hero, engine::Node* target);
    // The target to fight now: `current` when still valid, else the hero's
    // valid target, else the nearest living, non-passive enemy closer than
    // `search` to `self`; null for none.
    static engine::Node* pick(const Player& hero, engine::Node* current, engine::Vector2 self, float search);
    // `from` moved toward `goal` by at most speed × delta, never past it.
    static engine::Vector2 step(engine::Vector2 from, engine::Vector2 goal, double speed, double delta);
    // The hero's walking speed in px/s (the mount's bonus included).
    static double hero_speed(const Player& hero);
};

}  // namespace lomavia
