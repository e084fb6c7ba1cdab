// The generated stand-in art: every picture the game loads by path exists
// under <build>/assets with the layout the game cuts it by.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/render/image.hpp"
#include "tests/engine/core/temp_dir.hpp"

namespace {

using engine::Image;

const std::string kAssets = std::string(LOMAVIA_BUILD_DIR) + "/assets/";
// Has to stay below kAssets: globals of one file are initialised in the order they are declared,
// and this one reads the other.
const std::string kActors = kAssets + "ninja_adventure/actors/";

// A picture that fails to load marks the running test as failed through EXPECT, which does not
// stop it. The caller goes on with a default Image, so one run can report several bad pictures.
Image load(const std::string& path) {
    std::string err;
    auto img = Image::load(path, &err);
    EXPECT_TRUE(img.has_value()) << err;
    return img ? *img : Image();
}

// Scans row by row and stops at the first pixel with alpha 128 or more, so a single such pixel is
// enough. The rectangle is not clipped to the picture here, so callers must pass one that lies
// inside it. A rectangle with no width or height gives false.
bool has_opaque(const Image& img, const engine::PixelRect& r) {
    for (int y = r.y; y < r.y + r.h; ++y)
        for (int x = r.x; x < r.x + r.w; ++x)
            if (img.rgba8(x, y)[3] > 127) return true;
    return false;
}

// Packs a pixel into one integer usable in sets and maps, red in the top byte: {1, 2, 3, 255}
// becomes 0x010203FF. Alpha is part of the key, so the same colour at two opacities counts as two.
// The channels are widened before shifting because a byte would otherwise promote to int, where
// 128 or more shifted by 24 does not fit.
uint32_t key(Image::Rgba8 c) {
    return (uint32_t{c[0]} << 24) | (uint32_t{c[1]} << 16) | (uint32_t{c[2]} << 8) | c[3];
}

// Columns are facings and rows are frames, in cells of 16 by 16 pixels, so four facings make a
// width of exactly 64.
TEST(ArtAssets, FourFacingMonsterSheetsAreFourColumnsOfSixteen) {
    const char* files[] = {"m_slime2",     "m_slime", "m_mushroom", "m_beast2",       "m_mushroom2",
                           "m_beast",      "m_snake", "m_lizard",   "m_spideryellow", "m_mole",
                           "m_owl2",       "m_bear",  "m_spirit",   "m_larva",        "m_kappagreen",
                           "m_mollusc",    "m_skull", "m_eye",      "m_flam2",        "m_cyclope",
                           "m_goldracoon", "m_owl",   "m_panda",    "m_butterfly"};
    for (const char* f : files) {
        // Adds the file name to failures reported inside this pass of the loop, including those
        // raised in load().
        SCOPED_TRACE(f);
        Image img = load(kActors + f + ".png");
        EXPECT_EQ(img.width(), 64);
        EXPECT_GE(img.height(), 16);
        EXPECT_EQ(img.height() % 16, 0);
        // every facing of the first two rows (the idle frames) holds a figure
        for (int r = 0; r < 2; ++r)
            for (int c = 0; c < 4; ++c)
                EXPECT_TRUE(has_opaque(img, {c * 16, r * 16, 16, 16})) << "row " << r << " col " << c;
    }
}

// A sheet is four 16 pixel columns wide. The rows above y 64 are covered by the size check alone,
// while the attack row is checked frame by frame.
TEST(ArtAssets, TownsfolkSheetsHaveWalkRowsAndAttackRowAndPortraits) {
    const char* names[] = {"oldman", "villager2", "knight",   "samurai",   "sorcererblack",
                           "master", "hunter",    "villager", "woman",     "monk",
                           "sultan", "eskimo",    "shaman",   "samuraired"};
    for (const char* n : names) {
        SCOPED_TRACE(n);
        Image sheet = load(kActors + "c_" + n + ".png");
        EXPECT_EQ(sheet.width(), 64);
        // 80 is five rows of 16: the attack row starts at y 64 and ends at y 79.
        EXPECT_GE(sheet.height(), 80);
        for (int c = 0; c < 4; ++c)
            EXPECT_TRUE(has_opaque(sheet, {c * 16, 64, 16, 16})) << "attack frame " << c;
        Image face = load(kActors + "face_" + n + ".png");
        EXPECT_GT(face.width(), 0);
    }
    // This portrait has no character sheet in the list above, so it is loaded on its own.
    EXPECT_GT(load(kActors + "face_monkey.png").width(), 0);
}

TEST(ArtAssets, SideViewCritterAndMountPicturesHoldTwoFrames) {
    const char* files[] = {
        "a_wildboar",   "a_catorange",       "a_hamster",         "a_frog",         "a_lioncub",
        "a_parrot_red", "a_catwhite",        "a_chicken",         "a_cat",          "a_dog",
        "a_cow",        "mount_horse_brown", "mount_horse_black", "mount_lion_red", "mount_lion_white"};
    for (const char* f : files) {
        SCOPED_TRACE(f);
        Image img = load(kActors + f + ".png");
        // Fatal, because a narrower picture would make half zero and leave nothing to scan in
        // either frame.
        ASSERT_GE(img.width(), 2);
        // An odd width would leave a column that belongs to neither frame: at 33 pixels, half is
        // 16 and column 32 is never looked at.
        EXPECT_EQ(img.width() % 2, 0);
        int half = img.width() / 2;
        EXPECT_TRUE(has_opaque(img, {0, 0, half, img.height()}));
        EXPECT_TRUE(has_opaque(img, {half, 0, half, img.height()}));
    }
}

// Each strip is one row of frames of equal width. The number of frames is not fixed: a 186 pixel
// strip with a frame width of 62 is read as three.
TEST(ArtAssets, BossStripsAreAtLeastOneFrameWide) {
    struct Boss {
        const char* folder;
        // Frame width in pixels, shared by all the strips of the boss.
        int fw;
        std::vector<const char*> strips;
    };
    const Boss bosses[] = {{"boss_giantslime", 62, {"Idle", "Jump"}},
                           {"boss_giantracoongold", 60, {"Idle", "Jump", "Attack"}},
                           {"boss_giantflam", 50, {"Idle"}},
                           {"boss_giantbluesamurai", 48, {"Idle", "Walk"}},
                           {"boss_giantspirit", 50, {"Idle"}},
                           {"boss_squidgreen", 76, {"Idle", "Walk", "Attack"}},
                           {"boss_giantfrog", 40, {"Idle", "Jump", "Charge"}},
                           {"boss_tengured", 82, {"Idle", "Walk", "Attack"}},
                           {"boss_demoncyclop", 50, {"Idle", "Walk"}}};
    for (const Boss& b : bosses)
        for (const char* s : b.strips) {
            SCOPED_TRACE(std::string(b.folder) + "/" + s);
            Image img = load(kActors + b.folder + "/" + s + ".png");
            EXPECT_GE(img.width(), b.fw);
            EXPECT_EQ(img.width() % b.fw, 0) << "no leftover columns";
            // The condition keeps the last frame inside the picture even when the remainder check
            // above has failed, since EXPECT lets the loop run. With 130 pixels and a frame width
            // of 62, frames at 0 and 62 are checked and the one at 124 is not.
            for (int x = 0; x + b.fw <= img.width(); x += b.fw) {
                EXPECT_TRUE(has_opaque(img, {x, 0, b.fw, img.height()}));
                // a figure touching the top row is cut off (a crown, a crest)
                EXPECT_FALSE(has_opaque(img, {x, 0, b.fw, 1}))
                    << "frame at x " << x << " is clipped at the top";
            }
        }
}

// Cells are 64 by 32 pixels. Columns count from zero in the code but from one in the messages, so
// column 16 is reported as frame 17.
TEST(ArtAssets, MonkeyKingRowsAreLongEnoughForTheApparition) {
    Image img = load(kAssets + "third_party/orvanel_monkey_king/monkey_king.png");
    // Both size checks are fatal because the cells below are read directly. The furthest column
    // read ends at 17 * 64 = 1088 and the lowest row at 7 * 32 = 224.
    ASSERT_GE(img.width(), 17 * 64);
    ASSERT_GE(img.height(), 7 * 32);
    EXPECT_TRUE(has_opaque(img, {16 * 64, 5 * 32, 64, 32})) << "staff row frame 17";
    EXPECT_TRUE(has_opaque(img, {13 * 64, 6 * 32, 64, 32})) << "cloud row frame 14";
}

TEST(ArtAssets, ItemPicturesExistButNotTheIconsDrawnInCode) {
    const std::string items = kAssets + "ninja_adventure/items/";
    for (const char* f : {"gold", "soul_stone", "enhance_stone"})
        EXPECT_GT(load(items + f + ".png").width(), 0) << f;
    // A chest picture holds two halves side by side. The scan below covers the right one, which
    // starts at half the width.
    for (const char* f : {"chest_small", "chest_big"}) {
        Image img = load(items + f + ".png");
        EXPECT_EQ(img.width() % 2, 0) << f << ": closed and open halves";
        EXPECT_TRUE(has_opaque(img, {img.width() / 2, 0, img.width() / 2, img.height()})) << f;
    }
    // a file named after a drawn icon would replace the drawing
    for (const char* drawn :
         {"sword", "bow", "staff", "mace", "shield", "helmet", "armor", "shoulders", "gloves", "boots",
          "tiara", "necklace", "ring", "bracelet", "potion_hp", "potion_mp"})
        EXPECT_FALSE(std::filesystem::exists(items + drawn + ".png")) << drawn;
    // These names are joined into file names as they stand, so on a case-sensitive file system
    // their letter case has to match the files.
    for (const char* icon : {"Explosion", "Vision", "OrbLight", "Rain", "DefenseUpgrade", "RockSpike", "Cut",
                             "OrbWater", "item_Arrow", "Fireball", "AttackUpgrade", "Heal", "item_Guard",
                             "BookIce", "Counter", "MagicWeapon", "Upgrade", "item_Shuriken"})
        EXPECT_GT(load(kAssets + "ninja_adventure/icons/" + icon + ".png").width(), 0) << icon;
}

// The floor sheet is a grid of 16 pixel tiles, 22 by 21, which holds six blocks of 11 by 7 tiles:
// two across and three down. The pairs below are the top left tile of each block.
TEST(ArtAssets, TileSheetsHoldEveryBlockAndProp) {
    const std::string tiles = kAssets + "ninja_adventure/tiles/";
    Image floor = load(tiles + "TilesetFloor.png");
    // Fatal, since the loops below read pixels up to these bounds.
    ASSERT_GE(floor.width(), 22 * 16);
    ASSERT_GE(floor.height(), 21 * 16);
    // each themed block: path set, dirt and grass tiles opaque
    for (auto [bx, by] : {std::pair{0, 7}, {11, 7}, {0, 14}, {11, 0}, {0, 0}, {11, 14}}) {
        for (int r = 0; r < 7; ++r)
            for (int c = 0; c < 11; ++c) {
                // Keeps the 4 by 4 tiles at the block's top left, the first two of row 4 and the
                // first five of row 5, 23 tiles in all. The rest of the block may be empty and is
                // skipped.
                if (!(c < 4 && r < 4) && !(r == 4 && c < 2) && !(r == 5 && c < 5)) continue;
                // Samples the middle of the tile. In block 11,7, tile 2,1 is sheet tile 13,8, so
                // the pixel read is 216,136.
                auto px = floor.rgba8((bx + c) * 16 + 8, (by + r) * 16 + 8);
                // Stricter than has_opaque(): the sampled pixel must be fully opaque, not merely
                // above 127.
                EXPECT_EQ(px[3], 255) << "block " << bx << "," << by << " tile " << c << "," << r;
            }
    }
    Image water = load(tiles + "TilesetWater.png");
    ASSERT_GE(water.width(), 192);
    ASSERT_GE(water.height(), 192);

    // A picture cut out of a sheet, with its rectangle in pixels rather than tiles.
    struct Prop {
        const char* sheet;
        engine::PixelRect r;
    };
    // clang-format off
    const Prop props[] = {
        {"TilesetNature.png", {0, 0, 32, 32}},     {"TilesetNature.png", {32, 0, 32, 32}},   {"TilesetNature.png", {64, 0, 32, 32}},
        {"TilesetNature.png", {96, 0, 32, 32}},    {"TilesetNature.png", {160, 0, 32, 32}},  {"TilesetNature.png", {256, 0, 32, 32}},
        {"TilesetNature.png", {48, 288, 48, 48}},  {"TilesetNature.png", {96, 288, 48, 48}}, {"TilesetNature.png", {144, 288, 48, 48}},
        {"TilesetNature.png", {0, 160, 16, 16}},   {"TilesetNature.png", {16, 160, 16, 16}}, {"TilesetNature.png", {256, 128, 32, 32}},
        {"TilesetNature.png", {208, 128, 32, 32}}, {"TilesetNature.png", {0, 192, 32, 32}},  {"TilesetNature.png", {32, 192, 32, 32}},
        {"TilesetNature.png", {192, 80, 64, 48}},  {"TilesetNature.png", {256, 80, 64, 48}}, {"TilesetNature.png", {0, 128, 32, 32}},
        {"TilesetNature.png", {112, 224, 32, 32}}, {"TilesetNature.png", {0, 176, 16, 16}},  {"TilesetNature.png", {48, 176, 16, 16}},
        {"TilesetNature.png", {96, 176, 16, 16}},  {"TilesetHouse.png", {192, 0, 64, 48}},   {"TilesetHouse.png", {0, 0, 64, 48}},
        {"TilesetHouse.png", {64, 0, 64, 48}},     {"TilesetHouse.png", {192, 112, 16, 16}}, {"TilesetHouse.png", {176, 96, 16, 16}},
        {"TilesetElement.png", {96, 48, 16, 32}},  {"TilesetElement.png", {0, 48, 32, 32}},
    };
    // clang-format on
    for (const Prop& p : props) {
        Image sheet = load(tiles + p.sheet);
        SCOPED_TRACE(std::string(p.sheet) + " at " + std::to_string(p.r.x) + "," + std::to_string(p.r.y));
        // The bounds are checked before the scan because has_opaque() does not clip. A failure
        // here ends the whole test, so the props after it in the table are not checked in that
        // run.
        ASSERT_GE(sheet.width(), p.r.x + p.r.w);
        ASSERT_GE(sheet.height(), p.r.y + p.r.h);
        EXPECT_TRUE(has_opaque(sheet, p.r));
    }
}

// Sorts the pixels of the 4 by 4 tile water set, which starts at y 96, into open water, foam and
// rim, and requires rim colours to occur in the reference floor block. The theme swap is keyed by
// reference colours, so a rim colour missing there would have no themed counterpart.
TEST(ArtAssets, WaterRimsUseOnlyTheReferenceBlockColours) {
    const std::string tiles = kAssets + "ninja_adventure/tiles/";
    Image floor = load(tiles + "TilesetFloor.png");
    Image water = load(tiles + "TilesetWater.png");
    std::set<uint32_t> reference, open_water;
    // The reference block is 11 by 7 tiles, 176 by 112 pixels, at tile 0,7 and hence pixel 0,112.
    // Pixels with alpha 127 or less are left out of the set.
    for (int y = 0; y < 112; ++y)
        for (int x = 0; x < 176; ++x)
            if (floor.rgba8(x, 112 + y)[3] > 127) reference.insert(key(floor.rgba8(x, 112 + y)));
    // the all-water tile of the set, (1, 1), holds only water
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) open_water.insert(key(water.rgba8(16 + x, 96 + 16 + y)));
    // Counts rim pixels so that the test cannot pass merely because everything was taken for water
    // or foam.
    int rim = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            uint32_t c = key(water.rgba8(x, 96 + y));
            if (open_water.count(c)) continue;
            // Foam is bright in both blue and red: 190,220,230 passes as foam, while 60,140,220
            // has too little red and is treated as rim unless it is an open water colour.
            bool foam = water.rgba8(x, 96 + y)[2] > 200 && water.rgba8(x, 96 + y)[0] > 180;
            if (foam) continue;  // the light shore line belongs to the water
            ++rim;
            // The first foreign colour ends the test after this message, as a wrong palette could
            // otherwise print up to 4096 of them.
            EXPECT_TRUE(reference.count(c)) << "rim pixel " << x << "," << y << " not in the reference block";
            if (!reference.count(c)) return;
        }
    EXPECT_GT(rim, 16 * 16) << "the lone-water tile alone has more rim than this";
    // water colours must not be reference colours, or the theme swap would repaint the water
    for (uint32_t c : open_water) EXPECT_FALSE(reference.count(c));
}

