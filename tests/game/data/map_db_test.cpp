/*
 * Checks the fixed map table and the parser that turns a map's text grid into a layout with
 * portals, NPCs and a spawn cell. The table tests walk MAPS and CHAPTERS and look rows up with
 * get_def, which answers with the village for an id it does not know, so the portal test asks
 * has() first. The grid tests read the raw village text cell by cell, then compare what
 * parse_ascii makes of it. TEMP is static state that holds the registered instance and outlives a
 * test, so tests that register one need the fixture that clears it.
 */
#include "game/data/map_db.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace lomavia {
namespace {

// TEMP is cleared on both sides of a test: before, so that "instance" starts out unregistered, and
// after, so that a registered run does not leak into tests that use another fixture.
class MapDBTest : public ::testing::Test {
  protected:
    void SetUp() override { MapDB::TEMP.clear(); }
    void TearDown() override { MapDB::TEMP.clear(); }
};

TEST_F(MapDBTest, UnknownIdsAndAnUnregisteredInstanceGiveTheVillage) {
    // "instance" is a reserved id that resolves only after register_instance. SetUp has just
    // emptied TEMP, so here it falls back to the village like an unknown id.
    for (std::string_view id : {"village", "no_such_map", "", "instance"}) {
        EXPECT_EQ(MapDB::get_def(id).id, "village") << id;
    }
    EXPECT_FALSE(MapDB::has("instance"));
    EXPECT_TRUE(MapDB::has("dragon_nest"));
}

TEST_F(MapDBTest, LevelTextsGiveTheirLowBound) {
    EXPECT_EQ(MapDB::get_def("dragon_nest").level_low(), 75);
    EXPECT_EQ(MapDB::get_def("desert_1").level_low(), 16);
    EXPECT_EQ(MapDB::get_def("meadow").level_low(), 1);
    EXPECT_EQ(MapDB::get_def("village").level_low(), 0);
}

// Portals are stored once per end, so both ends must agree. If portal p of map A names portal q of
// map B, then q has to name A and p; otherwise a hero who walks through and turns round ends up
// somewhere else.
TEST_F(MapDBTest, EveryPortalLeadsToAPortalThatLeadsBack) {
    int entries = 0;
    for (const MapDef& map : MapDB::MAPS) {
        for (const PortalEntry& p : map.portals) {
            ++entries;
            // This has to stop the test: get_def would return the village for a missing target,
            // and the search below would then run over the wrong map's portals.
            ASSERT_TRUE(MapDB::has(p.to)) << map.id << " " << p.id;
            const MapDef& target = MapDB::get_def(p.to);
            auto back = std::find_if(target.portals.begin(), target.portals.end(),
                                     [&](const PortalEntry& e) { return e.id == p.to_portal; });
            // An assertion rather than an expectation, because the iterator is dereferenced on the
            // next lines.
            ASSERT_NE(back, target.portals.end()) << map.id << " " << p.id;
            EXPECT_EQ(back->to, map.id);
            EXPECT_EQ(back->to_portal, p.id);
            // A label normally repeats the target map's name. Doors from an interior back to the
            // village have their own wording, and the east portal of abyss_throne masks part of
            // the name; both texts are pinned after the loop.
            const bool exception =
                (p.to == "village" && map.interior) || (map.id == "abyss_throne" && p.id == "east");
            if (!exception) {
                EXPECT_EQ(p.label, target.name) << map.id << " " << p.id;
            }
        }
    }
    // Each link is counted from both of its ends, so 36 entries make 18 two-way links. Adding a
    // link means adding two rows and raising this number by two.
    EXPECT_EQ(entries, 36);
    EXPECT_EQ(MapDB::get_def("abyss_throne").portals[1].label, "??? Long Huyệt");
    EXPECT_EQ(MapDB::get_def("smithy").portals[0].label, "Về Làng");
}

TEST_F(MapDBTest, TableShapeAndChapters) {
    int bosses = 0;
    int generated = 0;
    for (const MapDef& map : MapDB::MAPS) {
        const auto n =
            std::count_if(map.enemies.begin(), map.enemies.end(), [](const EnemyEntry& e) { return e.boss; });
        // A map may have one boss entry at most, so the total of 12 below also means twelve
        // different maps with a boss.
        EXPECT_LE(n, 1) << map.id;
        bosses += static_cast<int>(n);
        // A map without a hand-drawn grid has no text to take its width from, so its row must
        // carry a size, as well as a level text and a theme track.
        if (!map.laid_out()) {
            ++generated;
            EXPECT_GT(map.size.x, 0);
            EXPECT_FALSE(map.levels.empty()) << map.id;
            // rfind with start position 0 can match only at the very beginning, so a result of 0
            // means "starts with".
            EXPECT_EQ(map.music.rfind("assets/ninja_adventure/music/theme_", 0), 0u) << map.id;
        }
    }
    EXPECT_EQ(bosses, 12);
    EXPECT_EQ(generated, 16);
    for (const ChapterDef& ch : MapDB::CHAPTERS) {
        // The entry map must carry the chapter's own number and contain the portal that the
        // chapter names. A misspelt map id would be compared against the village row here.
        const MapDef& entry = MapDB::get_def(ch.map);
        EXPECT_EQ(entry.chapter, ch.chapter);
        EXPECT_TRUE(std::any_of(entry.portals.begin(), entry.portals.end(),
                                [&](const PortalEntry& p) { return p.id == ch.portal; }));
    }
    // A chapter number without a row gives a null pointer, so a caller has to test the result
    // before using it.
    EXPECT_EQ(MapDB::chapter(6), nullptr);
    EXPECT_EQ(MapDB::get_def("desert_1").camp->npc, "desert_scout");
    EXPECT_EQ(MapDB::get_def("desert_1").camp->extra, std::vector<std::string>{"camp_merchant"});
}

TEST_F(MapDBTest, RegisteringARunReplacesTheInstance) {
    RunRecord first{.kind = "dungeon", .name = "Hầm Một", .theme = "abyss", .music = "assets/m.ogg"};
    RunRecord second{.kind = "trial", .name = "Thí Luyện", .theme = "desert"};
    MapDB::register_instance(first);
    // Copied out by value, because the second registration replaces the stored def and a reference
    // taken here could go stale.
    const uint32_t first_seed = MapDB::get_def("instance").seed;
    EXPECT_EQ(MapDB::get_def("instance").tree_kinds, "prr");
    MapDB::register_instance(second);
    // Two registrations leave one entry: the new run takes the place of the old one instead of
    // standing beside it.
    ASSERT_EQ(MapDB::TEMP.size(), 1u);
    const MapDef& def = MapDB::get_def("instance");
    EXPECT_EQ(def.name, "Thí Luyện");
    // Neither record names a size, so 38 by 30 is what a run gets by default.
    EXPECT_EQ(def.size, (MapCell{38, 30}));
    EXPECT_NE(def.seed, first_seed);
    // A theme without a row of its own borrows the meadow pools and tint but keeps its name.
    EXPECT_EQ(def.theme, "desert");
    EXPECT_EQ(def.tree_kinds, "TTpb");
    EXPECT_EQ(def.decor, "brt");
    EXPECT_EQ(*def.tint, (Rgba{0.92f, 0.95f, 0.9f}));
    EXPECT_EQ(def.music, "");
    // A registered run starts bare, with no portals, enemies, level text or camp taken from the
    // village or the previous run. The record itself travels along in the instance field.
    EXPECT_TRUE(def.portals.empty());
    EXPECT_TRUE(def.enemies.empty());
    EXPECT_TRUE(def.levels.empty());
    EXPECT_FALSE(def.camp.has_value());
    ASSERT_TRUE(def.instance.has_value());
    EXPECT_EQ(def.instance->kind, "trial");
    // has() stays false even while a run is registered, so it cannot be used to find out whether
    // get_def("instance") will give the run or the village.
    EXPECT_FALSE(MapDB::has("instance"));
}

// ---- the text-grid parser ------------------------------------------------

TEST_F(MapDBTest, ParserReadsPortalsBeforeNpcsAndTheLastSpawn) {
    // The key 'x' belongs to both an NPC and a portal, the second row is shorter than the others,
    // and '1', 'x' and 'P' each occur twice, so one small grid covers the parser's precedence,
    // padding and duplicate rules.
    MapDef def{.id = "fixture",
               .layout = {"..1.P", "1x", "P.x.."},
               .npcs = {{'1', "elder"}, {'x', "smith"}},
               .portals = {{.id = "gate", .key = 'x', .to = "village", .to_portal = "east"}}};
    MapLayout lay = MapDB::parse_ascii(def);
    // NPC and spawn markers turn into '^' and portal markers into '='. The row "1x" is filled up
    // with '.' to the width of the widest row, which gives "^=...".
    EXPECT_EQ(lay.grid, (std::vector<std::string>{"..^.^", "^=...", "^.=.."}));
    // Both entries come from the two '1' cells, since a repeated NPC key places the NPC again. The
    // smith gets no place because the portal claims 'x' first.
    ASSERT_EQ(lay.npcs.size(), 2u);
    EXPECT_EQ(lay.npcs[0].cell, (MapCell{2, 0}));
    EXPECT_EQ(lay.npcs[1].cell, (MapCell{0, 1}));
    // 'P' stands at (4, 0) and at (0, 2); the later one in reading order wins.
    EXPECT_EQ(lay.spawn, (MapCell{0, 2}));
    // Unlike an NPC, a portal keeps a single place. 'x' occurs at (1, 1) and (2, 2), and the last
    // one counts.
    ASSERT_EQ(lay.portals.size(), 1u);
    EXPECT_EQ(lay.portals[0].place.cell, (MapCell{2, 2}));
    EXPECT_TRUE(lay.enemies.empty());

    // Without a 'P' the spawn falls back to the constant (2, 2), whatever the size of the grid;
    // this one has a single row.
    MapLayout bare = MapDB::parse_ascii(MapDef{.layout = {"..."}});
    EXPECT_EQ(bare.spawn, (MapCell{2, 2}));
}

// The village's grid keeps every place the world's description names.
class VillageGrid : public ::testing::Test {
  protected:
    const MapDef& def = MapDB::get_def("village");
    // The layout is a list of rows, so y is the first index. Nothing checks the range here: x must
    // stay within 0 to 51 and y within 0 to 35.
    char raw(int x, int y) const { return def.layout[y][x]; }
    // Both ends are inclusive. For example, (25, 26, 2, 11) covers 2 columns by 10 rows, 20 cells,
    // and each wrong cell is reported with its own position.
    void expect_run(int x0, int x1, int y0, int y1, char c) const {
        for (int y = y0; y <= y1; ++y) {
            for (int x = x0; x <= x1; ++x) EXPECT_EQ(raw(x, y), c) << "(" << x << ", " << y << ")";
        }
    }
};

TEST_F(VillageGrid, RoadsSquareAndBorder) {
    // The dimensions are asserted first because the reads below index the text directly.
    ASSERT_EQ(def.layout.size(), 36u);
    for (const auto& row : def.layout) ASSERT_EQ(row.size(), 52u);
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 52; ++x) {
            // The border is two cells thick: columns 0, 1, 50 and 51 and rows 0, 1, 34 and 35.
            // Only rows 16 and 17 on the east side are open, for the road.
            const bool border = x < 2 || y < 2 || x >= 50 || y >= 34;
            const bool east_gap = x >= 50 && (y == 16 || y == 17);
            if (border && !east_gap) {
                EXPECT_TRUE(raw(x, y) == 'T' || raw(x, y) == 'p') << x << "," << y;
            }
        }
    }
    EXPECT_EQ(raw(51, 16), '>');
    expect_run(50, 50, 16, 17, '=');
    // The roads stop where the square begins. It fills columns 17 to 34 and rows 12 to 22, so this
    // one starts at 35, the north road ends at row 11 and the south road resumes at row 23.
    expect_run(35, 49, 16, 17, '=');
    expect_run(25, 26, 2, 11, '=');
    expect_run(25, 26, 23, 33, '=');
    expect_run(2, 49, 10, 10, '=');
    expect_run(2, 49, 25, 25, '=');
    expect_run(2, 16, 18, 18, '=');
    expect_run(10, 11, 11, 12, '=');
    expect_run(10, 11, 19, 24, '=');
    expect_run(40, 41, 11, 12, '=');
    for (int x : {5, 14, 25, 37, 44}) expect_run(x, x + 1, 26, 27, '=');
    // The square is cobbles apart from what stands on it.
    const std::map<std::pair<int, int>, char> on_square = {
        {{19, 13}, 'S'}, {{30, 13}, 'S'}, {{25, 18}, 'O'}, {{31, 14}, '%'}, {{33, 20}, '^'}, {{28, 20}, 'P'},
        {{25, 20}, '1'}, {{20, 14}, '2'}, {{19, 20}, '6'}, {{20, 18}, '8'}, {{31, 18}, '9'}, {{26, 15}, '0'}};
    // 18 columns by 11 rows make 198 cells. The 12 listed above are exceptions, so the other 186
    // have to be ','.
    for (int y = 12; y <= 22; ++y) {
        for (int x = 17; x <= 34; ++x) {
            auto it = on_square.find({x, y});
            EXPECT_EQ(raw(x, y), it == on_square.end() ? ',' : it->second) << x << "," << y;
        }
    }
    // These four cells touch the corners of the square diagonally from outside, for example (16,
    // 11) next to (17, 12).
    for (auto [x, y] : std::vector<std::pair<int, int>>{{16, 11}, {35, 11}, {16, 23}, {35, 23}})
        EXPECT_EQ(raw(x, y), 'L');
}

