/*
 * Runs a townsperson from fixed physics steps: timers count down, a hero close by takes precedence
 * over strolling, the body moves, and the marker child receives the current glyph and clock.
 * Entering the scene turns the id into a table row, on which the colours, barks, strolling and
 * marker depend. Barks and the service menu go out through the HUD, while the marker reads the
 * hero's quest log afresh.
 */
#include "game/actors/npc.hpp"

#include <concepts>

#include "engine/core/rng.hpp"
#include "engine/core/scene_tree.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/npc_marker.hpp"
#include "game/actors/player.hpp"
#include "game/art/actor_sheets.hpp"
#include "game/art/rgba_color.hpp"
#include "game/core/game.hpp"
#include "game/data/quest_db.hpp"
#include "game/systems/quest_log.hpp"
#include "game/ui/hud.hpp"

namespace lomavia {

namespace {

// The HUD's speech bubbles and service menus are reached only where the HUD
// offers them; without them a bark or a talk shows nothing.
template <class H>
concept HasBubbles = requires(H& hud, Npc* npc, const std::string& text) {
    hud.bark(npc, text);
};
template <class H>
concept HasNpcMenus = requires(H& hud, Npc* npc) {
    hud.open_npc(npc);
};

// A template because if constexpr drops a branch only when a template is instantiated; in a plain
// function the call to an absent hud.bark would still have to compile.
template <class H>
void show_bubble(H& hud, [[maybe_unused]] Npc* npc, [[maybe_unused]] const std::string& text) {
    if constexpr (HasBubbles<H>) hud.bark(npc, text);
}

template <class H>
void open_menu(H& hud, [[maybe_unused]] Npc* npc) {
    if constexpr (HasNpcMenus<H>) hud.open_npc(npc);
}

// A stroll step that covers less than this share of its way met a wall.
constexpr float BLOCKED_SHARE = 0.25f;

}  // namespace

Npc::Npc(std::string name) : CharacterBody(std::move(name)), data(NpcDB::get_data(NpcDB::FALLBACK_ID)) {}

Npc::~Npc() = default;

// Stores only id and position. _ready looks up the row and takes the position as home, so both
// must be set before the node enters the scene.
std::unique_ptr<Npc> Npc::create(std::string_view id, engine::Vector2 at) {
    auto npc = std::make_unique<Npc>();
    npc->npc_id = std::string(id);
    npc->position = at;
    return npc;
}

void Npc::_ready() {
    data = NpcDB::get_data(npc_id);
    add_to_group("npcs");
    add_to_group("nameplate");
    set_collision_layer(0);
    set_collision_mask(MASK);
    set_shape(engine::CollisionShape::circle(BODY_RADIUS));
    // Needs the row read above, and adds the marker that refresh_marker fills below.
    build_look();
    home_ = position;
    wander_point_ = position;
    engine::Rng& rng = engine::global_rng();
    bark_timer_ = rng.randf_range(FIRST_BARK_MIN, FIRST_BARK_MAX);
    wait_ = rng.randf_range(FIRST_WAIT_MIN, FIRST_WAIT_MAX);
    refresh_marker();
}

void Npc::build_look() {
    auto look = std::make_unique<ChibiVisual>();
    look->body_color = to_color(data.body);
    look->hair_color = to_color(data.hair);
    look->hat = std::string(data.hat);
    if (ActorSheets::has(npc_id)) look->use_sheet(ActorSheets::frames(npc_id));
    figure_ = add_child(std::move(look));
    marker_ = add_child(std::make_unique<NpcMarker>());
}

void Npc::_physics_process(double step) {
    clock_ += step;
    bark_timer_ -= step;
    if (bark_timer_ <= 0.0) {
        // Restarted before the attempt, so a bark that finds no hero in range still costs a full
        // wait.
        bark_timer_ = engine::global_rng().randf_range(BARK_MIN, BARK_MAX);
        bark();
    }

    const Player* hero = game().player.get();
    const engine::Vector2 here = get_global_position();
    bool strolling = false;
    if (hero && hero->get_global_position().distance_to(here) <= FACE_RANGE) {
        // stroll is not called here, so its pause stands still and the wander point is kept for
        // when the hero leaves.
        velocity = {};
        face(hero->get_global_position() - here);
    } else if (data.wander) {
        velocity = stroll(step);
        strolling = velocity.length() > 0.0f;
    } else {
        velocity = {};
    }

    const engine::Vector2 before = position;
    move_and_slide();
    // Walking into a wall forever helps nobody: the point counts as reached.
    const float wanted = WALK_SPEED * static_cast<float>(engine::SceneTree::physics_step);
    // With a step of 1/60 s the full way is about 0.37 px, so less than 0.09 px counts as blocked.
    // On the step that picks a new point stroll returns zero; without the strolling flag this line
    // would wipe that point at once.
    if (strolling && position.distance_to(before) < BLOCKED_SHARE * wanted) wander_point_ = position;
    if (ChibiVisual* look = figure()) look->moving = velocity.length() > MOVING_SPEED;
    refresh_marker();
}

// The pause runs from the choice of a point, walk included: 28 px at 22 px/s uses up about 1.3 s
// of it. Offsets fill a square, so a corner point lies about 51 px from home.
engine::Vector2 Npc::stroll(double step) {
    wait_ -= step;
    const engine::Vector2 way = wander_point_ - position;
    if (way.length() > ARRIVED) {
        const engine::Vector2 direction = way.normalized();
        face(direction);
        return direction * WALK_SPEED;
    }
    if (wait_ <= 0.0) {
        engine::Rng& rng = engine::global_rng();
        const auto dx = static_cast<float>(rng.randf_range(-1.0, 1.0));
        const auto dy = static_cast<float>(rng.randf_range(-1.0, 1.0));
        wander_point_ = home_ + engine::Vector2{dx, dy} * WANDER_RADIUS;
        wait_ = rng.randf_range(WAIT_MIN, WAIT_MAX);
    }
    return {};
}

void Npc::face(engine::Vector2 direction) {
    ChibiVisual* look = figure();
    if (look && direction.length() > 0.0f) look->facing = direction.normalized();
}

void Npc::refresh_marker() {
    NpcMarker* m = marker_.get();
    if (!m) return;
    m->glyph = marker();
    m->clock = clock_;
    m->queue_redraw();
}

std::string Npc::bark() {
    Game& g = game();
    const Player* hero = g.player.get();
    Hud* hud = g.hud.get();
    if (!hero || !hud) return {};
    if (hero->get_global_position().distance_to(get_global_position()) > BARK_RANGE) return {};
    const std::string line(NpcDB::choose_bark(data.role, g.hour(), engine::global_rng()));
    if (line.empty()) return {};
    show_bubble(*hud, this, line);
    barked.emit(line);
    return line;
}

void Npc::interact() {
    if (Hud* hud = game().hud.get()) open_menu(*hud, this);
}

// Shops show their sign whatever the quests. A quest giver shows one only while the log's current
// step names this npc_id as its giver; states other than available and ready give an empty text.
std::string Npc::marker() const {
    if (data.role == "shop_potion" || data.role == "shop_gear") return "$";
    if (data.role != "quest") return {};
    const Player* hero = game().player.get();
    if (!hero || !hero->quests || hero->quests->is_finished()) return {};
    const QuestLog& log = *hero->quests;
    const QuestStep* current = QuestDB::step(log.index);
    if (!current || QuestDB::giver(*current) != npc_id) return {};
    switch (log.state) {
        case QuestState::available:
            return "!";
        case QuestState::ready:
            return "?";
        default:
            return {};
    }
}

}  // namespace lomavia
