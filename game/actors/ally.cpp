/*
 * Runs a hired follower frame by frame: it counts down the contract, chases and strikes an enemy
 * or returns to the hero's side, and poses the figure to match. _process() checks the hero and the
 * contract first, then lets FollowerAim choose a target, which is held between frames and checked
 * again before use. One goal point per frame decides between walking and standing. Blows go
 * through Combat::hit_enemy() with the hero as the striker, while data() supplies range, power and
 * looks.
 */
#include "game/actors/ally.hpp"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/text_format.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/follower_aim.hpp"
#include "game/actors/player.hpp"
#include "game/art/rgba_color.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/item_db.hpp"

namespace lomavia {

namespace {
using engine::Color;
using engine::Vector2;

constexpr float STAND_IN = 0.8f;  // of the range, where it stops short of its target
constexpr int GEAR_RARITY_MIN = 1;
constexpr int GEAR_RARITY_MAX = 7;
constexpr std::array<std::string_view, 6> GEAR_SLOTS = {"head",   "chest", "shoulders",
                                                        "gloves", "boots", "weapon"};

}  // namespace

// strike() matches these ids as text and data() falls back to the first row, so keep the warrior
// first and change an id in both places.
const std::array<AllyClass, 4> Ally::CLASSES = {{
    {.id = "warrior",
     .name = "Kiếm Khách",
     .weapon = "sword",
     .range = 18.0f,
     .power = 0.55,
     .body = {0.78f, 0.24f, 0.22f},
     .hair = {0.25f, 0.15f, 0.1f},
     .hat = "helmet"},
    {.id = "archer",
     .name = "Xạ Thủ",
     .weapon = "bow",
     .range = 110.0f,
     .power = 0.45,
     .body = {0.24f, 0.62f, 0.32f},
     .hair = {0.85f, 0.72f, 0.35f},
     .hat = "hood"},
    {.id = "mage",
     .name = "Pháp Sư",
     .weapon = "staff",
     .range = 100.0f,
     .power = 0.6,
     .body = {0.32f, 0.36f, 0.82f},
     .hair = {0.9f, 0.9f, 0.95f},
     .hat = "wizard"},
    {.id = "tank",
     .name = "Hộ Vệ",
     .weapon = "mace",
     .range = 18.0f,
     .power = 0.4,
     .body = {0.55f, 0.58f, 0.65f},
     .hair = {0.2f, 0.2f, 0.22f},
     .hat = "knight"},
}};

int64_t Ally::hire_price(int level) {
    return HIRE_PRICE_BASE + HIRE_PRICE_PER_LEVEL * level;
}

const AllyClass* Ally::find_class(std::string_view id) {
    for (const AllyClass& c : CLASSES)
        if (c.id == id) return &c;
    return nullptr;
}

// Whole-number division, then the clamp: level 35 gives 3, level 9 gives 0 and so 1, level 80
// gives 8 and so 7.
int Ally::gear_rarity(int hero_level) {
    return std::clamp(hero_level / 10, GEAR_RARITY_MIN, GEAR_RARITY_MAX);
}

const AllyClass& Ally::data() const {
    const AllyClass* c = find_class(class_id);
    return c ? *c : CLASSES[0];
}

std::string Ally::plate_text() const {
    // Floored at 0 so that the plate shows no negative time; 125.9 s becomes 125 and reads 2:05.
    const auto seconds = static_cast<int64_t>(std::max(0.0, std::floor(time_left)));
    return engine::format("%s (đồng đội) %d:%02d", {std::string(data().name), seconds / 60, seconds % 60});
}

void Ally::_enter_tree() {
    CanvasItem::_enter_tree();
    // Also when carried into another map: it arrives beside the hero.
    Player* hero = owner_player.get();
    if (hero) {
        position = hero->get_global_position() + HOME_OFFSET;
        SpriteFX::spawn(position - Vector2(0.0f, 8.0f), "smoke", 0.8f);
    }
    // What follows builds the figure and joins the group, which must not be repeated on a map
    // change.
    if (is_ready()) return;
    top_level = true;
    add_to_group("nameplate");
    auto look = std::make_unique<ChibiVisual>("AllyFigure");
    figure_ = engine::NodeRef<ChibiVisual>(add_child(std::move(look)));
    if (hero) dress(*hero);
}

void Ally::dress(const Player& hero) {
    ChibiVisual* look = figure_.get();
    const AllyClass& c = data();
    look->body_color = c.body;
    look->hair_color = c.hair;
    look->weapon = std::string(c.weapon);
    look->hat = std::string(c.hat);
    // dress() runs on the first entry alone, so the gear keeps the colour of the hero's level at
    // that time.
    const Color gear = to_color(ItemDB::rarity_record(gear_rarity(hero.level)).color);
    for (std::string_view slot : GEAR_SLOTS) look->gear[std::string(slot)] = gear;
}

void Ally::_process(double delta) {
    // leave() only queues the node, so a further call here must not give the farewell twice.
    if (is_queued_for_deletion()) return;
    Player* hero = owner_player.get();
    if (!hero) {
        queue_free();
        return;
    }
    time_left -= delta;
    if (time_left <= 0.0) {
        leave();
        return;
    }
    const AllyClass& c = data();
    target_ = FollowerAim::pick(*hero, target_.get(), position, SEARCH);
    const Vector2 beside = hero->get_global_position() + HOME_OFFSET;
    Vector2 goal = beside;
    ChibiVisual* look = figure_.get();
    Hittable* enemy = FollowerAim::valid(*hero, target_.get());
    if (enemy) {
        const Vector2 at = enemy->hit_position();
        const Vector2 way = (at - position).normalized();
        // Out of range it heads for a point inside the range, not on its edge; in range it stays
        // put. An archer (range 110) 150 px away aims for 88 px from the enemy.
        goal = position.distance_to(at) > c.range ? at - way * (STAND_IN * c.range) : position;
        if (look && way != Vector2()) look->facing = way;
        // Runs down during the approach too, so a long walk ends in an immediate strike, but it
        // stands still without an enemy.
        cooldown_ -= delta;
        if (cooldown_ <= 0.0 && position.distance_to(at) <= c.range + RANGE_SLACK) {
            cooldown_ = ATTACK_INTERVAL;
            strike(*hero, *enemy);
        }
    }
    const bool moving = position.distance_to(goal) > FollowerAim::SETTLED;
    if (moving) {
        if (look && !enemy) look->facing = (goal - position).normalized();
        position = FollowerAim::step(position, goal, FollowerAim::hero_speed(*hero) * SPEED_FACTOR, delta);
    }
    if (look) look->moving = moving;
    // Measured after the step, so it jumps back to the hero's side even in the middle of a fight.
    if (position.distance_to(hero->get_global_position()) > LEASH) position = beside;
}

// The hero's ally() reads a queued ally as gone.
void Ally::leave() {
    game().message(engine::format("Đồng đội %s đã hết hợp đồng và rời đi.", {std::string(data().name)}));
    SpriteFX::spawn(position, "smoke");
    queue_free();
}

void Ally::strike(Player& hero, Hittable& enemy) {
    if (ChibiVisual* look = figure_.get()) look->swing();
    const Vector2 at = enemy.hit_position();
    HitExtra extra{.dmg = DamageType::physical};
    // The mage replaces the physical hit with fire magic; warrior and tank share the last branch.
    if (class_id == "mage") {
        extra = {.dmg = DamageType::magic, .element = Element::fire};
        SpriteFX::spawn(at - Vector2(0.0f, 6.0f), "explosion", 0.7f);
    } else if (class_id == "archer") {
        SpriteFX::spawn(at, "spark", 0.5f);
    } else {
        SpriteFX::spawn(at, "cut", 0.8f, (at - position).angle());
    }
    Combat::hit_enemy(&hero, &enemy, data().power, KNOCKBACK, position, extra);
}

}  // namespace lomavia
