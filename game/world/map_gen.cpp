/*
 * Generates a map's grid, gates, camp and enemy places from its definition. Terrain is laid in
 * layers that overwrite one another: noise, hub, gates, boss grounds, shores, decor, camp. Only
 * then does a flood fill find the cells that can be reached, and the ordinary enemies are placed
 * on those. All random draws come from one generator seeded by the definition, so equal
 * definitions give equal maps, and adding, dropping or moving a draw alters everything after it.
 */
#include "game/world/map_gen.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/gradient_noise.hpp"

namespace lomavia {
namespace {

constexpr int kHubRadius = 4;
constexpr int kGateLength = 7;
constexpr int kGateClearing = 3;
constexpr int kGateClearingIn = 8;
constexpr int kGateRoadIn = 6;
constexpr int kBossRadius = 6;
constexpr double kDecorChance = 0.035;
constexpr int kEnemyAttempts = 60;
constexpr double kKeepAway = 12.0;
constexpr int kRoadMaxSteps = 2000;
constexpr double kSideStepChance = 0.3;

int sign(int v) {
    return (v > 0) - (v < 0);
}

// The pool must not be empty, or the modulo divides by zero; generate() sees to that for both
// trees and decor. A repeated character is more likely: in "TTB" the T has two chances in three.
char pick(engine::Rng& rng, const std::string& pool) {
    return pool[rng.next_u32() % pool.size()];
}

double distance(MapCell a, MapCell b) {
    const double dx = a.x - b.x;
    const double dy = a.y - b.y;
    return std::sqrt(dx * dx + dy * dy);
}

// A cell on the map's border and the unit step that leads from it into the map.
struct Gate {
    MapCell cell;
    MapCell inward;
};

// Any side other than west, east or north counts as south. With a height of 40, an `at` of 0.5 on
// the west side gives cell (0, 20).
Gate place_gate(const PortalEntry& entry, int w, int h) {
    // int() of the product cuts toward zero; `at` lies in [0, 1).
    const int along_h = static_cast<int>(entry.at * h);
    const int along_w = static_cast<int>(entry.at * w);
    if (entry.side == "west") return {{0, along_h}, {1, 0}};
    if (entry.side == "east") return {{w - 1, along_h}, {-1, 0}};
    if (entry.side == "north") return {{along_w, 0}, {0, 1}};
    return {{along_w, h - 1}, {0, -1}};
}

}  // namespace

// Everything outside the grid reads as '#', so callers may look at the neighbours of border cells
// without a bounds test.
char MapGen::cell_get(const Grid& grid, MapCell c) {
    if (c.y < 0 || c.y >= static_cast<int>(grid.size())) return '#';
    const std::string& row = grid[c.y];
    if (c.x < 0 || c.x >= static_cast<int>(row.size())) return '#';
    return row[c.x];
}

// Writes outside the grid are dropped, so discs and road brushes may overlap the edge.
void MapGen::cell_set(Grid& grid, MapCell c, char ch) {
    if (c.y < 0 || c.y >= static_cast<int>(grid.size())) return;
    std::string& row = grid[c.y];
    if (c.x < 0 || c.x >= static_cast<int>(row.size())) return;
    row[c.x] = ch;
}

void MapGen::clear_disc(Grid& grid, MapCell centre, int radius, char ch) {
    for (int dy = -radius; dy <= radius; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
            // Compares squares to stay in whole numbers. With radius 3 the offset (2, 2) is
            // inside, 8 against 9, and (3, 1) is outside with 10.
            if (dx * dx + dy * dy > radius * radius) continue;
            const MapCell c = centre + MapCell{dx, dy};
            // Roads survive clearings.
            if (cell_get(grid, c) == '=') continue;
            cell_set(grid, c, ch);
        }
    }
}

// Walks from one cell to the other, always along the longer remaining axis and vertically on a
// tie, with random side steps that make the road wind. The direction is worked out anew at each
// step, which corrects for those detours. The step limit guarantees an end, even if the goal has
// not been reached.
void MapGen::road(Grid& grid, engine::Rng& rng, MapCell from, MapCell to) {
    const int h = static_cast<int>(grid.size());
    const int w = h > 0 ? static_cast<int>(grid.front().size()) : 0;
    MapCell walker = from;
    int steps = 0;
    while (walker != to && steps < kRoadMaxSteps) {
        ++steps;
        const MapCell d = to - walker;
        MapCell step = std::abs(d.x) > std::abs(d.y) ? MapCell{sign(d.x), 0} : MapCell{0, sign(d.y)};
        if (rng.randf() < kSideStepChance) {
            const int side = rng.randf() < 0.5 ? 1 : -1;
            // Swapping the components turns the step by a right angle: (1, 0) becomes (0, 1) or
            // (0, -1).
            const MapCell side_step{step.y * side, step.x * side};
            const MapCell q = walker + side_step;
            // Side steps must stay at least four cells from the border, so the winding does not
            // eat into the outer trees. Direct steps are not limited, since gates lie on the
            // border.
            if (q.x > 3 && q.x < w - 4 && q.y > 3 && q.y < h - 4) step = side_step;
        }
        walker = walker + step;
        // A two-by-two brush: the road is two cells wide and crosses anything.
        for (MapCell b : {MapCell{0, 0}, MapCell{1, 0}, MapCell{0, 1}, MapCell{1, 1}})
            cell_set(grid, walker + b, '=');
    }
}