TEST_F(VillageGrid, HousesPondFenceAndScatteredObjects) {
    EXPECT_EQ(raw(14, 15), '4');
    EXPECT_EQ(raw(38, 21), '5');
    EXPECT_EQ(raw(40, 20), 'W');
    EXPECT_EQ(raw(47, 15), 'n');
    const std::string north = "HJKH", south = "JKHJ";
    // The letters and the columns pair up by index: for i = 2, 'K' is expected at (35, 8) and 'H'
    // at (36, 30).
    const int north_x[] = {4, 13, 35, 43}, south_x[] = {4, 13, 36, 43};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(raw(north_x[i], 8), north[i]);
        EXPECT_EQ(raw(south_x[i], 30), south[i]);
    }
    // The fence breaks off after column 20 and resumes at 31, which keeps the north road at
    // columns 25 and 26 passable.
    expect_run(3, 20, 4, 4, 'F');
    expect_run(31, 48, 4, 4, 'F');
    expect_run(21, 24, 4, 4, '.');
    expect_run(25, 26, 4, 4, '=');
    // First and last water column for each of the rows 20 to 23, so the widths are 5, 7, 7 and 5.
    // The cells just outside are checked too, which makes each run exact and not merely a minimum.
    const int pond[4][2] = {{4, 8}, {3, 9}, {3, 9}, {4, 8}};
    for (int r = 0; r < 4; ++r) {
        expect_run(pond[r][0], pond[r][1], 20 + r, 20 + r, '~');
        EXPECT_NE(raw(pond[r][0] - 1, 20 + r), '~');
        EXPECT_NE(raw(pond[r][1] + 1, 20 + r), '~');
    }
    expect_run(4, 8, 19, 19, 's');
    expect_run(4, 8, 24, 24, 's');
    // Scattered objects: inside the border, never on a road or an arrival cell.
    std::map<char, int> counts;
    // Each arrival cell lies three cells from its portal: (48, 16) west of the east gate at (51,
    // 16), (31, 11) above the smithy at (31, 14) and (33, 17) above the tower at (33, 20).
    const std::set<std::pair<int, int>> arrivals = {{48, 16}, {31, 11}, {33, 17}};
    // The loop leaves out the border, whose 'T' and 'p' cells would spoil the counts. Roads need
    // no test of their own here, since RoadsSquareAndBorder pins their cells to '='.
    for (int y = 2; y < 34; ++y) {
        for (int x = 2; x < 50; ++x) {
            const char c = raw(x, y);
            if (std::string_view("Tpbr").find(c) == std::string_view::npos) continue;
            ++counts[c];
            EXPECT_FALSE(arrivals.count({x, y}));
        }
    }
    EXPECT_EQ(counts['T'], 30);
    EXPECT_EQ(counts['p'], 7);
    EXPECT_EQ(counts['b'], 13);
    EXPECT_EQ(counts['r'], 5);
}

