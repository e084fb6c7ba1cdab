#pragma once
// The current map: a node that, given a map id, builds what the hero walks
// on and looks at: the painted ground, invisible blocker tiles, objects
// with their collision (merged into few rectangles on the world layer),
// flowers, the minimap picture and the light; it records the places of
// portals, daily chests, critters and fountains, and hands them to the
// factories of `WorldMapHooks` (portals, chests, critters, day and night,
// clouds, weather and music belong to other parts of the game).
//
//   auto* map = scene->emplace_child<WorldMap>();   // under a PhysicsSpace
//   map->build("forest", hooks);
//   hero->position = map->arrival_point("west");
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/rng.hpp"
#include "engine/physics/static_body.hpp"
#include "engine/render/canvas_item.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/tile_map.hpp"
#include "game/data/map_db.hpp"

namespace lomavia {

// How a map is lit: by the day clock (outdoors), by a fixed tint, or not at all.
enum class MapLight { day_night, fixed_tint, none };

struct ChestSpot {
    std::string id;  // "<map>:<x>:<y>", kept in saves
    MapCell cell;
    bool big = false;
    int level = 1;
};

struct CritterSpot {
    std::string kind;
    MapCell cell;
};

class WorldMap;

// Factories for what other parts of the game place on a map. Each gets its
// settings and returns the node (or nothing); the builder adds it where it
// belongs and in the build's order.
struct WorldMapHooks {
    // Added to the map after its layers (Ground to FX). It is a global tint,
    // so it colours them wherever it stands among the children.
    std::function<std::unique_ptr<engine::Node>(WorldMap&, engine::Color base_tint)> day_night;
    std::function<std::unique_ptr<engine::Node>(WorldMap&, const CritterSpot&)> critter;  // into Actors
    std::function<std::unique_ptr<engine::Node>(WorldMap&, const ChestSpot&)> chest;      // into Actors
    std::function<std::unique_ptr<engine::Node>(WorldMap&, engine::Rect2 bounds, int clouds, int rays)>
        ambience;
    std::function<std::unique_ptr<engine::Node>(WorldMap&, const std::string& kind)> weather;
    std::function<void(const std::string& path)> play_music;
    // The portal's node, placed at the portal cell's centre under Decals.
    std::function<std::unique_ptr<engine::CanvasItem>(WorldMap&, const PortalEntry&,
                                                      const std::string& label)>
        portal;
};

class WorldMap : public engine::CanvasItem {
  public:
    static constexpr int TILE = 16;
    static constexpr engine::LayerBits WORLD_LAYER = 1;
    static constexpr const char* LIGHTS_GROUP = "night_lights";
    enum Ground { GRASS = 0, PATH = 1, WATER = 2, VOID = 3 };

    struct ObjectDef {
        char ch;
        std::string_view tex;
        bool themed = false;
        bool jitter = false;
        MapCell foot{1, 1};
    };
    static const std::array<ObjectDef, 16> OBJECTS;
    static const ObjectDef* object(char ch);

    struct PortalRecord {
        std::string id;
        MapCell cell;
        PortalEntry def;
        std::string label;                         // with the target's level range
        engine::NodeRef<engine::CanvasItem> node;  // null without a portal factory
    };

    WorldMap() : CanvasItem("WorldMap") {}

    void build(std::string_view map_id, const WorldMapHooks& hooks = {});
    // Draws the art a build of the map will use (the theme's ground, the
    // props and flowers its layout holds, the lamps' glow) into the caches
    // the build reads, so a map change can do it while the screen fades.
    static void draw_art(std::string_view map_id);

    // ---- what the build made -------------------------------------------
    std::string map_id;
    MapDef def;
    std::vector<std::string> grid;
    MapCell size;
    engine::Rect2 bounds;
    engine::Vector2 player_spawn;
    std::vector<PortalRecord> portals;
    std::vector<NpcPlace> npc_spawns;
    std::vector<EnemyPlace> enemy_spawns;
    std::vector<engine::Vector2> fountains;
    std::vector<ChestSpot> chest_spots;
    std::vector<CritterSpot> critter_spots;
    MapLight light = MapLight::none;
    engine::Color light_tint = engine::Color::white();
    engine::CanvasItem* actors = nullptr;
    engine::CanvasItem* fx = nullptr;
    engine::CanvasItem* decals = nullptr;
    engine::TileMap* ground = nullptr;
    engine::TileMap* blockers = nullptr;
    engine::StaticBody* collision = nullptr;
    engine::TexturePtr minimap;

    // ---- queries --------------------------------------------------------
    static engine::Vector2 cell_center(MapCell cell);
    engine::Vector2 arrival_point(std::string_view portal_id) const;
    bool is_open(MapCell cell) const;
    // Whether the cell blocks movement (water, void or an object), as collision has it.
    bool is_blocked(MapCell cell) const;
    MapCell random_open_cell(MapCell near, int radius) const;
    // Centre of the nearest water cell within 26 px, or (+inf, +inf).
    engine::Vector2 water_near(engine::Vector2 pos) const;
    bool outdoor() const;
    const PortalRecord* portal(std::string_view id) const;
    // Ground class of a cell as painted (GRASS outside the map).
    Ground ground_class(MapCell cell) const;
    // Blocking cells merged into rectangles, in cells.
    int collision_rect_count() const { return collision_rects_; }

    static engine::TexturePtr glow_texture();

  private:
    char char_at(MapCell cell) const;
    bool inside(MapCell c) const { return c.x >= 0 && c.y >= 0 && c.x < size.x && c.y < size.y; }
    size_t index(MapCell c) const {
        return static_cast<size_t>(c.y) * static_cast<size_t>(size.x) + static_cast<size_t>(c.x);
    }
    void fill_inner_corners();
    void paint();
    static std::string theme_of(const MapDef& def);
    static engine::TexturePtr object_texture(const ObjectDef& obj, const std::string& key,
                                             const std::string& theme);
    engine::TexturePtr object_texture(const ObjectDef& obj, const std::string& key);
    void place_object(const ObjectDef& obj, MapCell cell, engine::Rng& rng);
    void place_flower(MapCell cell, engine::Rng& rng);
    void make_minimap();
    void make_collision();
    void spawn_critters(const WorldMapHooks& hooks);
    void spawn_chests(const WorldMapHooks& hooks);
    void place_portals(const WorldMapHooks& hooks);

    std::vector<uint8_t> classes_;
    std::vector<uint8_t> blocker_;
    std::vector<MapCell> portal_cells_;
    std::map<std::string, engine::TexturePtr, std::less<>> object_textures_;  // by key, for this map's theme
    int collision_rects_ = 0;
};

}  // namespace lomavia