// Marks the cells connected to the start through walkable ones, in four directions. The flags are
// stored row by row: with a width of 50, cell (3, 2) is at 103. A start outside the grid marks
// nothing; one inside is marked whatever it holds.
std::vector<bool> MapGen::flood(const Grid& grid, MapCell start) {
    const int h = static_cast<int>(grid.size());
    const int w = h > 0 ? static_cast<int>(grid.front().size()) : 0;
    std::vector<bool> reach(static_cast<size_t>(w) * static_cast<size_t>(h), false);
    auto index = [w](MapCell c) {
        return static_cast<size_t>(c.y) * static_cast<size_t>(w) + static_cast<size_t>(c.x);
    };
    if (start.x < 0 || start.y < 0 || start.x >= w || start.y >= h) return reach;
    std::vector<MapCell> stack{start};
    reach[index(start)] = true;
    while (!stack.empty()) {
        const MapCell c = stack.back();
        stack.pop_back();
        for (MapCell step : {MapCell{1, 0}, MapCell{-1, 0}, MapCell{0, 1}, MapCell{0, -1}}) {
            const MapCell n = c + step;
            const char ch = cell_get(grid, n);
            // The '#' test must come before the index is used, because a neighbour outside the
            // grid reads as '#' and has no valid index.
            if (ch == '#' || WALKABLE.find(ch) == std::string_view::npos || reach[index(n)]) continue;
            // Marked when pushed, not when popped, so no cell enters the stack twice.
            reach[index(n)] = true;
            stack.push_back(n);
        }
    }
    return reach;
}

