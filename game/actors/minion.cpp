/*
 * Raises minions that follow the hero, fight beside it and crumble when their time or the hero's
 * life ends. The "minions" group is the shared register: raise counts it against MAX_ALIVE,
 * _enter_tree joins it and crumble leaves it. In each frame a minion checks whether it should
 * still exist, picks a target, strikes if it can, and then moves towards the enemy or its place
 * around the hero.
 */
#include "game/actors/minion.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/rng.hpp"
#include "engine/core/scene_tree.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/follower_aim.hpp"
#include "game/actors/player.hpp"
#include "game/art/actor_sheets.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/fx_layer.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/pixel_vfx.hpp"
#include "game/combat/sprite_fx.hpp"

namespace lomavia {

namespace {
using engine::Color;
using engine::Vector2;

constexpr double TAU = 2.0 * std::numbers::pi;
constexpr double RAISE_JITTER = 0.5;  // rad
// Below REACH, so a minion standing at its goal is close enough to strike.
constexpr float STAND_OFF = 0.7f * Minion::REACH;
constexpr float STRIKE_SLACK = 6.0f;
constexpr Color BONE{0.85f, 0.95f, 0.8f};
constexpr Color GREEN_TINT{0.75f, 1.0f, 0.75f};
constexpr Color CURSE_TINT{0.6f, 1.0f, 0.6f};
constexpr Color SMOKE_TINT{0.7f, 0.9f, 0.7f};
}  // namespace

int Minion::raise(Player& player, int count, double minion_power, double duration) {
    const Vector2 here = player.get_global_position();
    engine::Rng& rng = engine::global_rng();
    for (int i = 0; i < count; ++i) {
        // Counted again for each new minion, so those raised earlier in this loop count too. At
        // the limit the first in the group gives way.
        const std::vector<Minion*> standing = alive(player.get_tree());
        if (standing.size() >= static_cast<size_t>(MAX_ALIVE)) standing.front()->crumble();
        auto minion = std::make_unique<Minion>();
        minion->owner_player = engine::NodeRef<Player>(&player);
        minion->power = minion_power;
        minion->life = duration;
        minion->slot = static_cast<int>(standing.size());
        // Spreads the minions around the hero with a random turn of up to 0.5 rad: four of them
        // start 90 degrees apart before the jitter.
        const double angle = TAU * i / std::max(1, count) + rng.randf_range(0.0, RAISE_JITTER);
        FxLayer::place(std::move(minion), here + Vector2::from_angle(static_cast<float>(angle)) * RAISE_AT);
    }
    return count;
}

std::vector<Minion*> Minion::alive(engine::SceneTree* tree) {
    std::vector<Minion*> out;
    if (!tree) return out;
    for (engine::Node* node : tree->get_nodes_in_group("minions"))
        if (auto* m = dynamic_cast<Minion*>(node); m && !m->is_queued_for_deletion()) out.push_back(m);
    return out;
}

void Minion::crumble() {
    if (is_queued_for_deletion()) return;
    // Leaves the group at once, because queue_free only marks the node and it would otherwise stay
    // listed until it is freed.
    remove_from_group("minions");
    SpriteFX::spawn(get_global_position() - Vector2(0.0f, 6.0f), "smoke", 0.7f, 0.0f, SMOKE_TINT);
    queue_free();
}

Vector2 Minion::home() const {
    const Player* hero = owner_player.get();
    const Vector2 centre = hero ? hero->get_global_position() : position;
    // Each slot has a fixed share of the full turn, so minions with different slots below
    // MAX_ALIVE do not gather on one spot.
    const double angle = TAU * slot / MAX_ALIVE;
    return centre + Vector2::from_angle(static_cast<float>(angle)) * RING;
}

void Minion::_enter_tree() {
    CanvasItem::_enter_tree();
    // Entering the tree a second time must not add another figure.
    if (is_ready()) return;
    add_to_group("minions");
    auto look = std::make_unique<ChibiVisual>("MinionFigure");
    // The slime shape is the fallback look, used when there is no skull sheet.
    look->shape = "slime";
    look->body_color = BONE;
    if (ActorSheets::has("skull")) look->use_sheet(ActorSheets::frames("skull"));
    look->tint = GREEN_TINT;
    figure_ = engine::NodeRef<ChibiVisual>(add_child(std::move(look)));
    PixelVFX::spawn(get_global_position(), "shadow/curse", 0.5f, CURSE_TINT, true);
}

void Minion::_process(double delta) {
    if (is_queued_for_deletion()) return;
    Player* hero = owner_player.get();
    if (!hero || !hero->is_alive()) {
        crumble();
        return;
    }
    life -= delta;
    if (life <= 0.0) {
        crumble();
        return;
    }
    // The present target is handed back in, so the choice can take it into account.
    target_ = FollowerAim::pick(*hero, target_.get(), position, SEARCH);
    Vector2 goal = home();
    if (Hittable* enemy = FollowerAim::valid(*hero, target_.get())) {
        const Vector2 at = enemy->hit_position();
        const Vector2 way = (at - position).normalized();
        // The goal lies on the line to the enemy, STAND_OFF short of it. With a REACH of 20 that
        // is 14 away, and a minion only 5 away would back off.
        goal = at - way * STAND_OFF;
        // Standing exactly on the enemy gives no direction, so the old facing stays.
        if (ChibiVisual* look = figure_.get(); look && way != Vector2()) look->facing = way;
        strike(*hero, delta);
    }
    // Differences up to SETTLED are ignored, which keeps a minion from twitching around its goal.
    const bool moving = position.distance_to(goal) > FollowerAim::SETTLED;
    if (moving)
        position = FollowerAim::step(position, goal, FollowerAim::hero_speed(*hero) * SPEED_FACTOR, delta);
    if (ChibiVisual* look = figure_.get()) look->moving = moving;
    // Checked after the move and in a fight as well: a minion too far from the hero jumps straight
    // to its place.
    if (position.distance_to(hero->get_global_position()) > LEASH) position = home();
}

void Minion::strike(Player& hero, double delta) {
    Hittable* enemy = FollowerAim::valid(hero, target_.get());
    // Runs down even out of reach, so a minion that spent its approach waiting can strike as soon
    // as it arrives.
    cooldown_ -= delta;
    if (!enemy || cooldown_ > 0.0 || position.distance_to(enemy->hit_position()) > REACH + STRIKE_SLACK)
        return;
    cooldown_ = ATTACK_INTERVAL;
    if (ChibiVisual* look = figure_.get()) look->swing();
    // The hero is passed as the attacker, but the push comes from the minion's own position.
    Combat::hit_enemy(&hero, enemy, power, KNOCKBACK, position,
                      {.dmg = DamageType::magic, .element = Element::dark, .proc = true});
}

}  // namespace lomavia
