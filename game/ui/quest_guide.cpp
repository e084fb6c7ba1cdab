/*
 * Finds the world point the quest wants next and draws an arrow from the hero toward it.
 * _process() runs a countdown that lets choose_target() refill target_, while _draw() reads
 * target_ each frame and turns it into a local direction. choose_target() asks goal_map() for the
 * map: on the current map it searches the scene's enemies or NPCs, otherwise next_map() gives the
 * first hop and portal_toward() its portal. An empty string or nullopt at any stage means no
 * arrow.
 */
#include "game/ui/quest_guide.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <limits>
#include <map>

#include "engine/core/scene_tree.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/npc.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/data/map_db.hpp"
#include "game/systems/quest_log.hpp"
#include "game/ui/hud.hpp"
#include "game/world/world_map.hpp"

namespace lomavia {

namespace {

// Only the rows of the map table count; in-memory maps (the instance) do not.
const MapDef* table_row(std::string_view map_id) {
    for (const MapDef& def : MapDB::MAPS)
        if (def.id == map_id) return &def;
    return nullptr;
}

bool hunts_here(const MapDef& def, const QuestStep& step) {
    return std::ranges::any_of(def.enemies, [&](const EnemyEntry& e) { return step.counts(e.type); });
}

}  // namespace

QuestGuide::QuestGuide() : CanvasItem("QuestGuide") {
    set_z_index(DRAW_ORDER);
}

// Only an active step leads to enemies. In the other unfinished states, a step to accept or one to
// report, the goal is the giver.
std::string QuestGuide::goal_map(const QuestLog& quests) {
    if (quests.is_finished()) return {};
    const QuestStep& step = quests.current();
    if (quests.state == QuestState::active) {
        for (const MapDef& def : MapDB::MAPS)
            if (hunts_here(def, step)) return def.id;
        return {};
    }
    const std::string_view giver = quests.giver();
    if (giver == QuestDB::DEFAULT_GIVER) return std::string(MapDB::FALLBACK_ID);
    for (const MapDef& def : MapDB::MAPS)
        if (def.camp && def.camp->npc == giver) return def.id;
    return {};
}

// came_from serves both as the visited set and as the way back. With portals A to B and B to C,
// going from A to C stores B:A and C:B; the walk back starts at C, moves to B, finds that B came
// from A and returns B.
std::string QuestGuide::next_map(std::string_view from, std::string_view goal) {
    if (!table_row(from)) return {};
    std::map<std::string, std::string, std::less<>> came_from{{std::string(from), std::string()}};
    std::deque<std::string> queue{std::string(from)};
    bool reached = false;
    while (!queue.empty()) {
        const std::string taken = queue.front();
        queue.pop_front();
        if (taken == goal) {
            reached = true;
            break;
        }
        for (const PortalEntry& portal : table_row(taken)->portals) {
            // Skipping targets outside the table keeps every queued id a table row, which is why
            // table_row(taken) can be dereferenced above. Skipping known maps ends the search on
            // looping portals and keeps the shortest way found first.
            if (!table_row(portal.to) || came_from.contains(portal.to)) continue;
            came_from.emplace(portal.to, taken);
            queue.push_back(portal.to);
        }
    }
    // The start's predecessor is an empty string, which has no entry, so a goal equal to the start
    // must leave before the walk back.
    if (!reached || goal == from) return {};
    std::string at(goal);
    while (came_from.find(at)->second != from) at = came_from.find(at)->second;
    return at;
}

// The point is taken in the guide's local space, so its length is the distance from the guide. At
// exactly HIDE_DISTANCE the arrow still shows.
bool QuestGuide::arrow_shown() const {
    if (!target_) return false;
    return to_local(*target_).length() >= HIDE_DISTANCE;
}

void QuestGuide::_process(double delta) {
    t_ += delta;
    retarget_left_ -= delta;
    // The countdown starts at zero, so the first frame chooses a target at once. It is reset
    // rather than topped up, so one long frame causes a single new choice.
    if (retarget_left_ <= 0.0) {
        retarget_left_ = RETARGET_INTERVAL;
        target_ = choose_target();
    }
    // Redrawn every frame, not only on a new target, because the bob and the hero's own movement
    // change the arrow.
    queue_redraw();
}

std::optional<engine::Vector2> QuestGuide::choose_target() const {
    const Game& g = game();
    const Player* hero = player.get();
    // No arrow without a hero or quest log, inside a running instance, or with the setting off.
    if (!hero || !hero->quests || g.instance.is_valid() || !g.settings.quest_guide) return std::nullopt;
    const QuestLog& quests = *hero->quests;
    if (quests.is_finished()) return std::nullopt;
    const bool hunting = quests.state == QuestState::active;
    const std::string goal = goal_map(quests);
    if (goal.empty()) return std::nullopt;
    if (goal == g.current_map) return target_on_goal_map(quests, hunting);
    const Hud* hud = g.hud.get();
    const WorldMap* map = hud ? hud->world_map() : nullptr;
    const std::string next = next_map(g.current_map, goal);
    if (!map || next.empty()) return std::nullopt;
    return portal_toward(*map, next);
}

std::optional<engine::Vector2> QuestGuide::target_on_goal_map(const QuestLog& quests, bool hunting) const {
    if (hunting) return nearest_target_enemy(quests);
    return giver_position(quests.giver());
}

// Relies on choose_target() having checked player. Starting from infinity lets the first match in;
// of two equally near enemies the earlier in the group stays.
std::optional<engine::Vector2> QuestGuide::nearest_target_enemy(const QuestLog& quests) const {
    const engine::Vector2 from = player->get_global_position();
    std::optional<engine::Vector2> best;
    float best_distance = std::numeric_limits<float>::infinity();
    for (engine::Node* node : get_tree()->get_nodes_in_group("enemies")) {
        const auto* enemy = dynamic_cast<const Enemy*>(node);
        if (!enemy || !enemy->is_alive() || !quests.current().counts(enemy->type_id)) continue;
        const engine::Vector2 at = enemy->get_global_position();
        if (const float d = from.distance_to(at); d < best_distance) {
            best_distance = d;
            best = at;
        }
    }
    return best;
}

std::optional<engine::Vector2> QuestGuide::giver_position(std::string_view giver) const {
    std::optional<engine::Vector2> found;
    // The loop does not stop at a match, so if several NPCs share the id the last in the group
    // counts.
    for (engine::Node* node : get_tree()->get_nodes_in_group("npcs")) {
        if (const auto* npc = dynamic_cast<const Npc*>(node); npc && npc->npc_id == giver)
            found = npc->get_global_position();
    }
    return found;
}

// The first portal of the map's own table that leads to `next`.
std::optional<engine::Vector2> QuestGuide::portal_toward(const WorldMap& map, std::string_view next) {
    // An entry without a record on the map is passed over, so a later portal to the same map can
    // still serve. Without a live node, the centre of the portal's cell stands in.
    for (const PortalEntry& entry : map.def.portals) {
        if (entry.to != next) continue;
        const WorldMap::PortalRecord* record = map.portal(entry.id);
        if (!record) continue;
        if (const engine::CanvasItem* node = record->node.get()) return node->get_global_position();
        return map.to_global(WorldMap::cell_center(record->cell));
    }
    return std::nullopt;
}

// Two triangles, a shadow under the arrow, bobbing 2 px along the direction.
void QuestGuide::_draw(engine::Canvas& canvas) {
    if (!arrow_shown()) return;
    // The length is at least HIDE_DISTANCE here, so normalizing never meets a zero vector. Before
    // the lift, the tip swings 32 to 36 px from the centre and the base 24 to 28 px.
    const engine::Vector2 d = to_local(*target_).normalized();
    const float bob = 2.0f * static_cast<float>(std::sin(5.0 * t_));
    const engine::Vector2 p = engine::Vector2(-d.y, d.x) * 4.5f;
    const engine::Vector2 lift(0.0f, -8.0f);
    const engine::Vector2 tip = d * (RADIUS + 8.0f + bob) + lift;
    const engine::Vector2 base = d * (RADIUS + bob) + lift;
    // The shadow goes first so that the arrow covers it; it is 1 px longer at the tip and a
    // quarter wider at the base, which leaves a dark rim.
    canvas.draw_triangle(tip + d, base + p * 1.25f, base - p * 1.25f, SHADOW_COLOR);
    canvas.draw_triangle(tip, base + p, base - p, ARROW_COLOR);
}

}  // namespace lomavia
