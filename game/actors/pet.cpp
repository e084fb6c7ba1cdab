/*
 * Drives the hero's pet one frame at a time: it finds the hero's target, works out where to stand,
 * bites, moves, brings the evolution stage up to date, and then may cast its skill. Bites and
 * attack skills pass the hero to Combat as the one who hits, while shield and heal act on the hero
 * directly. Level is looked up by pet id in the hero's companions, and stage, power and multiplier
 * are derived from it. The look comes from a sprite figure if a sheet exists, otherwise from
 * PetPainter.
 */
#include "game/actors/pet.hpp"

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "engine/core/text_format.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/hero_defence.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/pet_painter.hpp"
#include "game/actors/player.hpp"
#include "game/art/actor_sheets.hpp"
#include "game/combat/chan_long.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/companion_db.hpp"
#include "game/systems/companion_state.hpp"

namespace lomavia {

namespace {
constexpr float GOAL_BEHIND = 16.0f;
constexpr float GOAL_BELOW = 5.0f;
constexpr double APPROACH_RATE = 5.0;  // fraction of the way per second
constexpr float SETTLED = 1.0f;
constexpr float TURN_MIN = 0.5f;
constexpr float WALK_MIN = 2.0f;
constexpr double SWING_AT = 0.95;
constexpr float MAX_FLOAT = -7.0f;
constexpr engine::Color SKILL_TEXT{0.9f, 1.0f, 0.8f};
constexpr engine::Color RISE_TEXT{1.0f, 0.85f, 0.4f};
constexpr engine::Color RISE_RING{1.0f, 0.9f, 0.5f};
constexpr engine::Color WARM_TINT{1.15f, 1.1f, 0.95f};
constexpr engine::Color SHIELD_TINT{0.6f, 1.0f, 0.7f};
constexpr engine::Color HEAL_TINT{0.8f, 1.0f, 0.8f};
constexpr int WARM_FROM_STAGE = 2;
constexpr float BLAST_KNOCKBACK = 60.0f;
constexpr float DRAGON_KNOCKBACK = 90.0f;
constexpr float STRIKE_KNOCKBACK = 80.0f;
constexpr float DRAGON_COIL = 60.0f;
constexpr float DRAGON_HEAD_REACH = 22.0f;
constexpr double DRAGON_TIME = 1.4;

engine::Color color_of(const Rgba& c) {
    return {c.r, c.g, c.b, c.a};
}

// Clamped to 0 to 3, so the -1 that stage_ holds before its first update reads the first row
// instead of indexing outside the table.
const PetStage& stage_row(int stage) {
    return CompanionDB::PET_STAGES[static_cast<size_t>(std::clamp(stage, 0, 3))];
}
}  // namespace

int Pet::level() const {
    const Player* hero = owner_player.get();
    if (!hero || !hero->companions) return 1;
    auto it = hero->companions->pets.find(pet_id);
    return it == hero->companions->pets.end() ? 1 : it->second.level;
}

// Scales the shield and heal amounts only; bites and attack skills take their strength from
// power().
double Pet::stage_mult() const {
    return stage_row(CompanionDB::pet_stage(level())).mult;
}

double Pet::power() const {
    return CompanionDB::pet_power(level(), pet_id);
}

void Pet::_enter_tree() {
    CanvasItem::_enter_tree();
    // Also when carried into another map: it arrives beside the hero.
    if (Player* hero = owner_player.get()) position = hero->get_global_position() + HOME_OFFSET;
    // The rest is set up once. On a later entry the figure child is still there, and without this
    // return a second one would be added.
    if (is_ready()) return;
    top_level = true;
    set_z_index(Z);
    data = CompanionDB::pet(pet_id);
    const std::string sheet = "pet_" + pet_id;
    // Without a sheet figure_ stays empty, which is the sign for _draw to paint the body itself.
    if (!ActorSheets::has(sheet)) return;
    auto look = std::make_unique<ChibiVisual>("PetFigure");
    look->use_sheet(ActorSheets::frames(sheet));
    figure_ = engine::NodeRef<ChibiVisual>(add_child(std::move(look)));
}

// ---- every frame ------------------------------------------------------------------------

void Pet::_process(double delta) {
    clock_ += delta;
    // Falls from 1 to 0 in a quarter of a second.
    lunge_ = std::max(0.0, lunge_ - LUNGE_FALL * delta);
    Player* hero = owner_player.get();
    if (!hero) return;
    Hittable* target = engaged_target(*hero);
    const engine::Vector2 to = goal(*hero, target);
    if (target) bite(*hero, *target, delta);
    move_to(to, delta);
    // Checked after the move, so a pet left too far behind is put beside the hero instead of
    // running the whole way.
    if (position.distance_to(hero->get_global_position()) > LEASH)
        position = hero->get_global_position() + HOME_OFFSET;
    // Comes before the cast, because cast_dragon sizes the serpent by stage_.
    update_stage();
    // Asked again because the bite may have killed the target, or the move may have taken the pet
    // out of range. The skill wait counts down only while a target is engaged, so following the
    // hero does not shorten it.
    if (Hittable* still = engaged_target(*hero)) {
        skill_wait_ -= delta;
        if (skill_wait_ <= 0.0) {
            skill_wait_ = CompanionDB::PET_SKILL_COOLDOWN;
            cast(*hero, *still);
        }
    }
    steer_figure(to);
    queue_redraw();
}

// The target must be a living Hittable within 120 px of the pet, not of the hero. The cast gives
// null for an empty target or a node that is not Hittable.
Hittable* Pet::engaged_target(Player& hero) const {
    auto* target = dynamic_cast<Hittable*>(hero.target.get());
    if (!target || !target->is_alive()) return nullptr;
    return target->hit_position().distance_to(position) <= ATTACK_RANGE ? target : nullptr;
}

// With a target the pet stays on the side it comes from: for a target at (100, 0) and a pet at
// (60, 0) the goal is (86, 0). That gap of 14 px is within the bite reach of 22. A pet exactly on
// its target has no direction to keep, so it goes left.
engine::Vector2 Pet::goal(const Player& hero, Hittable* target) const {
    if (target) {
        const engine::Vector2 at = target->hit_position();
        engine::Vector2 away = position - at;
        away = away.length() > 0.0f ? away / away.length() : engine::Vector2(-1.0f, 0.0f);
        return at + away * TARGET_GAP;
    }
    const HeroMotor* motor = hero.motor();
    const bool faces_left = motor && ChibiVisual::direction_name(motor->facing) == "left";
    // Behind means opposite to the facing: 16 px to the right of a hero who faces left, else 16 px
    // to the left.
    return hero.get_global_position() + engine::Vector2(faces_left ? GOAL_BEHIND : -GOAL_BEHIND, GOAL_BELOW);
}

void Pet::bite(Player& hero, Hittable& target, double delta) {
    // The wait goes on below zero while the target is out of reach, so the pet bites as soon as it
    // arrives.
    bite_wait_ -= delta;
    if (bite_wait_ > 0.0 || position.distance_to(target.hit_position()) > BITE_REACH) return;
    bite_wait_ = ATTACK_INTERVAL;
    lunge_ = 1.0;
    const Element element = data ? data->element : Element::none;
    Combat::hit_enemy(&hero, &target, power(), BITE_KNOCKBACK, position,
                      {.dmg = DamageType::physical, .element = element});
}

void Pet::move_to(engine::Vector2 to, double delta) {
    const engine::Vector2 way = to - position;
    if (way.length() <= SETTLED) return;
    // Covers half the remaining way for a delta of 0.1 s. From 0.2 s on the cap of 1 lands it on
    // the goal, where a larger factor would overshoot.
    const engine::Vector2 step = way * static_cast<float>(std::min(1.0, APPROACH_RATE * delta));
    position = position + step;
    // Compares this frame's step, not the whole way: at 1/60 s the goal must be more than 6 px off
    // to the side before the pet turns, so small drifts do not flip it.
    if (std::abs(step.x) > TURN_MIN) facing_ = step.x > 0.0f ? 1.0f : -1.0f;
}

void Pet::steer_figure(engine::Vector2 to) {
    ChibiVisual* look = figure_.get();
    if (!look) return;
    const engine::Vector2 way = to - position;
    look->moving = way.length() > WALK_MIN;
    if (way.length() > TURN_MIN) look->facing = way / way.length();
    // A bite or strike sets the lunge to 1 earlier in the same frame. At 60 frames a second the
    // next value is about 0.93, so the swing is asked for once.
    if (lunge_ > SWING_AT) look->swing();
    // In the final form the figure hovers between 9 and 5 px above its origin; other stages stand
    // on it.
    look->position.y =
        stage_row(stage_).max ? MAX_FLOAT + 2.0f * static_cast<float>(std::sin(2.5 * clock_)) : 0.0f;
}

// ---- evolution ------------------------------------------------------------------------------

void Pet::update_stage() {
    const int now = CompanionDB::pet_stage(level());
    if (now == stage_) return;
    // The first update starts from -1 and is silent, so a pet that is already grown is not
    // announced when it appears. A drop in stage changes the looks without a message.
    const bool rise = stage_ >= 0 && now > stage_;
    stage_ = now;
    const float s = static_cast<float>(stage_row(now).scale);
    scale = {s, s};
    modulate = now >= WARM_FROM_STAGE ? WARM_TINT : engine::Color::white();
    if (rise) announce_rise(now);
}

void Pet::announce_rise(int stage) const {
    const bool top = stage_row(stage).max;
    game().popup(position - engine::Vector2(0.0f, 24.0f), top ? "CHÂN HÌNH!" : "TIẾN HÓA!", RISE_TEXT, true);
    game().sfx(top ? "success" : "powerup");
    SpriteFX::spawn(position - engine::Vector2(0.0f, 6.0f), "circle", top ? 2.2f : 1.5f, 0.0f, RISE_RING);
    const std::string stage_name(CompanionDB::pet_name(pet_id, level()));
    if (!top) {
        game().message(engine::format("Thú sủng tiến hóa: %s!", {stage_name}));
        return;
    }
    game().reward(
        engine::format("Thú sủng đạt Chân Hình: %s — cộng thêm rất nhiều chỉ số cho chủ nhân!", {stage_name}),
        color_of(CompanionDB::grade_color(CompanionDB::pet_grade(pet_id))));
    game().shake(4.0);
    if (data && data->shape == "chanlong") ChanLong::spawn(position, 50.0f, 6.0f, color_of(data->color), 2.0);
}

// ---- skills ------------------------------------------------------------------------------------

void Pet::cast(Player& hero, Hittable& target) {
    const PetSkill* skill = CompanionDB::pet_skill(pet_id);
    if (!skill) return;
    game().popup(position - engine::Vector2(0.0f, 20.0f), std::string(skill->name), SKILL_TEXT);
    // Used by shield and heal alone: 1000 max HP, a value of 0.1 and a stage multiplier of 1.5
    // would give 150.
    const double amount = hero.max_hp() * skill->value * stage_mult();
    switch (skill->kind) {
        case PetSkillKind::blast:
            cast_blast(hero, target, *skill);
            break;
        case PetSkillKind::dragon:
            cast_dragon(hero, target);
            break;
        case PetSkillKind::strike:
            cast_strike(hero, target, *skill);
            break;
        case PetSkillKind::shield:
            hero.defence().raise_shield(amount);  // holds for at least 5 s
            SpriteFX::spawn(hero.get_global_position() - engine::Vector2(0.0f, 8.0f), "circle", 1.0f, 0.0f,
                            SHIELD_TINT);
            break;
        case PetSkillKind::heal:
            hero.heal(amount);
            SpriteFX::spawn(hero.get_global_position() - engine::Vector2(0.0f, 10.0f), "spirit", 1.0f, 0.0f,
                            HEAL_TINT);
            break;
    }
}

void Pet::cast_blast(Player& hero, Hittable& target, const PetSkill& skill) const {
    const engine::Vector2 at = target.hit_position();
    // The effect grows with the area hit: a radius of 48 is drawn at scale 3.
    SpriteFX::spawn(at - engine::Vector2(0.0f, 6.0f), skill.sheet, static_cast<float>(skill.radius / 16.0));
    const Element element = data ? data->element : Element::none;
    const double strength = power() * skill.power;
    for (Hittable* enemy : Combat::enemies_in_radius(get_tree(), at, static_cast<float>(skill.radius)))
        Combat::hit_enemy(&hero, enemy, strength, BLAST_KNOCKBACK, at,
                          {.dmg = DamageType::magic, .element = element});
}

// The serpent outlives neither the hero nor the enemies it has struck: it
// keeps the hero by reference and remembers the struck only by address.
void Pet::cast_dragon(Player& hero, Hittable& target) const {
    const PetSkill* skill = CompanionDB::pet_skill(pet_id);
    const double strength = power() * (skill ? skill->power : 0.0);
    const Element element = data ? data->element : Element::none;
    const engine::Color body = data ? color_of(data->color) : engine::Color::white();
    // Shared through a pointer, so copies of the callback use one set and the lambda can insert
    // into it without being mutable.
    auto struck = std::make_shared<std::set<const void*>>();
    engine::NodeRef<Player> owner(&hero);
    engine::SceneTree* tree = get_tree();
    // Strength, element and colour are fixed at the cast, while the owner is looked up at each
    // call, since the hero may be gone by then.
    ChanLong::spawn(target.hit_position(), DRAGON_COIL, static_cast<float>(4 + 2 * stage_), body, DRAGON_TIME,
                    [owner, struck, strength, element, tree](engine::Vector2 head) {
                        Player* p = owner.get();
                        if (!p) return;
                        for (Hittable* enemy : Combat::enemies_in_radius(tree, head, DRAGON_HEAD_REACH)) {
                            // insert reports false for an enemy already in the set, so one serpent
                            // strikes each address once however often its head passes.
                            if (!struck->insert(enemy).second) continue;
                            Combat::hit_enemy(p, enemy, strength, DRAGON_KNOCKBACK, head,
                                              {.dmg = DamageType::magic, .element = element});
                        }
                    });
}

void Pet::cast_strike(Player& hero, Hittable& target, const PetSkill& skill) {
    lunge_ = 1.0;
    const engine::Vector2 at = target.hit_position();
    // Jumps to 8 px left of the target before the hit, which takes the new position as its source.
    // This skips the gradual approach of move_to.
    position = at - engine::Vector2(8.0f, 0.0f);
    SpriteFX::spawn(at - engine::Vector2(0.0f, 6.0f), "claw");
    Combat::hit_enemy(&hero, &target, power() * skill.power, STRIKE_KNOCKBACK, position,
                      {.dmg = DamageType::physical, .stun = skill.stun});
}

// ---- figure ------------------------------------------------------------------------------------

void Pet::_draw(engine::Canvas& canvas) {
    // Drawing can come before the first stage update, when stage_ is still -1.
    const int at = std::max(0, stage_);
    const PetLook look{.shape = data ? data->shape : std::string_view("fox"),
                       .color = data ? color_of(data->color) : engine::Color::white(),
                       .grade_color = color_of(CompanionDB::grade_color(CompanionDB::pet_grade(pet_id))),
                       .stage = at,
                       .max = stage_row(at).max,
                       .facing = facing_,
                       .lunge = static_cast<float>(lunge_),
                       .time = static_cast<float>(clock_)};
    // The aura belongs to the final form and is painted for sprite pets too, so it has to come
    // before the return below.
    if (look.max) PetPainter::draw_aura(canvas, look);
    if (figure_.get()) return;
    PetPainter::draw(canvas, look);
}

}  // namespace lomavia
