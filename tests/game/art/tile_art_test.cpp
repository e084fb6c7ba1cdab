#include "game/art/tile_art.hpp"

#include <gtest/gtest.h>

#include <set>

#include "tests/game/art/bare_resources.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Image;
using engine::Vector2i;

TEST(TileArt, TheSixteenMasksGiveTheSixteenTiles) {
    // mask -> tile of the 4 x 4 set (up 1, right 2, down 4, left 8).
    // clang-format off
    const std::pair<int, Vector2i> table[] = {
        {15, {1, 1}}, {14, {1, 0}}, {11, {1, 2}}, {7, {0, 1}}, {13, {2, 1}}, {6, {0, 0}}, {12, {2, 0}}, {3, {0, 2}},
        {9, {2, 2}},  {5, {3, 1}},  {4, {3, 0}},  {1, {3, 2}}, {10, {1, 3}}, {2, {0, 3}}, {8, {2, 3}},  {0, {3, 3}}};
    // clang-format on
    std::set<std::pair<int, int>> seen;
    for (auto [mask, tile] : table) {
        EXPECT_EQ(TileArt::autotile(mask, false), tile) << mask;
        EXPECT_EQ(TileArt::autotile(mask, true), (Vector2i{tile.x, tile.y + 7})) << mask;
        seen.insert({tile.x, tile.y});
    }
    EXPECT_EQ(seen.size(), 16u);
}

// Sheets made here: every tile of the floor sheet has its own colour per
// block, and the water sheet's rim is drawn in the reference block's colours.
class AtlasFixture : public ::testing::Test {
  protected:
    static Color block_colour(Vector2i block, int x, int y) {
        return Color::from_rgba8(uint8_t(block.x * 20 + 5), uint8_t(block.y * 10 + 5),
                                 uint8_t((x + y * 11) % 250), 255);
    }
    void SetUp() override {
        floor = Image(352, 336);
        for (const TileTheme& t : TileArt::THEMES) {
            for (int y = 0; y < 112; ++y) {
                for (int x = 0; x < 176; ++x)
                    floor.set_pixel(t.block.x * 16 + x, t.block.y * 16 + y,
                                    block_colour(t.block, x / 16, y / 16));
            }
        }
        water = Image(192, 192, Color(0.1f, 0.3f, 0.8f));
        // A rim pixel in the colour of the reference block's plain grass tile (0, 5).
        water.set_pixel(3, 96 + 2, block_colour({0, 7}, 0, 5));
    }
    Image floor, water;
};

TEST_F(AtlasFixture, WaterRimsTakeEachThemesColours) {
    for (const TileTheme& t : TileArt::THEMES) {
        Image atlas = TileArt::build_atlas(floor, water, t.theme);
        ASSERT_EQ(atlas.width(), 192);
        ASSERT_EQ(atlas.height(), 208);
        const Color want = block_colour(t.block, 0, 5);
        const Color got = atlas.get_pixel(3, 112 + 2);
        const Color tinted{want.r * t.mul.r, want.g * t.mul.g, want.b * t.mul.b, 1};
        EXPECT_NEAR(got.r, tinted.r, 1.5f / 255) << t.theme;
        EXPECT_NEAR(got.g, tinted.g, 1.5f / 255) << t.theme;
        EXPECT_NEAR(got.b, tinted.b, 1.5f / 255) << t.theme;
        // Water that matches no floor colour keeps its own (tinted) colour.
        EXPECT_NEAR(atlas.get_pixel(40, 150).b, 0.8f * t.mul.b, 1.5f / 255) << t.theme;
        // The void: the tinted grass pixel darkened by 0.82, tinted once.
        const Color grass = block_colour(t.block, 0, 5);
        const Color void_px = atlas.get_pixel(180, 4);
        EXPECT_NEAR(void_px.r, grass.r * t.mul.r * 0.18f, 1.5f / 255) << t.theme;
        EXPECT_NEAR(void_px.b, grass.b * t.mul.b * 0.18f, 1.5f / 255) << t.theme;
        // Column 11 below the void tile is transparent.
        EXPECT_EQ(atlas.get_pixel(180, 40).a, 0.0f);
    }
    // snow and astral share a floor block; only astral is tinted.
    EXPECT_EQ(TileArt::build_atlas(floor, water, "snow").get_pixel(20, 20), block_colour({0, 14}, 1, 1));
    EXPECT_NE(TileArt::build_atlas(floor, water, "astral").get_pixel(20, 20), block_colour({0, 14}, 1, 1));
    // An unknown theme builds the meadow atlas.
    EXPECT_EQ(TileArt::build_atlas(floor, water, "village"), TileArt::build_atlas(floor, water, "meadow"));
}