TEST_F(VillageGrid, ParsedVillagePortalsNpcsAndSpawn) {
    MapLayout lay = MapDB::parse_ascii(def);
    ASSERT_EQ(lay.portals.size(), 3u);
    const std::pair<std::string, MapCell> want[] = {
        {"smithy", {31, 14}}, {"east", {51, 16}}, {"tower", {33, 20}}};
    // Compared index by index, so the order of the portals counts as well as their cells.
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(lay.portals[i].id, want[i].first);
        EXPECT_EQ(lay.portals[i].place.cell, want[i].second);
        EXPECT_EQ(lay.at(want[i].second), '=');
    }
    EXPECT_EQ(lay.npcs.size(), 8u);
    // clang-format off
    const std::map<std::string, MapCell> npc_cells = {
        {"elder", {25, 20}}, {"merchant", {20, 14}}, {"envoy", {19, 20}}, {"guild_master", {20, 18}},
        {"pet_keeper", {31, 18}}, {"teleporter", {26, 15}}, {"villager_a", {14, 15}}, {"villager_b", {38, 21}}};
    // clang-format on
    for (const NpcPlace& npc : lay.npcs) EXPECT_EQ(npc_cells.at(npc.id), npc.cell) << npc.id;
    EXPECT_EQ(lay.spawn, (MapCell{28, 20}));
    EXPECT_TRUE(lay.enemies.empty());
    for (const auto& row : lay.grid) {
        for (char c : row) {
            // Markers must be used up by the parser. '^' is not in the list because the parser
            // writes it itself, as the small grid above shows. The cast is needed because isdigit
            // is undefined for negative char values.
            EXPECT_TRUE(c != '>' && c != '%' && c != 'P' && !std::isdigit(static_cast<unsigned char>(c)))
                << c;
        }
    }
}