TEST(ArtAssets, ThemeBlocksRecolourTheReferenceBlockConsistently) {
    // the atlas maps each reference colour to the themed colour at the same
    // spot; one reference colour wanting two themed colours would paint the
    // water banks wrong
    Image floor = load(kAssets + "ninja_adventure/tiles/TilesetFloor.png");
    // The reference block at 0,7 is not listed, as it would only be compared with itself.
    for (auto [bx, by] : {std::pair{11, 7}, {0, 14}, {11, 0}, {0, 0}, {11, 14}}) {
        // Starts empty for each block, since one reference colour may turn into a different colour
        // in each theme.
        std::map<uint32_t, uint32_t> swap;
        for (int y = 0; y < 112; ++y)
            for (int x = 0; x < 176; ++x) {
                auto ref = floor.rgba8(x, 112 + y);
                // Transparent reference pixels have no colour to map, so whatever the themed block
                // has there is ignored.
                if (ref[3] <= 127) continue;
                uint32_t themed = key(floor.rgba8(bx * 16 + x, by * 16 + y));
                // emplace() keeps an existing entry, so the first themed colour seen for a
                // reference colour is the one later pixels are held to. If A first maps to B, a
                // later A over C fails. Two reference colours sharing one themed colour is fine.
                auto [it, fresh] = swap.emplace(key(ref), themed);
                ASSERT_TRUE(fresh || it->second == themed)
                    << "block " << bx << "," << by << " pixel " << x << "," << y;
            }
    }
}

