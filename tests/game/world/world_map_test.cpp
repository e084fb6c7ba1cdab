/*
 * Builds the game's own maps and small text fixtures, then checks what the build leaves behind:
 * grid, portals, chests, objects, lights, minimap and the calls to its hooks. Fixtures go into the
 * shared MapDB::TEMP under the id "fixture", which has to be emptied after a test so that none
 * leaks into the next. The scene tree owns the maps, and several builds in one test can live side
 * by side. Cells are 16 px wide and written (x, y), while the grid is indexed row first, as
 * grid[y][x]. Many expected numbers belong to the maps themselves, so an edited layout changes
 * them.
 */
#include "game/world/world_map.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>

#include "engine/core/scene_tree.hpp"
#include "engine/render/sprite.hpp"
#include "game/art/pixel_art.hpp"
#include "game/art/tile_art.hpp"
#include "tests/game/art/bare_resources.hpp"

namespace lomavia {
namespace {

class WorldMapTest : public ::testing::Test {
  protected:
    void TearDown() override { MapDB::TEMP.clear(); }

    WorldMap* build(std::string_view id, const WorldMapHooks& hooks = {}) {
        auto* map = tree_.root()->emplace_child<WorldMap>();
        map->build(id, hooks);
        return map;
    }
    static int glows(const WorldMap& map) {
        int n = 0;
        for (engine::Node* child : map.decals->get_children())
            n += child->is_in_group(WorldMap::LIGHTS_GROUP);
        return n;
    }
    engine::SceneTree tree_;
};

// Cells the hero can stand on, spread from the spawn through unblocked cells.
std::set<MapCell> walk_from(const WorldMap& map, MapCell start) {
    // Cells are marked as seen when pushed, so none is stacked twice and the loop ends. The start
    // is taken as free without a test, so callers check it themselves. Steps go in four
    // directions, which means that a gap between two diagonal obstacles does not count as a way
    // through.
    std::set<MapCell> seen{start};
    std::vector<MapCell> stack{start};
    while (!stack.empty()) {
        MapCell c = stack.back();
        stack.pop_back();
        for (MapCell d : {MapCell{1, 0}, MapCell{-1, 0}, MapCell{0, 1}, MapCell{0, -1}}) {
            MapCell n = c + d;
            if (n.x < 0 || n.y < 0 || n.x >= map.size.x || n.y >= map.size.y) continue;
            if (map.is_blocked(n) || !seen.insert(n).second) continue;
            stack.push_back(n);
        }
    }
    return seen;
}

MapCell cell_of(engine::Vector2 p) {
    // The cast cuts towards zero, which gives the right cell for positions inside the map but not
    // for negative ones: (776, 264) becomes (48, 16).
    return {static_cast<int>(p.x) / 16, static_cast<int>(p.y) / 16};
}

TEST_F(WorldMapTest, EveryMapBuildsWithEveryPortalReachableFromTheSpawn) {
    std::vector<std::string> ids;
    for (const MapDef& def : MapDB::MAPS) ids.push_back(def.id);
    // Registering a run makes the id "instance" buildable, so a map from a run record meets the
    // same demands as those in the table.
    MapDB::register_instance(RunRecord{.name = "Hầm", .theme = "lair"});
    ids.push_back("instance");
    for (const std::string& id : ids) {
        WorldMap* map = build(id);
        ASSERT_EQ(map->map_id, id);
        ASSERT_GT(map->size.x, 0);
        EXPECT_EQ(map->portals.size(), map->def.portals.size()) << id;
        // walk_from accepts its start unseen, so a blocked spawn has to be caught here.
        EXPECT_FALSE(map->is_blocked(cell_of(map->player_spawn))) << id;
        const auto reach = walk_from(*map, cell_of(map->player_spawn));
        for (const auto& p : map->portals) {
            // Both ends matter: the hero has to reach the portal's cell to leave, and must not be
            // walled in where an arrival puts him.
            EXPECT_TRUE(reach.count(p.cell)) << id << " portal " << p.id;
            EXPECT_TRUE(reach.count(cell_of(map->arrival_point(p.id)))) << id << " arrival " << p.id;
        }
        for (const NpcPlace& npc : map->npc_spawns)
            EXPECT_FALSE(map->is_blocked(npc.cell)) << id << " " << npc.id;
        EXPECT_EQ(map->collision->shapes().size(), static_cast<size_t>(map->collision_rect_count()));
        map->queue_free();
    }
}

// Layout and decoration must depend on the map alone. Chest ids hold cells and go into saves, so a
// build that came out differently would no longer match them.
TEST_F(WorldMapTest, TwoBuildsLayOutAndPaintAlike) {
    for (std::string_view id : {"village", "meadow", "swamp_1"}) {
        WorldMap* a = build(id);
        WorldMap* b = build(id);
        EXPECT_EQ(a->grid, b->grid) << id;
        ASSERT_EQ(a->chest_spots.size(), b->chest_spots.size());
        for (size_t i = 0; i < a->chest_spots.size(); ++i)
            EXPECT_EQ(a->chest_spots[i].id, b->chest_spots[i].id);
        ASSERT_EQ(a->actors->get_child_count(), b->actors->get_child_count());
        for (int i = 0; i < a->actors->get_child_count(); ++i) {
            // Children are compared by index, so the order of building must repeat as well. The
            // casts rely on the actor layer holding nothing but sprites when no hooks are given.
            auto* sa = static_cast<engine::Sprite*>(a->actors->get_child(i));
            auto* sb = static_cast<engine::Sprite*>(b->actors->get_child(i));
            EXPECT_EQ(sa->position, sb->position);
            EXPECT_EQ(sa->flip_h, sb->flip_h);
        }
        for (int y = 0; y < a->size.y; ++y) {
            for (int x = 0; x < a->size.x; ++x) {
                ASSERT_EQ(a->ground->get_cell_atlas_coords(0, {x, y}),
                          b->ground->get_cell_atlas_coords(0, {x, y}));
            }
        }
        EXPECT_EQ(a->minimap->image(), b->minimap->image());
    }
}

TEST_F(WorldMapTest, Village) {
    int portal_nodes = 0;
    WorldMapHooks hooks;
    engine::Color tint;
    hooks.day_night = [&](WorldMap&, engine::Color base) {
        tint = base;
        return std::make_unique<engine::Node>("DayNight");
    };
    // The hook returns a node without a position; the map has to place it on the portal's cell, as
    // the check on the east portal's node shows.
    hooks.portal = [&](WorldMap&, const PortalEntry&, const std::string&) {
        ++portal_nodes;
        return std::make_unique<engine::CanvasItem>("Portal");
    };
    WorldMap* map = build("village", hooks);
    EXPECT_EQ(map->size, (MapCell{52, 36}));
    EXPECT_EQ(map->bounds.size, (engine::Vector2{832, 576}));
    EXPECT_TRUE(map->outdoor());
    EXPECT_EQ(map->light, MapLight::day_night);
    EXPECT_EQ(tint, engine::Color::white());
    EXPECT_EQ(map->critter_spots.size(), 11u);
    for (const CritterSpot& c : map->critter_spots) EXPECT_TRUE(map->is_open(c.cell));
    EXPECT_TRUE(map->chest_spots.empty());
    ASSERT_EQ(map->portals.size(), 3u);
    EXPECT_EQ(map->portal("east")->label, "Đồng Cỏ Gió (Lv 1-8)");
    EXPECT_EQ(map->portal("tower")->label, "Tháp Chiêm Tinh");
    EXPECT_EQ(map->portal("smithy")->label, "Nhà Thợ Rèn");
    EXPECT_EQ(portal_nodes, 3);
    EXPECT_EQ(map->portal("east")->node->position, WorldMap::cell_center({51, 16}));
    EXPECT_EQ(map->fountains.size(), 1u);
    EXPECT_EQ(glows(*map), 5);
    // This is the centre of cell (48, 16), three cells in from the portal at (51, 16), so an
    // arriving hero does not stand in the gate.
    EXPECT_EQ(map->arrival_point("east"), (engine::Vector2{776, 264}));
    EXPECT_EQ(map->arrival_point("tower"), WorldMap::cell_center({33, 17}));
    EXPECT_EQ(map->arrival_point("nowhere"), map->player_spawn);
    EXPECT_EQ(map->player_spawn, WorldMap::cell_center({28, 20}));
    // NPC and spawn cells stand on the square's path tiles but are not open.
    EXPECT_FALSE(map->is_open({28, 20}));
    // Not open and not blocked at once: is_open is the stricter question, asked of chest and
    // critter cells, and is_blocked is the one for walking.
    EXPECT_FALSE(map->is_blocked({28, 20}));
    EXPECT_EQ(map->ground_class({28, 20}), WorldMap::PATH);
    // The house at (4, 8) blocks four by two cells and stands on its lower edge.
    for (int y = 6; y <= 9; ++y) {
        // The range takes in a ring one cell wide round the house, so a footprint that is too
        // large fails as well as one too small.
        for (int x = 3; x <= 8; ++x)
            EXPECT_EQ(map->is_blocked({x, y}), x >= 4 && x <= 7 && y >= 7 && y <= 8) << x << "," << y;
    }
    bool house_found = false;
    for (engine::Node* n : map->actors->get_children()) {
        auto* s = static_cast<engine::Sprite*>(n);
        // Columns 4 to 7 span 64 to 128 px, which puts the centre at 96. The position lies 2 px
        // above the lower edge of row 8 at 144, and the picture has to reach down over those 2 px.
        if (s->name() == "house_red" && s->position == engine::Vector2{96, 142}) {
            house_found = true;
            EXPECT_FLOAT_EQ(s->position.y + s->get_rect().end().y, 144.0f);
        }
    }
    EXPECT_TRUE(house_found);
    // Odd widths centre on a cell's middle: a lamp is one cell wide, a stall three.
    int odd = 0;
    for (engine::Node* n : map->actors->get_children()) {
        auto* s = static_cast<engine::Sprite*>(n);
        if (s->name() != "lamp" && s->name() != "stall") continue;
        ++odd;
        // A remainder of 8 is the middle of a cell. The house, four cells wide, centres on a cell
        // border instead: 96 leaves no remainder.
        EXPECT_FLOAT_EQ(std::fmod(s->position.x, 16.0f), 8.0f) << s->name();
    }
    // Guards against a loop that met no lamp or stall and so checked nothing.
    EXPECT_GT(odd, 0);
    // The village's fences stand in runs: all horizontal.
    auto fence_h = TileArt::prop("fence_h", "meadow");
    for (engine::Node* n : map->actors->get_children()) {
        auto* s = static_cast<engine::Sprite*>(n);
        if (s->name() == "fence") {
            // Comparing textures works because asking again for the same name and theme gives back
            // the same texture.
            EXPECT_EQ(s->texture, fence_h);
        }
    }
    // Water nearby: the pond's cell (5, 21) is 8 px from its own centre, none 30 px out.
    EXPECT_EQ(map->water_near(WorldMap::cell_center({5, 21})), WorldMap::cell_center({5, 21}));
    // No water within reach is answered with infinity. The point asked is (72, 298), 38 px above
    // the top of row 21.
    EXPECT_TRUE(std::isinf(map->water_near(WorldMap::cell_center({4, 20}) + engine::Vector2{0, -30}).x));
    EXPECT_EQ(map->minimap->width(), 52);
}

TEST_F(WorldMapTest, IndoorsAndLairsAreLitByAFixedTintOrNotAtAll) {
    struct Case {
        std::string_view id;
        bool outdoor;
        MapLight light;
    };
    const Case cases[] = {
        {"astro_tower", false, MapLight::none},      {"smithy", false, MapLight::none},
        {"lair", false, MapLight::fixed_tint},       {"flam_lair", false, MapLight::fixed_tint},
        {"abyss_1", false, MapLight::fixed_tint},    {"dragon_nest", false, MapLight::fixed_tint},
        {"swamp_lair", false, MapLight::fixed_tint}, {"forest", true, MapLight::day_night},
        {"swamp_2", true, MapLight::day_night}};
    for (const Case& c : cases) {
        WorldMap* map = build(c.id);
        EXPECT_EQ(map->outdoor(), c.outdoor) << c.id;
        EXPECT_EQ(map->light, c.light) << c.id;
        if (c.light == MapLight::fixed_tint) {
            EXPECT_NE(map->find_child("Tint", false), nullptr) << c.id;
        }
        // Interior is narrower than not outdoor: dragon_nest is not outdoor, yet it has chests.
        if (map->def.interior) {
            EXPECT_TRUE(map->chest_spots.empty());
        }
    }
    EXPECT_EQ(build("lair")->light_tint, (engine::Color{0.74f, 0.68f, 0.88f}));
}

TEST_F(WorldMapTest, WildAreaChestsArePlacedOpenApartAndNamedByCell) {
    WorldMap* map = build("desert_1");
    ASSERT_EQ(map->chest_spots.size(), 4u);
    EXPECT_TRUE(map->chest_spots.back().big);
    for (size_t i = 0; i < 4; ++i) {
        const ChestSpot& s = map->chest_spots[i];
        EXPECT_EQ(s.level, 17);
        EXPECT_TRUE(map->is_open(s.cell));
        EXPECT_NE(map->grid[s.cell.y][s.cell.x], '=');
        EXPECT_EQ(s.id, "desert_1:" + std::to_string(s.cell.x) + ":" + std::to_string(s.cell.y));
        // With j below i, each pair is measured once. Ten cells is the least distance allowed.
        for (size_t j = 0; j < i; ++j)
            EXPECT_GE(
                std::hypot(s.cell.x - map->chest_spots[j].cell.x, s.cell.y - map->chest_spots[j].cell.y),
                10.0);
    }
    EXPECT_EQ(build("dragon_nest")->chest_spots.front().level, 76);
}

// A small grid shows the tiles that autotiling and the corner fill give.
TEST_F(WorldMapTest, GroundTilesFollowTheirNeighbours) {
    // No theme is given, and the props are looked up under "meadow", the theme a definition falls
    // back to. The block of three by three water cells gives (5, 3) water on all sides.
    MapDB::TEMP["fixture"] = MapDef{
        .id = "fixture",
        .layout = {"........", ".~......", "....~~~.", "..f.~~~.", "....~~~T", ".==.....", "F.FF..L."}};
    WorldMap* map = build("fixture");
    EXPECT_EQ(map->ground->get_cell_atlas_coords(0, {1, 1}), (engine::Vector2i{3, 10}));  // lone water
    // A tree beside water, not diagonal to an all-water cell, stays a tree.
    EXPECT_EQ(map->grid[4][7], 'T');
    EXPECT_EQ(map->ground->get_cell_atlas_coords(0, {5, 3}), (engine::Vector2i{1, 8}));  // water all round
    EXPECT_EQ(map->ground->get_cell_atlas_coords(0, {1, 5}), (engine::Vector2i{0, 3}));  // path, right only
    EXPECT_EQ(map->ground->get_cell_atlas_coords(0, {2, 5}), (engine::Vector2i{2, 3}));  // path, left only
    EXPECT_TRUE(map->is_blocked({5, 3}));
    // The lamp blocks its cell and also gives the one glow counted below.
    EXPECT_TRUE(map->is_blocked({6, 6}));
    EXPECT_FALSE(map->is_blocked({2, 3}));
    EXPECT_EQ(map->fountains.size(), 0u);
    EXPECT_EQ(glows(*map), 1);
    // Far outside a map of 128 by 112 px, the answer must still be infinity.
    EXPECT_TRUE(std::isinf(map->water_near({1000, 1000}).x));
    // Lone fence: vertical picture; fences side by side: horizontal.
    auto fence_h = TileArt::prop("fence_h", "meadow");
    auto fence_v = TileArt::prop("fence_v", "meadow");
    // Collected in the order of the build, row by row from the left, so the lone fence at (0, 6)
    // comes first, then the pair at (2, 6) and (3, 6).
    std::vector<engine::TexturePtr> fences;
    for (engine::Node* n : map->actors->get_children()) {
        if (n->name() == "fence") fences.push_back(static_cast<engine::Sprite*>(n)->texture);
    }
    ASSERT_EQ(fences.size(), 3u);
    EXPECT_EQ(fences[0], fence_v);
    EXPECT_EQ(fences[1], fence_h);
    EXPECT_EQ(fences[2], fence_h);
}

TEST_F(WorldMapTest, InnerWaterCornersAreFilled) {
    MapDB::TEMP["fixture"] = MapDef{.id = "fixture", .layout = {".....", ".~~~.", "s~~~T", ".~~~.", "....."}};
    WorldMap* map = build("fixture");
    // Around the one all-water cell (2, 2) the diagonals are water already; the
    // cells diagonal to the edges stay land, so nothing changes here...
    EXPECT_EQ(map->grid[0][0], '.');
    // Replacing the entry is enough, since build reads the definition anew; the first map stays in
    // the tree and is not looked at again.
    MapDB::TEMP["fixture"] = MapDef{.id = "fixture", .layout = {".....", "..~..", ".~~~.", "s.~.T", "....."}};
    map = build("fixture");
    // ...while a plus of water fills its four diagonals, but never sand.
    EXPECT_EQ(map->grid[1][1], '~');
    // Row first: grid[1][3] is cell (3, 1), diagonal to the centre (2, 2), whose four direct
    // neighbours are water.
    EXPECT_EQ(map->grid[1][3], '~');
    EXPECT_EQ(map->grid[3][1], '~');
    EXPECT_EQ(map->grid[3][3], '~');
    EXPECT_EQ(map->grid[3][0], 's');
}

void expect_colour(const engine::Image& img, MapCell c, engine::Color want, std::string_view what) {
    const engine::Color got = img.get_pixel(c.x, c.y);
    // One step of an 8-bit channel, as a colour such as a leaf tone times 0.8 may be rounded when
    // stored.
    const float tol = 1.0f / 255;
    EXPECT_TRUE(std::abs(got.r - want.r) <= tol && std::abs(got.g - want.g) <= tol &&
                std::abs(got.b - want.b) <= tol && got.a == 1.0f)
        << what << " at " << c.x << "," << c.y << ": got " << got.r << " " << got.g << " " << got.b << " "
        << got.a;
}

TEST_F(WorldMapTest, MinimapShowsEachCellInTheThemesColours) {
    // A house letter marks the lower left cell of a footprint four wide and two high. H at (0, 0)
    // fills x 0 to 3 and would fill row -1 too; J at (4, 3) fills x 4 to 7 in rows 2 and 3, hiding
    // the rock and the spawn there.
    MapDB::TEMP["fixture"] = MapDef{.id = "fixture",
                                    .theme = "snow",
                                    .layout = {"H.......",  // a house on the top row
                                               "Tp~=,s.f",  // trees, water, road, cobbles, sand
                                               "bSWOrP.t",  // one-cell objects and a fountain
                                               "....J...",  // a house reaching past the right edge
                                               "mc......"}};
    WorldMap* map = build("fixture");
    const PixelTheme& snow = PixelArt::get_theme("snow");
    // Both kinds of tree share one colour, the theme's first leaf tone darkened to 80 percent.
    const engine::Color tree{snow.leaf[0].r * 0.8f, snow.leaf[0].g * 0.8f, snow.leaf[0].b * 0.8f};
    // Written out here and not taken from the theme: houses, stalls, wells and fountains all share
    // it.
    const engine::Color building{0.75f, 0.35f, 0.25f};
    const engine::Image& img = map->minimap->image();
    ASSERT_EQ(img.width(), 8);
    ASSERT_EQ(img.height(), 5);
    struct Case {
        MapCell cell;
        engine::Color colour;
        std::string_view what;
    };
    // Ground cells show their own colour, small things such as bushes and crystals leave the grass
    // showing, and trees and buildings are painted over it.
    const Case cases[] = {
        {{0, 1}, tree, "round tree"},
        {{1, 1}, tree, "pine"},
        {{2, 1}, snow.water, "water"},
        {{3, 1}, snow.path, "road"},
        {{4, 1}, snow.cobble, "cobbles (under the fountain's reach)"},
        {{5, 1}, snow.sand, "sand"},
        {{6, 1}, snow.grass, "grass"},
        {{7, 1}, snow.grass, "flower"},
        {{0, 2}, snow.grass, "bush"},
        {{1, 2}, building, "stall"},
        {{2, 2}, building, "well"},
        {{3, 2}, building, "fountain"},
        {{0, 4}, snow.grass, "mushroom"},
        {{1, 4}, snow.grass, "crystal"},
        // A house at the top row: its row above lies outside the picture.
        {{0, 0}, building, "house"},
        {{3, 0}, building, "house's right end"},
        {{4, 0}, snow.grass, "past the house"},
        // A house covers four by two cells, over whatever stands there.
        {{4, 2}, building, "rock under a house"},
        {{5, 2}, building, "spawn under a house"},
        {{7, 3}, building, "house's lower right"},
        {{3, 3}, snow.grass, "left of the house"},
        {{6, 4}, snow.grass, "below the house"},
    };
    for (const Case& c : cases) expect_colour(img, c.cell, c.colour, c.what);
}

// Chest ids go into saves as "opened today": a map's spots must not move.
TEST_F(WorldMapTest, ChestSpotsStayWhereSavesFindThem) {
    struct Case {
        std::string_view map;
        std::array<std::string_view, 4> ids;  // three small, then the big one
    };
    // These are fixed records, not computed: an edit to the layout or to the way spots are drawn
    // shows up here. The id holds the cell, so "meadow:39:21" is column 39, row 21.
    const Case cases[] = {
        {"meadow", {"meadow:39:21", "meadow:17:30", "meadow:56:27", "meadow:40:49"}},
        {"snow_2", {"snow_2:24:11", "snow_2:86:54", "snow_2:9:22", "snow_2:43:56"}},
    };
    for (const Case& c : cases) {
        WorldMap* map = build(c.map);
        ASSERT_EQ(map->chest_spots.size(), 4u) << c.map;
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(map->chest_spots[i].id, c.ids[i]) << c.map;
            EXPECT_EQ(map->chest_spots[i].big, i == 3) << c.map;
        }
        map->queue_free();
    }
}

// Two gates on an open field: the big chest goes to the cell whose nearest
// gate is farthest away, at the middle of the top or bottom edge.
TEST_F(WorldMapTest, TheBigChestStandsFarthestFromTheNearestPortal) {
    std::vector<std::string> rows(40, std::string(60, '.'));
    rows[20][0] = '<';
    rows[20][59] = '>';
    MapDB::TEMP["fixture"] =
        MapDef{.id = "fixture",
               .levels = "3-6",
               .layout = rows,
               .portals = {{.id = "west", .key = '<', .to = "meadow", .to_portal = "west"},
                           {.id = "east", .key = '>', .to = "forest", .to_portal = "west"}}};
    WorldMap* map = build("fixture");
    ASSERT_EQ(map->chest_spots.size(), 4u);
    const ChestSpot& big = map->chest_spots.back();
    ASSERT_TRUE(big.big);
    auto nearest_gate = [&](MapCell c) {
        // The score is the smaller distance: cell (29, 3) is 33.6 cells from the west gate and
        // 34.5 from the east, so it counts as 33.6.
        return std::min(std::hypot(c.x - 0.0, c.y - 20.0), std::hypot(c.x - 59.0, c.y - 20.0));
    };
    // The best that any cell still free of the small chests offers.
    double best = 0.0;
    // The bounds keep three cells clear of each side, and cells less than ten from a small chest
    // are passed over, since the big chest may not stand there either.
    for (int y = 3; y <= 36; ++y) {
        for (int x = 3; x <= 56; ++x) {
            bool crowded = false;
            for (size_t i = 0; i < 3; ++i) {
                crowded |= std::hypot(x - map->chest_spots[i].cell.x, y - map->chest_spots[i].cell.y) < 10.0;
            }
            if (!crowded) best = std::max(best, nearest_gate({x, y}));
        }
    }
    // Its 80 draws need not hit the very best cell, but come close to it; a
    // chest scored by the nearest or the farthest gate, or at random, does not.
    EXPECT_GE(nearest_gate(big.cell), 0.8 * best) << big.id << " best " << best;
    // The range "3-6" gives level 4, in keeping with half of 9 rounded down.
    for (const ChestSpot& s : map->chest_spots) EXPECT_EQ(s.level, 4);
}

TEST_F(WorldMapTest, CloudsRaysWeatherAndMusicGoToTheirHooks) {
    struct Case {
        std::string_view id;
        int clouds;
        int rays;
        std::string_view weather;  // empty: the weather hook is not asked
        std::string_view music;
    };
    const Case cases[] = {
        {"village", 5, 0, "", "theme_lost_village"},     {"meadow", 9, 3, "leaves", "theme_plain"},
        {"forest", 4, 8, "leaves", "theme_dark_forest"}, {"lair", 0, 0, "spores", "theme_dungeon"},
        {"astro_tower", 0, 0, "", "theme_mystical"},
    };
    for (const Case& c : cases) {
        struct Seen {
            engine::Rect2 bounds;
            // The -1 tells a hook that was never called from one called with zero clouds, as in
            // the lair. Weather counts its calls instead, because no call is the right result for
            // some maps.
            int clouds = -1, rays = -1, weather_calls = 0;
            std::string weather, music;
        } seen;
        WorldMapHooks hooks;
        // The hook runs in the middle of build, so the check inside it sees the map at that
        // moment; a check after build could not tell the order.
        hooks.day_night = [](WorldMap& map, engine::Color) {
            EXPECT_NE(map.fx, nullptr);  // the layers are made first
            return std::make_unique<engine::Node>("DayNight");
        };
        hooks.ambience = [&](WorldMap&, engine::Rect2 bounds, int clouds, int rays) {
            seen.bounds = bounds;
            seen.clouds = clouds;
            seen.rays = rays;
            return std::make_unique<engine::Node>("Ambience");
        };
        hooks.weather = [&](WorldMap&, const std::string& kind) {
            ++seen.weather_calls;
            seen.weather = kind;
            return std::make_unique<engine::Node>("Weather");
        };
        hooks.play_music = [&](const std::string& path) { seen.music = path; };
        WorldMap* map = build(c.id, hooks);
        EXPECT_EQ(seen.bounds, map->bounds) << c.id;
        EXPECT_EQ(seen.clouds, c.clouds) << c.id;
        EXPECT_EQ(seen.rays, c.rays) << c.id;
        EXPECT_EQ(seen.weather_calls, c.weather.empty() ? 0 : 1) << c.id;
        EXPECT_EQ(seen.weather, c.weather) << c.id;
        EXPECT_EQ(seen.music, "assets/ninja_adventure/music/" + std::string(c.music) + ".ogg") << c.id;
        // Light, then clouds, then weather, all after the map's layers.
        std::vector<std::string> names;
        for (engine::Node* child : map->get_children()) names.push_back(child->name());
        auto at = [&](std::string_view n) {
            // A name not found gives the number of children, one past the last index, which is the
            // value end holds.
            return std::find(names.begin(), names.end(), n) - names.begin();
        };
        const auto end = static_cast<std::ptrdiff_t>(names.size());
        if (map->outdoor()) {
            EXPECT_LT(at("FX"), at("DayNight")) << c.id;
            EXPECT_LT(at("DayNight"), at("Ambience")) << c.id;
        } else {
            // Indoors the day and night hook must leave no node, although it is given.
            EXPECT_EQ(at("DayNight"), end) << c.id;
        }
        EXPECT_LT(at("FX"), at("Ambience")) << c.id;
        if (!c.weather.empty()) {
            EXPECT_LT(at("Ambience"), at("Weather")) << c.id;
        }
        map->queue_free();
    }
}

// Has a different base from the tests above, so it needs a tree of its own and its test empties
// TEMP by hand.
class BareWorldMap : public test::BareResources {
  protected:
    engine::SceneTree tree_;
};

// Without the tile sheets every object is drawn in code, standing where its
// sheet picture would.
TEST_F(BareWorldMap, WithoutSheetsObjectsAreDrawnInCode) {
    // The house starts at x 4 in a map six cells wide, so its four columns run past the right
    // edge. Its row 2 ends at 3 * 16 = 48 px, the height checked below.
    MapDB::TEMP["fixture"] =
        MapDef{.id = "fixture", .theme = "forest", .layout = {"......", ".T....", ".f..H.", "......"}};
    auto* map = tree_.root()->emplace_child<WorldMap>();
    map->build("fixture");
    MapDB::TEMP.clear();
    int objects = 0;
    for (engine::Node* n : map->actors->get_children()) {
        auto* s = static_cast<engine::Sprite*>(n);
        if (s->name() == "tree_round") {
            EXPECT_EQ(s->texture, PixelArt::texture("tree_round:forest"));
        }
        if (s->name() == "house_red") {
            EXPECT_EQ(s->texture, PixelArt::texture("house_red"));
            EXPECT_FLOAT_EQ(s->position.y + s->get_rect().end().y, 48.0f);
        }
        objects += s->name() == "tree_round" || s->name() == "house_red";
    }
    // The checks in the loop run just for these two names, so the count proves that both were met.
    EXPECT_EQ(objects, 2);
}

}  // namespace
}  // namespace lomavia
