/*
 * Generates the maps that have no rows of their own and checks the layouts that come out: borders,
 * gates, hub, camps, shores and enemy places. One test pins exact results for a few seeds, while
 * others state rules that must hold whatever the seed gives. Reachability comes from
 * MapGen::flood, started at a portal or, without portals, at the hub. The last test turns to
 * MapDB, which keeps finished layouts and lets temporary definitions stand in front of them.
 */
#include "game/world/map_gen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/core/rng.hpp"

namespace lomavia {
namespace {

// The pointers lead into MapDB::MAPS itself, not to copies, so they stay good after this returns.
std::vector<const MapDef*> wild_areas() {
    std::vector<const MapDef*> out;
    for (const MapDef& def : MapDB::MAPS) {
        if (!def.laid_out()) out.push_back(&def);
    }
    return out;
}

uint64_t grid_hash(const MapLayout& lay) {
    // Rows are joined without a separator, so the hash does not show where one row ends; the map's
    // size is checked in a test of its own.
    return engine::hash_text(std::accumulate(lay.grid.begin(), lay.grid.end(), std::string()));
}

double distance(MapCell a, MapCell b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST(MapGen, SameDefinitionGivesTheSameLayout) {
    for (const MapDef* def : wild_areas()) {
        EXPECT_EQ(MapGen::generate(*def), MapGen::generate(*def)) << def->id;
    }
}

// Pins the order of the random draws: a change anywhere in it moves these.
TEST(MapGen, DrawOrderIsPinnedBySeed) {
    struct Pin {
        std::string_view id;
        uint64_t grid_hash;
        std::vector<std::pair<MapCell, char>> cells;
        MapCell second_enemy, last_enemy;
        size_t enemies;
        MapCell first_portal;
    };
    // clang-format off
    const Pin pins[] = {
        {"meadow", 6832333095212850390ull, {{{10, 10}, 'p'}, {{20, 30}, '.'}, {{33, 17}, '~'}}, {12, 33}, {52, 12}, 41, {0, 29}},
        {"lair", 11579491126318494176ull, {{{10, 10}, 'c'}, {{20, 30}, '.'}, {{33, 17}, '~'}}, {18, 13}, {27, 26}, 13, {24, 41}},
        {"desert_1", 13570262419427972420ull, {{{10, 10}, '.'}, {{20, 30}, '.'}, {{33, 17}, '.'}}, {50, 42}, {84, 11}, 38, {0, 30}},
        {"dragon_nest", 13354303184224617441ull, {{{10, 10}, '.'}, {{20, 30}, '.'}, {{33, 17}, '.'}}, {42, 2}, {34, 30}, 11, {0, 23}},
    };
    // clang-format on
    for (const Pin& pin : pins) {
        MapLayout lay = MapGen::generate(MapDB::get_def(pin.id));
        // The hash catches a change in any cell but cannot say where. The cells and enemies below
        // give a first hint of what moved.
        EXPECT_EQ(grid_hash(lay), pin.grid_hash) << pin.id;
        for (auto [cell, ch] : pin.cells)
            EXPECT_EQ(lay.at(cell), ch) << pin.id << " " << cell.x << "," << cell.y;
        // Has to stop the test on a mismatch, because the next lines index into the list.
        ASSERT_EQ(lay.enemies.size(), pin.enemies) << pin.id;
        EXPECT_EQ(lay.enemies[1].cell, pin.second_enemy) << pin.id;
        EXPECT_EQ(lay.enemies.back().cell, pin.last_enemy) << pin.id;
        EXPECT_EQ(lay.portals.front().place.cell, pin.first_portal) << pin.id;
    }
}

TEST(MapGen, BorderGatesAndHub) {
    for (const MapDef* def : wild_areas()) {
        MapLayout lay = MapGen::generate(*def);
        const int w = lay.width(), h = lay.height();
        ASSERT_EQ(w, def->size.x);
        ASSERT_EQ(h, def->size.y);
        // Gate cells: three wide and seven deep from each portal cell.
        std::vector<bool> gate(static_cast<size_t>(w * h), false);
        for (const PortalSlot& slot : lay.portals) {
            // Swapping x and y turns a step along one axis into a step along the other. A gate at
            // (0, 30) facing (1, 0) therefore covers x from 0 to 6 and y from 29 to 31.
            const MapCell in = slot.place.inward, across{in.y, in.x};
            for (int i = 0; i < 7; ++i) {
                for (int k = -1; k <= 1; ++k) {
                    const MapCell c = slot.place.cell + in * i + across * k;
                    // Part of a gate may fall outside the map, for instance near a corner, and is
                    // skipped.
                    if (c.x < 0 || c.y < 0 || c.x >= w || c.y >= h) continue;
                    gate[c.y * w + c.x] = true;
                    EXPECT_EQ(lay.at(c), '=') << def->id;
                }
            }
        }
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Cells to the nearest border, 0 on the outermost ring. Both outer rings must be
                // trees of the map's own kinds, except where a gate cuts through.
                const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
                if (edge < 2 && !gate[y * w + x]) {
                    EXPECT_NE(def->tree_kinds.find(lay.grid[y][x]), std::string::npos)
                        << def->id << " " << x << "," << y;
                }
            }
        }
        EXPECT_EQ(lay.at({w / 2, h / 2}), '=') << def->id;
        EXPECT_EQ(lay.spawn, (MapCell{w / 2, h / 2}));
    }
}

TEST(MapGen, EnemiesStayReachableOffRoadsAndAwayFromGates) {
    for (const MapDef* def : wild_areas()) {
        MapLayout lay = MapGen::generate(*def);
        const std::vector<bool> reach = MapGen::flood(lay.grid, lay.portals.front().place.cell);
        // Far outside the map, so without a camp the distance check below passes by itself.
        MapCell camp{-100, -100};
        if (def->camp) {
            const PortalPlace* gate = lay.portal(def->camp->portal);
            // The camp's centre is ten cells in from its gate and four to the side. For a gate at
            // (0, 30) facing (1, 0) that is (10, 34).
            camp = gate->cell + gate->inward * 10 + MapCell{gate->inward.y, gate->inward.x} * 4;
        }
        size_t bosses = 0;
        // Bosses come first in the layout, in the order of the definition, each at its fraction of
        // the map's size cut to a whole cell. They are counted so that the rules for ordinary
        // enemies start after them.
        for (const EnemyEntry& e : def->enemies) {
            if (!e.boss) continue;
            const MapCell centre{static_cast<int>(e.x0 * lay.width()), static_cast<int>(e.y0 * lay.height())};
            ASSERT_LT(bosses, lay.enemies.size());
            EXPECT_EQ(lay.enemies[bosses].type, e.type);
            EXPECT_EQ(lay.enemies[bosses].cell, centre);
            ++bosses;
        }
        for (size_t i = bosses; i < lay.enemies.size(); ++i) {
            const MapCell c = lay.enemies[i].cell;
            // The flood's result is one flat list, row after row, hence y × width + x.
            EXPECT_TRUE(reach[c.y * lay.width() + c.x]) << def->id;
            EXPECT_NE(lay.at(c), '=') << def->id;
            EXPECT_GE(distance(c, camp), 12.0) << def->id;
            for (const PortalSlot& p : lay.portals) EXPECT_GE(distance(c, p.place.cell), 12.0) << def->id;
        }
    }
    EXPECT_EQ(MapGen::generate(MapDB::get_def("meadow")).enemies.front().cell, (MapCell{25, 43}));
}

TEST(MapGen, CampStandsByItsGate) {
    MapLayout lay = MapGen::generate(MapDB::get_def("desert_1"));
    EXPECT_EQ(lay.portals.front().place.cell, (MapCell{0, 30}));
    for (int x = 0; x <= 6; ++x) {
        for (int y = 29; y <= 31; ++y) EXPECT_EQ(lay.at({x, y}), '=');
    }
    ASSERT_EQ(lay.npcs.size(), 2u);
    // The camp's centre is (10, 34), so the two NPCs stand two cells below it and two to either
    // side.
    EXPECT_EQ(lay.npcs[0], (NpcPlace{"desert_scout", {8, 36}}));
    EXPECT_EQ(lay.npcs[1], (NpcPlace{"camp_merchant", {12, 36}}));
    // Fountain and lamps, unless the camp road was painted over them.
    for (MapCell c : {MapCell{10, 35}, MapCell{7, 32}, MapCell{13, 32}}) {
        // Row 35 holds the fountain 'O', and the other two cells hold lamps 'L'.
        EXPECT_TRUE(lay.at(c) == (c.y == 35 ? 'O' : 'L') || lay.at(c) == '=') << c.x << "," << c.y;
    }
    EXPECT_TRUE(MapGen::generate(MapDB::get_def("forest")).npcs.empty());

    // A camp whose gate does not exist is left out.
    MapDef def = MapDB::get_def("snow_1");
    // The definition was copied, so the change does not touch the one in MapDB.
    def.camp->portal = "north";
    EXPECT_TRUE(MapGen::generate(def).npcs.empty());
}

TEST(MapGen, SandOnlyWhereGrassMetWater) {
    for (const MapDef* def : wild_areas()) {
        if (def->camp) continue;  // the camp's road may cross a lake after the shores were made
        MapLayout lay = MapGen::generate(*def);
        for (int y = 0; y < lay.height(); ++y) {
            for (int x = 0; x < lay.width(); ++x) {
                if (lay.grid[y][x] != 's') continue;
                bool wet = false;
                // Only the four direct neighbours count; water touching at a corner is not enough.
                for (MapCell d : {MapCell{1, 0}, MapCell{-1, 0}, MapCell{0, 1}, MapCell{0, -1}}) {
                    wet = wet || lay.at(MapCell{x, y} + d) == '~';
                }
                EXPECT_TRUE(wet) << def->id << " " << x << "," << y;
            }
        }
    }
}

TEST(MapGen, WithoutPortalsReachabilityStartsAtTheHub) {
    MapDef def{.id = "bare",
               .size = {40, 30},
               .seed = 9,
               .trees = 0.9,
               .water = 0.9,
               .enemies = {{.type = "slime", .count = 5, .x0 = 0, .y0 = 0, .x1 = 1, .y1 = 1}}};
    MapLayout lay = MapGen::generate(def);
    EXPECT_TRUE(lay.portals.empty());
    // The centre of a 40 x 30 map. It is open ground here and not road, but the flood can still
    // start from it despite the dense trees and water.
    EXPECT_EQ(lay.at({20, 15}), '.');
    const std::vector<bool> reach = MapGen::flood(lay.grid, {20, 15});
    // Without this the loop below would pass on an empty list and prove nothing.
    EXPECT_FALSE(lay.enemies.empty());
    for (const EnemyPlace& e : lay.enemies) EXPECT_TRUE(reach[e.cell.y * 40 + e.cell.x]);
    // The flood never leaves the grid and never walks through trees.
    EXPECT_FALSE(reach[0]);
}

// A world map's layout is generated once and kept; a temporary definition
// under the same id (a test's, or a run's map) must still be laid out from
// its own rows, and the kept layout must come back once it is gone.
TEST(MapGen, KeptLayoutsGiveWayToTemporaryDefinitions) {
    const MapLayout kept = MapDB::layout("meadow");
    MapLayout changed = MapDB::layout("meadow");
    changed.grid.front().front() = '~';
    EXPECT_EQ(MapDB::layout("meadow").grid, kept.grid);  // each caller gets a copy of its own

    // The temporary entry wins over the kept layout of the same id, even though that one has
    // already been generated.
    MapDB::TEMP["meadow"] = MapDef{.id = "meadow", .layout = {"....", ".T.."}};
    EXPECT_EQ(MapDB::layout("meadow").grid, (std::vector<std::string>{"....", ".T.."}));
    // The table is global, so clearing it also keeps this entry from reaching other tests.
    MapDB::TEMP.clear();
    EXPECT_EQ(MapDB::layout("meadow").grid, kept.grid);
}

}  // namespace
}  // namespace lomavia