TEST(ArtAssets, AmbienceWeatherAndNamedEffectSheets) {
    const std::string na = kAssets + "ninja_adventure/";
    EXPECT_GT(load(na + "fx/cloud.png").width(), 0);
    EXPECT_GT(load(na + "fx/raylight_big.png").width(), 0);
    // Each sheet is one row of frames, paired here with its frame count. The frame width is
    // derived from the picture, so a sheet may change its size but not its number of frames.
    for (auto [file, frames] : {std::pair{"rain", 3}, {"snow", 7}, {"leaf", 6}, {"fire", 8}}) {
        Image img = load(na + "weather/" + file + ".png");
        EXPECT_EQ(img.width() % frames, 0) << file;
        int fw = img.width() / frames;
        for (int i = 0; i < frames; ++i)
            EXPECT_TRUE(has_opaque(img, {i * fw, 0, fw, img.height()})) << file << " frame " << i;
    }
    // A row of effect frames with the size of one frame. The height must match exactly, while the
    // width is only a lower bound, so the number of frames is left open.
    struct Sheet {
        const char* name;
        int fw, fh;
    };
    const Sheet sheets[] = {{"cut", 32, 32},        {"circular", 32, 32}, {"claw", 32, 32},
                            {"explosion", 40, 40},  {"ice", 32, 32},      {"rockspike", 45, 48},
                            {"smoke", 32, 32},      {"circle", 32, 32},   {"circle_orange", 32, 32},
                            {"spark", 30, 35},      {"spirit", 32, 32},   {"proj_fireball", 16, 16},
                            {"proj_energy", 16, 16}};
    for (const Sheet& s : sheets) {
        Image img = load(na + "fx_sheets/" + s.name + ".png");
        EXPECT_GE(img.width(), s.fw) << s.name;
        EXPECT_EQ(img.height(), s.fh) << s.name;
        EXPECT_TRUE(has_opaque(img, {0, 0, s.fw, s.fh})) << s.name << ": the first frame shows something";
    }
}