TEST_F(AtlasFixture, MissingSheetsGiveADrawnGroundOfTheSameShape) {
    Image atlas = TileArt::build_atlas(Image(), Image(), "forest");
    EXPECT_EQ(atlas.width(), 192);
    EXPECT_EQ(atlas.height(), 208);
    EXPECT_EQ(atlas.get_pixel(8, 88).a, 1.0f);    // plain grass
    EXPECT_EQ(atlas.get_pixel(24, 136).a, 1.0f);  // the full water tile
    EXPECT_EQ(atlas.get_pixel(180, 4).a, 1.0f);   // void
}

TEST(TileArt, PropsByTheme) {
    using engine::Color;
    EXPECT_EQ(TileArt::prop("tree_round", "desert"), TileArt::prop_texture("rocks_big_brown"));
    EXPECT_EQ(TileArt::prop("bush", "snow"), TileArt::prop_texture("rock_snow"));
    EXPECT_EQ(TileArt::prop("house_red", "abyss"), TileArt::prop_texture("house_red"));
    EXPECT_EQ(TileArt::prop("fence_h", "abyss"), TileArt::prop_texture("fence_h", Color(0.9f, 0.5f, 0.48f)));
    EXPECT_EQ(TileArt::prop("rock", "meadow"), TileArt::prop_texture("rock"));
    EXPECT_EQ(TileArt::prop("tree_round", "nowhere"), TileArt::prop_texture("tree_green"));
    EXPECT_EQ(TileArt::prop("stall", "lair"), TileArt::prop_texture("cart"));
    for (const TileTheme& t : TileArt::THEMES) EXPECT_EQ(TileArt::prop("crystal", t.theme), nullptr);
    EXPECT_EQ(TileArt::prop_texture("bush"), TileArt::prop_texture("bush"));
    // A cut is cropped to its opaque pixels.
    auto tree = TileArt::prop_texture("tree_green");
    EXPECT_LE(tree->width(), 32);
    EXPECT_EQ(tree->image().opaque_bounds(), (engine::PixelRect{0, 0, tree->width(), tree->height()}));
}

TEST(TileArt, AtlasesAreCachedByThemeName) {
    EXPECT_EQ(TileArt::atlas("meadow"), TileArt::atlas("meadow"));
    EXPECT_NE(TileArt::atlas("meadow"), TileArt::atlas("lair"));
    EXPECT_EQ(TileArt::atlas("nowhere")->image(), TileArt::atlas("meadow")->image());
}

using BareTiles = test::BareResources;

// Without the sheets no object has a sheet picture (the map builder then
// draws it), and a cut stays a transparent picture of its rectangle's size.
TEST_F(BareTiles, MissingSheetsLeaveThePropsToTheDrawnPictures) {
    for (const ThemeProp& row : TileArt::THEME_PROPS) {
        for (const TileTheme& t : TileArt::THEMES)
            EXPECT_EQ(TileArt::prop(row.object, t.theme), nullptr) << row.object;
    }
    auto tree = TileArt::prop_texture("tree_big_green");
    ASSERT_EQ(tree->width(), 48);
    ASSERT_EQ(tree->height(), 48);
    EXPECT_TRUE(tree->image().opaque_bounds().empty());
    auto atlas = TileArt::atlas("swamp");
    EXPECT_EQ(atlas->width(), 192);
    EXPECT_EQ(atlas->height(), 208);
}

TEST_F(BareTiles, APropPastItsSheetsEdgeIsCutUpToTheEdge) {
    put_sheet(std::string(TileArt::DIR) + "TilesetNature.png", 40, 40);
    auto pine = TileArt::prop_texture("tree_pine");  // 32, 0, 32 x 32: eight columns on the sheet
    EXPECT_EQ(pine->width(), 8);
    EXPECT_EQ(pine->height(), 32);
    auto big = TileArt::prop_texture("tree_big_green");  // wholly past the edge
    EXPECT_EQ(big->width(), 48);
    EXPECT_TRUE(big->image().opaque_bounds().empty());
}

}  // namespace
}  // namespace lomavia
