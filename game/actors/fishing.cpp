/*
 * Runs one cast from the throw until the node frees itself. start_near finds the water, fills in
 * the public fields and adds the cast under the hero; _enter_tree then rolls the random wait. From
 * there _physics_process counts timer_ down and moves stage_ from wait to bite to done, while
 * _process only advances clock_, from which _draw works out the animation. A landed fish, a late
 * press and a broken line all end in finish.
 */
#include "game/actors/fishing.hpp"

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/core/input_map.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/player.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/fishing_db.hpp"
#include "game/ui/hud.hpp"
#include "game/world/world_map.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Vector2 ROD_TIP{6.0f, -14.0f};
constexpr float LINE_GAP = 2.0f;  // the line ends this far above the bobber
constexpr Color LINE_COLOR{0.85f, 0.85f, 0.85f, 0.6f};
constexpr Color BOBBER_COLOR{0.12f, 0.1f, 0.12f};
constexpr Color BOBBER_TOP_COLOR{0.9f, 0.2f, 0.2f};
constexpr Color RIPPLE_COLOR{1.0f, 1.0f, 1.0f, 0.35f};
constexpr float BOBBER_RADIUS = 2.4f;
constexpr float BOBBER_TOP_RADIUS = 1.8f;
constexpr float BOBBER_TOP_RAISE = 0.5f;
constexpr float BOB_HEIGHT = 0.8f;
constexpr double BOB_RATE = 3.0;
constexpr float BITE_SINK = 2.0f;
constexpr float RIPPLE_FROM = 4.0f;
constexpr float RIPPLE_TO = 8.0f;
constexpr double RIPPLE_PERIOD = 2.0 / 3.0;
constexpr float SPARK_SCALE = 0.6f;
// Must equal the name the constructor passes to CanvasItem, or line_out finds no cast.
constexpr std::string_view NODE_NAME = "Fishing";
constexpr std::string_view BIG_CATCH = "dragon";

}  // namespace

bool Fishing::line_out(const Player& hero) {
    return hero.find_child(NODE_NAME, false) != nullptr;
}

bool Fishing::start_near(Player& hero, Vector2 at) {
    const Hud* hud = game().hud.get();
    const WorldMap* map = hud ? hud->world_map() : nullptr;
    if (!map) return false;
    const Vector2 spot = map->water_near(at);
    // A spot with a non-finite coordinate means no water. The hero is dismounted only after this
    // test, so a failed try leaves the mount alone.
    if (!std::isfinite(spot.x) || !std::isfinite(spot.y)) return false;
    hero.mounted = false;
    auto cast = std::make_unique<Fishing>();
    // Both fields are set before add_child, because _enter_tree places the bobber at `water` and
    // reads the hero's position through `player`.
    cast->player = engine::NodeRef<Player>(&hero);
    cast->water = spot;
    hero.add_child(std::move(cast));
    return true;
}

engine::Rng& Fishing::dice() const {
    return rng ? *rng : engine::global_rng();
}

void Fishing::_enter_tree() {
    CanvasItem::_enter_tree();
    // A cast that enters the tree again once ready keeps its timer and start position; otherwise
    // it would roll a new wait and announce itself twice.
    if (is_ready()) return;
    top_level = true;
    set_z_index(Z);
    position = water;
    timer_ = dice().randf_range(WAIT_MIN, WAIT_MAX);
    if (Player* hero = player.get()) start_position_ = hero->get_global_position();
    game().message(std::string(START_TEXT));
    game().sfx("whoosh");
}

std::string_view Fishing::broken() const {
    const Player* hero = player.get();
    if (!hero || !hero->is_alive()) return BROKEN_TEXT;
    if (hero->get_global_position().distance_to(start_position_) > MOVE_LIMIT) return BROKEN_TEXT;
    const HeroMotor* motor = hero->motor();
    if (motor && motor->in_combat()) return BROKEN_TEXT;
    return {};
}

