#pragma once
// The nineteen maps of the world, the five chapters and the looks of a
// challenge run's map: the one place that turns a map id into a definition
// (MapDef) and a layout (MapLayout). The village and its two interiors are
// drawn as text grids here; the wild areas carry a seed for the generator.
//
//   const MapDef& def = MapDB::get_def("forest");     // the village for unknown ids
//   MapLayout lay = MapDB::layout("forest");           // parsed or generated, a copy of its own
//
// `layout` hands generated maps to MapGen, which lives with the world code:
// it is defined in game/world/map_db_layout.cpp, so a caller of `layout`
// links the game library. The parser alone (`parse_ascii`) needs only this one.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/data/rgba.hpp"
#include "game/data/run_record.hpp"

namespace lomavia {

// A map cell: x to the right, y downward, (0, 0) the top-left cell.
struct MapCell {
    int x = 0;
    int y = 0;
    constexpr bool operator==(const MapCell&) const = default;
    constexpr bool operator<(const MapCell& o) const { return y != o.y ? y < o.y : x < o.x; }
    constexpr MapCell operator+(MapCell o) const { return {x + o.x, y + o.y}; }
    constexpr MapCell operator-(MapCell o) const { return {x - o.x, y - o.y}; }
    constexpr MapCell operator*(int k) const { return {x * k, y * k}; }
};

// A portal of a map. Laid-out maps name it by a grid character (`key`);
// generated maps place it on a side (`west`, `east`, `north`, `south`) at a
// fraction `at` of that side's length.
struct PortalEntry {
    std::string id;
    char key = 0;
    std::string side;
    double at = 0.5;
    std::string to;
    std::string to_portal;
    std::string label;
    bool operator==(const PortalEntry&) const = default;
};

// Ordinary enemies: `count` of `type` inside the rectangle x0, y0 .. x1, y1
// (fractions of the map). A boss stands at the point (x0, y0).
struct EnemyEntry {
    std::string type;
    int count = 1;
    double x0 = 0.0;
    double y0 = 0.0;
    double x1 = 1.0;
    double y1 = 1.0;
    bool boss = false;
    bool operator==(const EnemyEntry&) const = default;
};

// A camp by a gate: its quest giver, the gate's portal id and further NPCs.
struct CampDef {
    std::string npc;
    std::string portal = "west";
    std::vector<std::string> extra;
    bool operator==(const CampDef&) const = default;
};

struct CritterEntry {
    std::string kind;
    int count = 0;
    bool operator==(const CritterEntry&) const = default;
};

// Which grid digit stands for which NPC.
struct NpcKey {
    char key = 0;
    std::string id;
    bool operator==(const NpcKey&) const = default;
};

struct MapDef {
    std::string id;
    std::string name;
    std::string theme = "meadow";
    int chapter = 0;
    // "1-8" or "75+"; empty on the safe maps and the instance map.
    std::string levels;
    std::string music;
    // leaves, spores, dust, embers, snow or rain; empty for none.
    std::string weather;
    int clouds = 0;
    int rays = 0;
    std::optional<Rgba> tint;
    std::optional<Rgba> particles;
    std::vector<CritterEntry> critters;
    bool interior = false;
    bool secret = false;
    bool safe = false;

    // Laid-out maps: the grid rows (top first), NPC digits and portal keys.
    std::vector<std::string> layout;
    std::vector<NpcKey> npcs;
    // Laid-out maps key them by character; generated maps list them by side.
    std::vector<PortalEntry> portals;

    // Generated maps.
    MapCell size;
    uint32_t seed = 0;
    double trees = 0.3;
    std::string tree_kinds = "T";
    double water = 0.5;
    std::string decor;
    std::vector<EnemyEntry> enemies;
    std::optional<CampDef> camp;

    // The challenge run this map hosts (the instance map only).
    std::optional<RunRecord> instance;

    bool laid_out() const { return !layout.empty(); }
    // The low bound of `levels` ("16-21" -> 16, "75+" -> 75); 0 without one.
    int level_low() const;
};

struct PortalPlace {
    MapCell cell;
    PortalEntry def;
    // Generated maps: the unit step from the edge into the map.
    MapCell inward;
    bool operator==(const PortalPlace&) const = default;
};

struct PortalSlot {
    std::string id;
    PortalPlace place;
    bool operator==(const PortalSlot&) const = default;
};

struct NpcPlace {
    std::string id;
    MapCell cell;
    bool operator==(const NpcPlace&) const = default;
};

struct EnemyPlace {
    std::string type;
    MapCell cell;
    bool operator==(const EnemyPlace&) const = default;
};

struct MapLayout {
    // grid[y][x], one character per cell, every row the same width.
    std::vector<std::string> grid;
    // In the order found: reading order on laid-out maps, entry order on
    // generated ones.
    std::vector<PortalSlot> portals;
    std::vector<NpcPlace> npcs;
    // Generated maps: bosses first, then the ordinary enemies.
    std::vector<EnemyPlace> enemies;
    MapCell spawn{2, 2};

    int width() const { return grid.empty() ? 0 : static_cast<int>(grid.front().size()); }
    int height() const { return static_cast<int>(grid.size()); }
    // The character at a cell, '#' outside the grid.
    char at(MapCell c) const;
    const PortalPlace* portal(std::string_view id) const;
    bool operator==(const MapLayout&) const = default;
};

struct ChapterDef {
    int chapter = 0;
    std::string_view name;
    std::string_view map;
    std::string_view portal;
    int level = 1;
};

struct InstanceTheme {
    std::string_view theme;
    std::string_view tree_kinds;
    std::string_view decor;
    Rgba tint;
};

struct MapDB {
    MapDB() = delete;

    static constexpr std::string_view FALLBACK_ID = "village";
    static constexpr std::string_view INSTANCE_ID = "instance";
    static constexpr MapCell INSTANCE_SIZE{38, 30};

    // In row order; scans take the first match.
    static const std::array<MapDef, 19> MAPS;
    static const std::array<ChapterDef, 5> CHAPTERS;
    static const std::array<InstanceTheme, 5> INSTANCE_THEMES;
    // Maps that exist only in memory; only "instance" is ever written.
    static std::map<std::string, MapDef, std::less<>> TEMP;

    static bool has(std::string_view map_id);
    // The in-memory definition, else the table row, else the village.
    static const MapDef& get_def(std::string_view map_id);
    // Chapter 1 to 5; nullptr for any other number.
    static const ChapterDef* chapter(int number);
    // The row of a run's theme, the meadow row when it has none.
    static const InstanceTheme& instance_theme(std::string_view theme);
    // Makes the instance map of a challenge run, replacing any earlier one.
    static void register_instance(const RunRecord& run);
    // A new layout of the map get_def names: parsed or generated.
    static MapLayout layout(std::string_view map_id);
    // The text-grid parser of laid-out maps.
    static MapLayout parse_ascii(const MapDef& def);
};

}  // namespace lomavia