TEST(ArtAssets, EffectIndexHoldsEveryEffectWithFramesInsideItsAtlas) {
    const std::string dir = kAssets + "third_party/pvfx_foundry/";
    std::ifstream in(dir + "index.json");
    ASSERT_TRUE(in) << "index.json missing";
    // With exceptions turned off, malformed JSON gives a discarded value, which is not an object
    // and so fails the next line instead of throwing.
    nlohmann::json index = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(index.is_object());
    const char* ids[] = {"arcane/magic-circle",    "explosions/arcane-burst", "explosions/big-explosion",
                         "explosions/fire-nova",   "explosions/implosion",    "explosions/small-explosion",
                         "fire/fire-pillar",       "fire/fireball-impact",    "fire/meteor-strike",
                         "holy/barrier-block",     "holy/divine-beam",        "holy/holy-heal",
                         "holy/holy-smite",        "holy/resurrect",          "holy/shield-bubble",
                         "ice/freeze-encase",      "ice/frost-nova",          "ice/snowball-impact",
                         "impacts/blood-splat",    "impacts/crit-hit",        "impacts/ground-slam",
                         "impacts/parry",          "impacts/shockwave-ring",  "lightning/lightning-strike",
                         "lightning/static-burst", "melee/sword-combo",       "nature/acid-splash",
                         "shadow/curse",           "shadow/soul-drain",       "shadow/void-implosion",
                         "smoke/dash-dust",        "status/power-up-aura",    "ui/level-up",
                         "wind/wind-blade"};
    for (const char* id : ids) {
        SCOPED_TRACE(id);
        // Comes before index[id], because operator[] on a non-const JSON object would insert a
        // null entry for a missing name.
        ASSERT_TRUE(index.contains(id));
        const auto& e = index[id];
        ASSERT_TRUE(e["png"].is_string());
        ASSERT_TRUE(e["loop"].is_boolean());
        Image atlas = load(dir + e["png"].get<std::string>());
        ASSERT_TRUE(e["frames"].is_array());
        // An empty list would pass the loop below unnoticed and leave no first frame for the pivot
        // check.
        ASSERT_FALSE(e["frames"].empty());
        for (const auto& f : e["frames"]) {
            // A frame is five numbers: x, y, width and height in the atlas, then its duration in
            // milliseconds. For [32, 0, 32, 48, 40] the atlas must be at least 64 wide and 48
            // high.
            ASSERT_EQ(f.size(), 5u);
            int x = f[0], y = f[1], w = f[2], h = f[3], ms = f[4];
            EXPECT_GE(x, 0);
            EXPECT_GE(y, 0);
            EXPECT_LE(x + w, atlas.width());
            EXPECT_LE(y + h, atlas.height());
            EXPECT_GT(ms, 0);
        }
        // The pivot is measured from the frame's own corner, not the atlas, and compared with the
        // size of the first frame. Both edges count as inside: a frame 64 wide accepts 0 to 64.
        const auto& first = e["frames"][0];
        int px = e["pivot"][0], py = e["pivot"][1];
        EXPECT_TRUE(px >= 0 && py >= 0 && px <= first[2].get<int>() && py <= first[3].get<int>())
            << "pivot inside a frame";
    }
    // effects held for a while must loop; the meteor's damage waits for its landing
    EXPECT_TRUE(index["holy/shield-bubble"]["loop"].get<bool>());
    EXPECT_TRUE(index["status/power-up-aura"]["loop"].get<bool>());
    // Fatal, because reading a missing number on the next line would throw instead of reporting a
    // plain failure.
    ASSERT_TRUE(index["fire/meteor-strike"].contains("impact_ms"));
    EXPECT_GT(index["fire/meteor-strike"]["impact_ms"].get<int>(), 0);
}

