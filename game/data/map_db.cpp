/*
 * Holds the world's fixed tables of maps, chapters and instance looks, and the lookups over them.
 * A map is either drawn as a character grid, whose portal, NPC and spawn marks parse_ascii turns
 * into cells, or described by a size, a seed and densities with gates on its sides.
 * register_instance builds one further map from a run and stores it in TEMP, which get_def
 * searches before the fixed table. The grids have to stay defined above MAPS, because objects in
 * one source file are initialised in order of definition and MAPS reads the grids while it is
 * being built.
 */
#include "game/data/map_db.hpp"

#include <algorithm>
#include <charconv>

#include "engine/core/rng.hpp"

namespace lomavia {
namespace {

// Takes only the last part of the file name: "plain" gives
// assets/ninja_adventure/music/theme_plain.ogg.
std::string music(std::string_view name) {
    return "assets/ninja_adventure/music/theme_" + std::string(name) + ".ogg";
}

// A portal whose place is a character in the drawn grid, so the key must appear in that map's
// layout or parse_ascii records nothing for it. to_portal names a portal id on the target map, and
// the two ends are written separately: the village's "east" leads to the meadow's "west", whose
// own row leads back to "east". Renaming an id means changing both rows.
PortalEntry keyed(char key, std::string id, std::string to, std::string to_portal, std::string label) {
    return {.id = std::move(id),
            .key = key,
            .to = std::move(to),
            .to_portal = std::move(to_portal),
            .label = std::move(label)};
}

// A portal on a side of a map without a drawn grid. The side doubles as the id, so two gates on
// one side of a map would share an id and a lookup by id could not tell them apart. The position
// stays between 0 and 1 throughout the table.
PortalEntry gate(std::string side, double at, std::string to, std::string to_portal, std::string label) {
    // A separate copy is needed because side itself is moved into the .side field below; the id
    // must not depend on a string that has been moved from.
    std::string id = side;
    return {.id = std::move(id),
            .side = std::move(side),
            .at = at,
            .to = std::move(to),
            .to_portal = std::move(to_portal),
            .label = std::move(label)};
}

// The two corners are given as numbers from 0 to 1 in every row of the table, not as cells. Ranges
// of different types may overlap: in the meadow, "slime" spans x from 0.05 to 0.55 and
// "slime_blue" from 0.3 to 0.8.
EnemyEntry mob(std::string type, int count, double x0, double y0, double x1, double y1) {
    return {.type = std::move(type), .count = count, .x0 = x0, .y0 = y0, .x1 = x1, .y1 = y1};
}

// Uses the same entry type as mob, with both corners on one point and a count of 1; the boss flag
// is what tells it from a group of one.
EnemyEntry boss(std::string type, double x, double y) {
    return {.type = std::move(type), .count = 1, .x0 = x, .y0 = y, .x1 = x, .y1 = y, .boss = true};
}

// Only the NPC differs between camps. The portal is fixed to "west", so a map given a camp needs a
// portal with that id; the four maps that have one (desert_1, snow_1, swamp_1 and abyss_1) each
// declare a west gate, the same portal their chapter rows name.
CampDef camp(std::string npc) {
    return {.npc = std::move(npc), .portal = "west", .extra = {"camp_merchant"}};
}

// The village, 52 x 36: roads, the cobbled square with the fountain, stalls,
// doors and NPCs, the pond, two rows of houses and the fence.
const std::vector<std::string> VILLAGE_GRID = {
    "pTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpT",
    "TpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTp",
    "TT.......................==.......................TT",
    "TT.....................T.==.b.....................TT",
    "TT.FFFFFFFFFFFFFFFFFF....==....FFFFFFFFFFFFFFFFFF.TT",
    "pT.......................==.b.....................pT",
    "Tp.......................==...T...................Tp",
    "TT........T............T.==.......................TT",
    "TT..H........J.....r.....==..p.....K.......H......TT",
    "TT.......................==.......................TT",
    "pT================================================pT",
    "Tp........==....L........==........L....==........Tp",
    "TT..T..b..==.....,,,,,,,,,,,,,,,,,,..b..==.p......TT",
    "TT...........T...,,S,,,,,,,,,,S,,,,..........T..T.TT",
    "TT.........T.....,,,2,,,,,,,,,,%,,,.....r.T.......TT",
    "pT...b.p......4..,,,,,,,,,0,,,,,,,,............n..pT",
    "Tp.........T.....,,,,,,,,,,,,,,,,,,================>",
    "TT...............,,,,,,,,,,,,,,,,,,=================",
    "TT===============,,,8,,,,O,,,,,9,,,...............TT",
    "TT..sssss.==.....,,,,,,,,,,,,,,,,,,.............b.TT",
    "pT.s~~~~~s==..T..,,6,,,,,1,,P,,,,^,.....W..b.T....pT",
    "Tps~~~~~~~==.....,,,,,,,,,,,,,,,,,,.T.5........p..Tp",
    "TTs~~~~~~~==.....,,,,,,,,,,,,,,,,,,......T........TT",
    "TT.s~~~~~s==..T.L........==........L.T.p...T.T..T.TT",
    "TT..sssss.==.............==.......................TT",
    "pT================================================pT",
    "Tp...==.......==.........==..........==.....==....Tp",
    "TT...==.......==.........==..b.T.....==...T.==.b..TT",
    "TT........b..........T...==......r................TT",
    "TT.................T.....==.......................TT",
    "pT..J........K.........T.==.........H....p.J......pT",
    "Tp.......p...............==....T.T................Tp",
    "TT..r.r.....T...b........==..T.....b...T..b.......TT",
    "TT.......................==.......................TT",
    "TTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTT",
    "pTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpTTTTpT",
};

// The astrologer's tower, 24 x 14: rock walls with crystals, a cobbled floor.
// clang-format off
const std::vector<std::string> TOWER_GRID = {
    "rrrrrrrrrrrrrrrrrrrrrrrr",
    "rrrcrrrrrrrrrrrrrrrrcrrr",
    "rrc,,,,,,,,,,,,,,,,,,crr",
    "rr,,L,,,,,,,,,,,,,,L,,rr",
    "rr,,,,,,c,,,,,,c,,,,,,rr",
    "rr,,,,,,,,,,7,,,,,,,,,rr",
    "rr,,,,,,,,,,,,,,,,,,,,rr",
    "rr,,c,,,,,,,,,,,,,,c,,rr",
    "rr,,,,,,,,,,,,,,,,,,,,rr",
    "rr,,,,,,,,,,,,,,,,,,,,rr",
    "rr,,L,,,,,,,P,,,,,,L,,rr",
    "rr,,,,,,,,,,,,,,,,,,,,rr",
    "rrrrrrrrrrr,,rrrrrrrrrrr",
    "rrrrrrrrrrrrvrrrrrrrrrrr",
};
// clang-format on

// The smithy, 22 x 12.
// clang-format off
const std::vector<std::string> SMITHY_GRID = {
    "rrrrrrrrrrrrrrrrrrrrrr",
    "rr,,,,,,,,,,,,,,,,,,rr",
    "rr,L,,,,S,,,,S,,,,L,rr",
    "rr,,,,,,,,,,,,,,,,,,rr",
    "rr,,,,,,,,3,,,,,,,,,rr",
    "rr,,,,,,,,,,,,,,,,,,rr",
    "rr,r,,,,,,,,,,,,,,r,rr",
    "rr,,,,,,,,,,,,,,,,,,rr",
    "rr,L,,,,,,P,,,,,,,L,rr",
    "rr,,,,,,,,,,,,,,,,,,rr",
    "rrrrrrrrrr,,rrrrrrrrrr",
    "rrrrrrrrrrrvrrrrrrrrrr",
};
// clang-format on

constexpr std::string_view BACK_HOME = "Về Làng";

// A portal id seen again keeps its first place in the order, with the later cell.
void record_portal(MapLayout& out, const PortalEntry& entry, MapCell cell) {
    // Matching is by id, not by key character. parse_ascii scans from top to bottom and left to
    // right, so when a portal's key is drawn more than once, the last cell in reading order is the
    // one kept, and the list still holds a single entry for that id.
    for (auto& slot : out.portals) {
        if (slot.id == entry.id) {
            slot.place = {.cell = cell, .def = entry};
            return;
        }
    }
    out.portals.push_back({entry.id, {.cell = cell, .def = entry}});
}

}  // namespace

// clang-format off
const std::array<MapDef, 19> MapDB::MAPS = {{
    {.id = "village", .name = "Làng Khởi Đầu", .theme = "meadow", .chapter = 0, .music = music("lost_village"),
     .clouds = 5, .particles = Rgba{1.0f, 1.0f, 0.85f, 0.5f},
     .critters = {{"chicken", 5}, {"cat", 2}, {"dog", 2}, {"cow", 2}}, .safe = true, .layout = VILLAGE_GRID,
     .npcs = {{'1', "elder"}, {'2', "merchant"}, {'6', "envoy"}, {'8', "guild_master"}, {'9', "pet_keeper"},
              {'0', "teleporter"}, {'4', "villager_a"}, {'5', "villager_b"}},
     .portals = {keyed('>', "east", "meadow", "west", "Đồng Cỏ Gió"),
                 keyed('^', "tower", "astro_tower", "exit", "Tháp Chiêm Tinh"),
                 keyed('%', "smithy", "smithy", "exit", "Nhà Thợ Rèn")}},
    {.id = "astro_tower", .name = "Tháp Chiêm Tinh", .theme = "astral", .chapter = 0,
     .music = music("mystical"), .particles = Rgba{0.75f, 0.7f, 1.0f, 0.6f}, .interior = true, .safe = true,
     .layout = TOWER_GRID, .npcs = {{'7', "astrologer"}},
     .portals = {keyed('v', "exit", "village", "tower", std::string(BACK_HOME))}},
    {.id = "smithy", .name = "Nhà Thợ Rèn", .theme = "desert", .chapter = 0, .music = music("lost_village"),
     .particles = Rgba{1.0f, 0.6f, 0.3f, 0.6f}, .interior = true, .safe = true, .layout = SMITHY_GRID,
     .npcs = {{'3', "smith"}}, .portals = {keyed('v', "exit", "village", "smithy", std::string(BACK_HOME))}},
    {.id = "meadow", .name = "Đồng Cỏ Gió", .theme = "meadow", .chapter = 1, .levels = "1-8",
     .music = music("plain"), .weather = "leaves", .clouds = 9, .rays = 3,
     .particles = Rgba{1.0f, 1.0f, 0.8f, 0.55f}, .critters = {{"butterfly", 8}, {"chicken", 3}},
     .portals = {gate("west", 0.5, "village", "east", "Làng Khởi Đầu"),
                 gate("east", 0.55, "forest", "west", "Rừng Sói Đen"),
                 gate("north", 0.78, "lair", "south", "Hang Vua Nấm")},
     .size = {84, 58}, .seed = 1201, .trees = 0.3, .tree_kinds = "TTTpbb", .water = 0.4, .decor = "bbrrtf",
     .enemies = {mob("slime", 18, 0.05, 0.0, 0.55, 1.0), mob("slime_blue", 12, 0.3, 0.0, 0.8, 1.0),
                 mob("mushroom", 10, 0.6, 0.0, 1.0, 1.0), boss("boss_slime", 0.3, 0.75)}},
    {.id = "lair", .name = "Hang Vua Nấm", .theme = "lair", .chapter = 1, .levels = "8-12",
     .music = music("dungeon"), .weather = "spores", .tint = Rgba{0.74f, 0.68f, 0.88f},
     .particles = Rgba{0.8f, 0.5f, 1.0f, 0.6f},
     .portals = {gate("south", 0.5, "meadow", "north", "Đồng Cỏ Gió")},
     .size = {48, 42}, .seed = 77, .trees = 0.25, .tree_kinds = "TTb", .water = 0.45, .decor = "ccmmr",
     .enemies = {mob("mushroom", 12, 0, 0, 1, 0.8), boss("boss_mushroom", 0.5, 0.22)}},
    {.id = "forest", .name = "Rừng Sói Đen", .theme = "forest", .chapter = 1, .levels = "7-14",
     .music = music("dark_forest"), .weather = "leaves", .clouds = 4, .rays = 8,
     .tint = Rgba{0.86f, 0.92f, 0.88f}, .particles = Rgba{0.7f, 1.0f, 0.6f, 0.45f},
     .critters = {{"butterfly", 6}},
     .portals = {gate("west", 0.45, "meadow", "east", "Đồng Cỏ Gió"),
                 gate("east", 0.5, "desert_1", "west", "Sa Mạc Cát Vàng")},
     .size = {92, 62}, .seed = 3301, .trees = 0.14, .tree_kinds = "ppppTb", .water = 0.5, .decor = "brtm",
     .enemies = {mob("wolf", 22, 0.12, 0, 0.75, 1), mob("boar", 14, 0.45, 0, 1, 1),
                 boss("boss_wolf", 0.86, 0.5)}},
    {.id = "desert_1", .name = "Sa Mạc Cát Vàng", .theme = "desert", .chapter = 2, .levels = "16-21",
     .music = music("road"), .weather = "dust", .clouds = 5, .tint = Rgba{1.0f, 0.96f, 0.9f},
     .portals = {gate("west", 0.5, "forest", "east", "Rừng Sói Đen"),
                 gate("east", 0.5, "desert_2", "west", "Thung Lũng Nhện Cát")},
     .size = {92, 60}, .seed = 2101, .trees = 0.12, .tree_kinds = "TTpb", .water = 0.3, .decor = "rrbt",
     .enemies = {mob("desert_snake", 22, 0.08, 0, 0.6, 1), mob("fire_lizard", 16, 0.45, 0, 1, 1)},
     .camp = camp("desert_scout")},
    {.id = "desert_2", .name = "Thung Lũng Nhện Cát", .theme = "desert", .chapter = 2, .levels = "21-26",
     .music = music("road"), .weather = "dust", .clouds = 5, .tint = Rgba{0.98f, 0.9f, 0.82f},
     .portals = {gate("west", 0.5, "desert_1", "east", "Sa Mạc Cát Vàng"),
                 gate("north", 0.7, "flam_lair", "south", "Miệng Núi Lửa"),
                 gate("east", 0.55, "snow_1", "west", "Đèo Tuyết Trắng")},
     .size = {90, 64}, .seed = 2202, .trees = 0.16, .tree_kinds = "TTpb", .water = 0.25, .decor = "rrb",
     .enemies = {mob("sand_spider", 18, 0.05, 0, 0.6, 1), mob("rock_mole", 14, 0.4, 0, 1, 1),
                 boss("boss_racoon", 0.35, 0.3)}},
    {.id = "flam_lair", .name = "Miệng Núi Lửa", .theme = "abyss", .chapter = 2, .levels = "26-28",
     .music = music("curse"), .weather = "embers", .clouds = 0, .tint = Rgba{1.0f, 0.75f, 0.6f},
     .portals = {gate("south", 0.5, "desert_2", "north", "Thung Lũng Nhện Cát")},
     .size = {50, 44}, .seed = 2303, .trees = 0.2, .tree_kinds = "prb", .water = 0.4, .decor = "rrc",
     .enemies = {mob("fire_lizard", 12, 0, 0, 1, 0.8), boss("boss_flam", 0.5, 0.22)}},
    {.id = "snow_1", .name = "Đèo Tuyết Trắng", .theme = "snow", .chapter = 3, .levels = "30-34",
     .music = music("mystical"), .weather = "snow", .clouds = 5, .tint = Rgba{0.94f, 0.96f, 1.0f},
     .portals = {gate("west", 0.5, "desert_2", "east", "Thung Lũng Nhện Cát"),
                 gate("east", 0.5, "snow_2", "west", "Rừng Băng Giá")},
     .size = {92, 60}, .seed = 3101, .trees = 0.22, .tree_kinds = "ppTb", .water = 0.35, .decor = "rrb",
     .enemies = {mob("snow_owl", 22, 0.05, 0, 0.6, 1), mob("snow_bear", 14, 0.45, 0, 1, 1)},
     .camp = camp("snow_hermit")},
    {.id = "snow_2", .name = "Rừng Băng Giá", .theme = "snow", .chapter = 3, .levels = "34-38",
     .music = music("mystical"), .weather = "snow", .clouds = 5, .tint = Rgba{0.86f, 0.9f, 1.0f},
     .portals = {gate("west", 0.5, "snow_1", "east", "Đèo Tuyết Trắng"),
                 gate("north", 0.65, "snow_lair", "south", "Băng Cung"),
                 gate("east", 0.5, "swamp_1", "west", "Đầm Lầy Sương Mù")},
     .size = {90, 64}, .seed = 3202, .trees = 0.28, .tree_kinds = "pppTb", .water = 0.3, .decor = "rb",
     .enemies = {mob("snow_bear", 14, 0.05, 0, 0.6, 1), mob("ice_spirit", 18, 0.35, 0, 1, 1),
                 boss("boss_samurai", 0.3, 0.7)}},
    {.id = "snow_lair", .name = "Băng Cung", .theme = "astral", .chapter = 3, .levels = "38-42",
     .music = music("dungeon"), .weather = "snow", .clouds = 0, .tint = Rgba{0.75f, 0.82f, 1.0f},
     .portals = {gate("south", 0.5, "snow_2", "north", "Rừng Băng Giá")},
     .size = {50, 44}, .seed = 3303, .trees = 0.22, .tree_kinds = "ccr", .water = 0.5, .decor = "cr",
     .enemies = {mob("ice_spirit", 14, 0, 0, 1, 0.8), boss("boss_spirit", 0.5, 0.22)}},
    {.id = "swamp_1", .name = "Đầm Lầy Sương Mù", .theme = "swamp", .chapter = 4, .levels = "44-48",
     .music = music("dark_forest"), .weather = "rain", .clouds = 5, .tint = Rgba{0.85f, 0.9f, 0.82f},
     .critters = {{"frog", 6}},
     .portals = {gate("west", 0.5, "snow_2", "east", "Rừng Băng Giá"),
                 gate("east", 0.5, "swamp_2", "west", "Rừng Chết")},
     .size = {92, 62}, .seed = 4101, .trees = 0.2, .tree_kinds = "TTpb", .water = 0.55, .decor = "bmt",
     .enemies = {mob("swamp_larva", 22, 0.05, 0, 0.6, 1), mob("kappa", 14, 0.45, 0, 1, 1)},
     .camp = camp("swamp_shaman")},
    {.id = "swamp_2", .name = "Rừng Chết", .theme = "swamp", .chapter = 4, .levels = "48-52",
     .music = music("dark_forest"), .weather = "rain", .clouds = 5, .tint = Rgba{0.78f, 0.82f, 0.74f},
     .critters = {{"frog", 4}},
     .portals = {gate("west", 0.5, "swamp_1", "east", "Đầm Lầy Sương Mù"),
                 gate("north", 0.7, "swamp_lair", "south", "Hang Cóc Chúa"),
                 gate("east", 0.5, "abyss_1", "west", "Cổng Ma Vực")},
     .size = {90, 64}, .seed = 4202, .trees = 0.26, .tree_kinds = "ppTb", .water = 0.45, .decor = "bmr",
     .enemies = {mob("kappa", 16, 0.05, 0, 0.6, 1), mob("swamp_snail", 14, 0.4, 0, 1, 1),
                 boss("boss_squid", 0.3, 0.3)}},
    {.id = "swamp_lair", .name = "Hang Cóc Chúa", .theme = "swamp", .chapter = 4, .levels = "52-56",
     .music = music("dungeon"), .weather = "rain", .clouds = 5, .tint = Rgba{0.7f, 0.8f, 0.66f},
     .portals = {gate("south", 0.5, "swamp_2", "north", "Rừng Chết")},
     .size = {50, 44}, .seed = 4303, .trees = 0.22, .tree_kinds = "TTb", .water = 0.55, .decor = "mmb",
     .enemies = {mob("swamp_snail", 12, 0, 0, 1, 0.8), boss("boss_frog", 0.5, 0.22)}},
    {.id = "abyss_1", .name = "Cổng Ma Vực", .theme = "abyss", .chapter = 5, .levels = "58-62",
     .music = music("curse"), .weather = "embers", .clouds = 0, .tint = Rgba{0.92f, 0.7f, 0.7f},
     .portals = {gate("west", 0.5, "swamp_2", "east", "Rừng Chết"),
                 gate("east", 0.5, "abyss_2", "west", "Hồ Dung Nham")},
     .size = {92, 60}, .seed = 5101, .trees = 0.16, .tree_kinds = "pTb", .water = 0.35, .decor = "rrc",
     .enemies = {mob("skull", 22, 0.05, 0, 0.6, 1), mob("demon_eye", 16, 0.45, 0, 1, 1)},
     .camp = camp("abyss_general")},
    {.id = "abyss_2", .name = "Hồ Dung Nham", .theme = "abyss", .chapter = 5, .levels = "62-67",
     .music = music("curse"), .weather = "embers", .clouds = 0, .tint = Rgba{0.95f, 0.66f, 0.6f},
     .portals = {gate("west", 0.5, "abyss_1", "east", "Cổng Ma Vực"),
                 gate("north", 0.6, "abyss_throne", "south", "Ngai Ma Vương")},
     .size = {90, 64}, .seed = 5202, .trees = 0.14, .tree_kinds = "pTb", .water = 0.5, .decor = "rc",
     .enemies = {mob("hell_flame", 18, 0.05, 0, 0.6, 1), mob("cyclops", 14, 0.4, 0, 1, 1),
                 boss("boss_tengu", 0.3, 0.7)}},
    {.id = "abyss_throne", .name = "Ngai Ma Vương", .theme = "abyss", .chapter = 5, .levels = "67-72",
     .music = music("fight"), .weather = "embers", .clouds = 0, .tint = Rgba{0.8f, 0.55f, 0.6f},
     .portals = {gate("south", 0.5, "abyss_2", "north", "Hồ Dung Nham"),
                 gate("east", 0.3, "dragon_nest", "west", "??? Long Huyệt")},
     .size = {52, 46}, .seed = 5303, .trees = 0.18, .tree_kinds = "prc", .water = 0.45, .decor = "cr",
     .enemies = {mob("cyclops", 10, 0, 0, 1, 0.8), mob("demon_eye", 8, 0, 0, 1, 0.8),
                 boss("boss_demon", 0.5, 0.22)}},
    {.id = "dragon_nest", .name = "Long Huyệt — Tổ Rồng Thần", .theme = "astral", .chapter = 5, .levels = "75+",
     .music = music("fight"), .weather = "snow", .clouds = 0, .tint = Rgba{0.7f, 0.78f, 1.0f}, .secret = true,
     .portals = {gate("west", 0.5, "abyss_throne", "east", "Ngai Ma Vương")},
     .size = {52, 46}, .seed = 7575, .trees = 0.3, .tree_kinds = "ccr", .water = 0.55, .decor = "cr",
     .enemies = {mob("ice_spirit", 10, 0.0, 0.0, 1.0, 1.0), boss("boss_dragon", 0.62, 0.45)}},
}};
// clang-format on

const std::array<ChapterDef, 5> MapDB::CHAPTERS = {{
    {.chapter = 1, .name = "Đồng Bằng Khởi Nguyên", .map = "meadow", .portal = "west", .level = 1},
    {.chapter = 2, .name = "Hoang Mạc Lửa", .map = "desert_1", .portal = "west", .level = 15},
    {.chapter = 3, .name = "Tuyết Sơn Vĩnh Hằng", .map = "snow_1", .portal = "west", .level = 30},
    {.chapter = 4, .name = "Đầm Lầy Tử Khí", .map = "swamp_1", .portal = "west", .level = 44},
    {.chapter = 5, .name = "Ma Vực Huyết Hải", .map = "abyss_1", .portal = "west", .level = 58},
}};

// The first row is also the answer for a theme not listed here, so moving another row to the front
// changes the look of such instances.
const std::array<InstanceTheme, 5> MapDB::INSTANCE_THEMES = {{
    {.theme = "meadow", .tree_kinds = "TTpb", .decor = "brt", .tint = {0.92f, 0.95f, 0.9f}},
    {.theme = "forest", .tree_kinds = "ppTb", .decor = "brm", .tint = {0.8f, 0.88f, 0.82f}},
    {.theme = "lair", .tree_kinds = "TTb", .decor = "cmr", .tint = {0.72f, 0.66f, 0.86f}},
    {.theme = "astral", .tree_kinds = "ccr", .decor = "cr", .tint = {0.68f, 0.74f, 1.0f}},
    {.theme = "abyss", .tree_kinds = "prr", .decor = "rcm", .tint = {0.9f, 0.58f, 0.58f}},
}};

// The transparent std::less<> lets find take a string_view without building a string. Map nodes
// stay put when other keys are added, but assigning to an existing key overwrites its definition
// in place, so a reference obtained earlier from get_def then shows the new contents.
std::map<std::string, MapDef, std::less<>> MapDB::TEMP;

// Lower end of the level range text: "16-21" gives 16, "75+" gives 75, and an empty text gives 0.
int MapDef::level_low() const {
    std::string_view low(levels);
    // Without a dash find returns npos, and substr then keeps the whole text, which is how "75+"
    // gets through to the next step.
    low = low.substr(0, low.find('-'));
    // The empty test has to come first, since back() on an empty view is undefined.
    if (!low.empty() && low.back() == '+') low.remove_suffix(1);
    int value = 0;
    // from_chars leaves value untouched when there are no digits to read, so the 0 set above is
    // the result for an empty or non-numeric text.
    std::from_chars(low.data(), low.data() + low.size(), value);
    return value;
}

// Cell lookup that accepts coordinates off the map and answers '#' for them, a character none of
// the drawn grids uses, so callers can probe neighbours of edge cells without their own bounds
// test.
char MapLayout::at(MapCell c) const {
    // The row has to be checked before grid[c.y] is touched in the column test; the short-circuit
    // order does that. The column is compared with the length of its own row.
    if (c.y < 0 || c.y >= height() || c.x < 0 || c.x >= static_cast<int>(grid[c.y].size())) return '#';
    return grid[c.y][c.x];
}

// The pointer leads into this layout's own list, so it holds only while the layout lives and its
// portals are not added to or removed. An unknown id gives null.
const PortalPlace* MapLayout::portal(std::string_view id) const {
    for (const auto& slot : portals) {
        if (slot.id == id) return &slot.place;
    }
    return nullptr;
}

// Searches the fixed table alone. A map that exists only in TEMP reports false here even though
// get_def would return it.
bool MapDB::has(std::string_view map_id) {
    for (const auto& row : MAPS) {
        if (row.id == map_id) return true;
    }
    return false;
}

// Always returns a definition, so a wrong id does not show up as an error: it gives the first row,
// the village. Callers that must tell the two apart have to check the id themselves.
const MapDef& MapDB::get_def(std::string_view map_id) {
    // TEMP comes first, so an entry there would hide a fixed map with the same id.
    if (auto it = TEMP.find(map_id); it != TEMP.end()) return it->second;
    for (const auto& row : MAPS) {
        if (row.id == map_id) return row;
    }
    // Depends on the village staying the first row of MAPS.
    return MAPS.front();
}

// Compares the stored chapter number rather than using it as an index, so row order does not
// matter. Numbers outside 1 to 5 give null, including the 0 carried by the village and its two
// interiors.
const ChapterDef* MapDB::chapter(int number) {
    for (const auto& row : CHAPTERS) {
        if (row.chapter == number) return &row;
    }
    return nullptr;
}

// Never fails: "desert", for example, has no row here and gets the meadow look.
const InstanceTheme& MapDB::instance_theme(std::string_view theme) {
    for (const auto& row : INSTANCE_THEMES) {
        if (row.theme == theme) return row;
    }
    return INSTANCE_THEMES.front();
}

// Turns a run into a map definition and makes it the current instance. The theme name is copied
// from the run, while trees, decor and tint come from the look found for it. The two can differ: a
// run with theme "swamp" keeps that name but takes the meadow row's trees, decor and tint.
void MapDB::register_instance(const RunRecord& run) {
    const InstanceTheme& look = instance_theme(run.theme);
    // Fields not named here, such as layout, NPCs, portals and enemies, keep their defaults; the
    // run itself is copied in as .instance. Each call draws one number from the shared generator
    // for the seed, so registering the same run twice normally gives two different seeds and also
    // shifts what later users of that generator get. The look's texts are views, hence the
    // explicit std::string copies.
    MapDef def{
        .id = std::string(INSTANCE_ID),
        .name = run.name,
        .theme = run.theme,
        .music = run.music,
        .clouds = 0,
        .tint = look.tint,
        .particles = Rgba{1.0f, 1.0f, 1.0f, 0.4f},
        .size = INSTANCE_SIZE,
        .seed = engine::global_rng().next_u32(),
        .trees = 0.38,
        .tree_kinds = std::string(look.tree_kinds),
        .water = 0.62,
        .decor = std::string(look.decor),
        .instance = run,
    };
    // There is one slot for instances: the new definition replaces the previous one under
    // INSTANCE_ID instead of being added beside it.
    TEMP.insert_or_assign(std::string(INSTANCE_ID), std::move(def));
}

// Reads a drawn layout into a clean grid plus the cells of its portals, NPCs and spawn. In the
// village, the '>' at column 51 of row 16 is stored as the place of portal "east" and its cell
// becomes '='. In the smithy, '3' places the "smith" at (10, 4) and 'P' sets the spawn to (10, 8);
// both cells become '^'. A definition without a layout, such as the meadow, gives an empty grid
// and no portals, so its gates are not placed here.
MapLayout MapDB::parse_ascii(const MapDef& def) {
    MapLayout out;
    size_t width = 0;
    // The widest row sets the width. Sizes are counted in bytes, so layouts must stay plain ASCII
    // for one character to equal one cell.
    for (const auto& row : def.layout) width = std::max(width, row.size());
    out.grid.reserve(def.layout.size());
    for (int y = 0; y < static_cast<int>(def.layout.size()); ++y) {
        // A copy, because the definition is const and the marks are overwritten below.
        std::string row = def.layout[y];
        // Pads short rows with '.' so that the grid is rectangular. Nothing is cut off, since
        // width is at least the length of each row.
        row.resize(width, '.');
        for (int x = 0; x < static_cast<int>(width); ++x) {
            // The character is read once, before anything is written to the cell. That matters
            // because '^' is both the replacement for NPC and spawn marks and the village's key
            // for the tower portal: a '^' written below is not looked at again and cannot be taken
            // for that portal.
            const char c = row[x];
            const MapCell cell{x, y};
            const PortalEntry* portal = nullptr;
            // The loop does not stop at a match, so if two portals shared a key the later entry
            // would win; the NPC loop below behaves the same way.
            for (const auto& entry : def.portals) {
                if (entry.key == c) portal = &entry;
            }
            const NpcKey* npc = nullptr;
            for (const auto& key : def.npcs) {
                if (key.key == c) npc = &key;
            }
            // The order of the branches sets the priority: a portal key beats an NPC key, and both
            // beat the spawn mark. Using 'P' as a key on some map would therefore take away its
            // spawn mark.
            if (portal) {
                record_portal(out, *portal, cell);
                row[x] = '=';
            } else if (npc) {
                // Unlike portals, NPCs are not merged: a key drawn twice places the same NPC id at
                // both cells.
                out.npcs.push_back({npc->id, cell});
                row[x] = '^';
            } else if (c == 'P') {
                // The last 'P' in reading order wins. A layout without one leaves the spawn at its
                // default value.
                out.spawn = cell;
                row[x] = '^';
            }
        }
        // Rows are added in order, so grid[y] matches the y stored in the cells above.
        out.grid.push_back(std::move(row));
    }
    return out;
}

}  // namespace lomavia