TEST_F(MapDBTest, InteriorsKeepTheirPlacesAndHoldNoVoidOnceParsed) {
    struct Case {
        std::string_view id;
        // In each case the exit is on the bottom row: y = 13 of 14 in the tower and y = 11 of 12
        // in the smithy.
        MapCell size, exit, npc, spawn;
        std::vector<std::pair<MapCell, char>> cells;
    };
    // clang-format off
    const Case cases[] = {
        {"astro_tower", {24, 14}, {12, 13}, {12, 5}, {12, 10},
         {{{3, 1}, 'c'}, {{20, 1}, 'c'}, {{2, 2}, 'c'}, {{21, 2}, 'c'}, {{8, 4}, 'c'}, {{15, 4}, 'c'}, {{4, 7}, 'c'},
          {{19, 7}, 'c'}, {{4, 3}, 'L'}, {{19, 3}, 'L'}, {{4, 10}, 'L'}, {{19, 10}, 'L'}, {{11, 12}, ','},
          {{12, 12}, ','}, {{10, 12}, 'r'}, {{11, 13}, 'r'}, {{0, 5}, 'r'}, {{23, 5}, 'r'}, {{5, 0}, 'r'}}},
        {"smithy", {22, 12}, {11, 11}, {10, 4}, {10, 8},
         {{{8, 2}, 'S'}, {{13, 2}, 'S'}, {{3, 2}, 'L'}, {{18, 2}, 'L'}, {{3, 8}, 'L'}, {{18, 8}, 'L'}, {{3, 6}, 'r'},
          {{18, 6}, 'r'}, {{10, 10}, ','}, {{11, 10}, ','}, {{9, 10}, 'r'}, {{1, 5}, 'r'}, {{20, 5}, 'r'}}},
    };
    // clang-format on
    for (const Case& c : cases) {
        const MapDef& def = MapDB::get_def(c.id);
        EXPECT_TRUE(def.interior);
        MapLayout lay = MapDB::parse_ascii(def);
        EXPECT_EQ(lay.width(), c.size.x) << c.id;
        EXPECT_EQ(lay.height(), c.size.y) << c.id;
        ASSERT_EQ(lay.portals.size(), 1u);
        EXPECT_EQ(lay.portals[0].place.cell, c.exit) << c.id;
        ASSERT_EQ(lay.npcs.size(), 1u);
        EXPECT_EQ(lay.npcs[0].cell, c.npc) << c.id;
        EXPECT_EQ(lay.spawn, c.spawn) << c.id;
        for (auto [cell, ch] : c.cells) EXPECT_EQ(lay.at(cell), ch) << c.id << " " << cell.x << "," << cell.y;
        // The raw text may use 'v' for void, but a parsed interior must not contain it any more.
        for (const auto& row : lay.grid) EXPECT_EQ(row.find('v'), std::string::npos) << c.id;
    }
}

}  // namespace
}  // namespace lomavia
