#pragma once
// The wild-area generator: turns a generated map's definition into its
// layout (a tree border, lakes with sandy shores, woods, roads from every
// gate to the middle, boss clearings, decoration, a camp by a gate and the
// cells of the ordinary enemies). Every random draw comes from one generator
// seeded with the definition's seed, in a fixed order, so a definition
// always gives the same layout: chest ids and saves rely on it.
//
//   MapLayout lay = MapGen::generate(MapDB::get_def("forest"));
#include <string_view>
#include <vector>

#include "engine/core/rng.hpp"
#include "game/data/map_db.hpp"

namespace lomavia {

struct MapGen {
    MapGen() = delete;

    // Cells through which reachability spreads: grass, cobbles, road, sand, flowers.
    static constexpr std::string_view WALKABLE = ".,=sf";
    static constexpr double TREE_FREQUENCY = 0.09;
    static constexpr double WATER_FREQUENCY = 0.045;

    static MapLayout generate(const MapDef& def);

    // Reachable cells from `start` (a w x h mask, row-major): the start cell
    // always, then WALKABLE neighbours, right, left, below, above.
    static std::vector<bool> flood(const std::vector<std::string>& grid, MapCell start);

  private:
    using Grid = std::vector<std::string>;
    static char cell_get(const Grid& grid, MapCell c);
    static void cell_set(Grid& grid, MapCell c, char ch);
    static void clear_disc(Grid& grid, MapCell centre, int radius, char ch);
    static void road(Grid& grid, engine::Rng& rng, MapCell from, MapCell to);
};

}  // namespace lomavia
