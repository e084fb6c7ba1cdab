/*
 * Supplies the factories through which a WorldMap gets its scenery and portals. Each node factory
 * creates one object, fills it from the map's data and hands over ownership, leaving it to the
 * caller to put the node in the tree. Music is the exception: it makes no node and goes straight
 * to the game object.
 */
#include "game/scenes/main_map_hooks.hpp"

#include "game/core/game.hpp"
#include "game/world/ambience.hpp"
#include "game/world/chest.hpp"
#include "game/world/critter.hpp"
#include "game/world/day_night.hpp"
#include "game/world/portal.hpp"
#include "game/world/weather.hpp"

namespace lomavia {

WorldMapHooks main_map_hooks() {
    WorldMapHooks hooks;
    hooks.day_night = [](WorldMap& map, engine::Color base_tint) -> std::unique_ptr<engine::Node> {
        auto node = std::make_unique<DayNight>();
        node->base_tint = base_tint;
        node->weather = map.def.weather;
        return node;
    };
    hooks.critter = [](WorldMap& map, const CritterSpot& spot) -> std::unique_ptr<engine::Node> {
        auto node = std::make_unique<Critter>();
        node->kind = spot.kind;
        node->home = WorldMap::cell_center(spot.cell);
        node->position = node->home;
        // The critter keeps a plain pointer to the map for its walkability test, so the map must
        // outlive any use of is_open.
        const WorldMap* where = &map;
        node->is_open = [where](engine::Vector2i cell) { return where->is_open({cell.x, cell.y}); };
        return node;
    };
    hooks.chest = [](WorldMap&, const ChestSpot& spot) -> std::unique_ptr<engine::Node> {
        auto node = std::make_unique<Chest>();
        // MainScene looks up this id in the hero's progress to show chests already opened today as
        // open.
        node->chest_id = spot.id;
        node->big = spot.big;
        node->level = spot.level;
        node->position = WorldMap::cell_center(spot.cell);
        return node;
    };
    hooks.ambience = [](WorldMap&, engine::Rect2 bounds, int clouds,
                        int rays) -> std::unique_ptr<engine::Node> {
        auto node = std::make_unique<Ambience>();
        node->bounds = bounds;
        node->clouds = clouds;
        node->rays = rays;
        return node;
    };
    hooks.weather = [](WorldMap&, const std::string& kind) -> std::unique_ptr<engine::Node> {
        auto node = std::make_unique<Weather>();
        node->kind = kind;
        return node;
    };
    // The game object is looked up when the music starts, not when the hooks are made.
    hooks.play_music = [](const std::string& path) { game().play_music(path); };
    hooks.portal = [](WorldMap&, const PortalEntry& entry,
                      const std::string& label) -> std::unique_ptr<engine::CanvasItem> {
        auto node = std::make_unique<Portal>();
        node->portal_id = entry.id;
        // The target map and the portal to arrive at there travel together; MainScene::change_map
        // takes the same pair of ids.
        node->target_map = entry.to;
        node->target_portal = entry.to_portal;
        node->label = label;
        return node;
    };
    return hooks;
}

}  // namespace lomavia