// Binary mode keeps line endings untranslated, so the comparison is byte for byte. A file that
// cannot be opened reads as empty, so a missing counterpart differs from any file that has
// content.
std::string file_bytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Runs the generator again into a scratch directory and compares each file it writes with the one
// at the same relative path in the build tree.
TEST(ArtAssets, GeneratorWritesTheSameBytesOnEveryRun) {
    namespace fs = std::filesystem;
    const engine::test::TempDir scratch("art-rerun");  // its own, as the whole binary runs beside CTest's
    const fs::path out = scratch.path();
    // The program and its two output directories are quoted so that paths with spaces survive the
    // shell. Only standard output is discarded, so error messages still show.
    std::string command = std::string(1, '"').append(LOMAVIA_BUILD_DIR).append("/tools/art_gen\" \"");
    command.append((out / "assets").string())
        .append("\" \"")
        .append((out / "review").string())
        .append("\" > /dev/null");
    // Stops here when the generator fails, before walking a directory that may not exist.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    int compared = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out / "assets")) {
        if (!entry.is_regular_file()) continue;
        fs::path rel = fs::relative(entry.path(), out / "assets");
        // The comparison sits inside EXPECT_TRUE because EXPECT_EQ would print both files' raw
        // bytes on a mismatch.
        EXPECT_TRUE(file_bytes(entry.path()) == file_bytes(fs::path(kAssets) / rel))
            << rel << " differs between runs";
        ++compared;
    }
    // Makes sure the loop really compared files, as a nearly empty output directory would
    // otherwise pass.
    EXPECT_GT(compared, 150);
}

}  // namespace