void Fishing::_process(double delta) {
    clock_ += delta;
    queue_redraw();
}

// At the fixed rate, where the hero reads its actions: a press reaches both.
void Fishing::_physics_process(double step) {
    if (stage_ == Stage::done) return;
    // Comes first in the step: an empty answer also proves the hero still exists, which the
    // dereference of player.get() below relies on.
    if (const std::string_view why = broken(); !why.empty()) {
        finish(why);
        return;
    }
    timer_ -= step;
    if (stage_ == Stage::wait) {
        // A press during the wait does nothing, and the step that starts the bite returns before
        // input is read.
        if (timer_ > 0.0) return;
        stage_ = Stage::bite;
        timer_ = BITE_TIME;
        game().sfx("talk");
        game().popup(water - Vector2(0.0f, MARK_RISE), "!", MARK_COLOR, true);
        return;
    }
    engine::SceneTree* tree = get_tree();
    // Read before the timeout, so a press on the very step that uses up timer_ still lands the
    // fish.
    if (tree && tree->input().is_action_just_pressed("interact")) {
        land_catch(*player.get());
        return;
    }
    if (timer_ <= 0.0) finish(LATE_TEXT);
}

void Fishing::land_catch(Player& hero) {
    const std::string_view id = FishingDB::roll_fish(dice());
    ++hero.materials.fish[std::string(id)];
    const FishRecord* fish = FishingDB::fish(id);
    const bool big = id == BIG_CATCH;
    // An id without a record still gets its popup, in white and under the raw id.
    const Color color =
        fish ? Color(fish->color.r, fish->color.g, fish->color.b, fish->color.a) : Color::white();
    game().popup(hero.get_global_position() - Vector2(0.0f, CATCH_RISE),
                 "+1 " + std::string(fish ? fish->name : id), color, big);
    game().sfx(big ? "powerup" : "item");
    SpriteFX::spawn(water, "spark", SPARK_SCALE, 0.0f, SPARK_TINT);
    hero.progress.stats.fish = hero.progress.stats.fish.value_or(0) + 1;
    finish({});
}

void Fishing::finish(std::string_view message) {
    if (stage_ == Stage::done) return;
    // queue_free only schedules the removal, so the done stage keeps a further step from acting on
    // the cast before it goes.
    stage_ = Stage::done;
    if (!message.empty()) game().message(std::string(message));
    queue_free();
}

void Fishing::_draw(engine::Canvas& canvas) {
    float bob = 0.0f;
    if (stage_ == Stage::wait)
        bob = BOB_HEIGHT * static_cast<float>(std::sin(BOB_RATE * clock_));
    else if (stage_ == Stage::bite)
        bob = BITE_SINK;
    const Vector2 bobber{0.0f, bob};
    if (const Player* hero = player.get()) {
        // Drawing is relative to the bobber's place in the world. With the hero at (100, 50) and
        // water at (120, 60), the tip is (-14, -24).
        const Vector2 tip = hero->get_global_position() + ROD_TIP - water;
        canvas.draw_line(tip, bobber - Vector2(0.0f, LINE_GAP), LINE_COLOR, 1.0f);
    }
    // The ring grows from 4 to 8 px and starts over: at clock_ 1.0 the remainder is 1/3 s, phase
    // 0.5, radius 6.
    const double phase = std::fmod(clock_, RIPPLE_PERIOD) / RIPPLE_PERIOD;
    const float ripple = RIPPLE_FROM + (RIPPLE_TO - RIPPLE_FROM) * static_cast<float>(phase);
    canvas.draw_circle_outline({}, ripple, 24, RIPPLE_COLOR, 1.0f);
    canvas.draw_circle(bobber, BOBBER_RADIUS, BOBBER_COLOR);
    canvas.draw_circle(bobber - Vector2(0.0f, BOBBER_TOP_RAISE), BOBBER_TOP_RADIUS, BOBBER_TOP_COLOR);
}

}  // namespace lomavia
