/*
 * Draws the map's small picture with markers for enemies, chests, portals, NPCs and the hero on
 * top. setup() derives the scale and the control's size from the map, so it has to run once `map`
 * is set and again when the map changes. After that each frame asks for a redraw, and
 * _draw_control reads positions straight from the scene tree's groups, so no marker list has to be
 * kept in step with the world. Every world position passes through to_minimap.
 */
#include "game/ui/minimap.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/font.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/npc.hpp"
#include "game/actors/player.hpp"
#include "game/actors/world_boss_director.hpp"
#include "game/data/quest_db.hpp"
#include "game/systems/quest_log.hpp"
#include "game/world/chest.hpp"
#include "game/world/world_map.hpp"

namespace lomavia {

namespace {

// Marker sizes are in minimap pixels and are not scaled, so a dot is equally large on a small and
// on a huge map.
constexpr float WORLD_BOSS_HALO_RADIUS = 4.0f;
constexpr float WORLD_BOSS_HALO_PULSE = 2.0f;
constexpr float BOSS_RADIUS = 3.5f;
constexpr float TARGET_RADIUS = 1.6f;
constexpr float ENEMY_RADIUS = 1.0f;
constexpr float CHEST_SIZE = 4.0f;
constexpr float PORTAL_RIM_RADIUS = 3.2f;
constexpr float PORTAL_RADIUS = 2.4f;
constexpr float NPC_RADIUS = 2.0f;
constexpr engine::Vector2 MARKER_OFFSET{-3.0f, -3.0f};
constexpr float ARROW_TIP = 5.0f;
constexpr float ARROW_BACK = 2.0f;
constexpr float ARROW_HALF_WIDTH = 2.6f;
constexpr float HERO_RIM_RADIUS = 2.6f;
constexpr float HERO_RADIUS = 1.9f;
// One full pulse takes 2π / 0.006, about 1047 ms.
constexpr double PULSE_RATE = 0.006;  // radians per millisecond

// Does nothing without a tree, and skips group members that are not a T or have left the tree.
template <class T, class F>
void each_in_group(engine::SceneTree* tree, std::string_view group, F&& fn) {
    if (!tree) return;
    for (engine::Node* n : tree->get_nodes_in_group(group)) {
        if (auto* member = dynamic_cast<T*>(n); member && member->is_inside_tree()) fn(*member);
    }
}

// The enemy types the current quest step counts, while it is being done.
const std::vector<std::string_view>* quest_targets(const Player* hero) {
    if (!hero || !hero->quests || hero->quests->state != QuestState::active) return nullptr;
    const QuestStep* step = QuestDB::step(hero->quests->index);
    // Points at the step's own list rather than a copy. Null means that no enemy is highlighted.
    return step ? &step->targets : nullptr;
}

}  // namespace

Minimap::Minimap() : Control("Minimap") {
    mouse_filter = engine::MouseFilter::ignore;
}

void Minimap::setup() {
    // A missing or empty map leaves the scale at 1 and the control's size as it was.
    scale_ = 1.0;
    const WorldMap* m = map.get();
    if (!m || m->size.x <= 0 || m->size.y <= 0) return;
    const engine::Vector2 cells(static_cast<float>(m->size.x), static_cast<float>(m->size.y));
    // The smaller ratio fits both axes and keeps the map's proportions. With a limit of 200 × 100
    // and 50 × 50 cells the ratios are 4 and 2, so a cell takes 2 px.
    scale_ = std::min(MAX_SIZE.x / cells.x, MAX_SIZE.y / cells.y);
    const engine::Vector2 size = cells * static_cast<float>(scale_);
    set_custom_minimum_size(size);
    set_size(size);
}

// Dividing by TILE turns world units into cells, and scale_ turns cells into pixels: 3.5 tiles at
// scale 2 land on 7 px.
engine::Vector2 Minimap::to_minimap(engine::Vector2 world) const {
    return world * static_cast<float>(scale_ / WorldMap::TILE);
}

void Minimap::_process(double /*delta*/) {
    queue_redraw();
}

void Minimap::_draw_control(engine::Canvas& canvas) {
    const WorldMap* m = map.get();
    if (!m || m->size.x <= 0 || m->size.y <= 0) return;
    const engine::Rect2 whole({}, get_size());
    if (m->minimap) canvas.draw_texture_rect_region(m->minimap, whole, engine::Rect2());
    // The order is the layering: later markers cover earlier ones, so the hero stays visible in a
    // crowd and the frame lies over everything.
    draw_enemies(canvas);
    draw_chests(canvas);
    draw_portals(canvas);
    draw_npcs(canvas);
    if (const Player* hero = player.get()) draw_hero(canvas, *hero);
    canvas.draw_rect(whole, FRAME, false, 1.0f);
}

void Minimap::draw_enemies(engine::Canvas& canvas) const {
    // Maps the sine from -1..1 to 0..1, so the halo radius swings between 4 and 6 px. It is
    // computed once per draw, which keeps all halos in step.
    const float pulse =
        0.5f + 0.5f * static_cast<float>(
                          std::sin(PULSE_RATE * static_cast<double>(engine::global_clock().monotonic_ms())));
    // Looked up once here instead of for each enemy.
    const std::vector<std::string_view>* targets = quest_targets(player.get());
    each_in_group<Enemy>(get_tree(), "enemies", [&](const Enemy& e) {
        if (!e.is_alive()) return;
        const bool target =
            targets && std::find(targets->begin(), targets->end(), e.type_id) != targets->end();
        draw_enemy(canvas, e, target, pulse);
    });
}

void Minimap::draw_enemy(engine::Canvas& canvas, const Enemy& enemy, bool quest_target, float pulse) const {
    const engine::Vector2 at = to_minimap(enemy.get_global_position());
    // The first match wins: the name prefix is tested before is_boss so that a world boss gets its
    // halo, and a boss that is also a quest target keeps the boss dot.
    if (enemy.display_name.starts_with(WorldBossDirector::BOSS_PREFIX)) {
        canvas.draw_circle(at, WORLD_BOSS_HALO_RADIUS + WORLD_BOSS_HALO_PULSE * pulse, WORLD_BOSS_HALO);
        canvas.draw_circle(at, BOSS_RADIUS, WORLD_BOSS_DOT);
    } else if (enemy.is_boss) {
        canvas.draw_circle(at, BOSS_RADIUS, BOSS_DOT);
    } else if (quest_target) {
        canvas.draw_circle(at, TARGET_RADIUS, TARGET_DOT);
    } else {
        canvas.draw_circle(at, ENEMY_RADIUS, ENEMY_DOT);
    }
}

void Minimap::draw_chests(engine::Canvas& canvas) const {
    each_in_group<Chest>(get_tree(), "chests", [&](const Chest& chest) {
        if (chest.opened) return;
        const engine::Vector2 at = to_minimap(chest.get_global_position());
        const engine::Vector2 half(CHEST_SIZE / 2.0f, CHEST_SIZE / 2.0f);
        canvas.draw_rect(engine::Rect2(at - half, half * 2.0f), chest.big ? BIG_CHEST : SMALL_CHEST);
    });
}

void Minimap::draw_portals(engine::Canvas& canvas) const {
    each_in_group<engine::CanvasItem>(get_tree(), "portals", [&](const engine::CanvasItem& portal) {
        const engine::Vector2 at = to_minimap(portal.get_global_position());
        // The larger rim goes first; the dot then leaves a 0.8 px ring of it showing.
        canvas.draw_circle(at, PORTAL_RIM_RADIUS, PORTAL_RIM);
        canvas.draw_circle(at, PORTAL_RADIUS, PORTAL_DOT);
    });
}

void Minimap::draw_npcs(engine::Canvas& canvas) const {
    const engine::FontPtr font = engine::Font::default_font();
    each_in_group<Npc>(get_tree(), "npcs", [&](const Npc& npc) {
        const engine::Vector2 at = to_minimap(npc.get_global_position());
        canvas.draw_circle(at, NPC_RADIUS, NPC_DOT);
        const std::string mark = npc.marker();
        // Without a font the NPC still has its dot, only the mark is left out.
        if (mark.empty() || !font) return;
        engine::TextStyle style;
        style.size = MARKER_SIZE;
        style.color = mark == "$" ? SHOP_MARK : QUEST_MARK;
        // The point is the text's baseline, as the marker sits above the dot.
        const engine::Vector2 top_left =
            at + MARKER_OFFSET - engine::Vector2(0.0f, font->ascent(MARKER_SIZE));
        canvas.draw_text(*font, top_left, mark, style);
    });
}

void Minimap::draw_hero(engine::Canvas& canvas, const Player& hero) const {
    const float k = static_cast<float>(scale_ / WorldMap::TILE);
    const engine::Vector2 at = to_minimap(hero.get_global_position());
    const engine::Vector2 screen(engine::CanvasRenderer::kBaseWidth, engine::CanvasRenderer::kBaseHeight);
    // The screen divided by the zoom is the stretch of world in view, and k brings it to minimap
    // pixels: 1000 units at zoom 2 show 500 of the world, which is 50 px at k = 0.1.
    const engine::Vector2 view = screen / static_cast<float>(HeroMotor::zoom_level()) * k;
    // On a small map (an interior) the screen sees more than the whole map:
    // the frame keeps to the minimap's edges instead of crossing the panels.
    const engine::Vector2 size = size_now();
    // Each edge is clamped on its own, so the frame shrinks at a border instead of sliding. With
    // the hero at x = 10 and a view 50 wide it runs from 0 to 35.
    const engine::Vector2 lo(std::max(0.0f, at.x - view.x * 0.5f), std::max(0.0f, at.y - view.y * 0.5f));
    const engine::Vector2 hi(std::min(size.x, at.x + view.x * 0.5f), std::min(size.y, at.y + view.y * 0.5f));
    // Clamping can leave nothing, for instance with the hero far outside the map; no frame is
    // drawn then.
    if (hi.x > lo.x && hi.y > lo.y) canvas.draw_rect(engine::Rect2(lo, hi - lo), VIEW_OUTLINE, false, 1.0f);

    engine::Vector2 d = hero.motor() ? hero.motor()->facing : engine::Vector2(0.0f, 1.0f);
    // A facing of almost no length has no usable direction, so the arrow points down, as it does
    // for a hero without a motor.
    d = d.length() > 0.1f ? d.normalized() : engine::Vector2(0.0f, 1.0f);
    const engine::Vector2 side = d.orthogonal();
    // Drawn before the circles, which cover the arrow's base; its tip, 5 px out, reaches past the
    // 2.6 px rim and shows the direction.
    canvas.draw_triangle(at + d * ARROW_TIP, at - d * ARROW_BACK + side * ARROW_HALF_WIDTH,
                         at - d * ARROW_BACK - side * ARROW_HALF_WIDTH, HERO_DARK);
    canvas.draw_circle(at, HERO_RIM_RADIUS, HERO_DARK);
    canvas.draw_circle(at, HERO_RADIUS, engine::Color::white());
}

}  // namespace lomavia