MapLayout MapGen::generate(const MapDef& def) {
    // At least one cell each way, so the grid always has a first row and a border.
    const int w = std::max(1, def.size.x);
    const int h = std::max(1, def.size.y);
    const std::string tree_kinds = def.tree_kinds.empty() ? std::string("T") : def.tree_kinds;
    engine::Rng rng(def.seed);
    // The two noise seeds are the generator's first draws; swapping them would change every map.
    engine::GradientNoise tree_noise(rng.next_u32());
    tree_noise.set_frequency(TREE_FREQUENCY);
    engine::GradientNoise water_noise(rng.next_u32());
    water_noise.set_frequency(WATER_FREQUENCY);

    MapLayout out;
    Grid& grid = out.grid;
    grid.assign(static_cast<size_t>(h), std::string(static_cast<size_t>(w), '.'));

    // Base terrain: two rings of trees, two rings of likely trees, then water
    // over woods over grass by the noise.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Distance to the nearest border. In a 50 by 40 map, cell (3, 10) has 3 and so becomes
            // a tree with a chance of 45 percent before the noise is asked.
            const int edge = std::min({x, y, w - 1 - x, h - 1 - y});
            char& cell = grid[y][x];
            if (edge < 2) {
                cell = pick(rng, tree_kinds);
            } else if (edge < 4 && rng.randf() < 0.45) {
                cell = pick(rng, tree_kinds);
            } else if (water_noise.get_noise_2d(x, y) > def.water) {
                // The setting is a threshold the noise must exceed, so a higher value means less
                // water; the same holds for trees.
                cell = '~';
            } else if (tree_noise.get_noise_2d(x, y) > def.trees) {
                cell = pick(rng, tree_kinds);
            }
        }
    }

    const MapCell hub{w / 2, h / 2};
    clear_disc(grid, hub, kHubRadius, '.');

    for (const PortalEntry& entry : def.portals) {
        const Gate gate = place_gate(entry, w, h);
        // Only the axis matters here, since the strip is painted on both sides. A west gate at row
        // 20 gets road on rows 19 to 21, columns 0 to 6.
        const MapCell across{gate.inward.y, gate.inward.x};
        for (int i = 0; i < kGateLength; ++i) {
            const MapCell c = gate.cell + gate.inward * i;
            cell_set(grid, c - across, '=');
            cell_set(grid, c, '=');
            cell_set(grid, c + across, '=');
        }
        clear_disc(grid, gate.cell + gate.inward * kGateClearingIn, kGateClearing, '.');
        // Six cells in is the last cell of the gate's strip, so the road joins it without a gap.
        road(grid, rng, gate.cell + gate.inward * kGateRoadIn, hub);
        out.portals.push_back({entry.id, {.cell = gate.cell, .def = entry, .inward = gate.inward}});
    }

    // Bosses come before the shores and the flood fill because their clearing and road change the
    // terrain. Each boss entry places one, at the start corner of its area; its count is not used.
    for (const EnemyEntry& entry : def.enemies) {
        if (!entry.boss) continue;
        const MapCell centre{static_cast<int>(entry.x0 * w), static_cast<int>(entry.y0 * h)};
        clear_disc(grid, centre, kBossRadius, '.');
        road(grid, rng, centre, hub);
        out.enemies.push_back({entry.type, centre});
    }

    // Shores: grass touching water turns to sand; trees and roads stay.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Only grass is changed and only water triggers it, so new sand does not spread while
            // the grid is edited in place.
            if (grid[y][x] != '.') continue;
            for (MapCell step : {MapCell{1, 0}, MapCell{-1, 0}, MapCell{0, 1}, MapCell{0, -1}}) {
                if (cell_get(grid, MapCell{x, y} + step) == '~') {
                    grid[y][x] = 's';
                    break;
                }
            }
        }
    }

    if (!def.decor.empty()) {
        // The bounds leave out the two outer rings of trees. Decor replaces grass only, never sand
        // or road.
        for (int y = 2; y <= h - 3; ++y) {
            for (int x = 2; x <= w - 3; ++x) {
                if (grid[y][x] == '.' && rng.randf() < kDecorChance) grid[y][x] = pick(rng, def.decor);
            }
        }
    }

    const MapCell start = out.portals.empty() ? hub : out.portals.front().place.cell;

    // Without a camp the centre stays far off the map, so its entry in the keep-away list has no
    // effect.
    MapCell camp_centre{-100, -100};
    if (def.camp) {
        if (const PortalPlace* gate = out.portal(def.camp->portal)) {
            const MapCell across{gate->inward.y, gate->inward.x};
            // Ten cells in and four to the side. A west gate at (0, 20) puts the camp at (10, 24);
            // for an east gate the side step goes up instead, as `across` keeps the sign.
            camp_centre = gate->cell + gate->inward * 10 + across * 4;
            clear_disc(grid, camp_centre, 4, ',');
            cell_set(grid, camp_centre + MapCell{0, 1}, 'O');
            cell_set(grid, camp_centre + MapCell{-3, -2}, 'L');
            cell_set(grid, camp_centre + MapCell{3, -2}, 'L');
            road(grid, rng, camp_centre, gate->cell + gate->inward * kGateRoadIn);
            MapCell stand = camp_centre + MapCell{-2, 2};
            out.npcs.push_back({def.camp->npc, stand});
            for (const std::string& extra : def.camp->extra) {
                // Each further figure stands four cells to the right of the one before.
                stand = stand + MapCell{4, 0};
                out.npcs.push_back({extra, stand});
            }
        }
    }

    // Run after the last change to the grid; an earlier result could call blocked cells reachable.
    const std::vector<bool> reach = flood(grid, start);
    std::vector<MapCell> keep_away;
    for (const auto& slot : out.portals) keep_away.push_back(slot.place.cell);
    keep_away.push_back(camp_centre);

    for (const EnemyEntry& entry : def.enemies) {
        if (entry.boss) continue;
        // Scaled by the size less one, so a fraction of 1 gives the last column or row and not one
        // beyond.
        const int x_lo = static_cast<int>(entry.x0 * (w - 1));
        const int x_hi = static_cast<int>(entry.x1 * (w - 1));
        const int y_lo = static_cast<int>(entry.y0 * (h - 1));
        const int y_hi = static_cast<int>(entry.y1 * (h - 1));
        for (int n = 0; n < entry.count; ++n) {
            // An enemy that finds no fitting cell in 60 tries is left out, so a crowded or closed
            // area may hold fewer than the count.
            for (int attempt = 0; attempt < kEnemyAttempts; ++attempt) {
                const int x = static_cast<int>(rng.randi_range(x_lo, x_hi));
                const int y = static_cast<int>(rng.randi_range(y_lo, y_hi));
                const MapCell c{x, y};
                // Must come before the lookup in reach, which does no bounds check.
                if (x < 0 || y < 0 || x >= w || y >= h) continue;
                if (!reach[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)])
                    continue;
                if (grid[y][x] == '=') continue;
                // Keeps enemies at least 12 cells from the gates and the camp's centre, so nobody
                // is met right on arrival there.
                const bool near = std::any_of(keep_away.begin(), keep_away.end(),
                                              [&](MapCell k) { return distance(c, k) < kKeepAway; });
                if (near) continue;
                out.enemies.push_back({entry.type, c});
                break;
            }
        }
    }

    out.spawn = hub;
    return out;
}

}  // namespace lomavia
